// What the campaign's HUD shows at a level's start: the quick-access bar where the inventory has built it, and the
// start weapon's slot marked in the levels that start armed.
#include "character/body/characterStateIconSystem.h"
#include "character/controller/playerController.h"
#include "core/events/onEnableCheckSystem.h"
#include "damage/health/health.h"
#include "devices/doors/doorSystem.h"
#include "devices/elevators/elevatorSystem.h"
#include "game/GamePlayManager.h"
#include "game/LevelHandler.h"
#include "game/level/KillCounter.h"
#include "game/scene/HiddenUnderPanels.h"
#include "game/scene/ShownForTheDevice.h"
#include "game/scene/ShownWhileClickable.h"
#include "input/actions/inputManager.h"
#include "input/touch/touchButtonListener.h"
#include "input/touch/touchJoystick.h"
#include "inventory/manager/inventoryManager.h"
#include "inventory/pickups/pickUpManager.h"
#include "inventory/pickups/playerPickupIconManager.h"
#include "inventory/quick_access/inventoryQuickAccessSlotsSystem.h"
#include "inventory/trade/vendorUISystem.h"
#include "missions/hud/showMessageOnHUDSystem.h"
#include "missions/markers/playerScreenObjectivesSystem.h"
#include "missions/markers/screenObjectivesSystem.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioListener.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/Renderer.h"
#include "platform/rendering/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widgets.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Graphic.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/internal/CanvasSystem.h"
#include "platform/ui/text/Text.h"
#include "play/campaign/crowding.h"
#include "play/campaign/routes.h"
#include "play/campaign/steering.h"
#include "play/campaign/steps.h"
#include "support/testing.h"
#include "ui/map/mapObjectInformation.h"
#include "ui/map/mapUISystem.h"
#include "ui/map/system/mapSystem.h"
#include "ui/menus/menuPause.h"
#include "vehicles/manager/vehicleHUDManager.h"
#include "vehicles/panels/vehicleInterface.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

#include <map>
#include <regex>

namespace Torvane::campaign {
namespace {

Ref<inventoryQuickAccessSlotsSystem> startLevel(TestWorld& world, int level)
{
    Preferences::setInt("LevelSelected", level);
    Preferences::setInt("tutorial", 1);
    world.loadScene("AI to hide and get on vehicles Demo");
    world.step();
    return GamePlayManager::Instance->playercontroller->getComponent<inventoryQuickAccessSlotsSystem>();
}

/// Starts the level on a phone or on a desktop, and plays until its objective has closed by itself.
void startLevelPastItsObjective(TestWorld& world, int level, bool phone)
{
    if (phone) TestUser::usePhone();
    startLevel(world, level);
    world.run(7s);
}

/// Whether the level's Pause button is wanted on the screen. On a desktop in play it is not shown even so, since the
/// view holds the cursor; it comes wherever the cursor is free for it.
bool levelsPauseWanted()
{
    const Ref<SceneObject> hud = findObject("Level Screens/Level HUD", Inactive::include);
    const Ref<ShownWhileClickable> shower = hud ? hud->getComponent<ShownWhileClickable>() : nullptr;
    return shower && shower->isWanted();
}

TEST(CampaignHud, TheBarShowsItsSlotsWhereTheInventoryIsOnAndNothingWhereAPlayerModeSwitchesItOff)
{
    struct Case {
        int level;
        bool bar;
    };
    // The shooting range, the fist fight, the lookouts, the rescue (after its cut-scene) and the bank.
    const Case cases[] = {{0, true}, {1, false}, {3, false}, {4, false}, {6, true}};
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("level {}", each.level + 1));
        TestWorld world;
        const Ref<inventoryQuickAccessSlotsSystem> bar = startLevel(world, each.level);
        world.run(8s);
        const Ref<SceneObject> slots = bar->inventoryQuickAccessSlots;
        ASSERT_TRUE(slots);
        // The level controller's start weapon is the container's slot 1.
        EXPECT_EQ(GamePlayManager::Instance->weaponcontent, slots);
        EXPECT_EQ(slots->activeInHierarchy(), each.bar);
        // The template, the container's first child, never shows: its copies are the slots.
        EXPECT_FALSE(slots->transform()->child(0)->object()->activeInHierarchy());
        if (each.bar) EXPECT_EQ(slots->transform()->childCount(), 11);
    }
}

// The grenade counter and a phone's button for the throw show only while the player carries a grenade, and so only in
// the level that leaves them lying about, the car park's: elsewhere a "0" stood over what was under it, "[E] Take
// Rifle" in the finale, the zipline's prompt on the roofs and the terminal's "Locked" in the vault; and in the car park
// itself, before the tray by the stop was picked up, the button did nothing and the counter said "0".
TEST(CampaignHud, TheGrenadeCounterAndButtonShowNowhereBeforeAGrenadeIsCarried)
{
    for (const bool phone : {false, true})
        for (const int level : {0, 7, 11, 14}) {
            SCOPED_TRACE(fmt::format("level {}{}", level + 1, phone ? ", on a phone" : ""));
            TestWorld world;
            startLevelPastItsObjective(world, level, phone);
            const Ref<SceneObject> counter = findObject("Player HUD/Grenades", Inactive::include);
            ASSERT_TRUE(counter);
            EXPECT_FALSE(counter->activeInHierarchy());
            const Ref<SceneObject> button = findObject("Touch Buttons/Weapons/Throw Grenade", Inactive::include);
            ASSERT_TRUE(button);
            EXPECT_FALSE(button->activeSelf());
        }
}

// In the car park, on a phone: out of the car at the stop, the tray of three picked up brings the button and the
// counter, each press of the button throws one and counts it off, and the last thrown takes both away again.
TEST(CampaignHud, TheCarParksGrenadesShowTheirButtonAndCountFromThePickupToTheLastThrow)
{
    TestWorld world;
    TestUser user(world);
    TestUser::usePhone();
    ASSERT_TRUE(startLevel(world, 7));
    ASSERT_TRUE(driveLevel08ToTheStop(world, user));
    const Ref<SceneObject> counter = findObject("Player HUD/Grenades", Inactive::include);
    const Ref<SceneObject> button = findObject("Touch Buttons/Weapons/Throw Grenade", Inactive::include);
    ASSERT_TRUE(counter && button);
    EXPECT_FALSE(button->activeInHierarchy()) << "the button shows out of the car before any grenade is carried";
    EXPECT_FALSE(counter->activeInHierarchy());
    const char* shots = std::getenv("TORVANE_SCREENSHOTS");
    if (shots) TestUser::screenshot(fmt::format("{}/level_08_grenades_none.png", shots));

    Steps steps(world, user);
    const Ref<SceneObject> tray = steps.find("Environment/Grenades");
    ASSERT_TRUE(tray);
    ASSERT_TRUE(steps.walkTo(tray->transform()->position(), 0.4f));
    world.run(0.5s);
    const Ref<inventoryManager> inventory = steps.player()->getComponent<inventoryManager>();
    ASSERT_EQ(inventory->getInventoryObjectAmountByName("Grenade"), 3) << "at " << toText(steps.position());
    ASSERT_TRUE(button->activeInHierarchy()) << "no button for the grenades picked up";
    ASSERT_TRUE(counter->activeInHierarchy());
    const Ref<Text> amount = findObject("Grenades/Amount")->getComponent<Text>();
    EXPECT_EQ(amount->text(), "3");
    if (shots) TestUser::screenshot(fmt::format("{}/level_08_grenades_carried.png", shots));
    for (const std::string_view left : {"2", "1", "0"}) {
        SCOPED_TRACE(fmt::format("thrown down to {}", left));
        ASSERT_TRUE(button->activeInHierarchy());
        user.fingerDown(2, TestUser::centreOf("Touch Buttons/Weapons/Throw Grenade"));
        world.run(0.4s);
        user.fingerUp(2);
        world.run(0.3s);
        if (left != "0") EXPECT_EQ(amount->text(), left);
        world.run(1s);
    }
    EXPECT_FALSE(button->activeInHierarchy()) << "the button stays after the last grenade";
    EXPECT_FALSE(counter->activeInHierarchy()) << "the counter stays after the last grenade";
    if (shots) TestUser::screenshot(fmt::format("{}/level_08_grenades_thrown.png", shots));
    EXPECT_FALSE(inventory->existInPlayerInventoryFromName("Grenade"));
}

// A notice stands clear of the status bars also while a sprint or a blow shows the stamina's bar among them: the
// harbour lane's notice of the gunman by the red container once lay over the level and its experience bar.
TEST(CampaignHud, ANoticeStandsClearOfTheStatusBarsWithTheStaminaShown)
{
    TestWorld world;
    TestUser user(world);
    ASSERT_TRUE(startLevelInPlay(world, user, levelIndexOf(playLevel18), false));
    user.keyDown(KeyCode::LeftShift);
    user.keyDown(KeyCode::W);
    world.run(1.5s);
    user.keyUp(KeyCode::W);
    user.keyUp(KeyCode::LeftShift);
    ASSERT_TRUE(findObject("Status Bars/Stamina Bar")->activeInHierarchy());
    findObject("Player 1/HUD")
        ->getComponent<showMessageOnHUDSystem>()
        ->showCustomMessagePanel(
            "Two more raiders on the quay, and a gunman by the red container: raise the shield against his rounds");
    world.run(0.5s);
    const Ref<SceneObject> notice = findObject("Messages/Notice");
    ASSERT_TRUE(notice && notice->activeInHierarchy());
    EXPECT_FALSE(boxOf(notice).overlaps(boxOf(findObject("Status Bars"))));
}

// A desktop's slots are named by their number keys, [1] to [0]; a phone has none, and its slots are tapped.
TEST(CampaignHud, OnlyADesktopsBarNamesTheNumberKeysOfItsSlots)
{
    for (const bool phone : {false, true}) {
        SCOPED_TRACE(phone ? "phone" : "desktop");
        TestWorld world;
        startLevelPastItsObjective(world, 0, phone);
        const Ref<inventoryQuickAccessSlotsSystem> bar =
            GamePlayManager::Instance->playercontroller->getComponent<inventoryQuickAccessSlotsSystem>();
        ASSERT_TRUE(bar->inventoryQuickAccessSlots->activeInHierarchy());
        int slots = 0;
        for (const auto& slot : bar->getCurrentQuickAccessList()) {
            const Ref<SceneObject> key = slot->iconNumberKeyText->object();
            EXPECT_EQ(key->activeInHierarchy(), !phone) << key->path() << " reads " << slot->iconNumberKeyText->text();
            ++slots;
        }
        EXPECT_EQ(slots, 10);
    }
}

// A phone's picture fills its screen, and it has no mouse: its options offer no window's size and no full screen, and
// its controls no mouse's sensitivity and no switch to the keyboard's controls, which would take away its stick and
// every button, Pause with them, and leave it stuck. A desktop's pages offer them all.
TEST(CampaignHud, OnlyADesktopsPauseMenuOffersTheWindowTheMouseAndTheKeyboard)
{
    struct Page {
        const char* button;
        const char* shownEverywhere;
        std::vector<const char*> desktopOnly;
    };
    const Page pages[] = {
        {"Settings Buttons/Options", "Volume/Control", {"Resolution/Control", "Full Screen/Control"}},
        {"Settings Buttons/Controls", "Touch Sensitivity/Control", {"Mouse Sensitivity/Control", "Switch Controls"}},
    };
    for (const bool phone : {false, true})
        for (const Page& page : pages) {
            SCOPED_TRACE(fmt::format("{}, {}", phone ? "phone" : "desktop", page.button));
            TestWorld world;
            TestUser user(world);
            startLevelPastItsObjective(world, 0, phone);
            if (phone)
                user.click("Touch Buttons/General/Pause");
            else
                user.press(KeyCode::Escape);
            world.run(0.5s);
            user.click(page.button);
            world.run(0.5s);
            EXPECT_TRUE(findObject(page.shownEverywhere));
            for (const char* row : page.desktopOnly) {
                const Ref<SceneObject> control = findObject(row, Inactive::include);
                ASSERT_TRUE(control) << row;
                EXPECT_EQ(control->activeInHierarchy(), !phone) << control->path();
            }
        }
}

// The objective popup frees the cursor, and the level's Pause button shows over it. A popup that closes by itself does
// so from a timed call, after the frame's updates; the button must go with it in that frame, and not stay drawn over
// the view for a frame after the popup.
TEST(CampaignHud, TheLevelsPauseButtonGoesInTheFrameThatTheObjectiveClosesByItself)
{
    TestWorld world;
    startLevel(world, 4);  // The rescue: its opening cut-scene, then the popup.
    const Ref<SceneObject> popup = findObject("Level Screens/Objective", Inactive::include);
    const Ref<SceneObject> button = findObject("Level Screens/Level HUD/Pause", Inactive::include);
    ASSERT_TRUE(popup && button);
    ASSERT_TRUE(world.runUntil([&] { return popup->activeInHierarchy(); }, 8s)) << "no objective popup";
    world.run(1s);
    EXPECT_TRUE(button->activeInHierarchy()) << "no Pause button over the popup";

    ASSERT_TRUE(world.runUntil([&] { return !popup->activeInHierarchy(); }, 6s)) << "the popup did not close by itself";
    EXPECT_FALSE(button->activeInHierarchy()) << "the Pause button is drawn in the frame that the popup closed";
}

// The markers and the pickups' icons leave the screen while the objective shows, and come back as it closes. Where it
// closes by itself, from a timed call after the frame's updates, they must come back in their places in that frame,
// and not stand for a frame or two at the middle of the screen, where they were made, or where they were left.
TEST(CampaignHud, TheMarkersAndPickupIconsComeBackInPlaceInTheFrameThatTheObjectiveClosesByItself)
{
    TestWorld world;
    startLevel(world, 4);  // The rescue: its opening cut-scene, then the popup, then the first-aid kits in the shed.
    const Ref<SceneObject> popup = findObject("Level Screens/Objective", Inactive::include);
    const Ref<SceneObject> markers = findObject("Dynamic Elements/Screen Objectives", Inactive::include);
    const Ref<playerPickupIconManager> icons = findInScene<playerPickupIconManager>();
    ASSERT_TRUE(popup && markers && icons && icons->pickupObjectIconParent);
    // Where each shown widget under the panel stands, by its place among the panel's children.
    const auto shownUnder = [](const Ref<Transform>& panel) {
        std::map<int, Vec3> shown;
        for (int i = 0; i < panel->childCount(); ++i)
            if (panel->child(i)->object()->activeInHierarchy()) shown[i] = panel->child(i)->position();
        return shown;
    };
    ASSERT_TRUE(world.runUntil([&] { return popup->activeInHierarchy(); }, 8s)) << "no objective popup";
    ASSERT_TRUE(world.runUntil([&] { return !popup->activeInHierarchy(); }, 6s)) << "the popup did not close by itself";
    const std::map<int, Vec3> markersThen = shownUnder(markers->transform());
    const std::map<int, Vec3> iconsThen = shownUnder(icons->pickupObjectIconParent);
    ASSERT_FALSE(markersThen.empty()) << "no marker came back with the HUD";

    world.run(0.2s);
    const std::map<int, Vec3> markersLater = shownUnder(markers->transform());
    for (const auto& [index, place] : markersThen) {
        ASSERT_TRUE(markersLater.contains(index)) << "marker " << index << " went again";
        EXPECT_LT(Vec3::distance(place, markersLater.at(index)), 12)
            << "marker " << index << " came back at " << toText(place) << ", and then moved to "
            << toText(markersLater.at(index));
    }
    const std::map<int, Vec3> iconsLater = shownUnder(icons->pickupObjectIconParent);
    for (const auto& [index, place] : iconsThen)
        EXPECT_TRUE(iconsLater.contains(index) && Vec3::distance(place, iconsLater.at(index)) < 12)
            << "a pickup's icon came back at " << toText(place) << " for a moment";
}

TEST(CampaignHud, TheLevelsThatStartArmedMarkTheFirstSlotOnceTheObjectiveCloses)
{
    struct Case {
        int level;
        bool marked;
    };
    // The range and the bank start with the pistol chosen; the drive through the gates starts in the car.
    const Case cases[] = {{0, true}, {6, true}, {2, false}};
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("level {}", each.level + 1));
        TestWorld world;
        const Ref<inventoryQuickAccessSlotsSystem> bar = startLevel(world, each.level);
        const auto firstSlotMarked = [&] {
            const Ref<SceneObject> ring = bar->getCurrentQuickAccessList()[0]->currentlySelectedIcon;
            return ring && ring->activeInHierarchy();
        };
        world.run(4s);
        EXPECT_FALSE(firstSlotMarked());
        world.run(3s);
        EXPECT_EQ(firstSlotMarked(), each.marked);
        if (each.marked) {
            EXPECT_EQ(bar->currentSlotIndex, 0);
            EXPECT_EQ(bar->getCurrentQuickAccessList()[0]->Name, "Pistol");
        }
    }
}

}
}

