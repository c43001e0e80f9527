// The air and water station behind lots 3 and 5, played by the keyboard, a gamepad and a finger, in first and third
// person: the pool waded into, swum across, dived in and climbed out of; the jetpack and flying from their pads; the
// slide from the drop tower into the pool; the glider in the rising wind, and a free fall off the tower.
#include "camera/rig/playerCamera.h"
#include "devices/water/FloatingObject.h"
#include "movement/modes/flySystem.h"
#include "movement/modes/freeFallCharacterActivator.h"
#include "movement/modes/jetpackSystem.h"
#include "movement/modes/paragliderSystem.h"
#include "movement/modes/slideSystem.h"
#include "movement/modes/swimSystem.h"
#include "platform/app/AllocationCounter.h"
#include "platform/ui/text/TextMesh.h"
#include "support/PhoneThumbs.h"
#include "support/PlaySession.h"
#include "support/testing.h"

namespace Torvane {
namespace {

constexpr const char* pool = "Air and Water/Pool";
constexpr const char* tower = "Air and Water/Tower";

// In the pool's frame: the deck along its west side, 2.3 m up, level with the pool's rim, and the water's surface,
// 1.8 m up.
constexpr Vec3 onTheDeck{-5.6f, 2.3f, -6};
constexpr float deckHeight = 2.3f;
constexpr float surfaceHeight = 1.8f;
constexpr float facingTheWater = 90;
constexpr float facingTheDeck = -90;
// In the tower's frame: its top, 14 m up, at the head of the slide, and the pads at its foot.
constexpr Vec3 atTheSlideHead{0, 14, -1.6f};
constexpr Vec3 onTheTopsWestEdge{-1.5f, 14, 0};
constexpr Vec3 jetpackPad{-3.5f, 0, -8};
constexpr Vec3 flyPad{-6.5f, 0, -8};
constexpr float towerHeight = 14;

enum class View { third, first };

class AirAndWaterStation : public testing::TestWithParam<View>, public PlaySession {
protected:
    AirAndWaterStation()
    {
        swim = player->getComponent<swimSystem>();
        fly = player->getComponent<flySystem>();
        jetpack = player->getComponent<jetpackSystem>();
        slide = player->getComponent<slideSystem>();
        glider = player->getComponent<paragliderSystem>();
        freeFall = player->getComponent<freeFallCharacterActivator>();
        if (GetParam() == View::first) {
            user.press(KeyCode::V);
            world.runUntil([&] { return player->isPlayerOnFirstPerson(); }, 3s);
        }
    }

    const std::string& mode() const { return player->currentExternalControllerBehaviorName; }
    Ref<playerCamera> camera() const { return player->playerCameraManager.as<playerCamera>(); }
    bool landed() const { return player->isPlayerOnGround() && mode().empty(); }
    float height() const { return player->playerTransform->position().y; }

    bool holdUntil(KeyCode key, const std::function<bool()>& condition, TestWorld::Seconds limit = 4s)
    {
        user.keyDown(key);
        const bool reached = world.runUntil(condition, limit);
        user.keyUp(key);
        return reached;
    }

    /// From the deck into the shallow end, and on into the deep water, where he swims at the surface.
    void wadeIntoTheDeepEnd()
    {
        goTo(pool, onTheDeck, facingTheWater);
        ASSERT_TRUE(holdUntil(
            KeyCode::W, [&] { return swim->swimSystemActive; }, 4s))
            << "into the water";
        ASSERT_TRUE(world.runUntil([&] { return swim->walkingOnWater; }, 3s)) << "on the shallow end's floor";
        EXPECT_FALSE(player->isSwimModeActive());
        EXPECT_EQ(player->currentIdleID, swim->regularIdleID);

        // North, into the deep end: the ground falls away and he swims.
        player->playerTransform->setRotation(Quat::identity);
        player->playerCameraTransform->setRotation(Quat::identity);
        ASSERT_TRUE(holdUntil(
            KeyCode::W, [&] { return player->isSwimModeActive(); }, 5s))
            << "swimming";
        world.run(1.5s);
        EXPECT_TRUE(swim->currentlyOnSurface);
        EXPECT_EQ(player->currentAirID, swim->swimID);
    }

