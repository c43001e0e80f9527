/*
 * Exercises the stats, skills and experience systems, mostly in small worlds described as text,
 * where a test calls the operations and reads back fields, events, logged warnings and HUD text.
 * Stats sit at the bottom: experience writes its level, total and skill points into a
 * playerStatsSystem, and the save and HUD components work on one too. Some results arrive with a
 * delay, so world.run or world.step has to come between the call and the check. The last test
 * spawns the full player instead, because it needs a real camera and the text objects on its HUD.
 */
#include "camera/rig/playerCamera.h"
#include "character/playerComponentsManager.h"
#include "inventory/items/currencySystem.h"
#include "save/components/saveStatsInfo.h"
#include "save/experience/objectExperienceSystem.h"
#include "save/experience/playerExperienceSystem.h"
#include "save/experience/statChange.h"
#include "save/skills/playerSkillsSystem.h"
#include "save/skills/playerSkillsUISystem.h"
#include "save/stats/externalStatsManager.h"
#include "save/stats/objectStatsSystem.h"
#include "save/stats/objectsStatsSystem.h"
#include "save/stats/playerStatsSystem.h"
#include "save/stats/showValuesOnScreenSystem.h"
#include "save/stats/statType.h"
#include "support/EventCount.h"
#include "support/testing.h"

