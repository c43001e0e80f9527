#pragma once
#include "platform/animation/AnimationClip.h"
#include "platform/animation/internal/clips/Timeline.h"
#include "platform/animation/internal/clips/Track.h"
#include "platform/animation/internal/pose/RigidPose.h"

#include <variant>

namespace Torvane {

namespace Animation {

/// The node whose keys an animator takes as root motion.
inline constexpr std::string_view rootNodeName = "Root";

/// A call by name on the animated object, made when playback passes a point.
struct ClipEvent {
    float phase = 0;  ///< 0 to 1.
    std::string method;
    std::variant<std::monostate, bool, int, float, std::string> argument;

    void send(SceneObject& receiver) const;
};

struct ClipData {
    float length = 0;  ///< Seconds.
    ClipWrap wrap = ClipWrap::once;
    std::vector<Track> tracks;
    std::vector<ClipEvent> events;

    /// Takes a track whose keys are complete, and lengthens the clip to hold it.
    void add(Track track);

    /// How the root moves over `span`, in the axes it has at the start of it.
    RigidPose rootMotion(const CycleSpan& span, bool loops) const;

private:
    RigidPose rootAt(float phase) const;

    std::optional<size_t> rootPositionTrack_;
    std::optional<size_t> rootRotationTrack_;
};

}

}
