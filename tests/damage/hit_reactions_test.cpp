// How a character takes a hit: the side it came from, the threshold that its damage reaches, the damage states, and
// the perfect block.
#include "damage/reactions/damageHitReactionSystem.h"
#include "support/EventCount.h"
#include "support/testing.h"

namespace Torvane {

namespace {

using reaction = damageHitReactionSystem::hitReactionInfo;
using side = damageHitReactionSystem::hitDamageDirection;

class HitReactions : public testing::Test {
protected:
    /// A character at the origin that faces along z, with reactions switched on.
    HitReactions()
    {
        reactions->playerControllerTransform = reactions->transform();
        reactions->hitReactionActive = true;
        world.step();
    }

    Shared<reaction> add(reaction entry)
    {
        entry.reactionCategory = "Melee";
        const auto added = share(std::move(entry));
        reactions->hitReactionInfoList.add(added);
        return added;
    }

    /// A point a metre away, so many degrees to the right of the character's front (negative: to its left).
    static Vec3 from(float degrees) { return Quat::euler(0, degrees, 0) * Vec3::forward; }

    TestWorld world;
    Ref<damageHitReactionSystem> reactions = world.add<damageHitReactionSystem>("Fighter");
};

}

TEST_F(HitReactions, TheSideOfAHitComesFromItsAngleToTheFront)
{
    struct Case {
        float degrees;
        side expected;
    };
    const Case cases[] = {{30, side::front},     {100, side::right}, {-100, side::left},
                          {180, side::backward}, {-44, side::front}, {136, side::backward}};

    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        reactions->checkDamageReceived(10, from(c.degrees), nullptr);
        EXPECT_EQ(reactions->currenthitDamageDirection, c.expected);
    }
}

TEST_F(HitReactions, TheReachableEntryWithTheHighestThresholdPlays)
{
    const auto left = add({.Name = "Left", .minAmountToReceiveDamage = 10, .damageDirection = side::left});
    const auto any = add({.Name = "Any", .minAmountToReceiveDamage = 20, .damageDirection = side::anyDirection});
    const auto sameAsAny =
        add({.Name = "Later", .minAmountToReceiveDamage = 20, .damageDirection = side::anyDirection});
    const EventCount leftPlayed(left->eventOnHit);
    const EventCount anyPlayed(any->eventOnHit);
    const EventCount laterPlayed(sameAsAny->eventOnHit);

    reactions->checkDamageReceived(25, from(-100), nullptr);
    EXPECT_EQ(anyPlayed(), 1);
    EXPECT_EQ(laterPlayed(), 0);

    world.step();
    reactions->checkDamageReceived(15, from(-100), nullptr);
    EXPECT_EQ(leftPlayed(), 1);
    EXPECT_EQ(anyPlayed(), 1);

    // From the right only the entries for any side reach it, and 15 is not enough for them.
    world.step();
    reactions->checkDamageReceived(15, from(100), nullptr);
    EXPECT_EQ(leftPlayed() + anyPlayed() + laterPlayed(), 2);
}

TEST_F(HitReactions, ARequestByIdPlaysTheFirstEntryOfThatIdWhateverTheSide)
{
    const auto other = add({.Name = "Other", .damageReactionID = 2, .minAmountToReceiveDamage = 0});
    const auto high = add({.Name = "High", .damageReactionID = 3, .minAmountToReceiveDamage = 50});
    const auto first = add({.Name = "First", .damageReactionID = 3, .minAmountToReceiveDamage = 5});
    const auto second = add({.Name = "Second", .damageReactionID = 3, .minAmountToReceiveDamage = 8});
    const EventCount otherPlayed(other->eventOnHit);
    const EventCount highPlayed(high->eventOnHit);
    const EventCount firstPlayed(first->eventOnHit);
    const EventCount secondPlayed(second->eventOnHit);

    // Switched off, reactions still answer a request by their number.
    reactions->hitReactionActive = false;
    reactions->activateDamageReactionByID(10, from(180), nullptr, 3);
    EXPECT_EQ(firstPlayed(), 1);
    EXPECT_EQ(otherPlayed() + highPlayed() + secondPlayed(), 0);
}

