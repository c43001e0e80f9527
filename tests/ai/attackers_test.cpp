/*
 * Checks how a manager on a target shares attack turns among the characters around it. Characters
 * are added to a list with a parallel list of their brains, and stepping the world lets the
 * manager draw who attacks next. The tests read the outcome from the index of the last attacker
 * and the time of the last turn. Removing a character must keep both lists aligned, and with one
 * character left the turns stop.
 */
#include "ai/behavior/closeCombatAIBehavior.h"
#include "ai/brain/findObjectivesSystem.h"
#include "ai/combat/AICloseCombatSystemBrain.h"
#include "ai/components/AIAroundManager.h"
#include "support/testing.h"

namespace Torvane {
namespace {

TEST(AIAroundManager, KeepsEachBrainAtItsCharactersIndex)
{
    TestWorld world;
    const auto manager = world.build<AIAroundManager>(R"(
        name: Target
        components:
          AIAroundManager: {}
        children:
          Onlooker: {}
          Brawler:
            components:
              playerComponentsManager: {mainFindObjectivesSystem: auto}
              findObjectivesSystem: {}
    )");
    const Ref<Transform> onlooker = manager->transform()->find("Onlooker");
    const Ref<Transform> brawler = manager->transform()->find("Brawler");
    const auto brain = brawler->getComponent<findObjectivesSystem>();

    manager->addCharacterAround(onlooker);
    manager->addCharacterAround(brawler);
    manager->addCharacterAround(brawler);
    ASSERT_EQ(manager->charactersAround.size(), 2);
    // Adding the brawler twice leaves one entry, and the onlooker still takes a slot in the brain
    // list. Both lists therefore have size 2 and an index means the same character in each.
    ASSERT_EQ(manager->findObjectivesSystemList.size(), 2);
    EXPECT_TRUE(manager->AIManagerActive);

    // The onlooker has no brain: removing it must not take the brawler's brain with it.
    manager->removeCharacterAround(onlooker);
    ASSERT_EQ(manager->charactersAround.size(), 1);
    // The brawler moves from index 1 to 0 in both lists once the onlooker is gone.
    EXPECT_EQ(manager->findObjectivesSystemList[0], brain);
    EXPECT_FALSE(manager->AIManagerActive);
    EXPECT_EQ(manager->lastAIAttackAssignedIndex, -1);
}

TEST(AIAroundManager, TheLastAttackerLeftKeepsTheWaitItWasGiven)
{
    TestWorld world;
    const auto manager = world.build<AIAroundManager>(R"(
        name: Target
        components:
          AIAroundManager: {}
        children:
          First:
            components:
              playerComponentsManager: {mainFindObjectivesSystem: auto}
              findObjectivesSystem: {}
          Second:
            components:
              playerComponentsManager: {mainFindObjectivesSystem: auto}
              findObjectivesSystem: {}
    )");
    std::vector<Ref<AICloseCombatSystemBrain>> fighters;
    for (const char* name : {"First", "Second"}) {
        const Ref<Transform> character = manager->transform()->find(name);
        const auto brain = character->getComponent<findObjectivesSystem>();
        const auto adapter = character->object()->addComponent<closeCombatAIBehavior>();
        adapter->mainAICloseCombatSystemBrain = character->object()->addComponent<AICloseCombatSystemBrain>();
        adapter->mainAICloseCombatSystemBrain->mainCloseCombatSystem =
            character->object()->addComponent<closeCombatSystem>();
        brain->currentAIBehavior = adapter;
        brain->currentAIBehaviorAssigned = true;
        // Filled in the same order as the manager's list, so one index serves both. It also keeps
        // the fighters reachable by their old index after the manager's list shrinks.
        fighters.push_back(adapter->mainAICloseCombatSystemBrain);
        manager->addCharacterAround(character);
    }
    for (int i = 0; i < 50 && manager->lastAIAttackAssignedIndex < 0; i++) world.step();
    ASSERT_TRUE(manager->AIManagerActive);
    const int attacker = manager->lastAIAttackAssignedIndex;
    // Stops the test when no turn was given: an index of -1 would make the other one 2, outside
    // the list.
    ASSERT_GE(attacker, 0);
    // Either fighter may be drawn first, so the other is derived: 0 gives 1, and 1 gives 0.
    const int waiting = 1 - attacker;
    ASSERT_TRUE(fighters[waiting]->waitToActivateAttackActive);

    // The attacker leaves: the turns stop, and the one left waits on.
    manager->removeCharacterAround(manager->charactersAround[attacker]);
    EXPECT_FALSE(manager->AIManagerActive);
    EXPECT_FALSE(fighters[attacker]->waitToActivateAttackActive);
    // Further steps show that the inactive manager does not end the remaining fighter's wait later
    // on.
    world.step(3);
    EXPECT_TRUE(fighters[waiting]->waitToActivateAttackActive);
}

TEST(AIAroundManager, NeverGivesTwoTurnsInARowToTheSameAttacker)
{
    TestWorld world;
    const auto manager = world.build<AIAroundManager>(R"(
        name: Target
        components:
          AIAroundManager: {}
        children:
          First: {}
          Second: {}
          Third: {}
    )");
    for (const char* name : {"First", "Second", "Third"}) manager->addCharacterAround(manager->transform()->find(name));

    // A turn every physics step: a frame may hold none, or one.
    int previous = -1;
    int turns = 0;
    float lastTurn = manager->lastTimeAttackStateAssigned;
    for (int i = 0; i < 30; i++) {
        world.step();
        // The time tells whether a turn was given. The index alone could not tell a frame without
        // a turn from a second turn for the same attacker.
        if (manager->lastTimeAttackStateAssigned == lastTurn) continue;
        lastTurn = manager->lastTimeAttackStateAssigned;
        turns++;
        EXPECT_NE(manager->lastAIAttackAssignedIndex, previous);
        previous = manager->lastAIAttackAssignedIndex;
    }
    // Keeps the loop from passing without having compared enough turns.
    EXPECT_GE(turns, 20);
}

// When the turns are drawn among one attacker who had the last turn, each draw is refused; after a hundred, the next
// draw ends the search and gives the turn to the first in the list.
TEST(AIAroundManager, AfterAHundredRefusedDrawsTheNextOneEndsTheChoiceOnTheFirst)
{
    TestWorld world;
    const auto manager = world.build<AIAroundManager>(R"(
        name: Target
        components:
          AIAroundManager: {}
        children:
          First: {}
          Second: {}
    )");
    for (const char* name : {"First", "Second"}) manager->addCharacterAround(manager->transform()->find(name));
    // With an amount of 1 the draw can only give index 0, which the next line marks as the last
    // attacker, so each draw is refused.
    manager->currentTargetsAmount = 1;
    manager->lastAIAttackAssignedIndex = 0;

    // Seeded after the setup, so that the random sequence starts right before the search to be
    // counted.
    Random::seed(42);
    const float before = manager->lastTimeAttackStateAssigned;
    // Stops at the first turn, since a further search would use up more draws.
    for (int i = 0; i < 50 && manager->lastTimeAttackStateAssigned == before; i++) world.step();
    ASSERT_NE(manager->lastTimeAttackStateAssigned, before);
    EXPECT_EQ(manager->lastAIAttackAssignedIndex, 0);
    // The next value of the sequence records how many draws the search used. The wide range makes
    // an accidental match very unlikely.
    const int next = Random::range(0, 1 << 30);

    Random::seed(42);
    // Replays the same seed with 101 draws, the hundred refused and the one that ends the search.
    // The values that follow agree only if the manager drew equally often.
    for (int draw = 0; draw < 101; draw++) Random::range(0, 1);
    EXPECT_EQ(next, Random::range(0, 1 << 30));
}

}
}
