// The airfield of "Training Ground": the aeroplane taken off, flown round a circuit and landed, by keyboard and mouse,
// by gamepad and by finger.
#include "camera/vehicle/vehicleCameraController.h"
#include "core/utilities/TVN_Utils.h"
#include "input/touch/touchButtonListener.h"
#include "platform/app/AllocationCounter.h"
#include "platform/scene/search.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/text/Text.h"
#include "play/campaign/crowding.h"
#include "support/PlaySession.h"
#include "support/testing.h"
#include "ui/menus/menuPause.h"
#include "vehicles/aircraft/airCraftController.h"
#include "vehicles/manager/vehicleHUDManager.h"
#include "vehicles/panels/shipInterfaceInfo.h"
#include "vehicles/seats/IKDrivingSystem.h"

namespace Torvane {
namespace {

// Pictures for a person to look at, when TORVANE_SCREENSHOTS names a folder.
void snap(const std::string& name)
{
    if (const char* folder = std::getenv("TORVANE_SCREENSHOTS"))
        TestUser::screenshot(std::string(folder) + "/" + name + ".png");
}

/// How the plane is flown in a test: the keys, buttons or touches that take off, pitch, turn and get out.
struct Pilot {
    std::function<void()> landOrTakeOff;
    std::function<void(float pitch, float turn)> fly;  ///< Held until the next call; -1 to 1 each.
    std::function<void()> getInOrOut;
};

class Airfield : public PlaySession {
protected:
    explicit Airfield(bool phone = false) : PlaySession(60, phone)
    {
        hub = findObject("Airfield/Parked Aeroplane")->getComponent<vehicleHUDManager>();
        plane = hub->mainVehicleController.as<airCraftController>();
    }

    Ref<vehicleHUDManager> hub;
    Ref<airCraftController> plane;

    float height() const { return hub->transform()->position().y; }

    /// Stands the player a step out from the cockpit's left side, facing it.
    void standByCockpit()
    {
        const Ref<Transform> vehicle = hub->transform();
        const Vec3 outside = vehicle->find("Seat Actions/Driver Get In")->position() - vehicle->right() * 0.8f;
        const Quat facing = Quat::lookRotation(vehicle->right(), Vec3::up);
        player->playerTransform->setPose(outside, facing);
        player->playerCameraTransform->setPose(outside, facing);
        player->setPlayerVelocityToZero();
        world.run(0.3s);
    }

    /// Climbs in by the keys and sits a second: false when he never gets in.
    bool seatedByKeys()
    {
        standByCockpit();
        user.press(KeyCode::E);
        if (!world.runUntil([&] { return hub->isBeingDriven; }, 8s)) return false;
        world.run(1s);
        return true;
    }

    /// Seated, takes off by the key: false when the engine never starts.
    bool airborneByKeys()
    {
        if (!seatedByKeys()) return false;
        user.press(KeyCode::R);
        return world.runUntil([&] { return plane->enginesOn; }, 4s);
    }

    /// The compass heading of the nose, in degrees: 0 north along +z, 90 east along +x.
    float heading() const
    {
        const Vec3 ahead = hub->transform()->forward();
        return Math::atan2(ahead.x, ahead.z) * Math::radToDeg;
    }

    /// Once the landing has begun, runs until it stands on the ground, and checks that it sank onto the ring it showed
    /// as the landing began: it once stopped dead in the air, hung there half a second while it turned level, and
    /// dropped onto the road under twice its weight. False when it never comes to rest.
    bool sinksOntoTheRing(Vec3 ring)
    {
        float fastestSink = 0;
        const bool down = world.runUntil(
            [&] {
                fastestSink = std::max(fastestSink, -hub->mainRigidbody->velocity().y);
                return height() < 0.5f && hub->mainRigidbody->velocity().length() < 0.3f;
            },
            15s);
        EXPECT_LT(fastestSink, 6) << "it dropped rather than sank";
        const Vec3 landed = hub->transform()->position();
        EXPECT_LT(Vec3::distance(landed.withY(0), ring.withY(0)), 15) << "short of the ring it showed";
        return down;
    }

    /// Flies toward a heading at a height, for one frame: the nose is held up or down by up to 15 degrees toward the
    /// height, and the turn keys swing it round.
    void steer(const Pilot& pilot, float towardHeading, float targetHeight)
    {
        const float turn = Math::clamp(Math::deltaAngle(heading(), towardHeading) / 20, -1.0f, 1.0f);
        const float noseUp = Math::asin(Math::clamp(hub->transform()->forward().y, -1.0f, 1.0f)) * Math::radToDeg;
        const float wanted = Math::clamp((targetHeight - height()) * 1.5f, -15.0f, 15.0f);
        // Forward on the stick dives; back on it climbs.
        pilot.fly(Math::clamp((noseUp - wanted) / 8, -1.0f, 1.0f), turn);
        world.step();
    }

