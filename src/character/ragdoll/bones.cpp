/*
 * Gathers the bodies, colliders and bones of a character's ragdoll and switches them between
 * resting and falling. prepareBones fills the main lists from the builder and selects the main
 * ragdoll; setCurrentRagdollInfo can then put a named extra one in its place. The collider,
 * rigidbody and body part getters follow that choice, so setKinematic and the methods that push or
 * stop the parts act on the current ragdoll. On a fall, setKinematic settles the struck part and
 * its velocity before it releases and launches the parts one by one. followRagdoll then keeps the
 * character on the current root bone.
 */
#include "character/ragdoll/ragdollActivator.h"

#include "camera/rig/playerCamera.h"
#include "character/builders/ragdollBuilder.h"
#include "character/controller/playerController.h"
#include "character/ik/IKSystem.h"
#include "grab_gravity/gravity/gravitySystem.h"
#include "input/player/playerInputManager.h"

namespace Torvane {

namespace {

/// The parts inherit the character's velocity divided by this.
constexpr float momentumDivisor = 1.75f;
// An exclusive limit: if every part is 100 or more from the hit, findClosestPart returns an empty
// Ref and no part counts as struck.
constexpr float farthestPartFromHit = 100;

// Empty bones are left out, so positions can shift: hips, empty, head gives two parts, with head
// at index 1. Don't pair the result by index with the list it came from.
List<Shared<ragdollActivator::bodyPart>> bodyPartsOf(const List<Ref<Transform>>& bones)
{
    List<Shared<ragdollActivator::bodyPart>> parts;
    for (const Ref<Transform>& bone : bones)
        if (bone) parts.add(share(ragdollActivator::bodyPart{.name = bone->name(), .transform = bone}));
    return parts;
}

Ref<SceneObject> parentObjectOf(Ref<Transform> bone)
{
    return bone && bone->parent() ? bone->parent()->object() : nullptr;
}

}

// ---- Finding the bones ----

void ragdollActivator::prepareBones()
{
    if (!playerCOM && IKSystemManager) playerCOM = IKSystemManager->getIKBodyCOM();
    findBuilder();

    // Lists that already have entries are kept. They must be filled before setKinematic(true),
    // which walks them to put the parts to rest.
    if (colliderBodyParts.empty()) setBodyColliderList();
    if (rigidbodyBodyParts.empty()) setBodyRigidbodyList();
    setKinematic(true);
    if (bodyParts.empty()) setBodyParts();

    // The hips body has to be known before selectMainRagdoll, which copies it into
    // currentHipsRigidbody; the flag below is read from that copy.
    if (rootMotion && !hipsRigidbody) hipsRigidbody = rootMotion->getComponent<Rigidbody>();
    selectMainRagdoll();
    currentHipsRigidbodyLocated = static_cast<bool>(currentHipsRigidbody);
    ragdollAdded = !rigidbodyBodyParts.empty();
}

// Looks the builder up in the parents once and keeps it. On false the list setters return without
// touching their lists.
bool ragdollActivator::findBuilder()
{
    if (!mainRagdollBuilder) mainRagdollBuilder = getComponentInParent<ragdollBuilder>();
    return static_cast<bool>(mainRagdollBuilder);
}

void ragdollActivator::setCharacterBody(Ref<SceneObject> newCharacterBody, Ref<Animator> currentAnimator)
{
    characterBody = newCharacterBody;
    rootMotion = currentAnimator->boneTransform(HumanBone::hips);
    headTransform = currentAnimator->boneTransform(HumanBone::head);
    leftFootTransform = currentAnimator->boneTransform(HumanBone::leftFoot);
    rightFootTransform = currentAnimator->boneTransform(HumanBone::rightFoot);
    hipsRigidbody = rootMotion ? rootMotion->getComponent<Rigidbody>() : nullptr;
    selectMainRagdoll();
}

void ragdollActivator::setBodyColliderList()
{
    if (!findBuilder()) return;

    colliderBodyParts.clear();
    // Empty colliders are kept on purpose. This list and the rigidbody list run over the same
    // bones in the same order, and setKinematic pairs them by index, so skipping one would join a
    // collider to another bone's body.
    for (const auto& bone : mainRagdollBuilder->bones) colliderBodyParts.add(bone->boneCollider);
}

void ragdollActivator::setBodyRigidbodyList()
{
    if (!findBuilder()) return;

    rigidbodyBodyParts.clear();
    for (const auto& bone : mainRagdollBuilder->bones) rigidbodyBodyParts.add(bone->boneRigidbody);
}

void ragdollActivator::setBodyParts()
{
    if (findBuilder()) bodyParts = bodyPartsOf(mainRagdollBuilder->bonesTransforms);
}

// ---- The current ragdoll ----

const List<Ref<Collider>>& ragdollActivator::getBodyColliderList() const
{
    // currentExtraRagdollsInfo must be set whenever the flag is; selectMainRagdoll and
    // setCurrentRagdollInfo change the two together. The result is a reference into the current
    // ragdoll, so don't hold it across a switch.
    return usingExtraRagdollActive ? currentExtraRagdollsInfo->colliderBodyParts : colliderBodyParts;
}

const List<Ref<Rigidbody>>& ragdollActivator::getBodyRigidbodyList() const
{
    return usingExtraRagdollActive ? currentExtraRagdollsInfo->rigidbodyBodyParts : rigidbodyBodyParts;
}

const List<Shared<ragdollActivator::bodyPart>>& ragdollActivator::getBodyPartsList() const
{
    return usingExtraRagdollActive ? currentExtraRagdollsInfo->bodyParts : bodyParts;
}

List<Ref<Transform>> ragdollActivator::getBodyPartsTransformList() const
{
    List<Ref<Transform>> bones;
    for (const Shared<bodyPart>& part : bodyParts) bones.add(part->transform);
    return bones;
}

void ragdollActivator::addNewExtraRagdollInfo(Ref<SceneObject> newCharacterBody, const std::string& ragdollName,
                                              const List<Ref<Transform>>& bonesList,
                                              const List<Ref<Rigidbody>>& rigidbodyList,
                                              const List<Ref<Collider>>& colliderList, Ref<Transform> hipsTransform,
                                              float rotationYOffsetValue, bool addingRagdollOnEditorTime)
{
    // A known name updates its entry in place, so adding the same ragdoll twice does not create a
    // duplicate.
    Shared<extraRagdollsInfo> info = extraRagdollsInfoList.findByName(ragdollName);
    if (!info) {
        info = share(extraRagdollsInfo{.Name = ragdollName});
        extraRagdollsInfoList.add(info);
    }

    if (hipsTransform) info->hipsRigidbody = hipsTransform->getComponent<Rigidbody>();
    info->rootMotion = hipsTransform;
    info->characterBody = newCharacterBody;
    // The caller's two lists must match index by index, as setKinematic pairs them.
    info->rigidbodyBodyParts = rigidbodyList;
    info->colliderBodyParts = colliderList;
    info->rotationYOffset = rotationYOffsetValue;
    info->bodyParts = bodyPartsOf(bonesList);

    if (addingRagdollOnEditorTime) Log::info("Extra ragdoll added {}", ragdollName);
}

void ragdollActivator::selectMainRagdoll()
{
    usingExtraRagdollActive = false;
    currentExtraRagdollActiveIndex = -1;
    currentExtraRagdollsInfo = nullptr;
    currentHipsRigidbody = hipsRigidbody;
    currentRootMotion = rootMotion;
    currentCharacterBody = characterBody;
    skeleton = parentObjectOf(rootMotion);
}

void ragdollActivator::setCurrentRagdollInfo(const std::string& ragdollName)
{
    // Starting from the main ragdoll means that an empty or unknown name simply leaves that one
    // selected, and that an extra ragdoll without its own characterBody keeps the main one.
    selectMainRagdoll();

    const int index = ragdollName.empty() ? -1 : extraRagdollsInfoList.indexOfName(ragdollName);
    if (index >= 0) {
        const Shared<extraRagdollsInfo> selected = extraRagdollsInfoList[index];
        for (const Shared<extraRagdollsInfo>& info : extraRagdollsInfoList) info->isCurrentRagdoll = info == selected;

        usingExtraRagdollActive = true;
        currentExtraRagdollActiveIndex = index;
        currentExtraRagdollsInfo = selected;
        currentHipsRigidbody = selected->hipsRigidbody;
        currentRootMotion = selected->rootMotion;
        if (selected->characterBody) currentCharacterBody = selected->characterBody;
        if (currentRootMotion) skeleton = parentObjectOf(currentRootMotion);
    }

    if (currentHipsRigidbodyLocated && currentHipsRigidbody && playerCameraLocated)
        cameraManager->hipsTransform = currentHipsRigidbody->transform();
}

// ---- Letting the parts fall, and putting them to rest ----

void ragdollActivator::setKinematic(bool state)
{
    const bool weightless = playerControllerLocated && playerControllerManager->zeroGravityModeOn;
    if (weightless && Vec3::angle(damageDirection, -transform()->forward()) <= 0.1f)
        damageDirection = mainCameraTransform->forward();
    // Both results are needed by launchPart in the loop below, so they are settled before any part
    // is released.
    if (!state) {
        closestPart = findClosestPart();
        chooseDamageVelocity();
    }

    const List<Ref<Collider>>& colliders = getBodyColliderList();
    const List<Ref<Rigidbody>>& bodies = getBodyRigidbodyList();
    for (int index = 0; index < colliders.size(); ++index) {
        const Ref<Collider> collider = colliders[index];
        const Ref<Rigidbody> part = bodies.hasIndex(index) ? bodies[index] : nullptr;
        // A collider without a body can't fall, so it stays as it is and only stops colliding with
        // the main collider. With 11 colliders and 10 bodies, index 10 ends up here.
        if (!part) {
            if (collider && mainCollider) Physics::ignoreCollision(collider, mainCollider);
            continue;
        }

        part->setKinematic(state);
        setPartGravity(*part, weightless && !state);
        if (collider) {
            collider->setEnabled(!state);
            markPart(*collider->object(), state);
        }
        // Comes after setKinematic(false), because a kinematic body is not moved by its velocity.
        if (!state && applyForceOnRagdollActive) launchPart(*part);
    }

    // Both flags last for one call, even one that puts the parts to rest, so set them right before
    // the call they are meant for.
    pushAllBodyParts = false;
    forceRegularLayerState = false;
}

Ref<Rigidbody> ragdollActivator::findClosestPart() const
{
    Ref<Rigidbody> closest;
    float closestDistance = farthestPartFromHit;
    for (const Ref<Rigidbody>& part : getBodyRigidbodyList()) {
        // An empty part counts as infinitely far and is never chosen. On equal distances the
        // earlier part wins.
        const float distance = part ? Vec3::distance(part->position(), damagePos) : Math::infinity;
        if (distance < closestDistance) {
            closest = part;
            closestDistance = distance;
        }
    }
    return closest;
}

void ragdollActivator::chooseDamageVelocity()
{
    damageVelocity = damageDirection * extraForceOnRagdoll;
    // Without a hit the struck part carries on with the character's motion: a velocity of (0, 0,
    // 3.5) becomes (0, 0, 2). NaN does not equal zero, so it passes this test and is caught by the
    // next.
    if (damageVelocity == Vec3::zero) damageVelocity = playerVelocity / momentumDivisor;
    if (damageVelocity.hasNaN()) damageVelocity = mainCameraTransform->forward();
}

void ragdollActivator::setPartGravity(Rigidbody& part, bool weightless)
{
    // Weightlessness outranks both overrides, and not using gravity outranks using it. If none
    // applies, the part keeps its own setting.
    if (weightless) {
        part.setUseGravity(false);
        if (gravitySystemLocated) gravityManager->addObjectToCurrentZeroGravityRoomSystem(part.object());
    } else if (overrideNotUseGraviytOnRagdollActive) {
        part.setUseGravity(false);
    } else if (overrideUseGraviytOnRagdollActive) {
        part.setUseGravity(true);
    }
}

/// Keeps a player's fallen body out of its own camera's and ground's rays, and lets a dead AI's be picked up.
void ragdollActivator::markPart(SceneObject& part, bool atRest) const
{
    if (!usedByAI) {
        part.setLayer(atRest || forceRegularLayerState ? Layers::defaultLayer : Layers::ignoreRaycast);
        return;
    }
    // A fallen AI's parts keep their current tag, whether they are released or put to rest.
    if (playerState == healthState::fallen) return;

    if (atRest)
        part.setTag("Untagged");
    else
        tagPart(part);
}

void ragdollActivator::tagPart(SceneObject& part) const
{
    if (!tagForColliders.empty()) part.setTag(tagForColliders);
}

void ragdollActivator::launchPart(Rigidbody& part) const
{
    // A push on all parts comes first, at half strength: direction (0, 0, 1) with force 10 gives
    // each part (0, 0, 5). Otherwise the struck part takes the full damage velocity, and the rest
    // inherit the character's motion only if it is no longer alive.
    if (pushAllBodyParts) {
        const Vec3 push = damageDirection * extraForceOnRagdoll;
        part.setVelocity((push.hasNaN() ? damageVelocity : push) * 0.5f);
    } else if (closestPart == &part) {
        part.setVelocity(damageVelocity);
    } else if (playerState != healthState::alive) {
        part.setVelocity(playerVelocity / momentumDivisor);
    }
}

// ---- While the body is a ragdoll ----

void ragdollActivator::followRagdoll()
{
    transform()->setPosition(currentRootMotion->position());
    if (!currentHipsRigidbody) return;

    if (canMoveCharacterOnRagdollState && playerInput) {
        playerInput->ignorePlayerIsDeadOnCameraAxis = true;
        const Vec2 axis = playerInput->getRealMovementAxisInputAnyType();
        const Vec3 direction = mainCameraTransform->forward() * axis.y + mainCameraTransform->right() * axis.x;
        currentHipsRigidbody->addForce(direction * moveCharacterOnRagdollStateForceAmount,
                                       moveCharacterOnRagdollStateForceMode);
    }

    const Vec3 velocity = currentHipsRigidbody->velocity();
    // Limits falling only. With a maximum of 20, a y of -25 becomes -20, while sideways and upward
    // speed stay as they are.
    if (velocity.y <= -maxRagdollVelocity) currentHipsRigidbody->setVelocity(velocity.withY(-maxRagdollVelocity));
}

void ragdollActivator::pushHipsRigidobdy(Vec3 direction)
{
    // Multiplying by the mass cancels it out of the impulse, so the hips change velocity by
    // exactly direction, however heavy they are.
    if (isRagdollActive() && currentHipsRigidbody)
        currentHipsRigidbody->addForce(direction * currentHipsRigidbody->mass(), ForceMode::impulse);
}

void ragdollActivator::enableOrDisableRagdollGravityState(bool state)
{
    for (const Ref<Rigidbody>& part : getBodyRigidbodyList())
        if (part) part->setUseGravity(state);
}

void ragdollActivator::setVelocityToRagdollInDirection(Vec3 forceDirection)
{
    for (const Ref<Rigidbody>& part : getBodyRigidbodyList())
        if (part) part->setVelocity(forceDirection);
}

void ragdollActivator::ignoreCollisionWithBodyColliderList(const List<Ref<Collider>>& colliderList)
{
    // Covers every pair, so 10 own colliders against 3 others make 30 calls; empty entries on
    // either side are skipped.
    for (const Ref<Collider>& own : getBodyColliderList())
        for (const Ref<Collider>& other : colliderList)
            if (own && other) Physics::ignoreCollision(own, other);
}

}
