#include "missions/hud/showGameInfoHud.h"
#include "missions/hud/showMessageOnHUDSystem.h"
#include "missions/hud/sliderInfoSystem.h"
#include "missions/markers/playerScreenObjectivesSystem.h"
#include "support/testing.h"
#include "ui/map/mapObjectInformation.h"
#include "ui/menus/menuPause.h"

using namespace Torvane;

namespace {

class ObjectiveMarkers : public testing::Test {
protected:
    ObjectiveMarkers()
    {
        world.loadScene("Training Ground");
        world.run(0.2s);
        viewer = findInScene<playerScreenObjectivesSystem>();
        markers = screenObjectivesSystem::Instance();
        target = world.build(R"(
            components:
              MeshRenderer: {mesh: cube}
              mapObjectInformation: {callEventWhenPointReached: true})");
        target->getComponent<mapObjectInformation>()->pointReachedEvent.addListener(nullptr,
                                                                                    [this] { ++timesReached; });
    }

    void placeInView(Vec3 fromCamera)
    {
        target->transform()->setPosition(viewer->mainCamera->transform()->transformPoint(fromCamera));
        world.step(3);
    }

    /// A kind of marker, "Tinting", that recolours what it marks, as none of the game's own does: the man's, with a
    /// tint.
    void addTintingType(Color tint)
    {
        const auto manType = markers->findIconType("Enemy");
        ASSERT_TRUE(manType);
        auto tinting = share(*manType);
        tinting->name = "Tinting";
        tinting->changeObjectiveColors = true;
        tinting->objectiveColor = tint;
        markers->objectiveIconList.add(tinting);
    }

    TestWorld world;
    Ref<playerScreenObjectivesSystem> viewer;
    Ref<screenObjectivesSystem> markers;
    Ref<SceneObject> target;
    int timesReached = 0;
};

}

TEST_F(ObjectiveMarkers, SitOnTheTargetOrPointToItsSide)
{
    markers->addElementToScreenObjectiveList(target, {.objectiveIconName = "Objective", .showOffScreen = true});
    const auto marker = viewer->objectiveList.first();

    placeInView({0, 0, 30});
    EXPECT_TRUE(marker->onScreenIcon->activeSelf());
    EXPECT_NEAR(marker->iconTransform->position().x, 640, 10);

    // Straight to the right of the middle: at the frame's right edge, level with the middle.
    placeInView({50, 0, 0.5f});
    EXPECT_TRUE(marker->offScreenIcon->activeSelf());
    EXPECT_FALSE(marker->onScreenIcon->activeSelf());
    EXPECT_NEAR(marker->iconTransform->position().x, 640 * (1 + viewer->iconOffset), 1);
    EXPECT_NEAR(marker->iconTransform->position().y, 360, 2);
}

