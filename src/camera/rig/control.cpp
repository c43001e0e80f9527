// Handing the character, and with it the screen, between the player and the AI.

#include "camera/rig/playerCamera.h"
#include "camera/rig/rigMath.h"
#include "character/controller/playerController.h"

namespace Torvane {

using namespace RigMath;

// Taking the character from the AI first settles the view, then carries on from the previous
// character's camera. The four values stored by setPreviousCharacterControl must therefore be in
// place before this is called with false.
void playerCamera::enableOrDisableAICamera(bool state)
{
    usedByAI = state;
    if (state) changeCameraToThirdOrFirstView(false);
    enableOrDisableMainCamera(!state);
    enableOrDisableCameraAudioListener(!state);
    if (state) {
        setCameraStateAtOnce(defaultAICameraStateName);
        return;
    }

    chooseViewOnTakeOver();
    // With no previous character, or with the same one coming back, there is no other camera to
    // carry on from.
    if (!previousCharacterControl || previousCharacterControl == playerControllerGameObject) return;
    if (adjustCameraToPreviousCharacterDirectionActive) adjustCameraToPreviousCharacter();
    if (useSmoothCameraTransitionBetweenCharacters) adjustCameraToPreviousCharacterSmoothly();
}

// With both wishes false the present view stays. The previous character's view overrides the two
// fixed settings: if it was first person, wantsFirstPerson is true and wantsThirdPerson false,
// whatever those settings say.
void playerCamera::chooseViewOnTakeOver()
{
    const bool wasInSecondView = isInSecondView();
    const bool usePreviousView = setNewCharacterAlwaysInPreviousCharacterView;
    const bool wantsFirstPerson =
        usePreviousView ? previousCharacterControlInFirstPersonView : setNewCharacterAlwaysInFirstPerson;
    const bool wantsThirdPerson =
        usePreviousView ? !previousCharacterControlInFirstPersonView : setNewCharacterAlwaysInThirdPerson;

    // From the second view only a wish for third person changes anything.
    if (wasInSecondView) {
        if (wantsThirdPerson) changeCameraToThirdOrFirstView(false);
        return;
    }
    if (wantsThirdPerson) setCameraState(defaultThirdPersonStateName);
    if (wantsFirstPerson) changeCameraToThirdOrFirstView();
}

void playerCamera::enableOrDisableMainCamera(bool state)
{
    mainCamera->setEnabled(state);
}

void playerCamera::enableOrDisableCameraAudioListener(bool state)
{
    // A camera without a listener is left as it is.
    if (const Ref<AudioListener> listener = mainCamera->getComponent<AudioListener>()) listener->setEnabled(state);
}

// Carrying on from the previous character's camera

void playerCamera::setPreviousCharacterControl(Ref<SceneObject> character, Vec3 position, Quat rotation,
                                               bool inFirstPerson)
{
    previousCharacterControl = character;
    previousCharacterControlCameraPosition = position;
    previousCharacterControlCameraRotation = rotation;
    previousCharacterControlInFirstPersonView = inFirstPerson;
}

// Copies the heading from the other rig's root, in the world, and the pitch from its pivot, as a
// local rotation. The previous character must have a playerController with a camera manager, since
// both are followed without a check.
void playerCamera::adjustCameraToPreviousCharacter()
{
    const playerCamera& previous =
        *previousCharacterControl->getComponent<playerController>()->getPlayerCameraManager();
    const Quat pitch = previous.getPivotCameraTransform()->localRotation();

    playerCameraTransform->setRotation(previous.playerCameraTransform->rotation());
    pivotCameraTransform->setLocalRotation(pitch);
    // The heading is already in the root's rotation, so the horizontal part starts at zero; the
    // vertical part matches the pitch just given to the pivot.
    lookAngle = {0, signedPitch(pitch)};
    // With smooth transitions glideFromPreviousCamera makes this jump itself.
    if (!useSmoothCameraTransitionBetweenCharacters) jumpToChosenState();
    setSteerable(true);
}

void playerCamera::adjustCameraToPreviousCharacterSmoothly()
{
    restart(takeOverRoutine, glideFromPreviousCamera());
}

// The rig jumps to its final place at once, and the camera alone is put back at the old view. Its
// local pose is then eased to zero, so it arrives on the rig even if the rig moves meanwhile.
Routine playerCamera::glideFromPreviousCamera()
{
    constexpr float arrivedAngle = 0.2f;
    constexpr float arrivedDistance = 0.01f;
    constexpr float overtime = 1;

    // Steering stays off until the glide ends, where it is handed back.
    setSteerable(false);
    jumpToChosenState();
    const Ref<Transform> view = mainCamera->transform();
    view->setParent(mainCameraTransform);
    view->setPose(previousCharacterControlCameraPosition, previousCharacterControlCameraRotation);

    // Measured after the change of parent and pose, when the length of the local position is the
    // distance still to go.
    const float duration = travelTime(view->localPosition().length(), smoothCameraTransitionBetweenCharactersSpeed);
    float progress = 0;
    float elapsed = 0;
    for (bool done = false; !done;) {
        const float deltaTime = getCurrentDeltaTime();
        // Progress adds up while each slerp starts from the pose reached so far, so the glide
        // gathers pace: with steps of 0.1, the distance left is 0.9, then 0.72, then 0.504 of the
        // whole.
        progress += progressStep(deltaTime, duration);
        elapsed += deltaTime;
        view->setLocalPose(Vec3::slerp(view->localPosition(), Vec3::zero, progress),
                           Quat::slerp(view->localRotation(), Quat::identity, progress));

        // Both angle and distance must be close, or the time must be up. A trip meant to take 2
        // seconds ends after 3 at the latest, give or take a frame, so steering does come back.
        done = elapsed > duration + overtime || (Quat::angle(view->localRotation(), Quat::identity) < arrivedAngle &&
                                                 view->localPosition().length() < arrivedDistance);
        co_await Wait::nextFrame();
    }
    setSteerable(true);
}

// Overrides

void playerCamera::overrideTurretControlState(bool state)
{
    usedByAI = !state;
    if (!state) setOverrideCameraPosition(true);
}

void playerCamera::setOverrideCameraPosition(bool state)
{
    const Shared<cameraStateInfo> startState = findState(defaultStateName);
    if (!startState) return;

    // Written before the state is entered, so that it is entered with the new offset. True picks
    // the offset of the starting state, false the local position the camera had at creation.
    startState->camPositionOffset = state ? offsetInitialPosition : cameraInitialPosition;
    setCameraState(defaultStateName);
    // Places the camera right away; checkCameraPosition would otherwise glide it there over
    // several frames.
    mainCameraTransform->setLocalPosition(startState->camPositionOffset);
}

}
