/*
 * Drives the foot, surface-hand and limb systems through animation passes and compares the bones
 * with goals placed in the world. A test changes the scene or calls a system, runs the world while
 * weights fade or hands travel, then reads bone positions and the fields the pass kept. Time is
 * part of the setup: short runs catch a fade or a delay under way, longer ones its end. Stages
 * within a test build on one another, so their order matters.
 */
#include "character/ik/BodyFixture.h"
#include "character/ik/IKFootSystem.h"
#include "character/ik/IKSystem.h"
#include "character/ik/OnAnimatorIKComponent.h"
#include "character/ik/handsOnSurfaceIKSystem.h"
#include "melee/unarmed/closeCombatSystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"
#include "weapons/firearms/presentation/IKWeaponInfo.h"

namespace Torvane {

namespace {

/// Counts its turns in the animation pass.
class TurnCounter : public OnAnimatorIKComponent {
public:
    int turns = 0;
    void updateOnAnimatorIKState() override { ++turns; }
};

class BodyLimbs : public BodyFixture {
protected:
    // Builds a hold with a grip for each hand, in front of the chest. The right hand is entry 0
    // and the left entry 1, and tests index the list by that order.
    Shared<IKWeaponInfo> twoHandedHold()
    {
        // Never started: the hands only need someone to report to.
        const Ref<SceneObject> hub = createObject("Weapons");
        hub->setActive(false);
        ik->weaponsManager = hub->addComponent<playerWeaponsManager>();

        const auto hold = makeShared<IKWeaponInfo>();
        for (const bool right : {true, false}) {
            const auto hand = makeShared<IKWeaponsPosition>();
            hand->limb = right ? LimbGoal::rightHand : LimbGoal::leftHand;
            hand->handTransform = bone(right ? HumanBone::rightHand : HumanBone::leftHand);
            hand->position = marker({right ? 0.1f : -0.1f, 1.3f, 0.35f});
            hand->waypointFollower = marker({});
            // The path ends at the grip itself, so a hand that has walked it is in place.
            hand->wayPoints = {marker({right ? 0.25f : -0.25f, 1.1f, 0.2f}), hand->position};
            // Marks the right hand as the one that draws, so it can reach the weapon while the
            // left still waits.
            hand->usedToDrawWeapon = right;
            hold->handsInfo.add(hand);
        }
        return hold;
    }

