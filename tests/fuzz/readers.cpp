// One program for every reader that takes outside files, chosen by `--reader=NAME`. libFuzzer passes over flags that
// start with "--", and hands them on to the processes that it forks. tools/fuzz runs it.

#include "fuzz/fuzz.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace Torvane::Fuzz {

void readRecords(Input input);
void readYaml(Input input);
void buildScene(Input input);
void readScript(Input input);
void readLocalization(Input input);
void readPreferences(Input input);
void readPng(Input input);
void readGltf(Input input);
void readVideo(Input input);

namespace {

struct Reader {
    std::string_view name;
    void (*read)(Input input);
};

constexpr Reader readers[] = {
    {"records", readRecords},
    {"yaml", readYaml},
    {"scene", buildScene},
    {"script", readScript},
    {"localization", readLocalization},
    {"preferences", readPreferences},
    {"png", readPng},
    {"gltf", readGltf},
    {"video", readVideo},
};

void (*chosen)(Input input) = nullptr;

std::string scratch;

[[noreturn]] void refuse(std::string_view problem)
{
    std::fprintf(stderr, "%.*s\nusage: torvane_fuzz --reader=NAME [libFuzzer's flags] [CORPUS...]\nreaders:",
                 int(problem.size()), problem.data());
    for (const Reader& reader : readers) std::fprintf(stderr, " %.*s", int(reader.name.size()), reader.name.data());
    std::fprintf(stderr, "\n");
    std::exit(2);
}

}

const std::string& scratchFolder()
{
    if (scratch.empty()) {
        std::string folder = std::filesystem::temp_directory_path() / "torvane-fuzz-XXXXXX";
        if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make a scratch folder");
        scratch = std::move(folder);
        // libFuzzer often ends by _Exit, which skips this: tools/fuzz gives it a TMPDIR of its own, and removes that.
        std::atexit([] { std::filesystem::remove_all(scratch); });
    }
    return scratch;
}

ScratchWorld::ScratchWorld() : world({.seed = 1, .dataFolder = scratchFolder()}) {}

}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    using namespace Torvane;
    constexpr std::string_view flag = "--reader=";
    for (int index = 1; index < *argc; ++index) {
        const std::string_view argument = (*argv)[index];
        if (!argument.starts_with(flag)) continue;
        for (const Fuzz::Reader& reader : Fuzz::readers) {
            if (reader.name == argument.substr(flag.size())) Fuzz::chosen = reader.read;
        }
        if (!Fuzz::chosen) Fuzz::refuse(fmt::format("no reader is called '{}'", argument.substr(flag.size())));
    }
    if (!Fuzz::chosen) Fuzz::refuse("which reader?");

    // Messages about the inputs' mistakes are the expected outcome; only a crash or a sanitizer's report is news.
    Log::setTerminalLevel(std::nullopt);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace Torvane::Fuzz;
    chosen({data, size});
    // Emptied rather than removed: making a folder for each input would take most of the time.
    if (!scratch.empty()) {
        for (const auto& entry : std::filesystem::directory_iterator(scratch))
            std::filesystem::remove_all(entry.path());
    }
    return 0;
}