TEST_F(HitReactions, OneDamageStateFiresForEachHit)
{
    using state = damageHitReactionSystem::damageStateInfo;
    const auto low = share(state{.Name = "Low", .damageStateEnabled = true, .damageStateRange = {0, 5}});
    const auto mid = share(state{.Name = "Mid", .damageStateEnabled = true, .damageStateRange = {5, 20}});
    const auto none = share(state{.Name = "None", .damageStateEnabled = true, .useAsDefaultState = true});
    reactions->damageStateInfoList = {low, mid, none};
    const EventCount lowFired(low->eventOnDamageState);
    const EventCount midFired(mid->eventOnDamageState);
    const EventCount noneFired(none->eventOnDamageState);

    reactions->checkDamageReceived(10, from(0), nullptr);
    EXPECT_EQ(midFired(), 1);
    EXPECT_EQ(lowFired() + noneFired(), 0);

    reactions->checkDamageReceived(0, from(0), nullptr);
    EXPECT_EQ(noneFired(), 1);

    // A hit that the shield took is matched at half its damage: 30 counts as 15.
    reactions->checkDamageStateTemporally(30, true);
    EXPECT_EQ(midFired(), 2);
    reactions->checkDamageStateTemporally(30, false);
    EXPECT_EQ(noneFired(), 2);
    EXPECT_EQ(lowFired(), 0);
}

TEST_F(HitReactions, AProbabilityTimesItsMultiplierOfAHundredAlwaysPlays)
{
    const auto even = add({.Name = "Even", .damageDirection = side::anyDirection, .probabilityToActivateReaction = 50});
    const EventCount played(even->eventOnHit);
    reactions->setNewProbabilityToActivateReactionMultiplierValue(2);

    for (int hit = 0; hit < 20; ++hit) {
        reactions->checkDamageReceived(1, from(0), nullptr);
        world.step();
    }
    EXPECT_EQ(played(), 20);
}

// With no chance left, the reaction still plays on a draw of exactly 0.
TEST_F(HitReactions, AMultiplierOfZeroPlaysOnlyOnADrawOfZero)
{
    const auto even = add({.Name = "Even", .damageDirection = side::anyDirection, .probabilityToActivateReaction = 50});
    const EventCount played(even->eventOnHit);
    reactions->setNewProbabilityToActivateReactionMultiplierValue(0);

    constexpr int hits = 600;
    Random::seed(11);
    int zeros = 0;
    for (int draw = 0; draw < hits; ++draw) zeros += Random::range(0, 100) == 0;
    ASSERT_GT(zeros, 0);

    Random::seed(11);
    for (int hit = 0; hit < hits; ++hit) {
        reactions->checkDamageReceived(1, from(0), nullptr);
        world.step();
    }
    EXPECT_EQ(played(), zeros);
}

TEST_F(HitReactions, ABlockRaisedJustInTimeIsPerfect)
{
    const auto guard = add({.Name = "Guard",
                            .damageDirection = side::anyDirection,
                            .reactionOnBlock = true,
                            .blockID = 1,
                            .canUsePerfectBlock = true,
                            .maxTimeToPerfectBlock = 0.5f});
    const EventCount ordinary(guard->eventOnHit);
    const EventCount perfect(guard->eventOnHitReactionOnPerfectBlock);
    const EventCount windowClosed(guard->eventOnDisablePerfectBlock);
    reactions->setCurrentReactionCategory("Melee");

    // A blow that the guard took whole still finds the guard's entry, whatever its threshold.
    guard->minAmountToReceiveDamage = 40;
    reactions->setHitReactionBlockIDValue(1);
    world.step();
    reactions->checkDamageBlocked(0, 30, from(0), false, nullptr);
    EXPECT_EQ(perfect(), 1);

    world.run(0.6s);
    EXPECT_EQ(windowClosed(), 1);
    reactions->checkDamageBlocked(0, 30, from(0), false, nullptr);
    EXPECT_EQ(ordinary(), 1);
    EXPECT_EQ(perfect(), 1);

    // The entry is remembered until the guard is lowered, which closes its window once more.
    reactions->setHitReactionBlockIDValue(-1);
    EXPECT_EQ(windowClosed(), 2);

    reactions->setHitReactionBlockIDValue(1);
    world.step();
    reactions->setHitReactionBlockIDValue(-1);
    EXPECT_EQ(windowClosed(), 3);
    world.run(0.6s);
    EXPECT_EQ(windowClosed(), 3);
}

}
