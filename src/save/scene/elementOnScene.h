#pragma once
#include "save/stats/objectStatsSystem.h"

namespace Torvane {

class elementOnSceneManager;

/// An object whose state the save game carries: whether it still exists, where it stands, how it is turned, and a
/// few named stats. Its identity is its scene number and its element number.
class elementOnScene : public Component {
public:
    using statInfo = objectStatsSystem::statInfo;

    // Identity
    bool saveElementEnabled = true;  ///< While off, the element takes no part in saving.
    int elementScene = 0;
    int elementID = 0;
    bool elementActiveState = true;  ///< False once removed, picked up or destroyed.

    // What is saved
    bool savePositionValues = false;
    bool saveRotationValues = false;
    bool useCustomTransform = false;  ///< Save and restore `customTransform` instead of this object.
    Ref<Transform> customTransform;
    int elementPrefabID = -1;  ///< Its template's number in the catalogue; -1 for none.

    // Stats
    bool useStats = false;
    float loadStatsDelay = 0;  ///< Seconds of game time before the stats are handed out on load.
    List<Shared<statInfo>> statInfoList;

    // Events on load
    bool useEventOnObjectActive = false;
    Event<> eventOnObjectActive;
    bool useEventOnObjectInactive = true;
    Event<> eventOnObjectInactive;  ///< Typically removes or hides the object.
    bool useDelayForEvent = false;
    float delayForEvent = 0;  ///< Seconds of game time before the loaded state is applied.

    bool showDebugPrint = false;
    bool useElementPrefabID = false;  ///< Made again from its template when missing on load.
    bool objectOriginallyOnScene = false;  ///< Placed in the scene, not made during play.

    // State
    Vec3 newPosition;
    Vec3 newRotation;  ///< Euler degrees.
    std::string currentStatNameToCheck;

    // Registration
    void setNewInstantiatedElementOnSceneManagerIngame();
    void setNewInstantiatedElementOnSceneManagerIngameWithInfo();
    void addNewElementOnSceneManager();
    void addSingleElementOnSceneToManager();

    // State
    void setElementActiveState(bool state);
    void setElementActiveStateToMainElementOnSceneManager(bool state);
    void checkStateOnLoad();
    void activateStateOnLoadWithDelay();
    void activateStateOnLoad();
    Vec3 getElementPosition() const;
    Vec3 getElementRotation() const;

    // Stats
    void checkStatsStateOnLoad();
    void setStatsOnLoadWithDelay();
    void setStatsOnLoad();
    void checkEventOnStatsSave();
    void setCurrentStatNameToSave(std::string newValue) { currentStatNameToCheck = std::move(newValue); }
    void setCurrentFloatValueToSave(float newValue);
    void setCurrentBoolValueToSave(bool newValue);
    void setStatsSearchingByInfo(int currentElementScene, int currentElementID);

    // Setters
    void setElementScene(int value) { elementScene = value; }
    void setElementID(int value) { elementID = value; }
    void setElementPrefabIDValue(int value) { elementPrefabID = value; }
    void setNewPositionValues(Vec3 value) { newPosition = value; }
    void setNewRotationValues(Vec3 value) { newRotation = value; }
    void setUseEventOnObjectActiveState(bool state) { useEventOnObjectActive = state; }
    void setUseEventOnObjectInactive(bool state) { useEventOnObjectInactive = state; }
    void setSaveElementEnabledState(bool state) { saveElementEnabled = state; }
    void setObjectOriginallyOnSceneState(bool state) { objectOriginallyOnScene = state; }
    void setUseElementPrefabIDState(bool state) { useElementPrefabID = state; }
    bool isSaveElementEnabled() const { return saveElementEnabled; }

private:
    Ref<elementOnSceneManager> findManager() const;
    Routine applyStateAfterDelay();
    Routine setStatsOnLoadAfterDelay();
    Shared<statInfo> expectedStat() const;
};

}
