#pragma once
#include "platform/physics/queries/RaycastHit.h"

namespace Torvane {

/// Whether a query also finds trigger colliders.
enum class Triggers { hit, ignore };

/// Questions about what is where. They see every change made before them, even in the same call.
///
/// Directions may have any length, and distances may be infinite. Rays and casts skip the colliders that they start
/// inside or overlapping, and the backs of mesh triangles. Lists of hits come nearest first, and lists of colliders in
/// the order they were switched on. Each list query has a form that refills a list of yours, allocates nothing and
/// returns the count.
namespace Physics {

/// What a query searches unless told otherwise: everything but "Ignore Raycast".
inline constexpr LayerMask defaultLayers = ~LayerMask::only(Layers::ignoreRaycast);

// The nearest hit

bool raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance = Math::infinity,
             LayerMask layers = defaultLayers, Triggers triggers = Triggers::hit);
bool raycast(Vec3 origin, Vec3 direction, float maxDistance = Math::infinity, LayerMask layers = defaultLayers,
             Triggers triggers = Triggers::hit);
bool raycast(Ray ray, RaycastHit& hit, float maxDistance = Math::infinity, LayerMask layers = defaultLayers,
             Triggers triggers = Triggers::hit);

bool linecast(Vec3 start, Vec3 end, RaycastHit& hit, LayerMask layers = defaultLayers,
              Triggers triggers = Triggers::hit);
bool linecast(Vec3 start, Vec3 end, LayerMask layers = defaultLayers, Triggers triggers = Triggers::hit);

bool sphereCast(Vec3 origin, float radius, Vec3 direction, RaycastHit& hit, float maxDistance = Math::infinity,
                LayerMask layers = defaultLayers, Triggers triggers = Triggers::hit);

/// `point1` and `point2` are the centres of the capsule's two ends.
bool capsuleCast(Vec3 point1, Vec3 point2, float radius, Vec3 direction, RaycastHit& hit,
                 float maxDistance = Math::infinity, LayerMask layers = defaultLayers,
                 Triggers triggers = Triggers::hit);

// Every hit, one for each collider. A sphere or capsule cast over a distance of 0 gives the colliders that it
// overlaps, with a distance of 0 and the point of each that is nearest to the shape's middle.

List<RaycastHit> raycastAll(Vec3 origin, Vec3 direction, float maxDistance = Math::infinity,
                            LayerMask layers = defaultLayers, Triggers triggers = Triggers::hit);
int raycastAll(Vec3 origin, Vec3 direction, List<RaycastHit>& hits, float maxDistance = Math::infinity,
               LayerMask layers = defaultLayers, Triggers triggers = Triggers::hit);

List<RaycastHit> sphereCastAll(Vec3 origin, float radius, Vec3 direction, float maxDistance = Math::infinity,
                               LayerMask layers = defaultLayers, Triggers triggers = Triggers::hit);
int sphereCastAll(Vec3 origin, float radius, Vec3 direction, List<RaycastHit>& hits, float maxDistance = Math::infinity,
                  LayerMask layers = defaultLayers, Triggers triggers = Triggers::hit);

List<RaycastHit> capsuleCastAll(Vec3 point1, Vec3 point2, float radius, Vec3 direction,
                                float maxDistance = Math::infinity, LayerMask layers = defaultLayers,
                                Triggers triggers = Triggers::hit);
int capsuleCastAll(Vec3 point1, Vec3 point2, float radius, Vec3 direction, List<RaycastHit>& hits,
                   float maxDistance = Math::infinity, LayerMask layers = defaultLayers,
                   Triggers triggers = Triggers::hit);

// The colliders that touch a shape, or lie inside it

List<Ref<Collider>> overlapSphere(Vec3 center, float radius, LayerMask layers = LayerMask::all(),
                                  Triggers triggers = Triggers::hit);
int overlapSphere(Vec3 center, float radius, List<Ref<Collider>>& found, LayerMask layers = LayerMask::all(),
                  Triggers triggers = Triggers::hit);

List<Ref<Collider>> overlapBox(Vec3 center, Vec3 halfSize, Quat rotation = {}, LayerMask layers = LayerMask::all(),
                               Triggers triggers = Triggers::hit);
int overlapBox(Vec3 center, Vec3 halfSize, Quat rotation, List<Ref<Collider>>& found,
               LayerMask layers = LayerMask::all(), Triggers triggers = Triggers::hit);

/// Whether a sphere touches anything.
bool checkSphere(Vec3 center, float radius, LayerMask layers = defaultLayers, Triggers triggers = Triggers::hit);

/// The level itself: every solid collider that belongs to no body. See `Collider::appendTriangles`.
List<Ref<Collider>> staticColliders(LayerMask layers = LayerMask::all());

}

}
