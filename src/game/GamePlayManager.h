#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Runs the campaign's levels, and the first-play tutorial.
class GamePlayManager : public Component {
public:
    static inline Ref<GamePlayManager> Instance;
    List<Ref<SceneObject>> tutorialobjs;
    List<Ref<SceneObject>> colliderobj;
    int tutorialCount = 0;

    int levelno = 0;
};

}
