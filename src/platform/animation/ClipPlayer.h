#pragma once
#include "platform/animation/AnimationClip.h"

namespace Torvane {

namespace Animation {
class ClipPlayerRuntime;
}

/// How one clip of a `ClipPlayer` is being played. Its settings hold whether or not it is playing.
class ClipState {
public:
    float speed = 1;  ///< Negative plays backwards.
    float time = 0;  ///< Seconds. It goes back to 0 when the clip stops.
    ClipWrap wrap = ClipWrap::once;

    float length() const { return length_; }
    float normalizedTime() const { return length_ > 0 ? time / length_ : 0; }
    void setNormalizedTime(float normalized) { time = normalized * length_; }

private:
    friend Animation::ClipPlayerRuntime;

    float length_ = 0;
};

/// Plays named clips on the objects below it, without a controller: doors, lids, gun slides, pulsing icons.
/// Whatever a clip moves stays where the clip left it.
class ClipPlayer : public Component {
public:
    List<Ref<AnimationClip>> clips;  ///< Known by their names. The first is the default clip.
    bool playAutomatically = false;  ///< Plays the default clip whenever the component is enabled.
    bool useUnscaledTime = false;

    bool hasClip(const std::string& name) const;
    /// `player->state("open").speed = -1`. An unknown name is warned about, and gives a state that nothing reads.
    ClipState& state(const std::string& name);

    /// Plays a clip from its present time and stops the others. False, with a warning, for an unknown name.
    bool play(const std::string& name);
    bool play();
    /// `play`, with the others fading out.
    void crossFade(const std::string& name, float seconds);
    void crossFade(const std::string& name) { crossFade(name, 0.3f); }
    void stop(const std::string& name);
    void stop();
    /// Sets the time to 0, playing or not.
    void rewind(const std::string& name);
    void rewind();
    /// Poses the objects now, from the clips that are playing.
    void sample();

    bool isPlaying(const std::string& name) const;
    bool isPlaying() const;

    /// Moves the playing clips on and poses the objects, as each frame's animation pass does.
    void advance(float deltaTime);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    Animation::ClipPlayerRuntime& runtime() const;
    void joinPass();
    /// The clip's index, or -1 after a warning.
    int require(const std::string& name) const;

    mutable std::shared_ptr<Animation::ClipPlayerRuntime> runtime_;
    ClipState unknownState_;
};

}
