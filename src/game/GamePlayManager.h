#pragma once
#include "platform/gameplay.h"

#include "game/LevelHandler.h"

namespace Torvane {

/// Runs the campaign's levels, and the first-play tutorial.
class GamePlayManager : public Component {
public:
    static inline Ref<GamePlayManager> Instance;
    List<Ref<SceneObject>> tutorialobjs;
    List<Ref<SceneObject>> colliderobj;
    int tutorialCount = 0;

    int levelno = 0;
    Ref<LevelHandler> lh;  ///< The current level.
    Ref<SceneObject> playercontroller;  ///< The game's player character.
};

}
