#pragma once
#include "platform/gameplay.h"

#include <span>

// What the readers' fuzz targets share.
namespace Torvane::Fuzz {

using Input = std::span<const uint8_t>;

inline std::string_view textOf(Input input)
{
    return {reinterpret_cast<const char*>(input.data()), input.size()};
}

/// A folder for readers that take a path, empty as each input begins.
const std::string& scratchFolder();

/// A headless world whose data folder is the scratch folder, as it stands when the world begins.
struct ScratchWorld {
    ScratchWorld();
    World world;
};

}
