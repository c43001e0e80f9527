#pragma once
#include "platform/math/Ray.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/MeshRenderer.h"

namespace Torvane {

/// The triangles that a camera would draw of some objects, as they are posed now, for asking what lies on its lines of
/// sight without looking at a picture.
class Sightlines {
public:
    /// Of the renderers under `root` that are switched on and that `camera` sees, but for see-through ones
    /// such as windows: skinned meshes in their present pose.
    Sightlines(const Camera& camera, const Transform& root);

    /// Whether the ray from the camera through that point of its view meets one of the triangles.
    bool meets(Vec2 viewportPoint) const;

    /// Of the points of a grid of `steps` by `steps` over the round view of that radius, in fractions of the view's
    /// height, about its middle, those whose rays meet a triangle.
    int pointsMetWithin(float radius, int steps = 17) const;

    /// From the top of the view down its middle column, the fraction of its height that the triangles cover unbroken.
    float coverFromTop(float column = 0.5f) const;

private:
    const Camera& camera_;
    List<Vec3> corners_;  ///< Three to a triangle, in the world.
};

}
