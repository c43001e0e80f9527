#pragma once
#include "platform/math/Color.h"
#include "weapons/projectiles/projectileSystem.h"

namespace Torvane {

class slowObject;

/// A shot that slows what it hits: the object's own `slowObject`, or the character's status effect of
/// `characterStateAffectedName`, runs at `slowValue` of its speed for `slowDownDuration` seconds, tinted.
class slowDownTarget : public projectileSystem {
public:
    // Settings
    std::string characterStateAffectedName = "Character Freeze Velocity";
    float slowDownDuration = 6;  ///< Seconds, the return to normal included.
    float slowValue = 0.2f;  ///< Speed factor while slowed.
    bool useSlowObjectColor = true;
    Color slowObjectsColor = {0, 0, 1, 1};

    void resetProjectile() override;

    /// The slow component of a hit object: its own, or its character's status effect of that name.
    static Ref<slowObject> findSlowObject(Ref<SceneObject> target, const std::string& stateName);

protected:
    void onTriggerEnter(Ref<Collider> other) override;
};

}
