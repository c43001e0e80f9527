/*
 * Carries noises to the AI, picks what a seeking projectile homes on, and passes a few events on
 * to the player's components. A noise is a sphere query into one list per world, which both noise
 * functions share and fill before they read it. The seeker search walks the tagged objects, keeps
 * the nearest one that passes the checks for life, screen and line of sight, and then swaps it for
 * a point on its body.
 */
#include "damage/applying/applyDamage.h"

#include "ai/brain/findObjectivesSystem.h"
#include "core/events/remoteEventSystem.h"
#include "core/startup/playerCharactersManager.h"
#include "damage/applying/internal/askHealth.h"
#include "grab_gravity/grab/grabbedObjectState.h"
#include "grab_gravity/gravity/gravitySystem.h"
#include "platform/scene/componentChanges.h"
#include "ui/hud/HudProjection.h"

namespace Torvane {

namespace {

using Target = applyDamage::Target;

/// Footsteps and shots make noise all the time, so the list has room for a crowd's colliders from the start and keeps
/// its memory.
struct Hearers {
    static constexpr int room = 32;

    Hearers() { colliders.reserve(room); }
    // Copying and assigning both leave an empty list, so references found through one instance do
    // not reach another.
    Hearers(const Hearers&) : Hearers() {}
    Hearers& operator=(const Hearers&)
    {
        colliders.clear();
        brains.clear();
        return *this;
    }

    List<Ref<Collider>> colliders;