    /// Gets in, takes off, flies north, turns round, comes back south along the street and lands on the road.
    void flyACircuit(const Pilot& pilot, const std::string& shots)
    {
        standByCockpit();
        pilot.getInOrOut();
        ASSERT_TRUE(world.runUntil([&] { return hub->isBeingDriven; }, 8s));
        world.run(1s);
        EXPECT_TRUE(plane->isTurnedOn);
        EXPECT_FALSE(plane->enginesOn) << "switched on, it is only armed";
        EXPECT_LT(height(), 0.3f);
        snap(shots + "_seated");

        // Take off: straight up off its wheels, then the engine pulls it forward.
        pilot.landOrTakeOff();
        world.run(1s);
        EXPECT_TRUE(plane->takeOff);
        EXPECT_FALSE(plane->enginesOn);
        EXPECT_GT(height(), 4);
        ASSERT_TRUE(world.runUntil([&] { return plane->enginesOn; }, 2s));
        const Vec3 start = hub->transform()->position();
        for (int i = 0; i < 60 * 2; i++) steer(pilot, 0, 30);
        EXPECT_GT(hub->transform()->position().z - start.z, 20) << "it flies north";
        snap(shots + "_take_off");

        // A circuit over the eastern lots: north up the street, round to the right, south behind the lots, round to
        // the right again over the south end, and back north along the road, sinking to land on the runway. The turn
        // over the south end is flown at 18 m, clear of its roofs: a pilot with the stick full or nothing swings wide
        // there, and by how much turns on the last digits of the flight, which differ between processors.
        const auto place = [&] { return hub->transform()->position(); };
        const auto flyUntil = [&](float toward, float atHeight, const std::function<bool()>& done) {
            for (int i = 0; i < 60 * 20 && !done(); i++) steer(pilot, toward, atHeight);
        };
        flyUntil(0, 25, [&] { return place().z > 25; });
        flyUntil(90, 25, [&] { return Math::abs(Math::deltaAngle(heading(), 90)) < 10; });
        snap(shots + "_banking");
        flyUntil(180, 25, [&] { return Math::abs(Math::deltaAngle(heading(), 180)) < 10; });
        EXPECT_LT(hub->transform()->forward().z, -0.8f) << "it has turned round";
        EXPECT_NEAR(height(), 25, 8);
        snap(shots + "_turned");
        flyUntil(180, 25, [&] { return place().z < 0; });
        flyUntil(180, 18, [&] { return place().z < -70; });
        flyUntil(270, 18, [&] { return Math::abs(Math::deltaAngle(heading(), 270)) < 10; });
        const auto lineUp = [&] { return -Math::clamp(place().x * 4, -50.0f, 50.0f); };
        for (int i = 0; i < 60 * 20 && !(plane->canLand && height() < 12 && place().z > -60); i++)
            steer(pilot, lineUp(), 9);
        ASSERT_TRUE(plane->canLand);
        EXPECT_TRUE(findObject("Airfield/Parked Aeroplane/Land Mark")->activeInHierarchy());
        snap(shots + "_land_mark");

        pilot.fly(0, 0);
        const Vec3 ring = findObject("Airfield/Parked Aeroplane/Land Mark")->transform()->position();
        const float cruise = hub->mainRigidbody->velocity().length();
        pilot.landOrTakeOff();
        world.step();
        EXPECT_FALSE(plane->enginesOn);
        EXPECT_TRUE(plane->landing);
        // It slows as it sinks onto the ring.
        world.step(5);
        EXPECT_GT(hub->mainRigidbody->velocity().length(), cruise * 0.7f) << "stopped dead in the air";
        ASSERT_TRUE(sinksOntoTheRing(ring));
        world.run(1s);
        EXPECT_GT(Vec3::dot(hub->transform()->up(), Vec3::up), 0.95f) << "on its wheels";
        EXPECT_LT(Math::abs(place().x), 3.5f) << "on the road";
        EXPECT_GT(place().z, -62) << "short of the spell court";
        EXPECT_TRUE(hub->isBeingDriven);
        snap(shots + "_landed");

        pilot.getInOrOut();
        ASSERT_TRUE(world.runUntil([&] { return hub->IKDrivingManager->passengerGameObjectList.empty(); }, 8s));
        world.run(1s);
        EXPECT_TRUE(player->isPlayerOnGround());
        EXPECT_FALSE(plane->isTurnedOn);
        EXPECT_TRUE(world.takeFaults().empty());
    }
};

class AirfieldByKeyboard : public testing::Test, public Airfield {};

TEST_F(AirfieldByKeyboard, InFirstPersonThePilotFliesFromHisSeatAndLands)
{
    standByCockpit();
    user.press(KeyCode::E);
    ASSERT_TRUE(world.runUntil([&] { return hub->isBeingDriven; }, 8s));
    world.run(0.5s);
    user.press(KeyCode::V);
    world.run(0.5s);
    EXPECT_EQ(hub->vehicleCameraManager->currentStateName, "First Person");
    user.press(KeyCode::R);
    ASSERT_TRUE(world.runUntil([&] { return plane->enginesOn; }, 4s));
    world.run(1.5s);
    const Vec3 eyes = hub->transform()->find("First Person Eyes")->position();
    EXPECT_LT(Vec3::distance(player->mainCameraTransform->position(), eyes), 0.5f) << "the view is from his seat";
    snap("aeroplane_first_person");

    // Sinking back to the road, the same button lands it.
    user.keyDown(KeyCode::W);
    EXPECT_TRUE(world.runUntil([&] { return plane->canLand && height() < 12; }, 6s));
    user.keyUp(KeyCode::W);
    user.press(KeyCode::R);
    EXPECT_TRUE(world.runUntil([&] { return height() < 0.5f && hub->mainRigidbody->velocity().length() < 0.3f; }, 12s));
    EXPECT_FALSE(plane->enginesOn);
    user.press(KeyCode::V);
    world.run(0.5s);
    EXPECT_EQ(hub->vehicleCameraManager->currentStateName, "Third Person");
    EXPECT_TRUE(world.takeFaults().empty());
}

// Seated, the switch is on but the propeller still: the panel under the compass names the key that takes off, and
// reads the speed in metres a second, as the vehicle panel does.
TEST_F(AirfieldByKeyboard, ThePanelNamesTheTakeOffKeyAndTheSpeedsUnit)
{
    ASSERT_TRUE(seatedByKeys());
    const std::string hint = "Airfield/Parked Aeroplane/Instrument Panel/Canvas/Take Off Hint/";
    ASSERT_TRUE(findObject(hint + "Desktop")->activeInHierarchy());
    EXPECT_EQ(findObject(hint + "Desktop")->getComponent<Text>()->text(), "R: take off, and land on the ring");
    EXPECT_EQ(
        findObject("Airfield/Parked Aeroplane/Instrument Panel/Canvas/Frame/Engines")->getComponent<Text>()->text(),
        "Propeller");

    user.press(KeyCode::R);
    ASSERT_TRUE(world.runUntil([&] { return plane->enginesOn; }, 4s));
    world.run(2s);
    snap("aeroplane_hint_and_units");
    const std::string speed =
        findObject("Airfield/Parked Aeroplane/Instrument Panel/Canvas/Frame/Speed/Value")->getComponent<Text>()->text();
    EXPECT_TRUE(speed.ends_with(" m/s")) << speed;
    EXPECT_EQ(findObject("Vehicle Speed Unit")->getComponent<Text>()->text(), "m/s");
    EXPECT_TRUE(world.takeFaults().empty());
}

// The instrument panel lay over the pause menu, sharp over its blur, as Escape paused the flight: its canvas stood in
// front of the player's. It now lies behind it, and shows again as the flight goes on.
TEST_F(AirfieldByKeyboard, ThePauseMenuCoversTheInstrumentPanel)
{
    ASSERT_TRUE(seatedByKeys());
    const Ref<SceneObject> panel = findObject("Airfield/Parked Aeroplane/Instrument Panel/Canvas");
    const Ref<SceneObject> pauseScreens = findObject("Pause Layer/Pause Screens", Inactive::include);
    ASSERT_TRUE(panel && pauseScreens);
    ASSERT_TRUE(panel->activeInHierarchy());

    user.press(KeyCode::Escape);
    world.run(0.5s);
    ASSERT_TRUE(findInScene<menuPause>()->gamePaused);
    TestUser::screenshot("aeroplane_paused.png");
    EXPECT_LT(panel->getComponent<Canvas>()->sortingOrder, Canvas::rootOf(pauseScreens->transform())->sortingOrder)
        << "the instrument panel is drawn over the pause menu";

    user.press(KeyCode::Escape);
    world.run(0.5s);
    EXPECT_FALSE(findInScene<menuPause>()->gamePaused);
    EXPECT_TRUE(panel->activeInHierarchy());
    TestUser::screenshot("aeroplane_resumed.png");
    EXPECT_TRUE(world.takeFaults().empty());
}

// From the take-off the nose is pushed down for two seconds, as a new pilot does: it dives, but it is still in the air
// and right way up, and back on the stick it climbs again.
TEST_F(AirfieldByKeyboard, ForwardHeldTwoSecondsDivesWithoutFlippingIntoTheRoad)
{
    ASSERT_TRUE(airborneByKeys());
    user.keyDown(KeyCode::S);
    world.run(1.5s);
    user.keyUp(KeyCode::S);
    world.run(1s);
    ASSERT_GT(height(), 12);
    const auto noseUp = [&] { return Math::asin(hub->transform()->forward().y) * Math::radToDeg; };

    const float climbing = noseUp();
    user.keyDown(KeyCode::W);
    world.run(2s);
    user.keyUp(KeyCode::W);
    EXPECT_GT(climbing - noseUp(), 25) << "it pitches down";
    EXPECT_LT(climbing - noseUp(), 60);
    EXPECT_GT(height(), 3);
    EXPECT_GT(Vec3::dot(hub->transform()->up(), Vec3::up), 0.5f) << "right way up";

    user.keyDown(KeyCode::S);
    world.run(2.5s);
    user.keyUp(KeyCode::S);
    EXPECT_GT(hub->transform()->forward().y, 0) << "climbing again";
    EXPECT_GT(height(), 3);
    EXPECT_TRUE(world.takeFaults().empty());
}

// Too high for the ring, the button cuts the engine: the aeroplane comes down under its weight, and the button starts
// it again before it reaches the roofs.
TEST_F(AirfieldByKeyboard, WithTheEngineCutHighUpItComesDownUntilStartedAgain)
{
    ASSERT_TRUE(airborneByKeys());
    user.keyDown(KeyCode::S);
    ASSERT_TRUE(world.runUntil([&] { return height() > 40; }, 12s));
    user.keyUp(KeyCode::S);
    world.run(0.5s);
    ASSERT_FALSE(plane->canLand);

    user.press(KeyCode::R);
    world.step();
    EXPECT_FALSE(plane->enginesOn);
    EXPECT_FALSE(plane->landing);
    // It coasts on up a little, then falls.
    ASSERT_TRUE(world.runUntil([&] { return hub->mainRigidbody->velocity().y < 0; }, 4s));
    const float top = height();
    world.run(2s);
    EXPECT_LT(height(), top - 12) << "it falls rather than holding its height";

    user.press(KeyCode::R);
    world.step();
    EXPECT_TRUE(plane->enginesOn);
    world.run(1s);
    const float restarted = height();
    world.run(1s);
    EXPECT_GT(height(), restarted - 2) << "the engine holds it again";
    EXPECT_TRUE(world.takeFaults().empty());
}

// Level at some 20 m over the road, the ring below it, R sets it down on the ring as the line under the panel says:
// it slows and sinks, where it once stopped dead in the air and then dropped.
TEST_F(AirfieldByKeyboard, RPressedInFlightOverTheRingSinksItOntoTheRing)
{
    ASSERT_TRUE(airborneByKeys());
    user.keyDown(KeyCode::S);
    ASSERT_TRUE(world.runUntil([&] { return height() > 12; }, 12s));
    user.keyUp(KeyCode::S);
    user.keyDown(KeyCode::W);
    world.runUntil([&] { return hub->transform()->forward().y < 0.03f; }, 5s);
    user.keyUp(KeyCode::W);
    world.run(0.3s);
    ASSERT_TRUE(plane->canLand) << height();
    ASSERT_GT(height(), 15);
    const Vec3 ring = findObject("Airfield/Parked Aeroplane/Land Mark")->transform()->position();
    const float cruise = hub->mainRigidbody->velocity().length();

    user.press(KeyCode::R);
    world.run(0.25s);
    EXPECT_GT(hub->mainRigidbody->velocity().length(), cruise * 0.4f) << "stopped dead in the air";
    snap("aeroplane_sinking_onto_the_ring");
    ASSERT_TRUE(sinksOntoTheRing(ring));
    world.run(1s);
    EXPECT_GT(Vec3::dot(hub->transform()->up(), Vec3::up), 0.95f) << "on its wheels";
    EXPECT_GT(hub->healthAmount, hub->maxHealthAmount * 0.9f) << "set down, not crashed";

    // Down without the turn onto the ground, it takes off again from where it sits.
    user.press(KeyCode::R);
    world.run(1s);
    EXPECT_GT(height(), 4);
    EXPECT_TRUE(world.runUntil([&] { return plane->enginesOn; }, 2s));
    EXPECT_TRUE(world.takeFaults().empty());
}

// A wall flown into nose first stalls the engines and the aeroplane falls; where it once pressed on against the wall
// and hung there without speed, or was held on its side and climbed along the town's unseen east wall.
class AirfieldIntoAWall : public testing::Test, public Airfield {
protected:
    /// The turn keys and the stick, each held only while the wish lasts.
    int pitchHeld = 0, turnHeld = 0;
    void hold(KeyCode negative, KeyCode positive, int& held, float value)
    {
        user.holdEither(negative, positive, held, value);
    }
    const Pilot keys{
        .landOrTakeOff = [this] { user.press(KeyCode::R); },
        .fly =
            [this](float pitch, float turn) {
                hold(KeyCode::S, KeyCode::W, pitchHeld, pitch);
                hold(KeyCode::A, KeyCode::D, turnHeld, turn);
            },
        .getInOrOut = [this] { user.press(KeyCode::E); },
    };

