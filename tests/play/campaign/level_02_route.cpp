#include "damage/health/health.h"
#include "game/GamePlayManager.h"
#include "game/LevelHandler.h"
#include "play/campaign/routes.h"
#include "play/campaign/steering.h"
#include "support/testing.h"

namespace Torvane::campaign {

namespace {

List<Ref<health>> fighters(const Ref<GamePlayManager>& game, std::string_view group,
                           std::initializer_list<const char*> names)
{
    List<Ref<health>> found;
    for (const char* name : names)
        found.add(game->lh->transform()
                      ->find(std::string(group) + "/" + name + "/Character")
                      ->object()
                      ->getComponent<health>());
    return found;
}

/// Walks there, and steps aside and tries again when something underfoot, such as a fallen raider, holds the player
/// up.
bool walkRound(TestWorld& world, TestUser& user, Vec3 point)
{
    for (int attempt = 0; attempt < 5; attempt++) {
        if (walkThrough(world, user, {point}, {.within = 1, .limit = 6s, .mustArrive = false})) return true;
        Keys keys(user);
        keys.move({attempt % 2 == 0 ? 1.f : -1.f, -0.5f});
        world.run(0.6s);
    }
    ADD_FAILURE() << "the player could not get to " << toText(point);
    return false;
}

}

bool playLevel02(TestWorld& world, TestUser& user)
{
    const Ref<GamePlayManager> game = GamePlayManager::Instance;
    const List<Ref<health>> raiders = fighters(game, "Raiders", {"Raider 1", "Raider 2", "Raider 3"});
    const List<Ref<health>> friends = fighters(game, "Second Wave", {"Raider 4", "Raider 5", "Raider 6"});
    const Ref<SceneObject> secondWave = game->lh->transform()->find("Second Wave")->object();
    user.click("OK");
    world.run(0.5s);

    // Up the path into the park, and a fist fight with the three at the fountain.
    if (!fistFight(world, user, raiders)) return false;
    // Their friends come out of the grove as the last of them goes down.
    if (!world.runUntil([&] { return secondWave->activeSelf(); }, 2s)) {
        ADD_FAILURE() << "the second wave never came";
        return false;
    }
    world.run(1.5s);
    if (const char* folder = std::getenv("TORVANE_SCREENSHOTS"))
        TestUser::screenshot(std::string(folder) + "/level_02_second_wave.png");
    // Past the first-aid kit by the west bench and on towards the grove, until they see the player.
    if (!walkRound(world, user, {-36.6f, 0, 21.5f}) || !walkRound(world, user, {-39, 0, 25})) return false;
    if (!fistFight(world, user, friends)) return false;
    return world.runUntil([&] { return game->complete_panel->activeInHierarchy(); }, 10s);
}

}
