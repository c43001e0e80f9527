#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Swaps all of an object's materials for one, and back. Particles keep theirs.
class replaceMaterialSystem : public Component {
public:
    struct renderInfo {
        Ref<Renderer> mainRenderer;
        List<Ref<Material>> materialList;
    };

    // Settings
    bool replaceMaterialsEnabled = true;
    Ref<SceneObject> objectToUse;  ///< With its children.
    Ref<Material> materialToReplace;

    // State
    List<Shared<renderInfo>> renderInfoList;  ///< As they were at the first use.

    void setMaterialState(bool replaced);

private:
    void storeMaterials();
};

}
