#pragma once
#include "platform/rendering/MeshData.h"

#include <optional>
#include <string_view>

namespace Torvane {

/// The built-in shape of that name (see `Mesh`), or nothing.
std::optional<MeshData> primitiveNamed(std::string_view name);

}
