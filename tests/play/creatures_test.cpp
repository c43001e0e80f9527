// The creatures in Field 3 of the Fields, played by the keyboard, a gamepad and a finger, in first and third person:
// the field entered from the lane through its gap, the wolf ridden at a walk and a gallop and over a jump, the spider
// walked where the view looks, up the barn's face and off the ground while Jump is held, the pads that turn the player
// into the wolf and back, and the wolf called as his mount, put down beside him from across the field and walking
// after him from near by, and the wolf's body thrown down by a push, lying on the ground.
#include "camera/rig/playerCamera.h"
#include "character/controller/playerController.h"
#include "character/ragdoll/ragdollActivator.h"
#include "character/states/playerIdleSystem.h"
#include "movement/bodies/AIMountManager.h"
#include "movement/bodies/customCharacterControllerManager.h"
#include "movement/bodies/spiderCharacterController.h"
#include "movement/bodies/spiderLocomotionSystem.h"
#include "movement/bodies/wolfCharacterController.h"
#include "platform/app/AllocationCounter.h"
#include "support/PhoneThumbs.h"
#include "support/PlaySession.h"
#include "support/testing.h"
#include "vehicles/manager/vehicleHUDManager.h"

namespace Torvane {
namespace {

constexpr const char* station = "Field 3";

// In the field's frame, whose +x runs east and +z north: the gap in its fence is at x = 15, z -3 to 3, on the lane's
// side. The wolf stands at (10, -11) facing north, the spider at (2, 0) facing west, and each is got on from its left
// flank. The barn's east face is 9 m west of the middle.
constexpr Vec3 onTheVerge{19, 0, 0};
constexpr Vec3 byTheWolf{9, 0, -11.1f};
constexpr Vec3 spiderPlace{2, 0, 0};
constexpr Vec3 byTheSpider{2.3f, 0, -0.9f};
constexpr Vec3 wolfFormPad{-6, 0, 11};
constexpr Vec3 humanFormPad{1, 0, 11};
// North of the barn, 28 m from the wolf, facing south: the spot behind him, where a call puts the wolf, is in the open.
constexpr Vec3 acrossTheField{-10, 0, 9};
constexpr Vec3 byTheGap{10, 0, 8};
constexpr float north = 0;
constexpr float east = 90;
constexpr float south = 180;
constexpr float west = -90;
constexpr float barnFront = -9;

/// From the verge, in through the gap, walking west: the field's zone turns Call Mount on as he crosses into it.
void walkIn(PlaySession& session)
{
    session.goTo(station, onTheVerge, west);
    session.user.keyDown(KeyCode::W);
    const bool inside = session.world.runUntil([&] { return session.position().x < 11; }, 5s);
    session.user.keyUp(KeyCode::W);
    session.world.run(0.5s);
    ASSERT_TRUE(inside) << "through the gap; he is at " << toText(session.position());
    ASSERT_TRUE(session.player->getComponent<AIMountManager>()->currentMountAssigned) << "the wolf is his mount";
}

enum class View { third, first };

class CreaturesStation : public testing::TestWithParam<View>, public PlaySession {
protected:
    CreaturesStation()
    {
        wolf = findObject("Field 3/Mount Wolf/Character")->getComponent<playerController>();
        wolfRide = wolf->getComponentInChildren<wolfCharacterController>();
        spiderRide = findObject("Field 3/Spider")->getComponent<spiderCharacterController>();
        spider = spiderRide->getComponent<spiderLocomotionSystem>();
        bodies = player->getComponent<customCharacterControllerManager>();
        mounts = player->getComponent<AIMountManager>();
        walkIn(*this);
        if (GetParam() == View::first) {
            user.press(KeyCode::V);
            world.runUntil([&] { return player->isPlayerOnFirstPerson(); }, 3s);
        }
    }

    Vec3 inStation(Ref<Transform> thing) const
    {
        return findObject(station)->transform()->inverseTransformPoint(thing->position());
    }

    /// "Use" at the creature's flank, until its rider's seat takes him.
    void getOn(Vec3 flank, float heading, vehicleController& ride)
    {
        goTo(station, flank, heading);
        world.run(0.5s);
        user.press(KeyCode::E);
        ASSERT_TRUE(world.runUntil([&] { return ride.driving; }, 4s)) << "on its back";
        world.run(0.5s);
    }