    std::int64_t allocationsOverSteadyFrames()
    {
        world.run(0.3s);
        const AllocationCounter allocations;
        world.run(0.5s);
        return allocations.count();
    }

    Ref<swimSystem> swim;
    Ref<flySystem> fly;
    Ref<jetpackSystem> jetpack;
    Ref<slideSystem> slide;
    Ref<paragliderSystem> glider;
    Ref<freeFallCharacterActivator> freeFall;
};

}

TEST_P(AirAndWaterStation, TheSwimmerWadesInSwimsDivesRisesAndClimbsOutOntoTheDeck)
{
    wadeIntoTheDeepEnd();
    if (GetParam() == View::third) EXPECT_EQ(camera()->getCurrentStateName(), "Swim View");

    // Held with his shoulders at the surface, however long he floats there.
    world.run(2s);
    EXPECT_NEAR(height(), surfaceHeight - swim->autoAdjustDistanceToSwimSurface, 0.35f);

    // A steady stroke: the water brakes him to between 2 and 5 m/s however long forward is held.
    user.keyDown(KeyCode::W);
    world.run(1s);
    const float stroke = measureSpeed(1s);
    user.keyUp(KeyCode::W);
    EXPECT_GT(stroke, 1.5f);
    EXPECT_LT(stroke, 6);
    world.run(1.5s);

    // Crouch dives, and he sinks while it is held.
    ASSERT_TRUE(holdUntil(
        KeyCode::C, [&] { return height() < 0.6f; }, 4s))
        << "down to near the floor";
    EXPECT_TRUE(swim->currentlyDiving);

    // Jump rises, and at the surface he swims on it again.
    ASSERT_TRUE(holdUntil(
        KeyCode::Space, [&] { return swim->currentlyOnSurface; }, 5s))
        << "back at the surface";
    world.run(1s);

    // Over to the deck's side, facing it: Jump at the wall climbs out onto the deck.
    goTo(pool, {-3.65f, surfaceHeight - swim->autoAdjustDistanceToSwimSurface, 2}, facingTheDeck);
    world.run(0.5s);
    ASSERT_TRUE(swim->currentlyOnSurface);
    user.press(KeyCode::Space);
    ASSERT_TRUE(world.runUntil([&] { return player->isActionActive(); }, 1s)) << "the climb out";
    ASSERT_TRUE(world.runUntil([&] { return !player->isActionActive(); }, 4s));
    EXPECT_TRUE(world.runUntil([&] { return landed(); }, 2s));
    EXPECT_NEAR(position().y, deckHeight, 0.1f) << "on the deck";
    EXPECT_LT(position().x, -4.2f);
    EXPECT_FALSE(swim->swimSystemActive);
    EXPECT_EQ(player->currentAirID, -1) << "free fall may start again after swimming";
}

TEST_P(AirAndWaterStation, TheJetpackFromItsPadThrustsWhileJumpIsHeldAndBurnsFuel)
{
    goTo(tower, jetpackPad, 0);
    ASSERT_TRUE(world.runUntil([&] { return jetpack->jetPackEquiped; }, 1s)) << "the pad puts it on";
    EXPECT_TRUE(jetpack->jetpack->activeSelf()) << "seen on his back";
    EXPECT_EQ(mode(), "Jetpack");

    // Held Jump thrusts: up he goes, slowly at first, with the flames lit.
    user.keyDown(KeyCode::Space);
    world.run(2.5s);
    EXPECT_TRUE(jetpack->usingJetpack);
    EXPECT_EQ(player->currentAirID, jetpack->jetpackID);
    EXPECT_GT(position().y, 3);
    EXPECT_LT(jetpack->jetpackFuelAmount, 75);
    EXPECT_TRUE(jetpack->thrustsParticles[0]->isPlaying());

    // Steered across by the movement keys, back away from the tower.
    const float z = position().z;
    user.keyDown(KeyCode::S);
    world.run(1s);
    user.keyUp(KeyCode::S);
    EXPECT_LT(position().z, z - 2);

    // Let go: the thrust stops, and he falls back down with the jetpack still on.
    user.keyUp(KeyCode::Space);
    world.run(0.1s);
    EXPECT_FALSE(jetpack->usingJetpack);
    EXPECT_EQ(player->currentAirID, -1);
    const float fuel = jetpack->jetpackFuelAmount;
    EXPECT_TRUE(world.runUntil([&] { return position().y < 0.2f; }, 4s));

    // After two seconds at rest the tank refills; Roll takes the jetpack off.
    world.run(3s);
    EXPECT_GT(jetpack->jetpackFuelAmount, fuel + 5);
    user.press(KeyCode::LeftControl);
    EXPECT_FALSE(jetpack->jetPackEquiped);
    EXPECT_FALSE(jetpack->jetpack->activeSelf());
    EXPECT_TRUE(mode().empty());
}

TEST_P(AirAndWaterStation, FlyingFromItsPadClimbsCruisesAndLands)
{
    goTo(tower, flyPad, 0);
    ASSERT_TRUE(world.runUntil([&] { return fly->flyModeActive; }, 1s)) << "the pad starts the flight";
    EXPECT_EQ(player->currentAirID, fly->flyingID);

    ASSERT_TRUE(holdUntil(
        KeyCode::Space, [&] { return position().y > 16; }, 6s))
        << "Jump climbs";
    world.run(0.5s);

    // Westwards, over the town, along the view, some 8 m/s, and faster with Sprint, which shakes the view.
    player->playerTransform->setRotation(Quat::euler(0, -90, 0));
    player->playerCameraTransform->setRotation(Quat::euler(0, -90, 0));
    user.keyDown(KeyCode::W);
    world.run(1.5s);
    const float cruise = measureSpeed(1s);
    EXPECT_GT(cruise, 4);
    EXPECT_LT(cruise, 10) << "braked by the air, and not faster for as long as forward is held";
    user.keyDown(KeyCode::LeftShift);
    world.run(1.5s);
    // In first person the controller's own steering through the air holds the flyer back to its air speed.
    if (GetParam() == View::third) EXPECT_GT(measureSpeed(1s), cruise * 1.5f);
    EXPECT_TRUE(fly->turboActive);
    user.keyUp(KeyCode::LeftShift);
    user.keyUp(KeyCode::W);
    EXPECT_FALSE(fly->turboActive);

    // Without input the air brakes him to a hover.
    world.run(3s);
    EXPECT_LT(player->getRigidbody()->velocity().length(), 0.5f);

    // Down with Crouch to the ground, and Roll ends the flight.
    ASSERT_TRUE(holdUntil(
        KeyCode::C, [&] { return player->checkIfPlayerOnGroundWithRaycast(); }, 6s));
    user.press(KeyCode::LeftControl);
    EXPECT_FALSE(fly->flyModeActive);
    EXPECT_TRUE(world.runUntil([&] { return landed(); }, 3s));
    EXPECT_EQ(player->currentAirID, -1);
}

TEST_P(AirAndWaterStation, TheSlideFromTheTowerTopThrowsTheSliderIntoThePool)
{
    goTo(tower, atTheSlideHead, 180);
    user.keyDown(KeyCode::W);
    ASSERT_TRUE(world.runUntil([&] { return slide->slideActive; }, 3s)) << "onto the slide";
    EXPECT_EQ(mode(), "Slide");
    if (GetParam() == View::third) EXPECT_EQ(camera()->getCurrentStateName(), "Slide View");

    // Down the slope faster than he runs, and off its foot with a push.
    world.run(1s);
    EXPECT_GT(measureSpeed(0.5s), 6);
    ASSERT_TRUE(world.runUntil([&] { return !slide->slideActive; }, 6s));
    ASSERT_TRUE(world.runUntil([&] { return swim->swimSystemActive; }, 4s)) << "and on into the water";
    user.keyUp(KeyCode::W);
    EXPECT_EQ(mode(), "Swim");
}

TEST_P(AirAndWaterStation, TheGliderOpensOnlyInTheAirAndRidesTheRisingWind)
{
    goTo(tower, onTheTopsWestEdge, -90);
    const Ref<SceneObject> canopy = glider->transform()->find("Paraglider")->object();
    user.press(KeyCode::LeftControl);
    world.run(1s);
    EXPECT_FALSE(glider->paragliderModeActive) << "not on the ground";

    ASSERT_TRUE(holdUntil(
        KeyCode::W, [&] { return !player->isPlayerOnGround(); }, 2s))
        << "off the edge";
    user.press(KeyCode::LeftControl);
    world.run(0.5s);
    EXPECT_FALSE(glider->paragliderModeActive) << "it takes 0.6 s to open";
    ASSERT_TRUE(world.runUntil([&] { return glider->paragliderModeActive; }, 0.3s));
    EXPECT_TRUE(canopy->activeSelf());
    EXPECT_EQ(player->currentAirID, glider->paragliderID);
    EXPECT_EQ(mode(), "Paraglider");

    // In the rising wind the glider climbs.
    world.run(0.5s);
    const float start = height();
    world.run(2s);
    EXPECT_GT(height(), start + 1) << "lifted by the wind";
    // The wind is added to the climb that the glider keeps: taken at once in every step, it would shoot him up.
    EXPECT_LT(height(), start + 8) << "lifted, not launched";
    EXPECT_LT(player->mainRigidbody->velocity().y, 8);

    // Roll shuts it again, and he falls.
    user.press(KeyCode::LeftControl);
    EXPECT_FALSE(glider->paragliderModeActive);
    EXPECT_FALSE(canopy->activeSelf());
    EXPECT_EQ(player->currentAirID, -1);
    EXPECT_TRUE(world.runUntil([&] { return player->isPlayerOnGround(); }, 8s));
}

TEST_P(AirAndWaterStation, AFreeFallLiesDownAndTheGliderOpenedInItStandsHimUpToSinkSlowly)
{
    // High over the garden north of the tower, clear of the wind; the glider is asked for early, since it opens only
    // after 0.6 s, and a fall much faster than 20 m/s would end in a tumble.
    goTo(tower, {0, 30, 8}, 0);
    world.run(0.15s);
    user.press(KeyCode::LeftControl);
    ASSERT_TRUE(world.runUntil([&] { return freeFall->freeFallActive; }, 1s));
    EXPECT_EQ(player->currentAirID, freeFall->freeFallID);
    EXPECT_EQ(player->capsule->direction(), CapsuleCollider::Axis::z) << "lying along the fall";

    // The glider takes over the air id, which ends the free fall: he is stood up again, and sinks slowly.
    ASSERT_TRUE(world.runUntil([&] { return glider->paragliderModeActive; }, 1s));
    world.run(0.1s);
    EXPECT_FALSE(freeFall->freeFallActive);
    EXPECT_EQ(player->capsule->direction(), CapsuleCollider::Axis::y) << "standing under the glider";
    world.run(0.5s);
    const float before = height();
    world.run(1s);
    EXPECT_LT(height(), before);
    EXPECT_GT(height(), before - 2.7f) << "no faster than 2.5 m/s down";

    // Landing shuts it.
    ASSERT_TRUE(world.runUntil([&] { return player->isPlayerOnGround(); }, 15s));
    world.run(0.2s);
    EXPECT_FALSE(glider->paragliderModeActive);
    EXPECT_EQ(player->currentAirID, -1);
    EXPECT_EQ(player->gravityMultiplier, 2) << "the controller's own gravity back";
}

TEST_P(AirAndWaterStation, AFallOffTheTowerTurnsIntoAFreeFallThatSprintSpeedsUp)
{
    goTo(tower, {0, towerHeight, 1.5f}, 0);
    ASSERT_TRUE(holdUntil(
        KeyCode::W, [&] { return !player->isPlayerOnGround(); }, 2s))
        << "off the north edge";
    ASSERT_TRUE(world.runUntil([&] { return freeFall->freeFallActive; }, 1s));

    user.keyDown(KeyCode::LeftShift);
    world.run(0.05s);
    EXPECT_TRUE(freeFall->fallTurboActive);
    EXPECT_EQ(player->gravityMultiplier, freeFall->fallTurboMultiplier);
    EXPECT_EQ(player->currentAirSpeed, 2);

    // However it ends, he stands up again with his own gravity.
    ASSERT_TRUE(world.runUntil([&] { return !freeFall->freeFallActive; }, 3s));
    user.keyUp(KeyCode::LeftShift);
    EXPECT_FALSE(freeFall->fallTurboActive);
    EXPECT_EQ(player->gravityMultiplier, 2);
    EXPECT_EQ(player->capsule->direction(), CapsuleCollider::Axis::y);
}

// A free fall ended in the air, as the hands catching a ledge end it, stands the animator's air id back at the usual
// fall's at once: eased from the free fall's, it passed the swim's band on the way, and the swim's state took over the
// hands' hold on the ledge, so that they hung there and never climbed.
TEST_P(AirAndWaterStation, AFreeFallEndedInTheAirPassesThroughNoSwim)
{
    goTo(tower, {0, towerHeight, 1.5f}, 0);
    ASSERT_TRUE(holdUntil(
        KeyCode::W, [&] { return !player->isPlayerOnGround(); }, 2s))
        << "off the north edge";
    ASSERT_TRUE(world.runUntil([&] { return freeFall->freeFallActive; }, 1s));
    world.run(0.5s);
    ASSERT_FALSE(player->isPlayerOnGround());

    freeFall->stopFreeFallStateIfActive();
    EXPECT_EQ(player->currentAirID, freeFall->regularAirID);
    const Ref<Animator> animator = player->getComponent<Animator>();
    EXPECT_NEAR(animator->getFloat("Air ID"), freeFall->regularAirID, 0.01f);
    bool swam = false;
    world.runUntil(
        [&] {
            swam = swam || animator->currentStateInfo(0).isName("Swimming") || animator->getFloat("Air ID") > -0.5f;
            return player->isPlayerOnGround();
        },
        2s);
    EXPECT_FALSE(swam);
}

TEST_P(AirAndWaterStation, TheGamepadSwimsThrustsAndGlides)
{
    user.plugInGamepad();
    world.run(0.6s);

    // The stick swims, B dives, A rises.
    goTo(pool, {0, surfaceHeight - 1.2f, 2}, 0);
    ASSERT_TRUE(world.runUntil([&] { return player->isSwimModeActive(); }, 2s));
    user.moveLeftStick({0, 1});
    world.run(1s);
    user.moveLeftStick({0, 0});
    EXPECT_GT(position().z, 3);
    user.buttonDown(GamepadButton::B);
    ASSERT_TRUE(world.runUntil([&] { return height() < 0.5f; }, 4s));
    user.buttonUp(GamepadButton::B);
    EXPECT_TRUE(swim->currentlyDiving);
    user.buttonDown(GamepadButton::A);
    EXPECT_TRUE(world.runUntil([&] { return swim->currentlyOnSurface; }, 5s));
    user.buttonUp(GamepadButton::A);

    // A held thrusts the jetpack; the right bumper takes it off on the ground.
    goTo(tower, jetpackPad, 0);
    ASSERT_TRUE(world.runUntil([&] { return jetpack->jetPackEquiped; }, 1s));
    user.buttonDown(GamepadButton::A);
    world.run(2s);
    user.buttonUp(GamepadButton::A);
    EXPECT_GT(position().y, 1.5f);
    ASSERT_TRUE(world.runUntil([&] { return position().y < 0.2f; }, 4s));
    user.press(GamepadButton::RightBumper);
    EXPECT_FALSE(jetpack->jetPackEquiped);

    // Off the tower's top, the right bumper opens the glider.
    goTo(tower, onTheTopsWestEdge, -90);
    user.moveLeftStick({0, 1});
    ASSERT_TRUE(world.runUntil([&] { return !player->isPlayerOnGround(); }, 2s));
    user.moveLeftStick({0, 0});
    user.press(GamepadButton::RightBumper);
    EXPECT_TRUE(world.runUntil([&] { return glider->paragliderModeActive; }, 1s));
}

// The pool's and the tower's signs, read on a gamepad, name the face button that dives and sinks, and pressing that
// button does it: they named a "crouch button", which no gamepad has.
TEST_P(AirAndWaterStation, TheSignsNameTheGamepadButtonThatDivesAndSinks)
{
    user.plugInGamepad();
    world.run(0.6s);
    user.press(GamepadButton::A);
    world.run(0.2s);
    // The face button that the sign names for that word, as "B: dive".
    const auto buttonFor = [](std::string_view sign, std::string_view what) -> std::optional<GamepadButton> {
        const Ref<SceneObject> text = findObject(fmt::format("{}/Instructions/Gamepad Front Text", sign));
        EXPECT_TRUE(text && text->activeInHierarchy()) << sign << "'s sign shows its gamepad's words";
        if (!text) return std::nullopt;
        const std::string words = text->getComponent<TextMesh>()->text();
        const size_t at = words.find(fmt::format(": {}", what));
        EXPECT_NE(at, std::string::npos) << words;
        if (at == std::string::npos) return std::nullopt;
        const size_t start = words.find_last_of(",.\n", at);
        const std::string name = words.substr(start == std::string::npos ? 0 : start + 1, at - start - 1);
        const std::string button(Strings::trim(name));
        for (const auto& [face, named] : {std::pair{GamepadButton::A, "A"}, std::pair{GamepadButton::B, "B"},
                                          std::pair{GamepadButton::X, "X"}, std::pair{GamepadButton::Y, "Y"}})
            if (button == named) return face;
        ADD_FAILURE() << "\"" << button << "\" is no face button; the sign reads: " << words;
        return std::nullopt;
    };

    goTo(pool, {-2.4f, 0, -19}, 0);
    world.run(0.5s);
    TestUser::screenshot(fmt::format("pool_sign_gamepad_{}.png", GetParam() == View::first ? "first" : "third"));
    goTo(pool, {0, surfaceHeight - 1.2f, 2}, 0);
    ASSERT_TRUE(world.runUntil([&] { return player->isSwimModeActive(); }, 2s));
    const std::optional<GamepadButton> dive = buttonFor(pool, "dive");
    ASSERT_TRUE(dive);
    user.buttonDown(*dive);
    EXPECT_TRUE(world.runUntil([&] { return swim->currentlyDiving && height() < 0.5f; }, 4s)) << "dived";
    user.buttonUp(*dive);

    // Flying, the air holds him where he stops climbing, and only the button brings him down.
    goTo(tower, flyPad, 0);
    ASSERT_TRUE(world.runUntil([&] { return fly->flyModeActive; }, 1s));
    user.buttonDown(GamepadButton::A);
    ASSERT_TRUE(world.runUntil([&] { return height() > 4; }, 6s)) << "A climbs";
    user.buttonUp(GamepadButton::A);
    world.run(3s);
    const std::optional<GamepadButton> down = buttonFor(tower, "down");
    ASSERT_TRUE(down);
    user.buttonDown(*down);
    EXPECT_TRUE(world.runUntil([&] { return player->checkIfPlayerOnGroundWithRaycast(); }, 6s)) << "sank to the ground";
    user.buttonUp(*down);
}

TEST_P(AirAndWaterStation, ASteadyFrameOfEachAllocatesNothing)
{
    goTo(pool, {0, surfaceHeight - 1.2f, 2}, 0);
    ASSERT_TRUE(world.runUntil([&] { return player->isSwimModeActive(); }, 2s));
    user.keyDown(KeyCode::W);
    EXPECT_EQ(allocationsOverSteadyFrames(), 0) << "swimming at the surface";
    user.keyDown(KeyCode::C);
    EXPECT_EQ(allocationsOverSteadyFrames(), 0) << "diving";
    user.keyUp(KeyCode::C);
    user.keyUp(KeyCode::W);

    goTo(tower, jetpackPad, 0);
    ASSERT_TRUE(world.runUntil([&] { return jetpack->jetPackEquiped; }, 1s));
    user.keyDown(KeyCode::Space);
    EXPECT_EQ(allocationsOverSteadyFrames(), 0) << "thrusting, the fuel shown";
    user.keyUp(KeyCode::Space);
    world.runUntil([&] { return position().y < 0.2f; }, 4s);
    user.press(KeyCode::LeftControl);

    goTo(tower, flyPad, 0);
    ASSERT_TRUE(world.runUntil([&] { return fly->flyModeActive; }, 1s));
    user.keyDown(KeyCode::Space);
    EXPECT_EQ(allocationsOverSteadyFrames(), 0) << "flying";
    user.keyUp(KeyCode::Space);
    user.press(KeyCode::LeftControl);

    goTo(tower, atTheSlideHead, 180);
    user.keyDown(KeyCode::W);
    ASSERT_TRUE(world.runUntil([&] { return slide->slideActive; }, 3s));
    world.run(0.1s);
    const AllocationCounter sliding;
    world.run(0.5s);
    EXPECT_EQ(sliding.count(), 0) << "sliding";
    user.keyUp(KeyCode::W);

    goTo(tower, {0, 30, 8}, 0);
    ASSERT_TRUE(world.runUntil([&] { return freeFall->freeFallActive; }, 1s));
    const AllocationCounter falling;
    world.run(0.2s);
    EXPECT_EQ(falling.count(), 0) << "falling freely";
    user.press(KeyCode::LeftControl);
    ASSERT_TRUE(world.runUntil([&] { return glider->paragliderModeActive; }, 1s));
    // Once the view has gone back from the free fall's, and the physics' lists have grown to the scene's contacts.
    world.run(2s);
    EXPECT_EQ(allocationsOverSteadyFrames(), 0) << "gliding";
}

INSTANTIATE_TEST_SUITE_P(Views, AirAndWaterStation, testing::Values(View::third, View::first),
                         [](const testing::TestParamInfo<View>& info) {
                             return info.param == View::third ? "ThirdPerson" : "FirstPerson";
                         });

}

