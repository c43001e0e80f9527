#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class saveGameSystem;

/// A trigger that leads to another level, and where players arrive from one. Each has its own arrival number in its
/// scene, and names the scene and the arrival number to go to.
class levelManagerIngame : public Component {
public:
    bool changeSceneEnabled = true;  ///< Off: only save.
    int sceneNumberToLoad = 0;  ///< A build index.
    int levelManagerID = 0;  ///< This trigger's own arrival number.
    int levelManagerIDToLoad = 0;  ///< The arrival number in the scene to load.
    Ref<Transform> spawPlayerPositionTransform;  ///< Where arriving players are placed.
    bool changeLevelWithDelay = false;
    float delayToChangeLevel = 0.1f;  ///< Seconds of game time.
    bool autoSaveGameOnSceneChangeEnabled = true;

    // Design time
    bool showGizmo = false;
    Color gizmoColor = Color::red;
    float gizmoRadius = 0.06f;
    std::string sceneFolderPath;
    std::string sceneToChangeName = "New Scene";

    bool setPlayerManually = false;
    bool searchPlayerByTagIfNotAssigned = true;  ///< Fall back to the scene's main player.
    Ref<SceneObject> playerToConfigure;
    std::string explanation;

    // State
    Ref<SceneObject> currentPlayer;
    Ref<saveGameSystem> currentSaveGameSystem;

    void activateChangeOfLevel();
    void setCurrentPlayer(Ref<SceneObject> newPlayer) { currentPlayer = newPlayer; }
    void setCurrentPlayerAndActivateChangeOfLevel(Ref<SceneObject> newPlayer);
    void setChangeSceneEnabledState(bool state) { changeSceneEnabled = state; }

    // Design time
    void openNextSceneOnEditor();

private:
    Routine loadAfterDelay();
};

}
