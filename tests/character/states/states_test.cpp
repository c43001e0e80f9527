/*
 * Exercises the systems around the player controller: modes, timed states, quick modes, idle
 * gestures, upper body bending, status effects, the sprite body and stairs. Where one component is
 * enough, it is built from a short description in an empty world; where input, animation or a
 * camera is needed, a play session is run and further components are linked to its player by hand.
 * Each test owns its world, so nothing carries over to the next. Time passes only when a test
 * steps or runs the world, so effects that take frames are read after that, through fields,
 * counting listeners or the log.
 */
#include "camera/rig/playerCamera.h"
#include "character/body/spriteAnimatorSystem.h"
#include "character/body/stairAdherenceSystem.h"
#include "character/body/upperBodyRotationSystem.h"
#include "character/effects/characterPropertiesSystem.h"
#include "character/effects/characterStateAffectedInfo.h"
#include "character/effects/setCharacterAffectedState.h"
#include "character/states/playerIdleSystem.h"
#include "character/states/playerStateSystem.h"
#include "character/states/playerStatesManager.h"
#include "character/states/quickPlayerModeChangeSystem.h"
#include "damage/applying/applyDamage.h"
#include "damage/health/health.h"
#include "damage/shields/shieldSystem.h"
#include "support/PlaySession.h"
#include "support/testing.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {
namespace {

TEST(PlayerModes, CyclingSkipsDisabledModesAndAControlModeMayOutlastAReset)
{
    TestWorld world;
    const auto states = world.build<playerStatesManager>(R"(
        components:
          playerStatesManager:
            playersMode: [{nameMode: A}, {nameMode: B, modeEnabled: false}, {nameMode: C}]
            playerControlList: [{Name: Regular Mode}, {Name: Flying, avoidToSetRegularModeWhenActive: true}])");
    world.step();

    // The name is read before each advance, so the three rounds see the start, the step over the
    // disabled B, and the wrap from the last entry back to the first.
    for (const char* expected : {"A", "C", "A"}) {
        EXPECT_EQ(states->getCurrentPlayersModeName(), expected);
        states->setModeIndex();
    }

    states->toogleCurrentControlMode("Flying");
    // Disabling the modes would bring back Regular Mode, but Flying is marked to withstand that.
    // Toggling it a second time is what ends it.
    states->disablePlayerModes();
    EXPECT_EQ(states->currentControlStateName, "Flying");
    states->toogleCurrentControlMode("Flying");
    EXPECT_EQ(states->currentControlStateName, "Regular Mode");
}

TEST(PlayerModes, ABakeCallStartsThePlayerInFirstPerson)
{
    TestWorld world;
    // The entry under `bake` names a component and one of its methods, to be called on the built
    // object. The five steps then let the camera settle into the view it was given.
    const auto camera = world.build<playerCamera>(R"(
        extends: player/player
        bake: [playerStatesManager.setFirstPersonEditor])");
    world.step(5);
    EXPECT_TRUE(camera->isFirstPersonActive());
}

TEST(PlayerStates, PrioritiesGuardAStateAndAOneOffDurationHoldsOnce)
{
    TestWorld world;
    const auto states = world.build<playerStateSystem>(R"(
        components:
          playerStateSystem:
            playerStateInfoList:
              - {Name: Stunned, statePriority: 1, canBeInterruptedWhileActive: false, useStateDuration: true, stateDuration: 1}
              - {Name: Hidden, statePriority: 2})");
    // Holds the list's own shared entry, so its flags can be followed while the system changes
    // them.
    const auto stunned = states->playerStateInfoList[0];

    // The name and the seconds are joined by an underscore: the next Stunned lasts 3 s in place of
    // its configured 1 s.
    states->setUseTemporalDurationOnState("Stunned_3");
    states->setPlayerState("Stunned");
    // At 2 s the configured 1 s would long be over, so a Stunned that is still active shows the
    // one-off duration at work, as well as Hidden being turned away.
    world.run(2s);
    states->setPlayerState("Hidden");
    EXPECT_TRUE(stunned->stateActive);
    EXPECT_TRUE(world.logged("State Stunned can't be interrupted"));

    // 2 + 1.1 s is past the one-off 3 s. The state started next must be back at 1 s, and so be
    // over 1.1 s later.
    world.run(1.1s);
    states->setPlayerState("Stunned");
    world.run(1.1s);
    EXPECT_FALSE(stunned->stateActive);
}

TEST(PlayerStates, AOneOffDurationSetWhileAStateRunsIsDroppedWhenItIsCutShort)
{
    TestWorld world;
    const auto states = world.build<playerStateSystem>(R"(
        components:
          playerStateSystem:
            playerStateInfoList: [{Name: Enraged}, {Name: Hidden}])");
    const auto enraged = states->playerStateInfoList[0];

    // Its first activation lasts 0.5 s and leaves the state with an ended duration.
    states->setUseTemporalDurationOnState("Enraged_0.5");
    states->setPlayerState("Enraged");
    world.run(0.6s);
    EXPECT_FALSE(enraged->stateActive);

    // Activated again without a duration, given one while it runs, then replaced: the one-off goes with it.
    states->setPlayerState("Enraged");
    states->setUseTemporalDurationOnState("Enraged_3");
    states->setPlayerState("Hidden");
    EXPECT_FALSE(enraged->useTemporalStateDuration);

    states->setPlayerState("Enraged");
    // Enraged has no duration of its own and lasts until it is replaced. Had the one-off 3 s
    // survived, it would have ended the state by now.
    world.run(3.5s);
    EXPECT_TRUE(enraged->stateActive);
}
TEST(QuickModes, AButtonSelectsItsPlayerModeOnceAndUsesItEveryTime)
{
    PlaySession play;
    const auto states = play.player->getComponent<playerStatesManager>();
    // The mode must be in the manager's list before the button is pressed, as the quick mode
    // selects it by name.
    states->playersMode.add(share(playerStatesManager::playerMode{.nameMode = "Magic"}));
    const auto magic = share(quickPlayerModeChangeSystem::quickModeInfo{.quickModeName = "Spell",
                                                                        .setModeToSelect = true,
                                                                        .playerModeToSelect = "Magic",
                                                                        .useEventsOnModeChange = true,
                                                                        .useEventOnUseMode = true});
    int selections = 0;
    int uses = 0;
    magic->eventOnSelectMode.addListener(nullptr, [&] { ++selections; });
    magic->eventOnUseMode.addListener(nullptr, [&] { ++uses; });

    // The player is given a weapons manager, together with the flag that says it has one, before
    // the quick modes are used.
    play.player->weaponsManager = play.player->object()->getOrAddComponent<playerWeaponsManager>();
    play.player->weaponsManagerLocated = true;
    const auto quick = play.world.add<quickPlayerModeChangeSystem>();
    quick->mainPlayerController = play.player;
    quick->mainPlayerStatesManager = states;
    quick->quickModeInfoList = {magic};
    // The first Spell selects Magic and uses it. The second finds Magic already selected and only
    // uses it, which makes one selection and two uses. Unknown matches no entry and adds to
    // neither count.
    for (const char* button : {"", "Spell", "Unknown", "Spell"}) quick->inputActivateMode(button);

    EXPECT_EQ(states->getCurrentPlayersModeName(), "Magic");
    EXPECT_EQ(selections, 1);
    EXPECT_EQ(uses, 2);
}

TEST(QuickModes, ANewFirearmModeDrawsQuicklyAndIgnoresPressesUntilItsWaitIsOver)
{
    PlaySession play;
    play.player->weaponsManager = play.player->object()->getOrAddComponent<playerWeaponsManager>();
    play.player->weaponsManagerLocated = true;
    const auto quick = play.world.add<quickPlayerModeChangeSystem>();
    // The flags are written to the log only with this on, and the checks below read them from
    // there.
    quick->showDebugPrint = true;
    quick->mainPlayerController = play.player;
    quick->mainPlayerWeaponsManager = play.player->weaponsManager;
    quick->quickModeInfoList = {share(quickPlayerModeChangeSystem::quickModeInfo{
        .quickModeName = "Rifle", .useWeaponOnMode = true, .useCurrentWeaponIfAlreadyCarriedOnSameMode = true})};

    quick->inputActivateMode("Rifle");

    // Pairs each logged name with the value the flag holds after the press, so the check follows
    // the component's state instead of fixing it here.
    const std::pair<std::string, bool> flags[] = {
        {"playerIsCarryingWeapons", quick->playerIsCarryingWeapons},
        {"playerIsOnWeaponModeToUse", quick->playerIsOnWeaponModeToUse},
        {"currentlyCarringMeleeWeapon", quick->currentlyCarringMeleeWeapon},
        {"currentlyCarryingFireWeapon", quick->currentlyCarryingFireWeapon},
        {"changingModeToUseMeleeWeapons", quick->changingModeToUseMeleeWeapons},
        {"changingModeToUseFireWeapons", quick->changingModeToUseFireWeapons}};
    for (const auto& [name, value] : flags) {
        // The log spells its truth values with a capital. The second check makes sure that the
        // lower-case spelling does not appear as well.
        EXPECT_TRUE(play.world.logged(name + (value ? " True" : " False"))) << name;
        EXPECT_FALSE(play.world.logged(name + (value ? " true" : " false"))) << name;
    }

    // The weapon is drawn quickly, presses are ignored while it comes, and its attack comes after 0.3 s.
    const Ref<playerWeaponsManager> hub = play.player->weaponsManager;
    EXPECT_TRUE(quick->changeOfModeInProcess);
    EXPECT_TRUE(hub->useQuickDrawWeapon);
    EXPECT_TRUE(hub->forceWeaponToUseQuickDrawKeepWeaponActive);
    EXPECT_TRUE(hub->ignoreUseDrawKeepWeaponAnimation);
    // At 0.25 s the wait of 0.3 s is still running, so the second press must be dropped and
    // logged.
    play.world.run(0.25s);
    quick->inputActivateMode("Rifle");
    EXPECT_TRUE(quick->changeOfModeInProcess);
    EXPECT_TRUE(play.world.logged("change of mode in process, cancelling press up on mode Rifle"));

    // Now at 0.35 s the first press's wait is over. Had the second press started it anew, it would
    // run until 0.55 s.
    play.world.run(0.1s);
    EXPECT_FALSE(quick->changeOfModeInProcess);
    EXPECT_FALSE(hub->forceWeaponToUseQuickDrawKeepWeaponActive);
    EXPECT_FALSE(hub->ignoreUseDrawKeepWeaponAnimation);
    EXPECT_FALSE(play.world.logged("ran out of time"));
}

TEST(Idles, AWaitingPlayerLooksAroundUntilItMovesAndThenStartsOver)
{
    PlaySession play;
    const auto idles = play.player->getComponent<playerIdleSystem>();
    const Animator& animator = *play.player->animator;
    // Gestures play on the animator's Dialogue layer, so it is that layer's state which tells
    // whether one is running.
    const auto gesturing = [&] {
        return animator.currentStateInfo(animator.layerIndex("Dialogue")).isName("Looking Around");
    };
    ASSERT_TRUE(play.world.runUntil(gesturing, 11s));

    play.user.hold(KeyCode::W, 0.5s);
    play.world.run(0.2s);
    EXPECT_FALSE(gesturing());
    // The first entry being current again shows that moving started the cycle over, and did not
    // merely pause it.
    EXPECT_TRUE(idles->idleInfoList[0]->currentState);
}

// A hit, on the shield or the body, or a shot of his own ends a gesture and starts the cycle over, so that he looks
// around and stretches only after a quiet spell.
TEST(Idles, AHitOrAShotEndsTheGestureAndStartsTheCycleOver)
{
    PlaySession play;
    const auto idles = play.player->getComponent<playerIdleSystem>();
    const auto ownHealth = play.player->getComponent<health>();
    const Animator& animator = *play.player->animator;
    const auto gesturing = [&] {
        const AnimatorStateInfo state = animator.currentStateInfo(animator.layerIndex("Dialogue"));
        return state.isName("Looking Around") || state.isName("Stretching");
    };
    // Goes through the general damage call, aimed 1.3 above the feet, so that the shield gets its
    // chance to take the 5 points before the body does.
    const auto hit = [&] {
        applyDamage::checkHealth({.objectToDamage = play.player->object(),
                                  .damageAmount = 5,
                                  .direction = Vec3(0, 0, -1),
                                  .position = play.player->transform()->position() + Vec3(0, 1.3f, 0)});
    };
    // The order counts, as all three act on one player: the first hit needs a shield that still
    // holds, and the second empties it so that the hit reaches the health.
    const std::pair<const char*, std::function<void()>> interruptions[] = {
        {"a hit on the shield", hit},
        {"a hit on the body",
         [&] {
             ownHealth->mainShieldSystem->shieldAmount = 0;
             hit();
         }},
        {"a shot", [&] { play.user.press(KeyCode::Mouse0); }},
    };
    for (const auto& [name, interrupt] : interruptions) {
        SCOPED_TRACE(name);
        // The wait takes whichever gesture comes first, so its limit is twice the 11 s allowed for
        // the first one in the test above.
        ASSERT_TRUE(play.world.runUntil(gesturing, 22s));
        interrupt();
        play.world.run(0.5s);
        EXPECT_FALSE(gesturing()) << "the gesture plays on";
        EXPECT_EQ(idles->currentIdleInfoIndex, 0);
        // With the half second before, this makes 8 s of quiet, which is still within the first
        // entry's time. A cycle that had gone on from where it was would bring its next gesture
        // sooner.
        play.world.run(7.5s);
        EXPECT_FALSE(gesturing()) << "a gesture came before the cycle's first entry had run its time";
    }
}

// A hit on the move starts the cycle over while he walks; its gestures, which stand still, are not made on the way.
TEST(Idles, AHitWhileWalkingBringsNoGestureOnTheMove)
{
    PlaySession play;
    const Animator& animator = *play.player->animator;
    play.user.keyDown(KeyCode::W);
    play.world.run(0.5s);
    play.player->getComponent<health>()->setDamage({.damageAmount = 5, .fromDirection = Vec3(0, 0, -1)});
    bool gestured = false;
    // 720 frames at 60 a second are 12 s, longer than the 11 s within which a standing player
    // makes a gesture. Each frame is looked at, since a gesture could begin and end between two
    // distant checks.
    for (int frame = 0; frame < 60 * 12; ++frame) {
        play.world.step();
        const AnimatorStateInfo state = animator.currentStateInfo(animator.layerIndex("Dialogue"));
        // A transition on the layer counts too, as a gesture that is only fading in does not yet
        // show its own name.
        gestured = gestured || state.isName("Looking Around") || state.isName("Stretching") ||
                   animator.isInTransition(animator.layerIndex("Dialogue"));
    }
    play.user.keyUp(KeyCode::W);
    EXPECT_FALSE(gestured);
}

TEST(Idles, ASingleRandomEntryIsPlayedAgain)
{
    PlaySession play;
    const auto idles = play.player->getComponent<playerIdleSystem>();
    int plays = 0;
    // With a single entry there is no other to draw, so drawing again until another came up would
    // never end. The entry has to be allowed to follow itself.
    idles->idleInfoList = {share(playerIdleSystem::idleInfo{.duration = 1})};
    idles->idleInfoList[0]->eventToSetIdle.addListener(nullptr, [&] { ++plays; });
    idles->playRandomIdle = true;

    idles->playIdle();
    // Plays begin at 0, 1 and 2 s, which makes three within 2.5 s.
    play.world.run(2.5s);
    EXPECT_EQ(plays, 3);
}

TEST(Idles, ARandomCycleDrawsAgainUntilItHitsAnotherEntry)
{
    TestWorld world;
    // A still controller, to be asked for input, and nothing else that draws random numbers.
    const auto idles = world.build<playerIdleSystem>(R"(
        components:
          Animator: {}
          playerController: {enabled: false, animator: .}
          playerIdleSystem:
            mainPlayerController: .
            idleEnabledAtStart: false
            playRandomIdle: true
            idleInfoList: [{duration: 1}, {duration: 1}, {duration: 1}])");
    std::vector<int> played;
    // `index` is captured by value, so each listener records its own entry, while `played` is
    // shared by reference.
    for (int index = 0; index < 3; ++index)
        idles->idleInfoList[index]->eventToSetIdle.addListener(nullptr, [&played, index] { played.push_back(index); });
    // The start-up is over before the seed is set, so it cannot use up draws of the sequence.
    world.step();

    // The same seed's draws, each drawn again while it names the entry that has just played.
    Random::seed(11);
    // The cycle opens with entry 0 without drawing. The eight plays begin at 0 to 7 s and so fit
    // in the 7.5 s run below.
    std::vector<int> expected{0};
    while (expected.size() < 8) {
        // Starting from the last entry makes the inner loop draw at least once.
        int next = expected.back();
        while (next == expected.back()) next = Random::range(0, 3);
        expected.push_back(next);
    }

    // Seeding again with the same number rewinds the generator, so the component meets the very
    // draws used for the expected list.
    Random::seed(11);
    idles->playIdle();
    world.run(7.5s);
    EXPECT_EQ(played, expected);
}

TEST(PlayerStates, TheActiveStateActivatedAgainStartsOverWithoutEnding)
{
    TestWorld world;
    const auto states = world.build<playerStateSystem>(R"(
        components:
          playerStateSystem:
            playerStateInfoList: [{Name: Poisoned, useStateDuration: true, stateDuration: 2}, {Name: Calm, stateEnabled: false}])");
    const auto poisoned = states->playerStateInfoList[0];
    int starts = 0;
    int ends = 0;
    poisoned->eventOnStateStart.addListener(nullptr, [&] { ++starts; });
    poisoned->eventOnStateEnd.addListener(nullptr, [&] { ++ends; });

    states->setPlayerState("Poisoned");
    world.run(1.5s);
    // Activated again at 1.5 s, the state raises its start event once more but no end event, and
    // its 2 s begin anew.
    states->setPlayerState("Poisoned");
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(ends, 0);
    // 3 s after the first start but only 1.5 s after the second, so the state still runs; 0.6 s
    // later, at 2.1 s, it has ended.
    world.run(1.5s);
    EXPECT_TRUE(poisoned->stateActive) << "its 2 s count from the second start";
    world.run(0.6s);
    EXPECT_FALSE(poisoned->stateActive);
    EXPECT_EQ(ends, 1);

    // A disabled state is refused even with no other state active.
    states->setPlayerState("Calm");
    EXPECT_TRUE(world.logged("State Calm not enabled"));
    // The name of the last state stays after that state has run out, and a refused one does not
    // replace it.
    EXPECT_EQ(states->currentStateName, "Poisoned");
}

TEST(UpperBody, BendsTowardsTheTargetUpToItsLimitAndFadesOut)
{
    PlaySession play;
    const auto upperBody = play.player->getComponent<upperBodyRotationSystem>();
    const Transform& body = *play.player->transform();
    const Ref<Transform> target = createObject("Target")->transform();
    // The signed angle about the vertical from the body's forward direction to the chest's: how
    // far the chest is turned against the body.
    const auto chestYaw = [&] {
        return upperBodyRotationSystem::AngleAroundAxis(body.forward(), upperBody->chestTransform->forward(), Vec3::up);
    };
    upperBody->setTemporalObjectToFollow(target);
    upperBody->enableOrDisableIKUpperBody(true);

    // A target at 40 degrees is within the limit and is followed in full. One at -120 is beyond
    // it, and the chest stops at -70.
    for (const auto& [targetYaw, expectedYaw] : {std::pair{40.0f, 40.0f}, {-120.0f, -70.0f}}) {
        // Turns a point 20 ahead and 1.25 up about the body's own axis, so the yaw holds whichever
        // way the body faces.
        target->setPosition(body.transformPoint(Quat::euler(0, targetYaw, 0) * Vec3(0, 1.25f, 20)));
        play.world.run(1s);
        // The tolerance of 8 degrees leaves room for the pose of the animation, which sways the
        // chest by itself.
        EXPECT_NEAR(chestYaw(), expectedYaw, 8);
    }

    upperBody->enableOrDisableIKUpperBody(false);
    play.world.run(0.5s);
    EXPECT_NEAR(chestYaw(), 0, 8);
}

TEST(UpperBody, TheTargetsOffsetIsShapedByThresholdMultiplierAndLimits)
{
    PlaySession play;
    const auto upperBody = play.player->getComponent<upperBodyRotationSystem>();
    const Transform& body = *play.player->transform();
    const Ref<Transform> target = createObject("Target")->transform();
    upperBody->horizontalThresholdAngleDifference = 5;
    // Both limits are opened to 90, so that only the last case meets the bending limit and the
    // others show the threshold, the multiplier and the largest difference.
    upperBody->maxBendingAngle = upperBody->originalAngleDifference = 90;
    upperBody->setTemporalObjectToFollow(target);
    upperBody->enableOrDisableIKUpperBody(true);

    // The offset is measured in the frame of the animated spine's parent, a few degrees off the body's own, so the
    // bend is worked from the measured offset `a`: bend = scale × a + shift.
    struct Case {
        // `sign` is the side the target lies on, while `scale` and `shift` already contain the
        // direction of the bend.
        float targetYaw, multiplier, maxDifference;
        float sign, scale, shift;
    };
    // With a of 30 the first three bend by 30 - 5 = 25, 0.5 × 30 - 2.5 = 12.5, and 25 to the right
    // for a target on the left. With 100, threshold and multiplier would give only 95 × 0.2 = 19,
    // so the excess of 100 - 40 = 60 wins. With 150, the 145 left after the threshold is cut to
    // 90.
    for (const Case& shape : {
             Case{30, 1, 90, 1, 1, -5},  // the threshold comes off
             Case{30, 0.5f, 90, 1, 0.5f, -2.5f},  // then the multiplier scales it
             Case{-30, -1, 90, -1, 1, -5},  // a negative one bends away
             Case{100, 0.2f, 40, 1, 1, -40},  // beyond the largest difference the whole excess is bent
             Case{150, 1, 90, 1, 0, 90},  // and never more than the bending limit
         }) {
        upperBody->horizontalBendingMultiplier = shape.multiplier;
        upperBody->horizontalMaxAngleDifference = shape.maxDifference;
        // Placed from the chest itself, so that its distance from the body's axis does not change
        // the angle.
        const Vec3 chest = upperBody->chestTransform->position();
        target->setPosition(chest + Quat::euler(0, shape.targetYaw, 0) * body.forward() * 20);
        play.world.run(0.3s);

        // The expected bend is worked from the angle the component measured, so the animated
        // parent's few degrees cannot upset the narrow limits below. Only this measurement gets a
        // wide one.
        const float a = upperBody->hAngleABS;
        EXPECT_NEAR(a, Math::abs(shape.targetYaw), 6) << shape.targetYaw;
        EXPECT_EQ(upperBody->hAngleSign, shape.sign) << shape.targetYaw;
        // The threshold is taken off the size of the angle and the side put back on: 30 to the
        // left gives -25, before the multiplier is applied.
        EXPECT_NEAR(upperBody->hAngleThr, shape.sign * (a - 5), 0.01f) << shape.targetYaw;
        EXPECT_NEAR(upperBody->hAngle, shape.scale * a + shape.shift, 0.01f) << shape.targetYaw;
        EXPECT_GT(upperBody->currentTime, 0);
    }
}

TEST(UpperBody, KeepsTheDirectionsAndRotationsOfItsLastBend)
{
    PlaySession play;
    const auto upperBody = play.player->getComponent<upperBodyRotationSystem>();
    const Ref<Transform> target = createObject("Target")->transform();
    // Raised by 10 degrees and turned by 30, so that both the vertical and the horizontal angle
    // take part and an error in either one shows.
    target->setPosition(play.player->transform()->transformPoint(Quat::euler(-10, 30, 0) * Vec3(0, 1.25f, 20)));
    upperBody->setTemporalObjectToFollow(target);
    upperBody->enableOrDisableIKUpperBody(true);
    upperBody->setCurrentBodyRotation(12);
    play.world.run(0.5s);

    const upperBodyRotationSystem& bend = *upperBody;
    // A product of 0.99 allows about 8 degrees between the kept direction and the one to the
    // target now, since the chest moves as it bends.
    EXPECT_GT(Vec3::dot(bend.lookDirWorld, (target->position() - bend.chestTransform->position()).normalized()), 0.99f);
    // Back in the frame of the spine's parent, where the reference directions are kept and the
    // angles are measured.
    const Vec3 measured = bend.parentRotInv * bend.lookDirWorld;
    EXPECT_TRUE(isNear(bend.rightOfTarget, Vec3::cross(bend.referenceUpDir, measured)));
    EXPECT_TRUE(isNear(bend.lookDirGoalinHPlane, Vec3::projectOnPlane(measured, bend.referenceUpDir)));
    EXPECT_TRUE(isNear(bend.referenceRightDir, Vec3::cross(bend.referenceUpDir, bend.referenceLookDir)));

    // The bent direction, squared up against the rest's up axis.
    Vec3 bent = Quat::angleAxis(bend.angleH, bend.referenceUpDir) *
                Quat::angleAxis(bend.angleV, bend.referenceRightDir) * bend.referenceLookDir;
    // A copy, because orthoNormalize changes both its arguments: it only brings `bent` to length
    // 1, and tilts `up` until it is square to it.
    Vec3 up = bend.referenceUpDir;
    Vec3::orthoNormalize(bent, up);
    EXPECT_TRUE(isNear(bend.lookDirGoal, bent));
    EXPECT_TRUE(isNear(bend.upDirGoal, up));
    // After half a second the smoothed direction has caught up with its goal, so the two can be
    // compared directly.
    EXPECT_TRUE(isNear(bend.lookDir, bend.lookDirGoal));
    EXPECT_NEAR(Vec3::dot(bend.lookDir, bend.dirUp), 0, 1e-4f);

    // The rotation at rest. Multiplying by its inverse leaves only the turn from rest to the new
    // direction, which is what can be laid on top of an animated pose.
    const Quat rest = bend.parentRot * Quat::lookRotation(bend.referenceLookDir, bend.referenceUpDir);
    EXPECT_TRUE(isNear(bend.lookRot, bend.parentRot * Quat::lookRotation(bend.lookDir, bend.dirUp) * rest.inverse()));
    // The chest is given half of the whole turn, here the slerp halfway from no rotation.
    EXPECT_TRUE(isNear(bend.dividedRotation, Quat::slerp(Quat::identity, bend.finalLookRotation, 0.5f)));
    EXPECT_TRUE(isNear(bend.chestRotation, bend.dividedRotation));
    EXPECT_TRUE(isNear(bend.extraRotation, bend.chestUpVector * 12));
}

// At a speed of 10 and 60 frames a second the chest twists out by the recoil's angle in six steps, the first one as it
// is asked for, and back in six more.
TEST(UpperBody, ARecoilTwistsTheChestOutAndBackOnlyWhileBending)
{
    PlaySession play;
    const auto upperBody = play.player->getComponent<upperBodyRotationSystem>();
    // A resting twist other than zero shows that the recoil is added to it, 5 + 10 = 15, and that
    // the way back ends at 5 and not at 0.
    upperBody->setCurrentBodyRotation(5);
    upperBody->checkShakeUpperBodyRotationCoroutine(10, 10);
    play.world.run(0.2s);
    EXPECT_EQ(upperBody->currentExtraRotation, 5) << "no recoil while the body does not bend";

    upperBody->enableOrDisableIKUpperBody(true);
    upperBody->checkShakeUpperBodyRotationCoroutine(10, 10);
    // The call itself made the first of the six steps, so after four frames five are done and the
    // twist is short of 15. The next frame completes it.
    play.world.step(4);
    EXPECT_LT(upperBody->currentExtraRotation, 15);
    play.world.step();
    EXPECT_EQ(upperBody->currentExtraRotation, 15);
    // The way back has no step made in advance: after five frames it is still above 5, and the
    // sixth reaches it.
    play.world.step(5);
    EXPECT_GT(upperBody->currentExtraRotation, 5);
    play.world.step();
    EXPECT_EQ(upperBody->currentExtraRotation, 5);

    // Bending is still on here, so it is this switch alone that holds the recoil back.
    upperBody->shakeUpperBodyEnabled = false;
    upperBody->checkShakeUpperBodyRotationCoroutine(10, 10);
    play.world.step(3);
    EXPECT_EQ(upperBody->currentExtraRotation, 5);
}

TEST(UpperBody, WeaponPointsFollowTheReferencesPitchDividedAndClampedPerSide)
{
    PlaySession play;
    const auto upperBody = play.player->getComponent<upperBodyRotationSystem>();
    const Ref<Transform> reference = createObject("Pitch Reference")->transform();
    const Ref<Transform> point = createObject("Weapon Point")->transform();
    upperBody->weaponRotationPointToFollow = reference;
    // The flag goes with the reference assigned above it; both are set before bending is turned
    // on.
    upperBody->weaponRotationPointToFollowLocated = true;
    upperBody->enableOrDisableIKUpperBody(true);

    // Above 180 the reference looks up: (360 - x) / 1.5, at most 50, against the direction; below, x / 1.5, at most 31.
    struct Case {
        float referencePitch;
        int direction;
        bool upClamp;
        float pitch;
    };
    // 340 is 20 upwards, 20 / 1.5 = 13.333, with its sign set by the direction. 30 is downwards
    // and gives 20. 80 either way gives 53.333, which is held to 31 below and to 50 above; the
    // last case takes the upper clamp away and keeps all of it.
    for (const Case& shape : {
             Case{340, 1, true, -13.333f},
             Case{340, -1, true, 13.333f},
             Case{30, 1, true, 20},
             Case{80, 1, true, 31},
             Case{280, 1, true, -50},
             Case{280, -1, false, 53.333f},
         }) {
        const auto info = share(weaponRotationPointInfo{.useRotationUpClamp = shape.upClamp});
        upperBody->setCurrentWeaponRotationPoint(point, info, shape.direction);
        // Turned on after the point and its settings are in place, as these say what is to be
        // rotated and how.
        upperBody->setUsingWeaponRotationPointState(true);
        reference->setLocalEulerAngles({shape.referencePitch, 0, 0});
        // The point eases towards its pitch, so it gets half a second to arrive before the narrow
        // comparison.
        play.world.run(0.5s);

        // The reference's angle is kept as read, from 0 to 360; the division and the clamps show
        // only in `rotationXValue`.
        EXPECT_NEAR(upperBody->currentRotation, shape.referencePitch, 0.01f) << shape.referencePitch;
        EXPECT_NEAR(upperBody->rotationXValue, shape.pitch, 0.01f) << shape.referencePitch;
        EXPECT_TRUE(isNear(point->localRotation(), Quat::euler(shape.pitch, 0, 0), 0.5f)) << shape.referencePitch;
    }

    // Bending off, the point goes back to rest, and then lets go.
    upperBody->enableOrDisableIKUpperBody(false);
    play.world.run(1s);
    EXPECT_TRUE(isNear(point->localRotation(), Quat::identity, 0.5f));
    EXPECT_FALSE(upperBody->usingWeaponRotationPoint);
}

TEST(StatusEffects, AFreezeHoldsAndASlowDownOnlyTouchesAnAI)
{
    PlaySession play;
    const auto properties = play.player->getComponent<characterPropertiesSystem>();
    // Started without a duration, the freeze lasts until it is taken off by name.
    properties->activateStateAffected("Freeze");
    EXPECT_EQ(play.player->animSpeedMultiplier, 0);
    properties->deactivateStateAffected("Freeze");

    const auto applier = play.world.build<setCharacterAffectedState>(
        "components: {setCharacterAffectedState: {characterStateAffectedName: Slow Down, stateDuration: 1, "
        "stateAmount: 0.5}}");
    // The applier's own object carries no character, so handing it over must pass without effect.
    // The player, not yet run by an AI, must then keep its full speed too.
    applier->checkObjectDetected(applier->object());
    applier->checkObjectDetected(play.player->object());
    EXPECT_EQ(play.player->animSpeedMultiplier, 1);

    // The same call now takes hold: the speed is halved for the 1 s given in the description, and
    // is back to 1 after 1.1 s.
    play.player->usedByAI = true;
    applier->checkObjectDetected(play.player->object());
    EXPECT_EQ(play.player->animSpeedMultiplier, 0.5f);
    play.world.run(1.1s);
    EXPECT_EQ(play.player->animSpeedMultiplier, 1);
}

// Every enabled effect of a name is started, in list order; a disabled one is passed over, though the look-up by name
// still finds it first.
TEST(StatusEffects, EveryEnabledEffectOfTheNameStartsAndTheLookUpFindsTheFirst)
{
    TestWorld world;
    // Puts a disabled effect, on a child object, ahead of the character's own enabled slow-down in
    // the list, so that the look-up and the activation come to different entries. A dot stands for
    // the object itself.
    const auto properties = world.build<characterPropertiesSystem>(R"(
        extends: character/character
        children:
          Character:
            components:
              playerController: {usedByAI: true}
              characterPropertiesSystem:
                characterStateAffectedInfoList:
                  ["Spent Slow Down:characterStateAffectedInfo", ".:characterSlowDownVelocity", ".:freezeCharacterState"]
            children:
              Spent Slow Down:
                components: {characterStateAffectedInfo: {stateAffectedName: Slow Down, stateEnabled: false}})");
    const auto controller = properties->getComponent<playerController>();
    world.step();

    const Ref<characterStateAffectedInfo> first = properties->getCharacterStateAffectedInfoByName("Slow Down");
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->stateEnabled);
    // Being found does not mean being active: the look-up goes by name alone.
    EXPECT_FALSE(first->isStateAffectedActive());
    EXPECT_EQ(properties->getCharacterStateAffectedInfoGameObjectByName("Slow Down"), first->object());
    EXPECT_EQ(first->object()->name(), "Spent Slow Down");
    // A name that no effect bears gives an empty reference, from both look-ups.
    EXPECT_FALSE(properties->getCharacterStateAffectedInfoByName("Burning"));
    EXPECT_FALSE(properties->getCharacterStateAffectedInfoGameObjectByName("Burning"));

