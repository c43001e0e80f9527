// The scene "Crowd": two factions across a square, as many as the preference says, kept fighting.
#include "ai/factions/characterFactionManager.h"
#include "damage/health/health.h"
#include "game/scene/crowdFight.h"
#include "support/testing.h"

namespace Torvane {
namespace {

struct Fighters {
    int guards = 0;
    int raiders = 0;
    int dead = 0;
};

Fighters countFighters()
{
    Fighters counted;
    for (const Ref<characterFactionManager> member : findAllInScene<characterFactionManager>()) {
        if (member->factionName == "Guards") ++counted.guards;
        if (member->factionName == "Raiders") ++counted.raiders;
        const Ref<health> life = member->getComponent<health>();
        if (life && life->isDead()) ++counted.dead;
    }
    return counted;
}

}

TEST(CrowdFight, ThePreferenceSetsHowManyStandOnEachSide)
{
    for (const int size : {6, 9}) {
        TestWorld world;
        Preferences::setInt("crowd", size);
        world.loadScene("Crowd");
        world.step();

        const Fighters counted = countFighters();
        EXPECT_EQ(counted.guards, (size + 1) / 2) << size;
        EXPECT_EQ(counted.raiders, size / 2) << size;
        EXPECT_EQ(findObject("Crowd")->getComponent<crowdFight>()->madeCount(), size);
    }
}

TEST(CrowdFight, WithoutThePreferenceThereAreFifty)
{
    TestWorld world;
    world.loadScene("Crowd");
    world.step();
    const Fighters counted = countFighters();
    EXPECT_EQ(counted.guards + counted.raiders, 50);
}

TEST(CrowdFight, TheFightGoesOnWithEveryoneInIt)
{
    TestWorld world;
    Preferences::setInt("crowd", 8);
    world.loadScene("Crowd");
    const Ref<crowdFight> crowd = findObject("Crowd")->getComponent<crowdFight>();

    // Somebody is hurt within a few seconds, so they do fight; and nobody stays hurt or dead.
    bool someoneHurt = false;
    ASSERT_TRUE(world.runUntil(
        [&] {
            for (const Ref<health> life : findAllInScene<health>()) {
                if (life->getCurrentHealthAmount() < life->getMaxHealthAmount()) someoneHurt = true;
            }
            return someoneHurt;
        },
        20s));
    EXPECT_GT(Time::now(), 1) << "hurt before the fight could begin";
    world.run(10s);
    const Fighters counted = countFighters();
    EXPECT_EQ(counted.dead, 0);
    EXPECT_EQ(counted.guards + counted.raiders, 8);
    EXPECT_EQ(crowd->madeCount(), 8);
}

TEST(CrowdFight, OneWhoDiesIsMadeAgainInItsPlace)
{
    TestWorld world;
    Preferences::setInt("crowd", 2);
    world.loadScene("Crowd");
    world.step();
    const Ref<crowdFight> crowd = findObject("Crowd")->getComponent<crowdFight>();

    const Ref<health> first = findAllInScene<health>()[0];
    const Vec3 place = first->transform()->position();
    first->killByButton();
    world.step(2);

    const Fighters counted = countFighters();
    EXPECT_EQ(counted.guards + counted.raiders, 2);
    EXPECT_EQ(counted.dead, 0);
    EXPECT_EQ(crowd->madeCount(), 3);
    EXPECT_FALSE(first);
    bool someoneThere = false;
    for (const Ref<health> life : findAllInScene<health>()) {
        if (Vec3::distance(life->transform()->position(), place) < 1.5f) someoneThere = true;
    }
    EXPECT_TRUE(someoneThere);
}

}
