/*
 * Reads and changes the settings of the current PhysicsWorld: its gravity, the collider pairs that
 * ignore each other and the layers that meet. Pair settings live in the colliders' proxies and
 * layer settings in the broadphase, so a change to a pair must also be passed on to the
 * broadphase.
 */
#include "platform/physics/settings.h"

#include "platform/physics/internal/PhysicsWorld.h"

namespace Torvane::Physics {
namespace {

bool areLayers(int first, int second)
{
    return LayerMask::all().contains(first) && LayerMask::all().contains(second);
}

}

Vec3 gravity()
{
    return PhysicsWorld::current().gravity();
}

void setGravity(Vec3 gravity)
{
    // One NaN or infinite component refuses the whole vector, and the old gravity stays.
    if (!gravity.isFinite()) return Log::fault("A gravity that is not finite was refused");
    PhysicsWorld::current().setGravity(gravity);
}

void ignoreCollision(Ref<Collider> first, Ref<Collider> second, bool ignore)
{
    // A pair that is already as asked is left alone, which spares the broadphase a needless pass.
    if (!first || !second || ignoresCollision(first, second) == ignore) return;

    Simulation::Proxy& proxy = PhysicsWorld::proxyOf(*first);
    // The proxy must hold the new setting before the broadphase goes over its pairs below.
    proxy.setIgnored(PhysicsWorld::proxyOf(*second), ignore);
    Simulation::Broadphase& broadphase = PhysicsWorld::current().broadphase();
    if (ignore) {
        broadphase.recheckPairs(proxy);
    } else {
        broadphase.seekPairs(proxy);
    }
}

bool ignoresCollision(Ref<Collider> first, Ref<Collider> second)
{
    return first && second && PhysicsWorld::proxyOf(*first).ignores(PhysicsWorld::proxyOf(*second));
}

void makeRoomToIgnore(Ref<Collider> collider, int count)
{
    // The count is tested before the cast because a negative one would turn into a huge size_t.
    if (collider && count > 0) PhysicsWorld::proxyOf(*collider).makeRoomToIgnore(static_cast<size_t>(count));
}

void ignoreLayerCollision(int firstLayer, int secondLayer, bool ignore)
{
    if (!areLayers(firstLayer, secondLayer))
        return Log::fault("There is no layer pair {}, {}", firstLayer, secondLayer);
    PhysicsWorld::current().broadphase().setLayersMeet(firstLayer, secondLayer, !ignore);
}

bool ignoresLayerCollision(int firstLayer, int secondLayer)
{
    // The range test comes first, so a number that is no layer gives false and never reaches the
    // matrix.
    return areLayers(firstLayer, secondLayer) &&
           !PhysicsWorld::current().broadphase().layersMeet(firstLayer, secondLayer);
}

}
