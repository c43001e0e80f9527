#include "support/FieldEntry.h"

#include "input/touch/touchJoystick.h"
#include "support/testing.h"

namespace Torvane {

void walkIntoField(PlaySession& session, int number, float depth)
{
    // Fields 1, 3 and 5 open on their +x side, towards the lane; 2, 4 and 6 on their -x side.
    const float side = number % 2 == 1 ? 1 : -1;
    const float edge = 15;
    session.goTo(fmt::format("Fields/Field {}", number), {side * (edge + 4), 0, 0}, side > 0 ? -90 : 90);

    // Forward: the W key, or on a phone a thumb pushing the movement stick at the left of the screen up.
    const bool phone = touchJoystick::checkTouchPlatform();
    const Vec2 thumb{200, 200};
    if (phone) {
        session.user.fingerDown(0, thumb);
        session.user.fingerMove(0, thumb + Vec2{0, 90});
    } else {
        session.user.keyDown(KeyCode::W);
    }
    const bool inside = session.world.runUntil([&] { return side * session.position().x < edge - depth; }, 6s);
    if (phone)
        session.user.fingerUp(0);
    else
        session.user.keyUp(KeyCode::W);
    session.world.run(0.3s);
    ASSERT_TRUE(inside) << "walked in through the gap of field " << number;
    EXPECT_LT(Math::abs(session.position().z), 3) << "between the gap's posts";
}

}
