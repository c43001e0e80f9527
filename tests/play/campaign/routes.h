#pragma once
#include "platform/math/Vec3.h"
#include "support/TestUser.h"

#include <initializer_list>
#include <iterator>

// A player's way through each level of the campaign, by input alone: no teleport, no kill call, no direct win.
namespace Torvane::campaign {

/// Plays the level that the gameplay scene has just started, from its start point, until the level reports its
/// win. Returns whether it did within the route's own time limit; a route that gives up says why with ADD_FAILURE.
using Route = bool (*)(TestWorld& world, TestUser& user);

/// Thrown by the route of a level that nobody has played through yet, so that its tests say so instead of failing.
struct RouteNotMade {
    int level = 0;
};

bool playLevel01(TestWorld& world, TestUser& user);
bool playLevel02(TestWorld& world, TestUser& user);
bool playLevel03(TestWorld& world, TestUser& user);
bool playLevel04(TestWorld& world, TestUser& user);
bool playLevel05(TestWorld& world, TestUser& user);
bool playLevel06(TestWorld& world, TestUser& user);
bool playLevel07(TestWorld& world, TestUser& user);
bool playLevel08(TestWorld& world, TestUser& user);
bool playLevel09(TestWorld& world, TestUser& user);
bool playLevel10(TestWorld& world, TestUser& user);
bool playLevel11(TestWorld& world, TestUser& user);
bool playLevel12(TestWorld& world, TestUser& user);
bool playLevel13(TestWorld& world, TestUser& user);
bool playLevel14(TestWorld& world, TestUser& user);
bool playLevel15(TestWorld& world, TestUser& user);
bool playLevel16(TestWorld& world, TestUser& user);
bool playLevel17(TestWorld& world, TestUser& user);
bool playLevel18(TestWorld& world, TestUser& user);
bool playLevel19(TestWorld& world, TestUser& user);
bool playLevel20(TestWorld& world, TestUser& user);

/// The fights of level 5's route on the way in, from the start to the back room's door, with a breather in the front
/// of the shed before it: the lookout on the corner, the two in the forecourt and the one at the door.
bool fightLevel05ToTheBackRoomDoor(TestWorld& world, TestUser& user);

/// The drive of level 8's route, from the start to the car park's front, where the level puts the player out of the
/// car.
bool driveLevel08ToTheStop(TestWorld& world, TestUser& user);
/// The way of that drive, by keys or by thumbs: east along the avenue to Harbour Street's corner, north up it, east
/// along the quay, and south behind the shops to the car park's front.
extern const std::initializer_list<Vec3> level08WayToTheStop;

/// Level 12's route from the objective closed on: on foot from wherever the player stands, into the gang's
/// off-roader by the ramp, and the waves fought from it and, where its gun cannot reach them, on foot.
bool fightLevel12FromTheCar(TestWorld& world, TestUser& user);

/// The start of level 19's route: the opening view, the objective closed, and the boat boarded from the landing stage,
/// which brings the raiders on at the quay road's end.
bool boardLevel19Boat(TestWorld& world, TestUser& user);

/// The roll of the dice to play on: TORVANE_SEED, or 1. Another seed shows that a test does not hang on one.
uint64_t seedFromEnvironment();

/// The routes in the campaign's order: routes[0] plays level 1.
inline constexpr Route routes[] = {playLevel01, playLevel02, playLevel03, playLevel04, playLevel05,
                                   playLevel06, playLevel07, playLevel08, playLevel09, playLevel10,
                                   playLevel11, playLevel12, playLevel13, playLevel14, playLevel15,
                                   playLevel16, playLevel17, playLevel18, playLevel19, playLevel20};

/// Where a route stands in the campaign's order, for a test that picks a level by its route: a level's place moves
/// as levels come in before it.
constexpr int levelIndexOf(Route route)
{
    for (int index = 0; index < int(std::size(routes)); ++index)
        if (routes[index] == route) return index;
    return -1;
}

}