    // 0.05 is below the slowest moving speed: the AI stands still for the 1 s.
    properties->activateStateAffected("Slow Down", 1, 0.05f);
    // The speed can only come from the second entry, as the first one is disabled: starting by
    // name does not stop at the first match.
    EXPECT_EQ(controller->animSpeedMultiplier, 0.05f);
    EXPECT_FALSE(controller->canMoveAI);
    world.run(1.1s);
    EXPECT_EQ(controller->animSpeedMultiplier, 1);

    // Switched off, nothing starts, by name or by switch.
    properties->characeterStatesAffectedEnabled = false;
    // Either effect would show in the multiplier, the slow-down as 0.5 and the freeze as 0, so one
    // reading at 1 covers both calls.
    properties->activateStateAffected("Slow Down", 1, 0.5f);
    properties->activateStateAffected("Freeze");
    EXPECT_EQ(controller->animSpeedMultiplier, 1);
}

TEST(SpriteBody, TheSideItIsSeenFromFollowsTheAngleToTheCamerasHeading)
{
    PlaySession play;
    const auto sprite = play.world.build<spriteAnimatorSystem>(R"(
        components:
          spriteAnimatorSystem:
            adjustSpriteToRotationToCameraDirection: true
            mainSpriteAnimator: Sprite
            playerSpriteGameObject: Sprite
            playerSpriteTransform: Sprite
            movementLastDirection: Heading
        children:
          Sprite: {active: false, components: {Animator: {}}}
          Heading: {})");
    // These references are filled in before the first step, so they are there when the component
    // starts running.
    sprite->mainPlayerController = play.player;
    sprite->mainAnimator = play.player->animator;
    sprite->mainCameraTransform = play.player->mainCameraTransform;
    sprite->mainPlayerCamera = play.player->getPlayerCameraManager();
    play.world.step();
    // The sprite object is built inactive, and the system is switched on only once it has had a
    // step to start up.
    sprite->setSpriteAnimatorActiveState(true);

    const Ref<Transform> rig = sprite->mainPlayerCamera->transform();
    const Ref<Transform> heading = sprite->movementLastDirection;
    // The angles lie one degree on either side of 30, 60, 120 and 150. The side changes at 30, 60
    // and 150 but not at 120, so side 2 spans 60 to 150. Left and right count alike, as 90 and -90
    // show.
    const std::pair<float, float> cases[] = {{0, 0},   {29, 0},  {31, 1},  {59, 1},  {61, 2},  {90, 2},
                                             {-90, 2}, {119, 2}, {121, 2}, {149, 2}, {151, 3}, {180, 3}};
    for (const auto& [angle, side] : cases) {
        SCOPED_TRACE(angle);
        // Turned from the camera rig's rotation, so the angle between the two is the one in the
        // table wherever the camera looks.
        heading->setRotation(rig->rotation() * Quat::euler(0, angle, 0));
        play.world.step();
        EXPECT_EQ(sprite->currentCameraAngleValue, side);
    }
}

