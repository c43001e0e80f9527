#pragma once
#include "platform/animation/ClipPlayer.h"
#include "platform/animation/internal/pose/ChannelBindings.h"

namespace Torvane::Animation {

/// The clips of one `ClipPlayer`, bound to the objects they move.
class ClipPlayerRuntime {
public:
    ClipPlayerRuntime(const List<Ref<AnimationClip>>& clips, Ref<Transform> root);

    int clipCount() const { return static_cast<int>(entries_.size()); }
    /// The clip's index, or -1.
    int find(const std::string& name) const;
    ClipState& state(int clip) { return entries_[clip].state; }
    bool isPlaying(int clip) const { return entries_[clip].playing; }
    bool isPlaying() const;

    void start(int clip, float fadeSeconds);
    void stop(int clip);
    /// Moves the clips on and poses the objects. Then it sends the events passed to `receiver`.
    void advance(float deltaTime, SceneObject& receiver);
    void writePose();

private:
    struct Entry {
        std::string name;
        const MappedClip* clip = nullptr;
        ClipState state;
        bool playing = false;
        bool justStarted = false;
        bool finished = false;
        float weight = 0;
        float fadeRate = 0;  ///< Weight a second; negative while fading out.
    };

    void moveOn(Entry& entry, float deltaTime);

    ChannelSet channels_;
    std::vector<Entry> entries_;
    ChannelBindings bindings_;
    std::optional<PoseMixer> mixer_;
    std::vector<const ClipEvent*> dueEvents_;
};

}
