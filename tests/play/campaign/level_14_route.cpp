#include "character/controller/playerController.h"
#include "movement/ledges/climbLedgeSystem.h"
#include "movement/modes/freeFallCharacterActivator.h"
#include "movement/modes/zipline.h"
#include "play/campaign/routes.h"
#include "play/campaign/steps.h"
#include "support/testing.h"

namespace Torvane::campaign {

namespace {

// The roofs run east along the square at z = -46, from the fire escape's foot at x = -9.
constexpr float roofsZ = -46;

Vec3 alongTheRoofs(float x, float height = 0)
{
    return {x, height, roofsZ};
}

/// What the hands and the body were doing, a line every few frames from the jump on, for the failure that says
/// where a climb went wrong.
class ClimbTrace {
public:
    ClimbTrace(Steps& steps, const Ref<climbLedgeSystem>& ledges) : steps_(steps), ledges_(ledges) {}

    void note()
    {
        if (frame_++ % 6 != 0) return;
        const climbLedgeSystem& hands = *ledges_;
        const Ref<playerController> player = steps_.player();
        const AnimatorStateInfo state = hands.animator->currentStateInfo(hands.baseLayerIndex);
        std::string_view stateName = "another state";
        for (std::string_view name : {"Hold On Ledge", "Hanging On Ledge", "Climb Ledge", "Grounded", "Airborne"})
            if (state.isName(name)) stateName = name;
        lines_ += fmt::format(
            "\n  {:.2f} s at {}: hanging {}, climbing {}, climb timed {}, may climb {}, paused {}, on ground {}, "
            "action {}, input angle {:.0f}, climb point {}, animator in {} ({}) at {:.2f}{}{}, action id {}, active "
            "{}, "
            "air id {:.2f} for {}, fall checked {} since {:.2f}",
            Time::now(), toText(steps_.position()), hands.climbingLedge, hands.activateClimbAction,
            hands.canStartToClimbLedge, hands.canClimbCurrentLedgeZone, hands.climbLedgeActionPaused,
            player->isPlayerOnGround(), player->isActionActive(), hands.directionAngle,
            toText(hands.climbLedgZone->position()), stateName, state.nameHash, state.normalizedTime,
            hands.animator->isInTransition(hands.baseLayerIndex) ? ", fading" : "",
            hands.animator->isMatchingTarget() ? ", matching" : "", hands.animator->getInteger("Action ID"),
            hands.animator->getBool("Action Active"), hands.animator->getFloat("Air ID"), player->currentAirID,
            player->getComponent<freeFallCharacterActivator>()->checkingFreeFall,
            player->getComponent<freeFallCharacterActivator>()->lastTimeFalling);
    }

    const std::string& lines() const { return lines_; }

private:
    Steps& steps_;
    Ref<climbLedgeSystem> ledges_;
    std::string lines_;
    int frame_ = 0;
};

/// A run at the wall ahead, a jump, and the hands on its ledge; then the stick towards the wall climbs it.
bool jumpAndClimb(TestWorld& world, Steps& steps, const Ref<climbLedgeSystem>& ledges, float topHeight)
{
    ClimbTrace trace(steps, ledges);
    steps.keyDown(KeyCode::W);
    world.run(0.15s);
    steps.press(KeyCode::Space);
    const bool caught = world.runUntil(
        [&] {
            trace.note();
            return ledges->climbingLedge;
        },
        2s);
    if (!caught) {
        steps.keyUp(KeyCode::W);
        ADD_FAILURE() << "the hands caught no ledge; the player is at " << toText(steps.position()) << trace.lines();
        return false;
    }
    // Held on, the stick climbs as soon as the hands have settled.
    const bool climbed = world.runUntil(
        [&] {
            trace.note();
            return !ledges->climbingLedge;
        },
        4s);
    steps.keyUp(KeyCode::W);
    world.runUntil(
        [&] {
            trace.note();
            return false;
        },
        0.4s);
    if (!climbed || Math::abs(steps.position().y - topHeight) > 0.1f) {
        ADD_FAILURE() << "the ledge was not climbed onto the roof at " << topHeight << " m; the player is at "
                      << toText(steps.position()) << trace.lines();
        return false;
    }
    return true;
}

}

// Up the fire escape's ladder onto the first roof, by its scripted climb; a jump at the wall behind, whose ledge is
// climbed onto the middle roof, and the same onto the top roof; then the zipline east over the square to the parcel's
// roof, and along it to the parcel.
bool playLevel14(TestWorld& world, TestUser& user)
{
    Steps steps(world, user);
    world.run(1s);
    steps.click("Objective/OK");
    const Ref<climbLedgeSystem> ledges = steps.player()->getComponent<climbLedgeSystem>();
    const Ref<zipline> line = steps.find("Environment/Roofs/Zipline/Carriage")->getComponent<zipline>();

    if (!steps.walkTo(alongTheRoofs(-9.6f), 0.25f)) return false;
    steps.lookAt(alongTheRoofs(-4, 4));
    steps.press(KeyCode::E);
    if (!world.runUntil([&] { return steps.player()->isActionActive(); }, 1s) ||
        !world.runUntil([&] { return !steps.player()->isActionActive(); }, 8s)) {
        ADD_FAILURE() << "the fire escape was not climbed";
        return false;
    }
    world.run(0.3s);
    if (steps.position().y < 3.9f) {
        ADD_FAILURE() << "not on the first roof after the ladder: " << toText(steps.position());
        return false;
    }

    if (!steps.walkTo(alongTheRoofs(-6.2f), 0.3f)) return false;
    steps.lookAt(alongTheRoofs(-4, 7));
    if (!jumpAndClimb(world, steps, ledges, 7)) return false;

    // The climb ends some way in from the edge, further on a phone's stick: anywhere from a metre to two and a half
    // before the wall is near enough for the jump.
    if (steps.position().x < -4.5f && !steps.walkTo(alongTheRoofs(-3.5f), 0.9f)) return false;
    steps.lookAt(alongTheRoofs(0, 9.6f));
    if (!jumpAndClimb(world, steps, ledges, 9.6f)) return false;

    if (const char* shots = std::getenv("TORVANE_SCREENSHOTS")) {
        world.run(0.5s);
        TestUser::screenshot(fmt::format("{}/level_14_top_roof.png", shots));
    }
    if (Math::abs(steps.position().x + 1.2f) > 0.5f && !steps.walkTo(alongTheRoofs(-1.2f), 0.5f)) return false;
    steps.lookAt(alongTheRoofs(12, 9));
    steps.press(KeyCode::E);
    if (!world.runUntil([&] { return line->usingZipline; }, 1s)) {
        ADD_FAILURE() << "the zipline was not taken; the player is at " << toText(steps.position());
        return false;
    }
    steps.keyDown(KeyCode::W);
    const bool across = world.runUntil([&] { return !line->usingZipline; }, 12s);
    steps.keyUp(KeyCode::W);
    if (!across || !world.runUntil([&] { return steps.player()->isPlayerOnGround(); }, 3s) ||
        steps.position().y < 7.5f) {
        ADD_FAILURE() << "the zipline did not bring the player to the parcel's roof: " << toText(steps.position());
        return false;
    }
    if (!steps.walkTo(alongTheRoofs(21, 7.6f))) return false;
    return steps.awaitWin();
}

}
