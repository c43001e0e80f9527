// On a phone, every touch button that shows can be reached by a finger: nothing else of the HUD lies over it, in
// "Training Ground" and in the campaign, on foot and at the wheel, on a screen of the reference shape and a tall one.
#include "game/GamePlayManager.h"
#include "input/touch/touchButtonListener.h"
#include "platform/ui/Widgets.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/Text.h"
#include "play/campaign/steps.h"
#include "support/testing.h"

namespace Torvane {
namespace {

/// The shown touch buttons that a finger would not reach, at their centre or towards their rim, because another
/// widget lies over them.
std::vector<std::string> coveredButtons()
{
    std::vector<std::string> covered;
    int shown = 0;
    for (const Ref<touchButtonListener>& button : findAllInScene<touchButtonListener>()) {
        const Ref<RectTransform> rectangle = button->getComponent<RectTransform>();
        if (!rectangle) continue;
        shown++;
        // A round button: its centre, and four points well inside its circle.
        const Vec2 centre = rectangle->screenCenter();
        const float pixelsPerUnit = Math::min(Screen::size().x / 1280.0f, Screen::size().y / 720.0f);
        const float reach = 0.3f * Math::min(rectangle->size().x, rectangle->size().y) * pixelsPerUnit;
        for (const Vec2 offset : {Vec2(0, 0), Vec2(reach, 0), Vec2(-reach, 0), Vec2(0, reach), Vec2(0, -reach)}) {
            const Ref<SceneObject> hit = Widgets::objectAt(centre + offset);
            if (!hit || !hit->transform()->isChildOf(button->transform())) {
                covered.push_back(fmt::format("{} under {}", button->object()->path(), hit ? hit->path() : "nothing"));
                break;
            }
        }
    }
    if (shown == 0) covered.push_back("(no touch button is shown)");
    return covered;
}

struct PhoneScreen {
    int width, height;
};

constexpr PhoneScreen screens[] = {{1280, 720}, {1600, 720}, {2340, 1080}};

class TouchLayout : public testing::TestWithParam<PhoneScreen> {
protected:
    /// A phone of the test's size, before the scene is loaded.
    void becomePhone() const
    {
        TestUser::usePhone();
        if (GetParam().width != 1280) Screen::setResolution(GetParam().width, GetParam().height, false);
    }
};

TEST_P(TouchLayout, EveryButtonOfTheTrainingGroundIsReachedByAFinger)
{
    TestWorld world;
    TestUser user(world);
    becomePhone();
    world.loadScene("Training Ground");
    world.run(1s);
    EXPECT_EQ(coveredButtons(), std::vector<std::string>{});

    // The buttons at the foot of the screen, beside the weapon bar, feel a finger held on them.
    for (const std::string_view path : {"Touch Buttons/On Foot/Sprint", "Touch Buttons/Close Combat/Kick"}) {
        const auto button = findObject(path)->getComponent<touchButtonListener>();
        user.fingerDown(2, TestUser::centreOf(path));
        world.step(3);
        EXPECT_TRUE(button->pressed) << path;
        user.fingerUp(2);
        world.step(2);
    }
}

// Each touch button that shows says in a word what it does, along its foot and within the screen: its icon alone once
// left a new player guessing, as the open hand, Use's, taken for Grab. Grab now has the open hand, and Use a finger
// on a button.
TEST_P(TouchLayout, EveryButtonOfTheTrainingGroundIsLabelled)
{
    TestWorld world;
    TestUser user(world);
    becomePhone();
    world.loadScene("Training Ground");
    world.run(1s);
    int labelled = 0;
    for (const Ref<touchButtonListener>& button : findAllInScene<touchButtonListener>()) {
        if (!button->object()->activeInHierarchy()) continue;
        const Ref<Transform> label = button->transform()->find("Label");
        ASSERT_TRUE(label) << button->object()->path() << " has no label";
        const Ref<Text> text = label->object()->getComponent<Text>();
        EXPECT_FALSE(text->text().empty()) << button->object()->path();
        for (const Vec3& corner : label->object()->getComponent<RectTransform>()->worldCorners()) {
            EXPECT_GE(corner.x, 0) << button->object()->path();
            EXPECT_LE(corner.x, Screen::size().x) << button->object()->path();
        }
        labelled++;
    }
    EXPECT_GE(labelled, 10);
    EXPECT_EQ(findObject("Touch Buttons/On Foot/Grab/Label", Inactive::include)->getComponent<Text>()->text(), "Grab");
    EXPECT_EQ(findObject("Touch Buttons/On Foot/Grab/Icon", Inactive::include)->getComponent<Image>()->sprite()->name(),
              "grab");
    TestUser::screenshot(fmt::format("touch_labels_{}x{}.png", GetParam().width, GetParam().height));
}

TEST_P(TouchLayout, EveryButtonOfACampaignLevelIsReachedByAFingerOnFootAndAtTheWheel)
{
    // The tutorial with a gun, the fist fight, the bank, and the drive that starts at the wheel.
    for (const int level : {0, 1, 6, 7}) {
        SCOPED_TRACE(fmt::format("level {}", level + 1));
        TestWorld world;
        TestUser user(world);
        becomePhone();
        Preferences::setInt("tutorial", 1);
        Preferences::setInt("LevelSelected", level);
        world.loadScene("AI to hide and get on vehicles Demo");
        world.step();
        const Ref<GamePlayManager> game = GamePlayManager::Instance;
        ASSERT_TRUE(game);
        if (world.runUntil([&] { return game->objectivescreen->activeSelf(); }, 7s)) user.click("Objective/OK");
        world.run(1s);
        if (level == 7) {
            const campaign::Steps steps(world, user);
            ASSERT_TRUE(world.runUntil([&] { return static_cast<bool>(steps.vehicle()); }, 6s));
            world.run(0.5s);
        }
        EXPECT_EQ(coveredButtons(), std::vector<std::string>{});
    }
}

INSTANTIATE_TEST_SUITE_P(Phones, TouchLayout, testing::ValuesIn(screens),
                         [](const testing::TestParamInfo<PhoneScreen>& info) {
                             return fmt::format("{}x{}", info.param.width, info.param.height);
                         });

}
}