    float speed() const { return hub->mainRigidbody->velocity().length(); }

    /// Steps, flying as `fly` says, until the aeroplane loses 5 m/s in one step against something: false when it
    /// never does within `limit`.
    bool meetsSomething(const std::function<void()>& fly, TestWorld::Seconds limit)
    {
        float before = speed();
        return world.runUntil(
            [&] {
                fly();
                const float now = speed();
                const bool hit = now < before - 5;
                before = now;
                return hit;
            },
            limit);
    }

    /// With the keys let go, four seconds after it met the wall at `contact`: it has come down, lies still, and never
    /// climbed along the wall.
    void fallsFrom(Vec3 contact, const std::string& shot)
    {
        keys.fly(0, 0);
        float highest = contact.y;
        world.step();
        EXPECT_FALSE(plane->enginesOn) << "the engines stall against the wall";
        for (int i = 0; i < 60 * 4; i++) {
            world.step();
            highest = std::max(highest, height());
            if (i == 60) snap(shot + "_falling");
        }
        snap(shot + "_fallen");
        EXPECT_LT(highest, contact.y + 2) << "it climbed along the wall";
        EXPECT_LT(height(), contact.y - 5) << "it hangs on the wall";
        EXPECT_LT(speed(), 1) << "come to rest";
        EXPECT_TRUE(world.takeFaults().empty());
    }
};

// Four taps of the right turn key at 22 m over the street take it east into the unseen wall at x = 60.
TEST_F(AirfieldIntoAWall, TurnedIntoTheTownsEastWallItStallsAndFalls)
{
    ASSERT_TRUE(airborneByKeys());
    world.run(2.5s);
    user.keyDown(KeyCode::S);
    world.run(0.6s);
    user.keyUp(KeyCode::S);
    world.run(1.5s);
    // Each tap 0.4 s, a second apart; it may meet the wall before the last.
    int frame = 0;
    const auto taps = [&] {
        hold(KeyCode::A, KeyCode::D, turnHeld, frame < 4 * 84 && frame % 84 < 24 ? 1 : 0), frame++;
    };
    ASSERT_TRUE(meetsSomething(taps, 14s));
    keys.fly(0, 0);
    const Vec3 contact = hub->transform()->position();
    EXPECT_GT(contact.x, 55) << "it met the east wall";
    EXPECT_GT(contact.y, 15);
    fallsFrom(contact, "aeroplane_east_wall");
}

// Turned east at 12 m straight after the take-off, it flies into the face of the first building past the street.
TEST_F(AirfieldIntoAWall, FlownIntoABuildingsFaceItStallsAndFalls)
{
    ASSERT_TRUE(airborneByKeys());
    ASSERT_TRUE(meetsSomething([&] { steer(keys, 90, 12); }, 6s));
    const Vec3 contact = hub->transform()->position();
    EXPECT_GT(contact.y, 8);
    EXPECT_LT(contact.x, 50) << "a building, not the boundary";
    fallsFrom(contact, "aeroplane_building");
}

// Met at a slant, the wall meets the wing first, whose tip reaches 3.7 m out from the hull: the blow swings the
// aeroplane round off the wall. It once met the wall with the hull alone, its box ending at the wings' hinges, and flew
// on along the wall on its side, the outer wing inside the wall, until the stick took it away.
TEST_F(AirfieldIntoAWall, AWingThatMeetsTheEastWallSwingsItOffTheWall)
{
    ASSERT_TRUE(airborneByKeys());
    ASSERT_TRUE(world.runUntil(
        [&] {
            steer(keys, 0, 30);
            return hub->transform()->position().z > -25;
        },
        10s));
    float before = speed();
    ASSERT_TRUE(world.runUntil(
        [&] {
            steer(keys, 15, 30);
            const float now = speed();
            const bool met = now < before - 1 && hub->transform()->position().x > 50;
            before = now;
            return met || hub->transform()->position().x > 58;
        },
        20s))
        << hub->transform()->position().x << " " << hub->transform()->position().z;
    keys.fly(0, 0);
    const Vec3 contact = hub->transform()->position();
    EXPECT_LT(contact.x, 57) << "the wing, not the hull, met the wall at x = 60";

    float nearest = 60 - contact.x, steepestBankByTheWall = 0;
    for (int i = 0; i < 60 * 3; i++) {
        world.step();
        const Transform& hull = *hub->transform();
        const float off = 60 - hull.position().x;
        nearest = std::min(nearest, off);
        if (off < 4)
            steepestBankByTheWall =
                std::max(steepestBankByTheWall, std::abs(Math::deltaAngle(hull.eulerAngles().z, 0)));
        if (i == 30) snap("aeroplane_wing_meets_the_wall");
    }
    EXPECT_GT(nearest, 2.5f) << "the wing went into the wall";
    EXPECT_LT(steepestBankByTheWall, 45) << "it lay on its side along the wall";
    EXPECT_LT(hub->transform()->position().x, 54) << "swung off the wall";
    EXPECT_FALSE(plane->enginesOn) << "the nose, swung round into the wall, stalls the engines";
    EXPECT_TRUE(world.takeFaults().empty());
}

TEST_F(AirfieldByKeyboard, ASteadyFrameOfFlightAllocatesNothing)
{
    standByCockpit();
    user.press(KeyCode::E);
    ASSERT_TRUE(world.runUntil([&] { return hub->isBeingDriven; }, 8s));
    world.run(0.5s);
    user.press(KeyCode::R);
    ASSERT_TRUE(world.runUntil([&] { return plane->enginesOn; }, 4s));
    world.run(1s);

    const AllocationCounter allocations;
    world.step(30);
    EXPECT_EQ(allocations.count(), 0);
}

/// Where a text's words end on the screen, in pixels: a left-aligned text runs right from its rectangle's left edge.
float wordsEnd(const Ref<SceneObject>& widget)
{
    const campaign::Box box = campaign::boxOf(widget);
    const Ref<RectTransform> rect = widget->getComponent<RectTransform>();
    const float pixelsPerUnit = (box.max.x - box.min.x) / rect->size().x;
    return box.min.x + widget->getComponent<Text>()->preferredSize().x * pixelsPerUnit;
}

/// Where a right-aligned text's words begin on the screen, in pixels.
float wordsStart(const Ref<SceneObject>& widget)
{
    const campaign::Box box = campaign::boxOf(widget);
    const Ref<RectTransform> rect = widget->getComponent<RectTransform>();
    const float pixelsPerUnit = (box.max.x - box.min.x) / rect->size().x;
    return box.max.x - widget->getComponent<Text>()->preferredSize().x * pixelsPerUnit;
}

// What the pilot reads as he sits in: the instrument panel under the compass and the vehicle settings at the left lie
// clear of each other, each reading's name and value keep to one line with a gap before the next reading, and the near
// view's name stands clear of its state; in English, and in Spanish, whose words are longer.
TEST_F(AirfieldByKeyboard, ThePilotsPanelsAndTheirWordsLieClearOfOneAnother)
{
    standByCockpit();
    user.press(KeyCode::E);
    ASSERT_TRUE(world.runUntil([&] { return hub->isBeingDriven; }, 8s));
    world.run(0.5s);

    const std::string frame = "Airfield/Parked Aeroplane/Instrument Panel/Canvas/Frame";
    const std::string instruments = frame + "/";
    const std::string settings = "Airfield/Parked Aeroplane/Settings Panel/Canvas/Frame";
    const auto expectClear = [&](const char* language) {
        SCOPED_TRACE(language);
        EXPECT_FALSE(campaign::boxOf(findObject(frame)).overlaps(campaign::boxOf(findObject(settings))));

        const char* readings[] = {"Speed", "Altitude", "Heading", "Pitch", "Roll", "Can Land", "Engines"};
        for (size_t index = 0; index < std::size(readings); ++index) {
            const Ref<SceneObject> name = findObject(instruments + readings[index]);
            const Ref<SceneObject> value = findObject(instruments + readings[index] + "/Value");
            const float right = index + 1 < std::size(readings)
                                    ? campaign::boxOf(findObject(instruments + readings[index + 1])).min.x
                                    : campaign::boxOf(findObject(frame)).max.x;
            for (const Ref<SceneObject>& words : {name, value}) {
                SCOPED_TRACE(words->path() + ": " + words->getComponent<Text>()->text());
                const Ref<Text> text = words->getComponent<Text>();
                EXPECT_LT(text->preferredSize().y, text->fontSize() * 1.5f) << "on one line";
                EXPECT_LT(wordsEnd(words), right - 4) << "with a gap before the next";
            }
        }
        EXPECT_LT(wordsEnd(findObject(settings + "/Near View/Label")),
                  wordsStart(findObject(settings + "/Near View/State")) - 4);
    };
    snap("aeroplane_panels");
    expectClear("English");

    user.press(KeyCode::Escape);
    world.run(0.5s);
    user.click("Settings Buttons/Language");
    user.click("Language Menu/Body/Spanish");
    user.click("Language Menu/Footer/Back");
    user.press(KeyCode::Escape);
    world.run(0.5s);
    snap("aeroplane_panels_spanish");
    expectClear("Spanish");
    // The panel's own words are Spanish too: it may land here, its engine is off, and so is the near view.
    EXPECT_EQ(findObject(instruments + "Can Land/Value")->getComponent<Text>()->text(), "SÍ");
    EXPECT_EQ(findObject(instruments + "Engines/Value")->getComponent<Text>()->text(), "NO");
    EXPECT_EQ(findObject(settings + "/Near View/State")->getComponent<Text>()->text(), "No");
}

TEST_F(AirfieldByKeyboard, TheAeroplaneTakesOffFliesACircuitAndLands)
{
    snap("aeroplane_parked");
    // Each key goes down or up only as the wish changes: every press or release takes a frame of its own.
    int pitchHeld = 0, turnHeld = 0;
    const auto hold = [this](KeyCode negative, KeyCode positive, int& held, float value) {
        user.holdEither(negative, positive, held, value);
    };
    const Pilot keys{
        .landOrTakeOff = [this] { user.press(KeyCode::R); },
        .fly =
            [&](float pitch, float turn) {
                hold(KeyCode::S, KeyCode::W, pitchHeld, pitch);
                hold(KeyCode::A, KeyCode::D, turnHeld, turn);
            },
        .getInOrOut = [this] { user.press(KeyCode::E); },
    };
    flyACircuit(keys, "aeroplane_keyboard");
}

}
}

