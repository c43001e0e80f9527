/*
 * Puts a character's hands on the grips of a dragged object by handing its IKSystem a two-entry
 * hand list, and takes them off again. setCurrentPlayer has to come before placeHands, which
 * builds the list once, turns the grips and sets handsPlaced. While the hands are placed or the
 * object is held, onUpdate keeps turning the grips, since the drag settles extraAngle during its
 * slide.
 */
#include "grab_gravity/drag/dragObjectHandsSystem.h"

#include "character/ik/IKSystem.h"
#include "grab_gravity/drag/dragObjectSystem.h"

namespace Torvane {

void dragObjectHandsSystem::setCurrentPlayer(Ref<SceneObject> newPlayer)
{
    // The release goes through the old character's IKSystem, so it has to happen before
    // currentIKManager is replaced.
    if (handsPlaced) releaseHands();
    currentIKManager = newPlayer ? newPlayer->getComponent<IKSystem>() : nullptr;
}

void dragObjectHandsSystem::placeHands()
{
    if (!currentIKManager) {
        Log::warning("WARNING: {} has no character to lay hands on it: call setCurrentPlayer first", path());
        return;
    }
    if (!mainDragObjectSystem) mainDragObjectSystem = getComponent<dragObjectSystem>();
    makeHandInfoList();
    turnGripsToCharacter();
    currentIKManager->setGrabedObjectState(true, true, handInfoList);
    handsPlaced = true;
}

void dragObjectHandsSystem::releaseHands()
{
    if (!handsPlaced) return;
    handsPlaced = false;
    // Hands that a carry has taken since are not ours to let go.
    if (handsOnGrips()) currentIKManager->setGrabedObjectState(false, false, {});
}

bool dragObjectHandsSystem::handsOnGrips() const
{
    if (!currentIKManager || !currentIKManager->objectGrabbed || handInfoList.empty()) return false;
    const auto& held = currentIKManager->handInfoList;
    // The entries are shared, so an equal first entry means that the arms still use this object's
    // own list.
    return !held.empty() && held[0] == handInfoList[0];
}

void dragObjectHandsSystem::makeHandInfoList()
{
    if (!handInfoList.empty()) return;
    const Ref<Transform> right = mainDragObjectSystem ? mainDragObjectSystem->rightIKHandPosition : nullptr;
    const Ref<Transform> left = mainDragObjectSystem ? mainDragObjectSystem->leftIKHandPosition : nullptr;
    if (!right && !left)
        Log::warning("WARNING: {} has no hand positions on its drag: the hands stay as they are", path());

    const auto hand = [](const char* name, LimbGoal goal, LimbHint hint, Ref<Transform> target) {
        auto info = makeShared<grabObjects::handInfo>();
        info->Name = name;
        info->IKGoal = goal;
        info->IKHint = hint;
        // A missing grip turns its hand off, while the list keeps both entries in their order.
        info->useHand = static_cast<bool>(target);
        info->handTransform = target;
        return info;
    };
    handInfoList.add(hand("Right Hand", LimbGoal::rightHand, LimbHint::rightElbow, right));
    handInfoList.add(hand("Left Hand", LimbGoal::leftHand, LimbHint::leftElbow, left));
}

void dragObjectHandsSystem::onUpdate()
{
    if (handsPlaced || (mainDragObjectSystem && mainDragObjectSystem->objectGrabbed)) turnGripsToCharacter();
}

/// The object keeps the character's yaw plus its snapped turn: undoing the turn puts the grips before the character.
void dragObjectHandsSystem::turnGripsToCharacter()
{
    if (!gripsPivot || !mainDragObjectSystem) return;
    // With extraAngle 90 the object stands 90 degrees off the character's yaw, and -90 on the
    // pivot cancels that.
    gripsPivot->setLocalEulerAngles({0, -mainDragObjectSystem->extraAngle, 0});
}

}
