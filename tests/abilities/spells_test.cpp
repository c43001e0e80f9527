// The spell-casting mode: which spell a cast picks, what it costs, what it starts and when its effect fires.
#include "abilities/magic/magicSpellActionSystem.h"
#include "abilities/powers/otherPowers.h"
#include "support/testing.h"

using namespace Torvane;

namespace {

// A caster with one spell for each type given, named and numbered in list order. Each cast lasts
// 0.5 s and fires its effect 0.2 s after it starts; the effect adds the spell's number to the
// list, so the list shows which spells took effect and in what order.
struct Spells {
    explicit Spells(std::initializer_list<const char*> types)
    {
        magic = world.add<magicSpellActionSystem>("Caster");
        int number = 0;
        for (const char* type : types) {
            auto spell = makeShared<magicSpellActionSystem::magicSpellActionInfo>();
            spell->Name = "Spell " + std::to_string(number);
            spell->magicTypeName = type;
            spell->attackDuration = 0.5f;
            spell->delayToActiveEvent = 0.2f;
            // The listener runs long after the loop has moved on, so it captures this copy and not
            // the counter. It also holds the fixture's address, so a fixture must stay where it
            // was built.
            const int index = number++;
            spell->eventOnMagicUsed.addListener(magic, [this, index] { effects.push_back(index); });
            magic->magicSpellActionInfoList.add(spell);
        }
        // Clear of the first 0.4 s, in which a spell that is the only one of its type waits as if just cast.
        world.run(0.5s);
        magic->enableOrDisableMagicSystem(true);
    }

    // The default wait of 1 s outlasts both the 0.2 s delay and the 0.5 s cast, so the effect has
    // fired and the caster is free again on return. A shorter wait is for tests that look into the
    // time just after a cast.
    void castAndWait(std::string type = {}, TestWorld::Seconds wait = 1s)
    {
        magic->useMagicSpell(std::move(type));
        world.run(wait);
    }

    TestWorld world;
    Ref<magicSpellActionSystem> magic;
    std::vector<int> effects;
};

}

TEST(MagicSpells, CastsInTurnAndFiresEachEffectAfterItsDelay)
{
    Spells spells({"", "", ""});
    spells.magic->useMagicSpell("");
    EXPECT_TRUE(spells.magic->attackInProcess);
    // Still inside the 0.2 s delay: the cast is running but has had no effect yet.
    spells.world.run(0.1s);
    EXPECT_TRUE(spells.effects.empty()) << "the effect waits its delay";
    spells.world.run(0.9s);
    EXPECT_FALSE(spells.magic->attackInProcess) << "the cast lasts its duration";
    spells.castAndWait();
    spells.castAndWait();
    spells.castAndWait();
    // Four casts over three spells, so the fourth goes round to the first.
    EXPECT_EQ(spells.effects, (std::vector<int>{0, 1, 2, 0}));
}

TEST(MagicSpells, AtRandomTheLastSpellIsNeverDrawnAfterTheFirstCast)
{
    Spells spells({"", "", ""});
    spells.magic->useRandomAttackIndex = true;
    // Each wait of 0.6 s outlasts the 0.5 s cast, so no cast cuts off the one before it. If the
    // last spell had an equal chance, 29 draws would all miss it about 8 times in a million, so
    // the result is hardly luck.
    for (int cast = 0; cast < 30; cast++) spells.castAndWait({}, 0.6s);
    ASSERT_EQ(spells.effects.size(), 30u);
    EXPECT_EQ(spells.effects[0], 0);
    for (size_t i = 1; i < spells.effects.size(); i++) EXPECT_NE(spells.effects[i], 2) << "cast " << i;
}

TEST(MagicSpells, ByTypeACastPicksTheNextSpellOfThatTypeAndAnUnknownTypeDoesNothing)
{
    Spells spells({"Fire", "Ice", "Fire"});
    spells.magic->useAttackTypes = true;
    spells.castAndWait("Ice");
    spells.castAndWait("Fire");
    spells.castAndWait("Fire");
    // The search goes on from the last spell cast: after Ice at 1 the next Fire is at 2, and the
    // one after that goes round to 0.
    EXPECT_EQ(spells.effects, (std::vector<int>{1, 2, 0}));

    spells.magic->useEnergyOnMagic = true;
    spells.castAndWait("Wind");
    EXPECT_EQ(spells.effects.size(), 3u) << "no spell has that type";
    EXPECT_FALSE(spells.magic->attackInProcess);
}