// On an overlay a point behind the camera is turned round before it is taken from the middle, and on a camera's
// canvas after: the same target puts the arrow at different places of the frame.
TEST_F(ObjectiveMarkers, PointBehindTheCameraByEachCanvassRule)
{
    markers->addElementToScreenObjectiveList(target, {.objectiveIconName = "Objective", .showOffScreen = true});
    const auto marker = viewer->objectiveList.first();
    const Vec3 behindRight(10, 0, -30);
    const Vec2 half = Screen::size() / 2;
    const Vec2 frame = half * viewer->iconOffset;

    placeInView(behindRight);
    const Vec3 seen = viewer->mainCamera->worldToScreenPoint(target->transform()->position());
    ASSERT_LT(seen.z, 0);
    const Vec2 overlayWay = -seen.xy() - half;
    const Vec2 overlayArrow = marker->iconTransform->position().xy() - half;
    EXPECT_TRUE(marker->offScreenIcon->activeSelf());
    EXPECT_NEAR(std::atan2(overlayArrow.y, overlayArrow.x), std::atan2(overlayWay.y, overlayWay.x), 0.02f);
    EXPECT_TRUE(std::abs(std::abs(overlayArrow.x) - frame.x) < 1 || std::abs(std::abs(overlayArrow.y) - frame.y) < 1)
        << "the arrow lies on the frame";

    viewer->usingScreenSpaceCamera = true;
    viewer->mainCanvasSizeDelta = Vec2(1280, 720);
    viewer->halfMainCanvasSizeDelta = Vec2(640, 360);
    world.step(3);
    const Vec3 viewport = viewer->mainCamera->worldToViewportPoint(target->transform()->position());
    const Vec2 cameraWay = -(Vec2(viewport.x * 1280, viewport.y * 720) - Vec2(640, 360));
    const Vec2 cameraArrow = marker->iconTransform->anchoredPosition();
    EXPECT_NEAR(std::atan2(cameraArrow.y, cameraArrow.x), std::atan2(cameraWay.y, cameraWay.x), 0.02f);
    EXPECT_GT(cameraArrow.x, 0) << "turned round after centring, a target behind and to the right points right";
    EXPECT_LT(overlayArrow.x, 0) << "turned round before centring, it points left";
}

// Wherever the target lies, the arrow keeps inside the frame: 90 % of the way out on a 1920 x 1080 screen.
TEST_F(ObjectiveMarkers, KeepTheirArrowsInsideTheFrame)
{
    Screen::setResolution(1920, 1080, false);
    viewer->iconOffset = 0.9f;
    markers->addElementToScreenObjectiveList(target, {.objectiveIconName = "Objective", .showOffScreen = true});
    const auto marker = viewer->objectiveList.first();
    for (int yaw = 0; yaw < 360; yaw += 15) {
        placeInView(Quat::euler(0, float(yaw), 0) * Vec3(0, 0, 40) + Vec3(0, yaw % 2 ? 5.0f : -5.0f, 0));
        if (!marker->offScreenIcon->activeSelf()) continue;
        const Vec3 at = marker->iconTransform->position();
        EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y)) << yaw;
        EXPECT_GE(at.x, 96 - 0.5f) << yaw;
        EXPECT_LE(at.x, 1824 + 0.5f) << yaw;
        EXPECT_GE(at.y, 54 - 0.5f) << yaw;
        EXPECT_LE(at.y, 1026 + 0.5f) << yaw;
    }
}

TEST_F(ObjectiveMarkers, OnlyReachingOneFiresItsEventAndOnlyOnce)
{
    addTintingType(Color(1, 0.5f, 0.44f, 1));
    const screenObjectivesSystem::markerSettings settings{
        .objectiveIconName = "Tinting", .useCloseDistance = true, .radiusDistance = 2};
    const Ref<Material> material = target->getComponent<Renderer>()->material();
    const Color original = material->color();
    placeInView({0, 0, 30});

    markers->addElementToScreenObjectiveList(target, settings);
    EXPECT_NE(material->color(), original);
    markers->removeGameObjectFromList(target);
    world.run(1.1s);
    EXPECT_EQ(timesReached, 0);
    EXPECT_EQ(material->color(), original);

    viewer->addElementToPlayerList(target, settings, {});
    target->transform()->setPosition(viewer->player->position());
    world.step(3);
    markers->removeGameObjectFromList(target);
    world.run(1.1s);
    EXPECT_EQ(timesReached, 1);
    EXPECT_TRUE(markers->objectiveList.empty());
    EXPECT_TRUE(viewer->objectiveList.empty());
}

