/*
 * Pulls two objects together until they touch, time runs out or one of them is gone. The first use
 * of activatePower marks one object and the second marks the other and starts the pull, which
 * onPhysicsStep then applies at each step. The joinObjects flag switches that work on, and
 * removeObjectsjoin ends it by undoing the setup and clearing both marks, so that the next use
 * starts a new pair.
 */
#include "abilities/powers/modules/joinObjectsPower.h"

#include "abilities/powers/launchedObjects.h"
#include "abilities/powers/otherPowers.h"
#include "core/objects/checkCollisionType.h"
#include "damage/applying/applyDamage.h"

namespace Torvane {

void joinObjectsPower::markObject(Ref<Transform>& joined, Ref<SceneObject>& marker, Ref<ParticleSystem>& particles,
                                  bool& kinematic, Vec3& anchor, bool& isVehicle)
{
    // The collider hit may be only a part, so a character or vehicle is joined by its root, and
    // the pull acts on the whole.
    joined = hit.collider->transform();
    if (const auto root = applyDamage::getCharacterOrVehicle(joined->object())) {
        joined = root->transform();
        isVehicle = applyDamage::isVehicle(root);
    }
    // Something that can't be pushed is held by the point that was hit, since its own position may
    // be far from there, as with a long wall.
    if (!applyDamage::canApplyForce(joined->object())) {
        kinematic = true;
        anchor = hit.point;
    }
    if (impactParticles) {
        marker = instantiate(impactParticles, hit.point, Quat::lookRotation(hit.normal));
        // As a child of the joined object, the marker follows it while it is pulled.
        marker->transform()->setParent(joined);
        marker->setActive(true);
        particles = marker->getComponent<ParticleSystem>();
    }
}

void joinObjectsPower::activatePower()
{
    if (!powerEnabled) return;
    if (!joinObject1 || !joinObject2) {
        if (powersManager) powersManager->createShootParticles();
        if (!mainCameraTransform) return;
        if (!Physics::raycast(mainCameraTransform->position(), mainCameraTransform->forward(), hit, Math::infinity,
                              layer))
            return;
        if (!joinObject1) {
            markObject(joinObject1, joinParticles1, particles1, joinKinematic1, joinPosition1,
                       currentRigidbody1IsVehicle);
            // One mark is not yet a join: the second object takes another use.
            return;
        }
        const auto second = hit.collider->transform();
        // An object can't be joined to itself or to one of its own parts; the first mark stays,
        // and another use can try again.
        if (second == joinObject1 || second->isChildOf(joinObject1)) return;
        markObject(joinObject2, joinParticles2, particles2, joinKinematic2, joinPosition2, currentRigidbody2IsVehicle);
    }

    // With both objects already marked, a use skips the aiming and gets here directly, which
    // restarts the time limit of a running join.
    lastTimeJoined = Time::now();
    joinObjects = true;
    currentCheckCollisionType1 = joinObject1->object()->getComponent<checkCollisionType>();
    currentCheckCollisionType2 = joinObject2->object()->getComponent<checkCollisionType>();
    // Called here for the body it returns. That may be null, so each later use of the body tests
    // it first.
    currentRigidbody1 = applyDamage::applyForce(joinObject1->object());
    currentRigidbody2 = applyDamage::applyForce(joinObject2->object());
    if (currentCheckCollisionType1 || currentCheckCollisionType2) return;

    currentCheckCollisionType1 = joinObject1->object()->addComponent<checkCollisionType>();
    currentCheckCollisionType1->onCollisionEnter_ = true;
    // Each detector watches for the other object, so a touch noticed by either one can end the
    // join.
    currentCheckCollisionType1->objectToCollide = joinObject2->object();
    currentCheckCollisionType2 = joinObject2->object()->addComponent<checkCollisionType>();
    currentCheckCollisionType2->onCollisionEnter_ = true;
    currentCheckCollisionType2->objectToCollide = joinObject1->object();
    // Without gravity the pull alone steers the bodies; removeObjectsjoin turns it on again.
    if (currentRigidbody1) currentRigidbody1->setUseGravity(false);
    if (currentRigidbody2) currentRigidbody2->setUseGravity(false);
    // Only an object that can be pushed becomes a projectile, so its impact does damage on behalf
    // of playerGameObject.
    if (!joinKinematic1) joinObject1->object()->addComponent<launchedObjects>()->setCurrentPlayer(playerGameObject);
    if (!joinKinematic2) joinObject2->object()->addComponent<launchedObjects>()->setCurrentPlayer(playerGameObject);
}

void joinObjectsPower::onPhysicsStep()
{
    if (!joinObjects) return;
    // An object destroyed during the join leaves its reference null, which ends the join just as
    // the time limit does.
    if (Time::now() > lastTimeJoined + timeToRemoveJoin || !joinObject1 || !joinObject2) {
        removeObjectsjoin();
        return;
    }

    if (currentCheckCollisionType1 && currentCheckCollisionType2) {
        const Vec3 place1 = joinKinematic1 ? joinPosition1 : joinObject1->position();
        const Vec3 place2 = joinKinematic2 ? joinPosition2 : joinObject2->position();
        if (joinParticles2) joinParticles2->transform()->lookAt(place1);
        heading1 = place2 - place1;
        joinDirection1 = heading1.normalized();
        if (joinParticles1) joinParticles1->transform()->lookAt(place2);
        heading2 = place1 - place2;
        joinDirection2 = heading2.normalized();
        // Half the distance as speed: 10 units apart gives 5, which crosses the gap in two
        // seconds.
        if (particles1 && joinParticles1)
            particles1->startSpeed = Vec3::distance(joinParticles1->transform()->position(), place2) / 2;
        if (particles2 && joinParticles2)
            particles2->startSpeed = Vec3::distance(joinParticles2->transform()->position(), place1) / 2;
    }

    // With no body on either side nothing can move, so the join ends at once.
    if (!currentRigidbody1 && !currentRigidbody2) {
        removeObjectsjoin();
        return;
    }
    // The reverse of the other side's direction points at the other object. With places (0, 0, 0)
    // and (4, 0, 0), joinDirection2 is (-1, 0, 0), so the first body is pushed along (1, 0, 0).
    // The mass factor lets light and heavy bodies gain speed alike in modes that divide by mass.
    if (currentRigidbody1)
        addForce(-joinDirection2 * joinObjectsForce * currentRigidbody1->mass(), currentRigidbody1, forceModeObject1,
                 currentRigidbody1IsVehicle);
    if (currentRigidbody2)
        addForce(-joinDirection1 * joinObjectsForce * currentRigidbody2->mass(), currentRigidbody2, forceModeObject2,
                 currentRigidbody2IsVehicle);

    if ((currentCheckCollisionType1 && currentCheckCollisionType1->active) ||
        (currentCheckCollisionType2 && currentCheckCollisionType2->active))
        removeObjectsjoin();
}

void joinObjectsPower::addForce(Vec3 direction, Ref<Rigidbody> body, ForceMode mode, bool isVehicle)
{
    if (!body) return;
    if (isVehicle) direction = direction * extraForceOnVehicles;
    if (useForceMode)
        body->addForce(direction, mode);
    else
        body->addForce(direction);
}

void joinObjectsPower::removeObjectsjoin()
{
    // The added components go first, while joinObject1 and joinObject2 still lead to them;
    // clearing those references earlier would leave the launchedObjects behind.
    if (currentCheckCollisionType1) destroy(currentCheckCollisionType1);
    if (currentCheckCollisionType2) destroy(currentCheckCollisionType2);
    if (joinObject1)
        if (const auto thrown = joinObject1->object()->getComponent<launchedObjects>()) destroy(thrown);
    if (joinObject2)
        if (const auto thrown = joinObject2->object()->getComponent<launchedObjects>()) destroy(thrown);
    if (currentRigidbody1) currentRigidbody1->setUseGravity(true);
    if (currentRigidbody2) currentRigidbody2->setUseGravity(true);
    currentRigidbody1 = nullptr;
    currentRigidbody2 = nullptr;
    currentCheckCollisionType1 = nullptr;
    currentCheckCollisionType2 = nullptr;
    joinObject1 = nullptr;
    joinObject2 = nullptr;
    // These flags are only ever set to true while marking, so they must be reset here or the next
    // pair would inherit an old anchor or the vehicle force.
    joinKinematic1 = false;
    joinKinematic2 = false;
    currentRigidbody1IsVehicle = false;
    currentRigidbody2IsVehicle = false;
    particles1 = nullptr;
    particles2 = nullptr;
    if (joinParticles1) destroy(joinParticles1);
    if (joinParticles2) destroy(joinParticles2);
    joinParticles1 = nullptr;
    joinParticles2 = nullptr;
    joinObjects = false;
}

}
