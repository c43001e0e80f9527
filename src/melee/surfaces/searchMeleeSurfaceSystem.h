#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class grabbedObjectMeleeAttackSystem;
class materialsZoneSystem;

/// On the character: when an attack's event asks, finds the surface under the character or the hidden surfaces near
/// it, tells the armed melee combat system what was found, and can make nearby material zones give up materials.
class searchMeleeSurfaceSystem : public Component {
public:
    bool searchSurfaceEnabled = true;
    LayerMask layerToCheck;
    float raycastDistance = 2;
    Ref<Transform> playerTransform;
    std::string surfaceInfoOnMeleeAttackNameForSwingOnAir = "Swing On Air";
    float maxDistanceToHiddenSurfaces = 3;

    // Material zones
    bool checkForMaterialsZoneToExtract = false;
    float maxDetectionDistanceToExtract = 10;
    bool useMaxMaterialZonesToExtractAtSameTime = false;
    int maxMaterialZonesToExtractAtSameTime = 0;

    bool showDebugPrint = false;

    // State
    Ref<SceneObject> lastSurfaceDetected;
    Ref<grabbedObjectMeleeAttackSystem> mainGrabbedObjectMeleeAttackSystem;
    Vec3 attackPosition;
    Vec3 attackNormal;
    List<Ref<materialsZoneSystem>> materialsZoneSystemLocatedList;

    void checkSurfaceDown();
    void checkHiddenSurfacesDown();

    /// Reports `lastSurfaceDetected` to the combat system.
    void checkSurface();

private:
    void clearLastSurface();
    Vec3 rayOrigin() const;
    void checkMaterialsZonesToExtract();

    RaycastHit hit;
};

}
