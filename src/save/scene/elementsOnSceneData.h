#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// The templates from which elements made during play are made again on load, each with its number.
class elementsOnSceneData : public Asset {
public:
    struct elementOnSceneInfo {
        int elementPrefabID = 0;  ///< Number of the element's template among the templates, as saved.
        Ref<SceneObject> elementPrefab;
    };

    struct elementsOnSceneInfo {
        std::string elementOnSceneCategoryName;
        List<Shared<elementOnSceneInfo>> elementOnSceneInfoList;
    };

    List<Shared<elementsOnSceneInfo>> elementsOnSceneInfoList;

    /// The number of the first template whose name is `prefabName` or lies within it; -1 for none.
    int getElementScenePrefabIDByName(std::string prefabName) const;
    /// The template of that number; none for a negative number.
    Ref<SceneObject> getElementScenePrefabById(int prefabID) const;
};

}