    /// A shot is heard by a hundred colliders of a crowd, whose objects carry some sixty components each.
    ComponentsByObject<findObjectivesSystem> brains;
};
PerWorld<Hearers> withinEarshot;

bool isInClearView(const seekerSearch& search, Target candidate)
{
    constexpr float stepPastAttacker = 0.2f;

    const Ref<Transform> aimPoint = applyDamage::getPlaceToShoot(candidate);
    // A candidate without an aim point counts as visible, since there is nothing to send the ray
    // to.
    if (!aimPoint) return true;

    const Vec3 offset = aimPoint->position() - search.shootPosition;
    const Vec3 direction = offset.normalized();
    RaycastHit hit;
    // The ray ends at the aim point, so things behind that point cannot block the view.
    if (!Physics::raycast(search.shootPosition, direction, hit, offset.length(), search.targetToDamageLayer))
        return true;

    // The attacker's own collider may be the first thing on the line. A hit 1 unit along it starts
    // the second ray at 1.2. That ray writes into the same hit, so the last line judges whatever
    // it met.
    if (search.checkIfAttackerLocatedOnRaycast && hit.collider == search.attackerCollider) {
        const Vec3 beyond = hit.point + direction * stepPastAttacker;
        if (!Physics::raycast(beyond, direction, hit, Math::infinity, search.targetToDamageLayer)) return true;
    }
    return hit.transform()->isChildOf(candidate->transform()) || hit.collider->object() == candidate;
}

// Stops at the first test that fails, so the ray is cast only for candidates that are alive and,
// if asked for, on screen.
bool canBeSought(const seekerSearch& search, Target candidate)
{
    if (applyDamage::checkIfDead(candidate)) return false;
    if (search.targetOnScreenForSeeker) {
        const HudProjection hud(search.mainCamera, search.usingScreenSpaceCamera, Vec2::zero);
        if (!hud.project(candidate->transform()->position()).onScreen) return false;
    }
    return isInClearView(search, candidate);
}

// The hips are used only while the character is in its ragdoll state. Otherwise the aim point is
// taken, or the object itself when it has none.
Target pointToHomeOn(Target target)
{
    const Ref<Transform> hips = applyDamage::getCharacterRootMotionTransform(target);
    if (hips && applyDamage::isCharacterInRagdollState(target)) return hips->object();

    const Ref<Transform> aimPoint = applyDamage::getPlaceToShoot(target);
    return aimPoint ? aimPoint->object() : target;
}

}

void applyDamage::sendNoiseSignal(float noiseRadius, Vec3 noisePosition, LayerMask layer, float noiseDecibels,
                                  bool forceNoiseDetection, bool showNoiseDetectionGizmo, int noiseID)
{
    Physics::overlapSphere(noisePosition, noiseRadius, withinEarshot->colliders, layer);
    Hearers& hearers = *withinEarshot;
    for (const Ref<Collider> collider : hearers.colliders)
        if (const auto brain = collider ? hearers.brains.on(collider->object()) : nullptr)
            brain->checkNoisePosition(noisePosition, noiseDecibels, forceNoiseDetection, noiseID);
}

Target applyDamage::sendNoiseSignalToClosestAI(float noiseRadius, Vec3 noisePosition, LayerMask layer,
                                               float noiseDecibels, bool forceNoiseDetection,
                                               bool showNoiseDetectionGizmo, int noiseID)
{
    Target nearest;
    float leastDistance = Math::infinity;
    Physics::overlapSphere(noisePosition, noiseRadius, withinEarshot->colliders, layer);
    for (const Ref<Collider> collider : withinEarshot->colliders) {
        const float distance = Vec3::distance(collider->transform()->position(), noisePosition);
        // The infinite start lets the first finite distance win, and the strict comparison keeps
        // the first of two equally distant colliders.
        if (distance < leastDistance) std::tie(nearest, leastDistance) = std::pair(collider->object(), distance);
    }

    // Distance alone picks the object and its brain is looked up afterwards, so the layer mask
    // decides which colliders compete. Null means that no brain was told of the noise.
    const auto brain = componentOn<findObjectivesSystem>(nearest);
    if (!brain) return nullptr;
    brain->checkNoisePosition(noisePosition, noiseDecibels, forceNoiseDetection, noiseID);
    return nearest;
}

Target applyDamage::setSeekerProjectileInfo(const seekerSearch& search)
{
    Target nearest;
    float leastDistance = Math::infinity;
    for (const Tag& tag : search.tagToLocate) {
        for (const Target candidate : findObjectsWithTag(tag)) {
            const float distance = Vec3::distance(candidate->transform()->position(), search.attackerPosition);
            // The cheap distance test comes first and saves rays. With distances 12, 7 and 9, the
            // third is not examined once 7 has been accepted. A rejected candidate leaves
            // leastDistance as it was, so a farther one can still win.
            if (distance < leastDistance && canBeSought(search, candidate))
                std::tie(nearest, leastDistance) = std::pair(candidate, distance);
        }
    }
    return nearest ? pointToHomeOn(nearest) : nullptr;
}

void applyDamage::checkIfPlayerIsLookingAtDeadTarget(Ref<Transform> deadTarget, Ref<Transform> placeToShoot)
{
    const auto players = deadTarget ? findInScene<playerCharactersManager>() : nullptr;
    if (players) players->checkIfPlayerIsLookingAtDeadTarget(deadTarget, placeToShoot);
}

void applyDamage::sendCharacterAroundToAdd(Target player, Ref<Transform> target, const std::string& eventName)
{
    if (const auto remoteEvents = componentOn<remoteEventSystem>(player))
        remoteEvents->callRemoteEventWithTransform(eventName, target);
}

void applyDamage::sendCharacterAroundToRemove(Target player, Ref<Transform> target, const std::string& eventName)
{
    // Only the event's name tells the two apart.
    sendCharacterAroundToAdd(player, target, eventName);
}

void applyDamage::checkGravityRoomForGrabbedObject(Target heldObject, Target player)
{
    const auto gravity = componentOn<gravitySystem>(player);
    if (!gravity || !gravity->playerInsideGravityRoom) return;

    const auto state = heldObject->addComponent<grabbedObjectState>();
    // Holder and room are filled in before checkGravityRoomState runs, so that call finds them
    // set.
    state->currentHolder = player;
    state->insideZeroGravityRoom = true;
    state->currentZeroGravityRoom = gravity->currentZeroGravityRoom;
    state->checkGravityRoomState();
    state->setGrabbedState(false);
    if (const auto body = heldObject->getComponent<Rigidbody>()) body->setUseGravity(false);
}

}
