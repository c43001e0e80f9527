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

    static Project& get();
};

}
