#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class dialogContentSystem;

/// The level's talking characters: the shared manager "Dialog Manager". It gives each content its save keys, tells the
/// saves whether dialogs are kept, and finds a content by its keys when a game is loaded.
class dialogManager : public Component {
public:
    bool dialogSystemEnabled = true;  ///< Dialogs are saved and loaded at all.
    int dialogScene = 0;  ///< The scene's build index, given to the contents as their scene key.
    bool saveCurrentDialogContentToSaveFile = true;  ///< Written on save; a load needs only `dialogSystemEnabled`.

    // Design time
    LayerMask layerToPlaceObjects;
    List<Ref<dialogContentSystem>> dialogContentSystemList;
    Ref<SceneObject> dialogContentTemplate;
    Ref<SceneObject> externalDialogTemplate;
    Ref<SceneObject> lastObjectInstantiated;

    /// The first registered content with both keys; none when there is none.
    Ref<dialogContentSystem> getDialogContentSystem(int dialogContentID, int dialogContentScene) const;

    // Design time: no effect while the game runs
    void getAllDialogContentSystemOnLevel();
    void getAllDialogContentOnLevelAndAssignInfo();
    void clearDialogContentList();
    void updateComponent() {}
    void instantiateDialogContentSystem();
    void instantiateExternalDialogSystem();
    void addDialogContentToCharacter(Ref<Transform> parent, Ref<SceneObject> owner);
    Ref<SceneObject> getLastObjectInstantiated() const { return lastObjectInstantiated; }

private:
    Ref<SceneObject> instantiateOnLevel(Ref<SceneObject> objectToInstantiate, Ref<Transform> parent);
};

}
