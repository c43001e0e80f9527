/*
 * Colours the core with the needed colour at start and spins it between a matching
 * `laserConnected` and the next `laserDisconnected`.
 */
#include "devices/lasers/laserReceiver.h"

namespace Torvane {

namespace {

bool sameColor(Color a, Color b)
{
    // Compares the squared distance over all four channels: 0.001 off in one gives 1e-6 and fails,
    // while rounding noise passes.
    return (a.toVec4() - b.toVec4()).lengthSquared() < 1e-10f;
}

}

void laserReceiver::onStart()
{
    if (transform()->childCount() == 0) return;
    children = transform()->child(0)->object();
    if (const auto core = children->getComponent<Renderer>()) core->material()->setColor(colorNeeded);
}

void laserReceiver::onUpdate()
{
    constexpr float spinDegreesPerSecond = 100;
    if (connected && children) children->transform()->rotate(Vec3::up, spinDegreesPerSecond * Time::delta());
}

void laserReceiver::laserConnected(Color col)
{
    // A beam of the wrong colour changes nothing, not even an existing connection.
    if (!sameColor(col, colorNeeded)) return;
    connected = true;
    if (objectToConnect && !objectToConnect->callByName(activeFunctionName, true))
        Log::error("{} has no method {} to power", objectToConnect->name(), activeFunctionName);
}

void laserReceiver::laserDisconnected()
{
    connected = false;
    if (objectToConnect && !objectToConnect->callByName(activeFunctionName, false))
        Log::error("{} has no method {} to power", objectToConnect->name(), activeFunctionName);
}

}
