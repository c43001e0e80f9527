/*
 * Checks how object handles, lists, kind queries and seeded random draws behave at their edges: a
 * slot used again, a list changed under its own loop, a bad index, an empty range. The tests that
 * touch scene objects or random draws set up a TestWorld first, while the list tests and the
 * object table test run without one. Two tests measure allocation by starting an AllocationCounter
 * after the set-up and reading it before any expectation runs, so that only the code between the
 * two is counted.
 */
#include "platform/app/AllocationCounter.h"
#include "support/testing.h"

namespace Torvane {
namespace {

using testing::ElementsAre;

template <class T> std::vector<T> toVector(const List<T>& list)
{
    std::vector<T> result;
    for (const T& value : list) result.push_back(value);
    return result;
}

TEST(Ref, StaysMissingWhenItsSlotIsUsedAgain)
{
    TestWorld world;
    const Ref<SceneObject> first = createObject("First");
    destroy(first);
    // Destruction is deferred: the handle still reads as present right after the request, and goes
    // missing once the world has stepped.
    EXPECT_TRUE(first);
    world.step();

    // So many new objects make it likely that the freed slot is taken again; a handle that
    // compared the slot alone would then come back to life as one of them.
    for (int index = 0; index < 5000; ++index) createObject("Later");
    EXPECT_FALSE(first);
    EXPECT_TRUE(first == nullptr);
    EXPECT_THROW(first->name(), Fault);
}

TEST(List, LoopVisitsWhatWasThereWhileItsBodyChangesTheList)
{
    List<std::string> names{"a long name that is not stored in place", "b", "c"};
    std::vector<std::string> visited;
    for (const std::string& name : names) {
        // The loop must go on over the three names it began with. A loop that held a reference
        // into the list's own storage would read freed text here.
        names.clear();
        for (int index = 0; index < 100; ++index) names.add("new");
        visited.push_back(name);
    }
    EXPECT_THAT(visited, ElementsAre("a long name that is not stored in place", "b", "c"));
    // Each pass clears before it adds, so three passes leave 100 entries, not 300.
    EXPECT_EQ(names.size(), 100);
}

TEST(List, CopiesByValueAndRefusesBadIndices)
{
    List<int> original{3, 1, 2};
    List<int> copy = original;
    copy[0] = 9;
    // Adding a list to itself must take the three entries it had at the start, even if growth
    // moves the storage.
    copy.addAll(copy);
    original.sort();

    EXPECT_THAT(toVector(original), ElementsAre(1, 2, 3));
    EXPECT_THAT(toVector(copy), ElementsAre(9, 1, 2, 9, 1, 2));
    EXPECT_THROW(original[3], Fault);
    EXPECT_THROW(original.removeAt(-1), Fault);
    EXPECT_THROW(List<bool>().last(), Fault);
    EXPECT_THROW(*Shared<int>(), Fault);
}

TEST(Object, AnswersWhatKindItIsWithoutAllocatingOnceAskedAtAll)
{
    // Code looks for a new kind of component on an object in the middle of play, as a gun at its first shot does.
    TestWorld world;
    const Ref<SceneObject> holder = createObject("Holder");
    const Ref<Component> asked = holder->addComponent<AudioSource>();
    const std::vector<const ClassInfo*> kinds = Reflection::classesDerivedFrom(classOf<Component>());
    ASSERT_GT(kinds.size(), 100);
    // Asked before the counter starts, so that whatever the first question has to prepare is not
    // counted.
    EXPECT_TRUE(asked->is(classOf<AudioSource>()));

    const AllocationCounter allocations;
    int components = 0;
    for (const ClassInfo* kind : kinds) components += asked->is(*kind) ? 1 : 0;
    const std::int64_t counted = allocations.count();
    EXPECT_GE(components, 2) << "an audio source is a component and itself";
    EXPECT_EQ(counted, 0);
}

TEST(Object, MadeAfterRoomIsMadeTakesItsSlotWithoutAllocating)
{
    // Room for more than the table of living objects holds, as a big scene asks before its play: it is made beyond
    // those that stand, so that none of the objects that come after it grows the table.
    struct Bare final : Object {
        const std::string& name() const override
        {
            static const std::string name = "Bare";
            return name;
        }
    };
    constexpr size_t count = 20000;
    // The optionals hold room for each object without constructing one, so emplace below allocates
    // only if making the object itself does.
    std::vector<std::optional<Bare>> made(count);
    Object::makeRoom(count);

    const AllocationCounter allocations;
    for (std::optional<Bare>& bare : made) bare.emplace();
    const std::int64_t counted = allocations.count();
    EXPECT_EQ(counted, 0);
    EXPECT_TRUE(std::ranges::all_of(made, [](const std::optional<Bare>& bare) { return bare->isAlive(); }));
}

TEST(Random, RepeatsForASeedAndExcludesTheTopOfIntegerRanges)
{
    const auto draw = [](uint64_t seed) {
        TestWorld world(seed);
        std::vector<int> values;
        for (int index = 0; index < 200; ++index) values.push_back(Random::range(-1, 2));
        // An empty range gives its lower bound instead of failing.
        EXPECT_EQ(Random::range(4, 4), 4);
        return values;
    };
    const std::vector<int> values = draw(7);
    EXPECT_EQ(values, draw(7));
    EXPECT_NE(values, draw(8));
    EXPECT_EQ(std::ranges::min(values), -1);
    EXPECT_EQ(std::ranges::max(values), 1);
}

}
}
