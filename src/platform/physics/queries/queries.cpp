/*
 * Answers each query with a Search built for that call from the layers and the trigger choice.
 * Rays, casts and overlaps also describe their shape as a Probe, so a ray is a cast of a point and
 * shares its path with spheres and capsules. The short forms hold no logic of their own: they make
 * a local hit or list and call the sibling that fills it. No state is kept here between calls.
 */
#include "platform/physics/queries/queries.h"

#include "platform/physics/internal/Search.h"

namespace Torvane::Physics {

bool raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance, LayerMask layers, Triggers triggers)
{
    return Search(layers, triggers).nearest(Probe::point(origin), direction, maxDistance, hit);
}

bool raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers, Triggers triggers)
{
    // Only the answer is wanted, but the search needs somewhere to write, so this hit is filled
    // and dropped. Passing it third selects the overload above instead of calling this one again.
    RaycastHit hit;
    return raycast(origin, direction, hit, maxDistance, layers, triggers);
}

bool raycast(Ray ray, RaycastHit& hit, float maxDistance, LayerMask layers, Triggers triggers)
{
    return raycast(ray.origin, ray.direction, hit, maxDistance, layers, triggers);
}

bool linecast(Vec3 start, Vec3 end, RaycastHit& hit, LayerMask layers, Triggers triggers)
{
    // The direction is left at its full length because only its heading counts; the reach comes
    // from maxDistance alone. From (0, 0, 0) to (0, 0, 5) the direction is (0, 0, 5) and the reach
    // is 5, not 25.
    return raycast(start, end - start, hit, Vec3::distance(start, end), layers, triggers);
}

bool linecast(Vec3 start, Vec3 end, LayerMask layers, Triggers triggers)
{
    // As with raycast, the hit is dropped and its place in the call selects the other overload.
    RaycastHit hit;
    return linecast(start, end, hit, layers, triggers);
}

bool sphereCast(Vec3 origin, float radius, Vec3 direction, RaycastHit& hit, float maxDistance, LayerMask layers,
                Triggers triggers)
{
    return Search(layers, triggers).nearest(Probe::sphere(origin, radius), direction, maxDistance, hit);
}

bool capsuleCast(Vec3 point1, Vec3 point2, float radius, Vec3 direction, RaycastHit& hit, float maxDistance,
                 LayerMask layers, Triggers triggers)
{
    // The two points and the radius fix the capsule where the cast starts; the direction then
    // moves it as a whole, without turning it.
    return Search(layers, triggers).nearest(Probe::capsule(point1, point2, radius), direction, maxDistance, hit);
}

List<RaycastHit> raycastAll(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers, Triggers triggers)
{
    List<RaycastHit> hits;
    // The list as third argument selects the filling overload. The count it returns is not needed,
    // as the list knows its own size.
    raycastAll(origin, direction, hits, maxDistance, layers, triggers);
    return hits;
}

int raycastAll(Vec3 origin, Vec3 direction, List<RaycastHit>& hits, float maxDistance, LayerMask layers,
               Triggers triggers)
{
    // Shares the probe with raycast but asks for all hits, so the result is a count and not a
    // bool.
    return Search(layers, triggers).all(Probe::point(origin), direction, maxDistance, hits);
}

List<RaycastHit> sphereCastAll(Vec3 origin, float radius, Vec3 direction, float maxDistance, LayerMask layers,
                               Triggers triggers)
{
    List<RaycastHit> hits;
    sphereCastAll(origin, radius, direction, hits, maxDistance, layers, triggers);
    return hits;
}

int sphereCastAll(Vec3 origin, float radius, Vec3 direction, List<RaycastHit>& hits, float maxDistance,
                  LayerMask layers, Triggers triggers)
{
    return Search(layers, triggers).all(Probe::sphere(origin, radius), direction, maxDistance, hits);
}

List<RaycastHit> capsuleCastAll(Vec3 point1, Vec3 point2, float radius, Vec3 direction, float maxDistance,
                                LayerMask layers, Triggers triggers)
{
    List<RaycastHit> hits;
    capsuleCastAll(point1, point2, radius, direction, hits, maxDistance, layers, triggers);
    return hits;
}

int capsuleCastAll(Vec3 point1, Vec3 point2, float radius, Vec3 direction, List<RaycastHit>& hits, float maxDistance,
                   LayerMask layers, Triggers triggers)
{
    return Search(layers, triggers).all(Probe::capsule(point1, point2, radius), direction, maxDistance, hits);
}

List<Ref<Collider>> overlapSphere(Vec3 center, float radius, LayerMask layers, Triggers triggers)
{
    List<Ref<Collider>> found;
    overlapSphere(center, radius, found, layers, triggers);
    return found;
}

int overlapSphere(Vec3 center, float radius, List<Ref<Collider>>& found, LayerMask layers, Triggers triggers)
{
    // Nothing moves in an overlap, so there is no direction or distance, and the result is
    // colliders without points or normals.
    return Search(layers, triggers).overlapping(Probe::sphere(center, radius), found);
}

List<Ref<Collider>> overlapBox(Vec3 center, Vec3 halfSize, Quat rotation, LayerMask layers, Triggers triggers)
{
    List<Ref<Collider>> found;
    // The rotation has to be spelled out here, since the list follows it and the filling overload
    // has no default for it.
    overlapBox(center, halfSize, rotation, found, layers, triggers);
    return found;
}

int overlapBox(Vec3 center, Vec3 halfSize, Quat rotation, List<Ref<Collider>>& found, LayerMask layers,
               Triggers triggers)
{
    return Search(layers, triggers).overlapping(Probe::box(center, halfSize, rotation), found);
}

bool checkSphere(Vec3 center, float radius, LayerMask layers, Triggers triggers)
{
    // Needs no list, unlike overlapSphere, because one touching collider settles the answer.
    return Search(layers, triggers).anyOverlapping(Probe::sphere(center, radius));
}

List<Ref<Collider>> staticColliders(LayerMask layers)
{
    // Triggers are left out whatever the caller's layers are, which keeps the result to solid
    // colliders.
    return Search(layers, Triggers::ignore).allStatic();
}

}
