#pragma once
#include "platform/standard.h"

namespace Torvane {

/// Names an animator's parameter or state in a call: either the name itself or its `Animator::stringToHash`.
struct AnimatorId {
    int hash = 0;
    std::string_view name;  ///< For messages; empty when only the hash was given.

    constexpr AnimatorId(int hash) : hash(hash) {}
    constexpr AnimatorId(std::string_view name) : hash(hashOf(name)), name(name) {}
    constexpr AnimatorId(const char* name) : AnimatorId(std::string_view(name)) {}
    AnimatorId(const std::string& name) : AnimatorId(std::string_view(name)) {}

    /// FNV-1a, except that the empty name gives 0.
    static constexpr int hashOf(std::string_view name)
    {
        std::uint32_t hash = 2166136261u;
        for (char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619u;
        return name.empty() ? 0 : static_cast<int>(hash);
    }
};

}
