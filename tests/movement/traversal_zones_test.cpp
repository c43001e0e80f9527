// The volumes that switch a character's traversal as he comes in and goes out: ledge zones, with the ledge settings
// they lend and give back, the water that starts and ends a swim, and the beam and wall-slide volumes that hand their
// settings to those modes.
#include "character/playerComponentsManager.h"
#include "movement/ledges/climbLedgeSystem.h"
#include "movement/modes/swimSystem.h"
#include "movement/modes/walkOnBalanceSystem.h"
#include "movement/walls/wallSlideJumpSystem.h"
#include "movement/zones/ledgeZoneSystem.h"
#include "movement/zones/simpleWaypointSystem.h"
#include "movement/zones/swimTriggerSystem.h"
#include "movement/zones/walkOnBalanceTriggerSystem.h"
#include "movement/zones/wallSlideJumpZoneSystem.h"
#include "support/PlaySession.h"
#include "support/testing.h"

namespace Torvane {
namespace {

/// A 4 m trigger far off the town's lots, with that component in it; the player steps in and out with `enter`.
template <class T> Ref<T> buildVolume(TestWorld& world, std::string_view component)
{
    // The doubled braces are fmt's escape for single ones, and the lone pair takes the component
    // text. Later lines of that text need their own indent: ten spaces for another component,
    // twelve for a field of the first. The box reaches from z = 498 to 502 and from the ground to
    // 2 m, around the spot where enter puts the player.
    return world.build<T>(fmt::format(R"(
        name: Volume
        layer: Ignore Raycast
        position: [0, 0, 500]
        components:
          BoxCollider: {{center: [0, 1, 0], size: [4, 2, 4], isTrigger: true}}
          {}
        children:
          Path A: {{position: [0, 0, -1]}}
          Path B: {{position: [0, 0, 1]}}
    )",
                                      component));
}

// Inside is the volume's centre; outside is 18 m beyond its far face at 502. The short run
// afterwards gives the trigger time to notice the move, so results may be read only after this
// returns.
void enter(PlaySession& play, bool inside)
{
    play.player->playerTransform->setPosition({0, 0, inside ? 500.f : 520.f});
    play.world.run(0.1s);
}

}

TEST(LedgeZone, LendsItsRaysAndRulesInsideAndGivesTheCharactersOwnBackOutside)
{
    PlaySession play;
    const Ref<climbLedgeSystem> ledges = play.player->getComponent<climbLedgeSystem>();
    // Read before the volume exists, so the later comparison is with the character's own values
    // and not with anything the zone lent.
    const float forward = ledges->climbLedgeRayForwardDistance;
    const float down = ledges->climbLedgeRayDownDistance;
    buildVolume<ledgeZoneSystem>(play.world, R"(ledgeZoneSystem:
            tagToCheck: Player
            climbLedgeForwardRayDistance: 1.4
            climbLedgeDownRayDistance: 0.9
            checkDownRaycastOffset: [0, 0.2, 0.3]
            ledgeZoneCanBeClimbed: false
            canCheckForHangFromLedgeOnGround: false
            onlyHangFromLedgeIfPlayerIsNotMoving: false
            canGrabAnySurfaceOnAirActive: false)");

    enter(play, true);
    EXPECT_TRUE(ledges->ledgeZoneFound);
    EXPECT_EQ(ledges->climbLedgeRayForwardDistance, 1.4f);
    EXPECT_EQ(ledges->climbLedgeRayDownDistance, 0.9f);
    EXPECT_EQ(ledges->checkDownRaycastOffset, Vec3(0, 0.2f, 0.3f));
    // From here the zone turns flags off that must be on again outside, so a flag that was never
    // lent, or never given back, fails one of the two halves.
    EXPECT_FALSE(ledges->canClimbCurrentLedgeZone);
    EXPECT_FALSE(ledges->canCheckForHangFromLedgeOnGround);
    EXPECT_FALSE(ledges->onlyHangFromLedgeIfPlayerIsNotMoving);
    EXPECT_FALSE(ledges->canGrabAnySurfaceOnAirActive);

    enter(play, false);
    EXPECT_FALSE(ledges->ledgeZoneFound);
    EXPECT_EQ(ledges->climbLedgeRayForwardDistance, forward);
    EXPECT_EQ(ledges->climbLedgeRayDownDistance, down);
    EXPECT_EQ(ledges->checkDownRaycastOffset, Vec3::zero);
    EXPECT_TRUE(ledges->canClimbCurrentLedgeZone);
    EXPECT_TRUE(ledges->canCheckForHangFromLedgeOnGround);
    EXPECT_TRUE(ledges->onlyHangFromLedgeIfPlayerIsNotMoving) << "the character's own setting";
    EXPECT_TRUE(ledges->canGrabAnySurfaceOnAirActive);
}

