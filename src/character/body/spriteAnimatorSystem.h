#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class playerCamera;
class playerController;
class playerWeaponsManager;

/// Shows a character as a flat sprite that faces the camera, in place of its model, and feeds the sprite's animator.
class spriteAnimatorSystem : public Component {
public:
    // Settings
    bool spriteAnimatorEnabled = true;
    bool adjustSpriteToRotationToCameraDirection = false;  ///< Work out from which side the character is seen.
    float jumpAnimationDuration = 1;  ///< The longest that a jump is shown.
    Event<> eventOnSpriteEnabled;
    Event<> eventOnSpriteDisabled;

    // The sprite animator's parameters
    std::string groundState = "Grounded";
    std::string movingState = "Moving";
    std::string airSpeedState = "Air Speed Y";
    std::string jumpState = "Jump";
    std::string runState = "Run";
    std::string cameraAngleState = "Camera Angle";

    // Links
    Ref<playerController> mainPlayerController;
    Ref<playerWeaponsManager> mainPlayerWeaponsManager;
    Ref<playerCamera> mainPlayerCamera;
    Ref<Transform> mainCameraTransform;
    Ref<Animator> mainAnimator;
    Ref<Animator> mainSpriteAnimator;
    Ref<SceneObject> playerSpriteGameObject;
    Ref<Transform> playerSpriteTransform;
    Ref<Transform> movementLastDirection;  ///< An empty object that keeps the last heading.

    // State
    bool spriteAnimatorActive = false;
    bool playerOnGround = false;
    bool playerIsMoving = false;
    bool playerHasJumped = false;
    bool jumpActive = false;
    bool jumpPreviouslyActive = false;
    bool runActive = false;
    float airSpeed = 0;
    Vec2 axisValues;
    float currentCameraAngle = 0;  ///< Degrees from the camera's heading to the character's.
    float currentCameraAngleValue = 0;  ///< Seen from 0 behind, 1 half behind, 2 the side, 3 the front.
    Vec3 originalSpriteScale;
    bool movingToRightActive = false;
    bool movingToLeftActive = false;
    float lastTimeOnAir = 0;
    float lastTimeMoving = 0;

    void setSpriteAnimatorActiveState(bool state);
    void setSpriteAnimatorActiveStateFromEditor(bool state) { setSpriteAnimatorActiveState(state); }

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void readController();
    void updateJumpFlag();
    void faceCamera();
    void updateCameraAngle();
    void mirrorToMovement();
    void feedAnimator();

    int groundStateID = 0;
    int movingStateID = 0;
    int airSpeedStateID = 0;
    int jumpStateID = 0;
    int runStateID = 0;
    int cameraAngleStateID = 0;
};

}
