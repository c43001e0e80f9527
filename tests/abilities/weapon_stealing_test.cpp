// Taking a weapon out of another character's hands: who is chosen, and what a failed attempt leaves behind.
#include "abilities/steal/stealObjectFromCharacterSystem.h"
#include "ai/brain/findObjectivesSystem.h"
#include "ai/components/AIAroundManager.h"
#include "damage/health/health.h"
#include "support/testing.h"

namespace Torvane {
namespace {

TEST(WeaponStealing, TheSearchDropsTheDeadFromTheListAroundAndKeepsEachBrainAtItsCharacter)
{
    TestWorld world;
    const auto thief = world.build<stealObjectFromCharacterSystem>(R"(
        name: Thief
        components:
          AIAroundManager: {}
          stealObjectFromCharacterSystem: {probabilityToStealWeapon: 100, mainAIAroundManager: .}
        children:
          Fallen:
            position: [0, 0, 3]
            components:
              playerComponentsManager: {mainFindObjectivesSystem: auto}
              findObjectivesSystem: {}
              health: {}
          Unarmed:
            position: [0, 0, 5]
            components:
              playerComponentsManager: {mainFindObjectivesSystem: auto}
              findObjectivesSystem: {}
              health: {}
    )");
    const auto around = thief->getComponent<AIAroundManager>();
    // Only the lists are under test here: no attacker is to be chosen.
    around->onlyStoreAIAndIgnoreToSetStates = true;
    const Ref<Transform> fallen = thief->transform()->find("Fallen");
    const Ref<Transform> unarmed = thief->transform()->find("Unarmed");
    world.step();
    around->addCharacterAround(fallen);
    around->addCharacterAround(unarmed);
    ASSERT_EQ(around->findObjectivesSystemList.size(), 2);
    fallen->getComponent<health>()->dead = true;

    // The one left alive is the target, but it holds no weapon: the attempt fails.
    EXPECT_FALSE(thief->checkIfStealWeaponFromCurrentTarget());
    ASSERT_EQ(around->charactersAround.size(), 1);
    EXPECT_EQ(around->charactersAround[0], unarmed);
    ASSERT_EQ(around->findObjectivesSystemList.size(), 1) << "the fallen's brain stayed behind";
    EXPECT_EQ(around->findObjectivesSystemList[0], unarmed->getComponent<findObjectivesSystem>());

    // A failed attempt starts no wait.
    thief->activateStealFromCharacter();
    EXPECT_EQ(thief->lastTimeObjectStolen, 0);
}

}
}
