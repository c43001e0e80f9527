#pragma once
#include "character/effects/characterStateAffectedInfo.h"
#include "platform/math/Color.h"

namespace Torvane {

/// On an object that can be slowed (a character, a turret, a door, a rail): how it is slowed and tinted, and what
/// fires when it slows and recovers. A slowing shot finds it on the object, or as the character's status effect.
class slowObject : public characterStateAffectedInfo {
public:
    // Settings
    bool useCustomSlowSpeed = false;
    float customSlowSpeed = 0;  ///< Speed factor that replaces the one of the shot or effect.
    Ref<SceneObject> objectToCallFunction;  ///< Takes the speed calls and the tint; this object when empty.
    bool useSlowObjectColor = true;  ///< Tint when slowed as a status effect.
    Color customSlowObjectsColor = {0, 0, 1, 1};  ///< The tint as a status effect.
    bool useMeshesToIgnore = false;
    List<Ref<Transform>> meshesToIgnore;  ///< Never tinted, with all below them.
    Event<> eventOnReducedSpeed;
    Event<> eventOnRegularSpeed;

    using characterStateAffectedInfo::activateStateAffected;
    /// The status-effect hook: slows the object for the seconds at the factor.
    void activateStateAffected(float stateDuration, float stateAmount) override;

    Ref<SceneObject> getObjectToCallFunction() const { return objectToCallFunction; }
    bool isUseCustomSlowSpeedEnabled() const { return useCustomSlowSpeed; }
    float getCustomSlowSpeed() const { return customSlowSpeed; }
    bool useMeshesToIgnoreEnabled() const { return useMeshesToIgnore; }
    bool checkChildsObjectsToIgnore(Ref<Transform> objectToCheck) const;
    void checkEventOnReducedSpeed() { eventOnReducedSpeed(); }
    void checkEventOnRegularSpeed() { eventOnRegularSpeed(); }

protected:
    void onStart() override;

private:
    List<Ref<Transform>> objectsToIgnore;  ///< Every transform in and under `meshesToIgnore`.
};

}
