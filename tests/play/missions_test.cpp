// The Training Ground's missions, taken from Mara and from the board, followed on the HUD and in the log, and saved.
#include "character/controller/playerController.h"
#include "damage/health/health.h"
#include "input/touch/touchButtonListener.h"
#include "inventory/items/currencySystem.h"
#include "missions/log/objectiveLogSystem.h"
#include "missions/mission/objectiveEventSystem.h"
#include "missions/stations/objectiveStationSystem.h"
#include "missions/stations/objectiveStationUISystem.h"
#include "play/campaign/crowding.h"
#include "save/experience/playerExperienceSystem.h"
#include "support/PlaySession.h"
#include "support/testing.h"

namespace Torvane {

namespace {

// Plays missions from their taking to their reward: one is accepted from a character or the board,
// its steps are met by standing on places or knocking dummies down, and its state is read from the
// mission and from the screen. The free functions look widgets up by path at each call, so they
// answer for the screen as it then is. PlayMissions has its session ready when a test begins,
// while PlayMissionsByOtherHands leaves loading to start(), so that a device can be set up first.
// An offer stays open for a moment after its accept, so tests let time run before they go on.
Ref<objectiveEventSystem> mission(std::string_view name)
{
    return findObject(name)->getComponent<objectiveEventSystem>();
}

std::string textOf(std::string_view widget)
{
    // A widget that is not found gives an empty text, so the comparison fails instead of the
    // lookup. A hidden widget still gives its text; where it matters that it can be seen, ask
    // shown as well.
    const auto found = findObject(widget);
    return found ? found->getComponent<Text>()->text() : "";
}

bool shown(std::string_view widget)
{
    // A missing widget and a hidden one both give false, and a widget under a hidden parent counts
    // as hidden. A check for false therefore does not prove that the path exists.
    const auto found = findObject(widget);
    return found && found->activeInHierarchy();
}

// The closing slash lets a mission's name be appended to reach its slot. Slots go by the English
// name, whatever language is shown.
constexpr std::string_view logSlots = "Mission Log/Missions/Viewport/Content/";
constexpr std::string_view boardSlots = "Mission Board/Missions/Viewport/Content/";

/// The widgets of one list, copies of its template, in the list's order.
List<Ref<SceneObject>> slotsOf(std::string_view content)
{
    List<Ref<SceneObject>> slots;
    // The closing slash is cut off to name the list itself: "Content/" becomes "Content". The
    // argument must therefore end in one and never be empty. A child's own active flag is read, so
    // the switched-off ones are left out.
    for (const auto& child : findObject(std::string(content).substr(0, content.size() - 1))->transform()->children())
        if (child->object()->activeSelf()) slots.add(child->object());
    return slots;
}

class PlayMissions : public testing::Test, public PlaySession {
protected:
    /// Walks up to someone or something in the garden, facing it, and uses it.
    void use(std::string_view giver, Vec3 standAt)
    {
        // The first run gives the player time to find what stands ahead before the key is pressed,
        // and the second gives its panel time to open.
        goTo(giver, standAt, 180);
        world.run(0.4s);
        user.press(KeyCode::E);
        world.run(0.6s);
    }

    void talkToMara() { use("Mara", {0, 0, 1.4f}); }
    void readTheBoard() { use("Board", {0, 0, 2.6f}); }

    void click(std::string_view widget)
    {
        user.click(widget);
        // A click is acted on over the next frames, so a few are stepped before the caller reads
        // the screen.
        world.step(3);
    }

    /// Stands on a mission's ground, and comes back to the garden, where no mission's ground lies.
    void stepOnto(std::string_view place)
    {
        goTo(place, {0, 0, 0});
        // The stay gives the mission time to notice the player. Leaving afterwards makes each
        // later visit, even to the same place, a new arrival.
        world.run(0.3s);
        goTo("Missions", {-30, 0, 114});
        world.run(0.2s);
    }

    void openTheLog()
    {
        user.press(KeyCode::Backslash);
        world.step(3);
    }

    // Experience and money are read at the moment of the call, so a test keeps the value from
    // before a reward and checks the difference.
    int experience() const { return player->getComponent<playerExperienceSystem>()->totalExperienceAmount; }
    float money() const { return player->getComponent<currencySystem>()->getCurrentMoneyAmount(); }

