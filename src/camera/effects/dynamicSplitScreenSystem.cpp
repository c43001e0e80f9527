/*
 * Measures the distance between two players each physics step and moves both camera rigs to match.
 * Beyond splitDistance it shows the divider, enables the second camera and gives each rig an
 * offset towards the other player; within it, the rigs go back to following both targets. The
 * divider's angle is measured before that choice, and the 2.5D measurement also leaves behind the
 * side, height and distance values that the split offsets read. The maxDistanceReached flag makes
 * the change of following mode happen once per split or join.
 */
#include "camera/effects/dynamicSplitScreenSystem.h"

#include "camera/rig/playerCamera.h"
#include "character/playerComponentsManager.h"

namespace Torvane {

namespace {

/// Below this the players stand in one place, and no direction runs between them.
constexpr float samePlace = 0.0001f;

// Rounding can push a ratio slightly past 1, where the arc sine has no value, so the input is
// clamped first.
float arcSineDegrees(float value)
{
    return Math::asin(Math::clamp(value, -1.f, 1.f)) * Math::radToDeg;
}

float arcCosineDegrees(float value)
{
    return Math::acos(Math::clamp(value, -1.f, 1.f)) * Math::radToDeg;
}

}

void dynamicSplitScreenSystem::onStart()
{
    if (!dynamicSplitScreenActive) return;

    if (splitter)
        if (const auto renderer = splitter->getComponent<Renderer>()) renderer->sortingOrder = 2;
    if (camera1) camera1->depth = 1;
    if (camera2) camera2->depth = 0;
    // The split needs both cameras; a later call that sets the active state can turn it on again.
    if (!camera1 || !camera2) dynamicSplitScreenActive = false;
}

void dynamicSplitScreenSystem::setDynamicSplitScreenActiveState(bool state)
{
    dynamicSplitScreenActive = state;
    setEnabled(state);
}

void dynamicSplitScreenSystem::setDynamicSplitScreenActiveState(bool state, Ref<SceneObject> newPlayer1,
                                                                Ref<SceneObject> newPlayer2,
                                                                bool creatingCharactersOnEditor)
{
    dynamicSplitScreenActive = state;
    setEnabled(state);

    setPlayer(newPlayer1, true, state);
    setPlayer(newPlayer2, false, state);

    Log::info("Setting dynamic split camera state as {}", state ? "True" : "False");
}

// A null character leaves the slot as it was. A character without a rig still takes the slot, but
// with a null rig and camera, and the physics step then does not split.
void dynamicSplitScreenSystem::setPlayer(Ref<SceneObject> character, bool firstPlayer, bool state)
{
    if (!character) return;

    const auto components = character->getComponent<playerComponentsManager>();
    const Ref<playerCamera> rig = components ? components->getPlayerCamera() : nullptr;
    const Ref<Camera> camera = rig ? rig->getMainCamera() : nullptr;
    if (!rig) Log::warning("WARNING: {} has no camera rig in its components manager", character->name());

    if (firstPlayer) {
        player1 = character->transform();
        mainPlayerCameraManager1 = rig;
        camera1 = camera;
        return;
    }

    player2 = character->transform();
    mainPlayerCameraManager2 = rig;
    camera2 = camera;
    // Only the second player's camera changes its mask, since it is the one that is added for the
    // split.
    if (camera2) camera2->cullingMask = state ? secondPlayerCameraCullingMask : regularCameraCullingMask;
}

void dynamicSplitScreenSystem::onPhysicsStep()
{
    if (dynamicSplitScreenActive && player1 && player2 && mainPlayerCameraManager1 && mainPlayerCameraManager2) {
        currentDistance = Vec3::distance(player1->position(), player2->position());
        // Cleared each step, so the divider heads for level when neither view type sets an angle.
        currentScreenRotation = 0;

        measureScreenRotation();
        turnSplitter();

        if (currentDistance > splitDistance) {
            splitScreen();
            return;
        }
        if (splitterShown()) showSplitter(false);
    }
    // Also reached when the system is inactive or a player or rig is missing, so that a split in
    // progress is undone.
    joinScreen();
}

void dynamicSplitScreenSystem::measureScreenRotation()
{
    // Players in one place give no direction: the divider turns back to level.
    if (currentDistance < samePlace) {
        player1OnLeftSide = false;
        return;
    }

    const Vec3 first = player1->position();
    const Vec3 second = player2->position();
    if (usingTopDownView) {
        const float c = (first.z - second.z) / currentDistance;
        // The two branches together cover the full turn. With the first player 10 units along -x
        // from the second, c is 0 and the angle is 90; with the places swapped it is -90. They
        // meet at 0 when c is 1, and at 180 and -180, the same rotation, when c is -1.
        currentScreenRotation = first.x <= second.x ? arcCosineDegrees(c) : arcSineDegrees(c) - 90;
    }

    player1OnLeftSide = false;
    if (using2_5dView) measureScreenRotation2_5d();
}

void dynamicSplitScreenSystem::measureScreenRotation2_5d()
{
    const Vec3 first = player1->position();
    const Vec3 second = player2->position();

    closeVerticalPosition = (first.y - second.y) < 0.5f;
    player1OnLowerPosition = first.y <= second.y;

    const float firstOnAxis = movingOnXAxis ? first.x : first.z;
    const float secondOnAxis = movingOnXAxis ? second.x : second.z;
    // On a tie both directions put player 1 on the left.
    positionCompare = reverseMovementDirection ? firstOnAxis >= secondOnAxis : firstOnAxis <= secondOnAxis;
    player1OnLeftSide = positionCompare;

    currentHorizontalDistance = firstOnAxis - secondOnAxis;
    const float q = currentHorizontalDistance / currentDistance;
    const bool far = currentDistance > maxHorizontalDistanceForVerticalSplit;
    // A copy, because the other side shifts the range below and the settings must stay unchanged.
    Vec2 range = far ? farScreenRotationClampValues : closeScreenRotationClampValues;

    float rotation = 0;
    if (player1OnLeftSide) {
        rotation = arcSineDegrees(q);
    } else {
        rotation = arcCosineDegrees(q) + 90;
        // Swapping the players turns the divider by 180 degrees, so the allowed range turns with
        // it. With the first player at 0 and the second at 10 on the axis, q is -1 and the angle
        // -90; swapped, it is 90. A range of -45 to 45 makes these -45 and, through 135 to 225,
        // 135.
        range += Vec2{180, 180};
    }
    currentScreenRotation = Math::clamp(rotation, range.x, range.y);
}

void dynamicSplitScreenSystem::turnSplitter()
{
    if (!splitter) return;

    const Ref<Transform> divider = splitter->transform();
    // Covers a share of the remaining turn: a 0.02 second step at speed 20 gives 0.4 of it.
    divider->setLocalRotation(Quat::lerp(divider->localRotation(), Quat::euler(0, 0, currentScreenRotation),
                                         Time::physicsStep() * screenRotationSpeed));
}

void dynamicSplitScreenSystem::splitScreen()
{
    const Vec3 first = player1->position();
    const Vec3 second = player2->position();
    const float half = splitDistance / 2;
    const Vec3 toMiddle = (first + second) / 2 - first;
    // Each axis is held to half the split distance. With a split distance of 5, players 5 apart
    // along x have both views centred on the midpoint, so nothing jumps as the screen splits; at
    // 20 apart each view is shifted by only 2.5.
    const Vec3 offset{Math::clamp(toMiddle.x, -half, half), Math::clamp(toMiddle.y, -half, half),
                      Math::clamp(toMiddle.z, -half, half)};

    if (!splitterShown()) {
        showSplitter(true);
        if (camera2) camera2->setEnabled(true);
    }

    if (!maxDistanceReached) {
        mainPlayerCameraManager1->setFollowingMultipleTargetsState(false, false);
        mainPlayerCameraManager2->setFollowingMultipleTargetsState(false, false);
        maxDistanceReached = true;
    }

    if (usingTopDownView) {
        currentExtraPositionOffset1 = extraPositionOffset1TopDown;
        currentExtraPositionOffset2 = extraPositionOffset2TopDown;
    }
    if (using2_5dView && movingOnXAxis) setOffsets2_5d();

    float firstHeight = first.y + offset.y;
    float secondHeight = second.y - offset.y;
    // In 2.5D the views keep their own player's height, and the vertical shift comes from the
    // extra offsets instead.
    if (using2_5dView) {
        firstHeight = first.y;
        secondHeight = second.y;
    }

    const Ref<Transform> rig1 = mainPlayerCameraManager1->transform();
    const Ref<Transform> rig2 = mainPlayerCameraManager2->transform();
    // The target is a world position, so the rig's own position is taken off to leave an offset.
    // The second rig uses the shift with its sign reversed, as it looks back towards the first
    // player.
    mainPlayerCameraManager1->extraPositionOffset =
        Vec3{first.x + offset.x, firstHeight, first.z + offset.z} + currentExtraPositionOffset1 - rig1->position();
    mainPlayerCameraManager2->extraPositionOffset =
        Vec3{second.x - offset.x, secondHeight, second.z - offset.z} + currentExtraPositionOffset2 - rig2->position();
}

void dynamicSplitScreenSystem::setOffsets2_5d()
{
    // With no distance to fade over, the weight is the ratio's own limit: full ahead of the other player, none behind
    // or level with him (where the ratio would have no value).
    const float weight = minHorizontalAxisDistanceToOffset2_5d > 0
                             ? Math::clamp01(currentHorizontalDistance / minHorizontalAxisDistanceToOffset2_5d)
                             : (currentHorizontalDistance > 0 ? 1.f : 0.f);
    // Fades out as player 1 gets ahead on the axis: 4 units ahead with a fade distance of 10 and
    // an offset of 2 gives a weight of 0.4 and a height of 1.2. Behind, the distance is negative,
    // the weight is 0 and the full height applies.
    const float height = horizontaAxisOffset2_5d * (1 - weight);
    currentExtraPositionOffset1.y = height;
    currentExtraPositionOffset2.y = height;

    if (closeVerticalPosition) {
        const float eased = height * (1 - Math::min(1.f, 3 * Time::physicsStep()));
        currentExtraPositionOffset1.y = eased;
        currentExtraPositionOffset2.y = eased;
        return;
    }

    // Both offsets already hold the positive height, so only one has its sign turned and the rigs
    // part by twice the height. With player 1 on the left and lower, it is the second rig that
    // goes down.
    const bool firstGoesDown = player1OnLeftSide != player1OnLowerPosition;
    (firstGoesDown ? currentExtraPositionOffset1 : currentExtraPositionOffset2).y = -height;
}

void dynamicSplitScreenSystem::joinScreen()
{
    // Leaves the rigs alone unless a split is in force, so their offsets are not reset at each
    // step.
    if (!maxDistanceReached) return;

    if (mainPlayerCameraManager1) {
        mainPlayerCameraManager1->setFollowingMultipleTargetsState(true, false);
        mainPlayerCameraManager1->extraPositionOffset = Vec3::zero;
    }
    if (mainPlayerCameraManager2) {
        mainPlayerCameraManager2->setFollowingMultipleTargetsState(true, false);
        mainPlayerCameraManager2->extraPositionOffset = Vec3::zero;
    }
    maxDistanceReached = false;
}

bool dynamicSplitScreenSystem::splitterShown() const
{
    return splitter && splitter->activeSelf();
}

void dynamicSplitScreenSystem::showSplitter(bool state)
{
    if (splitter) splitter->setActive(state);
    // Hiding the divider also stops the second camera, while showing it does not start that
    // camera: the caller enables it.
    if (!state && camera2) camera2->setEnabled(false);
}

}