namespace Torvane::campaign {
namespace {

struct ScreenShape {
    int width, height;
    bool phone;
};

class HudLayout : public testing::TestWithParam<ScreenShape> {};

// The panels that stay on the screen while a level is played with a gun in hand, and on a phone its buttons: none lies
// over another, and none leaves the screen.
TEST_P(HudLayout, WithAGunDrawnNoPanelOrTouchButtonLiesOverAnotherOrOffTheScreen)
{
    const ScreenShape shape = GetParam();
    TestWorld world;
    TestUser user(world);
    if (shape.phone) TestUser::usePhone();
    Screen::setResolution(shape.width, shape.height, false);
    startLevel(world, 0);
    world.run(7s);  // The objective closes by itself, and the pistol comes into the hands.
    world.run(2s);

    std::vector<Box> boxes;
    for (const std::string_view name : {"Status Bars", "Compass", "Level HUD/Pause", "Weapons HUD", "Map Window"}) {
        if (name == "Level HUD/Pause") {
            // A phone pauses by the touch controls' own button, among the touch buttons below. A desktop pauses by
            // Escape while the view holds the cursor, and the level's button waits for a free cursor: its place is
            // kept for it.
            if (shape.phone) continue;
            const Ref<SceneObject> button = findObject(name, Inactive::include);
            ASSERT_TRUE(button && !button->activeInHierarchy() && levelsPauseWanted()) << name << " is shown in play";
            boxes.push_back(boxOf(button));
            continue;
        }
        const Ref<SceneObject> widget = findObject(name);
        ASSERT_TRUE(widget && widget->activeInHierarchy()) << name << " is not shown";
        boxes.push_back(boxOf(widget));
    }
    // The bar's slots themselves: their row is narrower than the bar's place.
    const Ref<SceneObject> slots = findObject("Quick Access Slots");
    ASSERT_TRUE(slots && slots->activeInHierarchy());
    for (int i = 0; i < slots->transform()->childCount(); ++i)
        if (const Ref<SceneObject> slot = slots->transform()->child(i)->object(); slot->activeInHierarchy())
            boxes.push_back(boxOf(slot));
    const Box minimap = boxOf(findObject("Map Window"));
    if (shape.phone)
        for (const Ref<touchButtonListener>& button : findAllInScene<touchButtonListener>()) {
            const Box box = boxOf(button->object());
            boxes.push_back(box);
            // A thumb that reaches for a button by the minimap lands on the button, not on the map: the gap is at
            // least a quarter of the button's height.
            const float margin = (box.max.y - box.min.y) / 4;
            const Box widened{box.name, box.min - Vec2(margin, margin), box.max + Vec2(margin, margin)};
            EXPECT_FALSE(widened.overlaps(minimap)) << box.name << " lies closer to the minimap than " << margin;
        }

    const Vec2 screen = Screen::size();
    for (size_t i = 0; i < boxes.size(); ++i) {
        const Box& box = boxes[i];
        EXPECT_TRUE(box.min.x >= 0 && box.min.y >= 0 && box.max.x <= screen.x && box.max.y <= screen.y)
            << box.name << " leaves the screen: " << toText(box.min) << " to " << toText(box.max);
        for (size_t j = i + 1; j < boxes.size(); ++j)
            EXPECT_FALSE(box.overlaps(boxes[j])) << box.name << " lies over " << boxes[j].name;
    }
}

/// The boxes of the shown widgets of that name or path. A phone pauses by a touch button of its own, and shows no
/// level's Pause button; a desktop in play shows it only once the cursor is free, and its place is kept for it.
std::vector<Box> shownBoxes(std::initializer_list<std::string_view> names)
{
    std::vector<Box> boxes;
    for (const std::string_view name : names) {
        const Ref<SceneObject> widget = findObject(name, Inactive::include);
        if (name == "Level HUD/Pause") {
            EXPECT_FALSE(widget && widget->activeInHierarchy()) << name << " is shown in play";
            if (widget && !Application::isPhone()) boxes.push_back(boxOf(widget));
            continue;
        }
        EXPECT_TRUE(widget && widget->activeInHierarchy()) << name << " is not shown";
        if (widget && widget->activeInHierarchy()) boxes.push_back(boxOf(widget));
    }
    return boxes;
}

/// The quick-access bar's shown slots.
void addShownSlots(std::vector<Box>& boxes)
{
    const Ref<SceneObject> slots = findObject("Quick Access Slots");
    ASSERT_TRUE(slots);
    for (int i = 0; i < slots->transform()->childCount(); ++i)
        if (const Ref<SceneObject> slot = slots->transform()->child(i)->object(); slot->activeInHierarchy())
            boxes.push_back(boxOf(slot));
}

/// The phone's shown buttons, and the stick's base where it rests.
void addShownTouchControls(std::vector<Box>& boxes)
{
    for (const Ref<touchButtonListener>& button : findAllInScene<touchButtonListener>())
        if (button->object()->activeInHierarchy()) boxes.push_back(boxOf(button->object()));
    for (const Ref<touchJoystick>& stick : findAllInScene<touchJoystick>())
        if (stick->object()->activeInHierarchy() && stick->showJoystick && stick->baseRectTransform)
            boxes.push_back(boxOf(stick->baseRectTransform->object()));
}

/// Puts a goal and then a man all round the camera, and above and below it, and checks that the arrow towards each at
/// the screen's border lies over none of `panels`.
void expectArrowsClearOf(TestWorld& world, const std::vector<Box>& panels)
{
    const Ref<playerScreenObjectivesSystem> viewer = findInScene<playerScreenObjectivesSystem>();
    ASSERT_TRUE(viewer && viewer->mainCamera);
    for (const std::string_view kind : {"Objective", "Enemy"}) {
        const Ref<SceneObject> target = world.build("components: {MeshRenderer: {mesh: cube}}");
        screenObjectivesSystem::Instance()->addElementToScreenObjectiveList(
            target, {.objectiveIconName = std::string(kind), .showOffScreen = true});
        const Ref<SceneObject> arrow = viewer->objectiveList.last()->offScreenIcon;
        int shown = 0;
        for (int yaw = 0; yaw < 360; yaw += 10)
            for (const int pitch : {-60, -30, 0, 30, 60}) {
                const Vec3 way = Quat::euler(float(-pitch), float(yaw), 0) * Vec3(0, 0, 1);
                target->transform()->setPosition(viewer->mainCamera->transform()->transformPoint(way * 30));
                world.step(3);
                if (!arrow->activeInHierarchy()) continue;
                ++shown;
                const Box box = roundBoxOf(arrow);
                for (const Box& panel : panels)
                    EXPECT_FALSE(box.overlaps(panel)) << "the arrow towards " << kind << " at " << yaw << "°, " << pitch
                                                      << "° lies over " << panel.name;
            }
        EXPECT_GT(shown, 100) << "the arrow towards " << kind << " hardly shows";
        screenObjectivesSystem::Instance()->removeGameObjectFromList(target);
    }
}

/// The panels round the screen's border: on foot the status bars and the quick-access bar, driving the vehicle's
/// panel, and always the compass, the minimap and the level's Pause button.
std::vector<Box> shownBorderPanels(bool onFoot)
{
    std::vector<Box> panels = shownBoxes({"Compass", "Level HUD/Pause", "Map Window"});
    if (onFoot) {
        for (const Box& bars : shownBoxes({"Status Bars"})) panels.push_back(bars);
        addShownSlots(panels);
        return panels;
    }
    const Ref<SceneObject> vehiclePanel = findObject("Vehicle Panel");
    EXPECT_TRUE(vehiclePanel && vehiclePanel->activeInHierarchy()) << "the vehicle's panel is not shown";
    if (!vehiclePanel) return panels;
    for (int i = 0; i < vehiclePanel->transform()->childCount(); ++i)
        if (const Ref<SceneObject> row = vehiclePanel->transform()->child(i)->object(); row->activeInHierarchy())
            panels.push_back(boxOf(row));
    return panels;
}

/// The panels of the messages that come and go over the middle of the screen while a level is played, above and below
/// the aim: the notices, the tutorial's hints and what is picked up. Shown or not, they are where they would show.
void addMessagePanels(std::vector<Box>& boxes)
{
    for (const std::string_view name :
         {"Messages/Notice", "Foot Messages/Hint", "Weapons Message", "Inventory Message", "Inventory Full"}) {
        const Ref<SceneObject> panel = findObject(name, Inactive::include);
        EXPECT_TRUE(panel) << name << " is missing";
        if (panel) boxes.push_back(boxOf(panel));
    }
}

struct ArrowCase {
    int level;
    bool onFoot;
};
// On foot at the range, and on the motorbike, whose panel and buttons are others.
constexpr ArrowCase arrowCases[] = {{0, true}, {9, false}};

// The arrows towards a goal or a man out of sight stay inside the panels round the screen's border, whichever way he
// lies: none passes under the minimap, the status bars, the compass, the Pause button, the weapons bar or the vehicle's
// panel, nor under the messages above and below the aim.
TEST(CampaignHud, TheMarkersArrowsKeepClearOfThePanelsAtTheScreensBorder)
{
    for (const ArrowCase each : arrowCases)
        for (const auto [width, height] : {std::pair{1280, 720}, {2400, 1080}, {2048, 1536}}) {
            SCOPED_TRACE(fmt::format("level {}, {}x{}", each.level + 1, width, height));
            TestWorld world;
            Screen::setResolution(width, height, false);
            startLevel(world, each.level);
            world.run(7s);
            std::vector<Box> panels = shownBorderPanels(each.onFoot);
            addMessagePanels(panels);
            expectArrowsClearOf(world, panels);
        }
}

// On a phone the buttons and the stick take the sides and the corners: the arrows keep inside them too.
TEST(CampaignHud, OnAPhoneTheMarkersArrowsKeepClearOfTheTouchControls)
{
    for (const ArrowCase each : arrowCases)
        for (const auto [width, height] : {std::pair{1280, 720}, {2400, 1080}, {1600, 720}, {2048, 1536}}) {
            SCOPED_TRACE(fmt::format("level {}, {}x{}", each.level + 1, width, height));
            TestWorld world;
            TestUser::usePhone();
            Screen::setResolution(width, height, false);
            startLevel(world, each.level);
            world.run(7s);
            std::vector<Box> panels = shownBorderPanels(each.onFoot);
            addMessagePanels(panels);
            addShownTouchControls(panels);
            expectArrowsClearOf(world, panels);
        }
}

// Opened and shut again, the map puts the minimap back in its corner: in the levels that start away from the city's
// middle, where the HUD is not yet in its place as the level comes on, and after the window is resized meanwhile.
TEST(CampaignHud, TheMinimapGoesBackToItsCornerWhenTheMapIsShut)
{
    const auto expectSameBox = [](const Box& box, const Box& wanted) {
        EXPECT_NEAR(box.min.x, wanted.min.x, 1);
        EXPECT_NEAR(box.min.y, wanted.min.y, 1);
        EXPECT_NEAR(box.max.x, wanted.max.x, 1);
        EXPECT_NEAR(box.max.y, wanted.max.y, 1);
    };
    // The range, the lookouts and the car thief's lock-up bay.
    for (const int level : {0, 3, 5}) {
        SCOPED_TRACE(fmt::format("level {}", level + 1));
        TestWorld world;
        TestUser user(world);
        startLevel(world, level);
        world.run(7s);
        const Ref<SceneObject> window = findObject("Map Window");
        ASSERT_TRUE(window && window->activeInHierarchy());
        const Box corner = boxOf(window);
        EXPECT_NEAR(corner.max.x, Screen::width() - 24, 1);

        user.press(KeyCode::M);
        world.run(1.5s);
        EXPECT_GT(boxOf(window).min.x, 0);
        EXPECT_LT(boxOf(window).min.x, corner.min.x - 200);
        user.press(KeyCode::M);
        world.run(1.5s);
        expectSameBox(boxOf(window), corner);

        Screen::setResolution(1600, 900, false);
        world.step(2);
        const Box resized = boxOf(window);
        EXPECT_GT(resized.min.x, corner.min.x + 200);
        user.press(KeyCode::M);
        world.run(1.5s);
        user.press(KeyCode::M);
        world.run(1.5s);
        expectSameBox(boxOf(window), resized);
    }
}

constexpr ScreenShape shapes[] = {{1280, 720, false}, {1920, 1080, false}, {1280, 720, true},
                                  {2400, 1080, true}, {1600, 720, true},   {2048, 1536, true}};

INSTANTIATE_TEST_SUITE_P(Screens, HudLayout, testing::ValuesIn(shapes),
                         [](const testing::TestParamInfo<ScreenShape>& info) {
                             return fmt::format("{}x{}{}", info.param.width, info.param.height,
                                                info.param.phone ? "Phone" : "Desktop");
                         });

}
}

namespace Torvane::campaign {
namespace {

// The menus free the cursor, and the level's Pause button stays off over them. In play on a desktop it is wanted again
// but not shown, since the view holds the cursor.
TEST(CampaignHud, TheLevelsPauseButtonStepsAsideWhileThePauseMenuTheWheelTheFriendsMenuTheMapOrTheDeathMenuIsOpen)
{
    TestWorld world;
    TestUser user(world);
    startLevel(world, 0);
    world.run(7s);
    const Ref<SceneObject> button = findObject("Level Screens/Level HUD/Pause", Inactive::include);
    ASSERT_TRUE(button && levelsPauseWanted());

    user.press(KeyCode::Escape);
    world.run(0.5s);
    EXPECT_FALSE(button->activeInHierarchy() || levelsPauseWanted());
    user.press(KeyCode::Escape);
    world.run(0.5s);
    EXPECT_TRUE(levelsPauseWanted());

    // The weapons wheel, held open, blurs the HUD behind it.
    const Ref<SceneObject> wheel = findObject("Weapons Wheel/Wheel", Inactive::include);
    ASSERT_TRUE(wheel);
    user.keyDown(KeyCode::Tab);
    world.run(0.5s);
    EXPECT_TRUE(wheel->activeInHierarchy());
    EXPECT_FALSE(button->activeInHierarchy() || levelsPauseWanted());
    user.keyUp(KeyCode::Tab);
    world.run(0.5s);
    EXPECT_FALSE(wheel->activeInHierarchy());
    EXPECT_TRUE(levelsPauseWanted());

    // The friends menu frees the cursor too, and the button would open the level's pause panel over it.
    const Ref<SceneObject> friends = findObject("Player Menus/Friend List", Inactive::include);
    ASSERT_TRUE(friends);
    user.press(KeyCode::Semicolon);
    world.run(0.5s);
    ASSERT_TRUE(friends->activeInHierarchy() && Cursor::visible());
    EXPECT_FALSE(button->activeInHierarchy()) << "the Pause button shows over the friends menu";
    user.press(KeyCode::Semicolon);
    world.run(0.5s);
    EXPECT_FALSE(friends->activeInHierarchy());
    EXPECT_TRUE(levelsPauseWanted());

    // The map frees the cursor, but its panel covers the button.
    const Ref<SceneObject> map = findObject("Map/Map Menu", Inactive::include);
    ASSERT_TRUE(map);
    user.press(KeyCode::M);
    world.run(1.5s);
    ASSERT_TRUE(map->activeInHierarchy() && Cursor::visible());
    EXPECT_FALSE(button->activeInHierarchy()) << "the Pause button shows under the map";
    user.press(KeyCode::M);
    world.run(1.5s);
    EXPECT_FALSE(map->activeInHierarchy());
    EXPECT_TRUE(levelsPauseWanted());

    GamePlayManager::Instance->playercontroller->getComponent<health>()->killByButton();
    const Ref<SceneObject> dieMenu = findObject("Die Menu", Inactive::include);
    ASSERT_TRUE(dieMenu);
    ASSERT_TRUE(world.runUntil([&] { return dieMenu->activeInHierarchy(); }, 5s));
    EXPECT_FALSE(button->activeInHierarchy() || levelsPauseWanted());
    user.click("Die Menu/Death Buttons/Retry Buttons/Continue");
    ASSERT_TRUE(world.runUntil([&] { return !dieMenu->activeInHierarchy(); }, 5s));
    EXPECT_TRUE(levelsPauseWanted());
}

// A shop's menu frees the cursor and covers the level's Pause button, which stays off over it: at level 20's arrow
// stall it once lay over the shop's heading, where it would have opened the level's pause panel over the shop.
TEST(CampaignHud, TheLevelsPauseButtonStepsAsideWhileAShopIsOpen)
{
    TestWorld world;
    TestUser user(world);
    ASSERT_TRUE(startLevel(world, levelIndexOf(playLevel20)));
    Steps steps(world, user);
    world.run(1s);
    steps.click("Objective/OK");
    const Ref<SceneObject> button = findObject("Level Screens/Level HUD/Pause", Inactive::include);
    const Ref<vendorUISystem> shop = steps.player()->getComponent<vendorUISystem>();
    ASSERT_TRUE(button && shop);

    ASSERT_TRUE(steps.walkTo({-3, 0, -51.7f}, 0.3f));
    steps.lookAt({-3, 0.9f, -53}, 3);
    world.run(0.5s);
    steps.press(KeyCode::E);
    ASSERT_TRUE(world.runUntil([&] { return shop->menuOpened; }, 2s));
    world.run(0.5s);
    ASSERT_TRUE(Cursor::visible());
    EXPECT_FALSE(button->activeInHierarchy() || levelsPauseWanted()) << "the Pause button shows over the shop";

    steps.click("Shop Menu/Close");
    world.run(0.5s);
    EXPECT_FALSE(shop->menuOpened);
    EXPECT_TRUE(levelsPauseWanted());
}

// One way to pause on each device, and no button shown that cannot be pressed: a phone shows the touch controls' own
// Pause button, which opens the pause menu; a desktop pauses by Escape into the same menu while the view holds the
// cursor, and shows the level's button wherever the cursor is free for it, as over the objective or at a device, where
// it opens the level's pause panel.
TEST(CampaignHud, EachDeviceShowsOnlyAPauseButtonThatCanBePressed)
{
    for (const bool phone : {false, true}) {
        SCOPED_TRACE(phone ? "phone" : "desktop");
        TestWorld world;
        TestUser user(world);
        if (phone) TestUser::usePhone();
        Screen::setResolution(2400, 1080, false);
        startLevel(world, 0);
        const Ref<SceneObject> levels = findObject("Level Screens/Level HUD/Pause", Inactive::include);
        const Ref<SceneObject> touch = findObject("Touch Buttons/General/Pause", Inactive::include);
        const Ref<SceneObject> panel = findObject("Level Screens/Paused", Inactive::include);
        const Ref<menuPause> menu = findInScene<menuPause>();
        ASSERT_TRUE(levels && touch && panel && menu);
        const auto shownPauseButtons = [&] {
            std::vector<std::string> shown;
            for (const Ref<SceneObject>& button : {levels, touch})
                if (button->activeInHierarchy()) shown.push_back(button->path());
            return shown;
        };

        if (phone) {
            world.run(7s);
            const std::vector<std::string> expected{touch->path()};
            ASSERT_EQ(shownPauseButtons(), expected);
            user.click("Touch Buttons/General/Pause");
            world.run(0.5s);
            EXPECT_TRUE(menu->isGamePaused());
            EXPECT_TRUE(findObject("Pause Menu")->activeInHierarchy());
            EXPECT_FALSE(levels->activeInHierarchy());
            user.click("Pause Menu/Pause Buttons/Game Buttons/Resume");
            world.run(0.5s);
            EXPECT_FALSE(menu->isGamePaused());
            EXPECT_EQ(shownPauseButtons(), expected);
            // The level's way home is in the pause menu too.
            user.click("Touch Buttons/General/Pause");
            world.run(0.5s);
            ASSERT_TRUE(menu->isGamePaused());
            user.click("Pause Menu/Pause Buttons/Leave Buttons/Home");
            EXPECT_TRUE(world.runUntil([] { return Scenes::activeName() == "MainMenu"; }, 5s));
            EXPECT_EQ(Time::scale(), 1);
            EXPECT_FALSE(AudioListener::paused());
            continue;
        }

        // The level's button, shown, opens the level's pause panel and stays off over it.
        const auto pauseByTheLevelsButton = [&] {
            ASSERT_EQ(shownPauseButtons(), std::vector<std::string>{levels->path()});
            user.click("Level Screens/Level HUD/Pause");
            world.run(0.5s);
            EXPECT_TRUE(panel->activeInHierarchy());
            EXPECT_EQ(Time::scale(), 0);
            EXPECT_EQ(shownPauseButtons(), std::vector<std::string>{});
        };

        // Over the objective the cursor is free for its button, and for the level's Pause button too.
        const Ref<SceneObject> objective = GamePlayManager::Instance->objectivescreen;
        ASSERT_TRUE(world.runUntil([&] { return objective->activeInHierarchy(); }, 7s));
        world.run(0.5s);
        ASSERT_NO_FATAL_FAILURE(pauseByTheLevelsButton());
        user.click("Level Screens/Paused/Resume");
        world.run(0.5s);
        EXPECT_FALSE(panel->activeInHierarchy());
        EXPECT_EQ(Time::scale(), 1);
        user.click("Level Screens/Objective/OK");
        world.run(1s);
        ASSERT_FALSE(objective->activeInHierarchy());

        // In play the view holds the cursor, and Escape pauses.
        EXPECT_EQ(shownPauseButtons(), std::vector<std::string>{});
        user.press(KeyCode::Escape);
        world.run(0.5s);
        EXPECT_TRUE(menu->isGamePaused());
        EXPECT_EQ(shownPauseButtons(), std::vector<std::string>{});
        user.press(KeyCode::Escape);
        world.run(0.5s);
        EXPECT_FALSE(menu->isGamePaused());
        EXPECT_EQ(shownPauseButtons(), std::vector<std::string>{});

        // A cursor freed over the bare view is taken back by the next click, so the button does not come for it.
        menu->showOrHideCursor(true);
        world.run(0.5s);
        EXPECT_EQ(shownPauseButtons(), std::vector<std::string>{});

        // A device that leaves the cursor free for its screen leaves it free for the level's button as well.
        menu->usingDeviceState(true);
        world.run(0.5s);
        pauseByTheLevelsButton();
    }
}

}
}

namespace Torvane::campaign {
namespace {

TEST(CampaignHud, EveryLevelsObjectiveFitsThePopupsLine)
{
    TestWorld world;
    startLevel(world, 0);
    const Ref<GamePlayManager> game = GamePlayManager::Instance;
    const Ref<Text> line = game->objective_text;
    ASSERT_TRUE(line);
    const Vec2 box = line->getComponent<RectTransform>()->size();
    const Ref<Transform> levels = game->levelsmode[0]->transform();
    for (int i = 0; i < levels->childCount(); ++i) {
        const std::string objective = levels->child(i)->object()->getComponent<LevelHandler>()->objective;
        line->setText(objective);
        const Vec2 needed = line->preferredSize();
        EXPECT_LE(needed.y, box.y) << "level " << i + 1 << ": " << objective;
        EXPECT_LE(needed.x, box.x) << "level " << i + 1 << ": " << objective;
    }
}

// A phone is never told of a key that it does not have: an objective that names the keys that do a thing has a phone's
// version of its own, which the phone shows in its place, or names the phone's stick or buttons for it as well.
TEST(CampaignHud, AnObjectiveThatNamesKeysNamesThePhonesControlsToo)
{
    TestWorld world;
    startLevel(world, 0);
    const Ref<Transform> levels = GamePlayManager::Instance->levelsmode[0]->transform();
    // "A" is left out: it begins sentences too, and never stands alone here.
    const std::regex key(R"(\b(W|S|D|E|X|Z|C|R|F|H|M|Space|Esc)\b)");
    const std::string touch[] = {"the stick", "button", "arrows"};
    int namingKeys = 0;
    for (int i = 0; i < levels->childCount(); ++i) {
        const Ref<SceneObject> level = levels->child(i)->object();
        const std::string objective = level->getComponent<LevelHandler>()->objective;
        const Ref<ShownForTheDevice> devices = level->getComponent<ShownForTheDevice>();
        const bool phonesOwn = devices && !devices->phone.empty();
        bool named = false;
        for (auto found = std::sregex_iterator(objective.begin(), objective.end(), key);
             found != std::sregex_iterator(); ++found) {
            named = true;
            if (phonesOwn) continue;
            // The phone's control stands in the same stretch: up to the bracket or the full stop that ends it.
            const std::size_t at = found->position();
            const std::size_t end = objective.find_first_of(").", at);
            const std::string stretch = objective.substr(at, end == std::string::npos ? std::string::npos : end - at);
            EXPECT_TRUE(std::ranges::any_of(
                touch, [&](const std::string& control) { return stretch.find(control) != std::string::npos; }))
                << "level " << i + 1 << " names " << found->str() << " and no control of a phone's beside it: \""
                << stretch << '"';
        }
        namingKeys += named;
    }
    EXPECT_GE(namingKeys, 2) << "the driving and the flying levels name their keys";
}

}
}