    Ref<objectiveLogSystem> log = player->getComponent<objectiveLogSystem>();
};

}

TEST_F(PlayMissions, MaraGivesTheParcelItsStepsShowOnTheHudAndHerRewardIsCollectedFromHer)
{
    talkToMara();
    ASSERT_TRUE(shown("Mission Offer"));
    EXPECT_EQ(textOf("Mission Offer/Name"), "A parcel for Mara");
    EXPECT_EQ(textOf("Mission Offer/Rewards"), "60 XP and 50 $");
    click("Mission Offer/Footer/Accept");
    EXPECT_TRUE(shown("Mission Accepted"));
    EXPECT_EQ(textOf("Mission Accepted/Name"), "A parcel for Mara");

    // Her panel closes by itself a moment after the accept, and the player walks again.
    world.run(2s);
    EXPECT_FALSE(shown("Mission Offer"));
    const auto parcel = mission("Parcel Run");
    ASSERT_TRUE(parcel->isObjectiveInProcess());
    EXPECT_EQ(textOf("Objective Info/Name"), "A parcel for Mara");
    // One parcel, fetched and brought back: no count of the two steps, which read as two parcels, "(0/2)".
    EXPECT_EQ(textOf("Objective Info/Description"), "Fetch the parcel from the diner");
    stepOnto("Missions/Parcel");
    // Steps count from 0, so 1 means that the parcel is fetched and the return is what remains.
    EXPECT_EQ(parcel->currentSubObjectiveIndex, 1);
    EXPECT_EQ(textOf("Objective Info/Description"), "Bring the parcel back to Mara");
    EXPECT_FALSE(shown("Missions/Parcel"));

    stepOnto("Parcel Return");
    // Finishing and being paid are two states: the return completes the mission, and the reward
    // waits until it is collected.
    EXPECT_TRUE(parcel->isObjectiveComplete());
    EXPECT_FALSE(shown("Objective Info/Name"));
    EXPECT_TRUE(shown("Mission Complete"));
    EXPECT_FALSE(parcel->isRewardsObtained()) << "Mara hands it over herself";

    // Both are read after completion and before the talk, so the differences below are the reward
    // alone, the 60 and 50 that the offer promised.
    const int experienceBefore = experience();
    const float moneyBefore = money();
    world.run(3.5s);
    talkToMara();
    ASSERT_TRUE(shown("Mission Offer/Footer/Get Reward"));
    // The panel serves for the offer and for the reward, with one button in the other's place.
    EXPECT_FALSE(shown("Mission Offer/Footer/Accept"));
    click("Mission Offer/Footer/Get Reward");
    EXPECT_TRUE(parcel->isRewardsObtained());
    EXPECT_EQ(experience(), experienceBefore + 60);
    EXPECT_EQ(money(), moneyBefore + 50);
    // The reward moved her on: the same panel now offers her next mission.
    EXPECT_EQ(textOf("Mission Offer/Name"), "The long way round");
    EXPECT_TRUE(shown("Mission Offer/Footer/Accept"));
}

// Opened before any mission is taken, the log says so, and offers no Cancel or Activate that would do nothing; the
// first mission taken brings them back in the line's place.
TEST_F(PlayMissions, TheLogWithNoMissionTakenSaysSoAndOffersOnlyBack)
{
    openTheLog();
    ASSERT_TRUE(shown("Mission Log"));
    // With no mission taken the list must hold no active slot, so nothing that is switched off may
    // be counted here.
    EXPECT_TRUE(slotsOf(logSlots).empty());
    EXPECT_TRUE(shown("Mission Log/No Missions"));
    EXPECT_EQ(textOf("Mission Log/No Missions"), "No mission taken yet");
    EXPECT_FALSE(shown("Mission Log/Footer/Cancel"));
    EXPECT_FALSE(shown("Mission Log/Footer/Activate"));
    EXPECT_TRUE(shown("Mission Log/Footer/Back"));
    TestUser::screenshot("mission_log_empty.png");
    click("Mission Log/Footer/Back");
    ASSERT_FALSE(shown("Mission Log"));

    talkToMara();
    click("Mission Offer/Footer/Accept");
    // The offer closes by itself in this time; only then is the key for the log pressed.
    world.run(2s);
    openTheLog();
    ASSERT_EQ(slotsOf(logSlots).size(), 1);
    EXPECT_FALSE(shown("Mission Log/No Missions"));
    EXPECT_TRUE(shown("Mission Log/Footer/Cancel"));
    EXPECT_TRUE(shown("Mission Log/Footer/Activate"));
    click("Mission Log/Footer/Back");
    EXPECT_FALSE(shown("Mission Log"));
}

TEST_F(PlayMissions, AGateOutOfTurnFailsTheRouteAndTheLogStartsItAgainFromTheFirst)
{
    // Mara's missions count from 0, so this puts her on the second one at once, without the parcel
    // being played first.
    findObject("Mara")->getComponent<objectiveStationSystem>()->setCurrentCharacterObjectiveIndex(1);
    talkToMara();
    ASSERT_EQ(textOf("Mission Offer/Name"), "The long way round");
    click("Mission Offer/Footer/Accept");
    world.run(2s);
    const auto route = mission("Long Way Round");
    ASSERT_TRUE(route->isObjectiveInProcess());

    stepOnto("Route/Gate 1");
    // Gate 2 is skipped, which fails the route: it is neither running nor complete, and its step
    // goes back to 0.
    stepOnto("Route/Gate 3");
    EXPECT_FALSE(route->isObjectiveInProcess());
    EXPECT_FALSE(route->isObjectiveComplete());
    EXPECT_EQ(route->currentSubObjectiveIndex, 0);
    EXPECT_FALSE(shown("Objective Info/Name"));

    openTheLog();
    ASSERT_TRUE(shown("Mission Log"));
    // The minimap and the weapons' bar, drawn over it, leave its corners clear.
    for (const char* widget : {"Map Window", "Quick Access Bar"})
        EXPECT_FALSE(campaign::boxOf(findObject("Mission Log")).overlaps(campaign::boxOf(findObject(widget))))
            << widget;
    const auto slots = slotsOf(logSlots);
    ASSERT_EQ(slots.size(), 1);
    EXPECT_EQ(slots[0]->transform()->find("Name")->object()->getComponent<Text>()->text(), "The long way round");
    // The slot is chosen first, since the footer's buttons act on the chosen mission.
    click(std::string(logSlots) + "The long way round");
    EXPECT_EQ(textOf("Mission Log/Details/Name"), "The long way round");
    click("Mission Log/Footer/Activate");
    EXPECT_TRUE(route->isObjectiveInProcess());
    click("Mission Log/Footer/Back");
    EXPECT_FALSE(shown("Mission Log"));

    // The restart begins at step 0, so gate 1 has to be passed again although the failed try had
    // already reached it.
    for (const char* gate : {"Route/Gate 1", "Route/Gate 2", "Route/Gate 3", "Route/Gate 4"}) stepOnto(gate);
    EXPECT_TRUE(route->isObjectiveComplete());
}

TEST_F(PlayMissions, TheClockRunsOutOnTheHudAndAStartAgainInTimeGivesItsRewardAtOnce)
{
    readTheBoard();
    ASSERT_TRUE(shown("Mission Board"));
    const auto slots = slotsOf(boardSlots);
    // The size is checked before the texts, so a board filled differently stops the test here.
    ASSERT_EQ(slots.size(), 2);
    // The first slot is chosen as the board opens.
    EXPECT_EQ(textOf("Mission Board/Details/Name"), "Beat the clock");
    click("Mission Board/Footer/Accept");
    const auto clock = mission("Beat The Clock");
    ASSERT_TRUE(clock->isObjectiveInProcess());
    click("Mission Board/Footer/Back");
    EXPECT_FALSE(shown("Mission Board"));

    world.run(1.5s);
    EXPECT_TRUE(shown("Messages/Timer Text"));
    // Of the minute, 1.5 s and the few frames of the clicks are gone, which leaves a little over
    // 58 s, shown in whole seconds.
    EXPECT_EQ(textOf("Messages/Timer Text"), "00:58");
    // The clock, under the compass, leaves the energy's bar beside the status column clear.
    for (const char* widget : {"Secondary HUD/Energy Bar", "Compass"}) {
        ASSERT_TRUE(shown(widget)) << widget;
        EXPECT_FALSE(campaign::boxOf(findObject("Messages/Timer Text")).overlaps(campaign::boxOf(findObject(widget))))
            << widget;
    }
    // Together with the 1.5 s before, this makes 60.5 s, just past the minute.
    world.run(59s);
    EXPECT_FALSE(clock->isObjectiveInProcess());
    EXPECT_FALSE(shown("Messages/Timer Text"));

    const int experienceBefore = experience();
    openTheLog();
    click(std::string(logSlots) + "Beat the clock");
    click("Mission Log/Footer/Activate");
    click("Mission Log/Footer/Back");
    // Only the frames of closing the log have passed since the restart. Time carried over from the
    // first try would leave far less.
    EXPECT_GT(clock->totalSecondsTimer, 59) << "a start again has the whole minute";
    stepOnto("Clock Post");
    EXPECT_TRUE(clock->isObjectiveComplete());
    // This mission pays as it completes, with no visit to the board, unlike the dummies' mission.
    EXPECT_TRUE(clock->isRewardsObtained());
    EXPECT_EQ(experience(), experienceBefore + 40);
}

TEST_F(PlayMissions, DummiesKnockedDownCountAndTheirRewardIsCollectedByChoosingTheSlotOnTheBoard)
{
    readTheBoard();
    // The board opens on its first slot, so this one has to be chosen before Accept, or the
    // clock's mission would be taken.
    click(std::string(boardSlots) + "Down the dummies");
    EXPECT_EQ(textOf("Mission Board/Details/Name"), "Down the dummies");
    click("Mission Board/Footer/Accept");
    click("Mission Board/Footer/Back");
    const auto dummies = mission("Down The Dummies");
    ASSERT_TRUE(dummies->isObjectiveInProcess());

    // The dummies are felled through their health, so the count is tested without a fight.
    findObject("Dummy 1")->getComponent<health>()->killByButton();
    findObject("Dummy 2")->getComponent<health>()->killByButton();
    world.run(0.2s);
    EXPECT_EQ(textOf("Objective Info/Description"), "Knock down three dummies (2/3)");
    findObject("Dummy 3")->getComponent<health>()->killByButton();
    world.run(0.2s);
    // The third one completes the mission, but its reward still waits on the board.
    ASSERT_TRUE(dummies->isObjectiveComplete());
    EXPECT_FALSE(dummies->isRewardsObtained());

    world.run(4s);
    // Read after the completion and before the board opens, so that the difference is what the
    // slot pays.
    const float moneyBefore = money();
    readTheBoard();
    // The opening chooses the first slot, the clock's; choosing the dummies' collects their reward, once.
    click(std::string(boardSlots) + "Down the dummies");
    // Going to the other slot and back chooses the dummies' slot twice. Paid each time, the reward
    // would come to 200; the check below allows only 100.
    click(std::string(boardSlots) + "Beat the clock");
    click(std::string(boardSlots) + "Down the dummies");
    EXPECT_TRUE(dummies->isRewardsObtained());
    EXPECT_EQ(money(), moneyBefore + 100);
}

}

