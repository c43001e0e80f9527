// The spark thrower of the guards, as shipped: whom his sparks can hurt.
#include "ai/brain/findObjectivesSystem.h"
#include "ai/factions/characterFactionManager.h"
#include "ai/factions/factionSystem.h"
#include "damage/health/health.h"
#include "damage/shields/shieldSystem.h"
#include "support/testing.h"

namespace Torvane {

using relationType = factionSystem::relationInfo::relationType;

// A man of another side stands on the npc layer, as the guards themselves do: the sparks that hurt the player hurt
// him too.
TEST(PowerGunman, HisSparksHurtAHostileCharacterWhoIsNotThePlayer)
{
    TestWorld world;
    const auto table = world.add<factionSystem>("Faction System");
    for (const char* name : {"Player", "Guards", "Raiders", "Civilians"}) {
        auto faction = makeShared<factionSystem::factionInfo>();
        faction->Name = name;
        table->factionList.add(faction);
    }
    table->factionList[1]->relationWithFactions.add(
        share(factionSystem::relationInfo{.factionName = "Raiders", .relation = relationType::enemy}));
    const auto ground = createObject("Ground")->addComponent<BoxCollider>();
    ground->setSize({60, 1, 60});
    ground->transform()->setPosition({0, -0.5f, 0});

    world.spawn("ai/power_gunman");
    const auto rival = world.spawn<findObjectivesSystem>("ai/civilian", {0, 0, 8}, Quat::euler(0, 180, 0));
    rival->getComponent<characterFactionManager>()->factionName = "Raiders";
    rival->wanderEnabled = false;
    // What he has of health and shield together: the shield takes the first sparks.
    const auto life = rival->getComponent<health>();
    const auto whole = [&] { return life->healthAmount + life->mainShieldSystem->shieldAmount; };
    const float before = whole();

    EXPECT_TRUE(world.runUntil([&] { return whole() < before; }, 10s));
}

}
