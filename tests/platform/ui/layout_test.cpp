/*
 * Checks where widgets end up: by their anchors, after a change of parent and inside nested
 * layouts. The expected numbers are worked out by hand from the scene in each test and its 1280 by
 * 720 screen, with y growing upwards.
 */
#include "platform/ui/widgetTesting.h"

namespace Torvane {

TEST(RectTransform, FollowsItsAnchorsOnEveryScreen)
{
    TestWorld world;
    auto canvas = world.build(R"(
        extends: ui/canvas
        children:
          Corner: {extends: ui/image, with: {anchors: topRight, at: [-20, -20], size: [100, 40]}}
          Strip: {extends: ui/image, with: {anchors: bottomEdge, size: [-80, 60]}}
    )");
    // 20 in from the right and the top: 1280 - 20 and 720 - 20.
    EXPECT_TRUE(isNear(widget<RectTransform>(canvas, "Corner")->position(), {1260, 700, 0}));

    Screen::setResolution(2400, 1080, false);
    world.step();
    // The canvas is scaled by 1080 / 720 = 1.5, so the margin of 20 becomes 30 pixels.
    EXPECT_TRUE(isNear(widget<RectTransform>(canvas, "Corner")->position(), {2370, 1050, 0}));
    // Sizes stay in canvas units: 2400 / 1.5 is 1600, less 80. The centre on the next line is in
    // pixels, so half the height of 60 comes to 45.
    EXPECT_TRUE(isNear(widget<RectTransform>(canvas, "Strip")->size(), {1520, 60}));
    EXPECT_TRUE(isNear(centerOf(canvas, "Strip"), {1200, 45}));
}

TEST(RectTransform, WorldAndAnchoredPositionsStayInStepAcrossParents)
{
    TestWorld world;
    auto canvas = world.build(R"(
        extends: ui/canvas
        children:
          Panel: {extends: ui/panel, with: {anchors: bottomLeft, size: [400, 200]}}
          Strip: {extends: ui/image, with: {anchors: topEdge, size: [-1080, 20]}, active: false}
    )");
    auto strip = widget<RectTransform>(canvas, "Strip");
    auto panel = widget<RectTransform>(canvas, "Panel");

    strip->setPosition({650, 700, 0});
    // The strip is anchored to the middle of the top edge, (640, 720), and its position is
    // measured from there.
    EXPECT_TRUE(isNear(strip->anchoredPosition(), {10, -20}));

    strip->setParent(panel);
    EXPECT_TRUE(isNear(strip->position(), {650, 700, 0}));
    // The width stays 1280 - 1080 = 200 although the new parent is only 400 wide, so the size
    // relative to the anchors has to be worked out anew.
    EXPECT_TRUE(isNear(strip->size(), {200, 20}));

    strip->setAnchoredPosition({0, -5});
    EXPECT_TRUE(
        isNear(instantiate(strip->object(), {.parent = canvas->transform()})->transform()->position(), {640, 715, 0}));
    // Keeps the offset of (0, -5) instead of the place on the screen, so under the canvas the
    // strip lands at (640, 715), as the copy above did.
    strip->setParent(canvas->transform(), Keep::localPose);
    EXPECT_TRUE(isNear(strip->position(), {640, 715, 0}));
}

TEST(RectTransform, ReplacesThePlainTransformOfANewWidget)
{
    TestWorld world;
    auto canvas = world.spawn("ui/canvas");
    auto object = createObject("Sheet", canvas->transform());
    const Ref<Transform> before = object->transform();

    object->addComponent<Image>();
    // The reference was taken before the transform was replaced and must lead to the new one.
    ASSERT_TRUE(before.as<RectTransform>());
    EXPECT_TRUE(isNear(before.as<RectTransform>()->size(), {1280, 720}));
    EXPECT_EQ(Widgets::objectAt({5, 5}), object);
}

TEST(Layout, NestedLayoutsSettleInOneRebuild)
{
    TestWorld world;
    auto root = world.build(R"(
        components:
          RectTransform: {anchors: topLeft, sizeDelta: [250, 0]}
          ColumnLayout: {padding: 10, spacing: 5, stretchChildren: true, fitHeight: true}
        children:
          Hidden: {extends: ui/image, active: false}
          Grid:
            components:
              RectTransform: {}
              GridLayout: {cellSize: [100, 30], spacing: 4, fitHeight: true}
            children: {A: {extends: ui/image}, B: {extends: ui/image}, C: {extends: ui/image}}
          Row:
            components:
              RectTransform: {sizeDelta: [0, 20]}
              RowLayout: {spacing: 10}
            children:
              Rest: {extends: ui/image, with: {size: 20}, components: {LayoutElement: {flexible: 1}}}
              Fixed: {extends: ui/image, with: {size: 20}}
    )");
    // A single call, with no step before or after, has to settle the inner layouts and the outer
    // height that depends on them.
    Layout::rebuildNow(root->transform());

    // The inner width is 230, which fits two cells of 100 with their gap of 4, so C goes to a
    // second row and the grid is 30 + 4 + 30 = 64 high. The hidden child takes neither room nor
    // spacing.
    EXPECT_TRUE(isNear(root->getComponent<RectTransform>()->size(), {250, 10 + 64 + 5 + 20 + 10}));
    EXPECT_TRUE(isNear(centerOf(root, "B"), {164, -25}));
    EXPECT_TRUE(isNear(centerOf(root, "C"), {60, -59}));
    // What is left of 230 after the spacing of 10 and the fixed 20.
    EXPECT_TRUE(isNear(widget<RectTransform>(root, "Rest")->size(), {200, 20}));
    EXPECT_TRUE(isNear(centerOf(root, "Fixed"), {230, -89}));
}

}
