#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class dialogContentSystem;
class electronicDevice;

/// Lets a scene event start a character's conversation without the player walking up to it, or, while the
/// conversation runs, press next-line for the player.
class externalDialogTriggerSystem : public Component {
public:
    bool setNewDialogIndex = false;
    int newDialogIndex = 0;
    bool checkDialogContentSystemID = false;
    int IDToCheck = 0;
    Ref<dialogContentSystem> mainDialogContentSystem;
    Ref<electronicDevice> mainElectronicDevice;
    bool assignObjectManually = false;
    Ref<SceneObject> playerToConfigure;
    bool searchPlayerOnSceneIfNotAssigned = false;

    void activateDialogByCharacter(Ref<SceneObject> newCharacter);
    void activateDialog();
    void activateDialogToPlayer(Ref<SceneObject> playerToCheck);
    void findPlayerOnScene();
    void startDialog();
};

}
