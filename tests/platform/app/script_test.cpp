/*
 * Plays short scripts against a test world and checks what they print, what input they leave
 * behind and which error they raise. Every test goes through play, which parses the text, lets the
 * runner and the world take turns until the script ends, and returns either the printed text or
 * the error's message. An empty result therefore means a script that ran through and printed
 * nothing.
 */
#include "support/testing.h"

#include "platform/app/ScriptRunner.h"
#include "platform/input/InputProbe.h"

#include <sstream>

namespace Torvane {
namespace {

using testing::HasSubstr;

class ScriptTest : public testing::Test {
protected:
    /// What the script printed, or the error that it met.
    std::string play(const std::string& text)
    {
        std::ostringstream output;
        try {
            // Parsing happens inside the try as well, so a mistake in the text and one met while
            // running come back alike.
            ScriptRunner runner(Script::parse(text, "walk.txt"), output);
            // The runner goes first: commands ahead of a wait take effect before the frame that is
            // to see them, and no frame follows the call that ends the script.
            for (runner.advance(); !runner.isFinished(); runner.advance()) world.step();
        } catch (const ScriptError& error) {
            return error.what();
        }
        return output.str();
    }

    TestWorld world;
    Ref<InputProbe> probe = world.add<InputProbe>("The Probe");
};

TEST_F(ScriptTest, KeysAreHeldForAsLongAsItWaitsAndSeenBeforeItPrints)
{
    // With time stopped the wait still lasts: 0.5 seconds at 60 frames a second make the 30 frames
    // expected below, so scripts wait in unscaled time.
    world.setTimeScale(0);
    const std::string printed = play(R"(
        # Walk, then jump twice.
        key W down
        wait 0.5
        key w up
        key Space press
        key Space press  # No wait in between.
        print The Probe InputProbe.framesWithW
        print "The Probe" InputProbe.spacePresses)");
    EXPECT_EQ(printed, "The Probe InputProbe.framesWithW = 30\nThe Probe InputProbe.spacePresses = 2\n");
}

TEST_F(ScriptTest, MovesTheMouseFingersAndGamepads)
{
    // Lines ending in CR LF are read too, and a mouse move of 30 arrives as 3 on the axis.
    play("mouse 30 -10\r\ntouch 2 down 100 200\r\nkey joystick 2 button 1 down\r\n");
    EXPECT_FLOAT_EQ(Input::axis("Mouse X"), 3);
    EXPECT_EQ(Input::touch(0).fingerId, 2);
    EXPECT_EQ(Input::touch(0).position, Vec2(100, 200));
    EXPECT_TRUE(Input::key("joystick 2 button 1"));
}

TEST_F(ScriptTest, PlugsInTheGamepadThatItPlaysAndMovesItsSticks)
{
    play("axis joystick 1 LeftY 1\naxis \"joystick 1 RightX\" -2\naxis joystick 1 RightTrigger 1\n"
         "key joystick 1 button 7 down\n");
    ASSERT_EQ(Input::gamepadNames().size(), 1);
    EXPECT_FLOAT_EQ(Input::axis("Vertical Y1"), 1);
    // The script asked for -2, and the axis stops at -1.
    EXPECT_FLOAT_EQ(Input::axis("Mouse X1"), -1);
    EXPECT_FLOAT_EQ(Input::axis("Right Trigger 1"), 1);
    EXPECT_TRUE(Input::key("joystick 1 button 7"));

    EXPECT_THAT(play("axis joystick 9 LeftX 1"), HasSubstr("walk.txt:1: 'joystick 9 LeftX' is not of the form"));
    EXPECT_THAT(play("axis joystick 1 LeftZ 1"), HasSubstr("unknown axis 'LeftZ'; did you mean 'LeftX'"));
}

TEST_F(ScriptTest, CallsMethodsAndPrintsInsideLists)
{
    // Inside quotes the colon and the # are plain text, while outside them # starts a comment. The
    // last line finds the probe although the line before it switched its object off.
    const std::string printed = play(R"(
        call The Probe InputProbe.note "a.b: #c"
        call The Probe Transform.setPosition [1, 2.5, 3]
        call The Probe SceneObject.setActive false
        print The Probe InputProbe.notices.0)");
    EXPECT_THAT(printed, HasSubstr("a.b: #c"));
    EXPECT_TRUE(isNear(probe->transform()->position(), {1, 2.5f, 3}));
    EXPECT_FALSE(probe->object()->activeSelf());
}

TEST_F(ScriptTest, ClicksAWidgetByNameWithTheMouseOrAFinger)
{
    const auto button = world.build<Button>(R"(
        extends: ui/canvas
        children:
          Play Button: {extends: ui/button, with: {anchors: topLeft}})");
    button->eventOnClick.addListener(probe, [&] { probe->note("clicked"); });

    EXPECT_EQ(play("click Play Button"), "");
    TestUser::usePhone();
    EXPECT_EQ(play("click Play Button"), "");
    // One notice comes from the mouse click and one from the finger's.
    EXPECT_EQ(probe->notices.size(), 2);

    button->object()->setActive(false);
    EXPECT_THAT(play("click Play Button"), HasSubstr("is not shown"));
}

TEST_F(ScriptTest, AMistakeIsReportedWithItsLine)
{
    const std::pair<const char*, const char*> mistakes[] = {
        {"wiat 1", "did you mean 'wait'"},
        {"wait", "expected: wait SECONDS"},
        {"wait nan", "'nan' is not a number"},
        {"wait -1", "negative"},
        {"key Spcae press", "did you mean 'Space'"},
        {"key W tap", "'tap' is not down, up or press"},
        {"touch x down 1 1", "'x' is not a finger's id"},
        {"click \"Play", "quote is not closed"},
        {"click Play", "there is no widget 'Play'"},
        {"print The Probe notices", "COMPONENT.MEMBER"},
        {"print The Prob InputProbe.notices", "did you mean 'The Probe'"},
        {"print The Probe InputProb.notices", "did you mean 'InputProbe'"},
        {"print The Probe InputProbe.notice", "did you mean 'notices'"},
        {"print The Probe InputProbe.notices.0", "no entry '0'"},
        {"print The Probe InputProbe.spacePresses.x", "no field 'x'"},
        {"call The Probe InputProbe.nott hello", "note"},
        {"call The Probe Transform.setPosition here", "here"},
    };
    for (const auto& [line, message] : mistakes) {
        const std::string error = play(std::string("wait 0\n\n") + line);
        EXPECT_THAT(error, testing::AllOf(testing::StartsWith("walk.txt:3: "), HasSubstr(message))) << line;
    }
}

}
}
