/*
 * Blends a leaning body towards one fixed upright rotation, a physics step at a time, until it
 * arrives or time runs out.
 */
#include "movement/internal/uprightTurn.h"

namespace Torvane {

namespace {

constexpr float turnDuration = 1;
constexpr float giveUpAfter = 2;
constexpr float arrivalDegrees = 0.01f;

}

Routine turnUpright(Ref<Transform> body, Vec3 gravityNormal, float speed)
{
    // Right (1,0,0) crossed with normal (0,1,0) gives forward (0,0,1), level however far the body
    // leans.
    const Quat target = Quat::lookRotation(Vec3::cross(body->right(), gravityNormal), gravityNormal);
    float t = 0;
    float timer = 0;
    bool reached = false;
    while (!reached) {
        t += Time::delta() / turnDuration * speed;
        body->setRotation(Quat::slerp(body->rotation(), target, t));
        timer += Time::delta();
        reached = Quat::angle(body->rotation(), target) < arrivalDegrees || timer > giveUpAfter;
        co_await Wait::physicsStep();
    }
}

}
