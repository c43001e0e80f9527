/*
 * Checks how factions regard one another and how that reaches the characters belonging to them. A
 * factionSystem holds the table: a list of factions, each with its own one-way relations to
 * others. Characters carry a characterFactionManager with a faction name and index, and put their
 * questions to the table through it. The fixture builds a small table by hand for most tests,
 * while the FactionTable tests cover the table's own upkeep and the one the game ships. Where
 * members must be known to the table, the world is stepped once after they are created.
 */
#include "ai/brain/findObjectivesSystem.h"
#include "ai/factions/characterFactionManager.h"
#include "ai/navigation/AINavMesh.h"
#include "support/testing.h"

using namespace Torvane;
using relationType = factionSystem::relationInfo::relationType;

namespace {

class Factions : public testing::Test {
protected:
    // The order fixes the indices used as bare numbers in the tests: Guards 0, Raiders 1,
    // Villagers 2. Raiders get no relations on purpose, so that questions about a missing entry
    // can be asked.
    void SetUp() override
    {
        table = world.add<factionSystem>("Faction System");
        addFaction("Guards", {{"Raiders", relationType::enemy}, {"Villagers", relationType::friend_}});
        addFaction("Raiders", {});
        addFaction("Villagers", {{"Guards", relationType::friend_}, {"Raiders", relationType::neutral}});
    }

    // Fills the list directly, without the table's upkeep, so relations that are left out stay
    // missing.
    void addFaction(std::string name, std::vector<std::pair<std::string, relationType>> relations)
    {
        auto faction = makeShared<factionSystem::factionInfo>();
        faction->Name = name;
        for (auto& [other, relation] : relations)
            faction->relationWithFactions.add(
                share(factionSystem::relationInfo{.factionName = other, .relation = relation}));
        table->factionList.add(faction);
    }

    // Name and index are set together because both are used: relation questions go by the index,
    // while membership goes by the name. The character joins the table's list of members only once
    // the world has been stepped.
    Ref<characterFactionManager> member(std::string faction, Vec3 position = {})
    {
        const auto character = world.add<characterFactionManager>(faction + " member");
        character->transform()->setPosition(position);
        character->factionName = faction;
        character->factionIndex = table->getFactionIndex(faction);
        return character;
    }

    // Declared before the table reference, so it is created first and destroyed last.
    TestWorld world;
    Ref<factionSystem> table;
};

}

// Relations are read from the asker's side only. Guards list Raiders as enemies, but Raiders list
// nobody, so their answer about Guards is that of a missing entry: enemy and neutral at once. An
// unknown name such as "Smugglers" gives the same. A faction is friendly to itself without an
// entry.
TEST_F(Factions, AnswerFromTheTableAndCountAMissingFactionAsEnemyAndNeutral)
{
    struct Case {
        std::string own, other;
        // Not mutually exclusive, which is why each row states all three.
        bool friendly, enemy, neutral;
    };
    const Case cases[] = {
        {"Guards", "Guards", true, false, false},     {"Guards", "Raiders", false, true, false},
        {"Guards", "Villagers", true, false, false},  {"Raiders", "Guards", false, true, true},
        {"Villagers", "Raiders", false, false, true}, {"Guards", "Smugglers", false, true, true},
    };
    for (const Case& each : cases) {
        const int index = table->getFactionIndex(each.own);
        SCOPED_TRACE(each.own + " about " + each.other);
        EXPECT_EQ(table->isCharacterFriendly(index, each.other), each.friendly);
        EXPECT_EQ(table->isCharacterEnemy(index, each.other), each.enemy);
        EXPECT_EQ(table->isCharacterNeutral(index, each.other), each.neutral);
    }
}

TEST_F(Factions, AnIndexOutsideTheTableHasNoRelationsInsteadOfReadingPastIt)
{
    const auto stray = member("Guards");
    // The table has three factions, so 7 is out of range while the name still says "Guards".
    // Guards do count Raiders as enemies, so the false answers below show that the index decides,
    // not the name.
    stray->factionIndex = 7;
    world.step();

    EXPECT_FALSE(stray->isCharacterEnemy("Raiders"));
    EXPECT_FALSE(stray->isAttackerEnemy("Raiders"));
    EXPECT_FALSE(table->isCharacterFriendly(-1, "Guards"));
    EXPECT_TRUE(world.logged("No faction at index 7"));
}

