/*
 * Plays out the falls, deaths and get-ups of a character. The Ragdoll cases run in a whole play
 * session with pressed keys, and most of them end in one shared check that the player stands and
 * walks again. The RagdollBody cases spawn a bare character on a box of ground, where speeds and
 * times can be held to narrow limits. A case sets its timers and limits first, then causes the
 * fall, then steps the world until a state is reached: ragdoll, blend, animated and, after a
 * delay, control.
 */
#include "character/ragdoll/ragdollActivator.h"
#include "damage/health/health.h"
#include "support/PlaySession.h"
#include "support/testing.h"

namespace Torvane {
namespace {

using ragdollState = ragdollActivator::ragdollState;

struct Ragdoll : testing::Test, PlaySession {
    // The PlaySession base is constructed before this member, so `player` can already be asked for
    // its component here.
    Ref<ragdollActivator> ragdoll = player->getComponent<ragdollActivator>();

    bool waitForBlend()
    {
        return world.runUntil([&] { return ragdoll->currentState == ragdollState::blendToAnim; });
    }

    // Its ASSERT needs a function that returns void, and on failure it leaves only this helper:
    // the calling test carries on.
    void expectBackOnItsFeet()
    {
        ASSERT_TRUE(world.runUntil([&] { return ragdoll->canMove; }));
        world.run(0.5s);
        EXPECT_TRUE(player->playerOnGround);
        EXPECT_NEAR(ragdoll->headTransform->position().y, 1.58f, 0.15f);
        // A fall carries the model away from the player object, so the two have to lie together
        // again before walking means anything.
        EXPECT_LT(Vec3::distance(ragdoll->characterBody->transform()->position(), player->transform()->position()),
                  0.05f);

        // Walking proves that control is really back. The speed is measured with the key still
        // down, after 0.8 s to gather pace, and the last half second lets the player stop before a
        // caller's next round.
        user.keyDown(KeyCode::W);
        world.run(0.8s);
        EXPECT_GT(measureSpeed(0.3s), 3);
        user.keyUp(KeyCode::W);
        world.run(0.5s);
    }
};

TEST_F(Ragdoll, GetsUpFromTheSideItLiesOnWithoutJumpingAside)
{
    for (const bool onBelly : {true, false}) {
        SCOPED_TRACE(onBelly ? "belly" : "back");
        goTo(5, {0, 0, -6});
        ragdoll->pushCharacterWithoutForce();
        // Throwing the head forwards tips the body on to its belly, backwards on to its back. It
        // is done after the push, once the parts move as a ragdoll.
        ragdoll->headTransform->getComponent<Rigidbody>()->setVelocity(player->transform()->forward() *
                                                                       (onBelly ? 9 : -9));

        ASSERT_TRUE(waitForBlend());
        EXPECT_EQ(player->animator->getBool("Get Up From Belly"), onBelly);
        EXPECT_EQ(player->animator->getBool("Get Up From Back"), !onBelly);
        // Shortly into the blend the hips and head must still be near the places recorded as the
        // ragdoll came to rest; a model that snapped elsewhere would be further off than 0.3 or
        // 0.6.
        world.run(0.3s);
        EXPECT_LT(Vec3::distance(ragdoll->rootMotion->position(), ragdoll->ragdolledHipPosition), 0.3f);
        EXPECT_LT(Vec3::distance(ragdoll->headTransform->position(), ragdoll->ragdolledHeadPosition), 0.6f);
        expectBackOnItsFeet();
    }
}

TEST_F(Ragdoll, RunningOntoTheSlipperyPatchKnocksThePlayerDown)
{
    goTo(5, {7, 0, -8});
    user.keyDown(KeyCode::W);
    ASSERT_TRUE(world.runUntil([&] { return ragdoll->isRagdollActive(); }, 3s));
    // Let go before the check, which presses and releases the same key itself.
    user.keyUp(KeyCode::W);
    expectBackOnItsFeet();
}

TEST_F(Ragdoll, ALongFallEndsAsARagdollAtAnyFrameRate)
{
    for (const double frameRate : {30, 144}) {
        SCOPED_TRACE(frameRate);
        world.setFrameRate(frameRate);
        // Without impact damage the landing costs no health, so the fall ends in a get-up rather
        // than a death.
        ragdoll->ragdollCanReceiveDamageOnImpact = false;
        goTo(5, {0, 18, -6});
        ASSERT_TRUE(world.runUntil([&] { return ragdoll->isRagdollActive(); }, 2s));
        expectBackOnItsFeet();
    }
}

TEST_F(Ragdoll, InFirstPersonTheCameraDropsToTheGroundAndIsPickedUpAgain)
{
    ragdoll->eventOnDeath.clear();
    user.press(KeyCode::V);
    world.run(1s);
    const auto eyeHeight = [&] { return player->mainCameraTransform->position().y; };

    ragdoll->die(player->transform()->position());
    world.run(2s);
    EXPECT_NEAR(eyeHeight(), 0.3f, 0.1f);

    ragdoll->checkpointManagerStateEnabled = false;
    ragdoll->checkLastCheckpoint();
    world.run(2s);
    EXPECT_GT(eyeHeight(), 1.4f);
    EXPECT_TRUE(player->canMove);
}

TEST_F(Ragdoll, TimersOfZeroStillBringTheDeathEventOnceAndTheGetUp)
{
    int deaths = 0;
    ragdoll->eventOnDeath.clear();
    // The counter is attached before the push as well, so the single death expected later also
    // shows that a mere fall raises none. The 6 s after dying leave time for a second event to
    // show itself.
    ragdoll->eventOnDeath.addListener(nullptr, [&] { ++deaths; });
    ragdoll->checkpointManagerStateEnabled = false;
    ragdoll->timeToShowMenu = 0;
    ragdoll->timeToGetUp = 0;
    ragdoll->ragdollToMecanimBlendTime = 0;

    ragdoll->pushFullCharacter(Vec3::forward);
    expectBackOnItsFeet();

    ragdoll->die(player->transform()->position());
    world.run(6s);
    EXPECT_EQ(deaths, 1);
    ragdoll->checkLastCheckpoint();
    expectBackOnItsFeet();
}

TEST_F(Ragdoll, ARespawnEndsEitherKindOfDeath)
{
    // Both rounds use the same player, so the second also shows that nothing of the first death is
    // left behind.
    for (const bool asRagdoll : {true, false}) {
        ragdoll->eventOnDeath.clear();
        ragdoll->setDeathWithRagdollActiveState(asRagdoll);
        ragdoll->die(player->transform()->position());
        world.run(3s);
        EXPECT_EQ(ragdoll->isRagdollActive(), asRagdoll);
        EXPECT_LT(ragdoll->headTransform->position().y, 0.6f);

        ragdoll->quickGetUp();
        world.run(2s);
        expectBackOnItsFeet();
    }
}

TEST_F(Ragdoll, DyingDuringAGetUpKeepsTheControlAway)
{
    ragdoll->eventOnDeath.clear();
    ragdoll->pushFullCharacter(Vec3::forward);
    // Dies in the middle of the get-up, with the ragdoll form of death switched off. The 3 s that
    // follow give the interrupted get-up time to finish, and it must not bring the player back to
    // life.
    ASSERT_TRUE(world.runUntil([&] { return ragdoll->enableBehaviour; }));
    ragdoll->setDeathWithRagdollActiveState(false);
    ragdoll->die(player->transform()->position());

    world.run(3s);
    EXPECT_TRUE(player->isDead);
}

TEST_F(Ragdoll, SedationHoldsTheBodyDownForItsDuration)
{
    // The fall comes after 0.5 s and lasts 6 s, so it ends at 6.5 s: at 0.4 s the character still
    // stands, at 6.4 s it still lies.
    ragdoll->sedateCharacter(0.5f, false, 6);
    world.run(0.4s);
    EXPECT_FALSE(ragdoll->isRagdollActive());
    world.run(6s);
    EXPECT_TRUE(ragdoll->isRagdollActive());
    expectBackOnItsFeet();
}

/// The shipped character on level ground, without a camera rig; a table of cases stands one up for each.
struct RagdollBody : testing::Test {
    RagdollBody()
    {
        const Ref<BoxCollider> ground = world.add<BoxCollider>("Ground");
        ground->setSize({200, 1, 200});
        // A box 1 high with its centre at -0.5 has its top at 0, the height characters are placed
        // on.
        ground->transform()->setPosition({0, -0.5f, 0});
    }

