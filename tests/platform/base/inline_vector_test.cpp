/*
 * Runs 3000 random operations on an InlineVector with three inline entries and on a std::vector
 * side by side, and compares the two after each round. The sizes wander around the inline limit,
 * so that entries change between inline and heap storage many times. The dice have a fixed seed,
 * so a failure comes back in the same round.
 */
#include "platform/base/InlineVector.h"
#include "support/testing.h"

#include <random>

namespace Torvane {
namespace {

template <size_t Inline> std::vector<int> toVector(const InlineVector<int, Inline>& values)
{
    return {values.begin(), values.end()};
}

TEST(InlineVector, KeepsTheEntriesOfAVectorAcrossTheMoveToTheHeapAndBack)
{
    std::mt19937 dice(11);
    const auto roll = [&](size_t count) { return static_cast<size_t>(dice() % count); };
    InlineVector<int, 3> values;
    std::vector<int> expected;

    for (int round = 0; round < 3000; ++round) {
        const int value = round;
        switch (roll(8)) {
        case 0:
        case 1: values.push_back(value), expected.push_back(value); break;
        case 2: {
            // One more than the size, so that the place may also be the end, and so that an empty
            // vector does not make roll take a remainder by zero.
            const size_t place = roll(expected.size() + 1);
            values.insert(values.begin() + place, value);
            expected.insert(expected.begin() + static_cast<ptrdiff_t>(place), value);
            break;
        }
        case 3:
            // There is nothing to remove, and roll(0) below would divide by zero.
            if (expected.empty()) break;
            if (roll(2)) {
                values.pop_back(), expected.pop_back();
            } else {
                const size_t place = roll(expected.size());
                values.erase(values.begin() + place);
                expected.erase(expected.begin() + static_cast<ptrdiff_t>(place));
            }
            break;
        case 4: {
            // Moved and copied, inline or on the heap, each side keeps what it should.
            InlineVector<int, 3> moved = std::move(values);
            EXPECT_TRUE(values.empty());
            const InlineVector<int, 3> copy = moved;
            values = copy;
            ASSERT_EQ(toVector(moved), expected) << "round " << round;
            break;
        }
        case 5: {
            InlineVector<int, 3> other;
            // The target holds an entry of its own, which the move must drop: a leftover -1 would
            // show in the comparison after the switch.
            other.push_back(-1);
            other = std::move(values);
            values = std::move(other);
            break;
        }
        case 6: {
            // Sizes 0 to 7 lie on both sides of the inline three, and growth must fill with zeros
            // as std::vector does.
            const size_t size = roll(8);
            values.resize(size), expected.resize(size);
            break;
        }
        default:
            if (expected.size() > 12) values.resize(1), expected.resize(1);
        }
        ASSERT_EQ(toVector(values), expected) << "round " << round;
        ASSERT_EQ(values.size(), expected.size());
    }
}

}
}
