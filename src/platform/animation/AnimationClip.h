#pragma once
#include "platform/core.h"

namespace Torvane {

namespace Animation {
struct ClipData;
}

/// What a clip does at its ends.
enum class ClipWrap {
    once,  ///< Stops.
    loop,
    pingPong,  ///< Turns round. Only a `ClipPlayer` does this; an animator loops.
    clampForever,  ///< Holds its pose, and still counts as playing.
};

/// Keys over time: "clips/locomotion.glb#walk" from a glTF file, or "clips/door#open" from a YAML one.
class AnimationClip : public Asset {
public:
    explicit AnimationClip(std::shared_ptr<const Animation::ClipData> data) : data_(std::move(data)) {}

    /// Seconds.
    float length() const;
    ClipWrap wrap() const;

    const std::shared_ptr<const Animation::ClipData>& data() const { return data_; }

private:
    std::shared_ptr<const Animation::ClipData> data_;
};

}