    // Each call puts a further character in the world and points `character` at it, without
    // removing the one before, so callers that loop must space them out. The second of running
    // lets it settle.
    Ref<ragdollActivator> standUp(Vec3 place = Vec3::zero)
    {
        character = world.spawn<playerController>("character/character", place);
        world.run(1s);
        return character->getComponent<ragdollActivator>();
    }

    TestWorld world;
    Ref<playerController> character;
};

TEST_F(RagdollBody, ItsPartsSetOffWithThePushOrWithTheCharactersOwnSpeed)
{
    using Fall = std::function<void(ragdollActivator&)>;
    // `closest` is the velocity expected of the part nearest the hit, `others` that of the
    // remaining parts.
    struct Case {
        const char* name;
        Fall fall;
        Vec3 closest;
        Vec3 others;
    };
    // The template's push gives 8 m/s for each unit; of the character's own 3.5 m/s, a part takes 2.
    const Vec3 ownShare{0, 0, 2};
    const Case cases[] = {
        {"push",
         [](ragdollActivator& r) {
             // One unit times 8 gives the hips {8, 0, 0}. The push replaces their own share of
             // speed: they do not leave at {8, 0, 2}.
             r.pushCharacter({1, 0, 0});
         },
         {8, 0, 0},
         ownShare},
        {"push of every part",
         [](ragdollActivator& r) {
             // Spread over the whole body, the same push gives each part half as much, 4.
             r.pushFullCharacter({1, 0, 0});
         },
         {4, 0, 0},
         {4, 0, 0}},
        {"push of nothing", [](ragdollActivator& r) { r.pushCharacter(Vec3::zero); }, ownShare, ownShare},
        {"death",
         [](ragdollActivator& r) {
             // The direction is set before dying, since the death uses it; the hips' own position
             // as the point of the hit makes them the closest part.
             r.deathDirection({0, 0, -1});
             r.die(r.getHipsRigidbody()->position());
         },
         {0, 0, -8},
         ownShare},
    };

    float x = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const Ref<ragdollActivator> ragdoll = standUp({x += 10, 0, 0});
        ASSERT_EQ(ragdoll->extraForceOnRagdoll, 8);
        // No step runs between this and the readings, so gravity and the joints have not yet
        // changed the velocities.
        character->getComponent<Rigidbody>()->setVelocity({0, 0, 3.5f});
        test.fall(*ragdoll);

        ASSERT_TRUE(ragdoll->isRagdollActive());
        EXPECT_EQ(ragdoll->closestPart, ragdoll->getHipsRigidbody());
        for (const Ref<Rigidbody>& part : ragdoll->getBodyRigidbodyList()) {
            const Vec3 expected = part == ragdoll->closestPart ? test.closest : test.others;
            EXPECT_TRUE(isNear(part->velocity(), expected, 1e-4f)) << part->name() << " " << toText(part->velocity());
        }
    }
}

TEST_F(RagdollBody, GetsUpThroughItsBlendAndIsHandedBackControlAfterTheDelay)
{
    const Ref<ragdollActivator> ragdoll = standUp();
    // The limits further down are worked from these three settings, so a changed template stops
    // the test here.
    ASSERT_EQ(ragdoll->mecanimToGetUpTransitionTime, 0.05f);
    ASSERT_EQ(ragdoll->ragdollToMecanimBlendTime, 0.4f);
    ASSERT_EQ(ragdoll->getUpDelay, 1.45f);

    ragdoll->pushCharacterWithoutForce();
    EXPECT_EQ(ragdoll->playerState, ragdollActivator::healthState::fallen);
    EXPECT_TRUE(ragdoll->isRagdollActive());
    EXPECT_FALSE(ragdoll->canMove);
    ASSERT_TRUE(world.runUntil([&] { return ragdoll->currentState == ragdollActivator::ragdollState::blendToAnim; }));
    EXPECT_EQ(ragdoll->playerState, ragdollActivator::healthState::alive);

    // The blend is over once 0.05 + 0.4 s have passed since it began.
    const float began = ragdoll->ragdollingEndTime;
    float before = Time::now();
    // `before` keeps the time of the last frame on which the blend still ran. With the current
    // time it brackets the end to one frame: the last one below 0.45 s, this one at or past it.
    ASSERT_TRUE(world.runUntil([&] {
        if (ragdoll->currentState == ragdollActivator::ragdollState::animated) return true;
        before = Time::now();
        return false;
    }));
    EXPECT_LT(before - began, 0.45f);
    EXPECT_GE(Time::now() - began, 0.45f);
    EXPECT_FLOAT_EQ(ragdoll->lastTimeStateEnabled, Time::now());

    // And the control comes back 1.45 s after that.
    const float ended = ragdoll->lastTimeStateEnabled;
    before = Time::now();
    ASSERT_TRUE(world.runUntil([&] {
        if (ragdoll->canMove) return true;
        before = Time::now();
        return false;
    }));
    // Here the limit itself still belongs to the wait: control returns on the first frame strictly
    // later than 1.45 s.
    EXPECT_LE(before - ended, 1.45f);
    EXPECT_GT(Time::now() - ended, 1.45f);
    EXPECT_FALSE(ragdoll->enableBehaviour);
    EXPECT_FALSE(character->animator->getBool("Get Up From Belly"));
    EXPECT_FALSE(character->animator->getBool("Get Up From Back"));
}

TEST_F(RagdollBody, BeforeTheBlendTheModelIsMovedToWhereTheRagdollsHipsLayHeightAndAll)
{
    const Ref<ragdollActivator> ragdoll = standUp();
    // Stretched from 0.05 s to 1 s, the phase before the blend outlasts the two steps below.
    ragdoll->mecanimToGetUpTransitionTime = 1;
    ragdoll->pushCharacterWithoutForce();
    ASSERT_TRUE(world.runUntil([&] { return ragdoll->currentState == ragdollActivator::ragdollState::blendToAnim; }));

    // Hips that came to rest half a metre up, on a crate say: the model is lifted with them, not put on the ground.
    const Ref<Transform> model = ragdoll->characterBody->transform();
    // The first step moves the model to the recorded hips, so that the second shows the effect of
    // the changed record alone.
    world.step();
    const Vec3 before = model->position();
    ragdoll->ragdolledHipPosition += Vec3{0.2f, 0.5f, 0};
    world.step();
    EXPECT_NEAR(model->position().y - before.y, 0.5f, 0.05f);
    EXPECT_NEAR(model->position().x - before.x, 0.2f, 0.05f);
}

TEST_F(RagdollBody, HardImpactsHurtItOncePerIntervalAfterItsFirstMoments)
{
    const Ref<ragdollActivator> ragdoll = standUp();
    const Ref<health> life = character->getComponent<health>();
    // Above what its own fall to the ground gives.
    ragdoll->minVelocityToReceiveDamageOnImpact = 20;
    ragdoll->receiveDamageOnImpactMultiplier = 0.5f;
    ragdoll->minTimeToReceiveDamageOnImpact = 0.2f;
    ragdoll->minTimToReceiveImpactDamageAgain = 1;
    const Ref<Collider> wall = world.add<BoxCollider>("Wall");
    const Ref<Collider> ownPart = ragdoll->getBodyColliderList().first();

    // Returns the health lost to one impact, reported directly instead of by a collision. The
    // shield is turned off first, as it would take the damage instead.
    const auto damageOf = [&](float speed, Ref<Collider> collider) {
        life->setUseShieldState(false);
        const float before = life->getCurrentHealthAmount();
        ragdoll->setImpactReceivedInfo({0, -speed, 0}, collider);
        return before - life->getCurrentHealthAmount();
    };

    EXPECT_EQ(damageOf(30, wall), 0) << "Not a ragdoll";
    ragdoll->pushCharacterWithoutForce();
    EXPECT_EQ(damageOf(30, wall), 0) << "Too soon after the fall";
    world.run(0.3s);
    // A speed equal to the least does no harm, while 21 × 0.5 gives 10.5. The two refused hits
    // before that one do not start the interval, or it would be refused too.
    EXPECT_EQ(damageOf(20, wall), 0) << "Not faster than the least";
    EXPECT_EQ(damageOf(30, ownPart), 0) << "Its own part";
    EXPECT_FLOAT_EQ(damageOf(21, wall), 10.5f);
    EXPECT_EQ(damageOf(30, wall), 0) << "Within the interval";
    world.run(1.1s);
    EXPECT_FLOAT_EQ(damageOf(30, wall), 15);
}

TEST_F(RagdollBody, TheHipsFallNoFasterThanTheirLimit)
{
    world.add<BoxCollider>("Ledge")->transform()->setPosition({0, 29.5f, 0});
    const Ref<ragdollActivator> ragdoll = standUp({0, 30, 0});
    ragdoll->maxRagdollVelocity = 3;
    ragdoll->pushCharacter({1, 0, 0});

    float fastest = 0;
    for (int frame = 0; frame < 90; ++frame) {
        world.step();
        // Falling speeds are negative, so the fastest is the minimum.
        fastest = Math::min(fastest, ragdoll->getHipsRigidbody()->velocity().y);
    }
    EXPECT_FLOAT_EQ(fastest, -3);
    // At 60 frames a second, 90 frames at no more than 3 m/s cost at most 4.5 m of the 30.
    EXPECT_GT(ragdoll->getRootMotion()->position().y, 25);
}

TEST_F(RagdollBody, ACustomBodysRagdollIsKeptOnceByNameAndChosenByIt)
{
    const Ref<ragdollActivator> ragdoll = standUp();
    const List<Ref<Transform>> mainBones = ragdoll->getBodyPartsTransformList();
    const Ref<SceneObject> dog = createObject("Dog");
    const Ref<Transform> dogHips = createObject("Dog Hips")->transform();
    const Ref<Rigidbody> hipsBody = dogHips->object()->addComponent<Rigidbody>();
    const Ref<Transform> tail = createObject("Tail")->transform();

    ragdoll->addNewExtraRagdollInfo(dog, "Dog", {dogHips}, {hipsBody}, {nullptr}, dogHips, 0, false);
    // The same name again fills the existing record anew: still one record, now with two parts and
    // an offset of 90. The lists run in parallel, with nullptr where a bone has no body.
    ragdoll->addNewExtraRagdollInfo(dog, "Dog", {dogHips, tail}, {hipsBody, nullptr}, {nullptr, nullptr}, dogHips, 90,
                                    false);
    ASSERT_EQ(ragdoll->extraRagdollsInfoList.size(), 1);
    const auto& record = *ragdoll->extraRagdollsInfoList.first();
    EXPECT_EQ(record.bodyParts.size(), 2);
    EXPECT_EQ(record.bodyParts[1]->name, "Tail");
    EXPECT_EQ(record.rigidbodyBodyParts.size(), 2);
    EXPECT_EQ(record.rotationYOffset, 90);
    EXPECT_EQ(record.hipsRigidbody, hipsBody);

    ragdoll->setCurrentRagdollInfo("Dog");
    EXPECT_TRUE(ragdoll->usingExtraRagdollActive);
    EXPECT_TRUE(record.isCurrentRagdoll);
    EXPECT_EQ(ragdoll->getRootMotion(), dogHips);
    EXPECT_EQ(ragdoll->getBodyPartsList().size(), 2);
    EXPECT_EQ(ragdoll->getBodyPartsTransformList(), mainBones);

    for (const char* other : {"", "Cat"}) {
        SCOPED_TRACE(other);
        // Chosen afresh each round, so that the name tried next has an active custom ragdoll to
        // switch off.
        ragdoll->setCurrentRagdollInfo("Dog");
        ragdoll->setCurrentRagdollInfo(other);
        EXPECT_FALSE(ragdoll->usingExtraRagdollActive);
        EXPECT_EQ(ragdoll->currentExtraRagdollActiveIndex, -1);
        EXPECT_EQ(ragdoll->getRootMotion(), ragdoll->rootMotion);
        EXPECT_EQ(ragdoll->getHipsRigidbody(), ragdoll->hipsRigidbody);
    }
}

}
}
