/*
 * Drives character components against the player of a running world and checks what they leave
 * behind: speed multipliers, state flags, bone transforms and the time scale. The fixture brings
 * the world and the player; a test adds or builds a component, sets it up, calls it and advances
 * the world where the effect needs time. Settings have to be in place before the activating call.
 */
#include "abilities/time/timeBullet.h"
#include "camera/rig/playerCamera.h"
#include "character/controller/playerController.h"
#include "core/events/changePlayerStateOnTriggerSystem.h"
#include "core/looks/headExplodeExample.h"
#include "core/looks/hideBodyPartOnCharacterSystem.h"
#include "core/looks/pauseAnimationSystem.h"
#include "core/objects/checkIfCharacterUsingWeaponsToChangeMode.h"
#include "core/utilities/TVN_Utils.h"
#include "support/EventCount.h"
#include "support/PlaySession.h"
#include "support/testing.h"

namespace Torvane {
namespace {

class CoreOnCharacters : public testing::Test, protected PlaySession {
protected:
    // Returns the live transform, so a test that compares poses has to copy the rotation before it
    // steps the world.
    Ref<Transform> bone(HumanBone which) const { return player->getComponent<Animator>()->boneTransform(which); }
};

TEST_F(CoreOnCharacters, APauseOutlastsResumesOfALowerPriority)
{
    TVN_Utils::pauseOrResumeCharacter(true, player, 2);
    // Priority 1 is below the 2 that holds the pause, so this resume is refused and the speed
    // stays 0. The later one at 2 matches, lets go and puts the stored priority back to 0.
    TVN_Utils::pauseOrResumeCharacter(false, player, 1);
    EXPECT_EQ(player->animSpeedMultiplier, 0);

    TVN_Utils::pauseOrResumeCharacter(false, player, 2);
    EXPECT_GT(player->animSpeedMultiplier, 0);
    EXPECT_EQ(player->pauseCharacterPriority, 0);
}

TEST_F(CoreOnCharacters, AStateTriggerFindsThePlayerAndChangesOnlyWhatIsSwitchedOn)
{
    const auto trigger = world.build<changePlayerStateOnTriggerSystem>(R"(
        components:
          changePlayerStateOnTriggerSystem:
            setCameraViewState: true
            setCameraToFirstPerson: true
            setCrouchState: true
            crouchStateToActivate: true
            setSprintEnabledState: true
            sendPlayerOnEvent: true
            disableTriggerAfterEnter: true
    )");
    const EventCount sent(trigger->playerSendEvent);
    trigger->changePlayerState();
    // The first call has already switched the trigger's object off, but a direct call still goes
    // through, hence two events.
    trigger->changePlayerState();

    EXPECT_TRUE(TVN_Utils::findMainPlayerCameraOnScene()->isFirstPersonActive());
    EXPECT_TRUE(player->isCrouching());
    EXPECT_FALSE(player->sprintEnabled);
    EXPECT_TRUE(player->enabledRegularJump);
    EXPECT_EQ(sent(), 2);
    EXPECT_FALSE(trigger->object()->activeSelf());
}

TEST_F(CoreOnCharacters, TheWeaponWatchFiresOnceForEachUnarmedSpell)
{
    const auto watch = world.add<checkIfCharacterUsingWeaponsToChangeMode>();
    watch->mainPlayerController = player;
    watch->minTimeToCallEventsOnNoCarryingWeapons = 0.3f;
    const EventCount unarmed(watch->eventOnNotCarryingWeapons);
    watch->activateCheck();

    for (int spell = 0; spell < 2; ++spell) {
        player->playerMeleeWeaponThrown = true;
        world.run(0.1s);
        // Lowering the flag starts an unarmed spell. After 0.2 s the 0.3 s wait is still running;
        // 0.5 s more makes 0.7 s, long enough to show a second event if the watch did not stop at
        // one per spell.
        player->playerMeleeWeaponThrown = false;
        world.run(0.2s);
        EXPECT_EQ(unarmed(), spell);
        world.run(0.5s);
        EXPECT_EQ(unarmed(), spell + 1);
    }
}

TEST_F(CoreOnCharacters, AFreezeShowsOnlyAFewPosesASecond)
{
    const auto freeze = world.add<pauseAnimationSystem>();
    freeze->animator = player->getComponent<Animator>();
    freeze->setNumberOfFrames(4);
    freeze->activatPauseAnimationXSeconds(2);
    world.step();

    int poses = 0;
    for (int frame = 0; frame < 60; ++frame) {
        const Quat before = bone(HumanBone::chest)->localRotation();
        world.step();
        // The exact comparison counts even the slightest turn of the chest. With 4 frames asked
        // for, 3 to 5 changes in 60 steps pass.
        if (!bone(HumanBone::chest)->localRotation().equalsExactly(before)) ++poses;
    }
    EXPECT_NEAR(poses, 4, 1);
}

TEST_F(CoreOnCharacters, AStillFreezePutsTheSpeedBackOnlyIfItStoppedItOrItIsStillStopped)
{
    const auto controller = player->getComponent<playerController>();
    const auto first = world.add<pauseAnimationSystem>();
    const auto second = world.add<pauseAnimationSystem>();
    for (const auto& freeze : {first, second}) {
        freeze->pauseAnimatorStateInsteadOfReduceFrames = true;
        freeze->mainPlayerController = controller;
    }

    // Order matters: the first call finds the animation moving and stops it, the second finds it
    // stopped already. After 1.5 s the first has ended and restored speed 1, although the second
    // has 0.5 s left.
    first->activatPauseAnimationXSeconds(1);
    second->activatPauseAnimationXSeconds(2);
    world.step();
    EXPECT_TRUE(controller->overrideAnimationSpeedActive);
    EXPECT_EQ(controller->animSpeedMultiplier, 0);

    world.run(1.5s);
    EXPECT_FALSE(controller->overrideAnimationSpeedActive);
    EXPECT_EQ(controller->animSpeedMultiplier, 1);

    // The second did not stop the animation, and it moves again: it is left as it is.
    controller->setReducedVelocity(0.5f);
    world.run(1s);
    EXPECT_EQ(controller->animSpeedMultiplier, 0.5f);

    // Still stopped when the second ends, so the second puts it back, although the first stopped it.
    first->activatPauseAnimationXSeconds(3);
    second->activatPauseAnimationXSeconds(1);
    world.run(1.5s);
    EXPECT_FALSE(controller->overrideAnimationSpeedActive);
    EXPECT_EQ(controller->animSpeedMultiplier, 1);
}

TEST_F(CoreOnCharacters, AFreezeThatIsSwitchedOffCanOnlyBeEnded)
{
    const auto freeze = world.add<pauseAnimationSystem>();
    freeze->animator = player->getComponent<Animator>();
    freeze->activatPauseAnimationXSeconds(2);
    world.step();
    freeze->pauseAnimationEnabled = false;

    freeze->setPauseAnimationActiveState(true);
    EXPECT_TRUE(freeze->pauseAnimationActive);
    freeze->setPauseAnimationActiveState(false);
    EXPECT_FALSE(freeze->pauseAnimationActive);
    // The same request above proved little, as the freeze was already active. Repeated after the
    // end, it shows that a disabled component refuses to start.
    freeze->setPauseAnimationActiveState(true);
    EXPECT_FALSE(freeze->pauseAnimationActive);
}

TEST_F(CoreOnCharacters, HidingABodyPartShrinksItAndMaySlowTime)
{
    const auto hider = world.add<hideBodyPartOnCharacterSystem>();
    hider->characterTransform = player->transform();
    hider->hideBodyPartFromMountPointWithoutBulletTimeCheck("Left Hand");
    EXPECT_EQ(bone(HumanBone::leftHand)->localScale(), Vec3::zero);
    EXPECT_EQ(Time::scale(), 1);

    // Makes sure the scene holds a timeBullet before the burst, without adding a second one.
    if (!findInScene<timeBullet>()) world.add<timeBullet>();
    const auto burst = world.add<headExplodeExample>();
    burst->headTransform = bone(HumanBone::head);
    burst->explode();
    world.step();
    EXPECT_LT(Time::scale(), 1);
}

}
}
