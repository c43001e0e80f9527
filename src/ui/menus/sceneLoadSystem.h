#pragma once
#include "ui/menus/loadScreenUser.h"

namespace Torvane {

/// A list of scenes for a home menu, with a button for each.
class sceneLoadSystem : public loadScreenUser {
public:
    struct sceneInfo {
        std::string Name;
        std::string sceneDescription;
        int sceneNumber = 0;  ///< Build index.
        Ref<Texture> sceneImage;
        Ref<Button> sceneButton;  ///< Set when its slot is made.
        bool addSceneToList = true;
        int fontSize = 20;  ///< Of the description.
    };

    /// The widgets of one entry.
    struct sceneSlotInfo {
        Ref<Text> sceneNameText;
        Ref<Text> sceneDescriptionText;
        Ref<RawImage> sceneImage;
        Ref<Button> sceneButton;
    };

    Ref<SceneObject> mainMenuContent;  ///< Hidden when a scene is chosen.
    Ref<SceneObject> sceneLoadMenu;
    Ref<SceneObject> sceneSlotPrefab;  ///< Carries a `sceneSlot`.
    Ref<Transform> sceneSlotsParent;
    Ref<Scrollbar> mainScrollbar;
    Ref<ScrollView> mainScrollRect;
    List<Shared<sceneInfo>> sceneInfoList;
    int startingSceneIndex = 1;
    bool addSceneNumberToName = true;
    bool instantiateScenePanelsActivated = true;

    void loadScene(Ref<Button> buttonToCheck);

    // Design time. Those with an index change the entries from that one on.
    void setSceneNumberInOrder() { setSceneNumberInOrderByIndex(0); }
    void setSceneNumberInOrderByIndex(int firstIndex);
    void enableAddSceneToListByIndex(int firstIndex) { setListedFrom(firstIndex, true); }
    void disableAddSceneToListByIndex(int firstIndex) { setListedFrom(firstIndex, false); }

protected:
    void onStart() override;

private:
    void createSlot(int index, int shownNumber);
    void setListedFrom(int firstIndex, bool state);
    Routine resetScrolling();
};

}