    Ref<IKSystem> ik = character->getComponent<IKSystem>();
};

TEST_F(BodyLimbs, FeetStandOnGroundOfTwoHeightsUntilPaused)
{
    const float ankle = bone(HumanBone::leftFoot)->position().y;
    const float hips = bone(HumanBone::hips)->position().y;
    // The ground's top sinks to -0.2 while the block's stays at 0 from x 0.02 on. The right foot
    // thus keeps its old height and the left has to reach 0.2 lower.
    ground->transform()->translate({0, -0.2f, 0});
    block({1.02f, -0.5f, 0}, {2, 1, 2});
    world.run(1.5s);

    EXPECT_NEAR(bone(HumanBone::rightFoot)->position().y, ankle, 0.025f);
    EXPECT_NEAR(bone(HumanBone::leftFoot)->position().y, ankle - 0.2f, 0.025f);
    // The hips sink by the whole step so that the lower leg can reach its ground; the leg on the
    // block bends instead.
    EXPECT_NEAR(bone(HumanBone::hips)->position().y, hips - 0.2f, 0.04f);

    character->getComponent<IKFootSystem>()->setIKFootPausedState(true);
    world.run(1.5s);
    // Paused, the foot is back at its animated height although the ground below it is still 0.2
    // lower.
    EXPECT_NEAR(bone(HumanBone::leftFoot)->position().y, ankle, 0.01f);
}

// The pass keeps what it worked out: the hips' offset within its bound, and the last leg's goal and whether its foot
// goes back to the animation.
TEST_F(BodyLimbs, TheFootPassKeepsTheHipsOffsetAndTheLastLegsState)
{
    const Ref<IKFootSystem> feet = character->getComponent<IKFootSystem>();
    // Set below the 0.3 step made next, so that the bound and not the step decides the offset.
    feet->hipsPositionUpClampAmount = 0.2f;
    ground->transform()->translate({0, -0.3f, 0});
    block({1.02f, -0.5f, 0}, {2, 1, 2});
    world.run(1.5s);

    EXPECT_TRUE(feet->playerOnGround);
    EXPECT_FALSE(feet->playerIsMoving);
    EXPECT_TRUE(feet->usingIKFootPreviously);
    EXPECT_TRUE(feet->initialPositionAssigned);
    EXPECT_FLOAT_EQ(feet->newHipsOffset, 0.2f) << "a step of 0.3 asks for more than the bound";
    EXPECT_NEAR(feet->currentHipsOffset, 0.2f, 0.01f);
    EXPECT_EQ(feet->currentIKGoal, feet->legInfoList[1]->IKGoal);
    EXPECT_EQ(feet->currentGravityNormal, Vec3::up);
    EXPECT_FALSE(feet->removeIKValue) << "the feet stand at two heights";
    EXPECT_EQ(feet->minIKValue, 0.001f);

    feet->setIKFootPausedState(true);
    // Long enough for the targets to drop to zero, which is what is read here; the weights follow
    // them over time.
    world.run(0.1s);
    EXPECT_EQ(feet->newHipsOffset, 0);
    EXPECT_TRUE(feet->removeIKValue);
    EXPECT_EQ(feet->targetWeight, 0);
}

TEST_F(BodyLimbs, FeetStandingStillOnLevelGroundAreLeftToTheAnimationUntilTheGroundUnderOneRises)
{
    const Ref<IKFootSystem> feet = character->getComponent<IKFootSystem>();
    const float ankle = bone(HumanBone::leftFoot)->position().y;
    // The body is kinematic and stays where it was while the ground rises by 0.1 under both feet
    // alike. With no difference in height between them, the feet stay with the animation.
    ground->transform()->translate({0, 0.1f, 0});
    world.run(1.5s);

    for (const auto& leg : feet->legInfoList) EXPECT_LT(leg->IKWeight, 0.01f) << leg->Name;
    EXPECT_NEAR(bone(HumanBone::leftFoot)->position().y, ankle, 0.01f);

    // The block's top is at 0.2, which is 0.1 above the raised ground. That difference brings in
    // both legs, and the right ankle ends 0.2 above its animated height.
    block({1.02f, 0.1f, 0}, {2, 0.2f, 2});
    world.run(1.5s);
    for (const auto& leg : feet->legInfoList) EXPECT_GT(leg->IKWeight, 0.99f) << leg->Name;
    EXPECT_NEAR(bone(HumanBone::rightFoot)->position().y, ankle + 0.2f, 0.025f);
}

TEST_F(BodyLimbs, AHandRestsOnAWallAndItsFadeEnds)
{
    const auto hands = character->getComponent<handsOnSurfaceIKSystem>();
    hands->adjustHandsToSurfacesEnabled = true;
    // The wall's near face is at x 0.45, within reach of the right hand; there is no wall on the
    // left, so entry 1 must keep a weight of 0.
    block({0.95f, 1, 0}, {1, 2, 4});

    // With its fists up, the character keeps its hands to itself.
    const float handAtRest = bone(HumanBone::rightHand)->position().x;
    world.run(1s);
    EXPECT_NEAR(bone(HumanBone::rightHand)->position().x, handAtRest, 0.01f);

    // Leaving the fighting mode is what frees the hands to rest on the wall.
    character->getComponent<closeCombatSystem>()->setCurrentPlayerMode(false);
    world.run(3s);
    EXPECT_NEAR(bone(HumanBone::rightHand)->position().x, 0.42f, 0.02f);
    EXPECT_EQ(hands->handsToSurfaceInfoList[1]->currentHandWeight, 0);

    // The pause takes the hand off the wall, and the second call makes it a fade: some weight
    // remains after 0.1 s, and the flag clears itself once the fade is over.
    hands->setAdjustHandsPausedState(true);
    hands->setSmoothBusyDisableActiveState(true);
    world.run(0.1s);
    EXPECT_GT(hands->handsToSurfaceInfoList[0]->currentHandWeight, 0.2f);
    world.run(2s);
    EXPECT_FALSE(hands->smoothBusyDisableActive);
}

TEST_F(BodyLimbs, AHandGoesToTheMeanOfItsHitsOnceTheCharacterHasStoodLongEnough)
{
    const auto hands = character->getComponent<handsOnSurfaceIKSystem>();
    hands->adjustHandsToSurfacesEnabled = true;
    character->getComponent<closeCombatSystem>()->setCurrentPlayerMode(false);
    block({1.5f, 1, 0}, {1, 2, 4});

    // Two rays along +x meet the wall's face at x = 1, at (1, 1.2, 0.1) and (1, 1, -0.1).
    auto ray = [&](Vec3 origin) {
        const Ref<Transform> from = marker(origin);
        from->setRotation(Quat::lookRotation(Vec3::right));
        return share(handsOnSurfaceIKSystem::multipleRayInfo{.raycastTransform = from, .rayCastDistance = 1});
    };
    handsOnSurfaceIKSystem::handsToSurfaceInfo& hand = *hands->handsToSurfaceInfoList[0];
    hand.raycastTransform = marker({0.2f, 1.4f, 0});
    hand.raycastTransformList = {ray({0.6f, 1.2f, 0.1f}), ray({0.6f, 1, -0.1f})};
    // The mean of the two hits is (1, 1.1, 0); the offset draws the goal back from the wall to x
    // 0.95.
    hand.handSurfaceOffset = -0.05f;
    hand.useMinDistance = true;
    hand.minDistance = 0.8f;  // The goal lies 0.8078 from the reference point.

    // The character lands: for 1.5 s its hands stay at rest.
    character->playerOnGround = false;
    // The steps off the ground let the system see the character in the air, so that the next
    // change counts as a landing and starts the wait.
    world.step(2);
    character->playerOnGround = true;
    world.run(1.4s);
    EXPECT_TRUE(hand.surfaceFound);
    EXPECT_EQ(hand.numberOfSurfacesFound, 2);
    EXPECT_EQ(hand.handWeight, 0);
    EXPECT_EQ(hand.currentHandWeight, 0);

    // This brings the wait to 1.6 s, just past the 1.5 s. The wanted weight jumps to 1, while the
    // current one has only begun to rise.
    world.run(0.2s);
    EXPECT_EQ(hand.handWeight, 1);
    EXPECT_EQ(hand.handPosition, Vec3(0.95f, 1.1f, 0));
    EXPECT_EQ(hand.elbowPosition, Vec3(0.6f, 1.15f, 0));
    EXPECT_EQ(hand.handRotation * Vec3::up, -Vec3::right) << "the palm's up is the wall's normal";
    EXPECT_NEAR(hand.currentDistance, 0.8078f, 1e-4f);
    EXPECT_GT(hand.currentHandWeight, 0);

    // Now just above the goal's distance of 0.8078, so the same surface is refused.
    hand.minDistance = 0.81f;
    world.run(0.1s);
    EXPECT_FALSE(hand.surfaceFound) << "too near the reference point";
    EXPECT_EQ(hand.handWeight, 0);
    EXPECT_EQ(hands->movementSpeed, hand.movementSpeed) << "standing, not walking";

    // The goal stays within 3 of the point 1 above the feet, and a coordinate that is not a number is the bone's.
    const Vec3 centre = character->transform()->position() + Vec3::up;
    hand.currentHandPosition = {std::numeric_limits<float>::quiet_NaN(), centre.y - 5, centre.z + 10};
    // Called directly, so that nothing replaces the bad position between the write and the check.
    // Y is held at 3 below the centre instead of 5, z at 3 ahead instead of 10.
    hands->updateOnAnimatorIKState();
    EXPECT_EQ(hand.currentHandPosition, Vec3(bone(HumanBone::rightHand)->position().x, centre.y - 3, centre.z + 3));
}

TEST_F(BodyLimbs, HandsOnSurfacesKeepEachStepsCopyOfTheCharactersState)
{
    const auto hands = character->getComponent<handsOnSurfaceIKSystem>();
    hands->adjustHandsToSurfacesEnabled = true;
    // The controller is off, so these flags keep the values written here until the hands system
    // copies them.
    character->crouching = true;
    character->isDead = true;
    character->movingOnPlatformActive = true;
    world.step(3);
    EXPECT_TRUE(hands->onGround);
    EXPECT_TRUE(hands->isThirdPersonView);
    EXPECT_TRUE(hands->crouching);
    EXPECT_TRUE(hands->dead);
    EXPECT_TRUE(hands->movingOnPlatformActive);
    EXPECT_FALSE(hands->usingHands);

    character->firstPersonActive = true;
    world.step(3);
    EXPECT_FALSE(hands->isThirdPersonView);
    EXPECT_TRUE(hands->isBusy);
}

TEST_F(BodyLimbs, TheAimingArmPullsBackFromAWallAndRecoils)
{
    ik->changeArmSide(true);
    ik->changeArmState(1);
    world.run(1s);
    EXPECT_LT(distanceOf(HumanBone::rightHand, ik->currentHandIKPos), 0.02f);

    ik->startRecoil(10, 0.2f);
    // Read early, while the kick still holds the arm in by more than 0.1; a second later the
    // distance is back.
    world.run(0.08s);
    EXPECT_LT(ik->currentDist, ik->originalDist - 0.1f);
    world.run(1s);
    EXPECT_NEAR(ik->currentDist, ik->originalDist, 0.01f);

    // The wall's near face is at z 0.7, in the way of the stretched arm, so the hand's distance
    // has to shrink.
    block({0, 1, 1.2f}, {4, 2, 1});
    world.run(1s);
    EXPECT_LT(ik->currentDist, 0.4f);

    ik->changeArmState(0);
    world.run(0.5s);
    EXPECT_FALSE(ik->usingArms);
}

TEST_F(BodyLimbs, HandsTravelToAWeaponOneAfterTheOtherAndLetGo)
{
    const auto hold = twoHandedHold();
    // Without speed the left hand cannot travel, which shows that the hold does not count as in
    // position until both hands have arrived.
    hold->handsInfo[1]->handMovementSpeed = 0;

    ik->setIKWeaponState(true, hold, true, "Rifle");
    world.run(2s);
    EXPECT_LT(distanceOf(HumanBone::rightHand, hold->handsInfo[0]->position), 0.02f);
    EXPECT_EQ(hold->handsInfo[1]->HandIKWeight, 0);
    EXPECT_FALSE(hold->handsInPosition);

    // With the third argument false the left hand comes in although its speed is still 0.
    ik->setIKWeaponState(true, hold, false, "Rifle");
    world.run(2s);
    EXPECT_LT(distanceOf(HumanBone::leftHand, hold->handsInfo[1]->position), 0.02f);
    EXPECT_TRUE(hold->handsInPosition);

    // Both targets must be 0 for the fade to end, since it waits for both hands to let go.
    for (const auto& hand : hold->handsInfo) ik->setIKHandTargetValue(hand, 0);
    ik->quickKeepWeaponState();
    world.run(0.5s);
    EXPECT_FALSE(ik->usingWeapons);
}

TEST_F(BodyLimbs, AQuickDrawLeavesTheSpareHandFree)
{
    const auto hold = twoHandedHold();
    hold->usingWeaponAsOneHandWield = true;
    ik->quickDrawWeaponState(hold);
    // One step is enough, as a quick draw puts the hand on its grip without the walk along the
    // waypoints.
    world.step();

    EXPECT_LT(distanceOf(HumanBone::rightHand, hold->handsInfo[0]->position), 0.02f);
    EXPECT_GT(distanceOf(HumanBone::leftHand, hold->handsInfo[1]->position), 0.2f);
    // In one-handed use the spare hand is not waited for, though it stays well away from its grip.
    EXPECT_TRUE(hold->handsInPosition);
}

TEST_F(BodyLimbs, AFadeOutCountsTheHandsThatHaveLetGoAndEndsOnlyAtTwo)
{
    const auto hold = twoHandedHold();
    ik->quickDrawWeaponState(hold);
    world.step();

    // One hand let go: the pass counts it, and the hands are still in use.
    ik->setIKHandTargetValue(hold->handsInfo[0], 0);
    ik->quickKeepWeaponState();
    world.run(0.5s);
    // Still 1 after half a second of passes, so each pass counts afresh rather than adding to the
    // last count.
    EXPECT_EQ(ik->handsDisabled, 1);
    EXPECT_TRUE(ik->usingWeapons);

    ik->setIKHandTargetValue(hold->handsInfo[1], 0);
    world.run(0.5s);
    // At two the state ends and the count goes back to 0.
    EXPECT_EQ(ik->handsDisabled, 0);
    EXPECT_FALSE(ik->usingWeapons);
    EXPECT_FALSE(ik->disableWeapons);

    // A third hand on the grip: it is never "both hands", so only stopping the actions ends the fade.
    const auto third = makeShared<IKWeaponsPosition>(*hold->handsInfo[1]);
    hold->handsInfo.add(third);
    // The first draw left this true; it is cleared so that the check below shows whether the
    // second draw sets it.
    hold->handsInPosition = false;
    ik->quickDrawWeaponState(hold);
    EXPECT_FALSE(hold->handsInPosition);
    for (const auto& hand : hold->handsInfo) ik->setIKHandTargetValue(hand, 0);
    ik->quickKeepWeaponState();
    world.run(0.5s);
    // The count passes from the hands of three entries straight to 3, which is not the two that
    // would end the fade.
    EXPECT_EQ(ik->handsDisabled, 3);
    EXPECT_TRUE(ik->usingWeapons);

    ik->stopIKWeaponsActions();
    EXPECT_FALSE(ik->usingWeapons);
    EXPECT_FALSE(ik->disableWeapons);
}

TEST_F(BodyLimbs, APairOfWeaponsTakesAHandEachAndFadesOutTogether)
{
    // The list is taken out of a hold that is not kept; its shared entries keep the hands alive
    // for the loops below.
    const auto hands = twoHandedHold()->handsInfo;
    ik->setUsingDualWeaponState(true);

    for (const auto& hand : hands) {
        const bool right = hand->isRightHand();
        const auto hold = makeShared<IKWeaponInfo>();
        hold->dualWeaponActive = true;
        hold->usedOnRightHand = right;
        // Each weapon has its own list with a single hand, so one hand is enough to count as in
        // position here.
        hold->dualInfo(right).handsInfo = {hand};
        (right ? ik->IKWeaponsRightHandSettings : ik->IKWeaponsLeftHandSettings) = hold;

        ik->quickDrawWeaponStateDualWeapon(hold, right);
        EXPECT_TRUE(hold->dualInfo(right).handsInPosition);
    }
    world.step();
    for (const auto& hand : hands) {
        EXPECT_LT(Vec3::distance(hand->handTransform->position(), hand->position->position()), 0.02f);
        ik->setIKHandTargetValue(hand, 0);
    }

    // Both hands' targets are already 0, so the pair can fade and the state end within the half
    // second.
    ik->setUsingDualWeaponState(false);
    world.run(0.5s);
    EXPECT_FALSE(ik->usingDualWeapon);
}

TEST_F(BodyLimbs, ASeatHoldsTheBodyAndBoundsItsLean)
{
    const auto seat = makeShared<IKDrivingSystem::IKDrivingInformation>();
    // The wheel is 3.2 from where the character stands but 0.2 aside of the seat, so the hand can
    // reach it only if the body has been moved to the seat.
    const Ref<Transform> wheel = marker({3.2f, 1.3f, 0.35f});
    seat->vehicleSeatInfo->seatTransform = marker({3, 0, 0});
    seat->IKDrivingPos.add(share(IKDrivingSystem::IKDrivingPositions{.limb = LimbGoal::rightHand, .position = wheel}));
    seat->shakePlayerBodyOnCollision = true;
    seat->playerBodyParent = marker({});
    seat->currentAngularDirection = {50, 0, 50};
    seat->shakeForceDirectionMaxClamp = {1, 2, 3};

    ik->setDrivingState(true, seat);
    world.run(0.2s);
    EXPECT_LT(distanceOf(HumanBone::rightHand, wheel), 0.02f);
    // The bounds cross over: the lean about x stops at the z bound, 3, and the lean about z at the
    // x bound, 1. Equal input of 50 on both axes makes this plain.
    EXPECT_EQ(seat->currentSeatUpRotation, Vec3(3, 0, 1));

    ik->disableAllIKStates();
    EXPECT_FALSE(ik->driving);
}

TEST_F(BodyLimbs, FloatingLimbsComeBackAfterAPauseAndTheStateEnds)
{
    character->playerOnGround = false;
    // A name that matches no state must start nothing.
    ik->setIKBodyState(true, "No Such Mode");
    world.step();
    EXPECT_FALSE(ik->IKBodyInfoActive);

    ik->setIKBodyState(true, "Flying Mode");
    // One unit of forward input, which tilts the body by 45 degrees about x.
    character->axisValues = {0, 1};
    world.run(3s);
    const auto foot = ik->currentIKBodyInfoState->IKBodyInfoList.findByName("Left Foot");
    EXPECT_LT(distanceOf(HumanBone::leftFoot, foot->targetToFollow), 0.05f);
    EXPECT_NEAR(ik->IKBodyCOM->localEulerAngles().x, 45, 1);

    // A pause takes the limbs' weights to 0 but keeps the state, so lifting it brings them back
    // without a new start.
    ik->setIKBodyPausedState(true);
    world.run(1s);
    EXPECT_EQ(foot->currentIKWeight, 0);
    ik->setIKBodyPausedState(false);
    world.run(1s);
    EXPECT_EQ(foot->currentIKWeight, 1);

    ik->setIKBodyState(false, "Flying Mode");
    world.run(1s);
    EXPECT_FALSE(ik->IKBodyInfoActive);
    // Compared exactly: the tilt is fully undone when the state ends, not just made small.
    EXPECT_EQ(ik->IKBodyCOM->localRotation(), Quat::identity);
}

TEST_F(BodyLimbs, FloatingLimbsBobAndLeanAndTheBodyTiltsByTheStatesFigures)
{
    // The shipped flying state: limbs bob 0.05 at 1.6 rad/s (0.2 with input) and lean within x -0.15..0.15,
    // z -0.25..0.2; the body tilts 45 degrees a unit of forward input and -20 a unit of sideways input.
    character->playerOnGround = false;
    ik->setIKBodyState(true, "Flying Mode");
    EXPECT_EQ(ik->currentIKBodyInfoList.size(), 4);
    const auto foot = ik->currentIKBodyInfoList.findByName("Right Foot");
    // Read before any step, so this is the starting value and not yet part of the bob.
    EXPECT_NEAR(foot->posTargetY, 0.1f, 1e-6f) << "the start's offset";

    struct Case {
        Vec2 input;
        float bobRate;
        Vec3 tilt;
    };
    // The last case mixes both axes: 0.5 forward gives 0.5 * 45 = 22.5 about x, and -0.5 sideways
    // gives -0.5 * -20 = 10 about z.
    for (const Case& c : {Case{{0, 0}, 1.6f, {0, 0, 0}}, Case{{0, 1}, 0.2f, {45, 0, 0}},
                          Case{{1, 0}, 0.2f, {0, 0, -20}}, Case{{-0.5f, 0.5f}, 0.2f, {22.5f, 0, 10}}}) {
        character->axisValues = c.input;
        world.run(1.2s);
        EXPECT_EQ(ik->playerInputAxis, c.input);
        EXPECT_EQ(foot->currentLimbVerticalMovementSpeed, c.bobRate);
        // The bob follows the world's clock and not a phase of its own, so the expected height can
        // be worked out from the current time.
        EXPECT_NEAR(foot->posTargetY, std::cos(Time::now() * c.bobRate) * 0.05f, 1e-4f) << "cosine for this foot";
        EXPECT_EQ(ik->targetRotation, c.tilt);
    }

    // Input this large asks for more lean than allowed. The limb trails against the input, so it
    // stops at the negative bound on both axes.
    character->axisValues = {3, 3};
    world.run(3s);
    const Vec3 leaned = foot->targetToFollow->localPosition() - foot->originalPosition;
    EXPECT_NEAR(leaned.x, -0.15f, 0.01f);
    EXPECT_NEAR(leaned.z, -0.25f, 0.01f);
}

TEST_F(BodyLimbs, OnlyFollowersSetBeforeTheFirstFrameGetATurnAndAPluggedOutOneKeepsIt)
{
    const auto late = character->object()->addComponent<TurnCounter>();
    // The fixture has already run the first frame, so this follower comes too late to be given a
    // turn.
    ik->bulletTimeIKComponent = late;
    world.run(0.2s);
    EXPECT_EQ(late->turns, 0);

    const auto plugged = character->object()->addComponent<TurnCounter>();
    ik->setTemporalOnAnimatorIKComponentActive(plugged);
    world.step(3);
    ik->setTemporalOnAnimatorIKComponentDeactivate(plugged);
    world.step(3);
    // Three steps plugged in and three after being plugged out make six turns, one a step; it is
    // the component's own switch below that stops them.
    EXPECT_EQ(plugged->turns, 6);

    plugged->setUpdateIKEnabledState(false);
    world.step(3);
    EXPECT_EQ(plugged->turns, 6);
}

}

}