TEST(MagicSpells, TheOnlySpellOfATypeIsNotCastAgainWithinTheWaitAfterItEnded)
{
    Spells spells({"Fire", "Ice"});
    spells.magic->useAttackTypes = true;
    // The cast ends at 0.5 s, so the second request comes 0.05 s after it and is refused. The
    // third comes at 1.05 s, 0.55 s after the end and clear of the 0.4 s wait.
    spells.castAndWait("Ice", 0.55s);
    spells.castAndWait("Ice", 0.1s);
    EXPECT_EQ(spells.effects.size(), 1u) << "0.4 s after the last cast ended";
    spells.world.run(0.4s);
    spells.castAndWait("Ice");
    EXPECT_EQ(spells.effects.size(), 2u);
}

TEST(MagicSpells, ANewCastCutsTheLastOneShortAndItsEffectNeverFires)
{
    Spells spells({"", ""});
    // The first effect would be due at 1 s. The second cast comes at 0.3 s and the run goes on to
    // 1.8 s, so a pending effect that was not cancelled would show up in the list.
    spells.magic->magicSpellActionInfoList[0]->delayToActiveEvent = 1;
    spells.magic->useMagicSpell("");
    spells.world.run(0.3s);
    spells.magic->useMagicSpell("");
    spells.world.run(1.5s);
    EXPECT_EQ(spells.effects, (std::vector<int>{1}));
}

TEST(MagicSpells, TheMinimumDelayHoldsTheNextCastButNotTheFirst)
{
    Spells spells({"", ""});
    for (const auto& spell : spells.magic->magicSpellActionInfoList) spell->minDelayBeforeNextAttack = 2;
    // Counted from the first cast, the second request comes at 1 s and is refused, and the third
    // comes at 3 s, past the 2 s limit.
    spells.castAndWait();
    spells.castAndWait();
    EXPECT_EQ(spells.effects.size(), 1u) << "within 2 s of the first cast's start";
    spells.world.run(1s);
    spells.castAndWait();
    EXPECT_EQ(spells.effects.size(), 2u);
}

TEST(MagicSpells, CastingSpendsEnergyOnlyWhileTheModeIsOn)
{
    Spells spells({""});
    const auto powers = spells.magic->object()->addComponent<otherPowers>();
    spells.magic->mainOtherPowers = powers;
    spells.magic->useEnergyOnMagic = true;
    spells.magic->generalEnergyUseMultiplier = 2;
    spells.magic->magicSpellActionInfoList[0]->energyAmountUsed = 5;
    powers->shootsettings.powerAmount = 50;
    // The cost is the spell's 5 times the general multiplier of 2, so 50 goes down to 40.
    spells.castAndWait();
    EXPECT_FLOAT_EQ(powers->getCurrentEnergyAmount(), 40);

    spells.magic->enableOrDisableMagicSystem(false);
    spells.castAndWait();
    EXPECT_EQ(spells.effects.size(), 1u);
}

TEST(MagicSpells, AnEmptyListIsSkippedWithAWarning)
{
    Spells empty({});
    empty.castAndWait();
    EXPECT_TRUE(empty.world.logged("has no spells to cast"));
    EXPECT_TRUE(empty.world.takeFaults().empty());
}

TEST(MagicSpells, ABadIndexIsSkippedWithAWarningAndCastingStartsAgainFromTheFirst)
{
    Spells spells({"", ""});
    // The list has two entries, so 7 lies past its end; the cast has to fall back to index 0 and
    // still go through.
    spells.magic->currentAttackIndex = 7;
    spells.castAndWait();
    EXPECT_TRUE(spells.world.logged("is outside its list"));
    EXPECT_EQ(spells.effects, (std::vector<int>{0}));
    EXPECT_TRUE(spells.world.takeFaults().empty());
}
