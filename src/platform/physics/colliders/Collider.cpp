/*
 * Keeps a collider's shape in the simulation in agreement with its object. Changes of shape, body,
 * parent or transform set flags and queue the collider through noteChanged. Its turn comes in
 * synchronize, which joins the nearest body, rebuilds the shape, moves it and files it in the
 * broadphase, in that order. Queries such as raycast and bounds go through liveProxy, which lets
 * the waiting changes catch up first. The proxy is made on first need and kept while the collider
 * is off.
 */
#include "platform/physics/colliders/Collider.h"

#include "platform/base/BlockPool.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "platform/physics/colliders/CapsuleCollider.h"
#include "platform/physics/colliders/SphereCollider.h"
#include "platform/physics/internal/PhysicsWorld.h"
#include "platform/physics/internal/Search.h"
#include "platform/physics/internal/geometry/triangulate.h"
#include "platform/scene/internal/Runtime.h"

namespace Torvane {
namespace {

// Being constinit, the pools are ready before any dynamic initialiser can create a collider.
constinit BlockPool sphereBlocks(sizeof(SphereCollider), alignof(SphereCollider), BlockPool::Reach::fromEach);
constinit BlockPool capsuleBlocks(sizeof(CapsuleCollider), alignof(CapsuleCollider), BlockPool::Reach::fromEach);
constinit BlockPool boxBlocks(sizeof(BoxCollider), alignof(BoxCollider), BlockPool::Reach::fromEach);

/// The pool for blocks of that size: a box as big as a capsule shares the capsule's. Where none is, the sphere's pool
/// sends the block to the heap.
BlockPool& blocksOf(std::size_t size)
{
    if (size == capsuleBlocks.blockSize()) return capsuleBlocks;
    if (size == boxBlocks.blockSize()) return boxBlocks;
    return sphereBlocks;
}

// Starts at the object itself and climbs, passing over bodies that are switched off.
Ref<Rigidbody> nearestBody(Ref<Transform> start)
{
    for (Ref<Transform> place = start; place; place = place->parent()) {
        const Ref<Rigidbody> body = place->getComponent<Rigidbody>();
        if (body && body->isActiveAndEnabled()) return body;
    }
    return nullptr;
}

/// A world scale carries rounding noise while its object turns.
bool isSameScale(Vec3 first, Vec3 second)
{
    // Both sides are squared, so the lengths may differ by one part in 10,000. A zero scale
    // matches only another zero scale, thanks to the <=.
    return (first - second).lengthSquared() <= 1e-8f * first.lengthSquared();
}

}

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::setTrigger(bool trigger)
{
    isTrigger_ = trigger;
    // Compares with the proxy and not the field, because afterFieldWritten calls this with the
    // field already changed.
    if (!proxy_ || proxy_->trigger == trigger) return;

    proxy_->trigger = trigger;
    if (!isActiveAndEnabled()) return;
    // Taken out at once; the queued synchronize files it again in its new role.
    PhysicsWorld::current().broadphase().remove(*proxy_);
    noteChanged();
}

void Collider::setMaterial(Ref<PhysicMaterial> material)
{
    material_ = material;
    if (!proxy_ || proxy_->material == material) return;

    proxy_->material = material;
    if (proxy_->body) proxy_->body->wake();
}

void Collider::afterFieldWritten()
{
    setTrigger(isTrigger_);
    setMaterial(material_);
    noteShapeChanged();
}

Ref<Rigidbody> Collider::attachedRigidbody() const
{
    // A collider that is off has joined no body, so its parents are searched, including inactive
    // ones.
    if (!isActiveAndEnabled()) return getComponentInParent<Rigidbody>(Inactive::include);
    // While a change of body is waiting, body_ may be out of date, so the answer is searched for
    // without synchronizing.
    return bodyChanged_ ? nearestBody(transform()) : body_;
}

Bounds Collider::bounds() const
{
    const Simulation::Proxy* proxy = liveProxy();
    // A collider that is off or has an empty shape gives bounds of no size at its object's
    // position.
    if (!proxy) return {transform()->position(), Vec3::zero};
    return {toVec3(proxy->bounds.center()), toVec3(proxy->bounds.halfSize() * 2)};
}

Vec3 Collider::closestPoint(Vec3 position) const
{
    const Simulation::Proxy* proxy = liveProxy();
    return proxy ? toVec3(proxy->shape.closestPoint(toBullet(position))) : position;
}

bool Collider::raycast(Ray ray, RaycastHit& hit, float maxDistance) const
{
    const Simulation::Proxy* proxy = liveProxy();
    const auto path = pathAlong(ray.direction, maxDistance);
    const auto found = proxy && path ? Geometry::castRay(toBullet(ray.origin), *path, proxy->shape) : std::nullopt;
    // A miss also overwrites the caller's hit, with a default one.
    hit = found ? toHit(*proxy, *found) : RaycastHit();
    return found.has_value();
}

void Collider::appendTriangles(std::vector<Vec3>& corners) const
{
    const Simulation::Proxy* proxy = liveProxy();
    if (!proxy) return;
    for (const btVector3& corner : Geometry::triangulate(proxy->shape)) corners.push_back(toVec3(corner));
}

void Collider::onEnable()
{
    // Makes the first synchronize look for a body, which also creates the proxy that the later
    // steps use.
    noteBodyChanged();
}

void Collider::onDisable()
{
    PhysicsWorld::current().broadphase().remove(proxy());
    joinBody(nullptr);
}

void Collider::onTransformMoved()
{
    noteChanged();
}

void Collider::onParentChanged()
{
    noteBodyChanged();
}

// A waiting collider sits in its old layer's queue. Clearing the pending flag lets noteChanged
// queue it again under the new layer instead of returning early.
void Collider::onLayerChanged()
{
    // Changes wait in a queue for each layer.
    pending_ = false;
    ownTransform().noteListenerCaughtUp();
    noteChanged();
    // One not yet filed takes its layer with it when it is.
    if (proxy_ && proxy_->leaf)
        PhysicsWorld::current().broadphase().setLayer(*proxy_, object()->layer());
    else if (proxy_)
        proxy_->layer = object()->layer();
    if (isActiveAndEnabled()) PhysicsWorld::current().broadphase().seekPairs(proxy());
}

void Collider::noteShapeChanged()
{
    shapeChanged_ = true;
    noteChanged();
}

void Collider::noteBodyChanged()
{
    // Its body's object hears of its touches.
    runtime().hierarchy.noteAudienceChange(*owner_);
    bodyChanged_ = true;
    noteChanged();
}

void Collider::noteChanged()
{
    // Already queued; the flags set by the caller are read when its turn comes.
    if (pending_) return;
    // Until it has caught up, and while it is off, since switching it on catches up with everything, it needs to hear
    // of no more moves.
    ownTransform().noteListenerWaits(*this);
    if (!isActiveAndEnabled()) return;
    pending_ = true;
    PhysicsWorld::current().synchronizeLater(*this, owner_->layer());
}

void Collider::synchronize()
{
    // Cleared first, so that a change noted from here on queues the collider again.
    pending_ = false;
    ownTransform().noteListenerCaughtUp();
    if (!isActiveAndEnabled()) return;

    Simulation::Broadphase& broadphase = PhysicsWorld::current().broadphase();
    const bool rejoined = bodyChanged_;
    bodyChanged_ = false;
    if (rejoined) {
        // The body comes before the shape, because updateShape asks whether the proxy is dynamic.
        joinBody(nearestBody(transform()));
        broadphase.setLayer(proxy(), owner_->layer());
        broadphase.seekPairs(proxy());
    }

    const bool reshaped = updateShape();
    // Comes after updateShape, which may have replaced the local pose used here.
    const bool moved = updatePose();
    if (proxy_->shape.isEmpty()) {
        // An empty shape is not filed, so liveProxy returns null for it.
        broadphase.remove(*proxy_);
    } else if (rejoined || reshaped || moved || !proxy_->leaf || broadphase.isMisfiled(*proxy_)) {
        broadphase.place(*proxy_);
    }
}

// Null leaves the present body without joining another. Each proxy is in the list of the body it
// points to and in no other, which onDisable of the body relies on to empty its list.
void Collider::joinBody(Ref<Rigidbody> body)
{
    Simulation::Proxy& member = proxy();
    Simulation::Body* joined = body ? &body->body() : nullptr;
    if (body_ != body) runtime().hierarchy.noteAudienceChange(*owner_);
    body_ = body;
    // Joining the same body again stops here, so it neither wakes the body nor lists the proxy
    // twice.
    if (member.body == joined) return;

    if (member.body) {
        std::erase(member.body->proxies, &member);
        // The old body may have rested on this collider, so it must be simulated again.
        member.body->wake();
    }
    member.body = joined;
    if (joined) {
        joined->proxies.push_back(&member);
        joined->wake();
    }
}

bool Collider::updateShape()
{
    const Vec3 scale = ownTransform().worldScale();
    const bool mustBeConvex = isTrigger_ || proxy_->isDynamic();
    // Rebuilds only for a noted change, a changed need for convexity or a real change of scale;
    // moving and turning alone keep the shape.
    if (!shapeChanged_ && mustBeConvex == builtConvex_ && isSameScale(scale, builtScale_)) return false;

    localPose_ = buildShape(proxy_->shape, scale, mustBeConvex);
    builtScale_ = scale;
    builtConvex_ = mustBeConvex;
    shapeChanged_ = false;
    // A trigger does not hold a body up, so reshaping one need not wake it.
    if (proxy_->body && !isTrigger_) proxy_->body->wake();
    return true;
}

bool Collider::updatePose()
{
    const Transform& place = ownTransform();
    // The centre goes through the full transform, scale included, while the shape's own size was
    // scaled when it was built.
    const btTransform pose = toBullet(place.transformPoint(localPose_.center), place.rotation() * localPose_.rotation);
    if (pose == proxy_->shape.pose) return false;

    proxy_->shape.pose = pose;
    return true;
}

const Simulation::Proxy* Collider::liveProxy() const
{
    if (!isActiveAndEnabled()) return nullptr;
    PhysicsWorld& physics = PhysicsWorld::current();
    // Only the queue that serves this collider's layer is brought up to date, not the whole world.
    // Other colliders waiting there are synchronized too, although this method is const.
    physics.synchronize(LayerMask::only(physics.broadphase().queriedLayerOf(owner_->layer())));
    return proxy_->leaf ? proxy_.get() : nullptr;
}

Simulation::Proxy& Collider::proxy()
{
    if (!proxy_) {
        // Made with the room that it will need once it joins the world, often well before: a pooled object is made
        // and switched off again before play.
        const Ref<Rigidbody> body = nearestBody(transform());
        proxy_ = std::make_unique<Simulation::Proxy>(
            Simulation::Proxy::pairRoomFor(isTrigger_, body && !body->isKinematic()));
        proxy_->collider = this;
        proxy_->trigger = isTrigger_;
        proxy_->material = material_;
    }
    return *proxy_;
}

void* Collider::operator new(std::size_t size)
{
    return blocksOf(size).allocate(size);
}

// The size must lead to the same pool as in operator new, so the choice may depend on nothing
// else.
void Collider::operator delete(void* block, std::size_t size) noexcept
{
    blocksOf(size).deallocate(block, size);
}

}
