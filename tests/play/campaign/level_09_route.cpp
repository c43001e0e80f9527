#include "character/controller/playerController.h"
#include "game/GamePlayManager.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "play/campaign/routes.h"
#include "play/campaign/steering.h"
#include "play/campaign/steps.h"
#include "support/testing.h"
#include "vehicles/manager/vehicleHUDManager.h"

namespace Torvane::campaign {

namespace {

/// Which of the way's marks still wait to be passed, and whether the glass is up: for a drive that did not win.
std::string wayLeft(const Steps& steps)
{
    std::string left;
    for (int mark = 1; mark <= 6; ++mark) {
        const Ref<SceneObject> object = steps.find(fmt::format("Way/Mark {}", mark));
        if (object && object->activeSelf()) left += fmt::format(" {}", mark);
    }
    const Ref<SceneObject> showroom = steps.find("Showroom");
    return fmt::format("marks still up:{}; the showroom's glass {}", left.empty() ? " none" : left,
                       showroom && showroom->activeSelf() ? "is up" : "is not up");
}

}

// Put at the wheel at the east end of the avenue; by the marks up the lane behind the shops, west along the quay road
// and behind the depot, down the west side past the park, along the park's side and back onto the avenue, and at its
// west end left into the showroom's forecourt and straight at its glass, never stopping by the gun posts.
bool playLevel09(TestWorld& world, TestUser& user)
{
    Steps steps(world, user);
    world.run(6s);  // The objective closes by itself.
    const Ref<vehicleHUDManager> car = steps.vehicle();
    if (!car) {
        ADD_FAILURE() << "the player did not start at the wheel";
        return false;
    }
    // The car's way, a line a second, for a drive that does not win.
    std::string trace;
    int frame = 0;
    const auto stopWhen = [&] {
        if (frame++ % 60 == 0 && car)
            trace +=
                fmt::format("\n  {:.1f} s at {}, health {:.0f}, driver {}", Time::now(),
                            toText(car->transform()->position()), car->healthAmount, steps.player()->isPlayerDriving());
        return Steps::won();
    };
    // Up the lane at speed, slowed for the sharp corner onto the quay road: taken at full speed the car runs wide of
    // the road, circles the mark at its mouth and lodges against the quay, under the lookout's rifle.
    const bool r =
        driveThrough(world, user, car->transform(),
                     {{45.5f, 0, -22}, {45, 0, -12}, {45, 0, -4}, {45, 0, 14}, {44.8f, 0, 24}, {45, 0, 31}},
                     {.within = 3, .speed = 11, .limit = 40s, .stopWhen = stopWhen}) &&
        driveThrough(world, user, car->transform(), {{45, 0, 36}, {43.5f, 0, 40.5f}, {40, 0, 42}, {24, 0, 42}},
                     {.within = 3, .speed = 6, .limit = 20s, .stopWhen = stopWhen}) &&
        driveThrough(world, user, car->transform(),
                     {{17, 0, 45},
                      {8, 0, 49.5f},
                      {0, 0, 50},
                      {-40, 0, 50},
                      {-50, 0, 46},
                      {-52, 0, 36},
                      {-52, 0, 0},
                      {-49, 0, -8},
                      {-30, 0, -9},
                      {-15, 0, -10},
                      {-13, 0, -18},
                      {-17, 0, -25.5f},
                      {-40, 0, -27},
                      {-48, 0, -28.5f},
                      {-51, 0, -35},
                      {-51, 0, -47}},
                     {.within = 3, .speed = 11, .limit = 80s, .stopWhen = stopWhen});
    if (!r) {
        ADD_FAILURE() << "the drive:" << trace;
        return false;
    }
    if (steps.awaitWin()) return true;
    if (!car) {
        ADD_FAILURE() << "the car is gone; " << wayLeft(steps) << trace;
        return false;
    }
    ADD_FAILURE() << "the car is at " << toText(car->transform()->position()) << ", going "
                  << car->object()->getComponent<Rigidbody>()->velocity().length() << " m/s, its health "
                  << car->healthAmount << "; " << wayLeft(steps) << trace;
    return false;
}

}
