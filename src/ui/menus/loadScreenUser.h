#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// The base of components that change the scene, directly or by way of the loading screen:
/// `TVN_Utils::loadScene(index, *this)`.
class loadScreenUser : public Component {
public:
    bool useLoadScreen = false;
    int loadScreenScene = 1;  ///< Build index of the loading screen, when it is not the last scene.
    bool useLastSceneIndexAsLoadScreen = true;
    std::string sceneToLoadAsyncPrefsName = "SceneToLoadAsync";  ///< The preference that hands the target over.
    bool checkLoadingScreenSceneConfigured = true;  ///< Load directly if that scene has not the name below.
    std::string loadingScreenSceneName = "Loading Screen Scene";
};

}
