// The grab station, played by keyboard and by finger: a box with handles taken in both hands, carried, set down and
// thrown at the partner beyond, who flinches; a crate held floating in first person, turned by the look and thrown.
#include "character/ik/firstPersonArmsSystem.h"
#include "core/looks/dissolveObject.h"
#include "damage/health/health.h"
#include "damage/reactions/damageHitReactionSystem.h"
#include "grab_gravity/grab/grabObjects.h"
#include "grab_gravity/grab/grabPhysicalObjectSystem.h"
#include "grab_gravity/grab/grabbedObjectState.h"
#include "platform/app/AllocationCounter.h"
#include "support/PlaySession.h"
#include "support/testing.h"

namespace Torvane {

namespace {

constexpr int grabLot = 13;

class GrabStation : public PlaySession {
protected:
    explicit GrabStation(bool phone) : PlaySession(60, phone) {}

    Ref<grabObjects> hands = player->getComponent<grabObjects>();
    Ref<SceneObject> box = findObject("Lot 13/Left Box");
    Ref<SceneObject> crate = findObject("Lot 13/Left Crate");
    Ref<health> partner = findObject("Lot 13/Throwing Partner/Character")->getComponent<health>();

    /// Beside the box's long side, facing it, near enough for its carry trigger.
    void standByTheBox() { goTo(grabLot, {-2, 0, -7.2}); }

    bool carrying() const
    {
        return hands->carryingPhysicalObject && hands->grabbed && hands->getGrabbedObject() == box;
    }

    /// Three metres short of the partner, the view's middle on his legs.
    void faceThePartner() { goTo(grabLot, {0, 0, 3}); }

    /// The partner was hurt by the throw and reacted to it as to any blow.
    void expectThePartnerHit(float reactionsBefore)
    {
        const auto reactions = partner->getComponent<damageHitReactionSystem>();
        EXPECT_TRUE(world.runUntil([&] { return partner->healthAmount < partner->maxHealthAmount; }, 2s))
            << "the box lies at " << toText(box->transform()->position());
        if (reactions) {
            EXPECT_GT(reactions->lastTimeHitReaction, reactionsBefore);
        }
    }

    /// Looks down until the view's middle rests on the crate.
    bool aimAtTheCrate()
    {
        for (int step = 0; step < 40 && !hands->objectFocus; ++step) {
            user.moveMouseBy({0, -6});
            world.run(0.05s);
        }
        return hands->objectFocus && hands->currentObjectToGrabFound == crate;
    }
};

class PlayGrabStation : public testing::Test, public GrabStation {
protected:
    PlayGrabStation() : GrabStation(false) {}
};

class PhoneGrabStation : public testing::Test, public GrabStation {
protected:
    PhoneGrabStation() : GrabStation(true) {}