    void getOff(vehicleController& ride)
    {
        user.press(KeyCode::E);
        ASSERT_TRUE(world.runUntil([&] { return !ride.driving && !player->isPlayerDriving(); }, 4s)) << "off";
        world.run(1s);
    }

    std::int64_t allocationsOverSteadyFrames()
    {
        // The seated rider's idles start a routine as each gives way to the next: that is the idle system's own.
        player->getComponent<playerIdleSystem>()->stopIdle();
        // The physics' pair lists grow to what the moving body meets on its way in, once.
        world.run(0.8s);
        const AllocationCounter allocations;
        world.run(0.5s);
        return allocations.count();
    }

    Ref<playerController> wolf;
    Ref<wolfCharacterController> wolfRide;
    Ref<spiderCharacterController> spiderRide;
    Ref<spiderLocomotionSystem> spider;
    Ref<customCharacterControllerManager> bodies;
    Ref<AIMountManager> mounts;
};

}

TEST_P(CreaturesStation, TheWolfIsRiddenAtAWalkAGallopAndOverAJumpAndLeftAgain)
{
    getOn(byTheWolf, north, *wolfRide);
    EXPECT_FALSE(wolf->usedByAI) << "its brain rests while it is ridden";
    EXPECT_TRUE(player->isPlayerDriving());

    // Forward trots it north, the way the view looks, at its clips' pace.
    const Vec3 start = inStation(wolf->transform());
    user.keyDown(KeyCode::W);
    world.run(0.7s);
    const Vec3 trotStart = inStation(wolf->transform());
    world.run(0.5s);
    const Vec3 trotted = inStation(wolf->transform());
    const float trot = (trotted - trotStart).z / 0.5f;
    EXPECT_GT(trot, 2.5f);
    EXPECT_NEAR(trotted.x, start.x, 1.5f);

    // Boost gallops it, faster than the trot, and letting go trots again.
    user.keyDown(KeyCode::LeftShift);
    world.run(0.6s);
    EXPECT_EQ(wolfRide->boostInput, wolfRide->vehicleControllerSettings.maxBoostMultiplier);
    const Vec3 gallopStart = inStation(wolf->transform());
    world.run(0.4s);
    const float gallop = (inStation(wolf->transform()) - gallopStart).z / 0.4f;
    user.keyUp(KeyCode::LeftShift);
    EXPECT_GT(gallop, trot * 1.3f);
    EXPECT_EQ(wolfRide->boostInput, 1);
    user.keyUp(KeyCode::W);
    world.run(1s);

    // Jump (the vehicles' Brake) leaps off the ground and lands again.
    user.press(KeyCode::Space);
    EXPECT_TRUE(world.runUntil([&] { return !wolf->isPlayerOnGround(); }, 1s)) << "in the air";
    EXPECT_TRUE(world.runUntil([&] { return wolf->isPlayerOnGround(); }, 3s)) << "landed";

    getOff(*wolfRide);
    EXPECT_TRUE(wolf->usedByAI) << "its brain takes over again";
    EXPECT_FALSE(wolfRide->enabled());
}

TEST_P(CreaturesStation, TheSpiderWalksWhereTheViewLooksUpTheHouseAndLeapsWhileJumpIsHeld)
{
    getOn(byTheSpider, west, *spiderRide);

    // Forward walks it west, toward the barn, and Boost runs it there; at the wall it walks on up the face.
    const Ref<Transform> body = spider->transform();
    user.keyDown(KeyCode::W);
    world.run(1s);
    EXPECT_LT(inStation(body).x, spiderPlace.x - 1) << "walking west";
    user.keyDown(KeyCode::LeftShift);
    const bool climbing = world.runUntil([&] { return inStation(body).y > 2.5f; }, 8s);
    TestUser::screenshot("creatures_spider_on_the_wall.png");
    ASSERT_TRUE(climbing) << "up the wall";
    EXPECT_LT(inStation(body).x, barnFront + 1.5f);
    EXPECT_GT(Vec3::angle(body->up(), Vec3::up), 60) << "standing on the face";
    user.keyUp(KeyCode::LeftShift);
    user.keyUp(KeyCode::W);

    // Jump held lets go of the wall: it falls, rights itself, and lands on its feet.
    user.keyDown(KeyCode::Space);
    EXPECT_TRUE(world.runUntil([&] { return !spider->groundCheckEnabled && !spider->grounded; }, 1s));
    world.run(0.6s);
    user.keyUp(KeyCode::Space);
    ASSERT_TRUE(world.runUntil([&] { return spider->grounded && inStation(body).y < 0.3f; }, 5s)) << "down again";
    world.run(1s);
    EXPECT_LT(Vec3::angle(body->up(), Vec3::up), 10);

    getOff(*spiderRide);
}

TEST_P(CreaturesStation, ThePadsTurnThePlayerIntoTheWolfAndBack)
{
    goTo(station, wolfFormPad + Vec3{0, 0, -2.5f}, 0);
    user.hold(KeyCode::W, 0.8s);
    ASSERT_TRUE(world.runUntil([&] { return bodies->isCustomCharacterControllerActive(); }, 2s)) << "the wolf's body";
    EXPECT_EQ(bodies->currentCharacterControllerName, "Wolf");
    EXPECT_TRUE(player->isUsingGenericModelActive());
    EXPECT_EQ(player->capsule->direction(), CapsuleCollider::Axis::z);

    // In the wolf's body he runs on its clips, at a trot, faster than his own run.
    goTo(station, {-7, 0, 7}, east);
    user.keyDown(KeyCode::W);
    world.run(0.6s);
    const float pace = measureSpeed(1s);
    user.keyUp(KeyCode::W);
    EXPECT_GT(pace, 3);
    if (GetParam() == View::third) EXPECT_EQ(player->getPlayerCameraManager()->getCurrentStateName(), "Wolf View");

    goTo(station, humanFormPad + Vec3{0, 0, -2.5f}, 0);
    user.hold(KeyCode::W, 0.8s);
    ASSERT_TRUE(world.runUntil([&] { return !bodies->isCustomCharacterControllerActive(); }, 2s)) << "his own body";
    EXPECT_TRUE(bodies->currentCharacterControllerName.empty());
    EXPECT_EQ(player->capsule->direction(), CapsuleCollider::Axis::y);
    EXPECT_FALSE(player->isUsingGenericModelActive());
}

TEST_P(CreaturesStation, PushedHardInTheWolfsBodyHeFallsAsTheWolfAndLiesOnTheGround)
{
    goTo(station, wolfFormPad + Vec3{0, 0, -2.5f}, 0);
    user.hold(KeyCode::W, 0.8s);
    ASSERT_TRUE(world.runUntil([&] { return bodies->isCustomCharacterControllerActive(); }, 2s)) << "the wolf's body";
    goTo(station, {-7, 0, 5}, east);
    const Ref<ragdollActivator> ragdoll = player->getComponent<ragdollActivator>();
    const float ground = player->playerTransform->position().y;
    ragdoll->pushCharacter({-8, 2, 0});
    if (GetParam() == View::first) {
        EXPECT_FALSE(ragdoll->isRagdollActive()) << "seen from his own eyes, a push does not throw him down";
        return;
    }
    ASSERT_TRUE(ragdoll->isRagdollActive());
    world.run(2s);

    // Fallen, he lies on the ground: the trunk and the head low, not sat up on stiff forelegs.
    for (const Ref<Rigidbody>& part : ragdoll->getBodyRigidbodyList()) {
        const std::string name = part->object()->name();
        if (name == "WolfPelvis" || name == "WolfChest" || name == "WolfHead")
            EXPECT_LT(part->transform()->position().y - ground, 0.45f) << name << " is held up off the ground";
    }
    TestUser::screenshot("creatures_wolf_fallen.png");
}

TEST_P(CreaturesStation, CallMountPutsTheWolfDownBesideThePlayerFromAcrossTheFieldAndItFollowsHim)
{
    // Across the field, 28 m from the wolf: it is put down at the spot behind him.
    goTo(station, acrossTheField, south);
    world.run(1.5s);
    ASSERT_TRUE(mounts->currentMountAssigned);
    user.press(KeyCode::Keypad0);
    EXPECT_LT(Vec3::distance(wolf->transform()->position(), player->playerTransform->position()), 6);

    // Walked away from it, it comes after him on its own.
    goTo(station, byTheGap, west);
    world.run(0.5s);
    EXPECT_GT(Vec3::distance(wolf->transform()->position(), player->playerTransform->position()), 10);
    EXPECT_TRUE(world.runUntil(
        [&] { return Vec3::distance(wolf->transform()->position(), player->playerTransform->position()) < 5; }, 10s))
        << "followed him";
}

TEST_P(CreaturesStation, ASteadyFrameOfEachRideAllocatesNothing)
{
    getOn(byTheWolf, north, *wolfRide);
    user.keyDown(KeyCode::W);
    EXPECT_EQ(allocationsOverSteadyFrames(), 0) << "riding the wolf";
    user.keyUp(KeyCode::W);
    getOff(*wolfRide);

    getOn(byTheSpider, west, *spiderRide);
    user.keyDown(KeyCode::W);
    EXPECT_EQ(allocationsOverSteadyFrames(), 0) << "riding the spider";
    user.keyUp(KeyCode::W);
}

TEST_P(CreaturesStation, TheGamepadRidesBothAndCallsTheWolf)
{
    user.plugInGamepad();
    world.run(0.6s);

    // Y at its flank gets on the wolf, the stick walks it, the stick click gallops and A jumps; Y gets off.
    goTo(station, byTheWolf, north);
    world.run(0.5s);
    user.press(GamepadButton::Y);
    ASSERT_TRUE(world.runUntil([&] { return wolfRide->driving; }, 4s));
    world.run(0.5s);
    const float startZ = inStation(wolf->transform()).z;
    user.moveLeftStick({0, 1});
    user.buttonDown(GamepadButton::LeftStickClick);
    world.run(1.2s);
    EXPECT_TRUE(wolfRide->usingBoost);
    user.buttonUp(GamepadButton::LeftStickClick);
    user.moveLeftStick({0, 0});
    EXPECT_GT(inStation(wolf->transform()).z - startZ, 3);
    world.run(0.8s);
    user.press(GamepadButton::A);
    EXPECT_TRUE(world.runUntil([&] { return !wolf->isPlayerOnGround(); }, 1s)) << "the jump";
    ASSERT_TRUE(world.runUntil([&] { return wolf->isPlayerOnGround(); }, 3s));
    world.run(0.5s);
    user.press(GamepadButton::Y);
    ASSERT_TRUE(world.runUntil([&] { return !wolfRide->driving && !player->isPlayerDriving(); }, 4s));
    world.run(1s);

    // The spider: Y on, the stick walks it, A held lets go of the ground.
    goTo(station, byTheSpider, west);
    world.run(0.5s);
    user.press(GamepadButton::Y);
    ASSERT_TRUE(world.runUntil([&] { return spiderRide->driving; }, 4s));
    world.run(0.5s);
    user.moveLeftStick({0, 1});
    world.run(1s);
    user.moveLeftStick({0, 0});
    EXPECT_LT(inStation(spider->transform()).x, spiderPlace.x - 1);
    user.buttonDown(GamepadButton::A);
    EXPECT_TRUE(world.runUntil([&] { return !spider->grounded; }, 1s));
    user.buttonUp(GamepadButton::A);
    EXPECT_TRUE(world.runUntil([&] { return spider->grounded; }, 3s));
    user.press(GamepadButton::Y);
    ASSERT_TRUE(world.runUntil([&] { return !spiderRide->driving && !player->isPlayerDriving(); }, 4s));

    // The D-pad's down calls the wolf from across the field.
    goTo(station, acrossTheField, south);
    world.run(1.5s);
    // The test's pad reports the D-pad's down as a positive DPadY.
    user.moveAxis(GamepadAxis::DPadY, 1);
    world.step(2);
    user.moveAxis(GamepadAxis::DPadY, 0);
    world.step(2);
    EXPECT_LT(Vec3::distance(wolf->transform()->position(), player->playerTransform->position()), 6);
}

INSTANTIATE_TEST_SUITE_P(Views, CreaturesStation, testing::Values(View::third, View::first),
                         [](const testing::TestParamInfo<View>& info) {
                             return info.param == View::third ? "ThirdPerson" : "FirstPerson";
                         });

}

