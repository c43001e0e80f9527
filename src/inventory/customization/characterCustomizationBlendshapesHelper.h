#pragma once
#include "inventory/customization/characterCustomizationManager.h"

namespace Torvane {

/// Hands the character's blend-shape weights and worn accessories to the save and back.
///
/// A store shares the manager's two lists: the weights are those of that moment, since the manager refills its list
/// only at the next store, while the accessories keep following what the character wears.
class characterCustomizationBlendshapesHelper : public Component {
public:
    Ref<SceneObject> playerGameObject;
    Ref<characterCustomizationManager> mainCharacterCustomizationManager;
    Shared<List<Shared<characterCustomizationManager::temporalBlendshapeInfo>>> temporalBlendshapeInfoList =
        makeShared<List<Shared<characterCustomizationManager::temporalBlendshapeInfo>>>();
    Shared<List<std::string>> temporalCurrentAccessoriesList = makeShared<List<std::string>>();
    bool componentLocated = false;

    /// Finds the manager on the character or its children, once.
    void checkMainCHaracterCustomizatationManager();
    /// Must run before the save reads the two lists.
    void storeBlendshapesCustomization();
    /// Gives the manager the weights and accessories that a load put here.
    void setBlendshapeList();
};

}
