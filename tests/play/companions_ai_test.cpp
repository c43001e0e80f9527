// The AI characters of the game, set down beside the player in "Training Ground".
#include "ai/behavior/closeCombatAIBehavior.h"
#include "ai/behavior/weaponsAIBehavior.h"
#include "ai/brain/findObjectivesSystem.h"
#include "ai/factions/characterFactionManager.h"
#include "ai/navigation/AINavMesh.h"
#include "damage/applying/applyDamage.h"
#include "damage/health/health.h"
#include "damage/shields/shieldSystem.h"
#include "melee/unarmed/closeCombatSystem.h"
#include "support/PlaySession.h"
#include "support/testing.h"

namespace Torvane {

namespace {

// Checks the AI characters by spawning them near the player, running the simulation a frame or a
// stretch at a time, and reading their public state back. Each test body steers through the
// inherited play session: it places a body, sets an attack mode where a fight is wanted, advances
// the world, then compares flags, distances or health. Nothing changes between two readings unless
// the world is advanced, so the baselines and the runs have to come in the right order.
class PlayAICharacters : public testing::Test, public PlaySession {};

TEST_F(PlayAICharacters, AFriendTakesThePlayerAsPartnerAndFollows)
{
    // On the main street, away from the stations' guards and turrets.
    const Vec3 start = player->transform()->position();
    // The trailing underscore is needed because friend is a C++ keyword. The brain component sits
    // below the spawned root, so it is looked up among the children.
    const auto friend_ =
        world.spawn("ai/friend", start + Vec3(0, 0, 5))->getComponentInChildren<findObjectivesSystem>();
    ASSERT_TRUE(friend_);

    ASSERT_TRUE(world.runUntil([&] { return friend_->partnerFound; }, 2s));
    EXPECT_EQ(friend_->partner, player->object());
    EXPECT_FALSE(friend_->onSpotted);

    player->playerTransform->setPosition(start + Vec3(0, 0, -8));
    // Measured after the player has been moved, so the gap already includes the jump. Taken before
    // it, the figure would be about 5, and the friend would have to end within 4 of him instead of
    // merely closing in by more than 1.
    const float before = Vec3::distance(friend_->transform()->position(), player->transform()->position());
    world.run(3s);
    EXPECT_LT(Vec3::distance(friend_->transform()->position(), player->transform()->position()), before - 1);
}

TEST_F(PlayAICharacters, ACivilianIsNotAnEnemyAndWandersRoundWhereItStands)
{
    // On the main street: in the guarded yard the guard's shots would send it running.
    const auto civilian = world.spawn("ai/civilian", player->transform()->position() + Vec3(0, 0, 5))
                              ->getComponentInChildren<findObjectivesSystem>();
    ASSERT_TRUE(civilian);
    // One frame passes before the starting point is read, so a shift during that first frame does
    // not count as walking.
    world.step();
    const Vec3 start = civilian->transform()->position();

    world.run(6s);
    EXPECT_FALSE(civilian->onSpotted);
    EXPECT_FALSE(civilian->partnerFound);
    EXPECT_FALSE(civilian->checkCharacterFaction(player->object(), false));
    // Both bounds apply to the straight line from start to end, not to the path walked: a civilian
    // who circles back to within 0.5 of its start fails here.
    EXPECT_GT(Vec3::distance(civilian->transform()->position(), start), 0.5f) << "it has walked";
    EXPECT_LT(Vec3::distance(civilian->transform()->position(), start), 8.5f);
}

}

TEST_F(PlayAICharacters, TwoFactionsTakeEachOtherOnWithNoPlayerNear)
{
    // Both fighters are placed from this point, the guard on it and the raider 6 further along z
    // and turned by 180 degrees, so that they face each other.
    const Vec3 street = player->transform()->position() + Vec3(0, 0, 40);
    const auto guard =
        world.spawn("ai/gunman", street, Quat::euler(0, 0, 0))->getComponentInChildren<findObjectivesSystem>();
    const auto raider = world.spawn("ai/brawler", street + Vec3(0, 0, 6), Quat::euler(0, 180, 0))
                            ->getComponentInChildren<findObjectivesSystem>();

    // Both flags must be up in the same frame. The targets compared next are the objects that
    // carry the brains, not the spawned roots.
    ASSERT_TRUE(world.runUntil([&] { return guard->onSpotted && raider->onSpotted; }, 3s));
    EXPECT_EQ(guard->targetToAttack, raider->object());
    EXPECT_EQ(raider->targetToAttack, guard->object());

    // Set to fight, as a scene's events would, they hurt each other.
    guard->setWeaponsAttackMode();
    guard->getComponent<weaponsAIBehavior>()->setSystemActiveState(true);
    raider->setCloseCombatAttackMode();
    raider->getComponent<closeCombatAIBehavior>()->setSystemActiveState(true);
    // Health and shield are added together so that a hit counts even if the shield takes all of
    // it: 100 health with 50 shield hit for 10 goes from 150 to 140 either way. The body must have
    // a main shield system, as the pointer is followed unchecked.
    const auto whole = [](const Ref<findObjectivesSystem>& side) {
        const auto body = side->getComponent<health>();
        return body->healthAmount + body->mainShieldSystem->shieldAmount;
    };
    // Read before another frame runs, so that the very first shot already shows as a loss.
    const float raiderBefore = whole(raider);
    EXPECT_TRUE(world.runUntil([&] { return whole(raider) < raiderBefore; }, 10s)) << "the guard's shots";
    // This waits for an attack to be playing, whether or not it lands; damage from blows is
    // measured in the raider's test against the player.
    EXPECT_TRUE(world.runUntil([&] { return raider->getComponent<closeCombatSystem>()->combatPlaying; }, 10s))
        << "the raider's blows";
}

TEST_F(PlayAICharacters, ADeadGuardStopsThinkingAndLeavesItsFaction)
{
    const auto guard = findObject("Guard/Character")->getComponent<findObjectivesSystem>();
    world.run(0.5s);
    // Both assertions guard the check after the death: had the guard never joined the list, its
    // absence from it later would prove nothing. This one also protects the next line, which goes
    // through the assigned manager.
    ASSERT_TRUE(guard->factionManager->factionManagerAssigned);
    ASSERT_TRUE(guard->factionManager->factionManager->characterFactionManagerList.contains(guard->factionManager));

    applyDamage::killCharacter(guard->object());
    // A single frame is all that the death gets to pause the brain, take the guard off the list
    // and start the ragdoll.
    world.step();
    EXPECT_TRUE(guard->AIPaused);
    EXPECT_TRUE(guard->AIDead);
    EXPECT_FALSE(guard->factionManager->factionManager->characterFactionManagerList.contains(guard->factionManager));
    EXPECT_TRUE(applyDamage::isCharacterInRagdollState(guard->object()));
}

}

