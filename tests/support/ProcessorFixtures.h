#pragma once
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace Torvane {

/// Files that one processor writes and the other must read alike: the phone's is 64-bit Arm, the desktop's x86-64.
/// Each keeps its own copy in tests/fixtures/processors/, which
///     TORVANE_MAKE_FIXTURES=1 torvane_tests --gtest_filter='*OnEveryProcessor*'
/// writes again for the processor that runs it (an arm64 build under qemu-aarch64-static).
namespace ProcessorFixtures {

#if defined(__aarch64__)
inline constexpr const char* here = "arm64";
#else
inline constexpr const char* here = "x86-64";
#endif
inline const std::vector<std::string> processors = {"x86-64", "arm64"};

inline bool making()
{
    return std::getenv("TORVANE_MAKE_FIXTURES") != nullptr;
}

inline std::string path(const std::string& processor, const std::string& name)
{
    return std::string(TORVANE_TEST_FOLDER) + "/fixtures/processors/" + processor + "/" + name;
}

/// The whole file, or nothing when there is none.
inline std::string read(const std::string& file)
{
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

/// Keeps `content` as this processor's copy of `name`.
inline void keep(const std::string& name, const std::string& content)
{
    const std::filesystem::path copy = path(here, name);
    std::filesystem::create_directories(copy.parent_path());
    std::ofstream(copy, std::ios::binary) << content;
}

/// Where two texts part, or -1 if they are the same.
inline long firstDifference(const std::string& one, const std::string& other)
{
    const auto [at, _] = std::mismatch(one.begin(), one.end(), other.begin(), other.end());
    return at == one.end() && one.size() == other.size() ? -1 : at - one.begin();
}

}
}
