/*
 * Draws small scenes and counts the red pixels in parts of the captured picture, so that shapes
 * can be checked without reference images. Only the things under test are red. Areas are in pixels
 * from the bottom left corner, as the widgets' anchors are.
 */
#include "platform/rendering/Display.h"
#include "platform/ui/widgetTesting.h"

namespace Torvane {
namespace {

/// How many pixels of an area are mostly red.
int redPixels(const Picture& picture, Rect area)
{
    // The right and top bounds are left out, so an area of 50 by 50 looks at exactly 2,500 pixels.
    int count = 0;
    for (int y = area.yMin(); y < area.yMax(); ++y) {
        for (int x = area.xMin(); x < area.xMax(); ++x)
            count += picture.pixel(x, y)[0] > 150 && picture.pixel(x, y)[1] < 80;
    }
    return count;
}

}

TEST(WidgetDrawing, MasksFillsAndTextCoverWhatTheyShould)
{
    TestWorld world;
    world.build(R"(
        children:
          Eye: {components: {Camera: {clear: color}}}
          Sign: {position: [0, 0, 5], components: {TextMesh: {text: Exit, characterSize: 1, color: "#ff0000"}}}
          Screen:
            extends: ui/canvas
            children:
              Porthole:
                extends: ui/image
                with: {anchors: bottomLeft, size: 100, sprite: textures/ui/circle.png}
                components: {Mask: {showGraphic: false}}
                children: {Sheet: {extends: ui/image, with: {size: 200, color: "#ff0000"}}}
              Clock:
                extends: ui/image
                with: {anchors: bottomLeft, at: [200, 0], size: 100, color: "#ff0000"}
                components: {Image: {fillMethod: clockwise, fillAmount: 0.25}}
              Word: {extends: ui/label, with: {anchors: bottomLeft, at: [400, 0], text: Ammo, color: "#ff0000"}}
    )");
    world.step();
    const Picture picture = Display::capture();
    // The areas below are worked out for this width.
    ASSERT_EQ(picture.width, 1280);

    // The circle cuts the red sheet to about 7,390 pixels. An uncut square of 100 by 100 would
    // give 10,000, well beyond the tolerance.
    EXPECT_NEAR(redPixels(picture, {0, 0, 200, 200}), Math::pi * 48.5f * 48.5f, 400);
    // A clockwise fill of 0.25 begins at the top and covers the upper right quarter. The next line
    // finds the same count in the whole square, so the other three quarters are empty.
    EXPECT_EQ(redPixels(picture, {250, 50, 50, 50}), 50 * 50);
    EXPECT_EQ(redPixels(picture, {200, 0, 100, 100}), 50 * 50);
    // Text gets only a lower bound, since the exact count depends on the shapes of the letters.
    EXPECT_GT(redPixels(picture, {400, 0, 70, 32}), 150);
    EXPECT_GT(redPixels(picture, {520, 300, 240, 120}), 2000);
}

// A text in the scene is read from its face: turned away from the eye, it would read backwards, and is not drawn.
TEST(WidgetDrawing, ATextInTheSceneIsDrawnOnlyForAnEyeThatFacesIt)
{
    TestWorld world;
    world.build(R"(
        children:
          Eye: {components: {Camera: {clear: color}}}
          Facing: {position: [-2, 0, 5], components: {TextMesh: {text: Exit, characterSize: 1, color: "#ff0000"}}}
          Turned: {position: [2, 0, 5], rotation: [0, 180, 0], components: {TextMesh: {text: Exit, characterSize: 1, color: "#ff0000"}}}
    )");
    world.step();
    const Picture picture = Display::capture();

    // The two texts stand left and right of the middle, so each half of the picture shows one of
    // them.
    const int half = picture.width / 2;
    EXPECT_GT(redPixels(picture, {0, 0, float(half), float(picture.height)}), 1000);
    EXPECT_EQ(redPixels(picture, {float(half), 0, float(half), float(picture.height)}), 0);
}

}
