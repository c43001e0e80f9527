#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// The game's one sound player: music and jingles. The first survives scene loads.
class SoundManager : public Component {
public:
    static inline Ref<SoundManager> Instance;

    Ref<AudioSource> sound;
    Ref<AudioClip> Cash;
    Ref<AudioClip> Continue;
    Ref<AudioClip> Win;
    Ref<AudioClip> Fail;
    Ref<AudioClip> Stars;
    Ref<AudioClip> checkpoint;
    List<Ref<AudioClip>> BgMusics;

    void BGMusicPlay();
    void BGMusicPause();
    void BGMusicUnPause();
    void CheckpointSound();
    void LevelWinPlay();
    void ContinuePlay();
    void FailPlay();
    void CashPlay();
    void StarsPlay();

protected:
    void onStart() override;

private:
    /// Child 1 plays the music, child 2 the win and checkpoint jingles.
    Ref<AudioSource> sourceOfChild(int index) const;
};

}
