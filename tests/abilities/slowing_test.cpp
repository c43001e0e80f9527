// Slowed objects: a slowing shot or a status effect runs an object at a fraction of its speed, tinted, for most of
// a duration, fades it back, and lets it go; the freeze holds every computer-controlled character at once.
#include "abilities/freeze/slowDownAllAIOnSceneSystem.h"
#include "abilities/powers/projectiles/slowDownTarget.h"
#include "abilities/slow/slowObject.h"
#include "abilities/slow/slowObjectsColor.h"
#include "character/controller/playerController.h"
#include "support/testing.h"

using namespace Torvane;

namespace {

// The shot has no gravity, so it flies level at a height of 1.2. Its collider is a trigger, so it
// reports the hit without pushing what it meets.
constexpr std::string_view shotYaml = R"(
name: Slowing Shot
layer: projectile
position: [0, 1.2, 0]
components:
  SphereCollider: {radius: 0.1, isTrigger: true}
  Rigidbody: {useGravity: false, mass: 0.05}
  slowDownTarget: {}
)";

// A floor with its top at height 0 and a gunman 4 m down the z axis, turned to face the origin
// where shots start. The step lets him start up before a test reads or changes him.
struct Range {
    Range()
    {
        world.build("{name: Floor, components: {BoxCollider: {center: [0, -0.5, 0], size: [40, 1, 40]}}}");
        gunman = world.spawn<playerController>("ai/gunman", {0, 0, 4}, Quat::euler(0, 180, 0));
        world.step();
    }

    // Builds a shot and sends it off, straight at the gunman by default: 4 m at 8 m/s takes about
    // half a second, well inside the 1 s the tests wait. The projectile info is filled in by hand
    // because no weapon fires the shot here, and its layer mask names the layers the shot may hit.
    Ref<slowDownTarget> fireAt(Vec3 velocity = {0, 0, 8})
    {
        const auto shot = world.build<slowDownTarget>(shotYaml);
        shot->currentProjectileInfo = makeShared<projectileInfo>();
        shot->currentProjectileInfo->targetToDamageLayer = LayerMask::named({"Default", "npc", "ragdoll"});
        shot->getComponent<Rigidbody>()->setVelocity(velocity);
        return shot;
    }

    TestWorld world;
    Ref<playerController> gunman;
};

}

TEST(SlowedObjects, ADefaultShotSlowsAGunmanForFourFifthsOfItsTimeThenLetsHimGo)
{
    Range range;
    const float ownSpeed = range.gunman->animSpeedMultiplier;
    const auto shot = range.fireAt();
    // The colour component appears on the gunman when the slowing takes hold, so its presence
    // marks the hit. The wait stops at that moment, which makes the times below count from the
    // start of the slow-down.
    ASSERT_TRUE(
        range.world.runUntil([&] { return static_cast<bool>(range.gunman->getComponent<slowObjectsColor>()); }, 1s));
    // The shot may already be destroyed, so the reference is tested before it is read.
    EXPECT_TRUE(!shot || shot->projectileUsed);
    EXPECT_FLOAT_EQ(range.gunman->animSpeedMultiplier, 0.2f);
    EXPECT_TRUE(range.gunman->canMoveAI) << "0.2 is not slow enough to stop him";

    // After 4.6 s the speed is still held in full, with no fading yet. After 6.2 s in total it has
    // to be back at the value read before the shot, not at some fixed normal speed.
    range.world.run(4.6s);
    EXPECT_FLOAT_EQ(range.gunman->animSpeedMultiplier, 0.2f);
    range.world.run(1.6s);
    EXPECT_FLOAT_EQ(range.gunman->animSpeedMultiplier, ownSpeed);
    EXPECT_FALSE(range.gunman->getComponent<slowObjectsColor>()) << "it removes itself";
    EXPECT_TRUE(range.world.takeFaults().empty());
}

TEST(SlowedObjects, AFactorBelowANinthAlsoStopsAIMovementUntilTheEnd)
{
    Range range;
    const auto slow = slowDownTarget::findSlowObject(range.gunman->object(), "Character Freeze Velocity");
    ASSERT_TRUE(slow) << "every character carries the status effect";
    // Slows him to 0.05 for 2 s. One ninth is about 0.111, so 0.05 stops his movement while the
    // 0.2 of a default shot does not. The 2.2 s run below goes just past the end.
    slow->activateStateAffected(2, 0.05f);
    range.world.step();
    EXPECT_FALSE(range.gunman->canMoveAI);
    EXPECT_TRUE(range.gunman->overrideAnimationSpeedActive);
    range.world.run(2.2s);
    EXPECT_TRUE(range.gunman->canMoveAI);
    EXPECT_FALSE(range.gunman->overrideAnimationSpeedActive);
}

