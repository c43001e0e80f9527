// Finding what to lock on to, and moving the lock with a flick of the look input.

#include "camera/rig/playerCamera.h"
#include "character/ik/pointToLook.h"
#include "damage/applying/applyDamage.h"

namespace Torvane {

namespace {

// Searches for targets around the rig, picks one and moves the lock between them. Candidates found
// by layer or tag go into one shared list, which each search thins to those that count as seen.
// The free camera picks by nearness to the rig or to the middle of the screen, a locked camera by
// nearness to the rig, and the choice then gives way to an aim point or a body part. Flicking
// chooses from the same list, so a search has to fill it first.
constexpr float sightHeight = 0.5f;  ///< Above the feet, for lines of sight under a locked camera.
constexpr float settledDrag = 0.09f;

/// The first of the entries that score least; none when all score `limit` or more.
template <class Score> int indexOfLeast(const List<Ref<Transform>>& entries, Score score, float limit = Math::infinity)
{
    int best = -1;
    for (int index = 0; index < entries.size(); ++index) {
        const float value = score(entries[index]);
        // `limit` doubles as the best score so far. For scores of 5, 3 and 3 the result is index
        // 1, as an equal score does not replace an earlier one. An infinite score can never win,
        // which callers use to rule entries out.
        if (value < limit) {
            limit = value;
            best = index;
        }
    }
    return best;
}

}

/// The target's own aim point, or else the target.
Ref<Transform> playerCamera::aimPointOf(Ref<Transform> target)
{
    // The field is overwritten on each call, so after a search it holds the result for the entry
    // looked at last, not for the one chosen.
    placeToShoot = applyDamage::getPlaceToShoot(target->object());
    return placeToShoot ? placeToShoot : target;
}

float playerCamera::distanceToRig(Ref<Transform> target) const
{
    return Vec3::distance(target->position(), playerCameraTransform->position());
}

/// In pixels.
Vec2 playerCamera::offsetFromScreenCenter(Ref<Transform> target) const
{
    return mainCamera->worldToScreenPoint(target->position()).xy() - getScreenCenter();
}

// Candidates

void playerCamera::gatherCandidates()
{
    targetsListToLookTransform.clear();
    const Vec3 centre = playerCameraTransform->position();

    // The layer search finds colliders that touch the sphere, the tag search measures to the
    // object's own position. A large object can thus be found by the first and be too far for the
    // second. Several colliders or wanted tags can lead to one transform, hence addOnce.
    if (useLayerToSearchTargets) {
        for (Ref<Collider> collider : Physics::overlapSphere(centre, maxDistanceToFindTarget, layerToLook))
            if (tagToLookList.any([&](const Tag& wanted) { return collider->hasTag(wanted); }))
                targetsListToLookTransform.addOnce(collider->transform());
    } else {
        for (const Tag& wanted : tagToLookList)
            for (Ref<SceneObject> tagged : findObjectsWithTag(wanted))
                if (distanceToRig(tagged->transform()) < maxDistanceToFindTarget)
                    targetsListToLookTransform.addOnce(tagged->transform());
    }
    // The character stands within its own search range and would otherwise be a candidate.
    targetsListToLookTransform.remove(playerControllerGameObject->transform());

    if (searchPointToLookComponents) gatherMarkedPoints(centre);
}

void playerCamera::gatherMarkedPoints(Vec3 centre)
{
    for (Ref<Collider> collider : Physics::overlapSphere(centre, maxDistanceToFindTarget, pointToLookComponentsLayer)) {
        const Ref<pointToLook> marker = collider->getComponent<pointToLook>();
        // Only trigger colliders count as markers, and a marker can be switched off without
        // removing it. The list receives the point it names, not the marker's own transform.
        if (collider->isTrigger() && marker && marker->pointToLookEnabled)
            targetsListToLookTransform.addOnce(marker->getPointToLookTransform());
    }
}

// The free camera

bool playerCamera::getClosestTargetToLook()
{
    gatherCandidates();
    // Hidden candidates go before the choice is made, so that a near one behind a wall does not
    // keep a farther visible one from being chosen.
    targetsListToLookTransform.removeIf([&](Ref<Transform> candidate) { return !isSeenByFreeCamera(candidate); });

    const Ref<Transform> target = bestCandidate();
    if (!target) return false;
    targetToLook = target;
    // Events and outline go to the target itself; only afterwards is targetToLook narrowed to a
    // part or an aim point.
    checkRemoveEventOnLockedOnStart(target);
    checkTargetToLookShader(target);

    if (const Ref<Transform> bodyPart = lookAtBodyPartsOnCharacters ? bestBodyPart(target) : nullptr) {
        targetToLook = bodyPart;
        return true;
    }

    targetToLook = aimPointOf(target);
    // bestCandidate sets no limit on the distance from the middle while body parts count. If no
    // part was in reach, the limit is applied here to the aim point instead.
    if (lookAtBodyPartsOnCharacters && getClosestToCameraCenter &&
        offsetFromScreenCenter(targetToLook).length() > screenCenterReach())
        targetToLook = nullptr;
    return static_cast<bool>(targetToLook);
}

bool playerCamera::isSeenByFreeCamera(Ref<Transform> candidate)
{
    targetPosition = candidate->position();
    if (lookOnlyIfTargetOnScreen) {
        // The aim point replaces the candidate's position for the screen test, and the obstacle
        // test below then uses it as well.
        targetPosition = aimPointOf(candidate)->position();
        if (!checkTargetOnScreen(targetPosition)) return false;
    }

    RaycastHit obstacle;
    if (!checkObstaclesToTarget || !Physics::linecast(targetPosition, mainCamera->transform()->position(), obstacle,
                                                      layerToLook, Triggers::ignore))
        return true;

    if (showDebugPrint) Log::info("obstacle detected " + obstacle.collider->name() + " " + candidate->name());
    return false;
}

/// How far from the middle of the screen a target may be, in pixels.
float playerCamera::screenCenterReach() const
{
    // Infinity stands for no limit, since the comparisons with it then let every finite distance
    // through.
    return useMaxDistanceToCameraCenter ? maxDistanceToCameraCenter : Math::infinity;
}

Ref<Transform> playerCamera::bestCandidate()
{
    const auto score = [&](Ref<Transform> candidate) {
        // The scores are pixels in one case and world distance in the other, so the pixel limit
        // below is used only with the first.
        return getClosestToCameraCenter ? offsetFromScreenCenter(aimPointOf(candidate)).length()
                                        : distanceToRig(candidate);
    };
    // One of its body parts may be in reach though the target's middle is not.
    const bool limited = getClosestToCameraCenter && !lookAtBodyPartsOnCharacters;
    const int best = indexOfLeast(targetsListToLookTransform, score, limited ? screenCenterReach() : Math::infinity);
    return best >= 0 ? targetsListToLookTransform[best] : nullptr;
}

Ref<Transform> playerCamera::bestBodyPart(Ref<Transform> target) const
{
    // No part is offered for a generic model, and the caller falls back on the aim point.
    if (applyDamage::isUsingGenericModelActive(target->object())) return nullptr;

    List<Ref<Transform>> parts;
    // A spot counts only if it has a transform and its name is among the wanted parts. If none is
    // left, the index below is -1 and the result null.
    for (const Shared<healthWeakSpot>& spot : applyDamage::getCharacterWeakSpotList(target->object()))
        if (spot->spotTransform && bodyPartsToLook.contains(spot->name)) parts.add(spot->spotTransform);

    const auto score = [&](Ref<Transform> part) { return offsetFromScreenCenter(part).length(); };
    const int best = indexOfLeast(parts, score, screenCenterReach());
    return best >= 0 ? parts[best] : nullptr;
}

// Locked cameras

bool playerCamera::getClosestTargetToLookOnLockedCamera()
{
    // The list is sorted nearest first below, so index 0 stands for the target that is taken.
    currentTargetToLookIndex = 0;
    gatherCandidates();

    List<Ref<Transform>>& targets = targetsListToLookTransform;
    targets.removeIf([&](Ref<Transform> candidate) { return !isSeenUnderLockedCamera(candidate); });
    if (targets.empty()) return false;

    targets.sort([&](Ref<Transform> a, Ref<Transform> b) { return distanceToRig(a) < distanceToRig(b); });
    checkTargetToLookShader(targets.first());
    targetToLook = aimPointOf(targets.first());
    return true;
}

bool playerCamera::isSeenUnderLockedCamera(Ref<Transform> candidate)
{
    const Vec3 eyes = playerCameraTransform->position() + playerCameraTransform->up() * sightHeight;
    const Vec3 point = candidate->position() + candidate->up() * sightHeight;
    RaycastHit sight;
    // A line that meets nothing counts as clear. If it meets something, the first thing met must
    // be the candidate itself.
    if (Physics::linecast(eyes, point, sight, layerToLook, Triggers::ignore) &&
        sight.collider->transform() != candidate)
        return false;

    const cameraAxis& camera = *currentLockedCameraAxisInfo;
    if (!camera.lookOnlyIfTargetOnScreen) return true;
    if (!checkTargetOnScreen(candidate->position())) return false;

    // Stricter than the test from the rig: the line from the camera has to hit the candidate, so
    // here a line that meets nothing counts as not visible.
    return !camera.lookOnlyIfTargetVisible ||
           (Physics::linecast(mainCamera->transform()->position(), point, sight, layerToLook, Triggers::ignore) &&
            sight.collider->transform() == candidate);
}

// Flicking to another target

void playerCamera::checkChangeCurrentTargetToLook()
{
    if (!canChangeTargetToLookWithCameraAxis || !cameraCanBeUsed) return;

    axisValues = readLookAxes();
    currentAxisValuesMagnitude = axisValues.length();
    // One flick moves the lock once. With a minimum of 0.5, a drag of 0.8 switches and holding it
    // does nothing more; at 0.3 the flag stays set, and only below 0.09, once the wait is over,
    // can the next flick count.
    if (currentAxisValuesMagnitude <= minimumCameraDragToChangeTargetToLook) {
        const bool waited = Time::now() > lastTimeChangeCurrentTargetToLook + waitTimeToNextChangeTargetToLook;
        if (currentAxisValuesMagnitude < settledDrag && waited) selectingTargetToLookWithMouseActive = false;
    } else if (!selectingTargetToLookWithMouseActive) {
        switchTargetTowards(axisValues);
        selectingTargetToLookWithMouseActive = true;
    }
}

void playerCamera::switchTargetTowards(Vec2 drag)
{
    // Works on a copy, so the entries dropped here stay in the shared list for the next flick.
    List<Ref<Transform>> others = targetsListToLookTransform;
    others.removeIf([&](Ref<Transform> entry) { return !entry || aimPointOf(entry) == targetToLook; });
    // indexOfLeast keeps the first of equal scores, so this order settles ties in favour of the
    // target nearer the middle of the screen.
    others.sort([&](Ref<Transform> a, Ref<Transform> b) {
        return sortTargetsListToLookTransformByDistance(aimPointOf(a), aimPointOf(b)) < 0;
    });

    const int best = indexOfLeast(others, [&](Ref<Transform> entry) {
        screenPoint = mainCamera->worldToScreenPoint(aimPointOf(entry)->position());
        const Vec2 offset = screenPoint.xy() - getScreenCenter();
        if (!useOnlyHorizontalCameraDragValue) return Vec2::angle(drag, offset);
        // A positive product means the target lies on the side of the drag. For a drag of 0.8,
        // offsets of -120, 200 and 90 score infinity, 200 and 90, and the last wins.
        return offset.x * drag.x > 0 ? Math::abs(offset.x) : Math::infinity;
    });
    if (best < 0) {
        setLookAtTargetState(true, nullptr);
        return;
    }

    // The old target hears of the end before the new one is outlined and told of its start.
    checkRemoveEventOnLockOnEnd();
    currentTargetToLookIndex = best;
    checkTargetToLookShader(others[best]);

    // The outline belongs on the target, and would otherwise move on to its aim point.
    pauseOutlineShaderChecking = true;
    setLookAtTargetState(true, aimPointOf(others[best]));
    pauseOutlineShaderChecking = false;

    // The wait before another flick counts from here.
    lastTimeChangeCurrentTargetToLook = Time::now();
    checkRemoveEventOnLockedOnStart(others[best]);
}

int playerCamera::sortTargetsListToLookTransformByDistance(Ref<Transform> a, Ref<Transform> b) const
{
    const float difference = offsetFromScreenCenter(a).length() - offsetFromScreenCenter(b).length();
    // Gives the sign of the difference as an integer: distances of 120 and 80 pixels give 1, equal
    // ones 0.
    return (difference > 0) - (difference < 0);
}

// Settings

void playerCamera::setMaxDistanceToCameraCenter(bool state, float distance)
{
    // The distance is in pixels and has an effect only while `state` is true.
    useMaxDistanceToCameraCenter = state;
    maxDistanceToCameraCenter = distance;
}

void playerCamera::setOriginalLookAtBodyPartsOnCharactersState()
{
    lookAtBodyPartsOnCharacters = originalLookAtBodyPartsOnCharactersValue;
}

}
