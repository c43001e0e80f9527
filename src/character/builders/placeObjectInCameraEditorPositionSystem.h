#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Stands a list of objects on the surface below, and turns them in steps. For bake calls.
class placeObjectInCameraEditorPositionSystem : public Component {
public:
    List<Ref<Transform>> objectsToMoveList;
    LayerMask layerToPlaceElements;
    Vec3 positionOffset;  ///< From the surface, along the world's axes.
    float rotationAmount = 90;  ///< Degrees.
    bool useCustomObjectToSnap = false;  ///< Looks below `customObjectToSnap`, not below this object.
    Ref<Transform> customObjectToSnap;
    Ref<SceneObject> objectToSelect;

    /// Stands the objects where the editor's view looks. Without an editor's view, as in a bake, they stay.
    void moveObjects();
    void snapToGrounSurface();

    /// Puts the objects where the ray first meets something other than themselves.
    void adjustToSurface(Vec3 raycastPosition, Vec3 raycastDirection);
    void rotateObject(int direction);
    void resetObjectRotation();
    void addObjectToList(Ref<SceneObject> newObject);
    void setDefaultLayermask();

    /// Unless a height is set already, lifts the objects by half their own.
    void setOffsetFromRendererBound();

private:
    bool castBeyond(RaycastHit& hit, Vec3 direction) const;
    void passThroughOwnObjects(RaycastHit& hit, Vec3 direction) const;
};

}