namespace Torvane::campaign {
namespace {

// The rescue opens and closes with a cut-scene: the player's markers and minimap leave the screen with the level's
// HUD, and come back with it.
TEST(CampaignHud, TheMarkersAndTheMinimapGoWithTheHudForTheCutScenes)
{
    TestWorld world;
    startLevel(world, 4);
    const Ref<SceneObject> markers = findObject("Dynamic Elements/Screen Objectives", Inactive::include);
    const Ref<SceneObject> minimap = findObject("Map Window", Inactive::include);
    const Ref<SceneObject> compass = findObject("Map/Compass", Inactive::include);
    ASSERT_TRUE(markers && minimap && compass);
    const auto shownMarkers = [&] {
        int shown = 0;
        for (int i = 0; i < markers->transform()->childCount(); ++i)
            if (markers->transform()->child(i)->object()->activeInHierarchy()) ++shown;
        return shown;
    };

    world.run(2s);
    EXPECT_FALSE(markers->activeInHierarchy() && shownMarkers() > 0);
    EXPECT_FALSE(minimap->activeInHierarchy());
    EXPECT_FALSE(compass->activeInHierarchy());

    // The opening lasts five seconds, and the objective that follows closes by itself five seconds later.
    world.run(4s);
    EXPECT_TRUE(minimap->activeInHierarchy());
    EXPECT_TRUE(compass->activeInHierarchy());
    world.run(6s);
    EXPECT_TRUE(markers->activeInHierarchy());
    EXPECT_GT(shownMarkers(), 0);
    EXPECT_TRUE(minimap->activeInHierarchy());

    GamePlayManager::Instance->LevelComplete();
    world.run(1s);
    EXPECT_FALSE(markers->activeInHierarchy() && shownMarkers() > 0);
    EXPECT_FALSE(minimap->activeInHierarchy());
    EXPECT_FALSE(compass->activeInHierarchy());
}

// Show HUD off in the pause menu takes the vehicle's panel away with the player's own, at the wheel on a phone, and
// leaves the touch controls to play with; on again, it brings the panel back. The speed and the bars once stayed.
TEST(CampaignHud, ShowHudOffTakesTheVehiclesPanelAwayToo)
{
    TestWorld world;
    TestUser user(world);
    startLevelPastItsObjective(world, 7, true);
    const auto drawn = [](std::string_view name) {
        const Ref<SceneObject> object = findObject(name);
        if (!object) return false;
        for (Ref<Transform> at = object->transform(); at; at = at->parent())
            if (const Ref<Canvas> canvas = at->object()->getComponent<Canvas>(); canvas && !canvas->enabled())
                return false;
        return true;
    };
    const auto switchHud = [&] {
        user.click("Touch Buttons/General/Pause");
        world.run(0.5s);
        user.click("Settings Buttons/Options");
        user.click("Show HUD/Control");
        user.click("Options Menu/Footer/Back");
        user.click("Game Buttons/Resume");
        world.run(0.5s);
    };
    ASSERT_TRUE(drawn("Vehicle Panel")) << "not at the wheel";

    switchHud();
    EXPECT_FALSE(drawn("Vehicle Panel"));
    EXPECT_FALSE(drawn("Map/Compass"));
    EXPECT_TRUE(drawn("Touch Buttons/Vehicle/Brake"));

    switchHud();
    EXPECT_TRUE(drawn("Vehicle Panel"));
    EXPECT_TRUE(drawn("Map/Compass"));
}

// A phone shows no button that opens nothing: in the levels whose player mode takes the inventory away (the fist fights
// and the lookouts), the Inventory button goes with it, and elsewhere it opens the inventory. Level 5 once showed a
// button that did nothing. The Crafting button goes too, as the crafting menu makes only from what the inventory holds.
TEST(CampaignHud, OnAPhoneTheInventoryAndCraftingButtonsShowOnlyWhereThereIsAnInventory)
{
    for (const int level : {1, 3, 4, 5}) {
        SCOPED_TRACE(fmt::format("level {}", level + 1));
        TestWorld world;
        TestUser user(world);
        startLevelPastItsObjective(world, level, true);
        if (GamePlayManager::Instance->objectivescreen->activeInHierarchy()) {
            user.click("Objective/OK");
            world.run(0.5s);
        }
        const Ref<inventoryManager> inventory =
            GamePlayManager::Instance->playercontroller->getComponent<inventoryManager>();
        const Ref<SceneObject> button = findObject("Touch Buttons/General/Inventory", Inactive::include);
        const Ref<SceneObject> crafting = findObject("Touch Buttons/General/Crafting", Inactive::include);
        ASSERT_TRUE(inventory && button && crafting);
        ASSERT_TRUE(findObject("Touch Buttons/General/Pause")) << "no touch controls";
        EXPECT_EQ(button->activeInHierarchy(), inventory->inventoryEnabled);
        EXPECT_EQ(crafting->activeInHierarchy(), inventory->inventoryEnabled);
        if (!button->activeInHierarchy()) continue;
        user.click("Touch Buttons/General/Inventory");
        world.run(0.5s);
        EXPECT_TRUE(inventory->inventoryOpened) << "the button opened nothing";
    }
}

// Neither the map nor the inventory opens while the player sits in a vehicle: on a phone their buttons go as he gets
// in, and come back as he gets out, when they open them again. At the wheel in level 8, the Map button once opened an
// empty panel, with the minimap left in its corner, and the Inventory button nothing.
TEST(CampaignHud, OnAPhoneTheMapAndInventoryButtonsWaitOutsideTheVehicle)
{
    TestWorld world;
    TestUser user(world);
    startLevelPastItsObjective(world, 7, true);
    const Ref<GamePlayManager> game = GamePlayManager::Instance;
    const Ref<vehicleHUDManager> car = game->lh->vhm;
    ASSERT_TRUE(car && car->isBeingDriven);
    const Ref<SceneObject> map = findObject("Touch Buttons/General/Map", Inactive::include);
    const Ref<SceneObject> bag = findObject("Touch Buttons/General/Inventory", Inactive::include);
    ASSERT_TRUE(map && bag && findObject("Touch Buttons/General/Use"));
    EXPECT_FALSE(map->activeInHierarchy());
    EXPECT_FALSE(bag->activeInHierarchy());

    user.click("Touch Buttons/General/Use");
    ASSERT_TRUE(world.runUntil([&] { return !car->isBeingDriven && findObject("Touch Buttons/On Foot/Jump"); }, 5s));
    world.run(2s);
    ASSERT_TRUE(map->activeInHierarchy());
    ASSERT_TRUE(bag->activeInHierarchy());
    const Ref<SceneObject> window = findObject("Map Window");
    const Box corner = boxOf(window);
    user.click("Touch Buttons/General/Map");
    world.run(1.5s);
    EXPECT_GT(boxOf(window).area(), corner.area() * 2) << "the map opened without its picture";
    user.click("Map Menu/Frame/Close");
    world.run(1.5s);
    user.click("Touch Buttons/General/Inventory");
    world.run(0.5s);
    EXPECT_TRUE(game->playercontroller->getComponent<inventoryManager>()->inventoryOpened);
}

// The bank's news that the robbers are all down comes with the gun in hand: the notice, two lines long, lies over
// neither the weapon's panel nor any other panel at the top, nor on a phone over its buttons. It once covered the left
// half of the weapon's panel.
TEST(CampaignHud, TheBanksNoticeLeavesTheWeaponsPanelClear)
{
    for (const ScreenShape shape : {ScreenShape{1280, 720, false},
                                    {1920, 1080, false},
                                    {1280, 720, true},
                                    {2400, 1080, true},
                                    {2048, 1536, true}}) {
        SCOPED_TRACE(fmt::format("{}x{} {}", shape.width, shape.height, shape.phone ? "phone" : "desktop"));
        TestWorld world;
        TestUser user(world);
        Screen::setResolution(shape.width, shape.height, false);
        startLevelPastItsObjective(world, 6, shape.phone);
        const Ref<GamePlayManager> game = GamePlayManager::Instance;
        // The pistol drawn and a shot into the air show the weapon's panel.
        const Ref<playerWeaponsManager> weapons = game->playercontroller->getComponent<playerWeaponsManager>();
        // The bank's robbery starts with it in the hands, as the objective closes.
        world.runUntil([&] { return weapons->isPlayerCarringWeapon() && !weapons->currentWeaponIsMoving(); }, 2s);
        if (!weapons->isPlayerCarringWeapon()) {
            if (shape.phone)
                user.click("Touch Buttons/Weapons/Draw Weapon");
            else
                user.press(KeyCode::H);
            world.run(2s);
        }
        if (shape.phone) {
            user.fingerDown(2, TestUser::centreOf("Touch Buttons/Weapons/Aim"));
            world.run(0.5s);
            user.fingerDown(3, TestUser::centreOf("Touch Buttons/Weapons/Shoot"));
            world.step();
            user.fingerUp(3);
        } else {
            user.keyDown(KeyCode::Mouse1);
            world.run(0.5s);
            user.press(KeyCode::Mouse0);
        }
        const Ref<SceneObject> weaponsPanel = findObject("Weapons HUD", Inactive::include);
        ASSERT_TRUE(weaponsPanel);
        ASSERT_TRUE(world.runUntil([&] { return weaponsPanel->activeInHierarchy(); }, 3s)) << "no weapon's panel";

        const Ref<KillCounter> counter = game->lh->getComponent<KillCounter>();
        for (int kill = 0; kill < game->lh->total_enemy; kill++) counter->EnemyKillCounter();
        world.run(0.5s);
        const Ref<SceneObject> notice = findObject("Messages/Notice");
        ASSERT_TRUE(notice && notice->activeInHierarchy());
        const Box said = boxOf(notice);
        ASSERT_GT(said.max.y - said.min.y, 70) << "the notice is not on two lines";

        std::vector<Box> others =
            shownBoxes({"Status Bars", "Energy Bar", "Energy Bar/Label", "Compass", "Weapons HUD", "Map Window"});
        if (shape.phone) addShownTouchControls(others);
        for (const Box& other : others) EXPECT_FALSE(said.overlaps(other)) << "the notice lies over " << other.name;
        const Vec2 screen = Screen::size();
        EXPECT_TRUE(said.min.x >= 0 && said.max.x <= screen.x) << "the notice leaves the screen";
    }
}

// The weapons' message and the inventory's, shown together, stand one above the other from the line where either
// stands alone, rather than over each other, and the lower of them where one alone would be.
TEST(CampaignHud, TheWeaponsAndTheInventorysMessagesShownTogetherStandApart)
{
    for (const ScreenShape shape : {ScreenShape{1280, 720, false}, {1024, 768, false}, {2400, 1080, true}}) {
        SCOPED_TRACE(fmt::format("{}x{} {}", shape.width, shape.height, shape.phone ? "phone" : "desktop"));
        TestWorld world;
        TestUser user(world);
        Screen::setResolution(shape.width, shape.height, false);
        startLevelPastItsObjective(world, 6, shape.phone);
        const Ref<SceneObject> player = GamePlayManager::Instance->playercontroller;
        const Ref<playerWeaponsManager> weapons = player->getComponent<playerWeaponsManager>();
        const Ref<inventoryManager> inventory = player->getComponent<inventoryManager>();
        ASSERT_TRUE(weapons && weapons->weaponsMessageWindow && inventory && inventory->usedObjectMessage);

        weapons->showObjectMessage("Pistol can't be dropped", 2, weapons->weaponsMessageWindow);
        world.run(0.2s);
        const Box alone = boxOf(weapons->weaponsMessageWindow);
        inventory->showObjectMessage("There is nothing to use it on here", 2, inventory->usedObjectMessage);
        world.run(0.2s);
        ASSERT_TRUE(weapons->weaponsMessageWindow->activeInHierarchy() &&
                    inventory->usedObjectMessage->activeInHierarchy());
        if (const char* folder = std::getenv("TORVANE_SCREENSHOTS"))
            TestUser::screenshot(fmt::format("{}/foot_messages_{}x{}.png", folder, shape.width, shape.height));
        const Box weaponsBox = boxOf(weapons->weaponsMessageWindow), inventoryBox = boxOf(inventory->usedObjectMessage);
        EXPECT_FALSE(weaponsBox.overlaps(inventoryBox)) << "the two messages lie over each other";
        EXPECT_NEAR(Math::min(weaponsBox.min.y, inventoryBox.min.y), alone.min.y, 1) << "the lower left its line";
        const Vec2 screen = Screen::size();
        for (const Box& box : {weaponsBox, inventoryBox})
            EXPECT_TRUE(box.min.x >= 0 && box.max.x <= screen.x && box.min.y >= 0 && box.max.y <= screen.y)
                << box.name << " leaves the screen";

        // Once the weapons' message has gone, the inventory's stands on the line alone.
        world.run(2s);
        ASSERT_FALSE(weapons->weaponsMessageWindow->activeInHierarchy());
        inventory->showObjectMessage("There is nothing to use it on here", 2, inventory->usedObjectMessage);
        world.run(0.2s);
        EXPECT_NEAR(boxOf(inventory->usedObjectMessage).min.y, alone.min.y, 1);
    }
}

// The hint stood on the line of the messages of what is picked up or refused, and one shown while it was up lay over
// it: they stand one above the other, the message on the line and the hint over it, and once the message has gone
// the hint is back on the line; in the first level and the Training Ground, wide, squarer and on a phone.
TEST(CampaignHud, TheHintAndTheMessagesOfWhatIsPickedUpStandApart)
{
    struct Case {
        const char* scene;
        ScreenShape shape;
    };
    for (const Case each : {Case{"AI to hide and get on vehicles Demo", {1280, 720, false}},
                            {"AI to hide and get on vehicles Demo", {1024, 768, false}},
                            {"AI to hide and get on vehicles Demo", {2400, 1080, true}},
                            {"Training Ground", {1280, 720, false}}}) {
        SCOPED_TRACE(fmt::format("{}, {}x{} {}", each.scene, each.shape.width, each.shape.height,
                                 each.shape.phone ? "phone" : "desktop"));
        TestWorld world;
        Screen::setResolution(each.shape.width, each.shape.height, false);
        if (each.shape.phone) TestUser::usePhone();
        Preferences::setInt("LevelSelected", 0);
        Preferences::setInt("tutorial", 1);
        world.loadScene(each.scene);
        world.run(7s);
        // The Training Ground has no campaign to name its player.
        const Ref<playerWeaponsManager> weapons = findInScene<playerWeaponsManager>();
        ASSERT_TRUE(weapons);
        const Ref<inventoryManager> inventory = weapons->object()->getComponent<inventoryManager>();
        const Ref<showMessageOnHUDSystem> messages = findInScene<menuPause>()->getComponent<showMessageOnHUDSystem>();
        ASSERT_TRUE(weapons->weaponsMessageWindow && inventory && inventory->usedObjectMessage && messages);
        const auto hintMessage = messages->messageInfoList.findByName("Hint");
        ASSERT_TRUE(hintMessage && hintMessage->messagePanel);
        const Ref<SceneObject> hint = hintMessage->messagePanel;

        messages->setMessagePanelNameManually("Hint");
        messages->showMessagePanelManually("Walk to the yellow mark");
        world.run(0.2s);
        ASSERT_TRUE(hint->activeInHierarchy());
        const Box alone = boxOf(hint);
        weapons->showObjectMessage("Pistol can't be dropped", 2, weapons->weaponsMessageWindow);
        inventory->showObjectMessage("There is nothing to use it on here", 2, inventory->usedObjectMessage);
        world.run(0.2s);
        ASSERT_TRUE(weapons->weaponsMessageWindow->activeInHierarchy() &&
                    inventory->usedObjectMessage->activeInHierarchy());
        if (const char* folder = std::getenv("TORVANE_SCREENSHOTS"))
            TestUser::screenshot(
                fmt::format("{}/hint_and_foot_messages_{}_{}x{}.png", folder,
                            each.scene == std::string_view("Training Ground") ? "training" : "level_01",
                            each.shape.width, each.shape.height));
        const Box hintBox = boxOf(hint);
        const Vec2 screen = Screen::size();
        for (const Ref<SceneObject>& message : {weapons->weaponsMessageWindow, inventory->usedObjectMessage}) {
            const Box box = boxOf(message);
            EXPECT_FALSE(box.overlaps(hintBox)) << box.name << " lies over the hint";
            EXPECT_LT(box.max.y, hintBox.min.y + 1) << box.name << " does not stand under the hint";
        }
        EXPECT_TRUE(hintBox.min.x >= 0 && hintBox.max.x <= screen.x && hintBox.max.y <= screen.y)
            << "the hint leaves the screen";

        world.run(2.2s);
        ASSERT_FALSE(weapons->weaponsMessageWindow->activeInHierarchy());
        ASSERT_TRUE(hint->activeInHierarchy()) << "the hint went with the messages";
        EXPECT_NEAR(boxOf(hint).min.y, alone.min.y, 1) << "the hint is not back on the line";
    }
}

// The completion panel stands alone in the levels that end without a closing cut-scene as well: the minimap and the
// compass go with the rest of the player's HUD, on foot and at the wheel. Level 6, won in the stolen car, once showed
// both beside the panel.
TEST(CampaignHud, TheCompletionPanelTakesTheMinimapAndTheCompassWithIt)
{
    for (const int level : {5, 6, 7}) {
        SCOPED_TRACE(fmt::format("level {}", level + 1));
        TestWorld world;
        startLevelPastItsObjective(world, level, true);
        const Ref<GamePlayManager> game = GamePlayManager::Instance;
        ASSERT_FALSE(game->lh->end_cutscene);
        const Ref<SceneObject> minimap = findObject("Map Window", Inactive::include);
        const Ref<SceneObject> compass = findObject("Map/Compass", Inactive::include);
        ASSERT_TRUE(minimap && compass);
        ASSERT_TRUE(minimap->activeInHierarchy() && compass->activeInHierarchy());

        game->LevelComplete();
        ASSERT_TRUE(world.runUntil([&] { return game->complete_panel->activeInHierarchy(); }, 5s));
        world.step();
        EXPECT_FALSE(minimap->activeInHierarchy());
        EXPECT_FALSE(compass->activeInHierarchy());
    }
}

// A player who holds Aim as the level is won lets go of it behind the completion panel, which takes the input: the
// view goes back out from over his shoulder rather than staying zoomed in behind the panel.
TEST(CampaignHud, AnAimHeldAtTheWinIsLetGoBehindTheCompletionPanel)
{
    TestWorld world;
    TestUser user(world);
    startLevelPastItsObjective(world, 6, false);
    const Ref<GamePlayManager> game = GamePlayManager::Instance;
    const Ref<playerWeaponsManager> weapons = game->playercontroller->getComponent<playerWeaponsManager>();
    ASSERT_TRUE(weapons);
    // The bank's robbery starts with the pistol in the hands, as the objective closes.
    ASSERT_TRUE(
        world.runUntil([&] { return weapons->isPlayerCarringWeapon() && !weapons->currentWeaponIsMoving(); }, 2s));
    const Ref<Transform> body = game->playercontroller->transform();
    const auto viewDistance = [&] { return Vec3::distance(Camera::main()->transform()->position(), body->position()); };
    const float drawn = viewDistance();
    user.keyDown(KeyCode::Mouse1);
    world.run(1s);
    ASSERT_TRUE(weapons->isAimingWeapons()) << "the player does not aim";
    ASSERT_LT(viewDistance(), drawn - 0.3f) << "the aim does not bring the view in";

    game->LevelComplete();
    ASSERT_TRUE(world.runUntil([&] { return game->complete_panel->activeInHierarchy(); }, 5s));
    user.keyUp(KeyCode::Mouse1);
    world.run(1.5s);
    EXPECT_FALSE(weapons->isAimingWeapons()) << "still aiming behind the completion panel";
    EXPECT_NEAR(viewDistance(), drawn, 0.15f) << "the view stays zoomed in behind the completion panel";
}

// The stick and the buttons are for play: a phone shows none of them over the opening cut-scene or the objective that
// follows it, gets them as the objective closes (by itself in level 5, by OK in the finale), and loses them again at
// the win, for the closing cut-scene. A desktop shows none of them at any time.
TEST(CampaignHud, TheTouchControlsShowOnlyInPlayAndNotOverTheCutScenes)
{
    struct Case {
        int level;
        bool phone;
    };
    for (const Case each : {Case{4, true}, Case{11, true}, Case{4, false}}) {
        SCOPED_TRACE(fmt::format("level {} on a {}", each.level + 1, each.phone ? "phone" : "desktop"));
        TestWorld world;
        if (each.phone) TestUser::usePhone();
        startLevel(world, each.level);
        const Ref<SceneObject> stick = findObject("Touch Controls/Touch Sticks/Movement Stick", Inactive::include);
        const Ref<SceneObject> buttons = findObject("Touch Controls/Touch Buttons", Inactive::include);
        const Ref<SceneObject> cutScene = GamePlayManager::Instance->lh->start_cutscene;
        ASSERT_TRUE(stick && buttons && cutScene);
        const auto shown = [&] { return stick->activeInHierarchy() || buttons->activeInHierarchy(); };

        world.run(2s);
        ASSERT_TRUE(cutScene->activeInHierarchy());
        EXPECT_FALSE(shown()) << "over the opening";

        // The opening lasts five seconds; the objective that follows it is still up two seconds later.
        world.run(5s);
        ASSERT_TRUE(GamePlayManager::Instance->objectivescreen->activeInHierarchy());
        EXPECT_FALSE(shown()) << "over the objective";

        if (each.level > 9) GamePlayManager::Instance->OKObjective();
        world.run(5s);
        ASSERT_FALSE(GamePlayManager::Instance->objectivescreen->activeInHierarchy());
        EXPECT_EQ(stick->activeInHierarchy(), each.phone) << "in play";
        EXPECT_EQ(buttons->activeInHierarchy(), each.phone) << "in play";

        GamePlayManager::Instance->LevelComplete();
        world.run(1s);
        if (const Ref<SceneObject> closing = GamePlayManager::Instance->lh->end_cutscene)
            EXPECT_TRUE(closing->activeInHierarchy());
        EXPECT_FALSE(shown()) << "after the win";
    }
}

}
}

