#pragma once
#include "platform/scene/Scenes.h"

namespace Torvane {

/// Carries out scene loads between frames.
class SceneDirector {
public:
    void request(int buildIndex);
    Shared<SceneLoad> requestInBackground(int buildIndex);

    void advance();
    void loadNow(int buildIndex);

    int activeIndex() const { return activeIndex_; }
    /// Scenes built since the start, the first one included.
    int loadCount() const { return loadCount_; }

    Event<int> sceneLoaded;

private:
    int activeIndex_ = -1;
    int loadCount_ = 0;
    std::optional<int> requested_;
    Shared<SceneLoad> backgroundLoad_;
    int backgroundIndex_ = -1;
};

}
