#pragma once
#include "platform/navigation/internal/PathFinder.h"
#include "platform/navigation/internal/TileSet.h"
#include "platform/scene/World.h"

namespace Torvane {

/// A world's navigation mesh, built from its scene when it is first needed and again after a change.
class NavWorld : public System {
public:
    NavPath scratchPath;  ///< For queries that want only a path's length.

    NavWorld();

    static NavWorld& current() { return World::current().system<NavWorld>(); }

    void invalidate() { upToDate_ = false; }
    void buildIfNeeded();

    /// Ready for queries on an up-to-date mesh.
    PathFinder& finder(int areaMask);

    /// Grows with every build.
    int version() const { return version_; }

private:
    TileSet tiles_;
    PathFinder finder_;
    bool upToDate_ = false;
    int version_ = 0;
};

}
