#pragma once
#include "platform/standard.h"

namespace Torvane {

/// What assets/project.yaml says.
struct Project {
    struct Scene {
        std::string name;
        std::string file;
    };

    std::vector<Scene> scenes;  ///< By build index.
    std::vector<std::string> layers;
    std::vector<std::string> tags;
    std::vector<std::array<int, 2>> ignoredCollisions;  ///< Pairs of layers.
    std::vector<std::array<int, 2>> queriedAs;  ///< Pairs of layers: the first, and the one queries take it for.

    static Project& get();
};

}
