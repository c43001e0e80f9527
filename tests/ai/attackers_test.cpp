#include "ai/brain/findObjectivesSystem.h"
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
    ASSERT_EQ(manager->findObjectivesSystemList.size(), 2);
    EXPECT_TRUE(manager->AIManagerActive);

    // The onlooker has no brain: removing it must not take the brawler's brain with it.
    manager->removeCharacterAround(onlooker);
    ASSERT_EQ(manager->charactersAround.size(), 1);
    EXPECT_EQ(manager->findObjectivesSystemList[0], brain);
    EXPECT_FALSE(manager->AIManagerActive);
    EXPECT_EQ(manager->lastAIAttackAssignedIndex, -1);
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
        if (manager->lastTimeAttackStateAssigned == lastTurn) continue;
        lastTurn = manager->lastTimeAttackStateAssigned;
        turns++;
        EXPECT_NE(manager->lastAIAttackAssignedIndex, previous);
        previous = manager->lastAIAttackAssignedIndex;
    }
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
    manager->currentTargetsAmount = 1;
    manager->lastAIAttackAssignedIndex = 0;

    Random::seed(42);
    const float before = manager->lastTimeAttackStateAssigned;
    for (int i = 0; i < 50 && manager->lastTimeAttackStateAssigned == before; i++) world.step();
    ASSERT_NE(manager->lastTimeAttackStateAssigned, before);
    EXPECT_EQ(manager->lastAIAttackAssignedIndex, 0);
    const int next = Random::range(0, 1 << 30);

    Random::seed(42);
    for (int draw = 0; draw < 101; draw++) Random::range(0, 1);
    EXPECT_EQ(next, Random::range(0, 1 << 30));
}

}
}