namespace Torvane {

namespace {

/// The Training Ground played with a gamepad or on a phone, which must be known before the scene starts.
class PlayMissionsByOtherHands : public testing::Test {
protected:
    // Call this once the device is set up and before anything that uses `player`, which is empty
    // until the scene has run a little and the controller is found.
    void start(std::string_view scene = "Training Ground")
    {
        world.loadScene(scene);
        world.run(0.7s);
        player = findInScene<playerController>();
    }

    /// Sets the player down in the frame of an object, facing its -z.
    void standAt(std::string_view frame, Vec3 position)
    {
        const Ref<Transform> near = findObject(frame)->transform();
        // The position is turned from the object's frame into the world. For an object at (10, 0,
        // 5), neither turned nor scaled, {0, 0, 1.4} becomes (10, 0, 6.4), and the half turn makes
        // the player look back at the object.
        const Vec3 place = near->transformPoint(position);
        const Quat facing = near->rotation() * Quat::euler(0, 180, 0);
        player->playerTransform->setPose(place, facing);
        // The camera takes the same pose, so that view and body face the same way. Clearing the
        // velocity keeps the player from drifting off the spot.
        player->playerCameraTransform->setPose(place, facing);
        player->setPlayerVelocityToZero();
        world.run(0.5s);
    }