namespace Torvane {
namespace {

class PhoneCreatures : public testing::Test, public PlaySession {
protected:
    PhoneCreatures() : PlaySession(60, true)
    {
        wolf = findObject("Field 3/Mount Wolf/Character")->getComponent<playerController>();
        wolfRide = wolf->getComponentInChildren<wolfCharacterController>();
        spiderRide = findObject("Field 3/Spider")->getComponent<spiderCharacterController>();
        spider = spiderRide->getComponent<spiderLocomotionSystem>();
    }

    void pushStick(float pixels) { thumbs.pushStick(pixels); }
    void releaseStick() { thumbs.releaseStick(); }
    void holdButton(std::string_view button, TestWorld::Seconds duration) { thumbs.holdButton(button, duration); }
    void tap(std::string_view button) { holdButton(button, 0.05s); }
    Vec3 inStation(Ref<Transform> thing) const
    {
        return findObject(station)->transform()->inverseTransformPoint(thing->position());
    }

    Ref<playerController> wolf;
    Ref<wolfCharacterController> wolfRide;
    Ref<spiderCharacterController> spiderRide;
    Ref<spiderLocomotionSystem> spider;
    PhoneThumbs thumbs{world, user};
};

}

TEST_F(PhoneCreatures, TheHandRidesTheStickSteersBrakeJumpsAndThePawCallsTheWolf)
{
    // In through the gap from the verge, by the stick.
    goTo(station, onTheVerge, west);
    pushStick(90);
    const bool inside = world.runUntil([&] { return position().x < 11; }, 5s);
    releaseStick();
    world.run(0.5s);
    ASSERT_TRUE(inside) << "through the gap; he is at " << toText(position());

    // The hand at its flank gets on; the stick walks it; Brake jumps; the hand again gets off.
    goTo(station, byTheWolf, north);
    world.run(0.5s);
    tap("Touch Buttons/General/Use");
    ASSERT_TRUE(world.runUntil([&] { return wolfRide->driving; }, 4s)) << "on the wolf";
    world.run(0.5s);
    const float startZ = inStation(wolf->transform()).z;
    pushStick(90);
    world.run(1s);
    releaseStick();
    EXPECT_GT(inStation(wolf->transform()).z - startZ, 2);
    world.run(0.8s);
    tap("Touch Buttons/Vehicle/Brake");
    EXPECT_TRUE(world.runUntil([&] { return !wolf->isPlayerOnGround(); }, 1s)) << "the jump";
    ASSERT_TRUE(world.runUntil([&] { return wolf->isPlayerOnGround(); }, 3s));
    world.run(0.5s);
    tap("Touch Buttons/General/Use");
    ASSERT_TRUE(world.runUntil([&] { return !wolfRide->driving && !player->isPlayerDriving(); }, 4s));
    world.run(1s);

    // The spider: on by the hand, walked by the stick, off the ground while Brake is held.
    goTo(station, byTheSpider, west);
    world.run(0.5s);
    tap("Touch Buttons/General/Use");
    ASSERT_TRUE(world.runUntil([&] { return spiderRide->driving; }, 4s)) << "on the spider";
    world.run(0.5s);
    pushStick(90);
    world.run(1s);
    releaseStick();
    EXPECT_LT(inStation(spider->transform()).x, spiderPlace.x - 1);
    holdButton("Touch Buttons/Vehicle/Brake", 0.5s);
    EXPECT_FALSE(spiderRide->jumpInputActive) << "let go with the finger";
    EXPECT_TRUE(world.runUntil([&] { return spider->grounded; }, 3s));
    tap("Touch Buttons/General/Use");
    ASSERT_TRUE(world.runUntil([&] { return !spiderRide->driving && !player->isPlayerDriving(); }, 4s));

    // The paw shows in the field, and calls the wolf from across it.
    goTo(station, acrossTheField, south);
    world.run(1.5s);
    ASSERT_TRUE(findObject("Touch Buttons/On Foot/Call Mount")->activeInHierarchy());
    tap("Touch Buttons/On Foot/Call Mount");
    EXPECT_LT(Vec3::distance(wolf->transform()->position(), player->playerTransform->position()), 6);
}

}
