/*
 * Lets characters that carry a headTrack notice this object through its trigger, and answers
 * whether a head can look at it. Trigger events pass through checkTriggerInfo, which filters by
 * tag and then adds this target to the character's headTrack or takes it away. With
 * storeHeadTrackFound on, those characters are also kept in headTrackFoundList, which is how
 * removeTagToLocate and the full shutdown reach them. lookTargetVisible takes its point from
 * getLookPositon and leaves the details of the last look in the public fields.
 */
#include "character/ik/headTrackTarget.h"

#include "character/ik/headTrack.h"

namespace Torvane {

bool headTrackTarget::lookTargetVisible(Vec3 headPosition, LayerMask layer)
{
    if (!targetEnabled) return false;

    positionToLook = getLookPositon();
    // With the default of 4, a head 4 units away still passes and one 4.1 away does not.
    if (Vec3::distance(headPosition, positionToLook) > minDistanceToLook) return false;
    if (visibilityTypes == targetVisibilityTypes::None) return true;

    currentLayerMask = useCustomLayer ? customLayer : layer;
    const bool blocked = Physics::linecast(headPosition, positionToLook, hit, currentLayerMask);
    // The target's own collider may stop the line, which still counts as seen.
    return !blocked || hit.transform() == transform();
}

Vec3 headTrackTarget::getLookPositon()
{
    // Whether there is a targetToLook is settled at the first call, so one that is set after that
    // is not used. One that is lost later falls back to this object.
    if (!std::exchange(targetLoLookChecked, true)) targetToLookLocated = static_cast<bool>(targetToLook);

    if (targetToLookLocated && targetToLook) return targetToLook->position() + positionOffset;
    return transform()->transformPoint(positionOffset);
}

void headTrackTarget::onTriggerEnter(Ref<Collider> other)
{
    checkTriggerInfo(other->object(), true);
}

void headTrackTarget::onTriggerExit(Ref<Collider> other)
{
    checkTriggerInfo(other->object(), false);
}

void headTrackTarget::checkTriggerInfo(Ref<SceneObject> character, bool isEnter)
{
    // One matching tag is enough, and an empty list matches nobody.
    if (!tagsToLocate.any([&](const Tag& wanted) { return character->hasTag(wanted); })) return;

    const Ref<headTrack> currentHeadTrack = character->getComponent<headTrack>();
    if (!currentHeadTrack || !currentHeadTrack->headTrackEnabled) return;

    if (isEnter) {
        currentHeadTrack->checkHeadTrackTarget(this);
        if (storeHeadTrackFound) headTrackFoundList.addOnce(currentHeadTrack);
    } else {
        currentHeadTrack->removeHeadTrackTarget(this);
        if (storeHeadTrackFound) headTrackFoundList.remove(currentHeadTrack);
    }
}

void headTrackTarget::addTagToLocate(std::string newTag)
{
    if (!tagsToLocate.addOnce(Tag(newTag))) return;

    // A trigger that is switched on reports all that is inside it anew.
    setColliderEnabled(false);
    setColliderEnabled(true);
}

void headTrackTarget::removeTagToLocate(std::string oldTag)
{
    if (!tagsToLocate.contains(Tag(oldTag))) return;

    if (storeHeadTrackFound) {
        for (const Ref<headTrack> watcher : headTrackFoundList) {
            if (!watcher || !watcher->hasTag(oldTag)) continue;
            watcher->removeHeadTrackTarget(this);
            headTrackFoundList.remove(watcher);
        }
    }
    tagsToLocate.remove(Tag(oldTag));
}

void headTrackTarget::enableHeadTrack()
{
    targetEnabled = true;
    setColliderEnabled(true);
}

void headTrackTarget::removeAllHeadTracksFoundAndDisableHeadTrack()
{
    for (const Ref<headTrack> watcher : headTrackFoundList) {
        if (watcher) watcher->removeHeadTrackTarget(this);
    }
    headTrackFoundList.clear();
    setColliderEnabled(false);
    targetEnabled = false;
}

Ref<Collider> headTrackTarget::getMainCollider()
{
    if (!mainCollider) mainCollider = getComponent<Collider>();
    return mainCollider;
}

void headTrackTarget::setColliderEnabled(bool state)
{
    if (const Ref<Collider> collider = getMainCollider()) collider->setEnabled(state);
}

}
