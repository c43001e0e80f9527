#include "missions/hud/showMessageOnHUDSystem.h"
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

    const float rightBorder = 640 * (1 + viewer->iconOffset);
    for (const Vec3 toTheRight : {Vec3(50, 0, 10), Vec3(10, 0, -30)}) {
        placeInView(toTheRight);
        EXPECT_TRUE(marker->offScreenIcon->activeSelf());
        EXPECT_NEAR(marker->iconTransform->position().x, rightBorder, 1);
    }
}

TEST_F(ObjectiveMarkers, OnlyReachingOneFiresItsEventAndOnlyOnce)
{
    // A kind of marker that recolours what it marks, as none of the game's own does: the man's, with a tint.
    const auto manType = markers->findIconType("Enemy");
    ASSERT_TRUE(manType);
    auto tinting = share(*manType);
    tinting->name = "Tinting";
    tinting->changeObjectiveColors = true;
    tinting->objectiveColor = Color(1, 0.5f, 0.44f, 1);
    markers->objectiveIconList.add(tinting);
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
