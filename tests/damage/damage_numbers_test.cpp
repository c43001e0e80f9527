// The numbers that rise over a hit target: what they read and how far they travel.
#include "damage/display/damageOnScreenInfoSystem.h"
#include "damage/display/playerDamageOnScreenInfoSystem.h"
#include "support/testing.h"

namespace Torvane {

namespace {

// Each test sends amounts to the registry under `id` and reads what the player's display made of
// them. The target is a bare object with no health of its own, so the health left after a hit is
// whatever the test passes in.
class DamageNumbers : public testing::Test {
protected:
    void SetUp() override
    {
        registry = world.add<damageOnScreenInfoSystem>("Damage On Screen Info Manager");
        const auto player = world.spawn("player/player", {50, 0, 0});
        world.step();
        display = player->getComponentInChildren<playerDamageOnScreenInfoSystem>();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use
        // `display` and shown() without checking them again.
        ASSERT_TRUE(display);
        target = world.build("name: Target");
        id = registry->addNewTarget(target->transform(), false, {});
        world.step();
        ASSERT_TRUE(shown());
    }

    // Looks the entry up afresh on each call, by the number the registry gave the target.
    Shared<damageOnScreenInfoSystem::targetInfo> shown() const
    {
        return display->targetInfoList.find([&](const auto& entry) { return entry->ID == id; });
    }

    // The newest number stands last in the list. There must be at least one, since nothing here
    // checks for an empty list.
    Ref<Text> lastNumber() const { return shown()->damageNumberInfoList.last()->damageNumberText; }

    struct Flight {
        // Starts below every possible height, so that the first frame's position replaces it even
        // when that is negative.
        float highest = -Math::infinity;
        float last = 0;  ///< Where it was in its last frame.
        float lifetime = 0;
        // The largest vertical change between two frames, up or down; sideways movement is not
        // counted.
        float longestStep = 0;
        float longestFrame = 0;
    };

    // Steps the world until the newest number is gone, so call it straight after the amount that
    // makes the number.
    Flight flight()
    {
        // Held for the whole flight, because the list's last entry may be another number, or none,
        // once this one goes.
        const Ref<RectTransform> number = shown()->damageNumberInfoList.last()->damageNumberRectTransform;
        const float start = Time::now();
        Flight seen;
        // The limit on frames makes a number that never goes fail the check below instead of
        // hanging the test.
        for (int frame = 0; frame < 1000 && number; ++frame) {
            // The first pass has no earlier position: `last` is still 0, and the start itself
            // would count as a step.
            if (frame > 0)
                seen.longestStep = std::max(seen.longestStep, Math::abs(number->anchoredPosition().y - seen.last));
            // Read before the world steps, because the step may destroy the number; `last`
            // therefore keeps the final position it was seen at.
            seen.last = number->anchoredPosition().y;
            seen.highest = std::max(seen.highest, seen.last);
            world.step();
            seen.longestFrame = std::max(seen.longestFrame, Time::delta());
        }
        EXPECT_FALSE(number) << "the number never went";
        seen.lifetime = Time::now() - start;
        return seen;
    }

