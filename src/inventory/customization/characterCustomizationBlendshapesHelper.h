#pragma once
#include "inventory/customization/characterCustomizationManager.h"

namespace Torvane {

/// Hands the character's blend-shape weights and worn accessories to the save and back.
class characterCustomizationBlendshapesHelper : public Component {
public:
    Ref<SceneObject> playerGameObject;
    Ref<characterCustomizationManager> mainCharacterCustomizationManager;
    List<Shared<characterCustomizationManager::temporalBlendshapeInfo>> temporalBlendshapeInfoList;
    List<std::string> temporalCurrentAccessoriesList;
    bool componentLocated = false;

    // TODO(inventory): find the customization manager in the player's children, once
    void checkMainCHaracterCustomizatationManager() {}
    // TODO(inventory): hand both lists to the customization manager
    void setBlendshapeList() {}
};

}