    void standBeforeMara() { standAt("Mara", {0, 0, 1.4f}); }

    void moveTo(std::string_view widget, Vec2 direction)
    {
        // Each push of the stick is let back to the centre so that the next one counts as new.
        // After 12 pushes the loop ends without complaint even if the widget was not reached, so a
        // test that depends on it checks the selection afterwards.
        for (int moves = 0; moves < 12 && Widgets::selected() != findObject(widget); ++moves) {
            user.moveLeftStick(direction);
            user.moveLeftStick({0, 0});
        }
    }

    void press(GamepadButton button)
    {
        user.press(button);
        world.step(4);
    }

    void tap(std::string_view widget)
    {
        user.click(widget);
        world.step(3);
    }

    // The world is declared before the user, because members are built in this order and the user
    // is built on the world.
    TestWorld world;
    TestUser user{world};
    Ref<playerController> player;
};

}

TEST_F(PlayMissionsByOtherHands, AGamepadTakesMarasMissionAndFindsItInTheLogFromThePauseMenu)
{
    user.plugInGamepad();
    start();
    standBeforeMara();
    press(GamepadButton::Y);
    ASSERT_TRUE(shown("Mission Offer"));
    moveTo("Mission Offer/Footer/Accept", {1, 0});
    ASSERT_EQ(Widgets::selected(), findObject("Mission Offer/Footer/Accept"));
    press(GamepadButton::A);
    // The offer needs this time to close before Start is pressed for the pause menu.
    world.run(2s);
    const auto parcel = mission("Parcel Run");
    ASSERT_TRUE(parcel->isObjectiveInProcess());

    press(GamepadButton::Start);
    moveTo("Game Buttons/Missions", {0, -1});
    ASSERT_EQ(Widgets::selected(), findObject("Game Buttons/Missions"));
    press(GamepadButton::A);
    ASSERT_TRUE(shown("Mission Log"));
    // The stick goes the opposite way from the menu's, to move from where the log's selection
    // stands to the mission's slot.
    moveTo(std::string(logSlots) + "A parcel for Mara", {0, 1});
    press(GamepadButton::A);
    EXPECT_EQ(textOf("Mission Log/Details/Name"), "A parcel for Mara");
}

TEST_F(PlayMissionsByOtherHands, AFingerTakesMarasMissionAndCancelsItInTheLog)
{
    // The phone is set before start(), so the scene comes up with its touch buttons.
    TestUser::usePhone();
    start();
    standBeforeMara();
    ASSERT_TRUE(shown("General/Use"));
    tap("General/Use");
    world.run(0.5s);
    ASSERT_TRUE(shown("Mission Offer"));
    tap("Mission Offer/Footer/Accept");
    world.run(2s);
    const auto parcel = mission("Parcel Run");
    ASSERT_TRUE(parcel->isObjectiveInProcess());

    tap("General/Pause");
    tap("Game Buttons/Missions");
    ASSERT_TRUE(shown("Mission Log"));
    tap(std::string(logSlots) + "A parcel for Mara");
    tap("Mission Log/Footer/Cancel");
    // Cancelling stops the mission without completing it and leaves its slot in the log. Activate
    // then works on the same choice, with no second tap on the slot.
    EXPECT_FALSE(parcel->isObjectiveInProcess());
    EXPECT_FALSE(parcel->isObjectiveComplete());
    tap("Mission Log/Footer/Activate");
    EXPECT_TRUE(parcel->isObjectiveInProcess()) << "a cancelled mission starts again from the log";
    tap("Mission Log/Footer/Back");
    EXPECT_FALSE(shown("Mission Log"));
}

/// A phone of a screen's shape: the reference one, and a tall one, on which the HUD is wider.
class PhoneMissionHud : public PlayMissionsByOtherHands, public testing::WithParamInterface<std::pair<int, int>> {};

// A finger takes the timed mission from the board: the running mission's lines stand on the screen clear of every touch
// button shown, where on the right under the minimap they lay over Swap, Draw and Use, and the clock under the compass
// clear of the compass, the energy's bar and those lines.
TEST_P(PhoneMissionHud, ATimedMissionTakenByAFingerLeavesTheButtonsAndTheClockClear)
{
    TestUser::usePhone();
    const auto [width, height] = GetParam();
    // The reference shape is left as usePhone gives it. The other is set before the scene starts,
    // so that the HUD is laid out for it from the beginning.
    if (width != 1280) Screen::setResolution(width, height, false);
    start();
    standAt("Board", {0, 0, 2.6f});
    ASSERT_TRUE(shown("General/Use"));
    tap("General/Use");
    world.run(0.5s);
    ASSERT_TRUE(shown("Mission Board"));
    tap("Mission Board/Footer/Accept");
    tap("Mission Board/Footer/Back");
    world.run(1.5s);
    ASSERT_TRUE(mission("Beat The Clock")->isObjectiveInProcess());

    ASSERT_TRUE(shown("Objective Info/Panel"));
    EXPECT_EQ(textOf("Objective Info/Name"), "Beat the clock");
    const campaign::Box lines = campaign::boxOf(findObject("Objective Info/Panel"));
    // The panel must lie wholly on the screen: lines pushed over an edge would be clear of the
    // buttons too, and still unreadable.
    EXPECT_GE(lines.min.x, 0);
    EXPECT_GE(lines.min.y, 0);
    EXPECT_LE(lines.max.x, Screen::size().x);
    EXPECT_LE(lines.max.y, Screen::size().y);
    // The buttons are counted so that the loop cannot pass by finding none: at least ten must have
    // been compared. Hidden ones are neither compared nor counted.
    int buttons = 0;
    for (const Ref<touchButtonListener>& button : findAllInScene<touchButtonListener>()) {
        if (!button->object()->activeInHierarchy()) continue;
        buttons++;
        EXPECT_FALSE(lines.overlaps(campaign::boxOf(button->object()))) << button->object()->path();
    }
    EXPECT_GE(buttons, 10);

    ASSERT_TRUE(shown("Messages/Timer Text"));
    const campaign::Box clock = campaign::boxOf(findObject("Messages/Timer Text"));
    for (const char* widget : {"Secondary HUD/Energy Bar", "Compass", "Objective Info/Panel"}) {
        // Each widget must be shown before its box is compared, or a hidden one would pass
        // unnoticed.
        ASSERT_TRUE(shown(widget)) << widget;
        EXPECT_FALSE(clock.overlaps(campaign::boxOf(findObject(widget)))) << widget;
    }
    // The size is part of the file's name, so the two screens do not write over each other's
    // picture.
    TestUser::screenshot(fmt::format("missions_clock_phone_{}x{}.png", width, height));
}

// Each case is named by its size, such as 1280x720. Only letters and digits appear in it, as the
// test framework asks of such names.
INSTANTIATE_TEST_SUITE_P(Screens, PhoneMissionHud, testing::Values(std::pair{1280, 720}, std::pair{2340, 1080}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.first, info.param.second); });

