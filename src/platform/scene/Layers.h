#pragma once
#include "platform/standard.h"

namespace Torvane {

/// A set of layers. Asset files give it as a list of names, `all`, or `{except: [names]}`.
struct LayerMask {
    int bits = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int bits) : bits(bits) {}

    static constexpr LayerMask all() { return ~0; }
    static constexpr LayerMask only(int layer) { return layer >= 0 && layer < 32 ? static_cast<int>(1u << layer) : 0; }

    /// Unknown names add nothing.
    static LayerMask named(std::initializer_list<std::string_view> names);

    constexpr bool contains(int layer) const { return (bits & only(layer).bits) != 0; }
    constexpr bool empty() const { return bits == 0; }

    constexpr LayerMask operator~() const { return ~bits; }
    friend constexpr LayerMask operator|(LayerMask a, LayerMask b) { return a.bits | b.bits; }
    friend constexpr LayerMask operator&(LayerMask a, LayerMask b) { return a.bits & b.bits; }
    friend constexpr bool operator==(LayerMask, LayerMask) = default;
};

/// The layers named in assets/project.yaml.
namespace Layers {

inline constexpr int count = 32;
inline constexpr int defaultLayer = 0;
inline constexpr int ignoreRaycast = 2;

/// -1 when there is no such layer.
int indexOf(std::string_view name);
const std::string& nameOf(int layer);

}

}