// Each frame of the second after removal closes elapsed / 3 of what is left of the tint, and nothing more: at a low
// frame rate some of it stays.
TEST_F(ObjectiveMarkers, ARemovedMarkersTintBlendsBackForOneSecondAndKeepsWhatIsLeft)
{
    addTintingType(Color(1, 0, 0, 1));
    const Ref<Material> material = target->getComponent<Renderer>()->material();
    material->setColor(Color(0, 0, 1, 1));
    placeInView({0, 0, 30});

    // What is left of the tint: the product of (1 - k / (3 * rate)) over the second's frames k.
    for (const auto [framesPerSecond, left] : {std::pair{10.0, 0.1231f}, {30.0, 0.00281f}}) {
        world.setFrameRate(framesPerSecond);
        world.step();
        markers->addElementToScreenObjectiveList(target, {.objectiveIconName = "Tinting"});
        EXPECT_EQ(material->color(), Color(1, 0, 0, 1));
        markers->removeGameObjectFromList(target);
        world.run(1.5s);
        EXPECT_NEAR(material->color().r, left, left * 0.01f) << framesPerSecond;
        EXPECT_NEAR(material->color().b, 1 - left, left * 0.01f) << framesPerSecond;
        EXPECT_TRUE(markers->objectiveList.empty());
        material->setColor(Color(0, 0, 1, 1));
    }
}

// A marker lasts until it is removed or its object is gone: switching the object off and on again keeps it.
TEST_F(ObjectiveMarkers, StayWithASwitchedOffTargetAndGoWithADestroyedOne)
{
    markers->addElementToScreenObjectiveList(target, {.objectiveIconName = "Objective"});
    placeInView({0, 0, 30});
    const auto marker = viewer->objectiveList.first();
    const Ref<RectTransform> icon = marker->iconTransform;
    ASSERT_TRUE(marker->onScreenIcon->activeSelf());

    target->setActive(false);
    world.step(3);
    target->setActive(true);
    placeInView({0, 0, 20});
    EXPECT_EQ(viewer->objectiveList.size(), 1);
    EXPECT_EQ(markers->objectiveList.size(), 1);
    EXPECT_TRUE(marker->onScreenIcon->activeSelf());

    destroy(target);
    world.step(3);
    EXPECT_TRUE(viewer->objectiveList.empty());
    EXPECT_TRUE(markers->objectiveList.empty());
    EXPECT_FALSE(icon);
}

TEST_F(ObjectiveMarkers, HidingOneChangesOnlyTheMasterRecordAndNotTheIconShownAlready)
{
    markers->addElementToScreenObjectiveList(target, {.objectiveIconName = "Objective"});
    placeInView({0, 0, 30});
    const auto marker = viewer->objectiveList.first();
    ASSERT_TRUE(marker->onScreenIcon->activeSelf());

    markers->setScreenObjectiveVisibleState(true, target);
    world.step(3);
    EXPECT_TRUE(markers->objectiveList.first()->showIconPaused);
    EXPECT_FALSE(marker->showIconPaused);
    EXPECT_TRUE(marker->onScreenIcon->activeSelf());
}

TEST(HudMessages, NameTheBoundKeyAndRestartTheirTime)
{
    TestWorld world;
    world.loadScene("Training Ground");
    world.step(2);
    const auto messages = findInScene<menuPause>()->getComponent<showMessageOnHUDSystem>();
    const auto notice = messages->messageInfoList.findByName("Custom Message");
    notice->checkForInputActionOnText = true;
    notice->includedActionNameOnText = "Jump";
    notice->messageDuration = 0.4f;

    for (int times = 0; times < 2; ++times) {
        messages->showCustomMessagePanel("Press -ACTION NAME-");
        world.run(0.3s);
    }
    EXPECT_EQ(notice->messageText->text(), "Press Space");
    EXPECT_TRUE(notice->messagePanel->activeSelf());

    world.run(0.2s);
    EXPECT_FALSE(notice->messagePanel->activeSelf());
}

