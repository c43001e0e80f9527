#pragma once
#include "input/touch/screenActionInfo.h"

namespace Torvane {

class playerInputPanelSystem;

/// The canvas of a player's action screens. It owns their list; `playerInputPanelSystem` switches them.
class inputPanelUISystem : public Component {
public:
    Ref<playerInputPanelSystem> mainPlayerInputPanelSystem;
    Ref<SceneObject> inputPanelGameObject;  ///< Everything on the canvas.
    Ref<SceneObject> screenActionParent;
    List<Shared<screenActionInfo>> screenActionInfoList;

    /// Links the canvas and a panel system both ways; given none, the first in the scene.
    void searchPlayerInputPanelSystem(Ref<playerInputPanelSystem> newPlayerInputPanelSystem);
    void setMainPlayerInputPanelSystem(Ref<playerInputPanelSystem> newplayerInputPanelSystem);
    void setInputPanelGameObjectActiveState(bool state);
};

}
