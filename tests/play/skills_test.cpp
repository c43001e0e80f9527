// The skills page of the pause menu, played by mouse, by gamepad and by finger: the points that experience earned
// are spent on a skill, refused when too few, and what was learnt is kept by a save, a quit and a load; a skill learnt
// changes what its name says, the air's use or a landing's hurt.
#include "abilities/oxygenSystem.h"
#include "character/controller/playerController.h"
#include "core/utilities/TVN_Utils.h"
#include "save/experience/playerExperienceSystem.h"
#include "save/skills/playerSkillsSystem.h"
#include "save/skills/playerSkillsUISystem.h"
#include "support/PauseMenuPlay.h"
#include "support/TestUser.h"
#include "support/testing.h"

#include <functional>

namespace Torvane {

namespace {

// Shared ground for the tests below. Each test calls start first, since it records the device that
// the helpers branch on and fills the component refs, which are empty until then.
class SkillsPage : public testing::Test {
protected:
    enum class Device { mouse, finger, gamepad };

    void start(Device device)
    {
        device_ = device;
        // Phone mode and the gamepad are set before the scene loads, so the scene comes up with
        // the device already in place.
        if (device == Device::finger) TestUser::usePhone();
        if (device == Device::gamepad) user.plugInGamepad();
        world.loadScene("Training Ground");
        world.run(0.6s);
        findParts();
    }

    // Run by start and again after a load: the loaded scene has its own character, and refs taken
    // before the quit would not speak for it.
    void findParts()
    {
        const Ref<SceneObject> player = TVN_Utils::findMainPlayerOnScene();
        experience = player->getComponent<playerExperienceSystem>();
        skills = player->getComponent<playerSkillsSystem>();
        oxygen = player->getComponent<oxygenSystem>();
        controller = player->getComponent<playerController>();
    }

    // Looks in the Body category only, and the name must be one of its skills, because the results
    // of both lookups are used without a check.
    bool learnt(std::string_view name) const
    {
        return skills->skillCategoryInfoList.findByName("Body")->skillInfoList.findByName(name)->skillActive;
    }

    void click(std::string_view widget) { menus.click(widget); }

    void pressPad(GamepadButton button)
    {
        user.press(button);
        // A few frames pass so that the menu has acted on the button before the next press or
        // check.
        world.step(4);
    }

    void openPage()
    {
        if (device_ == Device::gamepad) {
            pressPad(GamepadButton::Start);
            menus.moveTo("Game Buttons/Skills", {0, -1});
            pressPad(GamepadButton::A);
            return;
        }
        // Mouse and finger differ only in how the game is paused; from there on both click the
        // same Skills button.
        if (device_ == Device::finger)
            click("Touch Buttons/General/Pause");
        else
            user.press(KeyCode::Escape);
        world.step(2);
        click("Game Buttons/Skills");
    }

    /// From the pause menu, the page once more.
    void reopenPage()
    {
        if (device_ != Device::gamepad) {
            click("Game Buttons/Skills");
            return;
        }
        // The pause menu is already showing, so Start is not pressed again as it is in openPage.
        menus.moveTo("Game Buttons/Skills", {0, -1});
        pressPad(GamepadButton::A);
    }

    /// With a skill chosen and its Learn shown, the page left by `leave` is closed behind: the pause menu shows and
    /// the page's own close has run, hiding its tree and Learn.
    void expectLeftClosed(const std::function<void()>& leave, std::string_view how)
    {
        // Fetched while the page is open, because findObject passes over inactive objects by
        // default; the ref then still answers once the page is hidden.
        const auto page = findObject("Pause Screens/Skills Menu")->getComponent<playerSkillsUISystem>();
        // A failed ASSERT in here ends only this helper and the calling test runs on, so each
        // message carries the way of leaving that was tried.
        ASSERT_TRUE(page->skillsMenuOpened) << how;
        // The gamepad needs no move first: the page opens with Long Breath selected, so A chooses
        // the same slot that the others click.
        if (device_ == Device::gamepad)
            pressPad(GamepadButton::A);
        else
            click(longBreath);
        ASSERT_TRUE(findObject(learn)) << how;
        leave();
        EXPECT_FALSE(page->skillsMenuOpened) << how;
        EXPECT_FALSE(page->skillsMenuPanel->activeSelf()) << how;
        // The panel's own activeSelf is asked, since under a hidden page findObject would miss the
        // panel even if it had been left switched on.
        EXPECT_FALSE(page->confirmUseSkillPointsPanel->object()->activeSelf()) << how;
        EXPECT_FALSE(findObject("Pause Screens/Skills Menu")) << how;
        EXPECT_TRUE(findObject("Game Buttons/Skills")) << how << ": the pause menu is back";
    }

