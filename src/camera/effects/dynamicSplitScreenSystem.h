#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class playerCamera;

/// Shows two local players in one view while they are close, and splits the screen along a turning divider when
/// they part: each camera then follows its own player, shifted toward the other.
class dynamicSplitScreenSystem : public Component {
public:
    // Settings
    bool dynamicSplitScreenActive = true;
    float splitDistance = 5;  ///< World units between the players beyond which the screen splits.
    float screenRotationSpeed = 20;  ///< Factor of the divider's turning per physics step.
    LayerMask secondPlayerCameraCullingMask;  ///< Player 2's camera while the screen is split.
    LayerMask regularCameraCullingMask;  ///< And while it is not.

    bool usingTopDownView = false;
    Vec3 extraPositionOffset1TopDown;
    Vec3 extraPositionOffset2TopDown;

    bool using2_5dView = false;
    bool movingOnXAxis = false;  ///< The 2.5D play axis is x; otherwise z.
    bool reverseMovementDirection = false;
    float minHorizontalAxisDistanceToOffset2_5d = 0;
    float horizontaAxisOffset2_5d = 0;  ///< Height by which the rigs part in a 2.5D view along x.

    float maxHorizontalDistanceForVerticalSplit = 20;  ///< Beyond it the far angle range applies.
    Vec2 farScreenRotationClampValues{-180, 180};  ///< Divider angles allowed when far: minimum and maximum degrees.
    Vec2 closeScreenRotationClampValues{-180, 180};  ///< And when close.

    // The players, set by the player-characters registry
    Ref<Transform> player1;
    Ref<Transform> player2;
    Ref<playerCamera> mainPlayerCameraManager1;
    Ref<playerCamera> mainPlayerCameraManager2;
    Ref<Camera> camera1;
    Ref<Camera> camera2;

    Ref<SceneObject> splitter;  ///< The divider, with a renderer.

    // State
    float currentDistance = 0;
    float currentScreenRotation = 0;  ///< Degrees.
    float currentHorizontalDistance = 0;
    bool player1OnLeftSide = false;
    bool player1OnLowerPosition = false;
    bool closeVerticalPosition = false;
    bool positionCompare = false;
    Vec3 currentExtraPositionOffset1;
    Vec3 currentExtraPositionOffset2;
    bool maxDistanceReached = false;  ///< The screen is split.

    /// From the registry when there are two or more players.
    void setDynamicSplitScreenActiveState(bool state, Ref<SceneObject> newPlayer1, Ref<SceneObject> newPlayer2,
                                          bool creatingCharactersOnEditor);
    /// From the registry with fewer than two players.
    void setDynamicSplitScreenActiveState(bool state);

    void updateComponent() {}

protected:
    void onStart() override;
    void onPhysicsStep() override;

private:
    void setPlayer(Ref<SceneObject> character, bool firstPlayer, bool state);
    void measureScreenRotation();
    void measureScreenRotation2_5d();
    void turnSplitter();
    void splitScreen();
    void setOffsets2_5d();
    void joinScreen();
    bool splitterShown() const;
    void showSplitter(bool state);
};

}
