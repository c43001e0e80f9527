// Crates, barrels and other breakable objects: breaking once, throwing their pieces, and clearing them away.
#include "damage/health/health.h"
#include "inventory/breakables/crate.h"
#include "inventory/breakables/explosiveBarrel.h"
#include "inventory/breakables/simpleBreakObject.h"
#include "support/testing.h"

namespace Torvane {

namespace {

class Breakables : public testing::Test {
protected:
    // The ground: a box 1 high centred at -0.5 has its top at y = 0. The world is a member, so it
    // is already built when this body runs, although it is declared below.
    Breakables() { world.build("components: {BoxCollider: {center: [0, -0.5, 0], size: [100, 1, 100]}}"); }

    TestWorld world;
};

TEST_F(Breakables, ABarrelWhoseOwnDeathAsksToExplodeAgainExplodesOnce)
{
    auto barrel = world.spawn<explosiveBarrel>("stations/blasting_barrel", {0, 0.5f, 0});
    world.step();
    // Counted before the blast, since the barrel comes with children of its own and just the two
    // added ones matter.
    const int childrenBefore = barrel->transform()->childCount();

    // The blast reaches its own health, whose death calls for the explosion again.
    barrel->explodeBarrel();
    world.step();
    EXPECT_TRUE(barrel->exploded);
    EXPECT_TRUE(barrel->getComponent<health>()->dead);

    // One blast effect and one set of staves.
    EXPECT_EQ(barrel->transform()->childCount(), childrenBefore + 2);
    barrel->explodeBarrel();
    // Both entrances, the direct call and the waiting one, must find the barrel already exploded
    // and add no children.
    barrel->waitToExplode();
    EXPECT_EQ(barrel->transform()->childCount(), childrenBefore + 2);
}

TEST_F(Breakables, TwoBarrelsSetEachOtherOffOnceEach)
{
    auto first = world.spawn<explosiveBarrel>("stations/blasting_barrel", {0, 0.5f, 0});
    auto second = world.spawn<explosiveBarrel>("stations/blasting_barrel", {1.2f, 0.5f, 0});
    world.step();
    const int before = second->transform()->childCount();
    first->explodeBarrel();
    // A few steps leave time for the blast to reach the second barrel and for that barrel to go
    // off in turn.
    world.step(3);
    EXPECT_TRUE(second->exploded);
    EXPECT_EQ(second->transform()->childCount(), before + 2);
}

TEST_F(Breakables, ABarrelAtRestGoesOffOnlyWhenAKnockIsFasterThanItsThresholdAndItMayExplode)
{
    // The first three fields are the row; the barrel is filled in by the loop that spawns them,
    // which is why that loop takes its rows by non-const reference.
    struct Case {
        float speed;
        bool canExplode;
        bool goesOff;
        Ref<explosiveBarrel> barrel;
    };
    Case cases[] = {{12, true, true}, {4, true, false}, {12, false, false}};
    float across = 0;
    for (Case& knock : cases) {
        knock.barrel = world.spawn<explosiveBarrel>("stations/blasting_barrel", {across, 0.5f, 0});
        knock.barrel->canExplodeState(knock.canExplode);
        // Wide spacing keeps each ball and barrel away from the other rows.
        across += 20;
    }
    // The barrels settle first, so that landing is over before the knock that is being measured.
    world.run(0.5s);
    for (const Case& knock : cases) {
        // The ball starts 3 to the left and flies along +x without gravity. At speed 4 it covers
        // those 3 units in 0.75 s and at 12 in 0.25 s, both inside the one-second run below.
        const Vec3 start = knock.barrel->transform()->position() + Vec3{-3, 0.1f, 0};
        const auto ball = world.build(fmt::format("{{position: [{}, {}, {}], components: {{SphereCollider: {{radius: "
                                                  "0.2}}, Rigidbody: {{mass: 0.2, useGravity: false}}}}}}",
                                                  start.x, start.y, start.z));
        ball->getComponent<Rigidbody>()->setVelocity({knock.speed, 0, 0});
    }
    world.run(1s);
    for (const Case& knock : cases) {
        SCOPED_TRACE(testing::Message() << knock.speed << " " << knock.canExplode);
        EXPECT_EQ(knock.barrel->exploded, knock.goesOff);

        // Told to, it explodes whatever `canExplode` says.
        knock.barrel->explodeBarrel();
        EXPECT_TRUE(knock.barrel->exploded);
    }
}

TEST_F(Breakables, ASlowCrateBurstsOutwardsThenFadesAndGoes)
{
    auto box = world.spawn<crate>("stations/breakable_crate", {0, 0.5f, 0});
    world.run(0.5s);
    // Remembered before breaking, as the reference point from which outward motion is judged.
    const Vec3 centre = box->transform()->position();

    box->breakCrate();
    EXPECT_TRUE(box->broken);
    EXPECT_FALSE(box->getComponent<Collider>()->enabled());
    world.step(3);
    const auto boards = box->getComponentsInChildren<Rigidbody>();
    ASSERT_GE(boards.size(), 6);
    int outwards = 0;
    for (const auto board : boards)
        if (Vec3::dot(board->velocity(), board->transform()->position() - centre) > 0) outwards++;
    // Two entries of the list may fail to move outwards; with 8 bodies, 6 would have to.
    EXPECT_GE(outwards, boards.size() - 2);

    // Three seconds before the fade, five for it.
    world.run(3s);
    EXPECT_TRUE(box);
    world.run(5.3s);
    // A Ref reads as false once its object is destroyed. The runs add up to 8.3 s, just past the 3
    // s wait plus the 5 s fade.
    EXPECT_FALSE(box);
}

TEST_F(Breakables, PiecesFadeForTheirFullTimeEvenWithoutATransparentShader)
{
    auto box = world.spawn<crate>("stations/breakable_crate", {0, 0.5f, 0});
    // A name that no shader has, so the fade has to keep its timing without one.
    box->defaultShaderName = "No Such Shader";
    world.step();
    box->breakCrate();
    ASSERT_FALSE(box->rendererParts.empty());

    world.run(5s);
    // At 5 s the wait is over and the fade is about 2 s in; 3.3 s more passes the end at 8 s.
    EXPECT_TRUE(box);
    world.run(3.3s);
    EXPECT_FALSE(box);
}

TEST_F(Breakables, AFastCratePassesItsMotionToEveryBoard)
{
    // Spawned high up, so that contact with the ground does not disturb the boards during the few
    // steps before they are measured.
    auto box = world.spawn<crate>("stations/breakable_crate", {0, 4, 0});
    box->minVelocityToBreak = 3;
    // A velocity change ignores mass, so light and heavy boards gain the same speed.
    box->forceMode = ForceMode::velocityChange;
    box->fadeBrokenPieces = false;
    box->removeBrokenPiecesEnabled = false;
    world.step();
    box->mainRigidbody->setVelocity({6, 0, 0});
    world.step();
    box->breakCrate();
    world.step(2);
    // The crate's own body is skipped, because the search returns it along with the boards.
    for (const auto board : box->getComponentsInChildren<Rigidbody>())
        if (board != box->mainRigidbody) EXPECT_GT(board->velocity().x, 1);

    // Neither fading nor removal: the boards stay.
    world.run(4s);
    // By 4 s the usual 3 s wait would be over, so a fade or removal still running would have begun
    // to show.
    EXPECT_TRUE(box);
}

TEST_F(Breakables, ABreakableWithoutFadingIsDestroyedItsDelayAfterBreaking)
{
    auto thing = world.build<simpleBreakObject>(R"(
        components:
          BoxCollider: {}
          simpleBreakObject: {destroyObjectAfterFade: true, timeToRemovePieces: 2}
    )");
    world.step();
    int broken = 0;
    thing->useEventOnObjectBroken = true;
    thing->eventOnObjectBroken.addListener(nullptr, [&] { broken++; });

    thing->activateBreakObject();
    // The second call must change nothing, which the single count below proves.
    thing->activateBreakObject();
    EXPECT_EQ(broken, 1);
    world.run(1.8s);
    // 1.8 s is short of the 2 s delay, and 0.4 s more makes 2.2 s.
    EXPECT_TRUE(thing);
    world.run(0.4s);
    EXPECT_FALSE(thing);
}

TEST_F(Breakables, AFadeOfNoLengthEndsAtOnceAndMendingShowsTheBodyAgain)
{
    auto thing = world.build<simpleBreakObject>(R"(
        components:
          BoxCollider: {}
          MeshRenderer: {mesh: cube}
          simpleBreakObject:
            disableMainObject: true
            disableMainObjectMesh: true
            fadePiecesEnabled: true
            fadePiecesSpeed: 0
            timeToRemovePieces: 0.2
            breakInPieces: true
            brokenObjectPiecesParent: Pieces
        children:
          Pieces:
            active: false
            children:
              Piece: {components: {MeshRenderer: {mesh: cube}}}
    )");
    world.step();
    thing->activateBreakObject();
    EXPECT_FALSE(thing->getComponent<MeshRenderer>()->enabled());
    ASSERT_EQ(thing->piecesLit.size(), 1);
    // The YAML gives the piece a mesh and nothing else, so its Rigidbody can only have been added
    // by the break.
    EXPECT_TRUE(thing->piecesLit[0]->getComponent<Rigidbody>());
    world.run(0.5s);
    // Half a second passes the 0.2 s wait, and a fade speed of 0 must then finish instead of
    // staying in process.
    EXPECT_FALSE(thing->fadeInProcess);

    thing->fixBrokenObject();
    EXPECT_FALSE(thing->broken);
    EXPECT_TRUE(thing->getComponent<MeshRenderer>()->enabled());
    EXPECT_TRUE(thing->getComponent<Collider>()->enabled());
}

}
}
