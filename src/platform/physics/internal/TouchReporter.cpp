#include "platform/physics/internal/TouchReporter.h"

#include "platform/physics/bodies/Rigidbody.h"
#include "platform/physics/internal/conversions.h"
#include "platform/physics/internal/simulation/contacts.h"
#include "platform/scene/internal/Runtime.h"

namespace Torvane {
namespace {

using Simulation::Touch;
using Simulation::TouchPhase;

template <class Argument> struct Delivery {
    Callback callback;
    void (Component::*method)(Argument);
};

// Both are in the order of TouchPhase.
constexpr Delivery<Ref<Collider>> triggerDeliveries[] = {
    {Callback::onTriggerEnter, &Component::onTriggerEnter},
    {Callback::onTriggerStay, &Component::onTriggerStay},
    {Callback::onTriggerExit, &Component::onTriggerExit},
};
constexpr Delivery<const Collision&> collisionDeliveries[] = {
    {Callback::onCollisionEnter, &Component::onCollisionEnter},
    {Callback::onCollisionStay, &Component::onCollisionStay},
    {Callback::onCollisionExit, &Component::onCollisionExit},
};

bool listens(Ref<SceneObject> receiver, Callback callback)
{
    return receiver && receiver->handles(callback) && receiver->activeInHierarchy();
}

/// Whether a trigger callback about this collider would reach anyone: its object or its body's.
bool isHeard(const Collider& own, Callback callback)
{
    const Ref<SceneObject> object = own.object();
    if (listens(object, callback)) return true;
    const Ref<Rigidbody> body = own.attachedRigidbody();
    return body && body->object() != object && listens(body->object(), callback);
}

void reportTrigger(Collider& own, Collider& other, TouchPhase phase)
{
    if (!own.isAlive()) return;

    const auto& delivery = triggerDeliveries[static_cast<int>(phase)];
    const auto send = [&](Ref<SceneObject> receiver) {
        if (!listens(receiver, delivery.callback) || !other.isAlive()) return;
        receiver->send(delivery.callback, Disabled::include, delivery.method, Ref<Collider>(&other));
    };

    const Ref<Rigidbody> body = own.attachedRigidbody();
    const Ref<SceneObject> object = own.object();
    send(object);
    if (body && body->object() != object) send(body->object());
}

/// Whether a collision callback about this collider would reach anyone: its body's object, or its own if it has no
/// body.
bool isHeardAsSolid(const Collider& own, Callback callback)
{
    const Ref<Rigidbody> body = own.attachedRigidbody();
    return listens(body ? body->object() : own.object(), callback);
}

/// Which stays the question is about: those of triggers or those of solids.
enum class Stays { ofTriggers, ofSolids };

/// Whether what the collider last found of who hears its stays still stands: nothing has changed on its object or its
/// body's since. Reads plain data alone.
bool answerStands(const Simulation::Proxy& proxy, const Hierarchy& hierarchy, std::uint64_t checked)
{
    // The two objects' slots are shared by both questions; a change of body is a change of the collider's object, so
    // slots that the other question took anew come with a version later than this question's check.
    return checked != 0 && hierarchy.audienceVersion(proxy.heardObjectSlot) <= checked &&
           hierarchy.audienceVersion(proxy.heardBodyObjectSlot) <= checked;
}

/// Whether a stay about the collider is known to reach nobody, as the step's examination asks of each pair that goes
/// on touching, on the worker threads: while the step runs, nothing changes who hears.
bool isKnownUnheard(const Simulation::Proxy& proxy, bool solid, const void* context)
{
    const auto& hierarchy = *static_cast<const Hierarchy*>(context);
    const bool heard = solid ? proxy.collisionStaysHeard : proxy.staysHeard;
    return !heard && answerStands(proxy, hierarchy, solid ? proxy.collisionStaysHeardCheck : proxy.staysHeardCheck);
}

/// Finds out again who hears a stay about the collider. Kept out of the check below, which runs for every overlap and
/// touch of every step, so that the check stays a compare of two numbers.
[[gnu::noinline]] void hearStaysAgain(Simulation::Proxy& proxy, const Hierarchy& hierarchy, std::uint64_t version,
                                      Stays stays)
{
    const bool solid = stays == Stays::ofSolids;
    std::uint64_t& checked = solid ? proxy.collisionStaysHeardCheck : proxy.staysHeardCheck;
    // Who hears depends on the collider's object, its body's object and their components alone, and in a fight
    // objects are made and destroyed somewhere every frame: unless one of those two has changed, the answer stands.
    if (answerStands(proxy, hierarchy, checked)) {
        checked = version;
        return;
    }

    const Collider& collider = *proxy.collider;
    if (solid) {
        proxy.collisionStaysHeard = isHeardAsSolid(collider, Callback::onCollisionStay);
    } else {
        proxy.staysHeard = isHeard(collider, Callback::onTriggerStay);
    }
    proxy.heardObjectSlot = Hierarchy::audienceSlot(collider.object());
    const Ref<Rigidbody> body = collider.attachedRigidbody();
    proxy.heardBodyObjectSlot = body ? Hierarchy::audienceSlot(body->object()) : 0;
    checked = version;
}

/// Whether a stay about the collider reaches anyone, for an audience version.
bool staysHeard(Simulation::Proxy& proxy, const Hierarchy& hierarchy, std::uint64_t version, Stays stays)
{
    const bool solid = stays == Stays::ofSolids;
    if ((solid ? proxy.collisionStaysHeardCheck : proxy.staysHeardCheck) != version) [[unlikely]]
        hearStaysAgain(proxy, hierarchy, version, stays);
    return solid ? proxy.collisionStaysHeard : proxy.staysHeard;
}

}

TouchReporter::TouchReporter()
{
    // A touch has at most a manifold's worth of points.
    collision_.contacts.reserve(MANIFOLD_CACHE_SIZE);
}

void TouchReporter::prepareStep(Simulation::Dynamics& dynamics)
{
    const Hierarchy& hierarchy = runtime().hierarchy;
    dynamics.setStayAudience({.isKnownUnheard = &isKnownUnheard, .context = &hierarchy});
    audienceBeforeStep_ = hierarchy.audienceVersion();
}

void TouchReporter::reportTouches(const Simulation::Dynamics& dynamics)
{
    const Hierarchy& hierarchy = runtime().hierarchy;
    // The stays that the step found nobody to hear, most of those in a fight, are passed over unread until something
    // changes who hears: a callback of this report may.
    const auto quietHolds = [&] { return hierarchy.audienceVersion() == audienceBeforeStep_; };
    dynamics.forEachTouch(
        [&](const Touch& touch) {
            // Most overlaps and touches go on for many steps with nobody to hear that they do: a body of the fallen
            // lying on the ground, or on another. A callback may change who hears, so the version is read again for
            // each.
            if (touch.phase == TouchPhase::stay) {
                const std::uint64_t version = hierarchy.audienceVersion();
                const Stays stays = touch.contact ? Stays::ofSolids : Stays::ofTriggers;
                if (!staysHeard(*touch.firstProxy, hierarchy, version, stays) &&
                    !staysHeard(*touch.secondProxy, hierarchy, version, stays))
                    return;
            }
            report(touch);
        },
        quietHolds);
}

void TouchReporter::report(const Touch& touch)
{
    // An earlier callback of this step may have switched one off. Once begun, both sides hear of it.
    if (!touch.first->isActiveAndEnabled() || !touch.second->isActiveAndEnabled()) return;

    if (touch.contact) {
        reportCollision(touch, Side::first);
        reportCollision(touch, Side::second);
    } else {
        reportTrigger(*touch.first, *touch.second, touch.phase);
        reportTrigger(*touch.second, *touch.first, touch.phase);
    }
}

void TouchReporter::reportCollision(const Touch& touch, Side side)
{
    if (!touch.first->isAlive() || !touch.second->isAlive()) return;

    const Collider& own = side == Side::first ? *touch.first : *touch.second;
    const Ref<Rigidbody> body = own.attachedRigidbody();
    const Ref<SceneObject> receiver = body ? body->object() : own.object();
    const auto& delivery = collisionDeliveries[static_cast<int>(touch.phase)];
    if (!listens(receiver, delivery.callback)) return;

    describe(touch, side);
    receiver->send(delivery.callback, Disabled::include, delivery.method, collision_);
}

void TouchReporter::describe(const Touch& touch, Side side)
{
    const Ref<Collider> own = side == Side::first ? touch.first : touch.second;
    const Ref<Collider> other = side == Side::first ? touch.second : touch.first;
    const double sign = side == Side::first ? 1 : -1;

    collision_.collider = other;
    collision_.rigidbody = other->attachedRigidbody();
    collision_.relativeVelocity = toVec3(touch.contact->relativeVelocity * sign);
    collision_.impulse = Vec3::zero;
    collision_.contacts.clear();
    if (touch.phase == TouchPhase::exit) return;

    const btPersistentManifold& manifold = touch.contact->manifold;
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        if (!Simulation::isTouching(point)) continue;

        const Vec3 normal = toNormal(point.m_normalWorldOnB * sign);
        const auto separation = static_cast<float>(point.m_distance1);
        collision_.impulse += normal * static_cast<float>(point.m_appliedImpulse);
        collision_.contacts.add({toVec3(point.m_positionWorldOnB), normal, separation, own, other});
    }
}

}
