#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class elementOnScene;
class elementsOnSceneData;

/// The scene's elements on scene. It hands out their numbers and finds them by number.
class elementOnSceneManager : public Component {
public:
    /// A placed element whose component was removed during play.
    struct temporalElementOnSceneInfo {
        int elementScene = 0;
        int elementID = 0;
        bool elementActiveState = false;
        bool useElementPrefabID = false;
        int elementPrefabID = 0;
    };

    int elementsScene = 0;  ///< This scene's number.
    bool findDisabledElementsOnSceneGameObjects = false;  ///< Searches include inactive objects.
    bool useElementsOnSceneData = false;
    Ref<elementsOnSceneData> mainElementsOnSceneData;
    bool ignoreLoadStatsOnObjectIDList = false;
    List<int> ignoreLoadStatsOnObjectIDListInfo;  ///< Element numbers whose stats are not restored.
    bool ignoreLoadStatsOnObjectPrefabIDList = false;
    List<int> ignoreLoadStatsOnObjectPrefabIDListInfo;  ///< Template numbers whose stats are not restored.

    // State
    int currentElementID = 0;  ///< The numbering counter.
    List<Ref<elementOnScene>> elementOnSceneList;
    List<Shared<temporalElementOnSceneInfo>> temporalElementOnSceneInfoList;

    // Registration
    void setNewInstantiatedElementOnSceneManagerIngame(Ref<elementOnScene> newElement);
    void setNewInstantiatedElementOnSceneManagerIngameWithInfo(Ref<elementOnScene> newElement);
    void addNewElementOnScene(Ref<elementOnScene> newElement);
    void addSingleElementOnSceneToManager(Ref<elementOnScene> newElement);
    void removeElementFromSceneList(Ref<elementOnScene> elementToRemove);
    void setTemporalElementActiveState(int elementID, int elementScene, bool state);

    // Look-ups
    Ref<elementOnScene> getElementOnSceneInfo(int elementID, int elementScene);
    void getAllElementsOnSceneOnLevel();
    void checkForInstantiatedElementsOnSceneOnSave();
    bool isStatsLoadIgnored(int elementID, int elementPrefabID) const;

    // Design time
    void getAllElementsOnSceneOnLevelAndAssignInfoToAllElements();
    void setEnableStateOnAllElementsOnScene(bool state);
    void clearElementsOnSceneList();
    void getAllElementsOnSceneOnLevelByEditor();
    void setIDOnElementsOnScenePrefabs();
    void setIDOnElementsOnScenePrefabsLocatedOnScene();
    void updateComponent();

private:
    List<Ref<elementOnScene>> elementsInScene() const;
    int nextElementID();
};

}
