#pragma once

namespace Torvane {

/// Ways in which the simulation may not move a body: along the world's axes, and about the body's own.
/// Combine them with `|`.
enum class RigidbodyConstraints {
    none = 0,
    freezePositionX = 1,
    freezePositionY = 2,
    freezePositionZ = 4,
    freezeRotationX = 8,
    freezeRotationY = 16,
    freezeRotationZ = 32,
    freezePosition = 7,
    freezeRotation = 56,
    freezeAll = 63,

    // Common combinations, for asset files
    turnAboutY = 40,  ///< Moves freely and stays upright.
    slideAlongY = 61,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b)
{
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b)
{
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) & static_cast<int>(b));
}

constexpr RigidbodyConstraints operator~(RigidbodyConstraints a)
{
    return static_cast<RigidbodyConstraints>(~static_cast<int>(a)) & RigidbodyConstraints::freezeAll;
}

}
