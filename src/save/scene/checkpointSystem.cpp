/*
 * Remembers the last checkpoint reached and decides what happens when a dead character gets up. A
 * checkpoint reports its transform, which is looked up in one list to pick the element at the same
 * position in the other, so the two lists must stay in step. That element supplies the place for a
 * respawn; until there is one, the getting up is not handled here. The design-time methods add and
 * remove entries in both lists together.
 */
#include "save/scene/checkpointSystem.h"

#include "camera/rig/playerCamera.h"
#include "character/controller/playerController.h"
#include "character/playerComponentsManager.h"
#include "character/ragdoll/ragdollActivator.h"
#include "save/scene/checkpointElement.h"
#include "save/slots/saveGameSystem.h"

namespace Torvane {

namespace {

// Height above the checkpoint at which the ground ray starts. With checkpoint and ground both at y
// = 0, the ray runs down from y = 1, not from the surface itself.
constexpr float respawnRayHeight = 1;

}

void checkpointSystem::setCurrentCheckpointElement(Ref<Transform> currentCheckpoint)
{
    // Runs from the end, so a transform listed twice gives its last position. One that is not
    // listed leaves the current checkpoint as it was.
    for (int index = checkPointList.size() - 1; index >= 0; --index) {
        if (checkPointList[index] != currentCheckpoint) continue;
        if (!checkPoinElementtList.hasIndex(index)) {
            Log::warning("WARNING: the checkpoint {} has no element in the checkpoint list at position {}",
                         currentCheckpoint ? currentCheckpoint->object()->name() : "", index);
            return;
        }
        currentCheckpointElement = checkPoinElementtList[index];
        return;
    }
}

bool checkpointSystem::checkCheckpointStateOnCharacterGetUp(Ref<ragdollActivator> activator, Ref<SceneObject> character)
{
    if (!checkpointSystemEnabled || !thereIsLastCheckpoint()) return false;

    switch (deathLoackCheckpointType) {
    case deathLoadCheckpoint::reloadScene: {
        const auto components = character ? character->getComponent<playerComponentsManager>() : nullptr;
        const auto saveSystem = components ? components->getSaveGameSystem() : nullptr;
        // Nothing has been done to the character yet, so false reports the getting up as
        // unhandled.
        if (!saveSystem) return false;
        saveSystem->reloadLastCheckpoint();
        break;
    }
    case deathLoadCheckpoint::respawn:
        if (activator) activator->quickGetUp();
        respawnPlayer(character);
        break;
    case deathLoadCheckpoint::none:
        // An ordinary getting up counts as handled too, and true is returned.
        if (activator) activator->getUp();
        break;
    }
    return true;
}

void checkpointSystem::respawnPlayer(Ref<SceneObject> currentPlayer)
{
    if (!currentPlayer || !currentCheckpointElement) return;

    const Ref<Transform> place =
        currentCheckpointElement->useCustomSaveTransform && currentCheckpointElement->customSaveTransform
            ? currentCheckpointElement->customSaveTransform
            : currentCheckpointElement->transform();
    Vec3 position = place->position();
    const Quat rotation = place->rotation();
    // A miss leaves the position at the checkpoint's own height.
    if (Physics::raycast(position + Vec3::up * respawnRayHeight, Vec3::down, hit, Math::infinity, layerToRespawn))
        position = hit.point;

    const auto components = currentPlayer->getComponent<playerComponentsManager>();
    if (const auto controller = components ? components->getPlayerController() : nullptr) {
        controller->changeScriptState(false);
        controller->changeScriptState(true);
        controller->setPlayerVelocityToZero();
        controller->setLastTimeFalling();
        if (components->mainPlayerCamera) components->mainPlayerCamera->transform()->setPose(position, rotation);
    }
    currentPlayer->transform()->setPose(position, rotation);
}

void checkpointSystem::disableCheckPoint(int checkpointID)
{
    for (const auto& checkpoint : checkPoinElementtList)
        if (checkpoint) checkpoint->object()->setActive(checkpoint->checkpointID != checkpointID);
}

// Design time

void checkpointSystem::addNewCheckpoint()
{
    if (!checkpointPrefab) {
        Log::warning("WARNING: the checkpoint system has no checkpoint template to place");
        return;
    }

    Vec3 position = transform()->position();
    // The first checkpoint lands on this object, and a later one goes one unit ahead of the last
    // in the list: after one at (0, 0, 5) facing +z, the next is at (0, 0, 6).
    if (!checkPointList.empty() && checkPointList.last())
        position = checkPointList.last()->position() + checkPointList.last()->forward();

    const Ref<SceneObject> checkpoint = instantiate(checkpointPrefab, position, Quat::identity, transform());
    checkpoint->setName("Checkpoint " + std::to_string(checkPointList.size() + 1));
    // A zero `triggerScale` keeps the template's own box size.
    if (const auto box = checkpoint->getComponent<BoxCollider>())
        if (triggerScale != Vec3::zero) box->setSize(triggerScale);

    const auto element = checkpoint->getComponent<checkpointElement>();
    if (element) {
        element->setCheckPointManager(this);
        element->checkpointID = checkPointList.size() + 1;
    }
    checkPointList.add(checkpoint->transform());
    // Added even when null, so that both lists keep matching positions.
    checkPoinElementtList.add(element);
}

void checkpointSystem::removeCheckpoint(int checkpointIndex)
{
    if (!checkPointList.hasIndex(checkpointIndex)) {
        Log::warning("WARNING: there is no checkpoint at position {} to remove", checkpointIndex);
        return;
    }
    if (checkPointList[checkpointIndex]) destroy(checkPointList[checkpointIndex]->object());
    checkPointList.removeAt(checkpointIndex);
    // Later entries move down by one in both lists, which keeps them paired.
    if (checkPoinElementtList.hasIndex(checkpointIndex)) checkPoinElementtList.removeAt(checkpointIndex);
}

void checkpointSystem::removeAllCheckpoints()
{
    while (!checkPointList.empty()) removeCheckpoint(checkPointList.size() - 1);
    // Drops any elements left over when this list was the longer one.
    checkPoinElementtList.clear();
}

void checkpointSystem::updateComponent()
{
    Log::info("Update Checkpoint System Info");
}

}
