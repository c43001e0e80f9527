#include "character/controller/playerController.h"
#include "damage/health/health.h"
#include "game/GamePlayManager.h"
#include "game/LevelHandler.h"
#include "grab_gravity/grab/grabObjects.h"
#include "melee/armed/combat/grabbedObjectMeleeAttackSystem.h"
#include "play/campaign/routes.h"
#include "play/campaign/steering.h"
#include "play/campaign/steps.h"
#include "support/testing.h"

namespace Torvane::campaign {

namespace {

/// The level's men of that group, by name.
List<Ref<health>> menOf(std::string_view group, std::initializer_list<const char*> names)
{
    List<Ref<health>> found;
    const Ref<Transform> level = GamePlayManager::Instance->lh->transform();
    for (const char* name : names)
        if (const Ref<Transform> body = level->find(fmt::format("{}/{}/Character", group, name)))
            found.add(body->object()->getComponent<health>());
    return found;
}

/// A picture for a person to look at, when TORVANE_SCREENSHOTS names a folder.
void snap(std::string_view name)
{
    if (const char* folder = std::getenv("TORVANE_SCREENSHOTS"))
        TestUser::screenshot(fmt::format("{}/{}.png", folder, name));
}

/// Walks up to the man with the shield raised before him: the right button held, or a finger on the Block button,
/// while the stick or the keys carry the player on. True once he is a couple of steps from him, which the fight
/// closes: with the guard up the stick's way turns with the view, and a finger that pushed on for the last half metre
/// took the player round and round him.
bool closeInBehindTheShield(TestWorld& world, TestUser& user, const Ref<health>& man, TestWorld::Seconds limit = 20s)
{
    const Ref<Transform> body = playerBody();
    const bool touch = Application::isPhone();
    constexpr int blockFinger = 2;
    if (touch)
        user.fingerDown(blockFinger, TestUser::centreOf("Touch Buttons/Close Combat/Block"));
    else
        user.keyDown(KeyCode::Mouse1);
    Keys keys(user);
    const bool reached = world.runUntil(
        [&] {
            if (man->dead) return true;
            const Vec3 at = man->transform()->position();
            if (Vec3::distance(at.withY(0), body->position().withY(0)) < 2.5f) return true;
            walkStep(world, user, keys, at);
            return false;
        },
        limit);
    keys.releaseAll();
    if (touch)
        user.fingerUp(blockFinger);
    else
        user.keyUp(KeyCode::Mouse1);
    if (!reached) ADD_FAILURE() << "the player did not come up to " << man->object()->path();
    return reached;
}

/// Draws the sword again once the player is up and can move, if a fall put it away on his back: F12, or the "Sheathe"
/// touch button, which draws as well as puts away. The shield comes back onto the forearm with it.
void drawTheSwordAgain(TestWorld& world, TestUser& user)
{
    const Ref<SceneObject> player = playerBody()->object();
    const Ref<grabbedObjectMeleeAttackSystem> melee = player->getComponent<grabbedObjectMeleeAttackSystem>();
    const Ref<playerController> controller = player->getComponent<playerController>();
    // Not while he falls, gets up or is still drawing it: the button would put it away again.
    if (melee->carryingObject || !controller->canMove || controller->ragdollCurrentlyActive ||
        controller->isActionActive())
        return;
    if (Application::isPhone())
        user.click("Touch Buttons/Close Combat/Sheathe");
    else
        user.press(KeyCode::F12);
    world.runUntil([&] { return melee->carryingObject; }, 1.5s);
}

/// Fights the men with the sword, nearest first, as the fist fights do (steering.h), drawing the sword again after a
/// fall, but steps aside when the walk up to one gets nowhere: a man cut down lies where he fell, and the player,
/// pressed against him by the quay's railing, would walk on the spot.
bool bladeFight(TestWorld& world, TestUser& user, const List<Ref<health>>& men, TestWorld::Seconds limit = 150s)
{
    const Ref<Transform> body = playerBody();
    const float start = Time::unscaledNow();
    int side = 0;
    for (;;) {
        Ref<health> nearest;
        for (const Ref<health>& man : men)
            if (man && !man->dead &&
                (!nearest || Vec3::distance(man->transform()->position(), body->position()) <
                                 Vec3::distance(nearest->transform()->position(), body->position())))
                nearest = man;
        if (!nearest) return true;
        drawTheSwordAgain(world, user);
        if (Time::unscaledNow() - start > float(limit.count())) {
            ADD_FAILURE() << "the fight with " << nearest->object()->path() << " went on for too long";
            return false;
        }
        // Up to him, unless the walk stalls; the fists' fight then cuts at him for a few seconds.
        const Vec3 from = body->position();
        walkThrough(world, user, {nearest->transform()->position()},
                    {.within = 1.4f, .limit = 2s, .mustArrive = false, .stopWhen = [&] {
                         return nearest->dead || Vec3::distance(nearest->transform()->position().withY(0),
                                                                body->position().withY(0)) < 1.4f;
                     }});
        const float there = Vec3::distance(nearest->transform()->position().withY(0), body->position().withY(0));
        if (there > 1.4f && Vec3::distance(from.withY(0), body->position().withY(0)) < 0.5f) {
            Keys keys(user);
            keys.move({side++ % 2 ? -1.f : 1.f, -0.3f});
            world.run(0.7s);
            keys.releaseAll();
            continue;
        }
        if (there > 1.4f && there < 3) {
            // Round him rather than up to him, as a thumb that follows him at a run does while the view swings with
            // it: the thumb comes off, the view is turned onto him, and the stick is pushed straight on.
            Keys keys(user);
            lookAt(world, user, nearest->transform()->position(), 4, 1s);
            keys.move({0, 1});
            world.runUntil(
                [&] {
                    return nearest->dead ||
                           Vec3::distance(nearest->transform()->position().withY(0), body->position().withY(0)) < 1.4f;
                },
                0.6s);
            keys.releaseAll();
            continue;
        }
        if (there > 1.4f) continue;
        if (!fistFight(world, user, {nearest}, 60s, [&] { drawTheSwordAgain(world, user); })) {
            const Ref<playerController> player = body->object()->getComponent<playerController>();
            const Ref<playerController> him = nearest->object()->getComponent<playerController>();
            ADD_FAILURE() << fmt::format(
                "the player at {} can move {}, in action {} '{}'; he at {} can move {}, in action {} '{}', {} m off",
                toText(body->position()), player->canMove, player->isActionActive(), player->getCurrentActionName(),
                toText(nearest->transform()->position()), him->canMove, him->isActionActive(),
                him->getCurrentActionName(),
                Vec3::distance(nearest->transform()->position().withY(0), body->position().withY(0)));
            return false;
        }
    }
}

/// Walks onto a first-aid kit when the fights so far have left a mark: it heals at a touch.
void healAt(TestWorld& world, TestUser& user, Vec3 kit)
{
    const Ref<health> own = playerBody()->object()->getComponent<health>();
    if (own->healthAmount >= own->maxHealthAmount) return;
    walkThrough(world, user, {kit}, {.within = 0.5f, .limit = 20s, .mustArrive = false});
    world.run(0.5s);
}

}

// The sword from the gang's table, with Grab, and the shield from its stand, by walking into it; then up the lane,
// where its two raiders come to meet the player, and out onto the quay, where two more come from among the
// containers; last the gunman by the red container, come up to behind the raised shield, and cut down.
bool playLevel18(TestWorld& world, TestUser& user)
{
    const Ref<GamePlayManager> game = GamePlayManager::Instance;
    if (!world.runUntil([&] { return game->objectivescreen->activeInHierarchy(); }, 10s)) {
        ADD_FAILURE() << "the objective did not follow the opening";
        return false;
    }
    world.run(0.5s);
    user.click("OK");
    world.run(0.5s);

    Steps steps(world, user);
    const Ref<grabObjects> hands = steps.player()->getComponent<grabObjects>();
    const Ref<grabbedObjectMeleeAttackSystem> melee = steps.player()->getComponent<grabbedObjectMeleeAttackSystem>();
    if (!steps.walkTo({44.8f, 0, -7.4f}, 0.25f)) return false;
    steps.lookAt({44.85f, 0.85f, -6.2f}, 3);
    if (!world.runUntil(
            [&] {
                return hands->currentPhysicalObjectToGrabFound &&
                       hands->currentPhysicalObjectToGrabFound->name() == "Sword";
            },
            2s)) {
        ADD_FAILURE() << "the sword on the table is not within reach";
        return false;
    }
    steps.press(KeyCode::B);
    if (!world.runUntil([&] { return melee->carryingObject; }, 2s)) {
        ADD_FAILURE() << "the sword was not taken into the hand";
        return false;
    }
    // Along the table's near side to the stand, and into its reach.
    walkThrough(world, user, {{46.6f, 0, -8}},
                {.within = 0.4f, .limit = 6s, .mustArrive = false, .stopWhen = [&] { return melee->shieldActive; }});
    if (!world.runUntil([&] { return melee->shieldActive; }, 2s)) {
        ADD_FAILURE() << "the shield was not taken from its stand";
        return false;
    }
    snap("level_18_armed");

    // Up the lane, where its two come to meet the player.
    if (!walkThrough(world, user, {{46, 0, -2}, {45, 0, 2}}, {.within = 1, .limit = 15s})) return false;
    if (!bladeFight(world, user, menOf("Lane", {"Raider 1", "Raider 2"}))) return false;
    healAt(world, user, {43, 0, 11.5f});

    // Out onto the quay; the two from the containers come at the player, and the gunman fires from his corner.
    const Ref<SceneObject> quay = game->lh->transform()->find("Quay")->object();
    walkThrough(world, user, {{44.5f, 0, 15}},
                {.within = 1.2f, .limit = 15s, .mustArrive = false, .stopWhen = [&] { return quay->activeSelf(); }});
    if (!world.runUntil([&] { return quay->activeSelf(); }, 1s)) {
        ADD_FAILURE() << "the quay's men did not come out; the player is at " << toText(playerBody()->position());
        return false;
    }
    snap("level_18_quay");
    if (!bladeFight(world, user, menOf("Quay", {"Raider 3", "Raider 4"}))) return false;

    const List<Ref<health>> gunman = menOf("Quay", {"Gunman"});
    if (gunman.empty()) {
        ADD_FAILURE() << "there is no gunman on the quay";
        return false;
    }
    if (!gunman[0]->dead && !closeInBehindTheShield(world, user, gunman[0])) return false;
    if (!bladeFight(world, user, gunman)) return false;

    // The closing cut-scene, and then the panel.
    return world.runUntil([&] { return game->complete_panel->activeInHierarchy(); }, 15s);
}

}