TEST(SpriteBody, ReplacesTheModelAndMirrorsWithoutShrinking)
{
    PlaySession play;
    const auto sprite = play.world.build<spriteAnimatorSystem>(R"(
        components:
          spriteAnimatorSystem: {mainSpriteAnimator: Sprite, playerSpriteGameObject: Sprite, playerSpriteTransform: Sprite}
        children:
          Sprite: {active: false, scale: 2, components: {Animator: {}}})");
    sprite->mainPlayerController = play.player;
    sprite->mainAnimator = play.player->animator;
    sprite->mainCameraTransform = play.player->mainCameraTransform;
    play.world.step();

    sprite->setSpriteAnimatorActiveState(true);
    // Turning the sprite on hides the character's own mesh, or both bodies would be drawn.
    EXPECT_FALSE(play.player->characterMeshGameObject->activeSelf());
    play.user.hold(KeyCode::A, 0.3s);
    EXPECT_TRUE(sprite->playerIsMoving);
    // Walking left mirrors the sprite by its x scale alone. Starting from a scale of 2 shows that
    // the size is kept: writing a plain -1 would halve it.
    EXPECT_EQ(sprite->playerSpriteTransform->localScale(), Vec3(-2, 2, 2));
}

TEST(StairAdherence, StairsHandTheirLimitsToWhoeverWalksOnThem)
{
    PlaySession play;
    // The box is only 0.3 high and is centred at foot height, so just 0.15 of it stands up, low
    // enough to walk on to.
    const auto stairs = play.world.build<stairAdherenceSystem>(
        "components: {BoxCollider: {size: [4, 0.3, 4]}, stairAdherenceSystem: {stairsGroundAdherence: 4.5}}");
    stairs->transform()->setPosition(play.player->transform()->transformPoint({0, 0, 4}));

    // The box's near edge is 4 - 2 = 2 ahead, which the walk has to cover within its 1.2 s.
    // Standing on the box is what hands its 4.5 to the controller.
    play.user.hold(KeyCode::W, 1.2s);
    EXPECT_EQ(play.player->currentStairAdherenceSystemAdherenceValue, 4.5f);
}

}
}
