#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class manualDetonationMineObject;

/// The player's one mine, set and later fired by hand. How a mine is made and what its blast does are wired events.
class manualDetonationMineSystem : public Component {
public:
    // Settings
    float minDelayToActivateMine = 0;  ///< Seconds after setting a mine before it can be fired.
    Event<> eventToPlaceNewMine;  ///< Makes a mine, which reports itself through `setCurrentMine`.

    // State
    Ref<SceneObject> currentMine;
    Ref<manualDetonationMineObject> currentManualDetonationMineObject;
    float lastTimeMinePlaced = 0;

    void placeNewMine();
    void setCurrentMine(Ref<SceneObject> newMineObject);
    void activateCurrentMine();
    void removeCurrentMine();
};

/// On each mine: its blast, and the system that set it.
class manualDetonationMineObject : public Component {
public:
    Event<> eventToActivateMine;  ///< The blast.

    // State
    Ref<manualDetonationMineSystem> mainManualDetonationMineSystem;

    void activateMine() { eventToActivateMine(); }
    void removeMine();
    void setManualDetonationMineSystem(Ref<manualDetonationMineSystem> system)
    {
        mainManualDetonationMineSystem = system;
    }
};

}
