#include "damage/health/health.h"
#include "game/GamePlayManager.h"
#include "game/LevelHandler.h"
#include "play/campaign/routes.h"
#include "play/campaign/steering.h"
#include "support/testing.h"

namespace Torvane::campaign {

bool playLevel04(TestWorld& world, TestUser& user)
{
    const Ref<GamePlayManager> game = GamePlayManager::Instance;
    const Ref<health> own = playerBody()->object()->getComponent<health>();
    const Ref<Transform> guard = game->lh->transform()->find("Lookouts/Back Lane/Character");
    if (!guard) {
        ADD_FAILURE() << "the back lane has no guard";
        return false;
    }
    const auto over = [&] { return game->levelWon() || own->dead; };
    const auto heading = [&] { return guard->forward().z; };
    const auto along = [&] { return guard->position().z; };
    const auto sneak = [&](std::initializer_list<Vec3> points, TestWorld::Seconds limit) {
        return walkThrough(world, user, points, {.within = 0.6f, .limit = limit, .stopWhen = over});
    };
    const auto fail = [&](std::string_view why) {
        std::string seen;
        for (const Ref<Transform>& lookout : game->lh->transform()->find("Lookouts")->children())
            if (const Ref<Transform> alert = lookout->find("Character/Alert"); alert && alert->object()->activeSelf())
                seen += " " + lookout->object()->name();
        ADD_FAILURE() << (own->dead ? "the lookouts shot the player" : why) << " at "
                      << toText(playerBody()->position()) << "; seen by" << seen << "; the lane's guard at "
                      << toText(guard->position());
        return false;
    };
    user.click("OK");
    world.run(0.5s);

    // Up Harbour Street to the corner, out of the lookouts' sight; from there on crouched, along the foot of the
    // terrace behind the backs of the lookouts on the quay road, and down the lane by the water, past the crane.
    if (!walkThrough(world, user, {{17.5f, 0, 38}, {19.5f, 0, 46.5f}}, {.within = 0.8f, .limit = 20s})) return false;
    pressKey(user, KeyCode::C);
    if (!sneak({{30, 0, 46.6f}, {43, 0, 46.6f}, {45, 0, 40}, {45, 0, 19}, {40, 0, 15.5f}, {39, 0, 14}}, 90s) || over())
        return fail("the sneak along the quay did not get to the back lane");

    // Behind the corner of the bakery, out of the back lane's sight, until its guard walks off southwards; then in
    // through the gap by the fence, to the first nook.
    if (!world.runUntil([&] { return heading() < -0.7f && along() < 8.5f && along() > 2; }, 40s))
        return fail("the back lane's guard never turned south");
    if (!sneak({{42.8f, 0, 12.8f}, {42.8f, 0, 10.2f}, {43.9f, 0, 9.3f}, {43.9f, 0, 5}, {42.8f, 0, 4.5f}}, 20s) ||
        over())
        return fail("the first nook was not reached");

    // Hidden there while he comes back north and goes south again; behind him to the second nook.
    if (!world.runUntil([&] { return heading() > 0.7f && along() > 6; }, 40s) ||
        !world.runUntil([&] { return heading() < -0.7f && along() < 4 && along() > -1; }, 40s) || over())
        return fail("the back lane's guard did not walk past the first nook");
    if (!sneak({{42.8f, 0, -2.5f}}, 20s) || over()) return fail("the second nook was not reached");
    world.run(1s);
    if (const char* folder = std::getenv("TORVANE_SCREENSHOTS"))
        TestUser::screenshot(fmt::format("{}/level_04_nook.png", folder));

    // Hidden again while he turns at the end and walks back north past it; then out to the bag.
    if (!world.runUntil([&] { return heading() > 0.7f && along() > 1 && along() < 6; }, 40s) || over())
        return fail("the back lane's guard did not walk past the second nook");
    const bool reached = sneak({{44.6f, 0, -10.6f}}, 20s);
    // Up again, unless the bag has won the level already: the win takes a phone's buttons away.
    if (!game->levelWon()) pressKey(user, KeyCode::C);
    if (own->dead) return fail("");
    if (!reached) return false;
    return world.runUntil([&] { return game->complete_panel->activeInHierarchy(); }, 10s);
}

}