namespace Torvane {
namespace {

/// A stick pushed all the way, or left alone, as a player mostly does.
float fullOrNone(float value)
{
    return value < -0.3f ? -1 : value > 0.3f ? 1 : 0;
}

class AirfieldByGamepad : public testing::Test, public Airfield {};

TEST_F(AirfieldByGamepad, TheAeroplaneTakesOffFliesACircuitAndLands)
{
    user.plugInGamepad();
    world.run(0.3s);
    // The stick moves only as the wish changes: every move takes a frame of its own.
    Vec2 held;
    const Pilot pad{
        .landOrTakeOff = [this] { user.press(GamepadButton::RightBumper); },
        .fly =
            [&](float pitch, float turn) {
                const Vec2 wanted(fullOrNone(turn), fullOrNone(pitch));
                if (wanted == held) return;
                user.moveLeftStick(wanted);
                held = wanted;
            },
        .getInOrOut = [this] { user.press(GamepadButton::Y); },
    };
    flyACircuit(pad, "aeroplane_gamepad");
}

// The line under the instrument panel names the gamepad's take-off button once the gamepad is what is played.
TEST_F(AirfieldByGamepad, ThePanelNamesTheBumperThatTakesOff)
{
    user.plugInGamepad();
    world.run(0.6s);
    standByCockpit();
    user.press(GamepadButton::Y);
    ASSERT_TRUE(world.runUntil([&] { return hub->isBeingDriven; }, 8s));
    world.run(1s);
    const std::string hint = "Airfield/Parked Aeroplane/Instrument Panel/Canvas/Take Off Hint/";
    EXPECT_TRUE(findObject(hint + "Gamepad")->activeInHierarchy());
    EXPECT_FALSE(findObject(hint + "Desktop", Inactive::include)->activeInHierarchy());
    EXPECT_EQ(findObject(hint + "Gamepad")->getComponent<Text>()->text(), "RB: take off, and land on the ring");
}

class AirfieldByTouch : public testing::Test, public Airfield {
protected:
    AirfieldByTouch() : Airfield(true) {}

