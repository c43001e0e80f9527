// The helicopter's on-screen stick: its knob, the two named axes it writes and the sprint button it holds.
#include "game/scene/HeliInputJoystick.h"
#include "support/TestUser.h"
#include "support/testing.h"

namespace Torvane {
namespace {

/// A knob of a movement range of 100 on a screen of its own, 300 units from the bottom left corner.
Ref<HeliInputJoystick> stickWith(TestWorld& world, std::string_view settings)
{
    // The text passes through fmt::format, so doubled braces come out as single ones and the lone
    // pair takes the settings. Empty settings leave only a trailing comma in the map.
    const Ref<HeliInputJoystick> stick = world.build<HeliInputJoystick>(fmt::format(R"(
        extends: ui/canvas
        children:
          Knob:
            extends: ui/image
            with: {{anchors: {{min: 0, max: 0}}, at: [300, 300], size: 96}}
            components:
              Image: {{raycastTarget: true}}
              HeliInputJoystick: {{MovementRange: 100, {}}}
    )",
                                                                                    settings));
    world.step(2);
    return stick;
}

TEST(HeliStick, TheKnobMovesOnACircleAndItsAxesFollowUntilTheFingerLifts)
{
    // The drag is the finger's whole travel from the knob's centre. The axes are the knob's offset
    // divided by the movement range of 100, so an offset of 60 reads as 0.6.
    struct Case {
        const char* settings;
        Vec2 drag;
        Vec2 knobOffset;
        float horizontal;
        float vertical;
    };
    // A drag of (300, 400) is 500 long and is scaled back to (60, 80) on the circle. With (60,
    // 80.7) the fraction is dropped first: scaling alone would give about (59.7, 80.3). An axis
    // not in use is dropped before the limit too, so (150, 50) keeps its full 50 upwards.
    const Case cases[] = {
        {"axesToUse: Both", {150, 0}, {100, 0}, 1, 0},
        {"axesToUse: Both", {-30, 40}, {-30, 40}, -0.3f, 0.4f},
        {"axesToUse: Both", {60, 80.7f}, {60, 80}, 0.6f, 0.8f},
        {"axesToUse: Both", {300, 400}, {60, 80}, 0.6f, 0.8f},
        {"axesToUse: OnlyVertical", {150, 50}, {0, 50}, 0, 0.5f},
        {"axesToUse: OnlyHorizontal", {150, 50}, {100, 0}, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} dragged by {} {}", c.settings, c.drag.x, c.drag.y));
        TestWorld world;
        TestUser user(world);
        const Ref<HeliInputJoystick> stick = stickWith(world, c.settings);
        const Vec3 start = stick->m_StartPos;
        const Vec2 centre(start.x, start.y);

        user.fingerDown(1, centre);
        EXPECT_TRUE(stick->getHelliInput());
        // Going there in two moves shows that the offset is measured from the start and not added
        // up: a sum would end at one and a half times the drag.
        user.fingerMove(1, centre + c.drag * 0.5f);
        user.fingerMove(1, centre + c.drag);

        const Vec3 offset = stick->transform()->position() - start;
        EXPECT_NEAR(offset.x, c.knobOffset.x, 1e-3f);
        EXPECT_NEAR(offset.y, c.knobOffset.y, 1e-3f);
        EXPECT_NEAR(VirtualInput::axis("Move Horizontal"), c.horizontal, 1e-5f);
        EXPECT_NEAR(VirtualInput::axis("Move Vertical"), c.vertical, 1e-5f);

        user.fingerUp(1);
        EXPECT_FALSE(stick->getHelliInput());
        EXPECT_EQ(stick->transform()->position(), start);
        EXPECT_EQ(VirtualInput::axis("Move Horizontal"), 0);
        EXPECT_EQ(VirtualInput::axis("Move Vertical"), 0);
    }
}

TEST(HeliStick, SprintIsHeldWhileTheKnobIsHighAndLetGoWhenTheFingerLifts)
{
    TestWorld world;
    TestUser user(world);
    const Ref<HeliInputJoystick> stick = stickWith(world, "AutoSprint: true");
    const Vec3 start = stick->m_StartPos;
    const Vec2 centre(start.x, start.y);
    // The button goes by the knob's height on the screen, which is well above 5 here wherever it is dragged.
    ASSERT_GT(start.y - 100, 5);

    user.fingerDown(1, centre);
    // Even a drag downwards holds the button, since the knob is then still at start.y - 90, above
    // 5.
    user.fingerMove(1, centre + Vec2(0, -90));
    EXPECT_TRUE(VirtualInput::button("LeftStickClick"));
    user.fingerUp(1);
    EXPECT_FALSE(VirtualInput::button("LeftStickClick"));

    // Without the setting every drag lets the button go.
    stick->AutoSprint = false;
    // Pressed by hand first, or the check after the drag would pass without the stick having let
    // anything go.
    VirtualInput::pressButton("LeftStickClick");
    user.fingerDown(1, centre);
    user.fingerMove(1, centre + Vec2(20, 20));
    EXPECT_FALSE(VirtualInput::button("LeftStickClick"));
    user.fingerUp(1);
}

TEST(HeliStick, HidingTheStickTakesBackOnlyTheAxesItRegistered)
{
    TestWorld world;
    // Registered before the stick is built, so the stick finds this name taken and keeps no
    // vertical axis of its own.
    const Shared<VirtualAxis> others = VirtualInput::registerAxis("Move Vertical");
    const Ref<HeliInputJoystick> stick = stickWith(world, "");
    EXPECT_TRUE(stick->m_HorizontalVirtualAxis);
    EXPECT_FALSE(stick->m_VerticalVirtualAxis);

    stick->object()->setActive(false);
    EXPECT_FALSE(VirtualInput::axisExists("Move Horizontal"));
    // Still the very same axis object, not a new one under the same name.
    EXPECT_EQ(VirtualInput::findAxis("Move Vertical"), others);

    stick->object()->setActive(true);
    EXPECT_TRUE(VirtualInput::axisExists("Move Horizontal"));
}

}
}
