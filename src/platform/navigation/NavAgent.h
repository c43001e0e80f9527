#pragma once
#include "platform/navigation/NavPath.h"
#include "platform/navigation/OffMeshLink.h"

namespace Torvane {

class PathFollower;

/// Keeps a path from wherever its transform is to a destination, and says which way to go. It only plans, leaving the
/// moving to a character controller, unless `movesTransform` is set. Disabling it drops its path.
class NavAgent : public Component {
public:
    float speed = 3.5f;  ///< Metres a second: the length of the desired velocity.
    float stoppingDistance = 0;  ///< Metres from the destination at which the agent stops.
    bool autoBraking = true;  ///< Slows down over the last stretch.
    int areaMask = allNavAreas;
    bool movesTransform = false;
    float angularSpeed = 360;  ///< Degrees a second, when it moves its transform.
    bool autoTraverseOffMeshLink = true;  ///< Off: an agent that moves its transform waits at the start of a link.

    NavAgent();
    ~NavAgent() override;

    // Where to go

    /// False, with no other effect, on a disabled agent. The path is ready as soon as it is asked about.
    bool setDestination(Vec3 target);
    /// The agent's own position when it has none.
    Vec3 destination() const;
    void resetPath();

    /// A stopped agent keeps its path, but wants no velocity.
    bool isStopped() const { return stopped_; }
    void setStopped(bool stopped) { stopped_ = stopped; }

    /// Puts the transform there, leaves any link, and plans afresh for the same destination.
    void warp(Vec3 position);

    // How it is going

    /// Level, and zero when stopped, arrived or without a path.
    Vec3 desiredVelocity();
    /// The next corner; the agent's own position without a path.
    Vec3 steeringTarget();
    /// Along the path; 0 without one.
    float remainingDistance();
    bool hasPath();
    NavPathStatus pathStatus();
    bool isOnNavMesh() const;

    /// A path from here, or from the far end of the link being crossed. The agent's own path stays as it is.
    bool calculatePath(Vec3 target, NavPath& path);

    // Off-mesh links. An agent is on one from reaching its start until it reaches its end or is told that it has.

    bool isOnOffMeshLink();
    /// All zero when it is on none.
    OffMeshLinkData currentOffMeshLink();
    /// An agent that moves its transform is also put at the link's end.
    void completeOffMeshLink();

protected:
    void onUpdate() override;
    void onDisable() override;

private:
    /// Brought up to date with the transform, so an agent that nobody asks costs nothing.
    PathFollower& follower();
    void turnTowards(Vec3 direction);

    std::unique_ptr<PathFollower> follower_;
    bool stopped_ = false;
};

}
