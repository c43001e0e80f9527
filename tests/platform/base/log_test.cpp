#include "support/testing.h"

#include "platform/app/AllocationCounter.h"

#include <charconv>

namespace Torvane {
namespace {

/// Counts how often the log formats it, which is where a line's cost lies.
struct Formatted {
    static inline int count = 0;
    int value = 0;
};

}
}

template <> struct fmt::formatter<Torvane::Formatted> {
    constexpr auto parse(fmt::format_parse_context& context) { return context.begin(); }
    auto format(const Torvane::Formatted& formatted, fmt::format_context& context) const
    {
        ++Torvane::Formatted::count;
        char digits[16];
        const auto end = std::to_chars(digits, digits + sizeof digits, formatted.value).ptr;
        return std::copy(digits, end, context.out());
    }
};

namespace Torvane {
namespace {

// Outside a world nobody listens; the terminal is the only reader left.
class LogReaders : public testing::Test {
protected:
    ~LogReaders() override
    {
        Log::setTerminalLevel(std::getenv("TORVANE_LOG") ? std::optional(LogLevel::info) : std::nullopt);
    }
};

TEST_F(LogReaders, ALineThatNobodyReadsIsNeitherFormattedNorAllocated)
{
    Log::setTerminalLevel(LogLevel::error);
    Formatted::count = 0;
    const std::string name(64, 'x');  // Longer than any small-string buffer.

    const AllocationCounter allocations;
    for (int step = 0; step < 100; ++step) {
        Log::info("{} took {} steps", name, Formatted{step});
        Log::warning("{} is {}", name, Formatted{step});
    }
    EXPECT_EQ(allocations.count(), 0);
    EXPECT_EQ(Formatted::count, 0);
}

TEST_F(LogReaders, ALineThatIsShownOrHeardKeepsItsText)
{
    Log::setTerminalLevel(std::nullopt);
    Formatted::count = 0;
    TestWorld world;
    Log::info("Main Manager {} added at {}", std::string("Map"), Formatted{3});
    EXPECT_TRUE(world.logged("Main Manager Map added at 3"));
    EXPECT_EQ(Formatted::count, 1);

    // A fault is counted by its text, so it is written out whoever reads it.
    const int faults = Log::faultCount();
    Log::messageReceived().clear();
    Log::fault("{} broke", Formatted{7});
    EXPECT_EQ(Log::faultCount(), faults + 1);
    EXPECT_EQ(Formatted::count, 2);
}

// The notes that every copy of a template writes alike, as a scene bakes, reach the log once while the bake lasts;
// a fault is counted each time, and once the bake is over a line is written again.
TEST_F(LogReaders, WhileEachLineOnceLastsALineIsWrittenOnlyTheFirstTime)
{
    Log::setTerminalLevel(std::nullopt);
    TestWorld world;
    std::vector<std::string> heard;
    Log::messageReceived().addListener(nullptr, [&](std::string line, LogLevel) { heard.push_back(line); });
    const int faults = Log::faultCount();
    {
        const Log::EachLineOnce outer;
        Log::info("Chest assigned");
        {
            const Log::EachLineOnce inner;
            Log::info("Chest assigned");
            Log::warning("Hips assigned");
        }
        Log::warning("Hips assigned");
        Log::fault("no parent");
        Log::fault("no parent");
    }
    Log::info("Chest assigned");
    EXPECT_THAT(heard, testing::ElementsAre("Chest assigned", "Hips assigned", "no parent", "Chest assigned"));
    EXPECT_EQ(Log::faultCount(), faults + 2);
    world.takeFaults();
}

// A line may quote a setting or a file that somebody made huge; the log keeps its start and says how long it was.
TEST_F(LogReaders, AHugeLineIsCutToItsStartAndItsSize)
{
    Log::setTerminalLevel(std::nullopt);
    TestWorld world;
    Log::warning("WARNING: the language {} is unknown", std::string(10 << 20, 'x'));
    ASSERT_FALSE(world.loggedLines().empty());
    const std::string& line = world.loggedLines().back();
    EXPECT_LE(line.size(), 1100u);
    EXPECT_TRUE(line.starts_with("WARNING: the language xxx"));
    EXPECT_TRUE(line.ends_with("xxx\u2026 (10,485,793 bytes)")) << line.substr(line.size() - 40);
}

}
}
