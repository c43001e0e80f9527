#include "play/campaign/routes.h"
#include "play/campaign/steering.h"
#include "play/campaign/steps.h"
#include "support/testing.h"
#include "vehicles/manager/vehicleHUDManager.h"

namespace Torvane::campaign {

const std::initializer_list<Vec3> level08WayToTheStop = {
    {0, 0, -24.5f}, {17, 0, -23}, {18.5f, 0, -10}, {18.5f, 0, 8},     {18, 0, 26},
    {19.5f, 0, 37}, {24, 0, 42},  {40, 0, 42},     {43.5f, 0, 40.5f}, {45, 0, 36},
    {45, 0, 14},    {45, 0, -4},  {45, 0, -17},    {40, 0, -27},      {36, 0, -31}};

// Put in the car at the start, east along the avenue to Harbour Street's corner, north up it, east along the quay, and
// south behind the shops to the car park's front, where the level stops the car and puts the player out.
bool driveLevel08ToTheStop(TestWorld& world, TestUser& user)
{
    Steps steps(world, user);
    world.run(6s);  // The objective closes by itself.
    const Ref<vehicleHUDManager> car = steps.vehicle();
    if (!car) {
        ADD_FAILURE() << "the player did not start at the wheel";
        return false;
    }
    const bool arrived =
        driveThrough(world, user, car->transform(), level08WayToTheStop,
                     {.within = 3, .speed = 11, .limit = 90s, .stopWhen = [&] { return !steps.vehicle(); }});
    if (!arrived) return false;
    if (!world.runUntil([&] { return !steps.vehicle(); }, 4s)) {
        ADD_FAILURE() << "the player is still in the car at the stop";
        return false;
    }
    world.run(1s);
    return true;
}

// The drive to the stop; then the gang shot down two at a time from where the player gets out, by the rounds there,
// as they come out from under the deck and cross the open to where they shoot from; a few steps onto a kit when badly
// hurt, and across the avenue by the far pavement's rounds, out of the gang's reach, whenever the shield is down.
bool playLevel08(TestWorld& world, TestUser& user)
{
    if (!driveLevel08ToTheStop(world, user)) return false;
    Steps steps(world, user);
    if (!steps.walkThrough({{42.5f, 0, -26.5f}})) return false;
    if (!steps.fightFromCover("Gang", {{44, 0, -27.5f}, {44, 0, -24.5f}, {40.5f, 0, -24}}, Math::infinity, 180s))
        return false;
    return steps.awaitWin();
}

}