    static bool shown(std::string_view path)
    {
        const auto found = findObject(path);
        return found && found->activeInHierarchy();
    }
};

TEST_F(AirfieldByTouch, TheAeroplaneTakesOffFliesACircuitAndLandsByFinger)
{
    // The thumb on the left of the screen is the stick: pushed up it dives, pulled down it climbs, aside it turns.
    const Vec2 thumb{Screen::width() * 0.15f, Screen::height() * 0.3f};
    bool thumbDown = false;
    Vec2 held;
    const Pilot finger{
        .landOrTakeOff =
            [this] {
                user.fingerDown(1, TestUser::centreOf("Touch Buttons/Vehicle/Ascend"));
                user.fingerUp(1);
            },
        .fly =
            [&](float pitch, float turn) {
                const Vec2 wanted(fullOrNone(turn), fullOrNone(pitch));
                if (wanted == held && thumbDown) return;
                if (!thumbDown) {
                    user.fingerDown(0, thumb);
                    thumbDown = true;
                }
                user.fingerMove(0, thumb + wanted * 80);
                held = wanted;
            },
        .getInOrOut =
            [&] {
                if (thumbDown) user.fingerUp(0);
                thumbDown = false;
                user.click("Touch Buttons/General/Use");
            },
    };

    standByCockpit();
    ASSERT_TRUE(shown("Touch Buttons/General/Use"));
    flyACircuit(finger, "aeroplane_touch");
    EXPECT_FALSE(shown("Touch Buttons/Vehicle/Ascend")) << "gone with the aeroplane";
}

TEST_F(AirfieldByTouch, TheAeroplanesButtonsShowWhileItIsFlown)
{
    standByCockpit();
    user.click("Touch Buttons/General/Use");
    ASSERT_TRUE(world.runUntil([&] { return hub->isBeingDriven; }, 8s));
    world.run(0.5s);
    EXPECT_TRUE(shown("Touch Buttons/Vehicle/Ascend"));
    EXPECT_TRUE(shown("Touch Buttons/Vehicle/Turn Left"));
    EXPECT_TRUE(shown("Touch Buttons/Vehicle/Turn Right"));
    EXPECT_FALSE(shown("Touch Buttons/Vehicle/Descend")) << "the helicopter's, not the aeroplane's";
    EXPECT_FALSE(shown("Touch Buttons/Vehicle/Flight Stick"));
    EXPECT_TRUE(shown("Airfield/Parked Aeroplane/Instrument Panel/Canvas"));
    // The line under the panel names the button that takes off, as the phone's buttons name it.
    EXPECT_TRUE(shown("Airfield/Parked Aeroplane/Instrument Panel/Canvas/Take Off Hint/Phone"));
    EXPECT_FALSE(shown("Airfield/Parked Aeroplane/Instrument Panel/Canvas/Take Off Hint/Desktop"));
    snap("aeroplane_touch_panel");
}

// The Training Ground gives grenades, and their counter stands left of the weapon's panel, where the aeroplane's
// instrument panel comes down under the compass: it lay under the panel. It fades out while the player sits in, and
// is back as he gets out.
TEST_F(AirfieldByTouch, TheGrenadeCounterGivesWayToTheInstrumentPanel)
{
    const Ref<SceneObject> counter = findObject("Player HUD/Grenades");
    ASSERT_TRUE(counter && counter->activeInHierarchy());
    const auto faded = [&] { return counter->getComponent<CanvasGroup>()->alpha() <= 0; };
    EXPECT_FALSE(faded());
    standByCockpit();
    user.click("Touch Buttons/General/Use");
    ASSERT_TRUE(world.runUntil([&] { return hub->isBeingDriven; }, 8s));
    world.run(0.5s);
    snap("aeroplane_touch_grenades");
    const Ref<SceneObject> frame = findObject("Airfield/Parked Aeroplane/Instrument Panel/Canvas/Frame");
    ASSERT_TRUE(frame->activeInHierarchy());
    EXPECT_TRUE(faded() || !campaign::boxOf(counter).overlaps(campaign::boxOf(frame)))
        << "the counter lies under the panel";
    const Ref<campaign::HudCrowding> crowding = world.add<campaign::HudCrowding>("Hud Crowding");
    for (const std::string& line : crowding->overlapsNow()) EXPECT_EQ(line.find("Grenades"), std::string::npos) << line;

    user.click("Touch Buttons/General/Use");
    ASSERT_TRUE(world.runUntil([&] { return !hub->isBeingDriven; }, 8s));
    EXPECT_TRUE(world.runUntil([&] { return !faded(); }, 4s)) << "the counter did not come back on foot";
    EXPECT_TRUE(counter->activeInHierarchy());
    EXPECT_TRUE(findObject("Touch Buttons/General/Map")->activeInHierarchy());
}

}
}
