/*
 * Builds a dispenser on the ground and follows its cycle: spawnObject puts a crate on the tray and
 * closes the main collider, and the crate's leaving opens it again while stock remains. The
 * fixture's takeOne runs that whole cycle, while tests about an occupied tray call spawnObject
 * themselves and step the world between calls. The count is read from the text on display, so the
 * tests cover what a player sees as well as the number behind it.
 */
#include "grab_gravity/dispenser/objectDistributorSystem.h"
#include "support/EventCount.h"
#include "support/testing.h"

namespace Torvane {
namespace {

struct Dispenser {
    explicit Dispenser(std::string_view settings = "")
    {
        world.build("extends: city/ground");
        // The settings land between the component's own braces: "spawnLimit: 2" gives {spawnLimit:
        // 2}, and the empty default gives {}, which overrides nothing in the template.
        dispenser = world.build<objectDistributorSystem>(fmt::format(R"(
            extends: devices/dispenser
            components:
              objectDistributorSystem: {{{}}}
        )",
                                                                     settings));
        world.step();
    }

    /// Gives a crate, and carries it off the tray.
    Ref<SceneObject> takeOne()
    {
        dispenser->spawnObject();
        world.step(3);
        const Ref<SceneObject> given = dispenser->currentObjectSpawned;
        if (given) given->transform()->setPosition({3, 0.5f, 3});
        // The tray's state is checked after these steps, since moving the crate does not by itself
        // tell the dispenser that it has gone.
        world.step(3);
        return given;
    }

    std::string units() const { return dispenser->unitsText->text(); }

    TestWorld world;
    Ref<objectDistributorSystem> dispenser;
};

TEST(Dispenser, EachUseGivesACrateAndTheCountGoesDown)
{
    Dispenser dispenser;
    EXPECT_EQ(dispenser.units(), "5");
    const auto crate = dispenser.takeOne();
    ASSERT_TRUE(crate);
    EXPECT_EQ(crate->name(), "Small Crate");
    EXPECT_EQ(dispenser.units(), "4");
    // Ready again once the crate has left the tray.
    EXPECT_FALSE(dispenser.dispenser->objectSpawned);
    EXPECT_TRUE(dispenser.dispenser->mainCollider->enabled());
}

TEST(Dispenser, WhileACrateLiesOnTheTrayItCannotBeUsed)
{
    Dispenser dispenser;
    dispenser.dispenser->spawnObject();
    dispenser.world.step(3);
    EXPECT_TRUE(dispenser.dispenser->objectSpawned);
    EXPECT_FALSE(dispenser.dispenser->mainCollider->enabled());
}

// Called on by other events past its stock, it would count below zero and then never close as empty.
TEST(Dispenser, AnEmptyDispenserGivesNothingMoreAndStaysShut)
{
    Dispenser dispenser("spawnLimit: 2");
    EventCount empty(dispenser.dispenser->eventOnEmptyUnits);
    ASSERT_TRUE(dispenser.takeOne());
    ASSERT_TRUE(dispenser.takeOne());
    EXPECT_EQ(empty(), 1);
    EXPECT_FALSE(dispenser.dispenser->mainCollider->enabled());

    // A direct call gets past the closed collider, so the refusal has to come from spawnObject
    // itself.
    dispenser.dispenser->spawnObject();
    dispenser.world.step(3);
    EXPECT_FALSE(dispenser.dispenser->objectSpawned);
    EXPECT_EQ(dispenser.dispenser->currentUnitsAmount, 0);
    EXPECT_EQ(dispenser.units(), "0");
    EXPECT_TRUE(dispenser.world.logged("is empty and gives nothing"));
}

TEST(Dispenser, WithoutAStockItHidesItsCount)
{
    Dispenser dispenser("useSpawnLimit: false");
    EXPECT_FALSE(dispenser.dispenser->unitsText->object()->activeSelf());
    // Seven is two more than the five that the first test starts with, so a stock still being
    // counted would run out here.
    for (int i = 0; i < 7; i++) EXPECT_TRUE(dispenser.takeOne());
}

TEST(Dispenser, OnlyTheNewestCrateClosesIt)
{
    Dispenser dispenser;
    dispenser.dispenser->spawnObject();
    dispenser.world.step(3);
    const auto first = dispenser.dispenser->currentObjectSpawned;
    // Called while the first crate still lies on the tray, which leaves two there and makes the
    // second the current one.
    dispenser.dispenser->spawnObject();
    dispenser.world.step(3);
    const auto second = dispenser.dispenser->currentObjectSpawned;
    ASSERT_NE(first, second);

    first->transform()->setPosition({-3, 0.5f, 3});
    dispenser.world.step(3);
    EXPECT_TRUE(dispenser.dispenser->objectSpawned);
    second->transform()->setPosition({3, 0.5f, 3});
    dispenser.world.step(3);
    EXPECT_FALSE(dispenser.dispenser->objectSpawned);
}

}
}
