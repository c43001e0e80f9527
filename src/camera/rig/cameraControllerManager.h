/*
 * Gives a character controller one set of camera calls with harmless defaults: commands do
 * nothing, and questions answer no, null, zero or -1. A camera type overrides what it supports,
 * and the controller can call the rest without knowing which camera it has. An override must match
 * the signature exactly, const included, or the default keeps answering.
 */
#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// What a character controller may ask of whichever camera shows it. `playerCamera` documents each operation.
class cameraControllerManager : public Component {
public:
    // Views

    virtual bool isFirstPersonActive() const { return false; }
    virtual bool isFullBodyAwarenessEnabled() const { return false; }
    virtual void crouch(bool isCrouching) {}
    virtual void setDrivingState(bool state) {}
    virtual void setHeadColliderStateOnFBA(bool state) {}

    // Locked cameras

    virtual bool is2_5ViewActive() const { return false; }
    virtual bool isMoveInXAxisOn2_5d() const { return false; }
    virtual void setMoveInXAxisOn2_5dState(bool state) {}
    // Zero is also a possible position, so it can't by itself tell a caller that there is no
    // locked camera.
    virtual Vec3 getOriginalLockedCameraPivotPosition() const { return Vec3::zero; }
    // Null unless overridden, so test it before use.
    virtual Ref<Transform> getLockedCameraTransform() const { return nullptr; }

    // Field of view and shakes

    virtual void changeCameraFov(bool state) {}
    virtual void setMainCameraFovStartAndEnd(float startTargetValue, float endTargetValue, float speed) {}
    // -1 can't be a real field of view and so marks the absence of one.
    virtual float getOriginalCameraFov() const { return -1; }
    // The name is a view: an override that keeps it beyond the call must copy the text.
    virtual void setShakeCameraState(bool state, std::string_view stateName) {}
    virtual void stopShakeCamera() {}

    // Looking

    virtual float getLastTimeMoved() const { return -1; }
    // These two are separate questions from the target itself, which may be null.
    virtual bool isPlayerLookingAtTarget() const { return false; }
    virtual bool istargetToLookLocated() const { return false; }
    virtual Ref<Transform> getCurrentTargetToLook() const { return nullptr; }

    // Placement

    virtual Ref<Transform> getPivotCameraTransform() const { return nullptr; }
    virtual void setPlayerAndCameraParent(Ref<Transform> newParent) {}
    virtual void setUpdatePlayerCameraPositionOnLateUpdateActiveState(bool state) {}
    virtual void setUpdatePlayerCameraPositionOnFixedUpdateActiveState(bool state) {}
    virtual void setPivotCameraTransformParentCurrentTransformToFollow() {}
    virtual void setPivotCameraTransformOriginalParent() {}
    virtual void resetPivotCameraTransformLocalRotation() {}
};

}