    // Must start on the open skills page, as its first click is that page's Back, which returns to
    // the pause menu where the saving is done.
    void saveQuitAndLoad()
    {
        click("Skills Menu/Footer/Back");
        menus.saveInFirstSlot();
        menus.quitAndLoadFirstSlot("Training Ground", device_ == Device::finger);
        findParts();
    }

    static constexpr std::string_view longBreath = "Skills Menu/Body/Tree/Skills/Body Skills/Skill Slot Long Breath";
    static constexpr std::string_view lightFeet = "Skills Menu/Body/Tree/Skills/Body Skills/Skill Slot Light Feet";
    static constexpr std::string_view learn = "Skills Menu/Body/Tree/Learn/Button";

    // Members are built in the order declared, so world stays above user, and both above menus,
    // which are handed references to them.
    TestWorld world;
    TestUser user{world};
    PauseMenuPlay menus{world, user};
    Ref<playerExperienceSystem> experience;
    Ref<playerSkillsSystem> skills;
    Ref<oxygenSystem> oxygen;
    Ref<playerController> controller;

private:
    Device device_ = Device::mouse;
};

}

TEST_F(SkillsPage, ByMouseBothSkillsAreLearntForTheirPointsAndKeptBySaveQuitAndLoad)
{
    start(Device::mouse);
    // Despite its name this call gives points. Three are exactly enough: Long Breath takes one and
    // Light Feet two, so the balance runs 3, 2, 0.
    experience->getSkillPoints(3);
    openPage();
    ASSERT_TRUE(findObject("Skills Menu/Body/Tree"));
    EXPECT_EQ(findObject("Skills Menu/Body/Tree/Points/Amount")->getComponent<Text>()->text(), "3");

    // Long Breath halves the oxygen that a second without air takes, Light Feet what a hard landing hurts.
    EXPECT_FLOAT_EQ(oxygen->oxygenUseRate, 10);
    EXPECT_FLOAT_EQ(controller->fallingDamageMultiplier, 0.8f);
    click(longBreath);
    EXPECT_TRUE(findObject(learn));
    click(learn);
    EXPECT_TRUE(learnt("Long Breath"));
    EXPECT_EQ(experience->getSkillPointsAmount(), 2);
    EXPECT_FLOAT_EQ(oxygen->oxygenUseRate, 5);
    click(lightFeet);
    // The price is read before Learn is pressed, and the same two points must be gone afterwards.
    EXPECT_EQ(findObject("Skills Menu/Body/Tree/Details/Cost/Amount")->getComponent<Text>()->text(), "2");
    click(learn);
    EXPECT_TRUE(learnt("Light Feet"));
    EXPECT_FLOAT_EQ(controller->fallingDamageMultiplier, 0.4f);
    EXPECT_EQ(experience->getSkillPointsAmount(), 0);
    EXPECT_TRUE(findObject(std::string(lightFeet) + "/Active"));
    TestUser::screenshot("skills_learnt.png");

    // This also refreshes the refs, so the checks below read the loaded character and not the one
    // who learnt the skills.
    saveQuitAndLoad();
    EXPECT_TRUE(learnt("Long Breath"));
    EXPECT_TRUE(learnt("Light Feet"));
    // Points spent must not come back with the load.
    EXPECT_EQ(experience->getSkillPointsAmount(), 0);
    EXPECT_FLOAT_EQ(oxygen->oxygenUseRate, 5) << "the loaded skill hands its value on again";
    EXPECT_FLOAT_EQ(controller->fallingDamageMultiplier, 0.4f);
}

// The character's template names every skill he has, so that a skill renamed or added without it is caught here.
TEST_F(SkillsPage, EverySkillIsTakenFromTheCharactersTemplateWhenTheSceneIsMade)
{
    start(Device::mouse);
    EXPECT_TRUE(world.logged("Skills values loaded from template"));
    ASSERT_TRUE(skills->mainSkillSettingsTemplate);
    // The walk goes from the character's skills to the template, so a skill the template lacks
    // fails, while a template entry with no skill behind it goes unnoticed.
    for (const auto& category : skills->skillCategoryInfoList) {
        const auto entries =
            skills->mainSkillSettingsTemplate->skillTemplateCategoryInfoList.findByName(category->Name);
        // ASSERT and not EXPECT, because the inner loop reads through entries.
        ASSERT_TRUE(entries) << category->Name;
        for (const auto& skill : category->skillInfoList) {
            EXPECT_TRUE(entries->skillTemplateInfoList.findByName(skill->Name)) << skill->Name;
            EXPECT_TRUE(skill->skillEnabled) << skill->Name;
            EXPECT_FALSE(skill->skillCompleteFromTemplate) << skill->Name;
        }
    }
}

// With the double press on, a slot's first press only shows what it is, a press of another slot starts over, and a
// skill learnt is never offered again.
TEST_F(SkillsPage, ByMouseWithTheDoublePressASlotIsOfferedOnItsSecondPressOnly)
{
    start(Device::mouse);
    experience->getSkillPoints(3);
    openPage();
    const auto page = findObject("Pause Screens/Skills Menu")->getComponent<playerSkillsUISystem>();
    // The other tests leave this off, and there a single click on a slot is enough to show Learn.
    page->useDoublePressToShowIncreaseSkillButtonEnabled = true;

    click(lightFeet);
    EXPECT_FALSE(findObject(learn)) << "the first press only shows the skill";
    ASSERT_TRUE(page->currentSkillInfo);
    EXPECT_EQ(page->currentSkillInfo->Name, "Light Feet") << "the skill behind the slot pressed";
    EXPECT_EQ(page->currentSkillSlotPanelInfo.skillSlot, findObject(lightFeet));
    click(longBreath);
    EXPECT_FALSE(findObject(learn));
    ASSERT_TRUE(page->currentSkillInfo);
    EXPECT_EQ(page->currentSkillInfo->Name, "Long Breath");
    // Light Feet was pressed before, but Long Breath came between, so this counts as a first press
    // again and only the next one offers Learn.
    click(lightFeet);
    EXPECT_FALSE(findObject(learn)) << "another slot between starts over";
    click(lightFeet);
    ASSERT_TRUE(findObject(learn));
    click(learn);
    ASSERT_TRUE(learnt("Light Feet"));

    // Two presses, which would offer an unlearnt skill, so Learn stays away because the skill is
    // complete and not for want of a second press.
    click(lightFeet);
    click(lightFeet);
    EXPECT_FALSE(findObject(learn)) << "a skill complete is not offered";
}

TEST_F(SkillsPage, ByGamepadASkillIsChosenAndLearnt)
{
    start(Device::gamepad);
    experience->getSkillPoints(1);
    openPage();
    // The selection must already rest on the first slot, as the A below goes to whatever is
    // selected.
    ASSERT_EQ(Widgets::selected(), findObject(longBreath));
    pressPad(GamepadButton::A);
    menus.moveTo(learn, {1, 0});
    ASSERT_EQ(Widgets::selected(), findObject(learn));
    pressPad(GamepadButton::A);
    EXPECT_TRUE(learnt("Long Breath"));
    EXPECT_EQ(experience->getSkillPointsAmount(), 0);
    TestUser::screenshot("skills_gamepad.png");
}

TEST_F(SkillsPage, ByFingerASkillThatCostsMoreThanThePointsIsRefused)
{
    start(Device::finger);
    // One point is less than the two Light Feet costs but just what Long Breath costs, so one
    // balance serves both the refusal and the purchase.
    experience->getSkillPoints(1);
    openPage();
    click(lightFeet);
    click(learn);
    EXPECT_FALSE(learnt("Light Feet"));
    // The refusal takes nothing, and the page stays usable: the same point then buys Long Breath.
    EXPECT_EQ(experience->getSkillPointsAmount(), 1);
    click(longBreath);
    click(learn);
    EXPECT_TRUE(learnt("Long Breath"));
    EXPECT_EQ(experience->getSkillPointsAmount(), 0);
}

TEST_F(SkillsPage, ByMouseTheBackButtonAndEscapeLeaveThePageClosed)
{
    start(Device::mouse);
    experience->getSkillPoints(3);
    openPage();
    expectLeftClosed([&] { click("Skills Menu/Footer/Back"); }, "Back");
    // Leaving the page returns to the pause menu, so it is opened from there without pausing
    // again.
    reopenPage();
    expectLeftClosed(
        [&] {
            user.press(KeyCode::Escape);
            world.step(2);
        },
        "Escape");
    reopenPage();
    EXPECT_TRUE(findObject("Skills Menu/Body/Tree")) << "the page opens again on its tree";
    // Long Breath was chosen before each leaving, so a choice that outlived the close would show
    // Learn here.
    EXPECT_FALSE(findObject(learn)) << "with no skill chosen";
}

TEST_F(SkillsPage, ByGamepadBLeavesThePageClosed)
{
    start(Device::gamepad);
    experience->getSkillPoints(3);
    openPage();
    expectLeftClosed([&] { pressPad(GamepadButton::B); }, "B");
    reopenPage();
    // Without a selection on reopening, A would have no slot to choose.
    EXPECT_EQ(Widgets::selected(), findObject(longBreath)) << "the page opens again with its first skill selected";
}

TEST_F(SkillsPage, ByFingerTheBackButtonLeavesThePageClosed)
{
    start(Device::finger);
    experience->getSkillPoints(3);
    openPage();
    // Choosing a skill spends nothing, so the points only serve to have Learn shown before the
    // page is left.
    expectLeftClosed([&] { click("Skills Menu/Footer/Back"); }, "Back");
    TestUser::screenshot("skills_left_by_finger.png");
}

}