TEST(LedgeZone, OneThatForbidsTheCatchLeavesTheRaysAlone)
{
    PlaySession play;
    const Ref<climbLedgeSystem> ledges = play.player->getComponent<climbLedgeSystem>();
    const float forward = ledges->climbLedgeRayForwardDistance;
    // A distance is set along with the ban, so an unchanged ray shows that the zone's value was
    // passed over and not merely absent.
    buildVolume<ledgeZoneSystem>(play.world, R"(ledgeZoneSystem:
            tagToCheck: Player
            avoidPlayerGrabLedge: true
            climbLedgeForwardRayDistance: 3)");

    enter(play, true);
    EXPECT_TRUE(ledges->avoidPlayerGrabLedge);
    EXPECT_FALSE(ledges->ledgeZoneFound);
    EXPECT_EQ(ledges->climbLedgeRayForwardDistance, forward);

    enter(play, false);
    EXPECT_FALSE(ledges->avoidPlayerGrabLedge);
}

TEST(LedgeZone, OnAWallReadByTheLedgeRayItsLedgeIsOnlyLetGoOf)
{
    PlaySession play;
    const Ref<climbLedgeSystem> ledges = play.player->getComponent<climbLedgeSystem>();
    // In this way of working the zone sits on the wall itself and is found by the ledge ray, so no
    // trigger volume is built and he never enters one.
    ledges->checkLedgeZoneDetectedByRaycast = true;
    findObject("Ledges/Wall")->addComponent<ledgeZoneSystem>()->ledgeZoneCanBeClimbed = false;

    play.goTo("Ledges", {0, 0, -0.6f});
    play.user.press(KeyCode::Space);
    ASSERT_TRUE(play.world.runUntil([&] { return ledges->climbingLedge; }, 2s));
    EXPECT_FALSE(ledges->canClimbCurrentLedgeZone);
    play.world.run(0.8s);

    // Towards the wall does nothing; away from it lets go.
    const Vec3 view =
        findObject("Ledges")->transform()->inverseTransformDirection(play.player->playerCameraTransform->forward());
    const KeyCode towards = view.z > 0 ? KeyCode::W : KeyCode::S;
    // Pushing towards the wall would normally ask for the climb, so both are checked: he still
    // hangs, and no climb has begun.
    play.user.hold(towards, 0.5s);
    EXPECT_TRUE(ledges->climbingLedge);
    EXPECT_FALSE(ledges->activateClimbAction);
    play.user.hold(towards == KeyCode::W ? KeyCode::S : KeyCode::W, 0.2s);
    EXPECT_FALSE(ledges->climbingLedge);
}

TEST(SwimTrigger, StartsTheSwimAsTheSwimmerComesInAndEndsItAsHeLeaves)
{
    PlaySession play;
    // Taken from the slot in the components manager and not by type. The cast gives nothing if the
    // slot holds another kind of behaviour, hence the assertion.
    const Ref<swimSystem> swim =
        play.player->getComponent<playerComponentsManager>()->swimExternalControllerBehavior.as<swimSystem>();
    ASSERT_TRUE(swim);
    // The zone transform is a child and not the volume itself, so finding it on the swim mode
    // shows that the configured one was handed over.
    const Ref<swimTriggerSystem> water = buildVolume<swimTriggerSystem>(
        play.world, "swimTriggerSystem: {tagToCheck: Player, swimZoneTransform: Path B, mainTrigger: .:BoxCollider}");

    enter(play, true);
    EXPECT_TRUE(swim->swimSystemActive);
    EXPECT_EQ(swim->currentSwimZoneTransform, water->swimZoneTransform);
    EXPECT_EQ(water->currentPlayer, play.player->object());

    enter(play, false);
    EXPECT_FALSE(swim->swimSystemActive);
    // The reference must go too, or the swim mode would keep pointing at water he has left.
    EXPECT_FALSE(swim->currentSwimZoneTransform);
}

