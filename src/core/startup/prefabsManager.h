#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// A catalogue of templates by category and name, for whatever must make an object from a text: the console, or a
/// saved game that names a vehicle. The administrator knows it as "Prefabs Manager".
class prefabsManager : public Component {
public:
    struct prefabInfo {
        std::string Name;  ///< What callers ask for, in any case.
        std::string urlName;  ///< The template's file name.
        Ref<SceneObject> prefabGameObject;
        float positionToSpawnOffset = 0;  ///< Metres above the ground.
    };

    struct prefabTypeInfo {
        std::string Name;
        std::string url;  ///< A folder under `prefabsUrl`.
        List<Shared<prefabInfo>> prefabInfoList;
        std::string prefabExplanation;
    };

    // The catalogue
    std::string prefabsUrl = "Assets/Torvane/Prefabs/";
    List<Shared<prefabTypeInfo>> prefabTypeInfoList;

    // For authoring tools
    LayerMask layerToPlaceObjects;
    float placeObjectsOffset = 0.5f;
    List<Shared<prefabTypeInfo>> prefabTypeInfoListToPlaceOnScene;
    List<Shared<prefabTypeInfo>> prefabSearchResultList;
    std::string prefabNameToSearch;
    std::string prefabCategoryNameToSearch;
    bool searchComplete = false;
    bool seePrefabTypesExplanation = false;

    // State
    Ref<SceneObject> lastPrefabCreated;

    // Looking up. The first entry of the name counts.
    Ref<SceneObject> getPrefabGameObject(std::string_view prefabName) const;
    float getPrefabSpawnOffset(std::string_view prefabName) const;

    /// Of the last entry with exactly these names.
    std::string getPrefabPath(std::string_view categoryName, std::string_view prefabName) const;

    // Placing a copy above the world's origin
    void spawnPrefabByName(std::string_view prefabName);
    void placePrefabInSceneByGameObject(Ref<SceneObject> prefab);
    void placePrefabInScene(int categoryIndex, int prefabIndex);

    // Design time
    void addPrefabType();
    void addPrefabType(int afterIndex);
    void addPrefab(int categoryIndex);

    /// Names the category's entries after their templates.
    void setURLWithNames(int categoryIndex);
    void updatePrefabsListToPlaceOnScene();
    void makePrefabsSearchByName();
    void makePrefabsSearchByCategory();
    void cleanSearchResults();

private:
    template <class Test> Shared<prefabInfo> findPrefab(Test test) const;
    template <class NameOf> void search(std::string_view text, NameOf nameOf);
    Shared<prefabInfo> findPrefabByName(std::string_view prefabName) const;
    void place(const prefabInfo& entry);
};

}
