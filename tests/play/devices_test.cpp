// The devices station, played by keyboard.
#include "abilities/powers/otherPowers.h"
#include "camera/rig/playerCamera.h"
#include "character/playerComponentsManager.h"
#include "core/utilities/TVN_Utils.h"
#include "damage/health/health.h"
#include "devices/conditions/conditionKinds.h"
#include "devices/doors/doorSystem.h"
#include "devices/interaction/electronicDevice.h"
#include "devices/interaction/interactionObjectMessage.h"
#include "devices/interaction/moveCameraToDevice.h"
#include "devices/interaction/moveDeviceToCamera.h"
#include "devices/interaction/usingDevicesSystem.h"
#include "devices/lasers/laserDevice.h"
#include "devices/lasers/laserReceiver.h"
#include "devices/puzzles/solarSystem.h"
#include "devices/robots/simpleTurretRobot.h"
#include "devices/stations/rechargerStation.h"
#include "inventory/items/currencySystem.h"
#include "inventory/manager/inventoryManager.h"
#include "missions/hud/showMessageOnHUDSystem.h"
#include "support/PlaySession.h"
#include "support/testing.h"
#include "ui/localization/gameLanguageSelector.h"
#include "weapons/firearms/firing/firearm/playerWeaponSystem.h"
#include "weapons/firearms/firing/weaponLaser.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {

namespace {

// Lots are picked by number: 12 stands for the scene object "Lot 12", whose frame the positions
// below are given in, so a place such as {0, 0, 6} is 6 along that lot's own z and not a world
// position.
constexpr int devicesLot = 12;
constexpr int pickupsLot = 8;

/// The text of the inventory's message line, or empty while it is hidden.
std::string inventoryMessage(Ref<inventoryManager> inventory)
{
    const auto line = inventory->usedObjectMessage;
    // A message object that is missing and one that is hidden both read as empty text, so a test
    // expecting a message fails on its comparison instead of reaching through a null reference.
    if (!line || !line->activeInHierarchy()) return "";
    const auto text = line->getComponentInChildren<Text>(Inactive::include);
    return text ? text->text() : "";
}

/// Where a widget lies on the screen.
Rect screenRectOf(Ref<SceneObject> widget)
{
    // The extremes are taken over all the corners, so the result doesn't depend on the order the
    // corners come in, and a turned widget gives the upright rectangle around it.
    const auto corners = widget->getComponent<RectTransform>()->worldCorners();
    Vec2 min = corners[0].xy(), max = corners[0].xy();
    for (const Vec3& corner : corners) {
        min = Vec2(Math::min(min.x, corner.x), Math::min(min.y, corner.y));
        max = Vec2(Math::max(max.x, corner.x), Math::max(max.y, corner.y));
    }
    return Rect::fromMinMax(min, max);
}

class PlayDevices : public testing::Test, public PlaySession {
protected:
    Ref<doorSystem> door(std::string_view name) const { return findObject(name)->getComponent<doorSystem>(); }

    /// Walks up to a door of the row, from the notice's side, and stands before it.
    void walkUpTo(float x)
    {
        // He starts at z 0 of the lot facing heading 0, its +z, so x alone chooses the door. The
        // callers take x from xOf, which keeps the walk lined up if a door is moved along the row.
        goTo(devicesLot, {x, 0, 0}, 0);
        user.hold(KeyCode::W, 1.4s);
    }

    /// Across the lot, of an object of the devices station.
    float xOf(std::string_view path) const
    {
        const auto lot = findObject("Lot 12")->transform();
        // The path is looked up below the lot, so "Walls/Locked Door" has to name the whole chain
        // of children. Turning the world position back into the lot's frame gives the same x that
        // goTo expects.
        return lot->inverseTransformPoint(lot->find(path)->position()).x;
    }

