#pragma once
#include "platform/navigation/OffMeshLink.h"
#include "platform/navigation/internal/PathFinder.h"

#include <DetourPathCorridor.h>

namespace Torvane {

/// Keeps a route valid while something else does the walking. Small moves only adjust it; it is planned again when
/// the walker strays, the destination changes or the mesh is rebuilt.
class PathFollower {
public:
    PathFollower();

    const std::optional<Vec3>& destination() const { return destination_; }
    void setDestination(Vec3 target);
    void reset();

    /// Leaves any link, and plans again from the next position it is given.
    void startOver();

    /// Takes the walker's position. What follows is as of the last call.
    void follow(Vec3 position, int areaMask);

    NavPathStatus status() const { return status_; }
    const std::optional<OffMeshLinkData>& link() const { return link_; }
    Vec3 nextCorner() const { return link_ ? link_->endPosition : nextCorner_; }
    bool isOnLastStretch() const { return !link_ && onLastStretch_; }
    float groundHeight() const { return corridor_.getPos()[1]; }
    float remainingDistance(int areaMask) const;

private:
    Vec3 positionOnMesh() const;
    bool hasLeftLink() const;
    bool advance(PathFinder& finder);
    void plan(PathFinder& finder);
    void lookAhead(PathFinder& finder);
    void enterLink(PathFinder& finder, dtPolyRef linkPolygon);

    dtPathCorridor corridor_;
    std::optional<Vec3> destination_;
    std::optional<OffMeshLinkData> link_;
    NavPathStatus status_ = NavPathStatus::invalid;
    Vec3 position_;
    Vec3 nextCorner_;
    bool onLastStretch_ = false;
    bool needsPlan_ = false;
    int meshVersion_ = 0;
    int areaMask_ = 0;
};

}