namespace Torvane {
namespace {

class PhoneAirAndWater : public testing::Test, public PlaySession {
protected:
    PhoneAirAndWater() : PlaySession(60, true)
    {
        swim = player->getComponent<swimSystem>();
        jetpack = player->getComponent<jetpackSystem>();
        glider = player->getComponent<paragliderSystem>();
    }

    void pushStick(float pixels) { thumbs.pushStick(pixels); }
    void releaseStick() { thumbs.releaseStick(); }
    void holdButton(std::string_view button, TestWorld::Seconds duration) { thumbs.holdButton(button, duration); }
    void tap(std::string_view button) { holdButton(button, 0.05s); }
    float height() const { return player->playerTransform->position().y; }

    Ref<swimSystem> swim;
    Ref<jetpackSystem> jetpack;
    Ref<paragliderSystem> glider;
    PhoneThumbs thumbs{world, user};
};

}

TEST_F(PhoneAirAndWater, TheStickSwimsJumpClimbsOutAndTheButtonsThrustAndGlide)
{
    // In the deep end the stick swims; Jump at the deck's wall climbs out.
    goTo(pool, {-3.65f, surfaceHeight - 1.25f, 2}, facingTheDeck);
    ASSERT_TRUE(world.runUntil([&] { return swim->currentlyOnSurface; }, 2s));
    world.run(0.5s);
    tap("Touch Buttons/On Foot/Jump");
    ASSERT_TRUE(world.runUntil([&] { return player->isActionActive(); }, 1s)) << "the climb out";
    ASSERT_TRUE(world.runUntil([&] { return !player->isActionActive(); }, 4s));
    world.run(0.5s);
    EXPECT_NEAR(position().y, deckHeight, 0.1f);
    EXPECT_FALSE(swim->swimSystemActive);

    // Jump held thrusts the jetpack.
    goTo(tower, jetpackPad, 0);
    ASSERT_TRUE(world.runUntil([&] { return jetpack->jetPackEquiped; }, 1s));
    holdButton("Touch Buttons/On Foot/Jump", 2s);
    EXPECT_GT(position().y, 1.5f);
    ASSERT_TRUE(world.runUntil([&] { return position().y < 0.2f; }, 4s));
    tap("Touch Buttons/On Foot/Roll");
    EXPECT_FALSE(jetpack->jetPackEquiped);

    // Off the tower's top, Roll opens the glider.
    goTo(tower, onTheTopsWestEdge, -90);
    pushStick(90);
    ASSERT_TRUE(world.runUntil([&] { return !player->isPlayerOnGround(); }, 2s));
    releaseStick();
    tap("Touch Buttons/On Foot/Roll");
    EXPECT_TRUE(world.runUntil([&] { return glider->paragliderModeActive; }, 1s));
}

}
