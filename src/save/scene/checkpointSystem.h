#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class checkpointElement;
class ragdollActivator;

/// The scene's checkpoints, and what happens when a dead player gets up: reload the last checkpoint's save, respawn
/// there, or simply get up.
class checkpointSystem : public Component {
public:
    enum class deathLoadCheckpoint { reloadScene = 0, respawn = 1, none = 2 };

    bool checkpointSystemEnabled = true;  ///< Checkpoints save, and the death rule applies, only while on.
    int checkpointSceneID = 0;  ///< This scene's number, saved with every checkpoint.

    // Placing checkpoints at design time
    Ref<SceneObject> checkpointPrefab;
    LayerMask layerToPlaceNewCheckpoints;  ///< Where the editor's view ray sets a new checkpoint down.
    Vec3 checkpointsPositionOffset;  ///< Added to that ray's hit; a checkpoint placed by the list takes none.
    Vec3 triggerScale;

    LayerMask layerToRespawn;  ///< The ground that a respawned player is dropped onto.
    List<Ref<Transform>> checkPointList;
    deathLoadCheckpoint deathLoackCheckpointType = deathLoadCheckpoint::reloadScene;

    // Drawing at design time
    bool showGizmo = false;
    Color gizmoLabelColor = Color::black;
    float gizmoRadius = 0.3f;
    bool useHandleForVertex = false;
    float handleRadius = 0.1f;
    Color handleGizmoColor = Color::yellow;

    List<Ref<checkpointElement>> checkPoinElementtList;  ///< In the order of `checkPointList`.
    Ref<checkpointElement> currentCheckpointElement;  ///< The last one reached.
    RaycastHit hit;

    void setCurrentCheckpointElement(Ref<Transform> currentCheckpoint);
    bool thereIsLastCheckpoint() const { return currentCheckpointElement != nullptr; }
    void respawnPlayer(Ref<SceneObject> currentPlayer);

    /// Whether it handled the getting up of a dead character.
    bool checkCheckpointStateOnCharacterGetUp(Ref<ragdollActivator> activator, Ref<SceneObject> character);
    bool isDeathLoadCheckpointRespawnActivee() const
    {
        return deathLoackCheckpointType == deathLoadCheckpoint::respawn;
    }
    void disableCheckPoint(int checkpointID);
    void setCheckpointSystemEnabledState(bool state) { checkpointSystemEnabled = state; }
    bool isCheckpointSystemEnabled() const { return checkpointSystemEnabled; }

    // Design time
    void addNewCheckpoint();
    void removeCheckpoint(int checkpointIndex);
    void removeAllCheckpoints();
    void updateComponent();
};

}