    // These are filled in from player, which the PlaySession base has already set up by then. The
    // prompt and the reading panel come out of devices, so they have to stay declared after it.
    Ref<usingDevicesSystem> devices = player->getComponent<usingDevicesSystem>();
    Ref<interactionObjectMessage> notice = findInScene<interactionObjectMessage>();
    Ref<SceneObject> prompt = devices->iconButton;
    Ref<SceneObject> reading = devices->interactionMessagePanel;
};

TEST_F(PlayDevices, WalkingUpToANoticeShowsItsPromptAndUseReadsIt)
{
    ASSERT_TRUE(notice);
    // From z 6 facing back along -z he is out of the notice's reach. The two checks that follow
    // prove the prompt comes from the walk and wasn't showing from the start.
    goTo(devicesLot, {0, 0, 6}, 180);
    world.run(0.5s);
    EXPECT_FALSE(devices->hasDeviceToUse());
    EXPECT_FALSE(prompt->activeInHierarchy());

    user.hold(KeyCode::W, 2.5s);
    ASSERT_TRUE(world.runUntil([&] { return devices->hasDeviceToUse(); }, 2s));
    world.run(0.2s);
    EXPECT_TRUE(prompt->activeInHierarchy());
    EXPECT_EQ(devices->actionText->text(), "Read");
    EXPECT_EQ(devices->keyText->text(), "[E]");

    user.press(KeyCode::E);
    world.step();
    EXPECT_TRUE(notice->usingDevice);
    EXPECT_TRUE(reading->activeInHierarchy());
    EXPECT_FALSE(prompt->activeInHierarchy());  // Hidden while reading.

    // The second press ends the use at the next step, but the text may stay up for a while after
    // that. The panel is expected to be gone once 6.5 s have passed.
    user.press(KeyCode::E);
    world.step();
    EXPECT_FALSE(notice->usingDevice);
    world.run(6.5s);
    EXPECT_FALSE(reading->activeInHierarchy());

    // Walking away takes it off the list.
    user.hold(KeyCode::S, 3s);
    EXPECT_FALSE(devices->hasDeviceToUse());
    EXPECT_FALSE(prompt->activeInHierarchy());
}

TEST_F(PlayDevices, APromptWhoseUseInputHasNoKeyShowsEmptyBrackets)
{
    goTo(devicesLot, {0, 0, 6}, 180);
    user.hold(KeyCode::W, 2.5s);
    ASSERT_TRUE(world.runUntil([&] { return devices->hasDeviceToUse(); }, 2s));
    world.run(0.2s);
    EXPECT_EQ(devices->keyText->text(), "[E]");

    // Renaming the action to one with no binding leaves no key to show. The prompt is then rebuilt
    // by hand for the same device, since nothing has changed in front of him to make it refresh.
    // The brackets stay, with nothing between them.
    devices->useDevicesActionName = "Unbound Action";
    devices->setCurrentDeviceStringManagerInfo(devices->currentDeviceInfo);
    EXPECT_EQ(devices->keyText->text(), "[]");
}

TEST_F(PlayDevices, ChoosingAnotherDeviceForgetsTheViewedPartButNotThatOneWasFound)
{
    walkUpTo(xOf("Walls/Switch Door/Switch"));
    ASSERT_TRUE(devices->hasDeviceToUse());
    // The three fields are set by hand, as if his view had found a part of the first device.
    // Moving on to the locked door must clear the info and the found object, while the flag stays
    // true, and the checks at the end hold that difference in place.
    devices->secondaryDeviceInfo = devices->currentDeviceInfo;
    devices->currentRaycastFoundObject = devices->objectToUse;
    devices->secondaryDeviceFound = true;

    const auto locked = door("Locked Door");
    walkUpTo(xOf("Walls/Locked Door"));
    ASSERT_TRUE(devices->objectToUse == locked->object());
    EXPECT_FALSE(devices->secondaryDeviceInfo);
    EXPECT_FALSE(devices->currentRaycastFoundObject);
    EXPECT_TRUE(devices->secondaryDeviceFound);
}

TEST_F(PlayDevices, DoorsOpenAsYouComeAndCloseBehind)
{
    for (const char* name : {"Swinging Door", "Sliding Door"}) {
        const auto shut = door(name);
        // Each door gets a fresh start at z 0 in front of it, where it must still be shut.
        // Otherwise a door that was open all along would pass the test.
        goTo(devicesLot, {xOf(std::string("Walls/") + name), 0, 0}, 0);
        EXPECT_TRUE(shut->isDoorClosed()) << name;
        user.hold(KeyCode::W, 1.4s);
        ASSERT_TRUE(world.runUntil([&] { return shut->isDoorOpened(); }, 3s)) << name;

        // He backs off for 2.5 s against the 1.4 s he came, so that he is well out of the door's
        // reach before it is expected to close.
        user.hold(KeyCode::S, 2.5s);
        EXPECT_TRUE(world.runUntil([&] { return shut->isDoorClosed(); }, 3s)) << name;
    }
}

TEST_F(PlayDevices, ASwitchOpensItsDoorAndTheLockedOneStaysShutWithoutItsKey)
{
    const auto switchDoor = door("Switch Door");
    walkUpTo(xOf("Walls/Switch Door/Switch"));
    EXPECT_TRUE(switchDoor->isDoorClosed());
    // Both presses are made from the same spot: the switch works as a toggle and stays the device
    // to use while its door moves.
    user.press(KeyCode::E);
    EXPECT_TRUE(world.runUntil([&] { return switchDoor->isDoorOpened(); }, 3s));
    user.press(KeyCode::E);
    EXPECT_TRUE(world.runUntil([&] { return switchDoor->isDoorClosed(); }, 3s));

    const auto locked = door("Locked Door");
    walkUpTo(xOf("Walls/Locked Door"));
    ASSERT_TRUE(devices->objectToUse == locked->object());
    EXPECT_EQ(devices->actionText->text(), "Use Brass Key");
    user.press(KeyCode::E);
    // Nothing is expected to happen here, so there is no event to wait for. A fixed second gives a
    // door that did open the time to show it.
    world.run(1s);
    EXPECT_TRUE(locked->locked);
    EXPECT_TRUE(locked->isDoorClosed());
}

TEST_F(PlayDevices, TheLockedDoorsLongPromptIsTranslatedAndStaysInsideItsPanelBesideTheKey)
{
    const auto language = findInScene<gameLanguageSelector>();
    ASSERT_TRUE(language);
    walkUpTo(xOf("Walls/Locked Door"));
    // The first entry spells out std::tuple so that the list has a type, and the second is
    // converted to it. Inside the loop, door is the expected name of the object and hides the
    // fixture's door().
    for (const auto& [name, action, door] : {std::tuple{"English", "Use Brass Key", "Locked Door"},
                                             {"Spanish", "Usar llave de latón", "Puerta con llave"}}) {
        // The language changes while he stands at the door with the prompt up, so the text on show
        // has to be translated in place, without his leaving and coming back.
        language->setGameLanguage(name);
        world.run(0.2s);
        ASSERT_TRUE(prompt->activeInHierarchy());
        EXPECT_EQ(devices->actionText->text(), action);
        EXPECT_EQ(devices->objectNameText->text(), door);

        const Rect panel = screenRectOf(prompt);
        // Preferred sizes are in the panel's own units and the rectangles are as drawn, so this
        // ratio converts between them. A panel 300 units wide and drawn 600 wide gives 2, and a
        // text that wants 120 units then takes up 240.
        const float pixelsPerUnit = panel.width / prompt->getComponent<RectTransform>()->rect().width;
        const Rect key = screenRectOf(devices->keyText->object());
        for (const Ref<Text> line : {devices->actionText, devices->objectNameText}) {
            const Rect box = screenRectOf(line->object());
            EXPECT_GE(box.xMin(), key.xMax()) << line->text();
            // The width the text wants is measured, not the width of its box, because a text too
            // long for its box could run over the panel's edge while the box itself stays inside.
            EXPECT_LE(box.xMin() + line->preferredSize().x * pixelsPerUnit, panel.xMax()) << line->text();
            // Both heights are in the text's own units, so no scale is needed. A line that wrapped
            // would want the height of two and exceed its box.
            EXPECT_LE(line->preferredSize().y, line->getComponent<RectTransform>()->rect().height)
                << line->text() << " is on one line";
        }
    }
}

TEST_F(PlayDevices, TheTerminalTakesTheCameraToItsScreenAndGivesItBack)
{
    const auto terminal = findObject("Terminal")->getComponent<electronicDevice>();
    const auto mover = terminal->getComponent<moveCameraToDevice>();
    const Ref<Transform> camera = player->getPlayerCameraManager()->getMainCamera()->transform();
    // The camera's parent is kept before the terminal is used, because using it hangs the camera
    // under the terminal's View. The same parent has to come back at the end.
    const Ref<Transform> rigParent = camera->parent();
    const Ref<Transform> view = findObject("Terminal")->transform()->find("View");

    goTo(devicesLot, {-5, 0, -2}, 180);
    user.hold(KeyCode::W, 0.8s);
    ASSERT_TRUE(world.runUntil([&] { return devices->objectToUse == terminal->object(); }, 2s));
    EXPECT_EQ(devices->actionText->text(), "Use");

    user.press(KeyCode::E);
    world.step();
    EXPECT_TRUE(terminal->usingDevice);
    EXPECT_TRUE(player->usingDevice);
    // The parent changes within the first step, while the camera is still on its way. Its position
    // and rotation are compared after the mover reports that it has stopped.
    EXPECT_EQ(camera->parent(), view);
    ASSERT_TRUE(world.runUntil([&] { return !mover->isCameraMoving(); }, 2s));
    EXPECT_NEAR(Vec3::distance(camera->position(), view->position()), 0, 0.01f);
    EXPECT_LT(Quat::angle(camera->rotation(), view->rotation()), 0.5f);

    // The character is frozen while it looks.
    const Vec3 standing = position();
    user.hold(KeyCode::W, 0.5s);
    EXPECT_NEAR(Vec3::distance(position(), standing), 0, 0.05f);
    TestUser::screenshot("devices_terminal_view.png");

    user.press(KeyCode::E);
    world.step();
    EXPECT_FALSE(terminal->usingDevice);
    EXPECT_FALSE(player->usingDevice);
    EXPECT_EQ(camera->parent(), rigParent);
    ASSERT_TRUE(world.runUntil([&] { return !mover->isCameraMoving(); }, 2s));
    // The camera is back under its rig by now, so a local position of zero means it sits exactly
    // where the rig holds it, wherever the character stands.
    EXPECT_NEAR(camera->localPosition().length(), 0, 0.01f);

    user.hold(KeyCode::S, 0.5s);
    EXPECT_GT(Vec3::distance(position(), standing), 0.3f);  // It walks again.
}

TEST_F(PlayDevices, ThePuzzleBoxComesBeforeTheEyesAndGoesBackOnItsStand)
{
    const auto puzzle = findObject("Puzzle Box")->getComponent<moveDeviceToCamera>();
    const Ref<Transform> box = findObject("Puzzle Box")->transform()->find("Box");
    const Ref<Transform> camera = player->getPlayerCameraManager()->getMainCamera()->transform();
    // The place on the stand is kept as a world position, so it can be compared again later even
    // though the box changes parents in between.
    const Vec3 onStand = box->position();

    goTo(devicesLot, {5, 0, -2}, 180);
    user.hold(KeyCode::W, 0.9s);
    ASSERT_TRUE(world.runUntil([&] { return devices->objectToUse == puzzle->object(); }, 2s));
    EXPECT_EQ(devices->actionText->text(), "Examine");

    user.press(KeyCode::E);
    world.run(1.5s);
    EXPECT_TRUE(player->usingDevice);
    EXPECT_EQ(box->parent(), camera);
    // In the camera's frame +z is straight ahead, so the box hangs 0.7 in front of the eyes,
    // centred in the view.
    EXPECT_NEAR(Vec3::distance(box->localPosition(), {0, 0, 0.7f}), 0, 0.01f);
    EXPECT_FALSE(box->object()->getComponent<Collider>()->enabled());
    TestUser::screenshot("devices_puzzle_box.png");

    // Zooming stops at the limits.
    for (int frame = 0; frame < 120; ++frame) {
        // The zoom is asked for once a frame over 120 frames, which gives it time to reach its
        // end. Landing on exactly 1.2 shows that the distance is held at the limit and doesn't run
        // past it.
        puzzle->changeDeviceZoom(true);
        world.step();
    }
    EXPECT_FLOAT_EQ(puzzle->distanceFromCamera, 1.2f);

    user.press(KeyCode::E);
    world.run(1.5s);
    EXPECT_FALSE(player->usingDevice);
    EXPECT_NE(box->parent(), camera);
    EXPECT_NEAR(Vec3::distance(box->position(), onStand), 0, 0.01f);
    // The collider was off while the box was held up, and has to come back on with the box in its
    // place.
    EXPECT_TRUE(box->object()->getComponent<Collider>()->enabled());
}

TEST_F(PlayDevices, TheBrassKeyFromThePickupsUnlocksAndOpensTheLockedDoor)
{
    const auto inventory = player->getComponent<inventoryManager>();
    const auto locked = door("Locked Door");
    ASSERT_TRUE(inventory);

    // Without the key the door says what it needs.
    walkUpTo(xOf("Walls/Locked Door"));
    ASSERT_TRUE(devices->objectToUse == locked->object());
    user.press(KeyCode::E);
    world.step();
    EXPECT_EQ(inventoryMessage(inventory), "Locked. It needs a key.");
    world.run(1s);
    EXPECT_TRUE(locked->locked);

    // Walk over the key on the pickups lot.
    goTo(pickupsLot, {1.5f, 0, -2}, 180);
    user.hold(KeyCode::W, 1.2s);
    world.run(0.8s);
    // This stops the test if the key was missed, since the door's checks after it would then fail
    // for a reason that has nothing to do with the door.
    ASSERT_EQ(inventory->getInventoryObjectAmountByName("Brass Key"), 1);

    walkUpTo(xOf("Walls/Locked Door"));
    ASSERT_TRUE(devices->objectToUse == locked->object());
    user.press(KeyCode::E);
    EXPECT_TRUE(world.runUntil([&] { return !locked->locked; }, 1s));
    EXPECT_TRUE(world.runUntil([&] { return locked->isDoorOpened(); }, 3s));
    // Opening the door uses up the key. Anything below 1 counts as gone, so the check doesn't
    // depend on which number the inventory gives for an object it no longer holds.
    EXPECT_LT(inventory->getInventoryObjectAmountByName("Brass Key"), 1);
    TestUser::screenshot("devices_locked_door_open.png");
}

TEST_F(PlayDevices, TheLaserRifleCarriesTheEmittersBeamToTheReceiverAndTheDoorOpens)
{
    const auto emitter = findObject("Laser Emitter")->getComponentInChildren<laserDevice>();
    const auto receiver = findObject("Laser Receiver")->getComponent<laserReceiver>();
    const auto powered = door("Powered Door");
    const auto hub = player->getComponent<playerWeaponsManager>();

    // In the emitter's beam, half a metre left of the receiver so that the reticle is on it.
    goTo(devicesLot, {9.5f, 0, -8}, 180);
    // The emitter itself has to report him, which proves that he stands in its beam. The door is
    // then checked to be shut, so that its opening later can be put down to the link.
    ASSERT_TRUE(world.runUntil([&] { return emitter->playerDetected; }, 1s));
    EXPECT_TRUE(powered->isDoorClosed());

    // The rifle is made the current weapon first, and the key then draws it. Aiming has to wait
    // until the weapon has stopped moving and the hands are in position for it.
    hub->changeCurrentWeaponByName("Laser Rifle");
    user.press(KeyCode::H);
    ASSERT_TRUE(world.runUntil([&] { return hub->isPlayerCarringWeapon() && !hub->currentWeaponIsMoving(); }, 4s));
    // Inactive objects are searched too, because the rifle's beam may be switched off until it
    // fires.
    const auto rifleBeam =
        hub->getWeaponSystemByName("Laser Rifle")->object()->getComponentInChildren<weaponLaser>(Inactive::include);
    ASSERT_TRUE(rifleBeam);
    ASSERT_TRUE(world.runUntil([&] { return hub->currentIKWeapon->isWeaponHandsOnPositionToAim(); }, 2s));
    user.keyDown(KeyCode::Mouse1);
    ASSERT_TRUE(world.runUntil([&] { return hub->aimingInThirdPerson; }, 2s));
    world.run(0.5s);

    // What the shield does with a beam that meets the character: it hands the emitter to the reflecting beam.
    rifleBeam->setLaserInfo(emitter->lasertype, emitter->object(), emitter->hitPointPosition);
    // The fire button goes down while the aim is still held, and both stay down until the receiver
    // has connected. They are let go afterwards to show that the door opens without them.
    user.keyDown(KeyCode::Mouse0);
    EXPECT_TRUE(world.runUntil([&] { return receiver->connected; }, 2s));
    world.step(3);  // Standing in the beam at the link does not cut it.
    user.keyUp(KeyCode::Mouse0);
    user.keyUp(KeyCode::Mouse1);
    EXPECT_TRUE(emitter->assigned);
    EXPECT_TRUE(world.runUntil([&] { return powered->isDoorOpened(); }, 3s));

    // The link holds once the character has walked on out of the beam. (Stepping back towards the emitter, into
    // the part of the beam that still runs, would cut it.)
    user.hold(KeyCode::W, 0.5s);
    world.run(1s);
    EXPECT_TRUE(receiver->connected);
    EXPECT_TRUE(powered->isDoorOpened());
    EXPECT_TRUE(emitter->laserConnector->activeSelf());
    TestUser::screenshot("devices_laser_link.png");
}

/// The same station on a phone: the Use button is a finger's tap.
class PlayDevicesByTouch : public testing::Test {
protected:
    PlayDevicesByTouch()
    {
        // The phone is chosen before the scene loads, so the scene starts up with it already in
        // place. The world and the user exist by this point, as members are built before the
        // constructor's body runs.
        TestUser::usePhone();
        world.loadScene("Training Ground");
        player = TVN_Utils::findMainPlayerOnScene()->getComponent<playerController>();
        world.run(0.6s);
    }

