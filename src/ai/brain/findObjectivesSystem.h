#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// The brain of a computer-controlled character: what it perceives, whom it fights, and how.
class findObjectivesSystem : public Component {
public:
    bool partnerFound = false;
    bool searchingWeapon = false;  ///< The brain wants to pick up a weapon.

    // TODO(ai): follow that player
    void addPlayerAsPartner(Ref<SceneObject> player) {}
    // TODO(ai): follow partners that come into view
    void setFollowPartnerOnTriggerState(bool state) {}
    // TODO(ai): stop following the partner
    void removePartner() {}
    // TODO(ai): stop following, and take no new partner
    void removeCurrentPartner() {}
    // TODO(ai): forget the targets and look around again
    void resetAITargets() {}
    // TODO(ai): forget every enemy
    void clearFullEnemiesList() {}
    // TODO(ai): have the faction drop this character as a target
    void removeCharacterAsTargetOnSameFaction() {}
    // TODO(ai): handle the object as having left the field of view
    void setObjectOutOfRange(Ref<SceneObject> target) {}
    // TODO(ai): detect again whatever is in view
    void forceFovTriggerToDetectAnythingAround() {}
    // TODO(ai): get on the vehicle
    void setAICharacterOnVehicle(Ref<SceneObject> vehicle) {}
    // TODO(ai): get off and resume navigation
    void getOffFromVehicle() {}
    // TODO(ai): enter or leave 2.5D movement
    void enableOrDisable2_5ModeOnAIWithPivotPositionValues(bool state, Vec3 pivotPosition, bool moveInXAxis) {}

    // TODO(ai): go and look, if the noise is heard
    void checkNoisePosition(Vec3 noisePosition, float noiseDecibels, bool forceNoiseDetection, int noiseID) {}
};

}
