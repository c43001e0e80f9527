// The skills page of the pause menu, played by mouse, by gamepad and by finger: the points that experience earned
// are spent on a skill, refused when too few, and what was learnt is kept by a save, a quit and a load.
#include "core/utilities/TVN_Utils.h"
#include "save/experience/playerExperienceSystem.h"
#include "save/skills/playerSkillsSystem.h"
#include "support/TestUser.h"
#include "support/testing.h"

namespace Torvane {

namespace {

class SkillsPage : public testing::Test {
protected:
    enum class Device { mouse, finger, gamepad };

    void start(Device device)
    {
        device_ = device;
        if (device == Device::finger) TestUser::usePhone();
        if (device == Device::gamepad) user.plugInGamepad();
        world.loadScene("Training Ground");
        world.run(0.6s);
        findParts();
    }

    void findParts()
    {
        const Ref<SceneObject> player = TVN_Utils::findMainPlayerOnScene();
        experience = player->getComponent<playerExperienceSystem>();
        skills = player->getComponent<playerSkillsSystem>();
    }

    bool learnt(std::string_view name) const
    {
        return skills->skillCategoryInfoList.findByName("Body")->skillInfoList.findByName(name)->skillActive;
    }

    void click(std::string_view widget)
    {
        user.click(widget);
        world.step(2);
    }

    void pressPad(GamepadButton button)
    {
        user.press(button);
        world.step(4);
    }

    void moveTo(std::string_view widget, Vec2 direction)
    {
        for (int moves = 0; moves < 12 && Widgets::selected() != findObject(widget); ++moves) {
            user.moveLeftStick(direction);
            user.moveLeftStick({0, 0});
        }
    }

    void openPage()
    {
        if (device_ == Device::gamepad) {
            pressPad(GamepadButton::Start);
            moveTo("Game Buttons/Skills", {0, -1});
            pressPad(GamepadButton::A);
            return;
        }
        if (device_ == Device::finger)
            click("Touch Buttons/General/Pause");
        else
            user.press(KeyCode::Escape);
        world.step(2);
        click("Game Buttons/Skills");
    }

    void saveQuitAndLoad()
    {
        click("Skills Menu/Footer/Back");
        click("Game Buttons/Save And Load");
        click("Save Menu/Body/Slot List/Viewport/Content/Save Game Slot 1");
        click("Save Menu/Footer/Save");
        click("Save Menu/Footer/Back");

        world.restart();
        if (device_ == Device::finger) TestUser::usePhone();
        world.loadScene("Training Ground");
        world.run(0.6s);
        user.press(KeyCode::Escape);
        world.step(2);
        click("Game Buttons/Save And Load");
        click("Save Menu/Body/Slot List/Viewport/Content/Save Game Slot 1");
        click("Save Menu/Footer/Load");
        ASSERT_TRUE(world.runUntil([] { return Scenes::activeName() == "Loading Screen Scene"; }));
        ASSERT_TRUE(world.runUntil([] {
            const auto status = findObject("Status");
            return status && status->getComponent<Text>()->text() == "Click anywhere to start.";
        }));
        user.press(KeyCode::Space);
        ASSERT_TRUE(world.runUntil([] { return Scenes::activeName() == "Training Ground"; }));
        world.run(1s);
        findParts();
    }

    static constexpr std::string_view longBreath = "Skills Menu/Body/Tree/Skills/Body Skills/Skill Slot Long Breath";
    static constexpr std::string_view lightFeet = "Skills Menu/Body/Tree/Skills/Body Skills/Skill Slot Light Feet";
    static constexpr std::string_view learn = "Skills Menu/Body/Tree/Learn/Button";

    TestWorld world;
    TestUser user{world};
    Ref<playerExperienceSystem> experience;
    Ref<playerSkillsSystem> skills;

private:
    Device device_ = Device::mouse;
};

}

TEST_F(SkillsPage, ByMouseBothSkillsAreLearntForTheirPointsAndKeptBySaveQuitAndLoad)
{
    start(Device::mouse);
    experience->getSkillPoints(3);
    openPage();
    ASSERT_TRUE(findObject("Skills Menu/Body/Tree"));
    EXPECT_EQ(findObject("Skills Menu/Body/Tree/Points/Amount")->getComponent<Text>()->text(), "3");

    click(longBreath);
    EXPECT_TRUE(findObject(learn));
    click(learn);
    EXPECT_TRUE(learnt("Long Breath"));
    EXPECT_EQ(experience->getSkillPointsAmount(), 2);
    click(lightFeet);
    EXPECT_EQ(findObject("Skills Menu/Body/Tree/Details/Cost/Amount")->getComponent<Text>()->text(), "2");
    click(learn);
    EXPECT_TRUE(learnt("Light Feet"));
    EXPECT_EQ(experience->getSkillPointsAmount(), 0);
    EXPECT_TRUE(findObject(std::string(lightFeet) + "/Active"));
    TestUser::screenshot("skills_learnt.png");

    saveQuitAndLoad();
    EXPECT_TRUE(learnt("Long Breath"));
    EXPECT_TRUE(learnt("Light Feet"));
    EXPECT_EQ(experience->getSkillPointsAmount(), 0);
}

TEST_F(SkillsPage, ByGamepadASkillIsChosenAndLearnt)
{
    start(Device::gamepad);
    experience->getSkillPoints(1);
    openPage();
    ASSERT_EQ(Widgets::selected(), findObject(longBreath));
    pressPad(GamepadButton::A);
    moveTo(learn, {1, 0});
    ASSERT_EQ(Widgets::selected(), findObject(learn));
    pressPad(GamepadButton::A);
    EXPECT_TRUE(learnt("Long Breath"));
    EXPECT_EQ(experience->getSkillPointsAmount(), 0);
    TestUser::screenshot("skills_gamepad.png");
}

TEST_F(SkillsPage, ByFingerASkillThatCostsMoreThanThePointsIsRefused)
{
    start(Device::finger);
    experience->getSkillPoints(1);
    openPage();
    click(lightFeet);
    click(learn);
    EXPECT_FALSE(learnt("Light Feet"));
    EXPECT_EQ(experience->getSkillPointsAmount(), 1);
    click(longBreath);
    click(learn);
    EXPECT_TRUE(learnt("Long Breath"));
    EXPECT_EQ(experience->getSkillPointsAmount(), 0);
}

}
