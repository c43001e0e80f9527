#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class AIAroundManager;
class inventoryManager;
class playerCamera;
class playerController;
class playerComponentsManager;

/// Takes the weapon out of another character's hands: the melee weapon it wields or the firearm it uses moves from
/// its inventory (or, for an AI, from its hands, destroyed there) into the thief's inventory. A steal succeeds by a
/// chance, takes the locked-on target or the nearest character near the screen centre, and may be limited by
/// distance. A designer-wired event (the hit of a special attack, a key) asks for it.
class stealObjectFromCharacterSystem : public Component {
public:
    // Settings
    bool stealEnabled = true;
    float probabilityToStealWeapon = 0;  ///< Percent, 0 to 100.
    bool useMaxDistanceToStealWeapon = false;
    float maxDistanceToGetStealWeapon = 0;  ///< Metres from the thief.
    bool useMaxDistanceToCameraCenter = false;
    float maxDistanceToCameraCenter = 0;  ///< Pixels from the screen centre, with the free camera.
    float minWaitTimeToActivateSteal = 2;  ///< Seconds after a success before the next attempt.
    bool stealCurrentWeapon = true;
    bool ignoreDrawOnStealWeapon = true;  ///< A stolen melee weapon comes without the draw animation.
    bool showDebugPrint = false;
    bool useEventOnSteal = false;
    Event<> eventOnStealWeapon;
    Ref<AIAroundManager> mainAIAroundManager;
    Ref<playerController> mainPlayerController;
    Ref<inventoryManager> mainInventoryManager;
    Ref<playerCamera> mainPlayerCamera;
    Ref<Camera> mainCamera;

    // State
    Vec3 centerScreen;
    float lastTimeObjectStolen = 0;  ///< 0 until the first success.

    void activateStealFromCharacter();
    bool checkIfStealWeaponFromCurrentTarget();

private:
    Ref<SceneObject> findTarget();
    bool stealMeleeWeapon(playerComponentsManager& target, bool targetIsAI);
    bool stealFirearm(playerComponentsManager& target, bool targetIsAI);
    bool thiefCanStore(const std::string& objectName) const;
    void print(const std::string& text) const;
};

}
