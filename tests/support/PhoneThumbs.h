#pragma once
#include "support/TestUser.h"

namespace Torvane {

/// A phone player's two thumbs: the left one on the movement stick, which stays down until released, and the right
/// one on the buttons.
struct PhoneThumbs {
    TestWorld& world;
    TestUser& user;
    bool stickDown = false;

    /// The thumb on the movement stick, pushed up by that many pixels over ten frames.
    void pushStick(float pixels)
    {
        const Vec2 thumb{Screen::width() * 0.15f, Screen::height() * 0.3f};
        if (!stickDown) user.fingerDown(0, thumb);
        stickDown = true;
        for (int frame = 1; frame <= 10; frame++) {
            user.fingerMove(0, thumb + Vec2{0, pixels * frame / 10});
            world.step();
        }
    }

    void releaseStick()
    {
        if (stickDown) user.fingerUp(0);
        stickDown = false;
        world.step();
    }

    void holdButton(std::string_view button, TestWorld::Seconds duration)
    {
        user.fingerDown(1, TestUser::centreOf(button));
        world.run(duration);
        user.fingerUp(1);
        world.step();
    }
};

}