TEST_F(Factions, ACharacterThatChangesFactionIsRegisteredOnce)
{
    const auto guard = member("Guards");
    world.step();
    ASSERT_EQ(table->characterFactionManagerList.size(), 1);

    // The size staying at 1 shows that a change of side does not enter the character a second
    // time.
    guard->changeCharacterToFactionAndCleanTargetListIngame("Raiders");
    EXPECT_EQ(guard->factionName, "Raiders");
    EXPECT_EQ(guard->factionIndex, 1);
    EXPECT_EQ(table->characterFactionManagerList.size(), 1);

    // A faction that is not in the table is refused, and the character keeps its present side.
    guard->changeCharacterToFaction("Nobody");
    EXPECT_EQ(guard->factionName, "Raiders");

    guard->removeCharacterDeadFromFaction();
    EXPECT_TRUE(table->characterFactionManagerList.empty());
}

// The switches are turned on one after another and stay on, so the order of the steps matters:
// each block checks what one more switch adds to those before it.
TEST_F(Factions, AFriendlyHitTurnsTheWholeFactionOnlyWhenTheFactionSaysSo)
{
    const auto guard = member("Guards");
    world.step();
    // A reference to the faction itself, not a copy, so it shows the relation being rewritten
    // later on.
    const auto& guards = *table->factionList[0];

    EXPECT_FALSE(guard->isAttackerEnemy("Villagers"));
    EXPECT_FALSE(guard->isAttackerEnemy("Guards"));

    // With this switch alone, the attacker counts as an enemy but the stored relation stays
    // friendly.
    table->factionList[0]->turnToEnemyIfAttack = true;
    EXPECT_TRUE(guard->isAttackerEnemy("Villagers"));
    EXPECT_TRUE(guard->isCharacterFriendly("Villagers"));

    // Now the question itself changes the table: asking about the attacker rewrites the Guards'
    // entry for Villagers, number 1 in their list, to enemy.
    table->factionList[0]->turnFactionToEnemy = true;
    EXPECT_TRUE(guard->isAttackerEnemy("Villagers"));
    EXPECT_TRUE(guard->isCharacterEnemy("Villagers"));
    EXPECT_EQ(guards.relationWithFactions[1]->relation, relationType::enemy);
    // Only the attacked side changes its mind.
    EXPECT_TRUE(table->isCharacterFriendly(2, "Guards"));

    // Needed apart from the other two, since members of the same faction have no entry that could
    // be turned.
    table->factionList[0]->friendlyFireTurnIntoEnemies = true;
    EXPECT_TRUE(guard->isAttackerEnemy("Guards"));
}

// The alert goes out from the origin with a radius of 10. The guard at exactly 10 hears it and the
// one at 10.5 does not. The villager stands only 1 away but is left out, even though Guards and
// Villagers are friends.
TEST_F(Factions, AnAlertReachesOnlyTheOwnFactionWithinItsRadius)
{
    const auto makeBrain = [&](std::string faction, Vec3 position) {
        const auto faction_ = member(faction, position);
        const auto brain = faction_->object()->addComponent<findObjectivesSystem>();
        brain->factionManager = faction_;
        brain->AINavMeshManager = faction_->object()->addComponent<AINavMesh>();
        return brain;
    };
    const auto alerting = member("Guards");
    const auto near = makeBrain("Guards", {0, 0, 10});
    const auto far = makeBrain("Guards", {0, 0, 10.5f});
    const auto other = makeBrain("Villagers", {0, 0, 1});
    const auto raider = member("Raiders", {5, 0, 0});
    world.step();

    alerting->alertFactionOnSpotted(10, raider->object(), alerting->transform()->position());

    EXPECT_TRUE(near->enemyAlertActive);
    EXPECT_EQ(near->enemies.size(), 1);
    EXPECT_FALSE(far->enemyAlertActive);
    EXPECT_FALSE(other->enemyAlertActive);
}

// Villagers are neutral towards Raiders, so a raider they have detected is at first no enemy.
// Changing the relation has to go back over characters already seen, as no new detection follows
// it.
TEST_F(Factions, TurningAgainstAFactionMakesItsMembersInViewEnemies)
{
    const auto villager = member("Villagers");
    const auto brain = villager->object()->addComponent<findObjectivesSystem>();
    brain->factionManager = villager;
    brain->AINavMeshManager = villager->object()->addComponent<AINavMesh>();
    const auto raider = member("Raiders", {0, 0, 30});
    world.step();

    brain->addNotEnemey(raider->object());
    brain->enemyDetected(raider->object());
    // Makes sure the enemy counted later comes from the changed relation and not from the
    // detection.
    ASSERT_TRUE(brain->enemies.empty());

    villager->setEnemyRelationWithFactionByName("Raiders");
    EXPECT_EQ(brain->enemies.size(), 1);
    // The raider is added to the enemies without being taken off this list, so a character can be
    // in both.
    EXPECT_TRUE(brain->notEnemies.contains(raider->object()));
}