// Two targets that differ in their own settings: the gunman's custom 0.5 wins over the 0.2 the
// shot brings, and a crate with no slowObject takes the hit without being slowed.
TEST(SlowedObjects, AnOwnCustomSpeedReplacesTheShotsAndAnObjectWithoutOneIsNotSlowed)
{
    Range range;
    const auto slow = slowDownTarget::findSlowObject(range.gunman->object(), "Character Freeze Velocity");
    slow->useCustomSlowSpeed = true;
    slow->customSlowSpeed = 0.5f;
    range.fireAt();
    ASSERT_TRUE(
        range.world.runUntil([&] { return static_cast<bool>(range.gunman->getComponent<slowObjectsColor>()); }, 1s));
    EXPECT_FLOAT_EQ(range.gunman->animSpeedMultiplier, 0.5f);

    const auto crate = range.world.build(R"(
name: Plain Crate
position: [3, 1.2, 4]
components:
  BoxCollider: {size: [1, 1, 1]}
)");
    const auto shot = range.world.build<slowDownTarget>(shotYaml);
    // Lined up with the crate, away from the gunman's lane, since fireAt starts its shots at x =
    // 0. The crate's near face is at z = 3.5, so the shot arrives in a little over 0.4 s.
    shot->transform()->setPosition({3, 1.2f, 0});
    shot->currentProjectileInfo = makeShared<projectileInfo>();
    shot->currentProjectileInfo->targetToDamageLayer = LayerMask::named({"Default", "npc", "ragdoll"});
    shot->getComponent<Rigidbody>()->setVelocity({0, 0, 8});
    ASSERT_TRUE(range.world.runUntil([&] { return !shot || shot->projectileUsed; }, 1s)) << "used up all the same";
    EXPECT_FALSE(crate->getComponent<slowObjectsColor>());
}

TEST(SlowedObjects, EachMaterialIsTintedAndGetsItsOwnColourBackButIgnoredPartsStayAsTheyAre)
{
    TestWorld world;
    const auto door = world.build(R"(
name: Slow Door
components:
  MeshRenderer: {mesh: cube}
  slowObject: {useMeshesToIgnore: true, meshesToIgnore: [Handle]}
children:
  Handle:
    components:
      MeshRenderer: {mesh: sphere}
)");
    const auto body = door->getComponent<MeshRenderer>();
    const auto base = body->material(0);
    // Each slot needs a copy of its own: one material shared by both slots could hold only one
    // colour, and the test could not tell whether each gets back its own.
    body->setMaterials({base->copy(), base->copy()});
    body->material(0)->setColor(Color::white);
    body->material(1)->setColor(Color(0, 1, 0, 1));
    const auto handle = door->transform()->find("Handle")->object()->getComponent<MeshRenderer>();
    handle->material()->setColor(Color(1, 0, 0, 1));
    world.step();

    const auto slow = door->getComponent<slowObject>();
    // Tints towards blue for 5 s. White loses its red and green loses its green, so both slots
    // show that the tint replaces the colour and is not added to it.
    slowObjectsColor::slowDown(door, true, Color(0, 0, 1, 1), 0.2f, 5, slow);
    world.run(1.5s);
    EXPECT_NEAR(body->material(0)->color().b, 1, 0.01f);
    EXPECT_NEAR(body->material(0)->color().r, 0, 0.01f);
    EXPECT_NEAR(body->material(1)->color().g, 0, 0.01f);
    EXPECT_EQ(handle->material()->color(), Color(1, 0, 0, 1)) << "under an ignored mesh";

    // This makes 5.5 s in total, past the 5 s duration, so the fade back is over and the component
    // has removed itself.
    world.run(4s);
    EXPECT_FALSE(door->getComponent<slowObjectsColor>());
    EXPECT_EQ(body->material(0)->color(), Color::white);
    EXPECT_EQ(body->material(1)->color(), Color(0, 1, 0, 1));
}

// The freeze is asked for twice but may announce itself once; ending it frees a character only if
// nothing of higher priority holds him.
TEST(StopAllAI, FreezesEveryoneOnceAndSparesThoseHeldByAHigherPriority)
{
    TestWorld world;
    world.build("{name: Floor, components: {BoxCollider: {center: [0, -0.5, 0], size: [40, 1, 40]}}}");
    const auto first = world.spawn<playerController>("ai/gunman", {0, 0, 6});
    const auto second = world.spawn<playerController>("ai/gunman", {3, 0, 6});
    const auto freeze = world.add<slowDownAllAIOnSceneSystem>("Stillness");
    int starts = 0, ends = 0;
    freeze->eventOnStart.addListener(freeze, [&] { starts++; });
    freeze->eventOnEnd.addListener(freeze, [&] { ends++; });
    world.step();

    freeze->setSlowDownState(true);
    freeze->setSlowDownState(true);
    EXPECT_EQ(starts, 1) << "the state it has already does nothing";
    EXPECT_FALSE(first->canMoveAI);
    EXPECT_FALSE(second->canMoveAI);
    // The freeze sets the animation speed to 0 as well, so a frozen character stops in his pose
    // and does not walk on the spot.
    EXPECT_FLOAT_EQ(first->animSpeedMultiplier, 0);

    // Held harder from elsewhere, the second stays frozen when this freeze ends.
    second->pauseCharacterPriority = 5;
    freeze->toggleSlowDownState();
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(first->canMoveAI);
    EXPECT_FALSE(second->canMoveAI);
    EXPECT_TRUE(world.takeFaults().empty());
}
