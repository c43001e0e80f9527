#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class surfaceToSlice;

/// A cut asked for by a projectile or a blade.
struct sliceRequest {
    Ref<SceneObject> objectToSlice;
    Ref<Collider> objectCollider;
    Vec3 slicePosition;
    Quat sliceRotation;
    float minDelayToSliceSameObject = 0;  ///< Seconds between two cuts of one object.
    Vec3 sliceUpDirection;
    Vec3 sliceRightDirection;
    Vec3 sliceForwardDirection;
    float forceToApplyToCutPart = 0;
    LayerMask targetToDamageLayer;
    bool randomSliceDirection = false;
    bool showSliceGizmo = false;
    bool activateRigidbodiesOnNewObjects = false;
};

/// What two pieces a cut made of an object, if any.
struct sliceResult {
    bool objectSliced = false;
    Ref<SceneObject> firstPiece;
    Ref<SceneObject> secondPiece;
};

/// What every cutter shares: finding what can be sliced, and slicing it. No mesh is divided: a cut of an object
/// reports no pieces, and only characters react to being cut.
class sliceSystemUtils {
public:
    /// Cuts the object when it carries a sliceable surface whose delay allows it.
    static void processObjectToSlice(const sliceRequest& request);

    /// A character's body, or the character itself while it lives; other surfaces stay whole.
    static void sliceCurrentObject(Ref<surfaceToSlice> surface, Ref<Material> crossSectionMaterial,
                                   const sliceRequest& request);

    /// Drops the living character at once, kills it, and cuts the body part nearest to the cut.
    static void processCharacter(Ref<SceneObject> character, const sliceRequest& request);

    /// The surface of an object found some other way than on the object itself: none.
    static Ref<surfaceToSlice> getSurfaceToSlice(Ref<SceneObject> surfaceObject) { return nullptr; }

    /// Divides an object along a plane. Nothing is divided: the result says so and holds no pieces.
    static sliceResult sliceObject(Vec3 slicePosition, Ref<SceneObject> objectToSlice, Vec3 cutDirection,
                                   Ref<Material> crossSectionMaterial);

    /// Breaks an object into pieces: none.
    static List<Ref<SceneObject>> shatterObject(Ref<SceneObject> objectToShatter, Vec3 shatterPosition,
                                                Ref<Material> crossSectionMaterial, bool shatterActive);

    static void sliceCharacter(Ref<SceneObject> objectToSlice, Vec3 slicePosition, Vec3 cutDirection) {}
    static void initializeValuesOnHackableComponent(Ref<SceneObject> objectToSlice) {}
    static void setDestructionPending(Ref<SceneObject> objectToSlice, bool state) {}
    static void destroyAllSlicedPiecesByRandomString(std::string randomString) {}
};

}
