/*
 * Counts clock time from frame time and sets the hands anew each frame, so the count alone decides
 * where they point.
 */
#include "devices/decor/clock.h"

namespace Torvane {

namespace {

/// Degrees a hand turns for each of its units.
constexpr float degreesPerSecond = 6;
constexpr float degreesPerMinute = 6;
constexpr float degreesPerHour = 30;

Ref<SceneObject> child(Ref<Transform> face, std::string_view name)
{
    // A missing child gives null, and turnNeedles leaves that hand out.
    const auto found = face->find(name);
    return found ? found->object() : nullptr;
}

}

void clock::onStart()
{
    needleSeconds = child(transform(), "seconds");
    needleMinutes = child(transform(), "minutes");
    needleHours = child(transform(), "hours");
}

void clock::onUpdate()
{
    countTime();
    turnNeedles();
}

void clock::countTime()
{
    secInterval += Time::delta() * speed;
    if (secInterval < 1) return;

    // One clock second a frame at most: the rest waits for the next frames.
    secInterval -= 1;
    seconds++;
    if (seconds > 59) {
        seconds = 0;
        minutes++;
    }
    // Each carry feeds the next test: one second after 23:59:59 all three are back at 0.
    if (minutes > 59) {
        minutes = 0;
        hours++;
    }
    if (hours > 23) hours = 0;
}

void clock::turnNeedles()
{
    const Vec3 axis = transform()->up();
    if (needleSeconds) needleSeconds->transform()->setLocalEulerAngles(axis * (seconds * degreesPerSecond));
    if (needleMinutes) needleMinutes->transform()->setLocalEulerAngles(axis * (minutes * degreesPerMinute));
    // Only whole hours count, so this hand jumps; 15 gives 450 degrees, the same place as 3.
    if (needleHours) needleHours->transform()->setLocalEulerAngles(axis * (hours * degreesPerHour));
}

}