namespace Torvane {
namespace {

TEST_F(PlayAICharacters, ARaiderSetToFightLandsItsBlowsOnThePlayer)
{
    const Vec3 start = player->transform()->position();
    const auto raider = world.spawn("ai/brawler", start + Vec3(0, 0, 4), Quat::euler(0, 180, 0));
    // The spawned object is only the root; the brain, the fighting behaviour and the body are on
    // its "Character" child.
    const Ref<SceneObject> body = raider->transform()->find("Character")->object();
    body->getComponent<findObjectivesSystem>()->setCloseCombatAttackMode();
    body->getComponent<closeCombatAIBehavior>()->setSystemActiveState(true);

    const auto own = player->getComponent<health>();
    const float whole = own->healthAmount + own->mainShieldSystem->shieldAmount;
    EXPECT_TRUE(world.runUntil([&] { return own->healthAmount + own->mainShieldSystem->shieldAmount < whole; }, 15s))
        << "no blow reached the player";
}

}
}

namespace Torvane {
namespace {

/// The distance between two bodies' upright axes, which is what shows one standing inside the other.
template <class A, class B> float apart(const Ref<A>& first, const Ref<B>& second)
{
    // Height is dropped, so an offset of (3, 10, 4) gives 5. A body standing on another's head
    // therefore counts as inside it.
    const Vec3 offset = first->transform()->position() - second->transform()->position();
    return Vec3(offset.x, 0, offset.z).length();
}

/// Capsules that touch may sink this far into each other before the solver pushes them out.
constexpr float touching = 0.95f;

/// Two capsules' radii: nearer than this, one body stands inside the other.
template <class A> float bodyWidth(const Ref<A>& character)
{
    // The template keyword is required because the type of character depends on A. The collider
    // must be on the same object as the component passed in.
    return 2 * character->template getComponent<CapsuleCollider>()->radius();
}

TEST_F(PlayAICharacters, TwoFriendsWhoFollowThePlayerStandApartFromHimAndFromEachOther)
{
    const Vec3 start = player->transform()->position();
    // The first is already following when the second comes.
    const auto first = world.spawn<findObjectivesSystem>("ai/friend", start + Vec3(-1, 0, 5));
    // The second friend is built only once this holds, which fixes the order in which the two join
    // the player.
    ASSERT_TRUE(world.runUntil([&] { return first->partnerFound; }, 3s));
    // The second keeps further off, as a level with two friends sets them.
    const auto second =
        world
            .build(fmt::format("{{extends: ai/friend, position: [{}, {}, {}], "
                               "children: {{Character: {{components: {{AINavMesh: {{minDistanceToFriend: 3.5}}}}}}}}}}",
                               start.x + 1, start.y, start.z + 5))
            ->getComponentInChildren<findObjectivesSystem>(Inactive::include);
    ASSERT_TRUE(world.runUntil([&] { return second->partnerFound; }, 3s));
    ASSERT_EQ(first->partner, player->object());
    ASSERT_EQ(second->partner, player->object());

    player->playerTransform->setPosition(start + Vec3(0, 0, -8));
    // Starting values well above any gap expected here, so that the first frame replaces them.
    float nearest = 100, nearestToPlayer = 100;
    // Stepped frame by frame, 480 in all, because an overlap in passing would not show in the
    // final positions.
    for (int frame = 0; frame < 8 * 60; ++frame) {
        world.step();
        nearest = std::min(nearest, apart(first, second));
        nearestToPlayer = std::min({nearestToPlayer, apart(first, player), apart(second, player)});
    }
    if (const char* folder = std::getenv("TORVANE_SCREENSHOTS"))
        TestUser::screenshot(fmt::format("{}/friends.png", folder));
    // Their bodies may brush on the way, but never go into one another; at rest a body's width lies between them.
    EXPECT_LT(apart(first, player), 6) << "it came after him";
    EXPECT_LT(apart(second, player), 6) << "it came after him";
    // With a radius of 0.4 the width is 0.8 and the floor 0.76. The first friend's width serves
    // for all three bodies, which presumes capsules of equal radius.
    EXPECT_GE(nearest, touching * bodyWidth(first));
    EXPECT_GE(nearestToPlayer, touching * bodyWidth(first));
    // Distances run from centre to centre: at a radius of 0.4, 1.6 between the axes less the two
    // radii leaves 0.8 clear. Only the last frame is held to this.
    EXPECT_GE(apart(first, second), 2 * bodyWidth(first));
}

TEST_F(PlayAICharacters, TwoHostilesWhoComeForAPassivePlayerDoNotStandInsideEachOtherOrHim)
{
    const Vec3 start = player->transform()->position();
    for (const bool armed : {false, true}) {
        SCOPED_TRACE(armed ? "gunmen" : "brawlers");
        std::vector<Ref<findObjectivesSystem>> hostiles;
        for (const float side : {-1.5f, 1.5f}) {
            // The pair starts 3 apart, at 1.5 to either side of the player's line, with gunmen at
            // 16 and brawlers at 7 in front of him.
            const auto hostile = world.spawn<findObjectivesSystem>(
                armed ? "ai/gunman" : "ai/brawler", start + Vec3(side, 0, armed ? 16 : 7), Quat::euler(0, 180, 0));
            if (armed) {
                hostile->setWeaponsAttackMode();
                hostile->getComponent<weaponsAIBehavior>()->setSystemActiveState(true);
            } else {
                hostile->setCloseCombatAttackMode();
                hostile->getComponent<closeCombatAIBehavior>()->setSystemActiveState(true);
            }
            hostiles.push_back(hostile);
        }
        // Declared inside the loop so that the gunmen are not judged by the brawlers' closest
        // approach.
        float nearest = 100, nearestToPlayer = 100;
        for (int frame = 0; frame < 10 * 60; ++frame) {
            world.step();
            nearest = std::min(nearest, apart(hostiles[0], hostiles[1]));
            nearestToPlayer = std::min({nearestToPlayer, apart(hostiles[0], player), apart(hostiles[1], player)});
        }
        if (const char* folder = std::getenv("TORVANE_SCREENSHOTS"))
            TestUser::screenshot(fmt::format("{}/{}.png", folder, armed ? "gunmen" : "brawlers"));
        EXPECT_GE(nearest, touching * bodyWidth(hostiles[0]));
        EXPECT_GE(nearestToPlayer, touching * bodyWidth(hostiles[0]));
        // Destroys from the root, since the brain's own object is only part of what was spawned.
        for (const auto& hostile : hostiles) destroy(hostile->transform()->root()->object());
        world.step();
        // The next pair is placed from start, not from where the player now stands, so he is put
        // back in case he was shifted.
        player->playerTransform->setPosition(start);
    }
}

}
}