namespace Torvane::campaign {
namespace {

/// The widgets of the player's and the level's HUD that are on the screen now, but for those inside `menu`.
std::vector<Box> shownHudWidgetsOutside(const Ref<SceneObject>& menu)
{
    std::vector<Box> boxes;
    for (const std::string_view name : {"Status Bars", "Compass", "Level HUD/Pause", "Weapons HUD", "Map Window"})
        if (const Ref<SceneObject> widget = findObject(name, Inactive::include); widget && widget->activeInHierarchy())
            boxes.push_back(boxOf(widget));
    const Ref<SceneObject> slots = findObject("Quick Access Slots");
    if (slots && !slots->transform()->isChildOf(menu->transform()))
        for (int i = 0; i < slots->transform()->childCount(); ++i)
            if (const Ref<SceneObject> slot = slots->transform()->child(i)->object(); slot->activeInHierarchy())
                boxes.push_back(boxOf(slot));
    return boxes;
}

// The inventory menu takes the middle of the screen: the player's HUD, the minimap, the compass and the level's Pause
// button, drawn over it, step aside while it is open, and come back as it closes, by its own button, by Escape or at a
// death (the level's button only to wait for a free cursor).
TEST(CampaignHud, NoWidgetOfTheHudLiesOverTheOpenInventoryMenu)
{
    for (const auto [width, height] : {std::pair{1280, 720}, {2400, 1080}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        TestWorld world;
        TestUser user(world);
        Screen::setResolution(width, height, false);
        startLevel(world, 0);
        world.run(7s);
        const Ref<SceneObject> menu = findObject("Player Menus/Inventory Menu", Inactive::include);
        const Ref<SceneObject> pause = findObject("Level Screens/Level HUD/Pause", Inactive::include);
        const Ref<SceneObject> minimap = findObject("Map Window");
        ASSERT_TRUE(menu && pause && minimap);
        ASSERT_FALSE(menu->activeInHierarchy());

        user.press(KeyCode::I);
        world.run(0.5s);
        ASSERT_TRUE(menu->activeInHierarchy());
        const Box menuBox = boxOf(menu);
        for (const Box& widget : shownHudWidgetsOutside(menu))
            EXPECT_FALSE(widget.overlaps(menuBox)) << widget.name << " lies over the inventory menu";
        EXPECT_FALSE(pause->activeInHierarchy() || levelsPauseWanted());
        EXPECT_FALSE(minimap->activeInHierarchy());

        user.click("Inventory Menu/Close");
        world.run(0.5s);
        EXPECT_FALSE(menu->activeInHierarchy());
        EXPECT_TRUE(levelsPauseWanted());
        EXPECT_TRUE(minimap->activeInHierarchy());
        EXPECT_TRUE(findObject("Map/Compass")->activeInHierarchy());

        // Escape over the open menu only closes it; the next one pauses the game, which keeps the button aside.
        user.press(KeyCode::I);
        world.run(0.5s);
        ASSERT_TRUE(menu->activeInHierarchy());
        user.press(KeyCode::Escape);
        world.run(0.5s);
        EXPECT_FALSE(menu->activeInHierarchy());
        EXPECT_TRUE(levelsPauseWanted());
        user.press(KeyCode::Escape);
        world.run(0.5s);
        EXPECT_FALSE(pause->activeInHierarchy() || levelsPauseWanted());
        user.press(KeyCode::Escape);
        world.run(0.5s);
        EXPECT_TRUE(levelsPauseWanted());
        EXPECT_TRUE(minimap->activeInHierarchy());

        // Dying with the menu open closes it under the death menu, and the button waits for the death menu to go.
        user.press(KeyCode::I);
        world.run(0.5s);
        ASSERT_TRUE(menu->activeInHierarchy());
        GamePlayManager::Instance->playercontroller->getComponent<health>()->killByButton();
        const Ref<SceneObject> dieMenu = findObject("Die Menu", Inactive::include);
        ASSERT_TRUE(world.runUntil([&] { return dieMenu->activeInHierarchy(); }, 5s));
        world.run(0.5s);
        EXPECT_FALSE(menu->activeInHierarchy());
        EXPECT_FALSE(pause->activeInHierarchy() || levelsPauseWanted());
        user.click("Die Menu/Death Buttons/Retry Buttons/Continue");
        ASSERT_TRUE(world.runUntil([&] { return !dieMenu->activeInHierarchy(); }, 5s));
        EXPECT_TRUE(levelsPauseWanted());
    }
}

// The helicopter's objective, up as the level starts with the player at the controls, leaves its panel clear.
TEST(CampaignHud, TheObjectivePopupLeavesTheVehiclePanelClear)
{
    for (const auto [width, height] : {std::pair{1280, 720}, {2400, 1080}, {2048, 1536}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        TestWorld world;
        Screen::setResolution(width, height, false);
        startLevel(world, 10);
        const Ref<SceneObject> popup = findObject("Level Screens/Objective", Inactive::include);
        const Ref<SceneObject> panel = findObject("Vehicle Panel", Inactive::include);
        ASSERT_TRUE(popup && panel);
        ASSERT_TRUE(world.runUntil([&] { return panel->activeInHierarchy(); }, 6s));
        world.run(0.5s);
        ASSERT_TRUE(popup->activeInHierarchy());
        const Box popupBox = boxOf(popup);
        for (int i = 0; i < panel->transform()->childCount(); ++i)
            if (const Ref<SceneObject> row = panel->transform()->child(i)->object(); row->activeInHierarchy())
                EXPECT_FALSE(boxOf(row).overlaps(popupBox)) << row->path() << " lies under the objective";
    }
}

// In the armed off-roader on a phone the vehicle's panel, taller with its gun's rows, lay against the Use button above
// it and the Vehicle Shoot button on its left, at 16:9 and at 4:3: every button the phone shows in the car stands
// clear of it.
TEST(CampaignHud, OnAPhoneTheVehiclesPanelKeepsClearOfTheButtonsAroundIt)
{
    for (const auto [width, height] : {std::pair{1920, 1080}, {2340, 1080}, {2048, 1536}, {1024, 768}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        TestWorld world;
        TestUser user(world);
        Screen::setResolution(width, height, false);
        TestUser::usePhone();
        startLevel(world, 11);
        world.run(6s);
        user.click("Objective/OK");
        world.run(0.5s);
        const Ref<SceneObject> car = findObject("Armed Car/Off-Roader");
        const Ref<vehicleHUDManager> hub = car ? car->getComponent<vehicleHUDManager>() : nullptr;
        const Ref<Transform> door = hub ? hub->transform()->find("Seat Actions/Driver Get In") : nullptr;
        ASSERT_TRUE(door);
        // A step out from the driver's door, and the Use button.
        playerBody()->setPosition(door->position() - hub->transform()->right() * 0.9f);
        world.run(1.5s);
        user.click("Touch Buttons/General/Use");
        ASSERT_TRUE(world.runUntil([&] { return hub->isBeingDriven; }, 5s));
        world.run(1s);
        const Ref<SceneObject> panel = findObject("Vehicle Panel");
        ASSERT_TRUE(panel && panel->activeInHierarchy() && findObject("Vehicle Ammo Panel")->activeInHierarchy());
        ASSERT_TRUE(findObject("Touch Buttons/General/Use")->activeInHierarchy());
        ASSERT_TRUE(findObject("Touch Buttons/Vehicle/Vehicle Shoot")->activeInHierarchy());

        const Box bars = boxOf(panel);
        const float margin = height * 0.01f;
        int buttons = 0;
        for (const Ref<touchButtonListener>& button : findAllInScene<touchButtonListener>()) {
            if (!button->object()->activeInHierarchy()) continue;
            const Box box = boxOf(button->object());
            const float apart = Math::max(Math::max(box.min.x - bars.max.x, bars.min.x - box.max.x),
                                          Math::max(box.min.y - bars.max.y, bars.min.y - box.max.y));
            EXPECT_GE(apart, margin) << button->object()->path();
            ++buttons;
        }
        EXPECT_GT(buttons, 4);
    }
}

}
}
namespace Torvane::campaign {
namespace {

// Men on nearly one bearing crowd the compass: each is a bar along the strip's foot, under the row of the letters and
// the goals' icons, so that however many stand there, the letters and the goal stay clear, and all stays on the strip.
TEST(CampaignHud, OnTheCompassTheMensBarsLeaveTheLettersAndTheGoalsClear)
{
    // The lookouts of the quay, with the bag among them, and the finale's gang.
    for (const int level : {3, 11})
        for (const auto [width, height] : {std::pair{1280, 720}, {2400, 1080}}) {
            SCOPED_TRACE(fmt::format("level {}, {}x{}", level + 1, width, height));
            TestWorld world;
            TestUser user(world);
            Screen::setResolution(width, height, false);
            startLevel(world, level);
            world.run(7s);
            // The finale's gang comes out once its objective is read.
            if (GamePlayManager::Instance->objectivescreen->activeSelf()) {
                user.click("Objective/OK");
                world.run(1s);
            }
            const Ref<mapSystem> map = findInScene<mapSystem>();
            const Ref<SceneObject> strip = findObject("Map/Compass");
            ASSERT_TRUE(map && strip && strip->activeInHierarchy());
            const Box stripBox = boxOf(strip);

            int men = 0;
            for (int turn = 0; turn < 8; ++turn) {
                // Looking round, by the mouse.
                user.moveMouseBy(Vec2(150, 0));
                world.run(0.5s);
                std::vector<Box> bars, upperRow;
                for (const auto& icon : map->compassIconList) {
                    if (!icon->iconGameObject->activeInHierarchy()) continue;
                    const Box box = boxOf(icon->iconGameObject);
                    if (box.max.x <= stripBox.min.x || box.min.x >= stripBox.max.x) continue;  // Masked off the ends.
                    const Ref<mapObjectInformation> target =
                        icon->iconTargetTransform ? icon->iconTargetTransform->getComponent<mapObjectInformation>()
                                                  : nullptr;
                    (target && target->typeName == "Enemy" ? bars : upperRow).push_back(box);
                }
                men += int(bars.size());
                for (const Box& bar : bars) {
                    EXPECT_TRUE(bar.min.y >= stripBox.min.y && bar.max.y <= stripBox.max.y)
                        << "a man's bar leaves the strip";
                    for (const Box& other : upperRow)
                        EXPECT_FALSE(bar.overlaps(other)) << "a man's bar lies over " << other.name;
                }
            }
            EXPECT_GT(men, 8) << "the men hardly show on the compass";
        }
}

}
}

namespace Torvane::campaign {
namespace {

/// Starts the level at that size, waits for its objective and closes it by its OK, as a player would.
void startPastTheObjective(TestWorld& world, TestUser& user, int level, int width, int height)
{
    Screen::setResolution(width, height, false);
    startLevel(world, level);
    const Ref<SceneObject> objective = findObject("Level Screens/Objective", Inactive::include);
    ASSERT_TRUE(world.runUntil([&] { return objective->activeInHierarchy(); }, 8s));
    world.run(1s);
    user.click("Level Screens/Objective/OK");
}

// The friends' orders and the weapons wheel take the middle of the screen while the HUD stays round them: in the
// finale, where the friends are, no widget of the HUD lies over either.
TEST(CampaignHud, NoWidgetOfTheHudLiesOverTheFriendsMenuOrTheWeaponsWheel)
{
    for (const auto [width, height] : {std::pair{1280, 720}, {2400, 1080}, {2048, 1536}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        TestWorld world;
        TestUser user(world);
        ASSERT_NO_FATAL_FAILURE(startPastTheObjective(world, user, 11, width, height));
        world.run(1s);

        const Ref<SceneObject> friends = findObject("Player Menus/Friend List", Inactive::include);
        ASSERT_TRUE(friends);
        user.press(KeyCode::Semicolon);
        world.run(0.5s);
        ASSERT_TRUE(friends->activeInHierarchy());
        for (const Box& widget : shownHudWidgetsOutside(friends))
            EXPECT_FALSE(widget.overlaps(boxOf(friends))) << widget.name << " lies over the friends menu";
        user.press(KeyCode::Semicolon);
        world.run(0.5s);
        ASSERT_FALSE(friends->activeInHierarchy());

        const Ref<SceneObject> wheel = findObject("Weapons Wheel/Wheel", Inactive::include);
        ASSERT_TRUE(wheel);
        user.keyDown(KeyCode::Tab);
        world.run(0.5s);
        ASSERT_TRUE(wheel->activeInHierarchy());
        for (const Box& widget : shownHudWidgetsOutside(wheel))
            EXPECT_FALSE(widget.overlaps(boxOf(wheel))) << widget.name << " lies over the weapons wheel";
        user.keyUp(KeyCode::Tab);
        world.run(0.5s);
    }
}

// The map's help names the mouse wheel only to a desktop; a phone opens the map by its button and shuts it by the
// map's own.
TEST(CampaignHud, TheMapsHelpNamesTheMouseWheelOnlyToADesktop)
{
    for (const bool phone : {false, true}) {
        SCOPED_TRACE(phone ? "phone" : "desktop");
        TestWorld world;
        TestUser user(world);
        startLevelPastItsObjective(world, 0, phone);
        const Ref<SceneObject> map = findObject("Map/Map Menu", Inactive::include);
        ASSERT_TRUE(map);
        if (phone)
            user.click("Touch Buttons/General/Map");
        else
            user.press(KeyCode::M);
        world.run(1.5s);
        ASSERT_TRUE(map->activeInHierarchy());
        std::string help;
        for (const char* name : {"Frame/Hint", "Frame/Touch Hint"})
            if (const Ref<SceneObject> shown = findObject(name)) help += shown->getComponent<Text>()->text();
        EXPECT_THAT(help, testing::HasSubstr("Drag the map"));
        EXPECT_EQ(help.find("mouse") != std::string::npos, !phone) << help;

        user.click("Map Menu/Frame/Close");
        world.run(1.5s);
        EXPECT_FALSE(map->activeInHierarchy());
    }
}

// Only the finale brings friends along: on a phone the other levels show no Friends button, which would open an empty
// list, and the finale shows it once its objective is closed.
TEST(CampaignHud, OnAPhoneOnlyTheFinaleShowsTheFriendsButton)
{
    for (const int level : {0, 4, 5, 7, 11}) {
        SCOPED_TRACE(fmt::format("level {}", level + 1));
        TestWorld world;
        TestUser user(world);
        TestUser::usePhone();
        ASSERT_NO_FATAL_FAILURE(startPastTheObjective(world, user, level, 1280, 720));
        world.run(1s);
        ASSERT_TRUE(findObject("Touch Buttons/General/Pause")) << "no touch controls";
        const Ref<SceneObject> button = findObject("Touch Buttons/General/Friends", Inactive::include);
        ASSERT_TRUE(button);
        EXPECT_EQ(button->activeInHierarchy(), level == 11);
    }
}

// On a phone the touch controls go while the friends menu is open, their Friends button with them: the menu has a
// button of its own that closes it and brings them back.
TEST(CampaignHud, APhoneLeavesTheFriendsMenuByItsOwnButton)
{
    TestWorld world;
    TestUser user(world);
    TestUser::usePhone();
    ASSERT_NO_FATAL_FAILURE(startPastTheObjective(world, user, 11, 2400, 1080));
    world.run(1s);
    const Ref<SceneObject> friends = findObject("Player Menus/Friend List", Inactive::include);
    const Ref<SceneObject> button = findObject("Touch Buttons/General/Friends", Inactive::include);
    ASSERT_TRUE(friends && button && button->activeInHierarchy());

    user.click("Touch Buttons/General/Friends");
    world.run(0.5s);
    ASSERT_TRUE(friends->activeInHierarchy());
    EXPECT_FALSE(button->activeInHierarchy());
    user.click("Friend List/Close");
    world.run(0.5s);
    EXPECT_FALSE(friends->activeInHierarchy());
    EXPECT_TRUE(button->activeInHierarchy());
    EXPECT_TRUE(findObject("Touch Buttons/General/Pause"));
}

// Where no one follows the player, the friends menu says so, and has no orders to all that would reach no one; where
// the friends are, as in the finale, it lists them with those orders and not the line.
TEST(CampaignHud, TheFriendsMenuSaysSoWhereNoOneFollowsAndOffersNoOrders)
{
    struct Case {
        int level;
        bool friends;
    };
    for (const Case& each : {Case{1, false}, Case{3, false}, Case{11, true}}) {
        SCOPED_TRACE(fmt::format("level {}", each.level + 1));
        TestWorld world;
        TestUser user(world);
        ASSERT_NO_FATAL_FAILURE(startPastTheObjective(world, user, each.level, 1280, 720));
        world.run(1s);
        const Ref<SceneObject> friends = findObject("Player Menus/Friend List", Inactive::include);
        ASSERT_TRUE(friends);
        // A phone shows its Friends button only in the finale; the desktop's key opens the menu in every level.
        user.press(KeyCode::Semicolon);
        world.run(0.5s);
        ASSERT_TRUE(friends->activeInHierarchy());

        const Ref<SceneObject> line = findObject("Friend List/No Friends", Inactive::include);
        ASSERT_TRUE(line);
        EXPECT_EQ(line->activeInHierarchy(), !each.friends);
        EXPECT_EQ(line->getComponent<Text>()->text(), "No one follows you yet");
        for (const char* order : {"All Follow", "All Wait", "All Attack"})
            EXPECT_EQ(findObject(std::string("Friend List/") + order, Inactive::include)->activeInHierarchy(),
                      each.friends)
                << order;
        for (const Box& widget : shownHudWidgetsOutside(friends))
            EXPECT_FALSE(widget.overlaps(boxOf(friends))) << widget.name << " lies over the friends menu";
        user.click("Friend List/Close");
        world.run(0.5s);
        EXPECT_FALSE(friends->activeInHierarchy());
    }
}

}
}

namespace Torvane::campaign {
namespace {

// On a phone, the helicopter hovering low over the tower's helipad to set down has the pad's marker floating clear of
// its touch buttons, under the thumbs that bring it down, rather than on them under the craft.
TEST(CampaignHud, TheHelipadsMarkerLeavesTheFlightButtonsClearAsTheHelicopterSetsDown)
{
    for (const auto [width, height] : {std::pair{1280, 720}, {2400, 1080}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        TestWorld world;
        TestUser::usePhone();
        Screen::setResolution(width, height, false);
        TestUser user(world);
        startLevel(world, 10);
        world.run(1s);
        user.click("Objective/OK");
        const Ref<SceneObject> craft = findObject("Helicopter/Helicopter");
        const Ref<vehicleHUDManager> hub = craft ? craft->getComponent<vehicleHUDManager>() : nullptr;
        ASSERT_TRUE(hub);
        ASSERT_TRUE(world.runUntil([&] { return hub->isBeingDriven; }, 5s));
        world.run(2.5s);  // Seated, and the rotors up to speed.

        // As after the last ring, in the hover over the pad, facing west as it took off: anywhere over its middle
        // that the set-down may start from.
        const Ref<SceneObject> pad = findObject("Level 11/Helipad", Inactive::include);
        const Ref<playerScreenObjectivesSystem> viewer = findInScene<playerScreenObjectivesSystem>();
        ASSERT_TRUE(pad && viewer);
        pad->setActive(true);
        const Ref<Rigidbody> body = craft->getComponent<Rigidbody>();
        for (const Vec2 aside : {Vec2(0, 0), Vec2(1.2f, 0), Vec2(-1.2f, 0), Vec2(0, 1.2f), Vec2(0, -1.2f),
                                 Vec2(0.85f, 0.85f), Vec2(-0.85f, 0.85f), Vec2(0.85f, -0.85f), Vec2(-0.85f, -0.85f)}) {
            SCOPED_TRACE(fmt::format("{:.2f} m east and {:.2f} m north of its middle", aside.x, aside.y));
            body->setPosition(pad->transform()->position() + Vec3(aside.x, 2, aside.y));
            body->setRotation(Quat::euler(0, -90, 0));
            body->setVelocity(Vec3::zero);
            world.run(1s);
            Ref<SceneObject> marker;
            for (const auto& each : viewer->objectiveList)
                if (each->mapObject == pad && each->iconTransform) marker = each->iconTransform->object();
            ASSERT_TRUE(marker && marker->activeInHierarchy()) << "the pad has no marker on the screen";
            std::vector<Box> controls;
            addShownTouchControls(controls);
            const Box mark = boxOf(marker);
            for (const Box& control : controls)
                EXPECT_FALSE(mark.overlaps(control)) << "the marker lies on " << control.name;
        }
    }
}

// Where a goal and men stand in one direction, their markers and arrows overlap: the goal's is drawn over the men's,
// in every level as it starts. (A goal that comes later has its marker made after theirs.)
TEST(CampaignHud, AGoalsMarkerIsDrawnOverTheMensMarkers)
{
    for (int level = 0; level < 12; ++level) {
        SCOPED_TRACE(fmt::format("level {}", level + 1));
        TestWorld world;
        startLevel(world, level);
        const Ref<playerScreenObjectivesSystem> viewer = findInScene<playerScreenObjectivesSystem>();
        ASSERT_TRUE(viewer);
        world.run(1s);
        int lastMan = -1, firstGoal = std::numeric_limits<int>::max();
        for (const auto& marker : viewer->objectiveList) {
            const Ref<mapObjectInformation> target =
                marker->mapObject ? marker->mapObject->getComponent<mapObjectInformation>() : nullptr;
            if (!target || !marker->iconTransform) continue;
            const int place = marker->iconTransform->siblingIndex();
            if (target->typeName == "Enemy")
                lastMan = std::max(lastMan, place);
            else
                firstGoal = std::min(firstGoal, place);
        }
        EXPECT_LT(lastMan, firstGoal) << "a goal's marker lies under a man's";
    }
}

}
}
namespace Torvane::campaign {
namespace {

// From the helipad the course's first ring stands high in the view: its marker shows where to fly through, clear of the
// compass and the Pause button over the top of the screen.
TEST(CampaignHud, TheFirstRingsMarkerLeavesTheCompassAndThePauseButtonClear)
{
    for (const auto [width, height] : {std::pair{1280, 720}, {2400, 1080}, {2048, 1536}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        TestWorld world;
        TestUser user(world);
        ASSERT_NO_FATAL_FAILURE(startPastTheObjective(world, user, 10, width, height));
        // Seated, with the view come round behind the craft.
        const Ref<playerController> pilot =
            GamePlayManager::Instance->playercontroller->getComponent<playerController>();
        ASSERT_TRUE(world.runUntil([&] { return pilot->isPlayerDriving(); }, 4s));
        world.run(1s);

        const Ref<playerScreenObjectivesSystem> viewer = findInScene<playerScreenObjectivesSystem>();
        const Ref<SceneObject> ring = findObject("Ring 1");
        ASSERT_TRUE(viewer && ring);
        const auto marker = viewer->objectiveList.find([&](const auto& each) { return each->mapObject == ring; });
        ASSERT_TRUE(marker && marker->onScreenIcon->activeInHierarchy()) << "the first ring's marker is not shown";
        const Box box = boxOf(marker->onScreenIcon);
        for (const Box& panel : shownBoxes({"Compass", "Level HUD/Pause"}))
            EXPECT_FALSE(box.overlaps(panel)) << "the first ring's marker lies over " << panel.name;
    }
}

// The tutorial's hints stand over the HUD, in a band of their own under the compass: above the line where the yard's
// gate and the far gunmen show their markers and the gate its distance, clear of the panels round the border, of the
// drawn pistol's name and rounds, which show from the draw step on, and, on a phone, of the buttons.
TEST(CampaignHud, TheTutorialsHintsLeaveTheGatesMarkerAndTheBorderClear)
{
    for (const ScreenShape shape : {ScreenShape{1280, 720, false},
                                    {1920, 1080, false},
                                    {1280, 720, true},
                                    {2400, 1080, true},
                                    {2048, 1536, true}}) {
        SCOPED_TRACE(fmt::format("{}x{}{}", shape.width, shape.height, shape.phone ? " phone" : ""));
        TestWorld world;
        if (shape.phone) TestUser::usePhone();
        Screen::setResolution(shape.width, shape.height, false);
        world.loadScene("AI to hide and get on vehicles Demo");
        const Ref<GamePlayManager> game = GamePlayManager::Instance;
        ASSERT_TRUE(world.runUntil([&] { return game->tutorialobjs[0]->activeInHierarchy(); }, 7s));
        // The markers come back as the objective's panel goes, a moment after the first hint.
        world.run(1.5s);

        const Ref<playerScreenObjectivesSystem> viewer = findInScene<playerScreenObjectivesSystem>();
        const Ref<SceneObject> gate = findObject("Gate");
        ASSERT_TRUE(viewer && gate);
        const auto marker = viewer->objectiveList.find([&](const auto& each) { return each->mapObject == gate; });
        ASSERT_TRUE(marker && marker->onScreenIcon->activeInHierarchy()) << "the gate's marker is not shown";
        ASSERT_TRUE(marker->iconText->object()->activeInHierarchy()) << "the gate's distance is not shown";
        std::vector<Box> clear = {boxOf(marker->onScreenIcon), boxOf(marker->iconText->object())};
        for (const Box& panel : shownBorderPanels(true)) clear.push_back(panel);
        clear.push_back(boxOf(findObject("Messages/Notice", Inactive::include)));
        clear.push_back(boxOf(findObject("Weapons HUD", Inactive::include)));
        if (shape.phone) addShownTouchControls(clear);
        for (const Ref<SceneObject>& hint : game->tutorialobjs) {
            const Box box = boxOf(hint);
            for (const Box& other : clear)
                EXPECT_FALSE(box.overlaps(other)) << hint->name() << " lies over " << other.name;
        }
    }
}

// The pause menu speaks the language chosen in it, down to the level's way home that the campaign adds to it.
TEST(CampaignHud, ThePauseMenusEntriesAllChangeWithTheLanguage)
{
    TestWorld world;
    TestUser user(world);
    startLevel(world, 0);
    world.run(7s);
    const auto shownLabels = [] {
        std::map<std::string, std::string> labels;
        for (const Ref<Text>& label : findObject("Pause Menu/Pause Buttons")->getComponentsInChildren<Text>())
            if (label->object()->activeInHierarchy() && label->getComponentInParent<Button>())
                labels[label->object()->path()] = label->text();
        return labels;
    };
    user.press(KeyCode::Escape);
    world.run(0.5s);
    const std::map<std::string, std::string> english = shownLabels();
    ASSERT_TRUE(english.contains(findObject("Pause Menu/Pause Buttons/Leave Buttons/Home/Label")->path()));

    user.click("Settings Buttons/Language");
    user.click("Language Menu/Body/Spanish");
    user.click("Language Menu/Footer/Back");
    world.run(0.5s);
    const std::map<std::string, std::string> spanish = shownLabels();
    for (const auto& [entry, text] : english) {
        ASSERT_TRUE(spanish.contains(entry)) << entry;
        EXPECT_NE(spanish.at(entry), text) << entry << " is not translated";
    }
}

// The campaign has nothing to save: the pause menu's questions before restarting the level or quitting say what the
// player loses, the level's progress, in either language, and not that unsaved progress will be lost.
TEST(CampaignHud, ThePauseMenusQuestionsSayTheLevelStartsAgain)
{
    TestWorld world;
    TestUser user(world);
    startLevelPastItsObjective(world, 6, true);
    const auto asked = [&](std::string_view entry, std::string_view page) {
        user.click(entry);
        world.run(0.3s);
        const std::string text = findObject(std::string(page) + "/Body/Question")->getComponent<Text>()->text();
        user.click(std::string(page) + "/Footer/Back");
        world.run(0.3s);
        return text;
    };
    user.click("Touch Buttons/General/Pause");
    world.run(0.5s);
    EXPECT_EQ(asked("Leave Buttons/Restart", "Restart Menu"), "The level starts again from its beginning.");
    EXPECT_EQ(asked("Leave Buttons/Quit", "Exit Menu"), "The level will start again from its beginning next time.");

    user.click("Settings Buttons/Language");
    user.click("Language Menu/Body/Spanish");
    user.click("Language Menu/Footer/Back");
    world.run(0.3s);
    EXPECT_EQ(asked("Leave Buttons/Restart", "Restart Menu"), "El nivel vuelve a empezar desde el principio.");
    EXPECT_EQ(asked("Leave Buttons/Quit", "Exit Menu"),
              "La próxima vez, el nivel volverá a empezar desde el principio.");
}

// The level's screens lie over the player's, and so over his pause menu: while it is open they wait unseen, the
// objective and the level's own pause panel among them, and come back as the game goes on.
TEST(CampaignHud, ThePauseMenuCoversTheLevelsPanels)
{
    TestWorld world;
    TestUser user(world);
    startLevel(world, 0);
    const Ref<GamePlayManager> game = GamePlayManager::Instance;
    ASSERT_TRUE(world.runUntil([&] { return game->objectivescreen->activeInHierarchy(); }, 7s));
    world.run(0.5s);
    // Whether the widget is the one that a click reaches, at its middle or near its right end.
    const auto onTop = [](std::string_view path, bool rightEnd = false) {
        const Ref<SceneObject> widget = findObject(path);
        if (!widget) return false;
        const Box box = boxOf(widget);
        const Vec2 middle = (box.min + box.max) / 2;
        const Ref<SceneObject> hit = Widgets::objectAt(rightEnd ? Vec2(box.max.x - 8, middle.y) : middle);
        return hit && hit->transform()->isChildOf(widget->transform());
    };
    ASSERT_TRUE(onTop("Level Screens/Objective/OK"));

    for (const bool levelsPanel : {false, true}) {
        SCOPED_TRACE(levelsPanel ? "over the level's pause panel" : "over the objective");
        if (levelsPanel) {
            user.click("Level Screens/Level HUD/Pause");
            world.run(0.5s);
            ASSERT_TRUE(game->pause_panel->activeInHierarchy());
        }
        user.press(KeyCode::Escape);
        world.run(0.5s);
        // The buttons' right ends lie where the objective is.
        EXPECT_TRUE(onTop("Pause Menu/Pause Buttons/Game Buttons/Resume", true));
        EXPECT_TRUE(onTop("Pause Menu/Pause Buttons/Settings Buttons/Options", true));
        EXPECT_FALSE(onTop("Level Screens/Objective/OK"));
        EXPECT_FALSE(findObject("Level Screens")->getComponent<Canvas>()->isActiveAndEnabled());
        user.click("Pause Menu/Pause Buttons/Game Buttons/Resume");
        world.run(0.5s);
        EXPECT_EQ(game->pause_panel->activeInHierarchy(), levelsPanel);
        if (levelsPanel) {
            user.click("Level Screens/Paused/Resume");
            world.run(0.5s);
        }
    }
    EXPECT_TRUE(onTop("Level Screens/Objective/OK"));
    user.click("Level Screens/Objective/OK");
    world.run(0.5s);
    EXPECT_FALSE(game->objectivescreen->activeInHierarchy());
}

// A desktop pauses by Escape during a cut-scene too, and the pause menu and its pages lie over the cut-scene's black
// bars and caption, which had covered the Options page's heading and its Back button in a 1280 x 720 window.
TEST(CampaignHud, ThePauseMenuCoversTheCutScenes)
{
    for (const int level : {4, 11}) {
        SCOPED_TRACE(fmt::format("level {}", level + 1));
        TestWorld world;
        TestUser user(world);
        startLevel(world, level);
        const Ref<GamePlayManager> game = GamePlayManager::Instance;
        world.run(0.8s);
        ASSERT_TRUE(game->lh->start_cutscene->activeInHierarchy());

        user.press(KeyCode::Escape);
        world.run(0.5s);
        user.click("Pause Menu/Pause Buttons/Settings Buttons/Options");
        world.run(0.5s);
        const Ref<SceneObject> back = findObject("Options Menu/Footer/Back");
        ASSERT_TRUE(back);
        const Box box = boxOf(back);
        const Ref<SceneObject> hit = Widgets::objectAt((box.min + box.max) / 2);
        EXPECT_TRUE(hit && hit->transform()->isChildOf(back->transform()))
            << (hit ? hit->path() : "nothing") << " lies over the Back button";

        // The opening's and the closing's screens alike lie behind the menus.
        const int menus = Canvas::rootOf(back->transform())->sortingOrder;
        for (const Ref<SceneObject>& scene : {game->lh->start_cutscene, game->lh->end_cutscene}) {
            if (!scene) continue;
            for (const Ref<Canvas>& canvas : scene->getComponentsInChildren<Canvas>(Inactive::include))
                EXPECT_LT(canvas->sortingOrder, menus) << canvas->object()->path();
        }
    }
}

// The arrow keys move among the open page's controls alone: down from the Options page's Back button they had gone on
// to the weapons bar's slots of the HUD behind the page's backdrop, and stayed there after the page was left, so
// that the pause menu could no longer be worked from the keyboard.
TEST(CampaignHud, TheArrowKeysStayOnTheOpenPageOfThePauseMenu)
{
    TestWorld world;
    TestUser user(world);
    startLevelPastItsObjective(world, 0, false);
    const auto selected = [] { return Widgets::selected() ? Widgets::selected()->transform() : nullptr; };

    user.press(KeyCode::Escape);
    world.run(0.4s);
    // The presses move on from Resume, where the menu starts, to Photo Mode, Photos and Options.
    for (const char* next : {"Game Buttons/Photo Mode", "Game Buttons/Photos", "Settings Buttons/Options"}) {
        user.press(KeyCode::DownArrow);
        world.run(0.2s);
        ASSERT_EQ(selected(), findObject(std::string("Pause Menu/Pause Buttons/") + next)->transform()) << next;
    }
    user.press(KeyCode::Return);
    world.run(0.4s);
    const Ref<SceneObject> page = findObject("Options Menu");
    ASSERT_TRUE(page);
    for (int step = 0; step < 8; step++) {
        user.press(KeyCode::DownArrow);
        world.run(0.2s);
        ASSERT_TRUE(selected() && selected()->isChildOf(page->transform()))
            << "step " << step << ": " << (selected() ? selected()->object()->path() : "nothing");
    }

    user.press(KeyCode::Escape);
    world.run(0.4s);
    user.press(KeyCode::DownArrow);
    world.run(0.2s);
    EXPECT_TRUE(selected() && selected()->isChildOf(findObject("Pause Menu/Pause Buttons")->transform()))
        << (selected() ? selected()->object()->path() : "nothing");
}

// The pause menu, and with it the death and inventory menus on the player's screen, covers the tutorial's hint.
TEST(CampaignHud, ThePauseMenuCoversTheTutorialsHint)
{
    TestWorld world;
    TestUser user(world);
    world.loadScene("AI to hide and get on vehicles Demo");
    const Ref<GamePlayManager> game = GamePlayManager::Instance;
    ASSERT_TRUE(world.runUntil([&] { return game->tutorialobjs[0]->activeInHierarchy(); }, 7s));
    world.run(1.5s);
    user.press(KeyCode::Escape);
    world.run(0.5s);
    const Ref<SceneObject> menu = findObject("Pause Screens");
    ASSERT_TRUE(menu && menu->activeInHierarchy()) << "the pause menu is not open";
    const Ref<Canvas> menuScreen = menu->getComponentInParent<Canvas>();
    ASSERT_TRUE(menuScreen);
    for (const Ref<SceneObject>& hint : game->tutorialobjs) {
        const Ref<Canvas> hintScreen = hint->getComponentInParent<Canvas>(Inactive::include);
        ASSERT_TRUE(hintScreen) << hint->name();
        EXPECT_LT(hintScreen->sortingOrder, menuScreen->sortingOrder) << hint->name() << " lies over the pause menu";
    }
    EXPECT_TRUE(game->tutorialobjs[0]->activeInHierarchy()) << "the hint is gone under the menu";
}

// A man who is hit shows the damage as a number that rises from over his head: at no moment of its flight does it
// cross the skull that marks him.
TEST(CampaignHud, AHitMansDamageNumbersRiseClearOfHisMarker)
{
    for (const auto [width, height] : {std::pair{1280, 720}, {2400, 1080}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        TestWorld world;
        TestUser user(world);
        ASSERT_NO_FATAL_FAILURE(startPastTheObjective(world, user, 6, width, height));
        world.run(0.5s);

        const Ref<SceneObject> man = findObject("Robber 1/Character");
        const Ref<playerScreenObjectivesSystem> viewer = findInScene<playerScreenObjectivesSystem>();
        const Ref<SceneObject> numbers = findObject("Damage Numbers");
        ASSERT_TRUE(man && viewer && numbers);
        const auto marker = viewer->objectiveList.find([&](const auto& each) { return each->mapObject == man; });
        ASSERT_TRUE(marker && marker->onScreenIcon->activeInHierarchy()) << "the man's marker is not shown";

        int seen = 0;
        for (int hit = 0; hit < 3; ++hit) {
            man->getComponent<health>()->setDamage(
                {.damageAmount = 5, .fromDirection = Vec3(0, 0, -1), .attacker = findObjectWithTag("Player")});
            for (int frame = 0; frame < 60; ++frame) {
                world.step();
                std::vector<Box> shown;
                addShownTexts(numbers->transform(), shown);
                seen += int(shown.size());
                const Box skull = boxOf(marker->onScreenIcon);
                for (const Box& number : shown)
                    ASSERT_FALSE(number.overlaps(skull))
                        << "a damage number lies over the man's marker, " << number.name << toText(number.min)
                        << toText(number.max) << " skull " << toText(skull.min) << toText(skull.max) << " " << frame
                        << " frames after hit " << hit + 1;
            }
        }
        EXPECT_GT(seen, 60) << "the numbers hardly show";
    }
}

}
}
namespace Torvane::campaign {
namespace {

/// Where a world sprite lies on the screen, in pixels.
Box screenBoxOf(const Ref<SpriteRenderer>& sprite)
{
    const Ref<Camera> camera = Camera::main();
    const Ref<Transform> place = sprite->transform();
    Box box{sprite->object()->path(), Vec2(std::numeric_limits<float>::max(), std::numeric_limits<float>::max()),
            Vec2(-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max())};
    for (const float x : {-0.5f, 0.5f})
        for (const float y : {-0.5f, 0.5f}) {
            const Vec2 corner =
                camera->worldToScreenPoint(place->transformPoint(Vec3(x * sprite->size.x, y * sprite->size.y, 0))).xy();
            box.min = Vec2(Math::min(box.min.x, corner.x), Math::min(box.min.y, corner.y));
            box.max = Vec2(Math::max(box.max.x, corner.x), Math::max(box.max.y, corner.y));
        }
    return box;
}

// A man who has spotted the player shows it by a sign of its own beside the skull that marks him, not over it, and
// clear of the damage numbers that rise from over his head as he is hit: in the rescue, the lookout who comes down the
// street at the player, and in the bank, a robber.
TEST(CampaignHud, AMansStateIconStandsBesideHisMarkerAndClearOfHisDamageNumbers)
{
    for (const auto [level, path] : {std::pair{4, "Gang/Lookout/Character"}, {6, "Robber 1/Character"}})
        for (const auto [width, height] : {std::pair{1280, 720}, {2400, 1080}}) {
            SCOPED_TRACE(fmt::format("level {}, {}x{}", level + 1, width, height));
            TestWorld world;
            TestUser user(world);
            ASSERT_NO_FATAL_FAILURE(startPastTheObjective(world, user, level, width, height));
            world.run(0.5s);

            const Ref<SceneObject> man = findObject(path);
            // The rescue's lookout keeps to his corner until the player comes up the street into his sight; then he
            // comes to meet him.
            if (level == 4 && man) {
                user.hold(KeyCode::W, 1.5s);
                ASSERT_TRUE(world.runUntil(
                    [&] { return Vec3::distance(man->transform()->position(), playerBody()->position()) < 10; }, 10s))
                    << "the lookout did not come";
            }
            const Ref<playerScreenObjectivesSystem> viewer = findInScene<playerScreenObjectivesSystem>();
            const Ref<SceneObject> numbers = findObject("Damage Numbers");
            ASSERT_TRUE(man && viewer && numbers);
            const auto marker = viewer->objectiveList.find([&](const auto& each) { return each->mapObject == man; });
            ASSERT_TRUE(marker && marker->onScreenIcon->activeInHierarchy()) << "the man's marker is not shown";
            const Ref<characterStateIconSystem> icons = man->getComponent<characterStateIconSystem>();
            ASSERT_TRUE(icons);
            const Ref<SceneObject> icon = icons->characterStateInfoList.findByName("Surprised")->iconThirdPerson;
            const Ref<SpriteRenderer> sign = icon->getComponentInChildren<SpriteRenderer>(Inactive::include);
            ASSERT_TRUE(sign);

            int shown = 0, numbersSeen = 0;
            for (int hit = 0; hit < 3; ++hit) {
                icons->disableCharacterStateIcon();
                man->getComponent<playerController>()->setCharacterStateIcon("Surprised");
                man->getComponent<health>()->setDamage(
                    {.damageAmount = 5, .fromDirection = Vec3(0, 0, -1), .attacker = findObjectWithTag("Player")});
                for (int frame = 0; frame < 60; ++frame) {
                    world.step();
                    if (!sign->object()->activeInHierarchy() || !marker->onScreenIcon->activeInHierarchy()) continue;
                    ++shown;
                    const Box box = screenBoxOf(sign);
                    const Box skull = boxOf(marker->onScreenIcon);
                    ASSERT_FALSE(box.overlaps(skull))
                        << "the sign lies over the man's marker, " << toText(box.min) << toText(box.max) << " skull "
                        << toText(skull.min) << toText(skull.max) << " " << frame << " frames after hit " << hit + 1;
                    std::vector<Box> texts;
                    addShownTexts(numbers->transform(), texts);
                    numbersSeen += int(texts.size());
                    for (const Box& number : texts)
                        ASSERT_FALSE(box.overlaps(number))
                            << "a damage number lies over the man's sign, " << number.name << toText(number.min)
                            << toText(number.max) << " sign " << toText(box.min) << toText(box.max) << " " << frame
                            << " frames after hit " << hit + 1;
                }
            }
            EXPECT_GT(shown, 150) << "the sign hardly shows";
            EXPECT_GT(numbersSeen, 60) << "the numbers hardly show";
        }
}

}
}
namespace Torvane::campaign {
namespace {

// In third person the player's body stands between the camera and what lies just past him: the icon of a pickup there
// stays hidden, as it would behind a wall, instead of showing on his back or over the weapons bar under him. A pickup
// beside him, in plain view, shows its icon.
TEST(CampaignHud, ThePlayersBodyHidesTheIconOfAPickupThatLiesBehindHim)
{
    TestWorld world;
    startLevel(world, 0);
    world.run(7s);
    const Ref<pickUpManager> manager = findInScene<pickUpManager>();
    const Ref<playerPickupIconManager> icons = findInScene<playerPickupIconManager>();
    const Ref<playerController> player = GamePlayManager::Instance->playercontroller->getComponent<playerController>();
    ASSERT_TRUE(manager && icons && player && icons->mainCamera);
    ASSERT_FALSE(player->firstPersonActive);

    const Ref<SceneObject> target = world.build("{}");
    manager->setPickUpIcon(target, "", "");
    const Shared<pickUpIconInfo> icon = icons->pickUpIconList.last();
    ASSERT_TRUE(icon && icon->target == target);

    const Vec3 eye = icons->mainCamera->transform()->position();
    const Vec3 chest = player->transform()->position() + Vec3(0, 1.2f, 0);
    const Vec3 onward = (chest - eye).normalized();
    const Vec3 side = icons->mainCamera->transform()->right();
    struct Case {
        const char* where;
        Vec3 at;
        bool shown;
    };
    const Case cases[] = {{"just past his chest", chest + onward * 1.5f, false},
                          {"far past his chest", chest + onward * 6, false},
                          {"beside him", chest + onward * 1.5f + side * 2, true},
                          {"past his chest again", chest + onward * 1.5f, false}};
    for (const Case& each : cases) {
        target->transform()->setPosition(each.at);
        world.step(3);
        EXPECT_EQ(icon->iconActive, each.shown) << each.where;
        EXPECT_EQ(icon->iconObject->activeInHierarchy(), each.shown) << each.where;
    }
}

}
}
namespace Torvane::campaign {
namespace {

/// Every widget under `under`, shown or not, that would catch a pointer.
void addPointerCatchers(const Ref<Transform>& under, std::vector<std::string>& catchers)
{
    if (const Ref<Graphic> graphic = under->object()->getComponent<Graphic>(); graphic && graphic->raycastTarget())
        catchers.push_back(under->object()->path());
    for (int i = 0; i < under->childCount(); ++i) addPointerCatchers(under->child(i), catchers);
}

// On a phone the buttons over the stick lie below the line of the horizon, along which the markers of the goals and the
// men further off pass as the view turns. The slow-motion button once stood on that line: at the start of level 6 the
// markers of the guards down the quay road lay over it for seconds at a time, and in level 1 the yard's gate did.
TEST(CampaignHud, OnAPhoneTheFarMarkersPassAboveTheButtonsOverTheStickAsTheViewTurns)
{
    constexpr float far = 15;  // Metres; a marker nearer than that is low enough in the view to pass anywhere.
    for (const int level : {0, 5})
        for (const auto [width, height] : {std::pair{2400, 1080}, {1280, 720}}) {
            SCOPED_TRACE(fmt::format("level {}, {}x{}", level + 1, width, height));
            TestWorld world;
            TestUser user(world);
            Screen::setResolution(width, height, false);
            startLevelPastItsObjective(world, level, true);
            const Ref<playerScreenObjectivesSystem> viewer = findInScene<playerScreenObjectivesSystem>();
            const Ref<SceneObject> button = findObject("Touch Buttons/On Foot/Slow Motion");
            ASSERT_TRUE(viewer && button && button->activeInHierarchy());
            const Box box = boxOf(button);
            Keys keys(user);

            // Round once, a few degrees a frame.
            std::vector<std::string> over;
            float turned = 0;
            Vec3 ahead = Camera::main()->transform()->forward();
            for (int frame = 0; frame < 1200 && Math::abs(turned) < 360; ++frame) {
                keys.turn(world, 8);
                const Vec3 now = Camera::main()->transform()->forward();
                turned += Vec3::signedAngle(Vec3(ahead.x, 0, ahead.z), Vec3(now.x, 0, now.z), Vec3::up);
                ahead = now;
                for (const auto& marker : viewer->objectiveList) {
                    if (!marker->mapObject || !marker->onScreenIcon->activeInHierarchy()) continue;
                    const float away =
                        Vec3::distance(marker->mapObject->transform()->position(), playerBody()->position());
                    if (away >= far && boxOf(marker->onScreenIcon).overlaps(box) && over.size() < 5)
                        over.push_back(fmt::format("{}, {:.0f} m away, at {:.0f} degrees", marker->mapObject->path(),
                                                   away, turned));
                }
            }
            EXPECT_GE(Math::abs(turned), 360) << "the view did not turn round";
            EXPECT_THAT(over, testing::IsEmpty()) << "markers over the slow-motion button";
        }
}

// On a phone the HUD lies over the touch controls, and what follows the world on it, a marker with its distance, a
// damage number or a man's health bar, passes over the buttons as the view turns: a thumb on a button under it still
// presses the button.
TEST(CampaignHud, OnAPhoneAMarkerOverATouchButtonLetsTheThumbThrough)
{
    for (const auto [width, height] : {std::pair{2400, 1080}, {1280, 720}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        TestWorld world;
        TestUser user(world);
        TestUser::usePhone();
        Screen::setResolution(width, height, false);
        startLevel(world, 0);
        world.run(7s);
        const Ref<playerScreenObjectivesSystem> viewer = findInScene<playerScreenObjectivesSystem>();
        ASSERT_TRUE(viewer && viewer->mainCamera);

        // A goal with its distance under its badge, where a thumb goes for each button in turn.
        const Ref<SceneObject> target = world.build("{}");
        screenObjectivesSystem::Instance()->addElementToScreenObjectiveList(
            target, {.objectiveIconName = "Objective", .showDistanceInfo = true});
        const auto marker = viewer->objectiveList.last();
        int tried = 0;
        for (const Ref<touchButtonListener>& button : findAllInScene<touchButtonListener>()) {
            if (!button->object()->activeInHierarchy()) continue;
            const Box box = boxOf(button->object());
            const Vec2 thumb = (box.min + box.max) / 2;
            // The distance's centre on the thumb.
            const Box label = boxOf(marker->iconText->object());
            const Box badge = boxOf(marker->iconTransform->object());
            const Vec2 below = (badge.min + badge.max) / 2 - (label.min + label.max) / 2;
            const Ray ray = viewer->mainCamera->screenPointToRay(thumb + below);
            target->transform()->setPosition(ray.origin + ray.direction * 12);
            world.step(3);
            ASSERT_TRUE(marker->onScreenIcon->activeInHierarchy() && marker->iconText->object()->activeInHierarchy());
            ASSERT_TRUE(boxOf(marker->iconText->object()).overlaps(box));
            const Ref<SceneObject> pressed = Widgets::objectAt(thumb);
            EXPECT_TRUE(pressed &&
                        (pressed == button->object() || pressed->transform()->isChildOf(button->transform())))
                << "a thumb on " << button->object()->path() << " presses "
                << (pressed ? pressed->path() : std::string("nothing"));
            ++tried;
        }
        EXPECT_GT(tried, 5) << "the phone shows hardly any buttons";
        screenObjectivesSystem::Instance()->removeGameObjectFromList(target);

        // Nor does anything else that follows the world catch a thumb: the markers, the health bars over men, the
        // damage numbers and the pickups' icons.
        std::vector<std::string> catchers;
        addPointerCatchers(findObject("HUD/Dynamic Elements")->transform(), catchers);
        EXPECT_THAT(catchers, testing::IsEmpty());
    }
}

// The messages over the middle of the screen, above and below the aim, come and go while the thumbs are at work: on a
// phone of 16:9 or 4:3 some of them lie over the close-combat buttons, and a thumb on a button under one still presses
// the button. "You are not hurt", from a kit taken at full health, once caught the thumbs on Punch and Block.
TEST(CampaignHud, OnAPhoneAMessageOverATouchButtonLetsTheThumbThrough)
{
    for (const auto [width, height] : {std::pair{1280, 720}, {2048, 1536}, {2400, 1080}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        TestWorld world;
        TestUser::usePhone();
        Screen::setResolution(width, height, false);
        startLevel(world, 6);
        world.run(7s);
        std::vector<Box> messages;
        addMessagePanels(messages);
        const Ref<SceneObject> reading = findObject("Messages/Reading", Inactive::include);
        ASSERT_TRUE(reading);
        messages.push_back(boxOf(reading));
        for (const Box& message : messages) {
            const Ref<SceneObject> panel = findObject(message.name, Inactive::include);
            ASSERT_TRUE(panel);
            const bool shown = panel->activeSelf();
            panel->setActive(true);
            world.step();
            for (const Ref<touchButtonListener>& button : findAllInScene<touchButtonListener>()) {
                if (!button->object()->activeInHierarchy()) continue;
                const Box box = boxOf(button->object());
                if (!box.overlaps(message)) continue;
                const Vec2 thumb = (Vec2::max(box.min, message.min) + Vec2::min(box.max, message.max)) / 2;
                const Ref<SceneObject> pressed = Widgets::objectAt(thumb);
                EXPECT_TRUE(pressed &&
                            (pressed == button->object() || pressed->transform()->isChildOf(button->transform())))
                    << "a thumb on " << button->object()->path() << " under " << message.name << " presses "
                    << (pressed ? pressed->path() : std::string("nothing"));
            }
            panel->setActive(shown);
        }
    }
}

}
}
namespace Torvane::campaign {
namespace {

// On a phone of 16:9 or 4:3 the messages over the middle of the screen, above and below the aim, keep clear of the
// close-combat buttons and the rest of the thumbs' buttons: a notice or a hint once lay over Punch and Block, and hid
// them while it showed.
TEST(CampaignHud, OnAPhoneTheMessagesHideNoTouchButton)
{
    // The fist fight shows the close-combat buttons; the bank the gun's.
    for (const int level : {1, 6})
        for (const auto [width, height] : {std::pair{1920, 1080}, {1280, 720}, {2048, 1536}, {2400, 1080}}) {
            SCOPED_TRACE(fmt::format("level {}, {}x{}", level + 1, width, height));
            TestWorld world;
            TestUser::usePhone();
            Screen::setResolution(width, height, false);
            startLevel(world, level);
            world.run(7s);
            std::vector<Box> buttons;
            addShownTouchControls(buttons);
            ASSERT_GT(buttons.size(), 5u) << "the phone shows hardly any buttons";
            std::vector<Box> messages;
            addMessagePanels(messages);
            for (const Box& message : messages)
                for (const Box& button : buttons)
                    EXPECT_FALSE(message.overlaps(button)) << message.name << " lies over " << button.name;
        }
}

// Two men who stand side by side, a metre apart, read as two markers, not one blot, out to the distances the fights on
// foot are seen at: in the park, the rescue, the bank and the finale, nine in ten of the frames that show a man's
// marker show him within about 30 m.
TEST(CampaignHud, TwoMenSideBySideShowTwoMarkersThatDoNotOverlap)
{
    for (const auto [width, height] : {std::pair{1280, 720}, {2400, 1080}, {2048, 1536}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        TestWorld world;
        Screen::setResolution(width, height, false);
        startLevel(world, 0);
        world.run(7s);
        const Ref<playerScreenObjectivesSystem> viewer = findInScene<playerScreenObjectivesSystem>();
        ASSERT_TRUE(viewer && viewer->mainCamera);
        const Ref<Transform> eye = viewer->mainCamera->transform();
        const Vec3 ahead = Vec3(eye->forward().x, 0, eye->forward().z).normalized();
        const Vec3 across = Vec3::cross(Vec3(0, 1, 0), ahead);
        const Vec3 feet = GamePlayManager::Instance->playercontroller->transform()->position();

        // As the levels mark their men.
        const char* man = "components: {mapObjectInformation: {typeName: Enemy, showOffScreenIcon: false, "
                          "disableWhenPlayerHasReached: true, showMapWindowIcon: false, useCloseDistance: false, "
                          "showDistance: false, objectiveOffset: 2.1}}";
        const Ref<SceneObject> left = world.build(man), right = world.build(man);
        left->transform()->setPosition(feet + ahead * 5 - across * 0.5f);
        right->transform()->setPosition(feet + ahead * 5 + across * 0.5f);
        world.step(2);
        const auto markerOf = [&](const Ref<SceneObject>& target) {
            return viewer->objectiveList.find([&](const auto& each) { return each->mapObject == target; });
        };
        const auto leftMarker = markerOf(left), rightMarker = markerOf(right);
        ASSERT_TRUE(leftMarker && rightMarker);

        for (const float distance : {5.0f, 10.0f, 20.0f, 30.0f}) {
            left->transform()->setPosition(feet + ahead * distance - across * 0.5f);
            right->transform()->setPosition(feet + ahead * distance + across * 0.5f);
            world.step(3);
            ASSERT_TRUE(leftMarker->onScreenIcon->activeInHierarchy() && rightMarker->onScreenIcon->activeInHierarchy())
                << "at " << distance << " m";
            const Box a = boxOf(leftMarker->onScreenIcon), b = boxOf(rightMarker->onScreenIcon);
            // Round badges: apart when their centres are at least a badge's width apart.
            EXPECT_GE(Vec2::distance((a.min + a.max) / 2, (b.min + b.max) / 2), a.max.x - a.min.x)
                << "the two men's markers overlap at " << distance << " m";
        }
    }
}

// A marked man wears his own outfit: the skull over his head marks him, and his colours stay as the art made them, the
// same as those of a man of his gang who is not marked yet.
TEST(CampaignHud, AMarkedEnemyKeepsTheColoursOfHisOutfit)
{
    TestWorld world;
    startLevel(world, 1);
    world.run(7s);
    const Ref<SceneObject> marked = findObject("Raiders/Raider 1/Character");
    const Ref<SceneObject> unmarked = findObject("Second Wave/Raider 4/Character", Inactive::include);
    ASSERT_TRUE(marked && unmarked && !unmarked->activeInHierarchy());
    ASSERT_TRUE(screenObjectivesSystem::Instance()->objectiveList.find(
        [&](const auto& record) { return record->mapObject == marked; }));

    const List<Ref<Renderer>> worn = marked->getComponentsInChildren<Renderer>();
    const List<Ref<Renderer>> plain = unmarked->getComponentsInChildren<Renderer>(Inactive::include);
    ASSERT_FALSE(worn.empty());
    for (const Ref<Renderer>& renderer : worn) {
        const auto twin = plain.find(
            [&](const Ref<Renderer>& other) { return other->object()->name() == renderer->object()->name(); });
        ASSERT_TRUE(twin) << renderer->object()->path();
        ASSERT_EQ(renderer->materialCount(), twin->materialCount());
        for (int slot = 0; slot < renderer->materialCount(); ++slot)
            EXPECT_EQ(toText(renderer->sharedMaterial(slot)->color()), toText(twin->sharedMaterial(slot)->color()))
                << renderer->object()->path() << " material " << slot;
    }
}

/// Adds up, frame by frame, the game time in which a goal's marker and a man's, each named, lie over each other.
class MarkerPairTally : public Component {
public:
    Ref<HudCrowding> crowding;
    std::string goal, man;
    float seconds = 0;

protected:
    void onUpdate() override
    {
        bool over = false;
        for (const std::string& line : crowding->overlapsNow()) {
            if (!line.starts_with(HudCrowding::kindName(HudCrowding::Kind::goals))) continue;
            over = over || (line.find(goal + "'s") != std::string::npos && line.find(man + "'s") != std::string::npos);
        }
        if (over) seconds += Time::delta();
    }
};

// From the lock-up bay the saloon lies beyond the quay: its goal marker and the marker of the guard among the quay's
// containers keep apart all the way there, across the yard and up Harbour Street.
TEST(CampaignHud, TheSaloonsMarkerAndTheQuayGuardsStayApartOnTheWayToTheCar)
{
    TestWorld world(seedFromEnvironment());
    TestUser user(world);
    Screen::setResolution(1280, 720, false);
    Preferences::setInt("LevelSelected", 5);
    world.loadScene("AI to hide and get on vehicles Demo");
    world.step();
    const Ref<MarkerPairTally> tally = world.add<MarkerPairTally>("Marker Pair Tally");
    tally->crowding = world.add<HudCrowding>("Hud Crowding");
    tally->goal = "Saloon";
    tally->man = "Quay";
    ASSERT_TRUE(playLevel06(world, user));
    EXPECT_EQ(tally->seconds, 0) << "the two markers lay over each other";
}

// On the way round, the marks of the turns lay in line with the gang's markers: waiting at the wheel, the first mark's
// arrow at the frame's side lay on the far gun post and lookout of the west side at the horizon, and up the lane its
// marker on the lane's post and lookout; along the quay road the third mark's marker lay over the depot's lookout
// beyond it. The first mark stands at the lane's mouth now, and the third on the quay road's far side. Coming down
// the avenue to the showroom, the gun post before its front stood in line with it from the road: the post's marker lay
// over the showroom's distance and the edge of its marker for a second or more. The post stands a little aside of that
// line now, and the showroom's marker over its sign.
TEST(CampaignHud, TheRamRaidsGoalsAndTheGangsMarkersStayApartOnTheWayRound)
{
    for (const auto [width, height] : {std::pair{1280, 720}, {1024, 768}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        TestWorld world(seedFromEnvironment());
        TestUser user(world);
        Screen::setResolution(width, height, false);
        Preferences::setInt("LevelSelected", 8);
        Preferences::setInt("tutorial", 1);
        world.loadScene("AI to hide and get on vehicles Demo");
        world.step();
        const Ref<HudCrowding> crowding = world.add<HudCrowding>("Hud Crowding");
        std::vector<Ref<MarkerPairTally>> tallies;
        for (const auto [mark, man] : {std::pair{"Mark 1", "Lookout 4"},
                                       {"Mark 1", "Post 3"},
                                       {"Mark 1", "Lookout 1"},
                                       {"Mark 1", "Post 1"},
                                       {"Mark 3", "Lookout 3"},
                                       {"Showroom", "Post 4"}}) {
            const Ref<MarkerPairTally> tally = world.add<MarkerPairTally>(fmt::format("{} and {}", mark, man));
            tally->crowding = crowding;
            tally->goal = mark;
            tally->man = man;
            tallies.push_back(tally);
        }
        ASSERT_TRUE(playLevel09(world, user));
        for (const Ref<MarkerPairTally>& tally : tallies)
            EXPECT_EQ(tally->seconds, 0) << tally->goal << "'s marker or arrow lay over " << tally->man << "'s";
    }
}

/// A marker of the screen's objectives on a target of its own, which a test puts behind a point of the screen, 12 m
/// out, to ask whether the layer's fade hides it there.
struct MarkerProbe {
    explicit MarkerProbe(TestWorld& world, const char* icon) : world(world)
    {
        viewer = findInScene<playerScreenObjectivesSystem>();
        const Ref<SceneObject> layer = findObject("Dynamic Elements/Screen Objectives");
        hider = layer ? layer->getComponent<HiddenUnderPanels>() : nullptr;
        if (!viewer || !viewer->mainCamera || !hider) return;
        target = world.build("{}");
        screenObjectivesSystem::Instance()->addElementToScreenObjectiveList(target, {.objectiveIconName = icon});
        marker = viewer->objectiveList.last();
    }
    ~MarkerProbe()
    {
        if (target) screenObjectivesSystem::Instance()->removeGameObjectFromList(target);
    }
    bool ready() const { return target != nullptr; }

    /// Whether its badge is still shown on the screen once there.
    bool place(Vec2 at)
    {
        const Ray ray = viewer->mainCamera->screenPointToRay(at);
        target->transform()->setPosition(ray.origin + ray.direction * 12);
        world.step(3);
        return marker->onScreenIcon->activeInHierarchy();
    }
    bool hidden() const { return hider->isHidden(marker->iconTransform); }
    Vec2 badgeSize() const
    {
        const Box badge = boxOf(marker->iconTransform->object());
        return badge.max - badge.min;
    }

    TestWorld& world;
    Ref<playerScreenObjectivesSystem> viewer;
    Ref<HiddenUnderPanels> hider;
    Ref<SceneObject> target;
    Shared<screenObjectivesSystem::objectiveInfo> marker;
};

/// Over a phone's button at the side of the screen, or half over its inner edge, the probe's marker is hidden; at the
/// button's height mid-screen it is drawn. The path leads on from the touch buttons' canvas, or from `controls`.
void expectHiddenOverAndBeside(MarkerProbe& probe, const std::string& path,
                               const std::string& controls = "Touch Buttons/")
{
    SCOPED_TRACE(path);
    const Ref<SceneObject> button = findObject(controls + path);
    ASSERT_TRUE(button && button->activeInHierarchy()) << "the button is not shown";
    const Box box = boxOf(button);
    const Vec2 middle = (box.min + box.max) / 2;
    ASSERT_TRUE(probe.place(middle));
    EXPECT_TRUE(probe.hidden()) << "over the button";
    ASSERT_TRUE(probe.place(Vec2(Screen::size().x / 2.0f, middle.y)));
    EXPECT_FALSE(probe.hidden()) << "at its height, mid-screen";
    const float beside = (box.max.x - box.min.x) / 2 + probe.badgeSize().x / 3;
    ASSERT_TRUE(probe.place(middle + Vec2(middle.x < Screen::size().x / 2.0f ? beside : -beside, 0)));
    EXPECT_TRUE(probe.hidden()) << "half over its inner edge";
}

// A marker whose badge meets the minimap's square is not drawn there at all, neither under the map nor over it, and
// shows again once clear of it, on a desktop and on a phone, wide or squarer.
TEST(CampaignHud, AMarkerWithinTheMinimapsSquareIsNotDrawn)
{
    struct Shape {
        int width, height;
        bool phone;
    };
    for (const Shape shape : {Shape{1280, 720, false}, {2048, 1536, false}, {1920, 1080, true}, {2048, 1536, true}}) {
        SCOPED_TRACE(fmt::format("{}x{}{}", shape.width, shape.height, shape.phone ? ", phone" : ""));
        TestWorld world;
        Screen::setResolution(shape.width, shape.height, false);
        startLevelPastItsObjective(world, 3, shape.phone);
        MarkerProbe probe(world, "Enemy");
        const Ref<SceneObject> minimap = findObject("Map Window");
        ASSERT_TRUE(probe.ready() && minimap && minimap->activeInHierarchy());

        const Box square = boxOf(minimap);
        const Vec2 middle = (square.min + square.max) / 2;
        const float badge = probe.badgeSize().x;
        struct Case {
            const char* where;
            Vec2 at;
            bool drawn;
        };
        const Case cases[] = {{"at the minimap's middle", middle, false},
                              {"half over its left edge", {square.min.x, middle.y}, false},
                              {"just over its foot", {middle.x, square.min.y - badge / 3}, false},
                              {"clear of its left edge", {square.min.x - badge, middle.y}, true},
                              {"clear below it", {middle.x, square.min.y - badge}, true},
                              {"at its middle again", middle, false}};
        for (const Case& each : cases) {
            ASSERT_TRUE(probe.place(each.at)) << each.where;
            EXPECT_NE(probe.hidden(), each.drawn) << each.where;
        }
    }
}

// On a phone the markers of men further off crossed the small buttons at about the horizon's height as the view
// turned: over one of them, or over its edge, a marker is not drawn, and clear of it, it is.
TEST(CampaignHud, OnAPhoneAMarkerOverTheButtonsAtTheHorizonIsNotDrawn)
{
    for (const auto [width, height] : {std::pair{1920, 1080}, {2340, 1080}, {2048, 1536}, {1024, 768}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        TestWorld world;
        Screen::setResolution(width, height, false);
        startLevelPastItsObjective(world, 0, true);
        MarkerProbe probe(world, "Enemy");
        ASSERT_TRUE(probe.ready());
        for (const char* name : {"On Foot/Lock On", "On Foot/Slow Motion", "Weapons/Weapon Wheel"})
            expectHiddenOverAndBeside(probe, name);
    }
}

// On a phone the helipad's marker crossed the helicopter's arrows at the foot of the screen as the craft set down: over
// one of them, or over its edge, a marker is not drawn, and clear above them, it is.
TEST(CampaignHud, OnAPhoneAMarkerOverTheHelicoptersArrowsIsNotDrawn)
{
    for (const auto [width, height] : {std::pair{1280, 720}, {2400, 1080}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        TestWorld world;
        TestUser::usePhone();
        Screen::setResolution(width, height, false);
        TestUser user(world);
        startLevel(world, 10);
        world.run(1s);
        user.click("Objective/OK");
        const Ref<playerController> pilot =
            GamePlayManager::Instance->playercontroller->getComponent<playerController>();
        ASSERT_TRUE(world.runUntil([&] { return pilot->isPlayerDriving(); }, 5s));
        world.run(1s);
        MarkerProbe probe(world, "Objective");
        ASSERT_TRUE(probe.ready());

        constexpr const char* arrows[] = {"Ascend", "Descend", "Turn Left", "Turn Right"};
        float top = 0;  // Of the arrows' cluster, where the badge is clear of them all.
        for (const char* name : arrows) {
            const Ref<SceneObject> button = findObject(std::string("Touch Buttons/Vehicle/") + name);
            ASSERT_TRUE(button && button->activeInHierarchy()) << name << " is not shown";
            top = std::max(top, boxOf(button).max.y);
        }
        for (const char* name : arrows) {
            SCOPED_TRACE(name);
            const Box box = boxOf(findObject(std::string("Touch Buttons/Vehicle/") + name));
            const Vec2 middle = (box.min + box.max) / 2;
            ASSERT_TRUE(probe.place(middle));
            EXPECT_TRUE(probe.hidden()) << "over the button";
            const float above = (box.max.y - box.min.y) / 2 + probe.badgeSize().y / 3;
            ASSERT_TRUE(probe.place(middle + Vec2(0, above)));
            EXPECT_TRUE(probe.hidden()) << "over its top edge";
            ASSERT_TRUE(probe.place(Vec2(middle.x, top + probe.badgeSize().y)));
            EXPECT_FALSE(probe.hidden()) << "clear above the arrows";
        }
    }
}

// On a phone the goals' and the posts' markers passed behind the Use button, at the horizon's height on the right, on
// the way through Motors, at worst wholly, and once that was mended, behind the car's Engine button beside it: over
// either, or over its inner edge, a marker is not drawn, and at its height mid-screen, it is. The Use button stays
// shown on foot and at the wheel, the Engine button at the wheel.
TEST(CampaignHud, OnAPhoneAMarkerOverTheUseOrTheEngineButtonIsNotDrawn)
{
    struct Case {
        int level;  // Motors starts at the wheel, the first level on foot.
        int width, height;
        std::vector<const char*> buttons;
    };
    const Case cases[] = {{8, 1280, 720, {"General/Use", "Vehicle/Engine"}},
                          {8, 2400, 1080, {"General/Use", "Vehicle/Engine"}},
                          {0, 2048, 1536, {"General/Use"}}};
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("level {}, {}x{}", each.level + 1, each.width, each.height));
        TestWorld world;
        Screen::setResolution(each.width, each.height, false);
        startLevelPastItsObjective(world, each.level, true);
        MarkerProbe probe(world, "Objective");
        ASSERT_TRUE(probe.ready());
        const Ref<playerController> player =
            GamePlayManager::Instance->playercontroller->getComponent<playerController>();
        EXPECT_EQ(player->isPlayerDriving(), each.level == 8);
        for (const char* name : each.buttons) expectHiddenOverAndBeside(probe, name);
    }
}

/// Adds up, frame by frame, the game time in which a marker that is drawn meets a panel or a button: by default the
/// minimap's square; with `overTouchControls` or `anyPanel`, those too.
class MarkersUnderTheMinimapTally : public Component {
public:
    Ref<HudCrowding> crowding;
    bool anyPanel = false;  ///< Every panel at the screen's border, not only the minimap.
    bool overTouchControls = false;
    float seconds = 0;
    std::string first;

protected:
    void onLateUpdate() override
    {
        for (const std::string& line : crowding->overlapsNow()) {
            const bool underAPanel = line.starts_with(HudCrowding::kindName(HudCrowding::Kind::markersUnderPanels)) &&
                                     (anyPanel || line.find("Map Window") != std::string::npos);
            const bool overAButton =
                overTouchControls && line.starts_with(HudCrowding::kindName(HudCrowding::Kind::touch));
            if (!underAPanel && !overAButton) continue;
            if (first.size() < 600) first += line + "\n";
            seconds += Time::delta();
            return;
        }
    }
};

// Creeping past the lookouts of the docks, their markers crossed the minimap's corner for half a minute, up to 20 s
// at a time: none is drawn there now, on a wide screen or a squarer one.
TEST(CampaignHud, TheLookoutsMarkersAreNotDrawnUnderTheMinimapOnTheWayToTheBag)
{
    for (const auto [width, height] : {std::pair{1280, 720}, {2048, 1536}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        TestWorld world(seedFromEnvironment());
        TestUser user(world);
        Screen::setResolution(width, height, false);
        Preferences::setInt("LevelSelected", 3);
        world.loadScene("AI to hide and get on vehicles Demo");
        world.step();
        const Ref<MarkersUnderTheMinimapTally> tally =
            world.add<MarkersUnderTheMinimapTally>("Markers Under The Minimap Tally");
        tally->crowding = world.add<HudCrowding>("Hud Crowding");
        ASSERT_TRUE(playLevel04(world, user));
        EXPECT_EQ(tally->seconds, 0) << "first: " << tally->first;
    }
}

// On a phone in the last level the lookout's marker, high on his roof, passed under the status bars and behind the
// Pause button as the view turned: neither is drawn over now.
TEST(CampaignHud, OnAPhoneTheLookoutsMarkerIsNotDrawnUnderTheStatusBarsOrThePauseButton)
{
    TestWorld world(seedFromEnvironment());
    TestUser user(world);
    TestUser::usePhone();
    Preferences::setInt("LevelSelected", levelIndexOf(playLevel20));
    world.loadScene("AI to hide and get on vehicles Demo");
    world.step();
    const Ref<MarkersUnderTheMinimapTally> tally =
        world.add<MarkersUnderTheMinimapTally>("Markers Under The Border Tally");
    tally->crowding = world.add<HudCrowding>("Hud Crowding");
    tally->anyPanel = tally->overTouchControls = true;
    ASSERT_TRUE(playLevel20(world, user));
    EXPECT_EQ(tally->seconds, 0) << "first: " << tally->first;
}

/// The player's figure on the screen as squares along his bones, each as wide as the limb: his torso, head, arms and
/// legs, but not the room between them.
void addPlayersFigure(const Ref<Camera>& camera, std::vector<Box>& boxes)
{
    const Ref<Animator> animator = playerBody() ? playerBody()->object()->getComponentInChildren<Animator>() : nullptr;
    if (!animator || !animator->object()->activeInHierarchy()) return;
    struct Limb {
        HumanBone from, to;
        float radius;  // Metres.
    };
    static constexpr Limb limbs[] = {{HumanBone::hips, HumanBone::chest, 0.16f},
                                     {HumanBone::chest, HumanBone::neck, 0.16f},
                                     {HumanBone::neck, HumanBone::head, 0.07f},
                                     {HumanBone::leftUpperArm, HumanBone::leftLowerArm, 0.06f},
                                     {HumanBone::leftLowerArm, HumanBone::leftHand, 0.05f},
                                     {HumanBone::rightUpperArm, HumanBone::rightLowerArm, 0.06f},
                                     {HumanBone::rightLowerArm, HumanBone::rightHand, 0.05f},
                                     {HumanBone::leftUpperLeg, HumanBone::leftLowerLeg, 0.09f},
                                     {HumanBone::leftLowerLeg, HumanBone::leftFoot, 0.06f},
                                     {HumanBone::rightUpperLeg, HumanBone::rightLowerLeg, 0.09f},
                                     {HumanBone::rightLowerLeg, HumanBone::rightFoot, 0.06f}};
    const Vec3 across = camera->transform()->right();
    const auto add = [&](Vec3 point, float radius) {
        const Vec3 at = camera->worldToScreenPoint(point);
        if (at.z <= 0) return;
        const float half = Vec2::distance(camera->worldToScreenPoint(point + across * radius).xy(), at.xy());
        boxes.push_back({"the player", at.xy() - Vec2(half, half), at.xy() + Vec2(half, half)});
    };
    for (const Limb& limb : limbs) {
        const Ref<Transform> from = animator->boneTransform(limb.from), to = animator->boneTransform(limb.to);
        if (!from || !to) continue;
        const int steps = 1 + int(Vec3::distance(from->position(), to->position()) / 0.05f);
        for (int step = 0; step <= steps; ++step)
            add(Vec3::lerp(from->position(), to->position(), float(step) / steps), limb.radius);
    }
    if (const Ref<Transform> head = animator->boneTransform(HumanBone::head))
        add(head->position() + head->up() * 0.1f, 0.13f);
}

/// Adds up, frame by frame, the game time in which a goal's arrow at the border lies over the player's figure.
class ArrowsOverThePlayerTally : public Component {
public:
    float seconds = 0;
    float shown = 0;

protected:
    void onLateUpdate() override
    {
        const Ref<playerScreenObjectivesSystem> viewer = findInScene<playerScreenObjectivesSystem>();
        if (!viewer || !viewer->mainCamera || !viewer->objectiveIconParent ||
            !viewer->objectiveIconParent->object()->activeInHierarchy())
            return;
        bool anyShown = false, over = false;
        for (const auto& marker : viewer->objectiveList) {
            if (!marker->mapObject || !marker->offScreenIcon->activeInHierarchy()) continue;
            // Behind the camera, where the overlay's own rule sends the arrow to the frame's lower left.
            if (viewer->mainCamera->worldToScreenPoint(marker->mapObject->transform()->position()).z < 0) continue;
            if (!anyShown) {
                figure_.clear();
                addPlayersFigure(viewer->mainCamera, figure_);
            }
            anyShown = true;
            const Box arrow = roundBoxOf(marker->offScreenIcon);
            for (const Box& part : figure_) over = over || arrow.overlaps(part);
        }
        if (anyShown) shown += Time::delta();
        if (over) seconds += Time::delta();
    }

private:
    std::vector<Box> figure_;
};

// The arrow towards a goal out of sight in front of the camera rides a frame far enough out to pass beside the
// player's figure: at 26 % of the way out from the middle it lay on his shoulder or, crouched, on his back for nearly
// half of the creep past the docks' lookouts, and on a squarer screen for two thirds of it.
TEST(CampaignHud, TheGoalsArrowPassesBesideThePlayerOnTheWay)
{
    for (const auto [width, height] : {std::pair{1280, 720}, {2048, 1536}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        TestWorld world(seedFromEnvironment());
        TestUser user(world);
        Screen::setResolution(width, height, false);
        Preferences::setInt("LevelSelected", 3);
        world.loadScene("AI to hide and get on vehicles Demo");
        world.step();
        const Ref<ArrowsOverThePlayerTally> tally = world.add<ArrowsOverThePlayerTally>("Arrows Over The Player");
        ASSERT_TRUE(playLevel04(world, user));
        EXPECT_GT(tally->shown, 30) << "the goal's arrow hardly showed";
        EXPECT_LT(tally->seconds, 2) << "of " << tally->shown << " s with the arrow shown";
    }
}

// On the HUD's overlay a goal behind the camera is turned round before it is taken from the middle of the screen: its
// arrow lies on the frame along the way from the middle to the turned point, whatever the screen's shape.
TEST(CampaignHud, TheArrowTowardsAGoalBehindThePlayerFollowsTheOverlaysRule)
{
    for (const ScreenShape shape : {ScreenShape{1280, 720, false}, {2048, 1536, false}, {2400, 1080, true}}) {
        SCOPED_TRACE(fmt::format("{}x{}{}", shape.width, shape.height, shape.phone ? " phone" : ""));
        TestWorld world;
        Screen::setResolution(shape.width, shape.height, false);
        startLevelPastItsObjective(world, 0, shape.phone);
        const Ref<playerScreenObjectivesSystem> viewer = findInScene<playerScreenObjectivesSystem>();
        ASSERT_TRUE(viewer && viewer->mainCamera);
        const Ref<SceneObject> goal = world.build("components: {MeshRenderer: {mesh: cube}}");
        screenObjectivesSystem::Instance()->addElementToScreenObjectiveList(
            goal, {.objectiveIconName = "Objective", .showOffScreen = true});
        const auto marker = viewer->objectiveList.last();
        const Ref<Transform> eye = viewer->mainCamera->transform();
        const Vec3 back = -Vec3(eye->forward().x, 0, eye->forward().z).normalized();
        const Vec3 right = Vec3(eye->right().x, 0, eye->right().z).normalized();
        const Vec3 feet = GamePlayManager::Instance->playercontroller->transform()->position();
        const Vec2 middle = Screen::size() / 2;

        for (int aside = -30; aside <= 30; aside += 5)
            for (const float height : {0.5f, 3.0f}) {
                SCOPED_TRACE(fmt::format("{}° to the view's right of straight behind, {} m up", aside, height));
                const float angle = float(aside) * Math::degToRad;
                const Vec3 way = back * std::cos(angle) + right * std::sin(angle);
                goal->transform()->setPosition(feet + way * 30 + Vec3(0, height, 0));
                world.step(3);
                ASSERT_TRUE(marker->offScreenIcon->activeInHierarchy());
                const Vec3 seen = viewer->mainCamera->worldToScreenPoint(goal->transform()->position());
                ASSERT_LT(seen.z, 0);
                const Vec2 turned = -seen.xy() - middle;
                const Vec2 arrow = marker->iconTransform->position().xy() - middle;
                EXPECT_NEAR(std::atan2(arrow.y, arrow.x), std::atan2(turned.y, turned.x), 0.02f);
                EXPECT_LE(std::abs(arrow.x), middle.x * viewer->iconOffset + 0.5f);
                EXPECT_LE(std::abs(arrow.y), middle.y * viewer->iconOffset + 0.5f);
            }
        screenObjectivesSystem::Instance()->removeGameObjectFromList(goal);
    }
}

// The check of each picture: what lies over what in the frame as it stands, each pair named with its kind.
TEST(CampaignHud, TheCrowdingTallyNamesTheWidgetsThatLieOverOneAnotherInTheFrame)
{
    TestWorld world;
    Screen::setResolution(1280, 720, false);
    startLevel(world, 0);
    world.run(7s);
    const Ref<HudCrowding> crowding = world.add<HudCrowding>("Hud Crowding");
    const Ref<Transform> eye = Camera::main()->transform();
    const Vec3 ahead = Vec3(eye->forward().x, 0, eye->forward().z).normalized();
    const Vec3 across = Vec3::cross(Vec3(0, 1, 0), ahead);
    const Vec3 feet = GamePlayManager::Instance->playercontroller->transform()->position();
    const auto mark = [&](std::string_view name, std::string_view type, Vec3 at) {
        const Ref<SceneObject> target = world.build(fmt::format(
            "name: {}\ncomponents: {{mapObjectInformation: {{typeName: {}, showOffScreenIcon: false, "
            "disableWhenPlayerHasReached: true, showMapWindowIcon: false, useCloseDistance: false, showDistance: "
            "false, objectiveOffset: 2.1}}}}",
            name, type));
        target->transform()->setPosition(at);
        return target;
    };
    const auto lines = [&] {
        world.step(3);
        std::string text;
        for (const std::string& line : crowding->overlapsNow()) text += line + "\n";
        return text;
    };
    const std::string before = lines();

    // Two men, one a step behind the other from where the camera is, and far to the side of them a goal.
    const Ref<SceneObject> near = mark("Near Man", "Enemy", feet + ahead * 12 + across * 4);
    const Ref<SceneObject> far = mark("Far Man", "Enemy", feet + ahead * 13 + across * 4.3f);
    const Ref<SceneObject> goal = mark("Far Goal", "Objective", feet + ahead * 12 - across * 4);
    std::string after = lines();
    EXPECT_THAT(after, testing::HasSubstr("markers of men one behind the other over each other"));
    EXPECT_THAT(after,
                testing::AnyOf(testing::HasSubstr("Near Man and Far Man"), testing::HasSubstr("Far Man and Near Man")));
    EXPECT_THAT(after, testing::Not(testing::HasSubstr("Far Goal")));

    // The goal brought over the nearer man.
    goal->transform()->setPosition(near->transform()->position() + ahead * 0.2f);
    after = lines();
    EXPECT_THAT(after, testing::HasSubstr("goals' markers over each other or over men's"));
    EXPECT_THAT(after, testing::HasSubstr("Far Goal's marker"));

    // Taken away again, the frame is as clear as it was.
    destroy(near);
    destroy(far);
    destroy(goal);
    EXPECT_EQ(lines(), before);
}

// On a phone the markers crossed the roll's button in the row of Lock On, the row of the weapon buttons under it, and
// the Map button beside the minimap, which the lookouts' markers up high passed through, for up to 0.7 s at a time
// on the levels' routes: over one of them, or over its edge, a marker is not drawn, and clear of it, it is.
TEST(CampaignHud, OnAPhoneAMarkerOverTheRollTheMapOrTheWeaponButtonsIsNotDrawn)
{
    for (const auto [width, height] : {std::pair{1280, 720}, {2400, 1080}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        TestWorld world;
        Screen::setResolution(width, height, false);
        // The bank's robbery: on foot and armed, with the map; the gun drawn shows Reload.
        startLevelPastItsObjective(world, 6, true);
        TestUser user(world);
        world.run(1.5s);  // It starts with the pistol in the hands, as the objective closes.
        MarkerProbe probe(world, "Enemy");
        ASSERT_TRUE(probe.ready());
        for (const char* name :
             {"On Foot/Roll", "General/Map", "Weapons/Reload", "Weapons/Draw Weapon", "Weapons/Next Weapon"})
            expectHiddenOverAndBeside(probe, name);
    }
}

// Standing by the course's car, whose "Get In" prompt follows it on the screen, the player saw the next gate's marker
// and its distance half under the prompt. A marker whose badge meets the shown prompt is not drawn there, and clear of
// it, it is.
TEST(CampaignHud, AMarkerUnderTheUsePromptIsNotDrawn)
{
    TestWorld world;
    TestUser user(world);
    startLevelPastItsObjective(world, 2, false);
    const Ref<vehicleHUDManager> car = GamePlayManager::Instance->lh->vhm;
    const Ref<SceneObject> prompt = findObject("Dynamic Elements/Use Prompt", Inactive::include);
    ASSERT_TRUE(car && prompt);
    walkThrough(
        world, user, {car->transform()->position()},
        {.within = 2.5f, .limit = 10s, .mustArrive = false, .stopWhen = [&] { return prompt->activeInHierarchy(); }});
    ASSERT_TRUE(world.runUntil([&] { return prompt->activeInHierarchy(); }, 2s)) << "no prompt by the car";
    MarkerProbe probe(world, "Objective");
    ASSERT_TRUE(probe.ready());

    const Box box = boxOf(prompt);
    const Vec2 middle = (box.min + box.max) / 2;
    const float badge = probe.badgeSize().x;
    struct Case {
        const char* where;
        Vec2 at;
        bool drawn;
    };
    const Case cases[] = {{"at the prompt's middle", middle, false},
                          {"half over its left edge", {box.min.x, middle.y}, false},
                          {"clear of its left edge", {box.min.x - badge, middle.y}, true}};
    for (const Case& each : cases) {
        ASSERT_TRUE(probe.place(each.at)) << each.where;
        EXPECT_NE(probe.hidden(), each.drawn) << each.where;
    }
}

// A prompt that follows a device near the screen's border stands whole on the screen: in the vault's lift, ridden up,
// "Go down a floor" over the cabin's switch at the view's right edge ran off it and read "Go down a flo". Turned about
// in the cabin, the player sees its prompt whole at every frame, as near the border as it will go.
TEST(CampaignHud, AUsePromptOverADeviceAtTheScreensBorderStandsWholeOnIt)
{
    for (const bool pad : {false, true}) {
        SCOPED_TRACE(pad ? "gamepad" : "desktop");
        TestWorld world;
        TestUser user(world);
        std::optional<PadHands> hands;
        if (pad) hands.emplace(user);
        ASSERT_TRUE(startLevelInPlay(world, user, levelIndexOf(playLevel15), false));
        Steps steps(world, user);
        // A point of the strongroom, as the level's route names them: its x runs south, its z east, from the first
        // door.
        const auto inTheStrongroom = [](float x, float z, float height = 0) {
            return Vec3(-10 + z, height, -40.2f - x);
        };
        const Ref<elevatorSystem> lift = findObject("Lift/Cabin")->getComponent<elevatorSystem>();
        const Ref<doorSystem> landing = findObject("Lift/Landing 0/Door")->getComponent<doorSystem>();
        // Along the hall's lane, which the route reaches by the terminal's hack and the padlock's note.
        playerBody()->setPosition(inTheStrongroom(2.6f, 19.2f));
        world.run(0.5s);
        ASSERT_TRUE(steps.walkTo(inTheStrongroom(1.5f, 19.6f), 0.25f));
        steps.lookAt(inTheStrongroom(1.1f, 20.5f, 1.3f));
        steps.press(KeyCode::E);
        ASSERT_TRUE(world.runUntil([&] { return landing->isDoorOpened() && !lift->moving; }, 12s));
        ASSERT_TRUE(steps.walkTo(inTheStrongroom(2.3f, 20.0f), 0.3f));
        ASSERT_TRUE(steps.walkThrough({inTheStrongroom(2.3f, 21.9f), inTheStrongroom(2.8f, 21.2f)}, 0.25f));
        steps.lookAt(inTheStrongroom(3.5f, 21.1f, 1.3f));
        world.run(0.3s);
        steps.press(KeyCode::E);
        ASSERT_TRUE(
            world.runUntil([&] { return lift->currentFloor == 1 && !lift->moving && !lift->closingDoors; }, 12s));
        world.run(1s);

        const Ref<SceneObject> prompt = findObject("Dynamic Elements/Use Prompt", Inactive::include);
        int shownFrames = 0;
        float nearest = Screen::width();
        const auto check = [&](int frame) {
            if (!prompt->activeInHierarchy()) return;
            const Box box = boxOf(prompt);
            shownFrames++;
            EXPECT_GE(box.min.x, -0.5f) << "at frame " << frame;
            EXPECT_LE(box.max.x, Screen::width() + 0.5f) << "at frame " << frame;
            const float fromTheBorder = Math::min(box.min.x, Screen::width() - box.max.x);
            if (fromTheBorder < 1 && nearest >= 1)
                if (const char* folder = std::getenv("TORVANE_SCREENSHOTS"))
                    TestUser::screenshot(
                        fmt::format("{}/prompt_at_the_border_{}.png", folder, pad ? "gamepad" : "desktop"));
            nearest = Math::min(nearest, fromTheBorder);
        };
        check(0);
        for (int frame = 1; frame <= 120; ++frame) {
            const float way = frame <= 60 ? -1.f : 1.f;
            if (pad)
                handLook(user, {way * 6, 0});
            else
                user.moveMouseBy({way * 6, 0});
            world.step();
            check(frame);
        }
        EXPECT_GT(shownFrames, 2);
        EXPECT_LT(nearest, 1) << "the prompt never came to the border";
    }
}

// The first level to ask for a move names the key that makes it on a desktop, and the gamepad's button on a gamepad,
// as the driving course does for the car: the fist fight its punch, kick and block, and the lookouts' sneak its crouch.
// Each is named as it is bound.
TEST(CampaignHud, TheFirstLevelToAskForAMoveNamesItsControls)
{
    struct Case {
        int level;
        std::string_view action;
        KeyCode key;
        inputManager::joystickButtons button;
        std::string_view keyNamed, buttonNamed;  ///< As the desktop's and the gamepad's objectives name them.
    };
    using Pad = inputManager::joystickButtons;
    const Case cases[] = {
        {1, "Punch", KeyCode::Mouse0, Pad::RightTrigger, "Punch: the left mouse button", "Punch: the right trigger"},
        {1, "Kick", KeyCode::F, Pad::X, "Kick: F", "Kick: X"},
        {1, "Block", KeyCode::Mouse1, Pad::LeftTrigger, "Block: the right mouse button", "Block: the left trigger"},
        {3, "Crouch", KeyCode::C, Pad::B, "Crouch (C)", "Crouch (B)"},
    };
    TestWorld world;
    startLevel(world, 0);
    const Ref<Transform> levels = GamePlayManager::Instance->levelsmode[0]->transform();
    const Ref<inputManager> input = findInScene<inputManager>();
    ASSERT_TRUE(input);
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("level {}, {}", each.level + 1, each.action));
        const inputManager::Axes* bound = nullptr;
        for (const auto& group : input->multiAxesList)
            for (const auto& action : group->axes)
                if (action->Name == each.action) bound = action.get();
        ASSERT_TRUE(bound);
        EXPECT_EQ(bound->key, each.key);
        EXPECT_EQ(bound->joystickButton, each.button);
        const Ref<Transform> level = levels->child(each.level);
        const Ref<LevelHandler> handler = level->object()->getComponent<LevelHandler>();
        EXPECT_TRUE(Strings::contains(handler->objective, each.keyNamed)) << handler->objective;
        const Ref<Transform> gamepads = level->find("Gamepad Objective");
        ASSERT_TRUE(gamepads && gamepads->getComponent<onEnableCheckSystem>());
        const std::string desktops = handler->objective;
        gamepads->getComponent<onEnableCheckSystem>()->eventOnEnabled();
        EXPECT_TRUE(Strings::contains(handler->objective, each.buttonNamed)) << handler->objective;
        handler->objective = desktops;
    }
}

// An icon over a pickup at the player's feet, such as the gun that a gunman of the car park's fight dropped as he fell
// on a phone's wide screen, lay half under the weapons bar: within the bar it is not drawn at all, and clear above it,
// it is, on a desktop and on a phone.
TEST(CampaignHud, APickupsIconUnderTheWeaponsBarIsNotDrawn)
{
    for (const bool phone : {false, true}) {
        SCOPED_TRACE(phone ? "phone" : "desktop");
        TestWorld world;
        startLevelPastItsObjective(world, 0, phone);
        const Ref<pickUpManager> manager = findInScene<pickUpManager>();
        const Ref<playerPickupIconManager> icons = findInScene<playerPickupIconManager>();
        const Ref<SceneObject> slot = findObject("Quick Access Slots/Quick Access Slot 1");
        const Ref<SceneObject> layer = findObject("Dynamic Elements/Pickup Icons");
        const Ref<HiddenUnderPanels> hider = layer ? layer->getComponent<HiddenUnderPanels>() : nullptr;
        ASSERT_TRUE(manager && icons && icons->mainCamera && slot && slot->activeInHierarchy() && hider);

        const Ref<SceneObject> target = world.build("{}");
        manager->setPickUpIcon(target, "", "");
        const Shared<pickUpIconInfo> icon = icons->pickUpIconList.last();
        ASSERT_TRUE(icon && icon->target == target);
        const Box bar = boxOf(slot);
        const Vec2 middle = (bar.min + bar.max) / 2;
        struct Case {
            const char* where;
            Vec2 at;
            bool drawn;
        };
        const Case cases[] = {{"over the first slot", middle, false},
                              {"well above it", middle + Vec2(0, 3 * (bar.max.y - bar.min.y)), true},
                              {"half over its top", Vec2(middle.x, bar.max.y), false}};
        for (const Case& each : cases) {
            const Ray ray = icons->mainCamera->screenPointToRay(each.at);
            target->transform()->setPosition(ray.origin + ray.direction * 2.5f);
            world.step(3);
            ASSERT_TRUE(icon->iconActive) << each.where << ": the icon is not shown at all";
            EXPECT_NE(hider->isHidden(icon->iconObject->transform()), each.drawn) << each.where;
        }
    }
}

// In the first frame after the rescue's opening the compass came back with its letters one over another in its middle,
// and the gang's bars with them, until the next physics step placed them. They are in place in the frame that shows
// them.
TEST(CampaignHud, TheCompassComesBackInPlaceInTheFrameThatTheOpeningEnds)
{
    TestWorld world;
    startLevel(world, 4);
    const Ref<SceneObject> compass = findObject("Map/Compass", Inactive::include);
    const Ref<mapSystem> map = findInScene<mapSystem>(Inactive::include);
    ASSERT_TRUE(compass && map && map->mainMapUISystem);
    ASSERT_TRUE(world.runUntil([&] { return compass->activeInHierarchy(); }, 8s)) << "the compass never came back";

    const Ref<mapUISystem> panel = map->mainMapUISystem;
    const float north = panel->north->anchoredPosition().x;
    for (const auto& [name, letter] : {std::pair{"east", panel->east}, {"south", panel->south}, {"west", panel->west}})
        EXPECT_GT(std::abs(letter->anchoredPosition().x - north), 40) << name << " lies over north";
    // Every bar that it shows for the gang has been placed where its man stands.
    for (const auto& icon : map->compassIconList)
        if (icon->iconGameObject && icon->iconGameObject->activeInHierarchy() && icon->iconTargetTransform) {
            EXPECT_TRUE(icon->firstValueAssigned) << icon->Name << "'s mark on the compass";
        }
}

// On a phone the turret's marker by the motorbike run's turn passed over the movement stick's ring as the bike leant
// into the bend, and a gunman's marker over the off-roader's gun button as the view turned by the car park, each for
// about 0.4 s: over either, or over its inner edge, a marker is not drawn, and at its height mid-screen, it is. The
// stick's area, the left of the screen, hides nothing beyond its ring.
TEST(CampaignHud, OnAPhoneAMarkerOverTheMovementStickOrTheVehiclesGunIsNotDrawn)
{
    for (const auto [width, height] : {std::pair{1280, 720}, {2400, 1080}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        {
            TestWorld world;
            Screen::setResolution(width, height, false);
            startLevelPastItsObjective(world, 9, true);
            MarkerProbe probe(world, "Enemy");
            ASSERT_TRUE(probe.ready());
            expectHiddenOverAndBeside(probe, "Movement Stick/Base", "Touch Sticks/");
            const Box area = boxOf(findObject("Touch Sticks/Movement Stick"));
            const Box ring = boxOf(findObject("Touch Sticks/Movement Stick/Base"));
            ASSERT_TRUE(probe.place(Vec2(ring.min.x / 2 + area.min.x / 2, area.max.y - probe.badgeSize().y)));
            EXPECT_FALSE(probe.hidden()) << "within the stick's area, clear of its ring";
        }
        TestWorld world;
        TestUser::usePhone();
        Screen::setResolution(width, height, false);
        TestUser user(world);
        startLevel(world, 11);
        const Ref<SceneObject> ok = findObject("Objective/OK", Inactive::include);
        ASSERT_TRUE(ok && world.runUntil([&] { return ok->activeInHierarchy(); }, 20s));
        user.click("Objective/OK");
        world.run(1s);
        const Ref<SceneObject> offRoader = findObject("Off-Roader");
        ASSERT_TRUE(offRoader);
        const Ref<vehicleHUDManager> hub = offRoader->getComponent<vehicleHUDManager>();
        const Ref<playerController> player =
            GamePlayManager::Instance->playercontroller->getComponent<playerController>();
        const Vec3 beside = offRoader->transform()->transformPoint({-1.9f, 0, 0.2f});
        const Quat facing = Quat::lookRotation(offRoader->transform()->position() - beside);
        player->playerTransform->setPose(beside, facing);
        player->playerCameraTransform->setPose(beside, facing);
        player->setPlayerVelocityToZero();
        world.run(0.5s);
        hub->currentPassenger = player->object();
        hub->activateDevice();
        ASSERT_TRUE(world.runUntil([&] { return hub->isBeingDriven; }, 4s));
        world.run(0.5s);
        MarkerProbe probe(world, "Enemy");
        ASSERT_TRUE(probe.ready());
        expectHiddenOverAndBeside(probe, "Vehicle/Vehicle Shoot");
    }
}

// In the first frame after the rescue's opening the minimap came back without the gang's skulls, and the level's Pause
// button without the objective's cursor, until the frame after. Both are on the screen, the skulls where their men
// stand, in the frame that shows the minimap again.
TEST(CampaignHud, TheMinimapsMarksAndThePauseButtonComeBackInTheFrameThatTheOpeningEnds)
{
    TestWorld world;
    startLevel(world, 4);
    const Ref<SceneObject> window = findObject("Map/Map Window", Inactive::include);
    const Ref<SceneObject> pause = findObject("Level Screens/Level HUD/Pause", Inactive::include);
    const Ref<mapSystem> map = findInScene<mapSystem>(Inactive::include);
    ASSERT_TRUE(window && pause && map);
    ASSERT_TRUE(world.runUntil([&] { return window->activeInHierarchy(); }, 8s)) << "the minimap never came back";

    EXPECT_TRUE(levelsPauseWanted());
    EXPECT_TRUE(pause->activeInHierarchy()) << "the level's Pause button";
    const Vec2 half = map->mapWindow->size() / 2;
    int skulls = 0;
    for (const auto& record : map->mapObjects) {
        if (record->typeName != "Enemy" || !record->mapIcon) continue;
        SCOPED_TRACE(record->mapObject ? record->mapObject->path() : record->name);
        EXPECT_TRUE(record->mapIcon->object()->activeInHierarchy()) << "its skull";
        const Vec3 v =
            map->mainMapCamera->worldToViewportPoint(record->mapObject->transform()->position() + record->offset);
        const Vec2 where = Vec2(v.x, v.y) * map->mapWindow->size() - half;
        if (std::abs(where.x) > half.x || std::abs(where.y) > half.y) continue;  // At the window's edge.
        // The map's camera eases after the player, who is set down at the start as the opening ends, in the frame's
        // update, after the icons are placed: a few pixels, where before the skulls lay a hundred away.
        EXPECT_LT(Vec2::distance(record->mapIcon->anchoredPosition(), where), 16) << "its skull lies away from its man";
        ++skulls;
    }
    EXPECT_GT(skulls, 0);
    world.step();
    EXPECT_TRUE(pause->activeInHierarchy()) << "the level's Pause button, a frame later";
}

// The campaign's vehicles are driven without the settings panel at the top left of the view, which the Training
// Ground's keep for their stations: level 3's car is got into by Use and driven off with no panel, and no vehicle of
// any level has one to show.
TEST(CampaignHud, TheCampaignsVehiclesAreDrivenWithoutTheSettingsPanel)
{
    TestWorld world;
    TestUser user(world);
    const Ref<GamePlayManager> game = startLevelInPlay(world, user, 2, false);
    ASSERT_TRUE(game && game->lh && game->lh->vhm);
    const Ref<vehicleHUDManager> car = game->lh->vhm;
    ASSERT_TRUE(getIn(world, user, car));
    user.hold(KeyCode::W, 1s);
    const Ref<vehicleInterface> panel =
        car->transform()->find("Settings Panel")->object()->getComponent<vehicleInterface>();
    EXPECT_FALSE(panel->interfaceEnabled);
    EXPECT_FALSE(panel->interfaceCanvas->activeInHierarchy()) << "the settings panel shows over the drive";
    // Vehicle Settings finds no panel to turn the near view on with.
    user.press(KeyCode::LeftArrow);
    EXPECT_FALSE(panel->interfaceCanvas->activeInHierarchy());
    const List<Ref<vehicleInterface>> panels = findAllInScene<vehicleInterface>(Inactive::include);
    EXPECT_GE(panels.size(), 8u) << "a panel on each vehicle of the campaign";
    for (const Ref<vehicleInterface>& each : panels)
        EXPECT_FALSE(each->interfaceCanBeEnabled) << each->object()->path() << " would show its settings panel";
    EXPECT_TRUE(world.takeFaults().empty());
}

// Every cut-scene, opening or closing a level, has the screen to itself: the player's HUD, its weapons bar, minimap,
// compass and energy bar among it, goes as it starts. The harbour raid's opening once showed them all over its view,
// and the weapons bar over its caption on the lower bar; every cut-scene showed the energy bar on its lower bar. With
// TORVANE_SCREENSHOTS each is pictured.
TEST(CampaignHud, EveryCutSceneTakesThePlayersHudAway)
{
    const auto drawn = [](std::string_view name) {
        const Ref<SceneObject> object = findObject(name, Inactive::include);
        if (!object || !object->activeInHierarchy()) return false;
        for (Ref<Transform> at = object->transform(); at; at = at->parent())
            if (const Ref<Canvas> canvas = at->object()->getComponent<Canvas>(); canvas && !canvas->enabled())
                return false;
        return true;
    };
    const auto nothingOver = [&](const Ref<SceneObject>& cutScene) {
        ASSERT_TRUE(cutScene && cutScene->activeInHierarchy());
        if (const char* folder = std::getenv("TORVANE_SCREENSHOTS"))
            TestUser::screenshot(fmt::format("{}/cut_scene_{}_{}.png", folder, GamePlayManager::Instance->levelno + 1,
                                             cutScene->name()));
        for (const char* widget : {"Player HUD/Quick Access Bar", "Player HUD/Status Bars", "Map Window", "Map/Compass",
                                   "Secondary HUD/Energy Bar"})
            EXPECT_FALSE(drawn(widget)) << widget << " over " << cutScene->name();
    };
    const std::set<int> opened = {4, 11, 17, 18};
    int cutScenes = 0;
    for (const int level : opened) {
        SCOPED_TRACE(fmt::format("level {}", level + 1));
        TestWorld world;
        startLevel(world, level);
        const Ref<GamePlayManager> game = GamePlayManager::Instance;
        ASSERT_TRUE(game && game->lh->start_cutscene);
        if (level == *opened.begin()) {
            std::set<int> all;
            for (const Ref<LevelHandler>& each : findAllInScene<LevelHandler>(Inactive::include))
                if (each->start_cutscene) all.insert(each->transform()->siblingIndex());
            EXPECT_EQ(all, opened) << "the levels that open with a cut-scene";
        }
        world.run(1.5s);
        nothingOver(game->lh->start_cutscene);
        ++cutScenes;
        ASSERT_TRUE(world.runUntil([&] { return !game->lh->start_cutscene->activeInHierarchy(); }, 8s));
        world.run(0.5s);
        for (const char* widget : {"Player HUD/Quick Access Bar", "Secondary HUD/Energy Bar"})
            EXPECT_TRUE(drawn(widget)) << widget << " is not back for play";
        if (!game->lh->end_cutscene) continue;
        game->LevelComplete();
        ASSERT_TRUE(world.runUntil([&] { return game->lh->end_cutscene->activeInHierarchy(); }, 8s));
        world.run(0.5s);
        nothingOver(game->lh->end_cutscene);
        ++cutScenes;
    }
    EXPECT_GE(cutScenes, 7);
}
}
}

namespace Torvane::campaign {
namespace {

/// The box on the screen of what the HUD's drawing emits with the icon's picture, in pixels, or an empty box.
Rect drawnPictureOf(Ref<SceneObject> icon)
{
    const Ref<Image> image = icon->getComponent<Image>();
    if (!image || !image->sprite()) return {};
    DrawList list;
    CanvasSystem::current().drawOverlay(list);
    std::optional<Rect> box;
    for (const DrawList::Batch& batch : list.batches()) {
        if (batch.state.texture != image->sprite()->texture.get() || batch.state.maskAction != MaskAction::None)
            continue;
        for (uint32_t index = batch.firstIndex; index < batch.firstIndex + batch.indexCount; ++index) {
            const Vec3 point = list.vertices()[list.indices()[index]].position;
            if (Math::abs(point.y - icon->transform()->position().y) > 20) continue;
            box = box ? Rect::fromMinMax(Vec2::min(box->min(), point.xy()), Vec2::max(box->max(), point.xy()))
                      : Rect(point.xy(), Vec2::zero);
        }
    }
    return box.value_or(Rect{});
}

// A goal's icon on the compass is drawn flat on the strip whichever way the level turns the player at its start: the
// HUD turns with him until the frame squares it to the screen again, and level 17's parcel, whose start faces east,
// once got an icon turned edge on, which drew nothing.
TEST(CampaignHud, TheGoalsCompassIconIsDrawnWhicheverWayTheLevelStartsThePlayer)
{
    // Level 1 starts the player facing north, and level 17 east.
    for (const int level : {0, 16}) {
        SCOPED_TRACE(fmt::format("level {}", level + 1));
        TestWorld world;
        startLevel(world, level);
        world.run(1s);
        const Ref<mapSystem> map = findInScene<mapSystem>();
        ASSERT_TRUE(map);
        const auto goal = map->compassIconList.find([](const Shared<mapSystem::compassIconInfo>& icon) {
            const Ref<mapObjectInformation> target =
                icon->iconTargetTransform ? icon->iconTargetTransform->getComponent<mapObjectInformation>() : nullptr;
            return target && target->typeName == "Objective";
        });
        ASSERT_TRUE(goal) << "no goal on the compass";
        const Ref<RectTransform> icon = goal->iconRectTransform;
        ASSERT_TRUE(icon->object()->activeInHierarchy());

        const Rect drawn = drawnPictureOf(icon->object());
        EXPECT_NEAR(drawn.width, icon->sizeDelta().x, 1);
        EXPECT_NEAR(drawn.height, icon->sizeDelta().y, 1);
        EXPECT_NEAR(drawn.center().x, icon->position().x, 1);
    }
}

}
}

namespace Torvane::campaign {

// A squad friend's health comes back in steps once she is out of fire, so that her heal numbers rise one at a time:
// never a column of a number a frame over her head.
TEST(CampaignHud, AFriendsHealthComesBackInStepsWithOneHealNumberEach)
{
    TestWorld world;
    TestUser user(world);
    ASSERT_NO_FATAL_FAILURE(startPastTheObjective(world, user, 11, 1280, 720));
    const Ref<health> jo = findObject("Friends/Friend 1/Character")->getComponent<health>();
    const Ref<SceneObject> numbers = findObject("Damage Numbers");
    ASSERT_TRUE(jo && numbers);
    jo->setDamage({.damageAmount = 150, .fromDirection = Vec3(0, 0, -1), .attacker = findObjectWithTag("Player")});
    const float hurt = jo->healthAmount;
    ASSERT_LT(hurt, jo->maxHealthAmount);

    int framesWithManyNumbers = 0;
    std::function<int(const Ref<Transform>&)> countShown = [&](const Ref<Transform>& under) {
        int shown = 0;
        for (int i = 0; i < under->childCount(); ++i) {
            const Ref<SceneObject> child = under->child(i)->object();
            if (!child->activeInHierarchy()) continue;
            if (const Ref<Text> label = child->getComponent<Text>();
                label && label->enabled() && !label->text().empty())
                ++shown;
            shown += countShown(child->transform());
        }
        return shown;
    };
    for (int frame = 0; frame < 60 * 14; ++frame) {
        world.step();
        if (countShown(numbers->transform()) > 4) ++framesWithManyNumbers;
    }
    EXPECT_GT(jo->healthAmount, hurt) << "her health comes back out of fire";
    EXPECT_EQ(framesWithManyNumbers, 0) << "heal numbers stack over her head";
}

}