    void standAt(int lot, Vec3 position, float heading)
    {
        const Ref<Transform> frame = findObject("Lot " + std::to_string(lot))->transform();
        const Vec3 place = frame->transformPoint(position);
        // The lot's rotation comes first and the heading is added within it, so headings are
        // relative to the lot. In a lot turned by 90, a heading of 180 faces 270 in the world.
        const Quat rotation = frame->rotation() * Quat::euler(0, heading, 0);
        player->playerTransform->setPose(place, rotation);
        // The camera's rig gets the same pose as the body, so the view faces the way he does. His
        // speed is cleared as well, or what was left of it would carry him off the spot.
        player->playerCameraTransform->setPose(place, rotation);
        player->setPlayerVelocityToZero();
        world.run(0.5s);
    }

    void tapUse()
    {
        user.click("Touch Buttons/General/Use");
        world.run(0.2s);
    }

    TestWorld world;
    // The user is built on the world, so it has to be declared after it.
    TestUser user{world};
    Ref<playerController> player;
};

TEST_F(PlayDevicesByTouch, TappingUseWithTheKeyOpensTheLockedDoor)
{
    const auto inventory = player->getComponent<inventoryManager>();
    const auto devices = player->getComponent<usingDevicesSystem>();
    const auto locked = findObject("Locked Door")->getComponent<doorSystem>();
    const Ref<Transform> lot = findObject("Lot 12")->transform();
    // The door's x is worked out in the lot's frame, the one standAt places him in. He is put
    // right before the door at z 3.2, with no walk up to it.
    const float doorX = lot->inverseTransformPoint(locked->transform()->position()).x;

    standAt(devicesLot, {doorX, 0, 3.2f}, 0);
    ASSERT_TRUE(devices->objectToUse == locked->object());
    tapUse();
    EXPECT_EQ(inventoryMessage(inventory), "Locked. It needs a key.");
    EXPECT_TRUE(locked->locked);

    // Stepping onto the key takes it.
    standAt(pickupsLot, {1.5f, 0, -4.9f}, 180);
    world.run(0.5s);
    ASSERT_EQ(inventory->getInventoryObjectAmountByName("Brass Key"), 1);

    standAt(devicesLot, {doorX, 0, 3.2f}, 0);
    world.run(1.2s);  // The message of the first try goes.
    ASSERT_TRUE(devices->objectToUse == locked->object());
    tapUse();
    EXPECT_FALSE(locked->locked);
    EXPECT_TRUE(world.runUntil([&] { return locked->isDoorOpened(); }, 3s));
}

}
}

