/*
 * Checks how SDL's keys, gamepads and fingers turn into the engine's input. Polled or hand-made
 * SDL events pass through translate, the world then steps a frame, and the tests read the outcome
 * from Input. The gamepad is a virtual one that SDL itself provides, so no hardware is needed.
 */
#include "support/testing.h"

#include "platform/app/SdlDevices.h"
#include "platform/app/SdlKeys.h"
#include "platform/input/internal/InputSystem.h"

namespace Torvane {
namespace {

TEST(SdlKeys, GoByTheCharacterAndFailingThatByThePlace)
{
    // On a French keyboard the A key sits at the place called Q, and the character wins. 0x446 is
    // a Cyrillic letter, for which the place decides.
    const std::pair<SDL_Keysym, KeyCode> keys[] = {
        {{SDL_SCANCODE_Q, 'a'}, KeyCode::A},  // French
        {{SDL_SCANCODE_4, '\''}, KeyCode::Alpha4},  // French
        {{SDL_SCANCODE_W, 0x446}, KeyCode::W},  // Russian
        {{SDL_SCANCODE_RETURN, SDLK_RETURN}, KeyCode::Return},
        {{SDL_SCANCODE_KP_9, SDLK_KP_9}, KeyCode::Keypad9},
        {{SDL_SCANCODE_F12, SDLK_F12}, KeyCode::F12},
        {{SDL_SCANCODE_MUTE, SDLK_MUTE}, KeyCode::None},
    };
    for (const auto& [key, code] : keys) EXPECT_EQ(keyCodeOf(key), code) << keyCodeName(code);
}

class SdlDevicesTest : public testing::Test {
protected:
    void TearDown() override
    {
        // The devices must go before SDL shuts down; left to the fixture's own destruction, they
        // would outlive it.
        devices.reset();
        SDL_Quit();
    }

    void pumpAFrame()
    {
        for (SDL_Event event; SDL_PollEvent(&event);) devices->translate(event, 1);
        world.step();
    }

    void finger(SDL_EventType type, SDL_FingerID id, float x, float y)
    {
        devices->translate({.tfinger = {.type = type, .fingerId = id, .x = x, .y = y}}, 1);
        world.step();
    }

    TestWorld world;
    std::optional<SdlDevices> devices{InputSystem::current()};
};

TEST_F(SdlDevicesTest, AGamepadIsFoundReadAndLost)
{
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    pumpAFrame();

    // The machine may have real ones too.
    const int number = Input::gamepadNames().size();
    // The gamepad just attached is taken to be the last, so the count is also its number.
    ASSERT_GT(number, 0);

    SDL_Joystick* stick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_START, SDL_PRESSED);
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_PRESSED);
    pumpAFrame();
    // Up is SDL's negative end of the stick's axis and reads as 1 here, while up on the
    // directional pad reads as -1.
    EXPECT_EQ(Input::axis(fmt::format("Vertical Y{}", number)), 1);
    EXPECT_EQ(Input::axis(fmt::format("DPad Y{}", number)), -1);
    EXPECT_TRUE(Input::keyDown(fmt::format("joystick {} button 7", number)));

    SDL_JoystickDetachVirtual(index);
    pumpAFrame();
    EXPECT_EQ(Input::gamepadNames().size(), number - 1);
}

TEST_F(SdlDevicesTest, FingersGetSmallIdsAndPixelsFromTheBottom)
{
    TestUser::usePhone();
    finger(SDL_FINGERDOWN, 9001, 0.25f, 1);
    finger(SDL_FINGERDOWN, 0, 0.5f, 0.25f);
    // SDL gives fractions measured from the top: on 1280x720, (0.5, 0.25) becomes 640 and 720 * (1
    // - 0.25) = 540.
    EXPECT_EQ(Input::touch(0).position, Vec2(320, 0));
    EXPECT_EQ(Input::touch(1).position, Vec2(640, 540));

    finger(SDL_FINGERUP, 9001, 0.25f, 1);
    finger(SDL_FINGERDOWN, 9002, 0, 0);
    // Lifting 9001 frees id 0, which 9002 then takes, while the finger still down keeps id 1 and
    // moves to the front.
    EXPECT_EQ(Input::touch(0).fingerId, 1);
    EXPECT_EQ(Input::touch(1).fingerId, 0);
}

}
}
