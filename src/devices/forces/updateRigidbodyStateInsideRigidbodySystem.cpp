/*
 * Keeps a list of what is inside the carrier and moves it along after each frame's updates.
 * Trigger events and the manual add and remove calls all meet in `checkTriggerInfo`, which takes a
 * body in or lets it go. Loose bodies ride by being parented under `mainParent`; characters are
 * not parented, only their camera is, and they are given the carrier's shift and turn in
 * `onLateUpdate`. `rigidbodyInfoList` and `carriedObjectList` run in parallel, so an index must
 * mean the same body in both.
 */
#include "devices/forces/updateRigidbodyStateInsideRigidbodySystem.h"

#include "camera/rig/playerCamera.h"
#include "character/controller/playerController.h"
#include "character/playerComponentsManager.h"

namespace Torvane {

void updateRigidbodyStateInsideRigidbodySystem::onStart()
{
    // The fallbacks come first because `recordCarrierPose` reads `mainTransform`. `mainRigidbody`
    // may still be null afterwards, which `onLateUpdate` allows for.
    if (!mainTransform) mainTransform = transform();
    if (!mainRigidbody) mainRigidbody = getComponent<Rigidbody>();
    recordCarrierPose();
}

void updateRigidbodyStateInsideRigidbodySystem::recordCarrierPose()
{
    lastPosition = mainTransform->position();
    lastEulerAngles = mainTransform->eulerAngles();
}

// ---- Entering and leaving ----

void updateRigidbodyStateInsideRigidbodySystem::onTriggerEnter(Ref<Collider> other)
{
    checkTriggerInfo(other, true);
}

void updateRigidbodyStateInsideRigidbodySystem::onTriggerExit(Ref<Collider> other)
{
    checkTriggerInfo(other, false);
}

void updateRigidbodyStateInsideRigidbodySystem::addCarriedObject(Ref<SceneObject> objectToAdd)
{
    if (!detectObjectsEnabled || !objectToAdd) return;
    // The collider must be on this very object; one on a child is not looked for. The layer, tag
    // and trigger tests apply as they do to a real entry.
    if (const Ref<Collider> collider = objectToAdd->getComponent<Collider>()) checkTriggerInfo(collider, true);
}

void updateRigidbodyStateInsideRigidbodySystem::removeCarriedObject(Ref<SceneObject> objectToRemove)
{
    if (!detectObjectsEnabled || !objectToRemove) return;
    if (const Ref<Collider> collider = objectToRemove->getComponent<Collider>()) checkTriggerInfo(collider, false);
}

bool updateRigidbodyStateInsideRigidbodySystem::isCarriedKind(Ref<SceneObject> candidate) const
{
    // Layer or tag is enough: the tags widen what the mask lets in and never narrow it.
    if (layerMask.contains(candidate->layer())) return true;
    if (!useTagList) return false;
    for (const Tag& tag : tagList)
        if (candidate->hasTag(tag)) return true;
    return false;
}

int updateRigidbodyStateInsideRigidbodySystem::recordIndexOf(Ref<Rigidbody> body) const
{
    for (int index = 0; index < rigidbodyInfoList.size(); index++)
        if (rigidbodyInfoList[index]->mainRigidbody == body) return index;
    return -1;
}

// Entries and exits are matched by the body that is carried, not by the collider that touched: a body whose collider
// sits on a child would otherwise be taken twice and never let go.
void updateRigidbodyStateInsideRigidbodySystem::checkTriggerInfo(Ref<Collider> other, bool isEnter)
{
    // While detection is off, exits are ignored too, so what is aboard stays on the list;
    // `removeAllObjects` works regardless of the switch.
    if (!detectObjectsEnabled || !other || other->isTrigger()) return;
    const Ref<SceneObject> touched = other->object();
    if (!isCarriedKind(touched)) return;

    const Ref<playerComponentsManager> components = touched->getComponent<playerComponentsManager>();
    const Ref<playerController> controller = components ? components->getPlayerController() : nullptr;
    // A character is recorded under his controller's body, whichever collider touched. Anything
    // else uses the body that its collider belongs to, and a collider without one cannot be
    // carried.
    currentRigidbody = controller ? controller->mainRigidbody : other->attachedRigidbody();
    if (!currentRigidbody) return;

    const int index = recordIndexOf(currentRigidbody);
    if (isEnter) {
        // A second collider of a body already aboard finds its record and changes nothing, so the
        // add event fires once.
        if (index < 0) {
            auto info = makeShared<rigidbodyInfo>();
            info->mainRigidbody = currentRigidbody;
            info->mainObject = currentRigidbody->object();
            if (controller) {
                info->isPlayer = true;
                info->mainPlayerController = controller;
                controller->setUpdatePlayerCameraPositionOnFixedUpdateActiveState(true);
                controller->setMovingInsideVehicleState(true);
                if (const Ref<SceneObject> camera = controller->getPlayerCameraGameObject())
                    camera->transform()->setParent(mainParent);
                if (const Ref<playerCamera> camera = controller->getPlayerCameraManager())
                    camera->setUseSmoothCameraFollowState(true);
            } else {
                currentRigidbody->transform()->setParent(mainParent);
            }
            // The pose is not tracked while the list is empty. If the carrier went from x = 0 to x
            // = 50 in that time, a character stepping aboard would otherwise be given the whole 50
            // in his first frame.
            recordCarrierPose();
            currentRigidbodyInfo = info;
            rigidbodyInfoList.add(info);
            // Fires before the object joins `carriedObjectList`, so `checkIfObjectOnList` still
            // answers false inside a listener. The removal event also fires before the lists
            // change, so there it still answers true.
            if (useEventsOnAddObject) eventOnAddObject(info->mainObject);
            carriedObjectList.add(info->mainObject);
            if (showDebugPrint) Log::info("adding rigidbody to the list: {}", touched->name());
        }
    } else if (index >= 0) {
        const Shared<rigidbodyInfo> info = rigidbodyInfoList[index];
        releaseRecord(*info);
        if (useEventOnRemoveObject) eventOnRemoveObject(info->mainObject);
        rigidbodyInfoList.removeAt(index);
        carriedObjectList.removeAt(index);
        if (showDebugPrint) Log::info("removing rigidbody from the list: {}", touched->name());
    }

    // Must come before the flag is set, so that a list holding only destroyed bodies counts as
    // empty.
    checkNullObjects();
    objectsOnList = !rigidbodyInfoList.empty();
}

// Undoes what the entry set up: camera mode, parent and smoothing for a character, the parent for
// a loose body. The parent becomes none, not the one from before the ride. The lists are left to
// the caller.
void updateRigidbodyStateInsideRigidbodySystem::releaseRecord(rigidbodyInfo& info)
{
    if (info.isPlayer && info.mainPlayerController) {
        playerController& controller = *info.mainPlayerController;
        controller.setUpdatePlayerCameraPositionOnFixedUpdateActiveState(false);
        controller.setMovingInsideVehicleState(false);
        controller.setExtraCharacterVelocity(Vec3());
        if (const Ref<SceneObject> camera = controller.getPlayerCameraGameObject())
            camera->transform()->setParent(nullptr);
        if (const Ref<playerCamera> camera = controller.getPlayerCameraManager())
            camera->setOriginalUseSmoothCameraFollowState();
    } else if (info.mainRigidbody) {
        info.mainRigidbody->transform()->setParent(nullptr);
    }
}

void updateRigidbodyStateInsideRigidbodySystem::checkNullObjects()
{
    // Backwards, so that a removal does not shift entries still to be checked. The same index
    // leaves both lists to keep them in step.
    for (int index = rigidbodyInfoList.size() - 1; index >= 0; index--) {
        if (rigidbodyInfoList[index]->mainRigidbody) continue;
        rigidbodyInfoList.removeAt(index);
        if (index < carriedObjectList.size()) carriedObjectList.removeAt(index);
    }
}

bool updateRigidbodyStateInsideRigidbodySystem::checkIfObjectOnList(Ref<SceneObject> objectToCheck) const
{
    // The list holds the object that owns the body, so asking with a child that only carries a
    // collider gives false.
    return carriedObjectList.contains(objectToCheck);
}

void updateRigidbodyStateInsideRigidbodySystem::removeAllObjects()
{
    // Releases everything first and clears both lists after the loop, so the list does not shrink
    // while it is walked. Bodies still inside are taken again only when a new entry is reported.
    for (const Shared<rigidbodyInfo>& info : rigidbodyInfoList) {
        releaseRecord(*info);
        if (useEventOnRemoveObject) eventOnRemoveObject(info->mainObject);
    }
    rigidbodyInfoList.clear();
    carriedObjectList.clear();
    objectsOnList = false;
}

void updateRigidbodyStateInsideRigidbodySystem::onDestroy()
{
    // With a frame time of zero nothing is released and no removal events fire.
    if (Time::delta() > 0) removeAllObjects();
}

// ---- Carrying ----

void updateRigidbodyStateInsideRigidbodySystem::onLateUpdate()
{
    if (!objectsOnList) return;
    const Transform& carrier = *mainTransform;
    const Vec3 position = carrier.position();
    const Vec3 moved = position - lastPosition;
    // The signed shortest turn about the vertical: from 350 to 10 degrees it is 20, where a plain
    // subtraction would give -340 and swing the characters almost all the way round.
    const float turned = Math::deltaAngle(lastEulerAngles.y, carrier.eulerAngles().y);
    // Without a carrier body this is zero, so the loop below stops the loose bodies' own spin each
    // frame.
    const Vec3 spin = mainRigidbody ? mainRigidbody->angularVelocity() : Vec3();

    for (const Shared<rigidbodyInfo>& record : rigidbodyInfoList) {
        rigidbodyInfo& info = *record;
        if (!info.mainRigidbody) continue;
        if (info.isPlayer && info.mainPlayerController) {
            info.mainPlayerController->setMovingInsideVehicleState(moved);
            // Turns about the carrier's position, so a character away from the centre is moved
            // along the arc as well as turned.
            info.mainRigidbody->transform()->rotateAround(position, Vec3::up, turned);
        } else {
            info.mainRigidbody->setAngularVelocity(spin);
        }
    }
    // Recorded after the loop, so the next frame measures only its own motion. Recording before
    // the differences are taken would make them zero.
    recordCarrierPose();
}

}