namespace Torvane {
namespace {

// The bounds differ by operation. Setting Free to -3 leaves -3, as it has no maximum, while the
// same write to Capped ends at 0. Spending 50 of Free's 10 stops at 0, but a negative spend on
// Capped gives 10 + 50 = 60, past its maximum of 20. A name that is not in the list reads as -1,
// even after a write to it.
TEST(Stats, EachOperationClampsInItsOwnWay)
{
    using Write = void (playerStatsSystem::*)(std::string_view, float);
    struct Case {
        // A pointer to a member function lets one table drive five operations, which share the
        // signature of a name and an amount.
        Write write;
        const char* stat;
        float amount;
        float expected;
    };
    // Sunk has a maximum below 0, which shows that a single call applies one bound and not both.
    // Taking 50 from 10 gives -40, which becomes 0 and is not then cut to -5; adding 5 gives 15,
    // which becomes -5 and is not then raised to 0. Follower's limit is Free's current value, so
    // its gain of 50 ends at 10.
    const Case cases[] = {
        {&playerStatsSystem::updateStatValue, "Free", -3, -3},
        {&playerStatsSystem::updateStatValue, "Capped", -3, 0},
        {&playerStatsSystem::increasePlayerStat, "Capped", 50, 20},
        {&playerStatsSystem::increasePlayerStat, "Follower", 50, 10},
        {&playerStatsSystem::increaseExtraPlayerStat, "Orphan", 50, 60},
        {&playerStatsSystem::usePlayerStat, "Free", 50, 0},
        {&playerStatsSystem::usePlayerStat, "Capped", -50, 60},
        {&playerStatsSystem::addOrRemovePlayerStatAmount, "Free", -50, 0},
        {&playerStatsSystem::addOrRemovePlayerStatAmount, "Capped", 50, 20},
        {&playerStatsSystem::updateStatValue, "Absent", 5, -1},
        {&playerStatsSystem::addOrRemovePlayerStatAmount, "Sunk", -50, 0},
        {&playerStatsSystem::addOrRemovePlayerStatAmount, "Sunk", 5, -5},
        {&playerStatsSystem::increasePlayerStat, "Sunk", 5, -5},
    };
    TestWorld world;
    for (const Case& test : cases) {
        // Built anew for each row, so that a row starts from the values in this text and not from
        // what the row before it left.
        const auto stats = world.build<playerStatsSystem>(R"(
            components:
              playerStatsSystem:
                statInfoList:
                  - {Name: Free, currentValue: 10}
                  - {Name: Capped, currentValue: 10, useMaxAmount: true, maxAmount: 20}
                  - {Name: Follower, useMaxAmount: true, useOtherStatAsMaxAmount: true, otherStatAsMaxAmountName: Free}
                  - {Name: Orphan, currentValue: 10, useMaxAmount: true, useOtherStatAsMaxAmount: true}
                  - {Name: Sunk, currentValue: 10, useMaxAmount: true, maxAmount: -5}
        )");
        (*stats.*test.write)(test.stat, test.amount);
        EXPECT_EQ(stats->getStatValue(test.stat), test.expected) << test.stat << " by " << test.amount;
    }
}

// Working out a maximum also writes it to currentMaxAmount, one field shared by all the stats. It
// therefore describes the last stat whose maximum was worked out, and code that reads it has to do
// so before another stat is handled.
TEST(Stats, TheMaximumLastWorkedOutIsKept)
{
    TestWorld world;
    const auto stats = world.build<playerStatsSystem>(R"(
        components:
          playerStatsSystem:
            statInfoList:
              - {Name: Free, currentValue: 7}
              - {Name: Capped, useMaxAmount: true, maxAmount: 20}
              - {Name: Follower, useMaxAmount: true, useOtherStatAsMaxAmount: true, otherStatAsMaxAmountName: Free}
              - {Name: Orphan, currentValue: 13, useMaxAmount: true, useOtherStatAsMaxAmount: true}
    )");
    EXPECT_EQ(stats->currentMaxAmount, 0);
    EXPECT_EQ(stats->getStatMaxAmountByName("Capped"), 20);
    EXPECT_EQ(stats->currentMaxAmount, 20);
    // The field changes here without a direct question: the gain is clamped to Free's current
    // value, 7, and that limit is what stays behind.
    stats->increasePlayerStat("Follower", 50);
    EXPECT_EQ(stats->currentMaxAmount, 7);
    // Orphan is set to follow another stat but names none, so its own current value, 13, comes
    // back as its maximum.
    EXPECT_EQ(stats->getStatMaxAmountByIndex(3), 13);
    EXPECT_EQ(stats->currentMaxAmount, 13);
    // A stat without a maximum answers -1 and leaves the field alone, so Orphan's 13 is still
    // there.
    EXPECT_EQ(stats->getStatMaxAmountByName("Free"), -1);
    EXPECT_EQ(stats->currentMaxAmount, 13);
}

// The template supplies Luck -2.9, Charm 4.5 and Sworn switched on, none of which stand in
// statInfoList. From there a value goes to the component named as the stat's custom type, and
// Charm also goes to the HUD through its own event when it is changed from outside.
TEST(Stats, StartValuesComeFromTheTemplateAndReachStatTypesAndTheHud)
{
    TestWorld world;
    const auto stats = world.build<playerStatsSystem>(R"(
        components:
          playerComponentsManager: {mainPlayerStatsSystem: auto}
          playerStatsSystem:
            initializeValuesWhenNotLoadingFromTemplate: true
            mainStatsSettingsTemplate: {statTemplateInfoList: [[Luck, -2.9], [Charm, 4.5], [Sworn, 0, true]]}
            statInfoList:
              - {Name: Luck, useCustomStatTypeForEvents: true, customStatType: ".:generalStatComponent"}
              - Name: Charm
                useCustomStatTypeForEvents: true
                customStatType: .:persuasionSystem
                useEventToSendValueOnUpdateStatExternally: true
                eventToSendValueOnUpdateStatExternally: [showValuesOnScreenSystem.updateValueAmount]
              - {Name: Sworn, statIsAmount: false, useCustomStatTypeForEvents: true, customStatType: ".:templateStatTypeComponent"}
          generalStatComponent:
          persuasionSystem:
          templateStatTypeComponent:
          externalStatsManager: {mainPlayerStatsSystem: auto}
          showValuesOnScreenSystem:
            {statNameToShow: Charm, showStatValueOnStart: true, addExtraString: true, extraString: "%", valueText: Label, playerGameObject: .}
        children:
          Label: {components: {Text: }}
    )");
    stats->initializeStatsValues();
    stats->increasePlayerStat("Luck", 2.9f);
    // The HUD text is filled while the world runs and not by the initialising call, so time has to
    // pass before it is read.
    world.run(0.4s);
    // Luck began at -2.9 and gained 2.9, so its component ends at 0.
    EXPECT_EQ(stats->getComponent<generalStatComponent>()->currentStatAmount, 0);
    // persuasionSystem holds the whole part of 4.5, whereas the HUD below shows the fraction too,
    // with the extra text after it.
    EXPECT_EQ(stats->getComponent<persuasionSystem>()->currentPersuasionAmount, 4);
    EXPECT_TRUE(stats->getComponent<templateStatTypeComponent>()->currentStateBoolValue);
    EXPECT_EQ(stats->getComponentInChildren<Text>()->text(), "4.5%");

    const auto external = stats->getComponent<externalStatsManager>();
    // The name set here serves one update: 7 reaches the text, and 9, sent without naming the stat
    // again, does not change it.
    external->setTemporalStatName("Charm");
    external->updatePlayerStateOfTemporalStat(7);
    external->updatePlayerStateOfTemporalStat(9);
    EXPECT_EQ(stats->getComponentInChildren<Text>()->text(), "7%");
}

// The saved value is the current one less the extra, and not below 0: Strength gives 30 - 10 = 20,
// and Speed, 5 - 10, becomes 0. The extra is recorded in a field of its own. Loading pairs records
// and stats by index and not by name, so a new stat belongs at the end of the list; inserted
// earlier, it would take the value of its neighbour.
TEST(SavedStats, ASaveLeavesTheTemporaryExtraOutAndALoadRestoresByPositionWhileRecordsRemain)
{
    TestWorld world;
    const auto saver = world.build<saveStatsInfo>(R"(
        components:
          playerStatsSystem:
            statInfoList:
              - {Name: Strength, currentValue: 30, extraCurrentValue: 10}
              - {Name: Speed, currentValue: 5, extraCurrentValue: 10}
              - {Name: Luck, currentValue: 7, currentBoolState: true}
          saveStatsInfo:
    )");
    // Comes first because it links mainPlayerStatsSystem, the stats that the saving and loading
    // calls below work on.
    saver->getMainManager();
    const auto stats = saver->mainPlayerStatsSystem;
    ASSERT_TRUE(stats);

    const auto entry = saver->getPersistanceList(4, false);
    EXPECT_EQ(entry->playerID, 4);
    ASSERT_EQ(entry->statsList.size(), 3);
    // Value, extra, on/off state, stat by stat.
    using Values = std::tuple<float, float, bool>;
    // The list's type is left open because the saved records and the live stats both pass through
    // here; they share these three field names. The trace adds the index of the stat to a failure
    // message.
    const auto expectValues = [](const auto& list, std::initializer_list<Values> expected) {
        int index = 0;
        for (const auto& [value, extra, state] : expected) {
            SCOPED_TRACE(index);
            EXPECT_EQ(list[index]->currentValue, value);
            EXPECT_EQ(list[index]->extraCurrentValue, extra);
            EXPECT_EQ(list[index]->currentBoolState, state);
            ++index;
        }
    };
    expectValues(entry->statsList, {{20, 10, false}, {0, 10, false}, {7, 0, true}});

    // A save made before the last stat was added: that one keeps its value, and no extra comes back.
    saver->persistanceInfoList = {entry->statsList[0], entry->statsList[1]};
    // Gives the stats marks that differ from the records, so that what the load writes can be told
    // from what it leaves. Value and state come back from the first two records, while the extra
    // stays at 3.
    for (const auto& stat : stats->statInfoList) {
        stat->currentValue = 99;
        stat->extraCurrentValue = 3;
        stat->currentBoolState = true;
    }
    saver->loadInfoOnMainComponent();
    expectValues(stats->statInfoList, {{20, 3, false}, {0, 3, false}, {99, 3, true}});
    EXPECT_TRUE(saver->valuesInitializedOnLoad);
    EXPECT_TRUE(stats->isLoadingGame);
}

// A stat of exactly -1 reads as absent and is not shown; one a little above it is.
TEST(ShownValue, ShowsAStatAboveMinusOneWithItsExtraTextAndNothingWhileSwitchedOff)
{
    struct Case {
        float value;
        bool enabled;
        const char* extra;
        const char* shown;  ///< nullptr: the panel stays hidden and the text as it was.
    };
    // The rows also settle how numbers look: 12 appears without decimals, and -0.5 and 12.5 keep
    // theirs. In the last row the value would be shown, but the switch is off, so panel and text
    // stay untouched.
    for (const Case& row : {Case{-1, true, "", nullptr}, Case{-0.5f, true, "", "-0.5"}, Case{12, true, "", "12"},
                            Case{12.5f, true, " pts", "12.5 pts"}, Case{12, false, " pts", nullptr}}) {
        TestWorld world;
        // The text passes through fmt, so doubled braces come out as single ones and just the two
        // plain pairs are filled, with the switch and the extra text.
        const auto shown = world.build<showValuesOnScreenSystem>(fmt::format(R"(
            components:
              playerComponentsManager: {{mainPlayerStatsSystem: auto}}
              playerStatsSystem: {{statInfoList: [{{Name: Luck}}]}}
              showValuesOnScreenSystem:
                {{statNameToShow: Luck, showValueEnabled: {}, addExtraString: true, extraString: "{}", valueText: Panel/Label, valueTextPanel: Panel, playerGameObject: .}}
            children:
              Panel: {{active: false, children: {{Label: {{components: {{Text: {{text: before}}}}}}}}}}
        )",
                                                                             row.enabled, row.extra));
        // Lets the components start before the stat is written and shown.
        world.step();
        shown->getComponent<playerStatsSystem>()->updateStatValue("Luck", row.value);
        shown->showStatByName();
        EXPECT_EQ(shown->valueTextPanel->activeSelf(), row.shown != nullptr) << row.value;
        EXPECT_EQ(shown->valueText->text(), row.shown ? row.shown : "before") << row.value;
    }
}

// The sword holds no number itself; its stat is asked for and handed out through events. A second
// registration under the same object adds neither a second entry nor a second Damage stat.
TEST(ObjectStats, AreCollectedThroughEventsAndRegisteredOnce)
{
    TestWorld world;
    const auto owner = world.build<objectsStatsSystem>(R"(
        components:
          playerComponentsManager: {mainObjectsStatsSystem: auto}
          objectsStatsSystem:
        children:
          Sword:
            components:
              templateStatTypeComponent:
              objectStatButtonInfo:
              objectStatsSystemOnMeleeWeapons:
                objectName: Sword
                useStats: true
                loadStatsDelay: 1
                mainCharacterGameObject: ..
                mainObjectStatsInfoTemplate: {objectStatInfoList: [Damage]}
                statInfoList:
                  - Name: Damage
                    eventToGetFloatStat: [{objectStatsSystem.setCurrentFloatValueToSave: 12}]
                    eventToInitializeFloatStat: [templateStatTypeComponent.eventToInitializeStat]
    )");
    const auto sword = owner->getComponentInChildren<objectStatsSystem>();
    sword->addObjectStatsToMainManager();
    sword->addObjectStatsToMainManager();
    EXPECT_EQ(owner->objectStatsSystemList.size(), 1);
    EXPECT_EQ(owner->getStatsFromObjectByName("Sword").size(), 1);

    // Saving raises eventToGetFloatStat, whose listener answers by calling
    // setCurrentFloatValueToSave with 12. That answer is what the load then passes on through
    // eventToInitializeFloatStat, so the save has to come first here.
    sword->checkEventOnStatsSave();
    sword->checkStatsStateOnLoad();
    const auto receiver = sword->getComponent<templateStatTypeComponent>();
    // The load waits for loadStatsDelay, 1 second: right after the call the receiver still has 0,
    // and after 1.1 seconds it has 12.
    EXPECT_EQ(receiver->currentStatAmount, 0);
    world.run(1.1s);
    EXPECT_EQ(receiver->currentStatAmount, 12);
}

// The third argument is the number of points at hand, and the result is the price or refused. A
// skill with levels is bought in steps, first the skill itself for 5 and then its levels for 1, 2
// and 3, so it takes four purchases and 11 points to complete it.
TEST(Skills, LevelsAreBoughtInTurnAndALoadHandsOutTheOneOwned)
{
    TestWorld world;
    // The anchor &take gives all three levels the same listener, which puts the level's value into
    // currentStatAmount. The value handed out last can thus be read in one place.
    const auto skills = world.build<playerSkillsSystem>(R"(
        components:
          templateStatTypeComponent:
          playerSkillsSystem:
            skillCategoryInfoList:
              - Name: Body
                skillInfoList:
                  - Name: Vigour
                    neededSkillPoints: 5
                    useSkillLevel: true
                    skillLevelInfoList:
                      - {neededSkillPoints: 1, useFloatValue: true, currentValue: 10, eventToInitializeSkill: &take [templateStatTypeComponent.currentStatAmount]}
                      - {neededSkillPoints: 2, useFloatValue: true, currentValue: 20, eventToInitializeSkill: *take}
                      - {neededSkillPoints: 3, useFloatValue: true, currentValue: 30, eventToInitializeSkill: *take}
    )");
    const auto receiver = skills->getComponent<templateStatTypeComponent>();
    EXPECT_EQ(skills->useSkillPoints(0, 0, 4, false), playerSkillsSystem::refused);

    // Even a refused purchase selects the skill: 4 points do not cover the price of 5, yet
    // currentSkillInfo points to it afterwards.
    const auto vigour = skills->getSkillInfoByIndex(0, 0);
    EXPECT_EQ(skills->currentSkillInfo, vigour);
    EXPECT_FALSE(skills->currentSkillLevelInfo);

    // The price, the value a load hands out after it, and the level it hands out (-1 for none).
    const std::tuple<int, float, int> purchases[] = {{5, 0, -1}, {1, 10, 0}, {2, 20, 1}, {3, 30, 2}};
    for (const auto& [price, valueOnLoad, level] : purchases) {
        // Still incomplete before the fourth purchase as well; owning the skill, or some of its
        // levels, is not enough.
        EXPECT_FALSE(vigour->skillComplete);
        EXPECT_EQ(skills->useSkillPoints(0, 0, 9, false), price);
        // The first purchase buys the skill without a level, so the pointer is null and the load
        // that follows leaves the receiver at 0.
        EXPECT_EQ(skills->currentSkillLevelInfo, level < 0 ? nullptr : vigour->skillLevelInfoList[level]);
        skills->initializeSkillsValues();
        EXPECT_EQ(receiver->currentStatAmount, valueOnLoad);
    }
    EXPECT_TRUE(vigour->skillComplete);
}

// Activating copies boolStateToConfigure and valueToConfigure into the current values, so Reach
// goes from 3 to 7. Deactivating sets false and 0 and does not bring the 3 back.
TEST(Skills, TheDesignTimeSwitchesSetACategoryAndSkipACategoryThatIsNotThere)
{
    TestWorld world;
    const auto skills = world.build<playerSkillsSystem>(R"(
        name: Tree
        components:
          playerSkillsSystem:
            skillCategoryInfoList:
              - Name: Body
                skillInfoList:
                  - {Name: Grip, useBoolValue: true, boolStateToConfigure: true}
                  - {Name: Reach, useFloatValue: true, currentValue: 3, valueToConfigure: 7}
                  - {Name: Off, skillEnabled: false, useFloatValue: true, currentValue: 3, valueToConfigure: 7}
    )");
    const auto& body = skills->skillCategoryInfoList[0]->skillInfoList;
    skills->activateSkillsOnEditor(0);
    EXPECT_TRUE(body[0]->currentBoolState);
    EXPECT_EQ(body[1]->currentValue, 7);
    EXPECT_EQ(body[2]->currentValue, 3) << "a disabled skill is left alone";
    skills->deactivateSkillsOnEditor(0);
    EXPECT_FALSE(body[0]->currentBoolState);
    EXPECT_EQ(body[1]->currentValue, 0);

    // There is one category, so 0 is the valid index, and these two lie directly on either side of
    // it.
    for (const int missing : {-1, 1}) {
        skills->activateSkillsOnEditor(missing);
        skills->disableSkillsOnEditor(missing);
        EXPECT_TRUE(world.logged(fmt::format("WARNING: Tree has no skill category {}", missing)));
    }
    // The calls with a missing index must not have fallen back on the category that does exist.
    EXPECT_TRUE(body[0]->skillEnabled);
    skills->disableAllSkillsOnEditor();
    EXPECT_FALSE(body[1]->skillEnabled);
}

// The menu is built without slots or categories, which puts both indexes out of range. The empty
// list of faults at the end shows that the calls stop at a warning and raise no error.
TEST(SkillsMenu, ASlotOrCategoryThatIsNotThereIsSkippedWithAWarning)
{
    TestWorld world;
    const auto menu = world.build<playerSkillsUISystem>("{components: {playerSkillsUISystem: {}}}");
    menu->unlockSkillSlot(3);
    menu->activateAllSkills(-1);
    EXPECT_TRUE(world.logged("WARNING: the skills menu has no slot 3 in its current category to unlock"));
    EXPECT_TRUE(world.logged("WARNING: the skills menu has no category -1 to activate"));
    EXPECT_TRUE(world.takeFaults().empty());
}

// experienceRequiredToNextLevel is what has to be gathered within a level to leave it, while a
// level's skill points and stat changes are given on reaching it. The first level is unlocked from
// the start.
class Experience : public testing::Test {
protected:
    // Members are initialised in the order they are declared. The world builds experience, and
    // stats is read from experience, so changing the order would use a member before it exists.
    TestWorld world;
    Ref<playerExperienceSystem> experience = world.build<playerExperienceSystem>(R"(
        components:
          playerComponentsManager: {mainPlayerExperienceSystem: auto, mainPlayerStatsSystem: auto}
          playerStatsSystem: {statInfoList: [Level, Experience, Skill Points, Strength]}
          playerExperienceSystem:
            playerStatsManager: auto
            levelInfoList:
              - {experienceRequiredToNextLevel: 100, levelUnlocked: true}
              - {experienceRequiredToNextLevel: 150, experiencePointsAmount: 1}
              - {experienceRequiredToNextLevel: 200, experiencePointsAmount: 2, statInfoList: [{Name: Strength, statExtraValue: 4}]}
    )");
    Ref<playerStatsSystem> stats = experience->playerStatsManager;
};

// Of the 250, 100 go to leaving level 1 and 150 to leaving level 2, so level 3 begins with 0.
// Level 2 brings 1 skill point and level 3 brings 2, which makes 3, and level 3 adds 4 to
// Strength.
TEST_F(Experience, OneGainCanClimbSeveralLevelsAndStopsAtTheLast)
{
    experience->getExperienceAmount(250);
    EXPECT_EQ(stats->getStatValue("Level"), 3);
    EXPECT_EQ(stats->getStatValue("Skill Points"), 3);
    EXPECT_EQ(stats->getStatValue("Strength"), 4);
    EXPECT_EQ(experience->currentLevelExperienceAmount, 0);

    // With no further level to climb to, the experience inside level 3 stops at its requirement of
    // 200, and the Experience stat stops at 9,999,999.
    experience->getExperienceAmount(20'000'000);
    EXPECT_EQ(experience->currentLevel, 3);
    EXPECT_EQ(experience->currentLevelExperienceAmount, 200);
    EXPECT_EQ(stats->getStatValue("Experience"), 9'999'999);
}

// The first reward falls within the second that the multiplier lasts and gives 10 x 2 = 20, the
// next gives a plain 10, and together they make 30. Skill points are not multiplied, so they come
// to 2 + 2. A null receiver adds nothing.
TEST_F(Experience, RewardIsMultipliedOnlyWhileTheMultiplierLasts)
{
    const auto reward = world.build<objectExperienceSystem>(R"(
        components:
          objectExperienceSystem:
            {experienceAmount: 10, useTransformAsExpTextPosition: false, getSkillPoints: true, skillPointsAmount: 2}
    )");
    experience->setExperienceMultiplier(2.9f, 1);
    reward->sendExperienceToAttacker(experience->object());
    world.run(1.1s);
    reward->sendExperienceToPlayer(experience->object());
    reward->sendExperienceToAttacker(nullptr);

    EXPECT_EQ(experience->totalExperienceAmount, 30);
    EXPECT_EQ(experience->getSkillPointsAmount(), 4);
}

// Only the multiplier's whole part counts, and it goes back to 1 when its time is up; a gain before the system has
// settled counts but shows nothing.
TEST_F(Experience, OnlyTheMultipliersWholePartCountsAndAnEarlyGainShowsNothing)
{
    std::vector<std::string> shown;
    // This event carries the text of a gain that comes without a position to show it at, so
    // listening here tells what the player would have been shown.
    experience->eventOnExperienceWithoutTextPosition.addListener(
        nullptr, [&](const std::string& text) { shown.push_back(text); });
    // Comes before the world has run at all, which is what makes this gain an early one.
    experience->getExperienceAmount(10);
    EXPECT_EQ(experience->totalExperienceAmount, 10);
    EXPECT_EQ(stats->getStatValue("Experience"), 10);
    EXPECT_TRUE(shown.empty());

    world.run(0.4s);
    EventCount ended(experience->eventOnExperienceMultiplerDisabled);
    // The whole part of 0.5 is 0, so the gain of 50 adds nothing to the total, yet its text is
    // still sent, as "0 XP".
    experience->setExperienceMultiplier(0.5f, 1);
    experience->getExperienceAmount(50);
    EXPECT_EQ(experience->totalExperienceAmount, 10);
    EXPECT_EQ(shown, std::vector<std::string>{"0 XP"});

    world.run(1.1s);
    EXPECT_EQ(ended(), 1);
    EXPECT_FALSE(experience->experienceMultiplerEnabled);
    EXPECT_EQ(experience->currentExperienceMultiplier, 1);
    experience->getExperienceAmount(5);
    EXPECT_EQ(experience->totalExperienceAmount, 15);
}

// An excess is not refused: 2 - 5 ends at 0, both in the system's own count and in the stat. A
// caller that must not overspend has to compare with getSkillPointsAmount beforehand.
TEST_F(Experience, SpendingMoreSkillPointsThanOwnedLeavesNone)
{
    experience->getSkillPoints(2);
    experience->useSkillPoints(5);
    EXPECT_EQ(experience->getSkillPointsAmount(), 0);
    EXPECT_EQ(stats->getStatValue("Skill Points"), 0);
}

// A level's stat change over a random range of 1 to 2 gives a whole 1 or 2.
TEST(ExperienceLevel, ARandomStatChangeIsAWholeNumberInItsRange)
{
    std::set<int> drawn;
    // Both ends belong to the range. With 400 draws it is practically certain that each turns up,
    // so the sets match unless an end is left out or something outside is drawn.
    for (int i = 0; i < 400; ++i) drawn.insert(randomWholeAmount({1, 2}));
    EXPECT_EQ(drawn, (std::set<int>{1, 2}));
}

// Experience is given when its fixed amount or either end of its range is not 0; money only when its fixed amount is
// not 0, a range other than (0, 0) then drawing it.
TEST_F(Experience, ARewardGivesExperienceAndMoneyOnlyWhenTheirAmountsSayThereIsSome)
{
    // The fixture's player has no currency system, so one is added and linked by hand for the
    // rewards to pay into.
    const auto money = experience->object()->addComponent<currencySystem>();
    experience->getComponent<playerComponentsManager>()->mainCurrencySystem = money;
    struct Case {
        int experienceAmount;
        bool experienceRange;
        Vec2 experienceRandomRange;
        int moneyAmount;
        bool moneyRange;
        Vec2 moneyRandomRange;
        // An experienceGiven of -1 stands for a random result, any whole number from 0 to 3.
        int experienceGiven, moneyGiven;
    };
    // The first row pays no money despite its range of 5 to 10, because the fixed amount is 0. The
    // second shows how the two kinds differ on a range of (0, 0): experience draws from it and
    // gives 0 in spite of the fixed 7, while money passes it over and pays the fixed 4. The last
    // row has ranges switched off, so the fixed 7 counts and not the 3.
    for (const Case& c : {
             Case{0, true, {0, 0}, 0, true, {5, 10}, 0, 0},
             Case{7, true, {0, 0}, 4, true, {0, 0}, 0, 4},
             Case{0, true, {0, 3}, 4, true, {6, 6}, -1, 6},
             Case{0, true, {3, 3}, 1, false, {6, 6}, 3, 1},
             Case{7, false, {3, 3}, 0, false, {}, 7, 0},
         }) {
        const auto reward = world.add<objectExperienceSystem>("Reward");
        reward->useTransformAsExpTextPosition = false;
        reward->experienceAmount = c.experienceAmount;
        reward->useExperienceRandomRange = c.experienceRange;
        reward->experienceRandomRange = c.experienceRandomRange;
        reward->moneyAmount = c.moneyAmount;
        reward->useMoneyRandomRange = c.moneyRange;
        reward->moneyRandomRange = c.moneyRandomRange;
        // The rows share one player whose totals keep growing, so each reward is measured as a
        // difference.
        const int experienceBefore = experience->totalExperienceAmount;
        const int moneyBefore = money->currentMoneyAmount;

        reward->sendExperienceToAttacker(experience->object());
        const int experienceGiven = experience->totalExperienceAmount - experienceBefore;
        if (c.experienceGiven < 0)
            EXPECT_TRUE(experienceGiven >= 0 && experienceGiven <= 3) << experienceGiven;
        else
            EXPECT_EQ(experienceGiven, c.experienceGiven) << c.experienceAmount;
        EXPECT_EQ(money->currentMoneyAmount - moneyBefore, c.moneyGiven) << c.moneyAmount;
    }
}

// The bank's objects are one part of the reward among several, and the missing link drops that
// part alone. The warning carries the name of the reward's object, so the one to correct can be
// found in the level.
TEST_F(Experience, ARewardOfABanksObjectsWithoutABankGivesTheRestAndSaysSo)
{
    const auto reward = world.build<objectExperienceSystem>(R"(
        name: Chest
        components:
          objectExperienceSystem:
            experienceAmount: 10
            useTransformAsExpTextPosition: false
            giveInventoryObject: true
            giveInventoryObjectList: true
            getInventoryObjectsFromInventoryBank: true
            getSkillPoints: true
            skillPointsAmount: 2
    )");
    reward->sendExperienceToAttacker(experience->object());
    EXPECT_EQ(experience->totalExperienceAmount, 10);
    EXPECT_EQ(experience->getSkillPointsAmount(), 2);
    EXPECT_TRUE(world.logged("WARNING: the reward Chest gives a bank's objects but has no bank linked"));
}

// The XP earned from a source out of sight flies from the edge of the screen that points to it; behind the camera, the
// source's screen point is mirrored before the centre is taken off it.
TEST(ExperienceText, AGainFromOutOfSightStartsAtTheEdgeTowardsItsSource)
{
    TestWorld world;
    const auto player = world.spawn("player/player");
    world.run(0.5s);
    const auto experience = player->getComponentInChildren<playerExperienceSystem>(Inactive::include);
    // A gain shows no text until the system has started, hence the half second before this. The
    // positions worked out below are screen pixels, which is why the HUD must not be using a
    // screen-space camera.
    ASSERT_TRUE(experience && experience->startInitialized && experience->playerCameraManager);
    ASSERT_FALSE(experience->playerCameraManager->isUsingScreenSpaceCamera());
    const Ref<Camera> camera = experience->playerCameraManager->getMainCamera();
    const Ref<Transform> eye = camera->transform();

    // Right, up and forward of the camera: far to the right in front, behind to the left, right behind and above.
    const Vec3 places[] = {{40, 2, 5}, {-3, 1, -10}, {0, 0.5f, -10}};
    for (const Vec3 place : places) {
        SCOPED_TRACE(toText(place, 1));
        const Ref<SceneObject> source = world.build("name: Source");
        // The offsets are given along the camera's own axes, so they are turned by its rotation
        // before its position is added.
        source->transform()->setPosition(eye->position() + eye->rotation() * place);
        // A new text becomes the last child, so the count taken now is its index. Texts from
        // earlier rounds may still be there.
        const int before = experience->experienceTextParent->childCount();
        experience->getExperienceAmount(25, source->transform(), true, "");
        ASSERT_EQ(experience->experienceTextParent->childCount(), before + 1);
        const Ref<Transform> text = experience->experienceTextParent->child(before);

        // The Part's own steps: mirror a point behind, take the centre off, and cut the line to it at the edge.
        Vec3 point = camera->worldToScreenPoint(source->transform()->position());
        // The order matters. With a centre of (800, 450), a point at (900, 500) behind the camera
        // is mirrored to (-900, -500) and gives the direction (-1700, -950); mirrored after the
        // centre is taken off, it would give (-100, -50), which points elsewhere.
        if (point.z < 0) point = -point;
        const Vec2 centre = Vec2(Screen::size()) / 2;
        const Vec2 direction = Vec2(point.x, point.y) - centre;
        // A quarter turn is taken off, so the angle counts from straight up. Its cosine is then
        // the vertical share of the direction and its negated sine the horizontal one, which makes
        // the slope direction.y / direction.x.
        const float angle = std::atan2(direction.y, direction.x) - Math::pi / 2;
        const float cosine = std::cos(angle);
        const float slope = cosine / -std::sin(angle);
        const Vec2 bounds = centre * experience->experienceAmountTextOffset;
        // The line is cut at the top or bottom edge first, and at a side if that cut lies too far
        // out. With bounds of (700, 400) and a direction of (300, 100), the slope is 1/3: y = 400
        // gives x = 1200, so x becomes 700 and y about 233.
        float y = cosine > 0 ? bounds.y : -bounds.y;
        float x = y / slope;
        if (Math::abs(x) > bounds.x) {
            x = x > 0 ? bounds.x : -bounds.x;
            y = slope * x;
        }
        EXPECT_NEAR(text->position().x, x + centre.x, 0.5f);
        EXPECT_NEAR(text->position().y, y + centre.y, 0.5f);
        destroy(source);
    }
}

}
}
