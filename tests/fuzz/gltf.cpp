#include "fuzz/fuzz.h"
#include "platform/animation/internal/clips/clipFiles.h"
#include "platform/rendering/ModelData.h"

namespace Torvane::Fuzz {

namespace {

/// Where the files that a model names would lie; there are none, so that a name reaches no real file.
constexpr std::string_view noFolder = "/nonexistent-torvane-fuzz-folder";

}

/// As a model is read, and as the clips of a glTF file are.
void readGltf(Input input)
{
    try {
        (void)ModelData::readGltf(input, std::string(noFolder));
    } catch (const std::exception&) {
        // Refused: the game logs it and draws a placeholder.
    }
    try {
        (void)Animation::readGltfClips("fuzz.glb", std::string(textOf(input)), std::string(noFolder));
    } catch (const Fault&) {
        // Refused, with the file named.
    }
}

}
