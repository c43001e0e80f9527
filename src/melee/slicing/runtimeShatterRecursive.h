#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Shatters a group of objects by loosening each from its parent, so that they fall apart as they lie. No object
/// breaks into smaller pieces.
class runtimeShatterRecursive : public Component {
public:
    bool shatterEnabled = true;
    int numberOfShatters = 0;  ///< Passes over the objects.
    List<Ref<SceneObject>> objectsToShatter;
    bool useCustomShatterPosition = false;
    Ref<Transform> customShatterPosition;
    bool activateShatterAtStart = false;

    // Settings for pieces, which no shatter makes
    Ref<Material> crossSectionMaterial;
    bool addSliceComponentToPieces = false;
    bool applyForceOnShatter = false;
    ForceMode forceMode = ForceMode::force;
    float forceToApplyToCutPart = 0;

    void activateShatterOnObject();
    void randomShatter();
    /// Breaks one object at its own or the custom position: no pieces.
    List<Ref<SceneObject>> randomShatterSingle(Ref<SceneObject> objectToShatter);

protected:
    void onStart() override;
};

}
