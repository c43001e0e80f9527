#include "support/testing.h"

#include "platform/app/LargePageHeap.h"

#include <sys/prctl.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>

namespace Torvane {
namespace {

/// A range of this process's memory and whether the kernel may back it with transparent huge pages.
struct Mapping {
    std::uintptr_t from = 0;
    std::uintptr_t to = 0;
    bool largePages = false;
};

std::vector<Mapping> mappings()
{
    std::vector<Mapping> result;
    std::ifstream smaps("/proc/self/smaps");
    for (std::string line; std::getline(smaps, line);) {
        std::uintptr_t from = 0, to = 0;
        char dash = 0;
        if (std::istringstream range(line); range >> std::hex >> from >> dash >> to && dash == '-') {
            result.push_back({.from = from, .to = to});
        } else if (line.starts_with("THPeligible:") && !result.empty()) {
            result.back().largePages = line.find('1') != std::string::npos;
        }
    }
    return result;
}

/// Whether the kernel may back this byte with large pages.
bool inLargePages(const std::vector<Mapping>& memory, std::uintptr_t byte)
{
    for (const Mapping& mapping : memory)
        if (mapping.from <= byte && byte < mapping.to) return mapping.largePages;
    return false;
}

/// How many of the blocks lie in memory that the kernel may back with large pages, from their first byte to their last:
/// a block may span two mappings where the heap grew.
template <typename Blocks> int inLargePages(const Blocks& blocks, std::size_t size)
{
    const std::vector<Mapping> memory = mappings();
    int count = 0;
    for (const auto& block : blocks) {
        const auto first = reinterpret_cast<std::uintptr_t>(block.get());
        count += inLargePages(memory, first) && inLargePages(memory, first + size - 1);
    }
    return count;
}

/// What the kernel says of transparent huge pages, "[never]" among them when they are off.
std::string largePagesSetting()
{
    std::ifstream file("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string text;
    std::getline(file, text);
    return text;
}

TEST(LargePageHeap, BlocksAskedForAfterStartUpLieInMemoryTheKernelMayBackWithLargePages)
{
    // Whatever ran before this test has set the heap up: the first block of the process does it.
    switch (LargePageHeap::state()) {
    case LargePageHeap::State::NotHere:
        GTEST_SKIP() << "large pages are for Linux with the C library's allocator, and not under the address sanitizer";
    case LargePageHeap::State::ForeignAllocator:
        GTEST_SKIP() << "another allocator serves malloc here, and the heap did not grow when asked";
    case LargePageHeap::State::OfferedNone: {
        const std::string setting = largePagesSetting();
        if (prctl(PR_GET_THP_DISABLE, 0, 0, 0, 0) > 0)
            GTEST_SKIP() << "transparent huge pages are turned off for this process";
        EXPECT_EQ(setting.find("[always]"), std::string::npos) << "the kernel offers transparent huge pages";
        EXPECT_EQ(setting.find("[madvise]"), std::string::npos) << "the kernel offers transparent huge pages";
        GTEST_SKIP() << "this system offers no transparent huge pages (\"" << setting << "\")";
    }
    default: break;
    }
    ASSERT_EQ(LargePageHeap::state(), LargePageHeap::State::On);

    // Small blocks such as the scene's objects, big ones such as the physics' lists of pairs, and enough of them to
    // make the heap grow past what it grew by at start-up.
    struct Case {
        int count;
        std::size_t size;
    };
    for (const Case& blocks : {Case{.count = 20000, .size = 200}, Case{.count = 4, .size = 12 << 20},
                               Case{.count = 80, .size = 1 << 20}, Case{.count = 20000, .size = 300}}) {
        std::vector<std::unique_ptr<char[]>> made;
        for (int index = 0; index < blocks.count; ++index) made.emplace_back(new char[blocks.size]);
        // A few may be cut from the first pages of the heap, which were in use before the set-up.
        EXPECT_GE(inLargePages(made, blocks.size), blocks.count * 99 / 100)
            << blocks.count << " blocks of " << blocks.size << " bytes";
    }
}

}
}
