#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class characterFactionManager;
class playerController;

/// An area that hides the characters inside it from computer-controlled enemies, optionally only while they crouch.
/// A character becomes visible again when discovered, when it stands up, or when it leaves.
class hideFromEnemiesSystem : public Component {
public:
    struct hiddenCharacterInfo {
        std::string name;
        Ref<SceneObject> characterGameObject;
        Ref<playerController> playerControllerManager;
        Ref<characterFactionManager> factionManager;
        bool hidden = false;
        float hiddenTime = 0;
        float lastTimeHidden = 0;
        float lastTimeDiscovered = 0;
        bool canBeHidden = false;
        float lastTimeCheckIfCharacterCanBeHiddenAgain = 0;
    };

    LayerMask layerToCharacters;
    float timeDelayToHidenAgainIfDiscovered = 0;  ///< Seconds after a discovery before hiding again.
    float checkIfCharacterCanBeHiddenAgainRate = 0.5f;  ///< Seconds between re-hide checks.
    bool loseTrackOfPlayerByAIOnTriggerEnterEnabled = false;
    bool reactivatePlayerColliderOnExitTrigger = false;
    bool characterNeedToCrouch = false;
    bool useCharacterStateIcon = false;
    std::string visibleCharacterStateName;
    std::string notVisibleCharacterStateName;
    List<Shared<hiddenCharacterInfo>> hiddenCharacterInfoList;  ///< In order of entry.
    bool charactersOnHiddenList = false;

protected:
    void onUpdate() override;
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;

private:
    void hideCharacter(const Shared<hiddenCharacterInfo>& info);
    void setIcon(const Shared<hiddenCharacterInfo>& info, const std::string& stateName);
    static bool isDiscovered(const Shared<hiddenCharacterInfo>& info);
};

}
