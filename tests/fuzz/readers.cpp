// One program for every reader that takes outside files, chosen by `--reader=NAME`. libFuzzer passes over flags that
// start with "--", and hands them on to the processes that it forks. tools/fuzz runs it.

#include "fuzz/fuzz.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace Torvane::Fuzz {

void readRecords(Input input);
void readYaml(Input input);
void buildScene(Input input);
void readScript(Input input);
void readLocalization(Input input);
void readPreferences(Input input);
void readPng(Input input);
void readGltf(Input input);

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
};

void (*chosen)(Input input) = nullptr;

std::string makeScratchFolder()
{
    std::string folder = std::filesystem::temp_directory_path() / fmt::format("torvane-fuzz-{}-XXXXXX", getpid());
    if (!mkdtemp(folder.data())) std::exit(3);
    std::atexit([] { std::filesystem::remove_all(scratchFolder()); });
    return folder;
}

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
    static const std::string folder = makeScratchFolder();
    return folder;
}

void clearScratchFolder()
{
    for (const auto& entry : std::filesystem::directory_iterator(scratchFolder()))
        std::filesystem::remove_all(entry.path());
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
    Torvane::Fuzz::chosen({data, size});
    return 0;
}