TEST(BalanceAndSlideVolumes, HandTheirSettingsToTheModesAndTakeThemBack)
{
    PlaySession play;
    const Ref<playerComponentsManager> components = play.player->getComponent<playerComponentsManager>();
    const Ref<walkOnBalanceSystem> beam = play.player->getComponent<walkOnBalanceSystem>();
    const Ref<wallSlideJumpSystem> slide = play.player->getComponent<wallSlideJumpSystem>();
    // The slots must hold the very components read below; otherwise the settings would arrive
    // somewhere the later checks never look.
    ASSERT_EQ(components->walkOnBalanceExternaControllerBehavior, beam);
    ASSERT_EQ(components->wallSlideJumpExteralControllerBehavior, slide);
    // Both volumes share one object and one collider, so a single entry and a single exit exercise
    // the two handovers together.
    const Ref<walkOnBalanceTriggerSystem> beamVolume = buildVolume<walkOnBalanceTriggerSystem>(
        play.world,
        R"(walkOnBalanceTriggerSystem: {tagToCheck: Player, mainSimpleWaypointSystem: ., setJumpOnEndState: true}
          simpleWaypointSystem: {wayPoints: [Path A, Path B]}
          wallSlideJumpZoneSystem: {tagToCheck: Player, slideDownSpeedMultiplier: 0.4, forceSlowDownOnSurfaceActive: true})");

    enter(play, true);
    EXPECT_EQ(beam->currentWayPoints.size(), 2);
    EXPECT_TRUE(beam->setPlayerAsChildActive);
    EXPECT_EQ(beam->playerParentTransform, beamVolume->transform()) << "the volume's own, when none is set";
    // Despite the volume's setJumpOnEndState being true, the mode's flag becomes false inside and
    // true again outside, so the two must not be read as the same value.
    EXPECT_FALSE(beam->jumpOnEndState);
    EXPECT_EQ(slide->slideDownSpeedMultiplier, 0.4f);
    EXPECT_TRUE(slide->forceSlowDownOnSurfaceActive);

    enter(play, false);
    EXPECT_FALSE(beam->setPlayerAsChildActive);
    EXPECT_EQ(beam->currentWayPoints.size(), 2) << "an empty path leaves the last one";
    EXPECT_TRUE(beam->jumpOnEndState);
    EXPECT_EQ(slide->slideDownSpeedMultiplier, 1);
    EXPECT_FALSE(slide->forceSlowDownOnSurfaceActive);
}

TEST(BalanceAndSlideVolumes, ACharacterWithoutTheModesPassesThroughUntouched)
{
    PlaySession play;
    const Ref<playerComponentsManager> components = play.player->getComponent<playerComponentsManager>();
    // Emptied before the volume is built and entered, so both zones meet a character whose slots
    // are null on the way in and on the way out.
    components->walkOnBalanceExternaControllerBehavior = nullptr;
    components->wallSlideJumpExteralControllerBehavior = nullptr;
    const Ref<walkOnBalanceTriggerSystem> beamVolume =
        buildVolume<walkOnBalanceTriggerSystem>(play.world, R"(walkOnBalanceTriggerSystem: {tagToCheck: Player}
          wallSlideJumpZoneSystem: {tagToCheck: Player})");
    enter(play, true);
    enter(play, false);
    // The volume still notes who came in, and keeps him after he has left, even though there was
    // no mode to give anything to.
    EXPECT_EQ(beamVolume->currentPlayer, play.player->object());
    EXPECT_FALSE(beamVolume->playerParentTransform) << "nothing was handed over";
}

}
