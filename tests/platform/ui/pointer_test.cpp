/*
 * Checks which widgets a pointer reaches and which events they hear, in order. The fixture gives
 * two pads in the lower corners listeners that write lines such as "Left down" into one shared
 * list, and takeHeard empties it, so each expectation covers only what came since the last. The
 * raycast tests build their own scenes and compare the names found at a point, front first.
 */
#include "platform/ui/widgetTesting.h"

namespace Torvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Two pads whose pointer events are written down.
class Pointers : public testing::Test {
protected:
    Pointers()
    {
        listen("Left");
        listen("Right");
    }

    void listen(const std::string& name)
    {
        auto trigger = widget<Image>(canvas, name)->object()->addComponent<PointerEventTrigger>();
        const auto note = [&](Event<>& event, const char* what) {
            // The listener keeps its own copy of the line, because name and what are gone by the
            // time an event fires.
            event.addListener(nullptr, [this, line = name + " " + what] { heard.push_back(line); });
        };
        note(trigger->eventOnPointerEnter, "enter");
        note(trigger->eventOnPointerExit, "exit");
        note(trigger->eventOnPointerDown, "down");
        note(trigger->eventOnPointerUp, "up");
        note(trigger->eventOnPointerClick, "click");
    }

    std::vector<std::string> takeHeard() { return std::exchange(heard, {}); }

    static constexpr Vec2 left{50, 50};
    static constexpr Vec2 right{1230, 50};

    // Declared before the world, so it is still there for listeners that fire while the world is
    // being destroyed.
    std::vector<std::string> heard;
    TestWorld world;
    TestUser user{world};
    Ref<SceneObject> canvas = world.build(R"(
        extends: ui/canvas
        children:
          Left: {extends: ui/panel, with: {anchors: bottomLeft, size: 100}}
          Right: {extends: ui/panel, with: {anchors: bottomRight, size: 100}}
    )");
};

std::vector<std::string> namesAt(Vec2 point)
{
    List<WidgetHit> hits;
    Widgets::raycast(point, hits);

    std::vector<std::string> names;
    for (const WidgetHit& hit : hits) names.push_back(hit.object->name());
    return names;
}

}

TEST_F(Pointers, TwoFingersWorkTwoWidgetsWhileTimeStandsStill)
{
    user.usePhone();
    world.setTimeScale(0);

    user.fingerDown(0, left);
    user.fingerDown(1, right);
    EXPECT_THAT(takeHeard(), ElementsAre("Left enter", "Left down", "Right enter", "Right down"));

    // The finger has left the pad it pressed. That pad hears the exit now and still gets the up
    // later, but no click.
    user.fingerMove(0, {400, 400});
    EXPECT_FALSE(Widgets::isPointerOverWidget(0));
    EXPECT_TRUE(Widgets::isPointerOverWidget(1));
    user.fingerUp(1);
    user.fingerUp(0);
    world.step(2);
    EXPECT_THAT(takeHeard(), ElementsAre("Left exit", "Right up", "Right click", "Right exit", "Left up"));
}

TEST_F(Pointers, APressThatIsCutShortGivesNoClick)
{
    user.moveMouseTo(left);
    user.keyDown(KeyCode::Mouse0);
    // Locking the cursor in the middle of a press takes the pointer off the pad, so letting go
    // gives an up and an exit without a click.
    Cursor::setLockMode(CursorLockMode::Locked);
    user.keyUp(KeyCode::Mouse0);
    EXPECT_THAT(takeHeard(), ElementsAre("Left enter", "Left down", "Left up", "Left exit"));

    user.usePhone();
    user.fingerDown(0, right);
    user.perform({TouchEvent{.fingerId = 0, .phase = TouchPhase::Canceled, .position = right}});
    EXPECT_THAT(takeHeard(), ElementsAre("Right enter", "Right down", "Right up", "Right exit"));
}

TEST_F(Pointers, AWidgetMayDestroyItselfWhenPressed)
{
    auto trigger = widget<PointerEventTrigger>(canvas, "Left");
    // The fixture's own listener was added first, so "Left down" is written before the pad goes.
    // After that neither the up nor a click may reach the destroyed object.
    trigger->eventOnPointerDown.addListener(nullptr, [&] { destroyNow(trigger->object()); });

    user.clickAt(left);
    EXPECT_THAT(takeHeard(), ElementsAre("Left enter", "Left down"));
}

TEST(WidgetRaycast, ListsFrontFirstAndHeedsMasksGroupsAndRotation)
{
    TestWorld world;
    // This canvas is built first and still comes out in front, because its order of 1 counts for
    // more than the order of creation.
    world.build("{extends: ui/canvas, with: {order: 1}, children: {Top: {extends: ui/panel, with: {size: 20}}}}");
    world.build(R"(
        extends: ui/canvas
        children:
          Window:
            extends: ui/panel
            with: {size: 100}
            components: {Mask: {}}
            children: {Inside: {extends: ui/panel, with: {size: 300}}}
          Ghost: {extends: ui/panel, components: {CanvasGroup: {blocksRaycasts: false}}}
          Needle: {extends: ui/panel, with: {size: [400, 10]}, rotation: [0, 0, 90]}
    )");

    // Within a canvas later siblings come first, and a child before its parent. Ghost covers the
    // point too, but its group lets rays through.
    EXPECT_THAT(namesAt({640, 360}), ElementsAre("Top", "Needle", "Inside", "Window"));
    // Turned by 90 degrees, Needle reaches from y 160 to 560. Inside would reach this point as
    // well, up to y 510, but the mask of Window cuts it off at 410.
    EXPECT_THAT(namesAt({640, 500}), ElementsAre("Needle"));
    // Needle would cover this point if its rotation were ignored, and Inside if the mask were.
    EXPECT_THAT(namesAt({740, 360}), IsEmpty());
}

TEST(WidgetRaycast, ReachesCameraAndWorldCanvases)
{
    TestWorld world;
    auto scene = world.build(R"(
        children:
          Eye:
            tag: MainCamera
            position: [100, 0, 0]
            rotation: [0, 90, 0]
            components: {Camera: {viewport: [0.5, 0, 0.5, 1]}}
          Hud:
            extends: ui/canvas
            components: {Canvas: {renderMode: camera, worldCamera: Eye}}
            children: {Ammo: {extends: ui/panel, with: {anchors: bottomLeft, size: 100}}}
          Stand:
            position: [105, 0, 0]
            rotation: [0, 90, 0]
            children:
              Terminal:
                scale: 0.01
                components:
                  RectTransform: {sizeDelta: 100}
                  Canvas: {renderMode: world}
                children: {Key: {extends: ui/panel, with: {anchors: fill, size: 0}}}
    )");
    world.step();

    // The camera draws on the right half of the screen, which starts at x 640. The canvas is
    // scaled by 0.5 to fit there, so a panel of 100 takes 50 pixels and has its centre 25 in from
    // the corner.
    EXPECT_TRUE(isNear(centerOf(scene, "Ammo"), {665, 25}, 0.1f));
    EXPECT_THAT(namesAt({665, 25}), ElementsAre("Ammo"));
    // The terminal stands 5 units straight ahead of the eye, so it appears in the middle of that
    // half, at 640 + 320.
    EXPECT_THAT(namesAt({960, 360}), ElementsAre("Key"));

    // Now it is 5 units behind the eye, on the same line. A ray followed in both directions would
    // still hit it.
    widget<Transform>(scene, "Stand")->setPosition({95, 0, 0});
    EXPECT_THAT(namesAt({960, 360}), IsEmpty());
}

}