namespace Torvane {

namespace {

/// Behind the row of doors: the recharger, the robot, the piston and the members' room.
class PlayDevicesYard : public testing::Test, public PlaySession {
protected:
    // The parts are taken from the player once and shared by the tests below, each of which gets
    // its own fixture and so its own session.
    Ref<usingDevicesSystem> devices = player->getComponent<usingDevicesSystem>();
    Ref<playerComponentsManager> components = player->getComponent<playerComponentsManager>();
    Ref<health> life = player->getComponent<health>();
    Ref<otherPowers> powers = player->getComponent<otherPowers>();
};

TEST_F(PlayDevicesYard, TheRechargerRefillsWhilePressedAndStopsWhenYouStepOff)
{
    const auto booth = findObject("Recharger")->getComponent<rechargerStation>();
    const auto button = booth->button->getComponent<Collider>();
    ASSERT_TRUE(powers);
    const Ref<Transform> ring = booth->transform()->find("Ring");
    // The ring's resting height is measured before anything runs. Its rise and its return are both
    // judged against it.
    const float ringDown = ring->localPosition().y;

    // Full, the button cannot be used; hurt and tired, it can once the player stands on the plate.
    goTo(12, {-6.5f, 0, 9}, -90);
    user.hold(KeyCode::W, 1.6s);
    world.run(0.3s);
    ASSERT_TRUE(booth->inside);
    EXPECT_FALSE(button->enabled());
    // Hurt earlier, and tired: set so, without a blow that would knock him down here.
    life->initializeHealthAmount(40);
    powers->removeEnergy(powers->getMaxEnergyAmount() / 2);
    // The button's collider comes on once he needs a refill, and the device list takes it up some
    // time after that, so the test waits for the list before pressing Use.
    ASSERT_TRUE(world.runUntil([&] { return devices->objectToUse == booth->button; }, 2s));
    EXPECT_TRUE(button->enabled());
    world.run(0.2s);
    EXPECT_EQ(devices->actionText->text(), "Recharge");

    user.press(KeyCode::E);
    world.step();
    EXPECT_TRUE(booth->healing);
    EXPECT_FALSE(button->enabled()) << "not again while it runs";
    world.run(1.2s);
    EXPECT_GT(ring->localPosition().y, ringDown + 1) << "the ring rises";
    TestUser::screenshot("devices_recharger.png");
    // The refill takes as long as it takes, up to 8 s. The full health and energy checked next
    // mean something only once it has ended by itself.
    ASSERT_TRUE(world.runUntil([&] { return booth->fullyHealed; }, 8s));
    EXPECT_FALSE(booth->healing);
    EXPECT_FLOAT_EQ(life->getCurrentHealthAmount(), life->getMaxHealthAmount());
    EXPECT_FLOAT_EQ(powers->getCurrentEnergyAmount(), powers->getMaxEnergyAmount());
    world.run(1.5s);
    EXPECT_NEAR(ring->localPosition().y, ringDown, 0.05f) << "and sinks back";

    // Stepping off stops a refill; stepping on again, still hurt, makes the button usable again.
    life->initializeHealthAmount(30);
    // He hasn't left the plate since the last refill, so this also shows that being hurt again is
    // enough to make the button usable, without stepping off first.
    ASSERT_TRUE(world.runUntil([&] { return button->enabled(); }, 1s));
    ASSERT_TRUE(world.runUntil([&] { return devices->objectToUse == booth->button; }, 2s));
    user.press(KeyCode::E);
    // 0.3 s is long enough for the refill to be running and too short for it to finish, which
    // leaves something to interrupt.
    world.run(0.3s);
    ASSERT_TRUE(booth->healing);
    user.hold(KeyCode::S, 1.6s);
    world.run(0.2s);
    EXPECT_FALSE(booth->inside);
    EXPECT_FALSE(booth->healing);
    // The health is read after he has left and again half a second later. The same number twice
    // shows that the refill really ended with his step off the plate.
    const float left = life->getCurrentHealthAmount();
    EXPECT_LT(left, life->getMaxHealthAmount());
    world.run(0.5s);
    EXPECT_FLOAT_EQ(life->getCurrentHealthAmount(), left);

    user.hold(KeyCode::W, 1.6s);
    EXPECT_TRUE(world.runUntil([&] { return button->enabled(); }, 1s));
    EXPECT_FALSE(booth->fullyHealed);
}

TEST_F(PlayDevicesYard, TheRobotsSwitchFoldsItsGunsOutAndBackIn)
{
    const auto robot = findObject("Turret Robot")->getComponent<simpleTurretRobot>();
    const auto robotSwitch = robot->transform()->find("Switch")->object();
    const Ref<Transform> gun = robot->machineGun->transform()->find("Arm");
    const Ref<Transform> cannon = robot->cannon->transform()->find("Arm");
    // Folded, the arms point up; out, along the robot's front.
    const auto pointing = [&](const Ref<Transform>& arm) {
        // Both directions have length 1, so the product is the cosine of the angle between them: 0
        // for an arm pointing straight up, 1 for one along the robot's front. Above 0.99 is within
        // about 8 degrees of the front, and below 0.1 is more than 84 degrees away from it.
        return Vec3::dot(arm->forward(), robot->transform()->forward());
    };
    EXPECT_LT(pointing(gun), 0.1f);
    EXPECT_LT(pointing(cannon), 0.1f);

    goTo(12, {-4.9f, 0, 7.2f}, 0);
    user.hold(KeyCode::W, 0.6s);
    ASSERT_TRUE(world.runUntil([&] { return devices->objectToUse == robotSwitch; }, 2s));
    world.run(0.2s);
    EXPECT_EQ(devices->actionText->text(), "Press");
    // The device found is the Switch child, yet the prompt carries the name of the whole robot.
    EXPECT_EQ(devices->objectNameText->text(), "Turret Robot");

    user.press(KeyCode::E);
    world.run(1.3s);
    EXPECT_TRUE(robot->activated);
    EXPECT_GT(pointing(gun), 0.99f);
    EXPECT_GT(pointing(cannon), 0.99f);
    TestUser::screenshot("devices_turret_robot.png");

    user.press(KeyCode::E);
    world.run(1.3s);
    EXPECT_FALSE(robot->activated);
    EXPECT_LT(pointing(gun), 0.1f);
    EXPECT_LT(pointing(cannon), 0.1f);
}

TEST_F(PlayDevicesYard, ThePistonPumpsAndThePlanetsCircleTheSunTheFartherSlower)
{
    goTo(12, {0.5f, 0, 7}, 0);
    const Ref<Transform> rod = findObject("Piston")->transform()->find("Rod");
    // The bounds start the wrong way round, beyond any height the rod should reach, so the first
    // frame replaces both of them.
    float lowest = 10, highest = -10;
    const auto orrery = findObject("Orrery")->getComponent<solarSystem>();
    ASSERT_EQ(orrery->planets.size(), 2u);
    const Vec3 sun = orrery->sun->transform()->position();
    const auto angleOf = [&](const Ref<Transform>& planet) {
        const Vec3 offset = planet->position() - sun;
        // This is the planet's bearing around the sun seen from above, with 0 along +z. Its height
        // is left out.
        return Math::atan2(offset.x, offset.z) * Math::radToDeg;
    };
    // The angles are read after he has been moved, so just the 60 steps below count towards the
    // turn measured.
    const float nearStart = angleOf(orrery->planets[0]), farStart = angleOf(orrery->planets[1]);
    const float nearDistance = Vec3::distance(orrery->planets[0]->position(), sun);

    for (int frame = 0; frame < 60; frame++) {
        world.step();
        lowest = Math::min(lowest, rod->localPosition().y);
        highest = Math::max(highest, rod->localPosition().y);
        if (frame == 30) TestUser::screenshot("devices_piston.png");
    }
    EXPECT_GT(highest - lowest, 0.25f) << "up and down in a second";

    // The difference is taken the short way round, so passing the end of the circle does no harm:
    // from 350 to 20 is 30, not 330. Dropping the sign leaves the direction of the orbit open.
    const auto turned = [](float from, float to) { return Math::abs(Math::deltaAngle(from, to)); };
    // The near planet is expected to turn 1.5 / 0.03 = 50 degrees and the far one 1.5 / 0.06 = 25,
    // so twice the divisor means half the turn. The margins of 3 and 2 keep the two well apart.
    EXPECT_NEAR(turned(nearStart, angleOf(orrery->planets[0])), 1.5f / (0.6f / 20), 3) << "degrees in a second";
    EXPECT_NEAR(turned(farStart, angleOf(orrery->planets[1])), 1.5f / (1.2f / 20), 2);
    EXPECT_NEAR(Vec3::distance(orrery->planets[0]->position(), sun), nearDistance, 0.01f) << "on its circle";
    goTo(12, {8.9f, 0, 6.9f}, 0);
    TestUser::screenshot("devices_orrery.png");
}

TEST_F(PlayDevicesYard, TheMembersDoorOpensOnlyForWhoeverCarriesTwentyCoins)
{
    const auto room = findObject("Members Room")->transform();
    const auto door = room->find("Door")->object()->getComponent<doorSystem>();
    const auto condition = room->find("Door/Entry")->object()->getComponent<TVNCurrencyConditionSystem>();
    const auto money = components->getCurrencySystem();
    const auto messages = findInScene<showMessageOnHUDSystem>();
    const auto notice = messages->messageInfoList[0];
    // 12 is short of the 20 the door asks for, and the 10 added later make 22, which is enough.
    money->currentMoneyAmount = 12;

    // Up to the door from the west, and away again.
    goTo(12, {3.2f, 0, 9}, 90);
    user.hold(KeyCode::W, 1.2s);
    world.run(0.3s);
    EXPECT_EQ(components->getTVNConditionSystem()->currentTVNConditionInfo, condition);
    EXPECT_TRUE(door->isDoorClosed());
    EXPECT_TRUE(notice->messagePanel->activeInHierarchy());
    EXPECT_EQ(notice->messageText->text(), "Members only: come back with 20 coins");
    // The door gets another second with him standing before it, so one that opened late would be
    // caught.
    world.run(1s);
    EXPECT_TRUE(door->isDoorClosed());
    user.hold(KeyCode::S, 1.5s);
    // The condition has to let go of him when he leaves. The money is then added while he is away,
    // and his coming back is a new entry, judged on the new amount.
    EXPECT_FALSE(condition->currentPlayer);

    money->increaseTotalMoneyAmount(10);
    user.hold(KeyCode::W, 1.2s);
    ASSERT_TRUE(world.runUntil([&] { return door->isDoorOpened(); }, 3s));
    // The door looks at the amount and takes nothing: 12 + 10 is still 22 after it has opened.
    EXPECT_EQ(money->currentMoneyAmount, 22) << "shown, not paid";
    TestUser::screenshot("devices_members_door.png");

    // Through, into the room, and on past the door's reach: it closes behind.
    user.hold(KeyCode::W, 2.4s);
    // His x in the room's frame proves that he went through. Without it, the door closing could
    // just as well mean that he had stayed outside.
    EXPECT_GT(room->inverseTransformPoint(player->transform()->position()).x, -1.5f) << "inside";
    ASSERT_TRUE(world.runUntil([&] { return door->isDoorClosed(); }, 4s));
}

}

}
