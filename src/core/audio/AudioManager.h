#pragma once
#include "core/audio/IExternalAudioPlayer.h"

namespace Torvane::inline Audio {

/// Offers the player for sounds whose play method is `External`. A second manager removes itself.
class AudioManager : public Component {
public:
    static inline Ref<AudioManager> Instance;

    /// Forgets the registered manager.
    static void Init() { Instance = nullptr; }

    Ref<IExternalAudioPlayer> GetExternalAudioPlayer() const { return getComponent<IExternalAudioPlayer>(); }

protected:
    void onCreate() override;
};

}