    void holdButton(const char* name, TestWorld::Seconds duration)
    {
        user.fingerDown(1, TestUser::centreOf(std::string("Touch Buttons/On Foot/") + name));
        world.run(duration);
        user.fingerUp(1);
    }
};

}

TEST_F(PlayGrabStation, ABoxIsTakenInBothHandsCarriedAndSetDownInFront)
{
    standByTheBox();
    ASSERT_TRUE(world.runUntil([&] { return hands->physicalObjectToGrabFound(); }, 1s));
    EXPECT_TRUE(findObject("Grab Prompt", Inactive::include)->activeInHierarchy());

    user.press(KeyCode::B);
    ASSERT_TRUE(world.runUntil([&] { return carrying(); }, 1s));
    EXPECT_FALSE(findObject("Grab Prompt", Inactive::include)->activeInHierarchy());
    for (const auto& hand : hands->handInfoList) {
        EXPECT_TRUE(hand->useHand) << hand->Name;
        EXPECT_TRUE(hand->handTransform) << hand->Name;
    }

    // It goes along, at the chest.
    const Vec3 start = position();
    user.hold(KeyCode::W, 1s);
    EXPECT_GT(Vec3::distance(position(), start), 1);
    const Vec3 inBody = player->playerTransform->inverseTransformPoint(box->transform()->position());
    EXPECT_NEAR(inBody.y, 1.05f, 0.2f);
    EXPECT_GT(inBody.z, 0.3f);
    TestUser::screenshot("grab_box_carried.png");

    // A tap sets it down just ahead, where it comes to rest.
    user.press(KeyCode::B);
    ASSERT_TRUE(world.runUntil([&] { return !hands->carryingPhysicalObject; }, 1s));
    world.run(1.5s);
    const Vec3 rest = player->playerTransform->inverseTransformPoint(box->transform()->position());
    EXPECT_LT(rest.y, 0.4f);
    EXPECT_GT(rest.z, 0.2f);
    EXPECT_LT(rest.z, 2.5f);
    EXPECT_TRUE(world.takeFaults().empty());
}

TEST_F(PlayGrabStation, APressHeldAndLetGoThrowsTheCarriedBoxAtThePartner)
{
    standByTheBox();
    user.press(KeyCode::B);
    ASSERT_TRUE(world.runUntil([&] { return carrying(); }, 1s));
    faceThePartner();
    const float reactionsBefore = Time::now();

    user.hold(KeyCode::B, 0.5s);
    EXPECT_FALSE(hands->isGrabbedObject());
    expectThePartnerHit(reactionsBefore);
    EXPECT_TRUE(world.takeFaults().empty());
}

// Carried over the grate, the box stays whole; set down on it, it burns away in two seconds.
TEST_F(PlayGrabStation, ABoxSetDownOnTheGrateBurnsAway)
{
    standByTheBox();
    user.press(KeyCode::B);
    ASSERT_TRUE(world.runUntil([&] { return carrying(); }, 1s));
    goTo(grabLot, {6.5f, 0, -4.6f});
    world.run(0.5s);
    EXPECT_FALSE(box->getComponent<dissolveObject>());

    user.press(KeyCode::B);
    ASSERT_TRUE(world.runUntil([&] { return !hands->carryingPhysicalObject; }, 1s));
    ASSERT_TRUE(world.runUntil([&] { return static_cast<bool>(box->getComponent<dissolveObject>()); }, 2s))
        << "the box lies at " << toText(box->transform()->position());
    world.run(1s);
    TestUser::screenshot("grab_box_burning_away.png");
    EXPECT_TRUE(world.runUntil([&] { return !box; }, 2s));
    EXPECT_TRUE(world.takeFaults().empty());
}

TEST_F(PlayGrabStation, InFirstPersonACrateFloatsAheadTurnsWithTheLookAndIsThrown)
{
    goTo(grabLot, {-3.5, 0, -4.2});
    user.press(KeyCode::V);
    world.run(1s);
    ASSERT_TRUE(hands->aiming);
    ASSERT_TRUE(aimAtTheCrate());

    user.press(KeyCode::B);
    ASSERT_TRUE(world.runUntil([&] { return hands->grabbed; }, 2s));
    EXPECT_EQ(hands->getGrabbedObject(), crate);
    EXPECT_FALSE(hands->carryingPhysicalObject);
    EXPECT_FALSE(crate->getComponent<Rigidbody>()->useGravity());
    TestUser::screenshot("grab_crate_floating.png");

    // Rotate Object held: the look turns the crate, and not the view.
    const Quat turnedFrom = crate->transform()->rotation();
    const Quat viewFrom = player->playerCameraTransform->rotation();
    user.keyDown(KeyCode::R);
    for (int frame = 0; frame < 10; ++frame) user.moveMouseBy({12, 0});
    user.keyUp(KeyCode::R);
    EXPECT_GT(Quat::angle(turnedFrom, crate->transform()->rotation()), 20);
    EXPECT_LT(Quat::angle(viewFrom, player->playerCameraTransform->rotation()), 1);

    // Thrown along the view.
    user.hold(KeyCode::B, 0.5s);
    EXPECT_FALSE(hands->isGrabbedObject());
    world.run(0.1s);
    const Vec3 velocity = crate->getComponent<Rigidbody>()->velocity();
    EXPECT_GT(velocity.length(), 5);
    EXPECT_GT(Vec3::dot(velocity, player->playerTransform->forward()), 0);
    EXPECT_TRUE(crate->getComponent<Rigidbody>()->useGravity());
    EXPECT_TRUE(world.takeFaults().empty());
}

TEST_F(PlayGrabStation, ATapInFirstPersonLetsTheFloatingCrateDown)
{
    goTo(grabLot, {-3.5, 0, -4.2});
    user.press(KeyCode::V);
    world.run(1s);
    ASSERT_TRUE(aimAtTheCrate());
    user.press(KeyCode::B);
    ASSERT_TRUE(world.runUntil([&] { return hands->grabbed; }, 2s));

    user.press(KeyCode::B);
    EXPECT_FALSE(hands->isGrabbedObject());
    world.run(2s);
    EXPECT_LT(crate->transform()->position().y, 0.6f);
    EXPECT_FALSE(crate->getComponent<grabbedObjectState>());
    EXPECT_TRUE(world.takeFaults().empty());
}

TEST_F(PlayGrabStation, AFrameOfCarryingAllocatesNothing)
{
    standByTheBox();
    user.press(KeyCode::B);
    ASSERT_TRUE(world.runUntil([&] { return carrying(); }, 1s));
    user.keyDown(KeyCode::W);
    world.run(1s);

    const AllocationCounter allocations;
    world.run(1s);
    const std::int64_t counted = allocations.count();
    user.keyUp(KeyCode::W);
    EXPECT_TRUE(carrying());
    EXPECT_EQ(counted, 0);
}

TEST_F(PlayGrabStation, InFirstPersonAFrameOfCarryingTheFloatingCrateAllocatesNothing)
{
    goTo(grabLot, {-3.5, 0, -4.2});
    user.press(KeyCode::V);
    world.run(1s);
    ASSERT_TRUE(aimAtTheCrate());
    user.press(KeyCode::B);
    ASSERT_TRUE(world.runUntil([&] { return hands->grabbed; }, 2s));

    // The look swept to and fro, the crate floating round with it: once over the arc first, then counted on the way
    // back and over it again.
    world.run(0.5s);
    const auto sweep = [&](float pixels) {
        for (int frame = 0; frame < 30; ++frame) user.moveMouseBy({pixels, 0});
    };
    sweep(4);
    sweep(-4);
    const AllocationCounter allocations;
    sweep(4);
    sweep(-4);
    const std::int64_t counted = allocations.count();
    EXPECT_TRUE(hands->grabbed);
    EXPECT_EQ(hands->getGrabbedObject(), crate);
    EXPECT_EQ(counted, 0);
}

TEST_F(PlayGrabStation, OnAGamepadYTakesTheBoxAndAHeldYThrowsIt)
{
    user.plugInGamepad();
    world.run(0.3s);
    standByTheBox();
    user.press(GamepadButton::Y);
    ASSERT_TRUE(world.runUntil([&] { return carrying(); }, 1s));

    faceThePartner();
    const float reactionsBefore = Time::now();
    user.buttonDown(GamepadButton::Y);
    world.run(0.5s);
    user.buttonUp(GamepadButton::Y);
    EXPECT_FALSE(hands->isGrabbedObject());
    expectThePartnerHit(reactionsBefore);
    EXPECT_TRUE(world.takeFaults().empty());
}

// A box that keeps its carrier from crouching, destroyed in his hands: he lets go of nothing, and may crouch again.
TEST_F(PlayGrabStation, ABoxDestroyedInTheHandsGivesBackWhatItPaused)
{
    const auto carried = box->getComponent<grabPhysicalObjectSystem>();
    carried->disableCrouchOnGrabbedObjet = true;
    standByTheBox();
    user.press(KeyCode::B);
    ASSERT_TRUE(world.runUntil([&] { return carrying(); }, 1s));
    ASSERT_TRUE(player->crouchInputPaused);
    ASSERT_TRUE(player->runInputPaused);

    destroy(box);
    world.run(0.2s);
    EXPECT_FALSE(hands->carryingPhysicalObject);
    EXPECT_FALSE(hands->isGrabbedObject());
    EXPECT_FALSE(player->crouchInputPaused);
    EXPECT_FALSE(player->runInputPaused);
    EXPECT_FALSE(player->jumpInputPaused);
    EXPECT_TRUE(world.takeFaults().empty());
}

// In first person the box glides into its place at the settling speed, or, with none, is set there at once.
TEST_F(PlayGrabStation, InFirstPersonABoxSettlesInTheHandsAtAnySpeed)
{
    for (const float speed : {4.0f, 0.0f}) {
        hands->translatePhysicalObjectSpeed = speed;
        standByTheBox();
        user.press(KeyCode::V);
        world.run(0.5s);
        user.press(KeyCode::B);
        ASSERT_TRUE(world.runUntil([&] { return carrying(); }, 1s)) << speed;
        world.run(speed > 0 ? 1s : 0.05s);
        const Vec3 local = box->transform()->localPosition();
        const Vec3 pose = box->getComponent<grabPhysicalObjectSystem>()->referencePosition->localPosition();
        EXPECT_TRUE(local.isFinite()) << speed;
        EXPECT_LT(Vec3::distance(local, pose), 0.01f) << speed << " " << toText(local);
        EXPECT_EQ(box->transform()->parent(), hands->placeToCarryPhysicalObjectsFirstPerson) << speed;
        if (speed > 0) TestUser::screenshot("grab_box_carried_first_person.png");

        world.run(0.3s);
        user.press(KeyCode::B);
        ASSERT_TRUE(world.runUntil([&] { return !hands->carryingPhysicalObject; }, 1s)) << speed;
        user.press(KeyCode::V);
        world.run(1s);
    }
    EXPECT_TRUE(world.takeFaults().empty());
}

// In first person the body is hidden: the view's own arms hold the box by the grips that the hands take in third
// person.
TEST_F(PlayGrabStation, InFirstPersonTheViewsArmsHoldTheCarriedBoxByItsGrips)
{
    const auto arms = player->getComponent<firstPersonArmsSystem>();
    ASSERT_TRUE(arms);
    standByTheBox();
    user.press(KeyCode::V);
    world.run(0.5s);
    EXPECT_FALSE(arms->armsShown);
    user.press(KeyCode::B);
    ASSERT_TRUE(world.runUntil([&] { return carrying(); }, 1s));
    world.run(1s);

    ASSERT_TRUE(arms->holdingGrips);
    for (const auto& hand : hands->handInfoList) {
        const Ref<Transform> arm = hand->IKGoal == LimbGoal::rightHand ? arms->rightArm : arms->leftArm;
        EXPECT_TRUE(arm->object()->activeInHierarchy()) << hand->Name;
        EXPECT_LT(Vec3::distance(arm->position(), hand->handTransform->position()), 0.01f) << hand->Name;
    }
    TestUser::screenshot("grab_box_first_person_hands.png");
    {
        const AllocationCounter allocations;
        world.run(0.5s);
        EXPECT_EQ(allocations.count(), 0) << "a steady frame of holding in first person";
    }

    // Set down, the arms go with it.
    world.run(0.3s);
    user.press(KeyCode::B);
    ASSERT_TRUE(world.runUntil([&] { return !hands->carryingPhysicalObject; }, 1s));
    world.run(0.1s);
    EXPECT_FALSE(arms->rightArm->object()->activeSelf());
    EXPECT_FALSE(arms->leftArm->object()->activeSelf());
    EXPECT_TRUE(world.takeFaults().empty());
}

TEST_F(PhoneGrabStation, TheGrabButtonTakesCarriesThrowsAndSetsDown)
{
    standByTheBox();
    user.click("Touch Buttons/On Foot/Grab");
    ASSERT_TRUE(world.runUntil([&] { return carrying(); }, 1s));
    EXPECT_TRUE(findObject("Grab Prompt/Grab Touch Icon", Inactive::include)->activeSelf());

    faceThePartner();
    const float reactionsBefore = Time::now();
    holdButton("Grab", 0.5s);
    EXPECT_FALSE(hands->isGrabbedObject());
    expectThePartnerHit(reactionsBefore);

    // Back to it where it fell, and set down with a tap.
    world.run(1s);
    const Vec3 fallen = box->transform()->position();
    player->playerTransform->setPosition(fallen - player->playerTransform->forward() * 1.2f);
    player->setPlayerVelocityToZero();
    world.run(0.3s);
    ASSERT_TRUE(hands->physicalObjectToGrabFound())
        << toText(box->transform()->position()) << " " << toText(player->playerTransform->position());
    user.click("Touch Buttons/On Foot/Grab");
    ASSERT_TRUE(world.runUntil([&] { return carrying(); }, 1s));
    // A release in the first 0.3 s after the press that took it is the end of that press, and leaves it be.
    user.click("Touch Buttons/On Foot/Grab");
    EXPECT_TRUE(carrying());
    world.run(0.3s);
    user.click("Touch Buttons/On Foot/Grab");
    EXPECT_TRUE(world.runUntil([&] { return !hands->carryingPhysicalObject; }, 1s));
    EXPECT_TRUE(world.takeFaults().empty());
}

TEST_F(PhoneGrabStation, InFirstPersonTheRotateButtonTurnsTheFloatingCrate)
{
    goTo(grabLot, {-3.5, 0, -4.2});
    user.click("Touch Buttons/General/Change View");
    world.run(1s);

    // The right thumb looks down on the pad until the crate is in the middle.
    const Vec2 pad{1000, 300};
    user.fingerDown(0, pad);
    for (int step = 0; step < 40 && !hands->objectFocus; ++step) {
        user.fingerMove(0, pad - Vec2{0, 3.0f * (step + 1)});
        world.run(0.05s);
    }
    user.fingerUp(0);
    ASSERT_TRUE(hands->objectFocus);

    user.click("Touch Buttons/On Foot/Grab");
    ASSERT_TRUE(world.runUntil([&] { return hands->grabbed; }, 2s));
    ASSERT_EQ(hands->getGrabbedObject(), crate);

    const Quat turnedFrom = crate->transform()->rotation();
    user.fingerDown(1, TestUser::centreOf("Touch Buttons/On Foot/Rotate Object"));
    user.fingerDown(0, pad);
    for (int step = 1; step <= 10; ++step) user.fingerMove(0, pad + Vec2{8.0f * step, 0});
    user.fingerUp(0);
    user.fingerUp(1);
    EXPECT_GT(Quat::angle(turnedFrom, crate->transform()->rotation()), 10);

    holdButton("Grab", 0.5s);
    EXPECT_FALSE(hands->isGrabbedObject());
    EXPECT_TRUE(world.takeFaults().empty());
}

}
