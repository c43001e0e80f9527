#include "support/testing.h"

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

namespace Torvane {

namespace {

const std::filesystem::path sources = std::filesystem::path(TORVANE_TEST_FOLDER) / ".." / "src";

/// The folders of src/ that the engine layer may include from: its own.
bool isEngineInclude(const std::string& include)
{
    return include.starts_with("platform/");
}

/// The system headers that any layer may include: the C++ library's, and the few of the operating system's that the
/// engine's services rest on.
bool isStandardHeader(const std::string& header)
{
    static const std::set<std::string> system = {"unistd.h", "fcntl.h", "malloc.h", "cxxabi.h"};
    if (system.contains(header) || header.starts_with("sys/")) return true;
    // <vector>, <cstdint>: the C++ library names its headers without a folder or an extension.
    return header.find('/') == std::string::npos && header.find('.') == std::string::npos;
}

struct Include {
    std::string file;  ///< Relative to src/.
    int line = 0;
    std::string header;
    bool angled = false;  ///< <...> rather than "...".
};

std::vector<Include> includesUnder(const std::filesystem::path& folder)
{
    static const std::regex directive(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<Include> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
        std::ifstream file(entry.path());
        std::string text;
        for (int line = 1; std::getline(file, text); ++line) {
            std::smatch match;
            if (!std::regex_search(text, match, directive)) continue;
            found.push_back({std::filesystem::relative(entry.path(), sources).string(), line, match[2].str(),
                             match[1].str() == "<"});
        }
    }
    return found;
}

std::string describe(const std::vector<std::string>& faults)
{
    std::string text;
    for (const std::string& fault : faults) text += "\n  " + fault;
    return text;
}

}

TEST(EngineBoundary, GameplayIncludesNoLibraryHeader)
{
    std::vector<std::string> faults;
    for (const auto& folder : std::filesystem::directory_iterator(sources)) {
        if (!folder.is_directory() || folder.path().filename() == "platform") continue;
        for (const Include& include : includesUnder(folder.path())) {
            // The engine's headers that need a library's lie in folders named internal.
            const bool engineInternal =
                isEngineInclude(include.header) && include.header.find("/internal/") != std::string::npos;
            if ((include.angled && !isStandardHeader(include.header)) || engineInternal)
                faults.push_back(fmt::format("{}:{} includes {}", include.file, include.line, include.header));
        }
    }
    EXPECT_TRUE(faults.empty()) << "Only the engine layer, src/platform, may include a library's header or the "
                                   "engine's internal ones; gameplay reaches them through the engine:"
                                << describe(faults);
}

TEST(EngineBoundary, TheEngineIncludesNoGameplayHeader)
{
    std::vector<std::string> faults;
    for (const Include& include : includesUnder(sources / "platform"))
        if (!include.angled && include.header.find('/') != std::string::npos && !isEngineInclude(include.header))
            faults.push_back(fmt::format("{}:{} includes \"{}\"", include.file, include.line, include.header));
    EXPECT_TRUE(faults.empty()) << "The engine layer, src/platform, knows nothing of the gameplay above it:"
                                << describe(faults);
}

}
