// Pulling the camera in and pushing it out with the mouse wheel.

#include "camera/rig/playerCamera.h"
#include "grab_gravity/grab/grabObjects.h"

namespace Torvane {

namespace {

bool holds(const playerCamera::cameraMouseWheelStates& band, float distance)
{
    // Both ends belong to the band, so a distance on an edge shared by two bands is held by both.
    return distance >= band.cameraDistanceRange.x && distance <= band.cameraDistanceRange.y;
}

}

void playerCamera::inputMoveCameraCloserOrFartherFromPlayer(bool movingDirection)
{
    if (cameraActionsInputEnabled) moveCameraCloserOrFartherFromPlayer(movingDirection);
}

void playerCamera::moveCameraCloserOrFartherFromPlayer(bool movingDirection)
{
    if (!moveCameraPositionWithMouseWheelActive || !cameraPositionMouseWheelEnabled) return;
    if (!isCameraTypeFree() || !cameraCanBeUsed || (fullBodyAwarenessActive && playerAiming)) return;
    // Asked last because it may drop a held object, which a notch refused for another reason
    // should not do.
    if (!takeWheelFromGrabbing()) return;

    // The two flags differ when exactly one is set, so the reverse setting swaps both directions.
    const bool farther = movingDirection != reverseMouseWheelDirectionEnabled;
    stepCameraDistance(farther);

    if (useCameraMouseWheelStates)
        enterBandForDistance();
    else if (farther)
        changeCameraToThirdOrFirstView(false);
    else if (!isInSecondView() && isChangeCameraViewEnabled() &&
             wantedCameraDistance() <= minDistanceToChangeToFirstPerson)
        changeCameraToThirdOrFirstView();
}

/// False when the wheel is busy moving an object that is held from afar.
bool playerCamera::takeWheelFromGrabbing()
{
    if (!grabObjectsManager) return true;
    if (grabObjectsManager->pauseCameraMouseWheelWhileObjectGrabbed && grabObjectsManager->isGrabbedObject())
        return grabObjectsManager->carryingPhysicalObject;

    grabObjectsManager->dropObject();
    return true;
}

void playerCamera::stepCameraDistance(bool farther)
{
    const float step =
        farther ? -moveCameraPositionBackwardWithMouseWheelSpeed : moveCameraPositionForwardWithMouseWheelSpeed;
    // The room beyond the state's own distance is open when moving out, or when bands are in use.
    const float extra = farther || useCameraMouseWheelStates ? maxExtraDistanceOnThirdPerson : 0;

    float& z = lerpState->camPositionOffset.z;
    // The camera sits at negative z, with 0 at the pivot. From an original -3 with 1 extra,
    // notches of 0.3 outwards stop at -4. Without bands, one notch inwards from -3.8 lands on -3,
    // since the extra no longer counts.
    z = Math::clamp(z + step, lerpState->originalCamPositionOffset.z - extra, 0);
}

float playerCamera::wantedCameraDistance() const
{
    // Reads the state being glided to, so quick notches count at once, before the camera has
    // arrived.
    return Math::abs(lerpState->camPositionOffset.z);
}

void playerCamera::setOriginalMoveCameraPositionWithMouseWheelActiveState()
{
    moveCameraPositionWithMouseWheelActive = originalMoveCameraPositionWithMouseWheelActive;
}

// Bands

void playerCamera::findStartMouseWheelState()
{
    if (!moveCameraPositionWithMouseWheelActive) return;

    for (int index = 0; index < cameraMouseWheelStatesList.size(); ++index)
        if (cameraMouseWheelStatesList[index]->isCurrentCameraState) currentMouseWheelStateIndex = index;
}

void playerCamera::enterBandForDistance()
{
    const float distance = wantedCameraDistance();
    for (int index = 0; index < cameraMouseWheelStatesList.size(); ++index) {
        const cameraMouseWheelStates& band = *cameraMouseWheelStatesList[index];
        if (!holds(band, distance)) continue;

        if (!band.isCurrentCameraState) {
            // If the band refuses, the search goes on, as a later band may hold the same distance.
            if (updateCurrentMousWheelCameraState(index)) return;
        } else if (band.changeCameraIfDistanceChanged && distance >= band.minCameraDistanceToChange) {
            // The neighbour may lie off either end of the list;
            // `updateCurrentMousWheelCameraState` refuses such an index.
            if (updateCurrentMousWheelCameraState(band.changeToAboveCameraState ? index - 1 : index + 1)) return;
        }
    }
}

bool playerCamera::updateCurrentMousWheelCameraState(int newIndex)
{
    if (!cameraMouseWheelStatesList.hasIndex(newIndex)) return false;
    // Holds its own share of the band, which keeps it alive while the events below run.
    const Shared<cameraMouseWheelStates> band = cameraMouseWheelStatesList[newIndex];
    if (band->isFirstPerson && !isChangeCameraViewEnabled()) return false;

    // A smaller index is higher in the list, so the band is entered from below. The index already
    // in use counts as entered from above.
    if (newIndex < currentMouseWheelStateIndex) {
        band->eventFromBelowCameraState();
        if (band->changeCameraFromBelowStateWithName) setCameraState(band->Name);
    } else {
        band->eventFromAboveCameraState();
        if (band->changeCameraFromAboveStateWithName) setCameraState(band->Name);
    }

    // A band that kept its mark could never be entered again.
    for (const Shared<cameraMouseWheelStates>& other : cameraMouseWheelStatesList)
        other->isCurrentCameraState = other == band;
    currentMouseWheelStateIndex = newIndex;
    return true;
}

void playerCamera::updateCurrentMouseWheelCameraStateByDistance()
{
    for (int index = 0; index < cameraMouseWheelStatesList.size(); ++index) {
        cameraMouseWheelStates& band = *cameraMouseWheelStatesList[index];
        // Only brings the marks into line with the distance: no events fire and no state is set.
        // If no band holds the distance, the index keeps its old value; if several do, the last
        // one counts.
        band.isCurrentCameraState = holds(band, wantedCameraDistance());
        if (band.isCurrentCameraState) currentMouseWheelStateIndex = index;
    }
}

}
