#pragma once

namespace Torvane {

/// The walker that a navigation mesh is built for. Lengths are in metres.
struct NavMeshSettings {
    float agentRadius = 0.4f;  ///< The mesh keeps this far from walls and drops.
    float agentHeight = 1.8f;
    float stepHeight = 0.4f;
    float maxSlope = 45;  ///< Degrees.
    float cellSize = 0.2f;  ///< The smallest detail seen. Halving it makes building four times slower.

    bool operator==(const NavMeshSettings& other) const = default;
};

}