    TestWorld world;
    Ref<damageOnScreenInfoSystem> registry;
    Ref<playerDamageOnScreenInfoSystem> display;
    Ref<SceneObject> target;
    int id = -1;
};

}

// The text is read straight after the call, with no step between, so it has to be written as the
// number is made.
TEST_F(DamageNumbers, ReadWholeAmountsRoundedAndSmallOnesToATenth)
{
    struct Case {
        float amount;
        bool isDamage;
        bool useRandomColor;
        const char* reads;
    };
    // From 1 up the amount is rounded to a whole, with 2.5 going up to 3; below 1 it keeps a
    // tenth, and 0.04 reads 0.1 rather than 0. A sign appears only together with the random
    // colour.
    const Case cases[] = {
        {37.6f, true, false, "38"},  {2.5f, true, false, "3"}, {1, true, false, "1"},  {0.64f, true, false, "0.6"},
        {0.04f, true, false, "0.1"}, {5, false, false, "5"},   {5, false, true, "+5"}, {12.4f, true, true, "-12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        display->useRandomColor = c.useRandomColor;
        registry->setDamageInfo(id, {.amount = c.amount, .isDamage = c.isDamage, .healhtAmount = 50});
        EXPECT_EQ(lastNumber()->text(), c.reads);
        // A random colour has no fixed value to compare with, so only the plain cases check it.
        if (!c.useRandomColor) EXPECT_EQ(lastNumber()->color(), c.isDamage ? display->damageColor : display->healColor);
    }
}

TEST_F(DamageNumbers, RiseTheirLegThenFallItTimesTheDownAmount)
{
    display->movementSpeed = 100;
    display->movementAmount = 40;
    display->downMovementAmount = 2;
    display->maxRadiusToInstantiate = 0;
    display->distanceMultiplierAmount = 2;
    target->transform()->setPosition(display->playerGameObject->transform()->position() + Vec3(15, 0, 0));

    struct Case {
        const char* what;
        bool checkDistanceToTarget;
        bool useRandomDirection;
        float fall;  ///< From the top of the flight to where it ends.
        float lifetime;  ///< Seconds, at most.
        bool fromTheMarker;  ///< Starts where the marker is: no random start radius.
    };
    // 15 away with a factor of 2 takes 30 off the leg of 40.
    const Case cases[] = {
        {"plain", false, false, 80, 1.25f, true},
        {"shortened by the distance", true, false, 20, 0.35f, false},
        {"in a random direction", false, true, 0, 0.6f, true},
    };
    // Where a number that does not move stays: its template's place under the marker.
    display->movementSpeed = 0;
    registry->setDamageInfo(id, {.amount = 10, .isDamage = true, .healhtAmount = 50});
    const float origin = shown()->damageNumberInfoList.last()->damageNumberRectTransform->anchoredPosition().y;
    display->movementSpeed = 100;
    // The number used for measuring may still be listed, but flight() follows only the last one.
    world.step(2);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        display->checkDistanceToTarget = c.checkDistanceToTarget;
        display->useRandomDirection = c.useRandomDirection;
        registry->setDamageInfo(id, {.amount = 10, .isDamage = true, .healhtAmount = 50});
        const Flight seen = flight();
        // One move a frame, and never more than its speed allows, so that the top and the bottom are both seen.
        EXPECT_LE(seen.longestStep, display->movementSpeed * seen.longestFrame + 0.01f);
        // The plain leg of 40 falls 40 * 2 = 80; the shortened one rises 40 - 30 = 10 and falls 10
        // * 2 = 20.
        if (!c.useRandomDirection) EXPECT_NEAR(seen.highest - seen.last, c.fall, 0.11f);
        // Only the plain case gets here: it alone rises the full 40 from the measured start.
        if (!c.useRandomDirection && c.fromTheMarker) EXPECT_NEAR(seen.highest - origin, 40, 0.11f);
        // At 100 a second the plain flight covers 40 + 80 = 120 in 1.2 s, and the shortened one 10
        // + 20 = 30 in 0.3 s, each just inside its limit.
        EXPECT_LT(seen.lifetime, c.lifetime);
    }
}

TEST_F(DamageNumbers, TheDeadShowNothingUntilAnAmountLeavesThemAlive)
{
    // The world never steps in this test, so no number can end its flight and upset the count.
    const auto numbers = [&] { return shown()->damageNumberInfoList.size(); };
    // The hit that kills still shows its number; after it, harm and healing that leave 0 health
    // add none.
    registry->setDamageInfo(id, {.amount = 60, .isDamage = true, .healhtAmount = 0});
    EXPECT_EQ(numbers(), 1);
    registry->setDamageInfo(id, {.amount = 5, .isDamage = true, .healhtAmount = 0});
    registry->setDamageInfo(id, {.amount = 5, .isDamage = false, .healhtAmount = 0});
    EXPECT_EQ(numbers(), 1);
    registry->setDamageInfo(id, {.amount = 100, .isDamage = false, .healhtAmount = 100});
    EXPECT_EQ(numbers(), 2);
    EXPECT_FALSE(shown()->isDead);
}

TEST_F(DamageNumbers, ACriticalWordSetsOffBeforeTheNumberItComesWith)
{
    // Standing still, each keeps the start that its motion drew within the radius: the word draws first.
    display->movementSpeed = 0;
    // Gives the number first and its word second, which is their order in the list and the reverse
    // of the order in which they draw their starts.
    const auto starts = [&] {
        const auto& numbers = shown()->damageNumberInfoList;
        const int count = numbers.size();
        return std::pair{numbers[count - 2]->damageNumberRectTransform->anchoredPosition(),
                         numbers[count - 1]->damageNumberRectTransform->anchoredPosition()};
    };
    // With no radius both start at the same point, which serves as the origin for the two
    // scattered starts below.
    display->maxRadiusToInstantiate = 0;
    registry->setDamageInfo(id, {.amount = 10, .isDamage = true, .healhtAmount = 50, .criticalDamageProbability = 1});
    const Vec2 origin = starts().first;
    display->maxRadiusToInstantiate = 10;

    Random::seed(7);
    const Vec2 first = Random::insideUnitCircle() * 10;
    const Vec2 second = Random::insideUnitCircle() * 10;
    // Seeding again with the same value makes the call repeat the two draws above. Another random
    // draw ahead of the starts would shift them and fail the test.
    Random::seed(7);
    registry->setDamageInfo(id, {.amount = 10, .isDamage = true, .healhtAmount = 50, .criticalDamageProbability = 1});
    const auto [number, word] = starts();
    EXPECT_EQ(shown()->damageNumberInfoList.last()->damageNumberText->text(), "CRITICAL!");
    EXPECT_NEAR(Vec2::distance(word, origin + first), 0, 1e-4f);
    EXPECT_NEAR(Vec2::distance(number, origin + second), 0, 1e-4f);
}

TEST_F(DamageNumbers, ACriticalHitAddsItsWordInBoldFlyingTheOtherWay)
{
    display->movementSpeed = 100;
    display->movementAmount = 40;
    display->maxRadiusToInstantiate = 0;
    display->useProjectileDirection = true;
    registry->setDamageInfo(id, {.amount = 10,
                                 .isDamage = true,
                                 .direction = Vec3(1, 0, 0),
                                 .healhtAmount = 50,
                                 .criticalDamageProbability = 1});
    // Fatal, because the references below need both entries.
    ASSERT_EQ(shown()->damageNumberInfoList.size(), 2);
    const auto& number = *shown()->damageNumberInfoList[0];
    const auto& word = *shown()->damageNumberInfoList[1];
    EXPECT_EQ(number.damageNumberText->text(), "10");
    EXPECT_EQ(word.damageNumberText->text(), "CRITICAL!");
    EXPECT_TRUE(word.damageNumberText->bold);
    EXPECT_EQ(word.damageNumberText->color(), display->damageColor);

    const float numberStart = number.damageNumberRectTransform->anchoredPosition().x;
    const float wordStart = word.damageNumberRectTransform->anchoredPosition().x;
    // Few enough frames for both to be still in flight, since their transforms are read again
    // afterwards.
    world.step(10);
    EXPECT_GT(number.damageNumberRectTransform->anchoredPosition().x, numberStart);
    EXPECT_LT(word.damageNumberRectTransform->anchoredPosition().x, wordStart);

    // Only exactly 1 is critical.
    registry->setDamageInfo(id,
                            {.amount = 10, .isDamage = true, .healhtAmount = 50, .criticalDamageProbability = 0.99f});
    EXPECT_EQ(shown()->damageNumberInfoList.last()->damageNumberText->text(), "10");
}

}