// After the upkeep each faction has one relation to every other: "Gone" is dropped because no
// faction has that name, and the missing entries between the two are created as friends.
TEST(FactionTable, AssetTimeUpkeepAddsMissingRelationsAndDropsStaleOnes)
{
    TestWorld world;
    const auto table = world.add<factionSystem>();
    table->addFaction();
    table->addFaction();
    // New factions start out as "New Faction". Renaming one gives the two distinct names, by which
    // relations refer to them.
    table->factionList[1]->Name = "Raiders";
    table->factionList[0]->relationWithFactions.add(share(factionSystem::relationInfo{.factionName = "Gone"}));

    table->updateFactionsList();

    EXPECT_EQ(table->factionStringList, (List<std::string>{"New Faction", "Raiders"}));
    ASSERT_EQ(table->factionList[0]->relationWithFactions.size(), 1);
    EXPECT_EQ(table->factionList[0]->relationWithFactions[0]->factionName, "Raiders");
    EXPECT_EQ(table->factionList[1]->relationWithFactions[0]->factionName, "New Faction");
    EXPECT_EQ(table->factionList[1]->relationWithFactions[0]->relation, relationType::friend_);
    EXPECT_TRUE(world.logged("2 factions were added"));
    EXPECT_TRUE(world.logged("faction Gone was removed, removing relation with New Faction"));
}

TEST(FactionTable, TheGamesTableGetsTheFriendshipsItLeavesOutFromItsBake)
{
    TestWorld world;
    const auto table = world.spawn<factionSystem>("managers/factions");
    EXPECT_EQ(table->factionStringList, (List<std::string>{"Player", "Guards", "Raiders", "Civilians", "Friends"}));
    for (const Shared<factionSystem::factionInfo>& faction : table->factionList) {
        SCOPED_TRACE(faction->Name);
        // Five factions, each with an entry for the other four and none for itself.
        EXPECT_EQ(faction->relationWithFactions.size(), 4);
        for (const auto& entry : faction->relationWithFactions)
            EXPECT_EQ(entry->factionIndex, table->getFactionIndex(entry->factionName)) << entry->factionName;
    }
    // ADD_FAILURE marks the test as failed but does not leave the function, so a value must still
    // be returned when no entry matches.
    const auto relation = [&](int faction, std::string_view other) {
        for (const auto& entry : table->factionList[faction]->relationWithFactions)
            if (entry->factionName == other) return entry->relation;
        ADD_FAILURE() << "no relation with " << other;
        return relationType::enemy;
    };
    EXPECT_EQ(relation(0, "Friends"), relationType::friend_);
    EXPECT_EQ(relation(4, "Player"), relationType::friend_);
    EXPECT_EQ(relation(3, "Guards"), relationType::friend_);
    EXPECT_EQ(relation(1, "Civilians"), relationType::neutral);
    EXPECT_EQ(relation(2, "Guards"), relationType::enemy);
}

// Whether a character belongs to a faction is asked of the side it carries now: one it takes, is renamed to or loses
// between two asks is what the next ask sees.
TEST_F(Factions, ACharactersFactionIsTheSideItCarriesAtEachAsk)
{
    // Created without a characterFactionManager: a character with no side belongs to no faction,
    // and asking about it is allowed.
    const Ref<SceneObject> character = createObject("Stranger");
    EXPECT_FALSE(table->checkIfCharacterBelongsToFaction("Guards", character));

    const auto side = character->addComponent<characterFactionManager>();
    side->factionName = "Guards";
    EXPECT_TRUE(table->checkIfCharacterBelongsToFaction("Guards", character));
    EXPECT_FALSE(table->checkIfCharacterBelongsToFaction("Raiders", character));

    side->factionName = "Raiders";
    EXPECT_TRUE(table->checkIfCharacterBelongsToFaction("Raiders", character));

    // Takes the component away at once, so the very next question already finds the character
    // without a side.
    destroyNow(side);
    EXPECT_FALSE(table->checkIfCharacterBelongsToFaction("Raiders", character));
    EXPECT_FALSE(table->checkIfCharacterBelongsToFaction("Guards", nullptr));
}
