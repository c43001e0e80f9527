#include "damage/health/health.h"
#include "damage/shields/shieldSystem.h"
#include "game/GamePlayManager.h"
#include "game/LevelHandler.h"
#include "play/campaign/routes.h"
#include "play/campaign/steering.h"
#include "support/testing.h"

namespace Torvane::campaign {

namespace {

List<Ref<health>> gangMembers(std::initializer_list<const char*> names)
{
    List<Ref<health>> found;
    const Ref<Transform> level = GamePlayManager::Instance->lh->transform();
    for (const char* name : names)
        for (const char* group : {"Gang/", "Captors/"})
            if (const Ref<Transform> body = level->find(std::string(group) + name + "/Character"))
                found.add(body->object()->getComponent<health>());
    return found;
}

/// A picture for a person to look at, when TORVANE_SCREENSHOTS names a folder.
void snap(std::string_view name)
{
    if (const char* folder = std::getenv("TORVANE_SCREENSHOTS"))
        TestUser::screenshot(fmt::format("{}/{}.png", folder, name));
}

/// Walks there, and steps aside and tries again when something, such as a man knocked down, is in the way.
bool walkRound(TestWorld& world, TestUser& user, Vec3 point)
{
    for (int attempt = 0; attempt < 6; attempt++) {
        if (walkThrough(world, user, {point}, {.within = 1, .limit = 8s, .mustArrive = false})) return true;
        user.hold(attempt % 2 ? KeyCode::A : KeyCode::D, 0.6s);
    }
    ADD_FAILURE() << "the walk did not reach " << toText(point) << "; the player is at "
                  << toText(playerBody()->position());
    return false;
}

/// Walks onto a first-aid kit when the fights so far have left a mark: it heals at a touch, as "Use" would.
void healAt(TestWorld& world, TestUser& user, Vec3 kit)
{
    const Ref<health> own = playerBody()->object()->getComponent<health>();
    if (own->healthAmount >= own->maxHealthAmount) return;
    walkThrough(world, user, {kit}, {.within = 0.5f, .limit = 20s, .mustArrive = false});
    pressKey(user, KeyCode::E);
    world.run(0.5s);
}

/// Walks onto the kit there, and waits for the shield to come back up, taking the kit when the fights so far have left
/// a mark.
void catchBreath(TestWorld& world, TestUser& user, Vec3 kit)
{
    const Ref<health> own = playerBody()->object()->getComponent<health>();
    walkThrough(world, user, {kit}, {.within = 1, .limit = 10s, .mustArrive = false});
    if (const Ref<shieldSystem> shield = own->mainShieldSystem)
        world.runUntil([&] { return shield->shieldAmount >= shield->maxShieldAmount; }, 15s);
    healAt(world, user, kit);
}

}

bool fightLevel05ToTheBackRoomDoor(TestWorld& world, TestUser& user)
{
    // Up Harbour Street, where the lookout on the corner comes to meet the player.
    if (!walkThrough(world, user, {{18, 0, 6}}, {.within = 1, .limit = 20s})) return false;
    if (!fistFight(world, user, gangMembers({"Lookout"}))) return false;

    // Into the forecourt, behind the two by the shutters; the kit by the skip afterwards.
    if (!walkRound(world, user, {11, 0, 14}) || !walkRound(world, user, {5, 0, 15})) return false;
    if (!fistFight(world, user, gangMembers({"Forecourt 1", "Forecourt 2"}))) return false;
    healAt(world, user, {-9.5f, 0, 14.5f});

    // In by the west shutter, to the one at the back room's door; a breather in the middle of the shed, with the kit
    // there, before her room.
    if (!walkRound(world, user, {-5.5f, 0, 21}) || !walkRound(world, user, {-5.5f, 0, 25.5f})) return false;
    if (!fistFight(world, user, gangMembers({"Door"}))) return false;
    catchBreath(world, user, {0.5f, 0, 27});
    return true;
}

bool playLevel05(TestWorld& world, TestUser& user)
{
    const Ref<GamePlayManager> game = GamePlayManager::Instance;

    // The opening cut-scene plays out; then the objective.
    if (!world.runUntil([&] { return game->objectivescreen->activeInHierarchy(); }, 10s)) {
        ADD_FAILURE() << "the objective did not follow the opening";
        return false;
    }
    world.run(0.5s);
    user.click("OK");
    world.run(0.5s);
    if (!fightLevel05ToTheBackRoomDoor(world, user)) return false;

    // Through the door, and up behind the three round her chair.
    if (!walkRound(world, user, {-6, 0, 29.5f})) return false;
    walkThrough(world, user, {{-6, 0, 32.5f}, {-1, 0, 33.8f}}, {.within = 0.8f, .limit = 10s, .mustArrive = false});
    snap("level_05_back_room");
    if (!fistFight(world, user, gangMembers({"Captor 1", "Captor 2", "Captor 3"}))) return false;

    // The closing cut-scene, and then the panel.
    return world.runUntil([&] { return game->complete_panel->activeInHierarchy(); }, 15s);
}

}
