#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class playerCamera;
class playerController;

/// Keeps a side-view camera inside a box around this object, and can move it nearer to the line that the player walks
/// or further off. The limit holds until another is applied or the camera is freed.
class camera2_5dZoneLimitSystem : public Component {
public:
    // The box, in metres from this object
    bool useCameraLimit = true;  ///< Off, applying it lifts the rig's limit.
    bool useWidthLimit = true;  ///< Along the line.
    float widthLimitRight = 0;
    float widthLimitLeft = 0;
    bool useHeightLimit = true;
    float heightLimitUpper = 0;
    float heightLimitLower = 0;
    bool useDepthLimit = false;  ///< Across the line.
    float depthLimitFront = 0;
    float depthLimitBackward = 0;

    bool setCameraForwardPosition = false;
    float cameraForwardPosition = 0;  ///< The camera axis' new local coordinate across the line.

    bool startGameWithThisLimit = false;
    Ref<SceneObject> playerForView;
    bool useMultiplePlayers = false;
    List<Ref<SceneObject>> playerForViewList;

    // Design time
    bool useMoveInXAxisOn2_5d = false;
    bool showGizmo = false;
    Color gizmoColor = Color::white;
    float gizmoRadius = 0.2f;
    Color depthGizmoColor = Color::white;

    // State
    Ref<SceneObject> currentPlayer;
    Ref<playerController> playerControlerManager;
    Ref<playerCamera> playerCameraManager;

    /// Takes a character, or a vehicle for its driver.
    void setCurrentPlayer(Ref<SceneObject> newPlayer);
    void setCameraLimitOnPlayer();
    void setCameraLimitOnPlayer(Ref<SceneObject> newPlayer);
    void setConfigurationToPlayer() { setCameraLimitOnPlayer(); }

protected:
    void onStart() override;
};

}
