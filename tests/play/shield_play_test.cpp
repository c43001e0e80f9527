/*
 * Plays one scene with the real shield key: a first press of BackQuote raises the shield, a second
 * lowers it, and both the system's flag and the visible object must follow.
 */
#include "abilities/playerAbilitiesSystem.h"
#include "abilities/powers/playerShieldSystem.h"
#include "character/playerComponentsManager.h"
#include "support/PlaySession.h"
#include "support/testing.h"

namespace Torvane {
namespace {

TEST(PlayShield, TheAbilityKeyRaisesAndLowersTheShield)
{
    PlaySession play;
    const auto abilities = play.player->getComponent<playerComponentsManager>()->getPlayerAbilitiesSystem();
    ASSERT_TRUE(abilities);
    const auto shield = abilities->getAbilityByName("Shield").as<playerShieldSystem>();
    ASSERT_TRUE(shield);
    // Shield is already the current ability, so the key is pressed without choosing it first.
    EXPECT_TRUE(shield->isCurrentAbility);

    play.user.press(KeyCode::BackQuote);
    play.world.run(0.3s);
    EXPECT_TRUE(shield->shieldActive);
    EXPECT_TRUE(shield->shield->activeInHierarchy());

    play.user.press(KeyCode::BackQuote);
    play.world.run(0.3s);
    EXPECT_FALSE(shield->shieldActive);
    EXPECT_FALSE(shield->shield->activeInHierarchy());
}

}
}
