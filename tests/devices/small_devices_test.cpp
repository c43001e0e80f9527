#include "devices/stations/vendingMachine.h"
#include "support/testing.h"

namespace Torvane {
namespace {

int copiesNamed(std::string_view name)
{
    int count = 0;
    for (const auto& root : rootObjects())
        if (root->name() == name && root->activeSelf()) count++;
    return count;
}

TEST(SmallDevices, AVendingMachineCountsEveryRequestAndStopsOneShortOfItsLimit)
{
    struct Case {
        bool useLimit;
        int limit;
        int requests;
        int copies;
    };
    // The count grows before it is checked, refused requests included: a limit of N gives N - 1.
    for (const auto& [useLimit, limit, requests, copies] : {
             Case{true, 3, 5, 2},
             Case{true, 1, 2, 0},
             Case{true, 2, 1, 1},
             Case{false, 1, 4, 4},
         }) {
        SCOPED_TRACE(testing::Message() << "limit " << limit << (useLimit ? "" : " unused"));
        TestWorld world;
        const auto machine = world.add<vendingMachine>("Machine");
        machine->objectToSpawn = world.build("{name: Soda Can, active: false}");
        machine->useSpawnLimitAmount = useLimit;
        machine->spawnLimitAmount = limit;

        for (int request = 0; request < requests; request++) machine->getObject();
        EXPECT_EQ(copiesNamed("Soda Can"), copies);
        EXPECT_EQ(machine->currentSpawnAmount, useLimit ? requests : 0);
    }
}

TEST(SmallDevices, AVendingMachineListCountsEachTemplateAgainstTheLimit)
{
    TestWorld world;
    const auto machine = world.add<vendingMachine>("Machine");
    machine->spawnObjectList = true;
    machine->objectListToSpawn = {world.build("{name: Apple, active: false}"),
                                  world.build("{name: Pear, active: false}")};
    machine->useSpawnLimitAmount = true;
    machine->spawnLimitAmount = 4;

    machine->getObject();  // Counts 1 and 2: both given.
    machine->getObject();  // Counts 3 and 4: the apple only.
    EXPECT_EQ(copiesNamed("Apple"), 2);
    EXPECT_EQ(copiesNamed("Pear"), 1);
    EXPECT_EQ(machine->currentSpawnAmount, 4);
}

}
}
