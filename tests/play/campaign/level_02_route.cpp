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
    // The first-aid kit by the west bench, on the way to them.
    walkThrough(world, user, {{-36.6f, 0, 21.5f}}, {.within = 0.5f, .limit = 10s, .mustArrive = false});
    if (!fistFight(world, user, friends)) return false;
    return world.runUntil([&] { return game->complete_panel->activeInHierarchy(); }, 10s);
}

}