TEST(HudSliders, EmptyAtTheirRateStartAgainFullAndStopWhereTheyAre)
{
    TestWorld world;
    world.loadScene("Training Ground");
    world.step(2);
    const auto sliders = findInScene<sliderInfoSystem>();
    ASSERT_TRUE(sliders);
    const auto bar = sliders->sliderInfoList.findByName("Route");
    ASSERT_TRUE(bar);
    bar->sliderMaxValue = 5;
    bar->useSliderValueRate = 1;

    // Emptying: full at once, 1 a second of game time.
    sliders->activateSliderByName("Route");
    EXPECT_TRUE(bar->sliderGameObject->activeSelf());
    EXPECT_FLOAT_EQ(bar->mainSlider->maxValue(), 5);
    EXPECT_FLOAT_EQ(bar->mainSlider->value(), 5);
    world.run(2s);
    EXPECT_NEAR(bar->mainSlider->value(), 3, 0.05);

    // Again: from full, at the same speed, as the first run was stopped.
    sliders->activateSliderByName("Route");
    EXPECT_FLOAT_EQ(bar->mainSlider->value(), 5);
    world.run(1s);
    EXPECT_NEAR(bar->mainSlider->value(), 4, 0.05);
    sliders->deactivateSliderByName("Route");
    const float stopped = bar->mainSlider->value();
    world.run(1s);
    EXPECT_FLOAT_EQ(bar->mainSlider->value(), stopped);
    EXPECT_FALSE(bar->sliderGameObject->activeSelf());
    EXPECT_FALSE(bar->sliderActive);

    // Filling: from 0, and the bar holds it at its maximum.
    bar->decreaseSliderValue = false;
    sliders->activateSliderByName("Route");
    EXPECT_FLOAT_EQ(bar->mainSlider->value(), 0);
    world.run(6s);
    EXPECT_FLOAT_EQ(bar->mainSlider->value(), 5);

    // A slider switched off, or a name that no slider has, is passed over.
    bar->sliderInfoEnable = false;
    sliders->deactivateSliderByName("Route");
    EXPECT_TRUE(bar->sliderActive);
    sliders->activateSliderByName("Clock");
}

// The HUD registry: a group made from its template is made once, named, shown and put under its parent; a look-up
// goes on to a later group of the same name, but not past the first element of the name in a group; a group that is
// not there gives nothing.
TEST(HudRegistry, AGroupIsMadeFromItsTemplateOnceAndLookUpsGoOnToLaterGroupsOfTheName)
{
    TestWorld world;
    const auto panelTemplate = world.build("{name: Icon Panel, active: false}");
    const auto hud = world.build<showGameInfoHud>(R"(
        name: HUD
        components:
          showGameInfoHud:
            hudElements:
              - {name: Timer}
              - name: Timer
                rectTransformList: [{name: Timer Text, rectTransform: Clock:RectTransform}]
              - {name: Icons, spawnPanelPrefab: true, setPanelMainParent: true, panelMainParent: Canvas}
              - name: Score
                rectTransformList: [{name: Score Text}, {name: Score Text, rectTransform: Clock:RectTransform}]
        children:
          Canvas: {}
          Clock: {components: {RectTransform: {}}}
    )");

    hud->hudElements[2]->panelPrefabToSpawn = panelTemplate;

    EXPECT_EQ(hud->getHudElement("Timer", "Timer Text"), hud->transform()->find("Clock")->object());
    EXPECT_FALSE(hud->getHudElement("Countdown", "Timer Text"));
    EXPECT_FALSE(hud->getHudElement("Score", "Score Text"))
        << "the first element of the name answers, without its rectangle";
    EXPECT_FALSE(hud->getHudElementParent("Countdown"));

    const Ref<SceneObject> made = hud->getHudElementParent("Icons");
    ASSERT_TRUE(made);
    EXPECT_NE(made, panelTemplate);
    EXPECT_EQ(made->name(), "Icons");
    EXPECT_TRUE(made->activeSelf());
    EXPECT_EQ(made->transform()->parent(), hud->transform()->find("Canvas"));
    EXPECT_EQ(hud->getHudElementParent("Icons"), made) << "made only once";
}
