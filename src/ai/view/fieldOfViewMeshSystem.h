#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Draws what a character sees as a flat fan at the component's height, cut where obstacles block the view, in a
/// regular or an alert tint. Only drawn: perception does not read it.
class fieldOfViewMeshSystem : public Component {
public:
    struct viewCastInfo {
        bool hit = false;
        Vec3 point;
        float dst = 0;
        float angle = 0;  ///< Degrees.
    };

    struct edgeInfo {
        Vec3 pointA;
        Vec3 pointB;
    };

    // Settings
    bool fieldOfViewActive = false;
    Color originalColor = Color(1, 1, 1, 1);
    Color alertColor = Color(1, 0, 0, 1);
    float viewRadius = 0;
    float viewAngle = 0;  ///< Full opening angle in degrees, centred on the component's yaw.
    LayerMask obstacleMask;
    float meshResolution = 0;  ///< Rays per degree.
    int edgeResolveIterations = 0;
    float edgeDstThreshold = 0;
    float maskCutawayDst = 0.1f;
    bool useObstacleRaycast = false;
    Ref<MeshRenderer> viewMeshFilter;
    Ref<MeshRenderer> mainMeshRenderer;

    // State
    Ref<Mesh> viewMesh;
    int stepCount = 0;
    float stepAngleSize = 0;
    List<Vec3> viewPoints;
    List<Vec3> vertices;
    List<int> triangles;
    int vertexCount = 0;

    // Working records of the rebuild, kept between frames to save allocations
    viewCastInfo oldViewCast;
    viewCastInfo newViewCast1;  ///< The ray of the present step.
    viewCastInfo newViewCast2;  ///< The middle ray of the edge search.
    edgeInfo edge;
    Vec3 minPoint;
    Vec3 maxPoint;
    RaycastHit hit;
    Vec3 viewCastDirection;

    void setActiveState(bool state);
    void setRegularColor() { setMaterialColor(originalColor); }
    void setAlertColor() { setMaterialColor(alertColor); }
    void setMaterialColor(Color newColor);

    /// One ray of the fan, at a world yaw in degrees.
    viewCastInfo viewCast(float globalAngle);
    edgeInfo findEdge(viewCastInfo minViewCast, viewCastInfo maxViewCast);
    Vec3 dirFromAngle(float angleInDegrees) const;
    void drawFieldOfView();

protected:
    void onStart() override;
    void onLateUpdate() override;
    void onDestroy() override;

private:
    Ref<Mesh> madeMesh;  ///< The view's mesh, made at run time; it goes with the component.
};

}