TEST_F(PlayMissionsByOtherHands, InesGivesTheYardsMissionWhoseHeapsCountInAnyOrder)
{
    // The keyboard is used here; the test belongs to this fixture because start() can load another
    // scene.
    start("Quiet Yard");
    standAt("Ines", {0, 0, 1.4f});
    user.press(KeyCode::E);
    world.run(0.6s);
    ASSERT_TRUE(shown("Mission Offer"));
    EXPECT_EQ(textOf("Mission Offer/Name"), "Sweep the yard");
    tap("Mission Offer/Footer/Accept");
    world.run(2s);
    const auto sweep = mission("Sweep The Yard");
    ASSERT_TRUE(sweep->isObjectiveInProcess());
    EXPECT_EQ(sweep->missionScene, 4);

    const int experience = player->getComponent<playerExperienceSystem>()->totalExperienceAmount;
    for (const char* heap : {"Gate Heap", "North Heap", "Bench Heap"}) {
        standAt(heap, {0, 0, 0});
        // Between heaps the player goes back to a spot before Ines, so that each heap is entered
        // from outside it.
        standAt("Ines", {0, 0, 5});
    }
    EXPECT_TRUE(sweep->isObjectiveComplete());
    // The 30 arrive with the last heap: nothing is used or tapped after it, so no reward is
    // collected by hand.
    EXPECT_EQ(player->getComponent<playerExperienceSystem>()->totalExperienceAmount, experience + 30);
    TestUser::screenshot("missions_yard_complete.png");
}

TEST_F(PlayMissions, TheOfferTheHudAndTheLogSpeakSpanish)
{
    user.press(KeyCode::Escape);
    world.run(0.5s);
    user.click("Settings Buttons/Language");
    user.click("Language Menu/Body/Spanish");
    user.click("Language Menu/Footer/Back");
    // The menu is closed again before the walk to Mara, since the next key has to reach the game.
    user.press(KeyCode::Escape);
    world.run(0.5s);
    talkToMara();
    EXPECT_EQ(textOf("Mission Offer/Name"), "Un paquete para Mara");
    EXPECT_EQ(textOf("Mission Offer/Footer/Accept/Label"), "Aceptar");
    TestUser::screenshot("missions_offer_spanish.png");
    click("Mission Offer/Footer/Accept");
    world.run(2s);
    EXPECT_EQ(textOf("Objective Info/Description"), "Recoge el paquete en el restaurante");
    openTheLog();
    // The path still holds the English name, because only the texts are translated and the slot
    // objects keep their names.
    EXPECT_EQ(textOf(std::string(logSlots) + "A parcel for Mara/Location"), "El restaurante");
    TestUser::screenshot("missions_log_spanish.png");
}

}
