/*
 * Runs the weapon's attachment editor: it opens and closes the editing view, builds the menu,
 * places its panels over the weapon and turns clicks and number keys into attachment changes.
 * openOrCloseWeaponAttachmentEditor picks one of three view paths, prepares the menu and starts a
 * routine that calls updateSystem once per physics step. updateSystem holds the panels back until
 * weapon and camera have come to rest, then deals with keys and hovering. Presses end in
 * checkPressedAttachmentButton, which hands the choice to setAttachmentState. The steps share
 * editingAttachments, chechAttachmentPlaces and movingCamera, so code that stops a routine has to
 * leave these flags right as well.
 */
#include "camera/rig/playerCamera.h"
#include "core/audio/AudioPlayer.h"
#include "input/touch/touchJoystick.h"
#include "ui/menus/menuPause.h"
#include "weapons/firearms/attachments/weaponAttachmentSystem.h"
#include "weapons/firearms/firing/firearm/playerWeaponSystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"
#include "weapons/firearms/presentation/IKWeaponSystem.h"
#include "weapons/firearms/presentation/internal/glides.h"

namespace Torvane {

namespace {

/// Hover descriptions wait this long after opening, so that the press that opened the editor is not read as one.
constexpr float hoverInfoDelay = 0.5f;

/// Places after the ninth have no number key.
constexpr int numberKeyCount = 9;

void showObject(Ref<SceneObject> object, bool state)
{
    if (object) object->setActive(state);
}

void showObject(Ref<Transform> transform, bool state)
{
    if (transform) transform->object()->setActive(state);
}

void setText(Ref<Text> text, std::string value)
{
    if (text) text->setText(std::move(value));
}

}

// ---- Opening and closing ----

void weaponAttachmentSystem::openOrCloseWeaponAttachmentEditor(bool state)
{
    // Opening takes one of three paths: already in first person, switching to first person, or
    // staying in third person with the camera moved to the weapon. previouslyOnFirstPerson is
    // written on opening and read on closing, so that closing undoes the path that was taken.
    editingAttachments = state;
    if (state) lastTimeAttachmentsActive = Time::now();
    // The old routine ends before a new one starts at the bottom, so that reopening does not leave
    // two of them stepping the editor. Key presses still waiting from the last session are dropped
    // with it.
    stopUpdateRoutine();
    pendingNumberKeys = 0;
    showObject(attachmentHoverInfoPanelObject, false);

    const Ref<playerCamera> camera = weaponsManager ? weaponsManager->playerCameraManager : Ref<playerCamera>();
    const Ref<menuPause> pause = weaponsManager ? weaponsManager->pauseManager : Ref<menuPause>();
    if (state) {
        // Read before the paths below change the view; later it could report the view the editor
        // itself asked for.
        currentlyOnFirstPerson = camera && camera->isFirstPersonActive();
        previouslyOnFirstPerson = currentlyOnFirstPerson;
    }
    if (weaponsManager) setFirstPersonForAttachmentEditor = weaponsManager->setFirstPersonForAttachmentEditor;

    if (state) {
        if (currentlyOnFirstPerson) {
            if (IKWeaponManager) IKWeaponManager->enableOrDisableEditAttachment(true);
        } else if (setFirstPersonForAttachmentEditor) {
            // Only the view changes here. The edit pose is requested by updateSystem once the
            // camera has arrived in first person.
            if (weaponsManager) weaponsManager->setChangeTypeOfViewState();
        } else {
            if (IKWeaponManager) {
                // adjustThirdPersonCamera makes the same test, so weapon and camera change in the
                // same manner, both gradually or both at once.
                if (canUseSmoothTransition())
                    IKWeaponManager->enableOrDisableEditAttachment(true);
                else
                    IKWeaponManager->quickEnableOrDisableEditAttachment(true);
            }
            if (pause) pause->changeCameraState(false);
            // Has to be read before adjustThirdPersonCamera moves the camera to another parent;
            // afterwards parent() would give the editing position and closing would have no way
            // back.
            if (mainCameraTransform) cameraParentTransform = mainCameraTransform->parent();
            adjustThirdPersonCamera();
        }
        playSound(startEditWeaponAudioElement);
    } else {
        if (previouslyOnFirstPerson) {
            if (IKWeaponManager) IKWeaponManager->enableOrDisableEditAttachment(false);
        } else if (setFirstPersonForAttachmentEditor) {
            // The view was switched for the editor alone, so editing is stopped outright and the
            // second view change leads back to third person.
            if (IKWeaponManager) IKWeaponManager->stopEditAttachment();
            if (weaponsManager) weaponsManager->setChangeTypeOfViewState();
        } else {
            if (IKWeaponManager) {
                if (canUseSmoothTransition())
                    IKWeaponManager->enableOrDisableEditAttachment(false);
                else
                    IKWeaponManager->quickEnableOrDisableEditAttachment(false);
            }
            // editingAttachments is already false, so this same call now takes the camera back to
            // cameraParentTransform.
            adjustThirdPersonCamera();
        }
        if (pause) pause->changeCameraState(true);
        movingToFirstPerson = false;
        playSound(stopEditWeaponAudioElement);
    }

    if (weaponsManager) weaponsManager->openOrCloseWeaponAttachmentEditor(state, disableHUDWhenEditingAttachments);

    if (state) {
        instantiateAttachmentIcons();
        // Asks updateSystem to place the panels once. The menu stays hidden until then, because
        // the panel positions depend on where weapon and camera come to rest.
        chechAttachmentPlaces = true;
    } else {
        showObject(currentWeaponAttachmentsMenu, false);
    }

    if (weaponSystem) weaponSystem->enableHUD(!state);
    if (state) updateRoutine = startRoutine(updateRoutineSteps());
}

// Leaves the editor at once, without the closing sound or a camera glide. It does nothing when the
// editor is not open, so a caller need not check first.
void weaponAttachmentSystem::cancelWeaponAttachmentEditor()
{
    if (!editingAttachments) return;
    stopUpdateRoutine();
    editingAttachments = false;
    if (IKWeaponManager) IKWeaponManager->stopEditAttachment();
    if (weaponsManager) weaponsManager->cancelWeaponAttachmentEditor(disableHUDWhenEditingAttachments);
    showObject(currentWeaponAttachmentsMenu, false);
    // A stopped moveCamera does not reach its own last lines, so the flag it would have cleared is
    // cleared here.
    stopRoutine(mainCameraMovement);
    movingCamera = false;

    // The camera goes back under the parent it had before editing; the main camera transform is the camera itself,
    // and making it its own parent would detach it from the rig.
    if (mainCameraTransform && adjustThirdPersonCameraActive && !previouslyOnFirstPerson &&
        !setFirstPersonForAttachmentEditor) {
        if (cameraParentTransform && cameraParentTransform != mainCameraTransform)
            mainCameraTransform->setParent(cameraParentTransform);
        // The targets hold the zero pose set by adjustThirdPersonCamera, so the camera lands
        // exactly on its parent, even when a glide was cut off halfway.
        mainCameraTransform->setLocalPose(mainCameraTargetPosition, mainCameraTargetRotation);
    }
    if (weaponSystem) weaponSystem->enableHUD(true);
}

// Each camera type has its own setting, and the setting of the other type has no say: a free
// camera with useSmoothTransitionFreeCamera off gives false even if
// useSmoothTransitionLockedCamera is on. Without a camera the answer is false, so changes are
// immediate.
bool weaponAttachmentSystem::canUseSmoothTransition() const
{
    const Ref<playerCamera> camera = weaponsManager ? weaponsManager->playerCameraManager : Ref<playerCamera>();
    if (!camera) return false;
    const bool free = camera->isCameraTypeFree();
    return (useSmoothTransitionFreeCamera && free) || (useSmoothTransitionLockedCamera && !free);
}

// The pitch follows the time scale, so at half speed the sound plays at half pitch. It is set on
// mainAudioSource, the source InitializeAudioElements gives to the elements. A null sound is
// skipped.
void weaponAttachmentSystem::playSound(const Shared<AudioElement>& sound)
{
    if (!sound) return;
    if (mainAudioSource) mainAudioSource->setPitch(Time::scale());
    AudioPlayer::PlayOneShot(*sound, object());
}

void weaponAttachmentSystem::stopUpdateRoutine()
{
    stopRoutine(updateRoutine);
}

// ---- The menu ----

void weaponAttachmentSystem::instantiateAttachmentIcons()
{
    // The menu is built at the first opening and kept. Later openings take this branch, which
    // brings labels, buttons and selection marks in line with the current state.
    if (currentWeaponAttachmentsMenu) {
        attachmentsActiveInWeapon = false;
        for (const Shared<attachmentPlace>& place : attachmentInfoList) {
            if (!place->attachmentPlaceEnabled || !place->attachmentIconManager) continue;
            const Shared<attachmentIcon>& icon = place->attachmentIconManager;
            if (icon->notAttachmentButton && !place->noAttachmentText.empty())
                setText(icon->notAttachmentButton->attachmentNameText, place->noAttachmentText);
            showObject(icon->iconRectTransform, true);
            bool anySelected = false;
            for (const Shared<attachmentInfo>& attachment : place->attachmentPlaceInfoList) {
                const Shared<attachmentSlot>& button = attachment->attachmentSlotManager;
                // An attachment has no button record when its slot copy carried no
                // attachmentSlotInfo component.
                if (!button) continue;
                // A pick-up selects what it gives and shows its button itself; a refresh shows the selected ones and
                // leaves every other button as it is.
                if (attachment->attachmentActive && button->slotButton) showObject(button->slotButton->object(), true);
                showObject(button->attachmentSelectedIcon, attachment->attachmentActive);
                if (attachment->attachmentActive) anySelected = true;
            }
            // The mark of the empty choice is the opposite of all the others: it shows when no
            // attachment of the place is active.
            if (icon->notAttachmentButton) showObject(icon->notAttachmentButton->attachmentSelectedIcon, !anySelected);
            if (place->currentAttachmentSelectedIndex > 0) attachmentsActiveInWeapon = true;
        }
        return;
    }

    // The templates come from assignWeaponAttachmentUI. Without them currentWeaponAttachmentsMenu
    // stays null, so the next opening tries to build the menu again.
    if (!weaponAttachmentsMenu || !attachmentInfoObject || !attachmentSlotObject) {
        Log::warning("WARNING: the attachment editor of the weapon " + object()->name() +
                     " has no menu, panel or button template; add a weaponsAttachmentUIManager to the character");
        return;
    }

    // Scale and position are reset after parenting, so that a copy does not keep an offset or size
    // from its template.
    auto placeCopy = [](Ref<SceneObject> copy, std::string name) {
        copy->setName(std::move(name));
        copy->setActive(true);
        copy->transform()->setLocalScale(Vec3::one);
        copy->transform()->setLocalPosition(Vec3::zero);
    };

    const std::string weaponName = weaponSystem ? weaponSystem->getWeaponSystemName() : object()->name();
    const Ref<Transform> menuParent = weaponAttachmentsMenu->transform()->parent();
    // The copy is placed beside its template, under the same parent, and carries the weapon's name
    // to tell it from other weapons' menus.
    currentWeaponAttachmentsMenu = instantiate(weaponAttachmentsMenu, {.parent = menuParent});
    placeCopy(currentWeaponAttachmentsMenu, "Weapon Attachments Menu (" + weaponName + ")");

    for (int i = 0; i < attachmentInfoList.size(); i++) {
        const Shared<attachmentPlace>& place = attachmentInfoList[i];
        const Ref<SceneObject> panel =
            instantiate(attachmentInfoObject, {.parent = currentWeaponAttachmentsMenu->transform()});
        placeCopy(panel, "Attachment Info (" + place->Name + ")");
        const Ref<attachmentIconInfo> iconInfo = panel->getComponent<attachmentIconInfo>();
        if (!iconInfo) {
            Log::warning("WARNING: the attachment panel template has no attachmentIconInfo component");
            continue;
        }
        place->attachmentIconManager = iconInfo->attachmentIconManager;
        const Shared<attachmentIcon>& icon = place->attachmentIconManager;
        setText(icon->attachmentNameText, place->Name);
        // The number shown is the key that cycles this place: the place at index 0 shows 1 and
        // answers to key 1.
        setText(icon->attachmentNumberText, toText(i + 1));
        attachmentIconObjectList.add(panel);
        // One column more than there are attachments, for the button that selects none: three
        // attachments give four columns.
        if (icon->attachmentContent) icon->attachmentContent->columns = place->attachmentPlaceInfoList.size() + 1;

        bool anySelected = false;
        bool anyEnabled = false;
        for (const Shared<attachmentInfo>& attachment : place->attachmentPlaceInfoList) {
            const Ref<Transform> grid =
                icon->attachmentContent ? icon->attachmentContent->transform() : panel->transform();
            const Ref<SceneObject> buttonObject = instantiate(attachmentSlotObject, {.parent = grid});
            placeCopy(buttonObject, "Attachment Slot (" + attachment->Name + ")");
            const Ref<attachmentSlotInfo> slotInfo = buttonObject->getComponent<attachmentSlotInfo>();
            if (!slotInfo) continue;
            attachment->attachmentSlotManager = slotInfo->attachmentSlotManager;
            const Shared<attachmentSlot>& button = attachment->attachmentSlotManager;
            setText(button->attachmentNameText, Strings::upper(attachment->Name));
            showObject(button->attachmentSelectedIcon, attachment->attachmentActive);
            // Buttons are made for attachments that are not enabled too, and only hidden, so that
            // pickupAttachment can show one later without rebuilding the menu.
            if (!attachment->attachmentEnabled) buttonObject->setActive(false);
            if (attachment->attachmentActive) anySelected = true;
            if (attachment->attachmentEnabled) anyEnabled = true;
        }
        if (icon->notAttachmentButton) {
            showObject(icon->notAttachmentButton->attachmentSelectedIcon, !anySelected);
            if (!place->noAttachmentText.empty())
                setText(icon->notAttachmentButton->attachmentNameText, place->noAttachmentText);
        }
        // A place with nothing to choose is hidden, not left out, which keeps its icon record
        // available for a later pick-up.
        if (!place->attachmentPlaceEnabled || !anyEnabled) panel->setActive(false);
    }

    // Hidden until activateAttachmentUIPanels has a settled view to place the panels in.
    currentWeaponAttachmentsMenu->setActive(false);
    // Counts places, not attachments; it limits how many number keys are read.
    currentAmountAttachments = attachmentInfoList.size();
}

// Puts a panel over a world point. With a screen space camera the viewport point, 0 to 1 on each
// axis, is scaled to the canvas and shifted so that the middle is zero: on a 1920 by 1080 canvas
// (0.75, 0.25) becomes (1440, 270) - (960, 540) = (480, -270). Otherwise screen pixels serve
// directly as the panel's position, with the depth dropped.
void weaponAttachmentSystem::placePanelOnScreen(Ref<RectTransform> panel, Vec3 worldPoint, Ref<Camera> camera)
{
    if (!panel || !camera) return;
    if (usingScreenSpaceCamera) {
        const Vec3 viewport = camera->worldToViewportPoint(worldPoint);
        iconPosition2d =
            Vec2(viewport.x * mainCanvasSizeDelta.x, viewport.y * mainCanvasSizeDelta.y) - halfMainCanvasSizeDelta;
        panel->setAnchoredPosition(iconPosition2d);
    } else {
        screenPoint = camera->worldToScreenPoint(worldPoint);
        panel->setPosition(Vec3(screenPoint.x, screenPoint.y, 0));
    }
}

// Shows the menu and lays out the panel, marker and line of each enabled place. Positions are
// computed once per call and do not follow the weapon, so the call has to come after weapon and
// camera have stopped.
void weaponAttachmentSystem::activateAttachmentUIPanels()
{
    showObject(currentWeaponAttachmentsMenu, editingAttachments);
    // The points must be projected through the camera the weapon is seen with, or the panels would
    // sit beside it. The main camera stands in when there is no weapons camera.
    currentCamera =
        (currentlyOnFirstPerson || setFirstPersonForAttachmentEditor) && weaponsCamera ? weaponsCamera : mainCamera;
    if (!currentCamera) return;

    for (const Shared<attachmentPlace>& place : attachmentInfoList) {
        if (!place->attachmentPlaceEnabled || !place->attachmentIconManager) continue;
        const Shared<attachmentIcon>& icon = place->attachmentIconManager;
        const Ref<RectTransform> panel = icon->iconRectTransform;
        if (!panel) continue;
        panel->setLocalScale(usingDualWeapon ? Vec3(dualWeaponOffsetScale, dualWeaponOffsetScale, dualWeaponOffsetScale)
                                             : Vec3::one);

        // Without offsets the panel lies right on its attachment place, so there is nothing for a
        // marker and line to connect.
        if (!useOffsetPanels) {
            showObject(icon->attachmentPointTransform, false);
            showObject(icon->attachmentLineTransform, false);
            if (place->attachmentPlaceTransform)
                placePanelOnScreen(panel, place->attachmentPlaceTransform->position(), currentCamera);
            continue;
        }

        panel->object()->setActive(true);
        showObject(icon->attachmentPointTransform, true);
        // From here the panel stands away from the weapon, the marker sits on the attachment point
        // and the line joins the two. Two weapons at once use their own set of panel positions.
        currentOffsetAttachmentPlaceTransform =
            usingDualWeapon ? place->dualWeaponOffsetAttachmentPlaceTransform : place->offsetAttachmentPlaceTransform;
        if (currentOffsetAttachmentPlaceTransform)
            placePanelOnScreen(panel, currentOffsetAttachmentPlaceTransform->position(), currentCamera);

        const Ref<RectTransform> marker = icon->attachmentPointTransform;
        // Where the marker lies in the frame of the panel's anchored position, for the line's length: under the panel
        // its own anchored position counts from the panel.
        Vec2 markerAnchoredPosition = panel->anchoredPosition() + (marker ? marker->anchoredPosition() : Vec2());
        if (marker && place->offsetAttachmentPointTransform) {
            if (usingScreenSpaceCamera) {
                // The marker's anchored position is set in its panel's parent's frame.
                marker->setParent(panel->parent());
                placePanelOnScreen(marker, place->offsetAttachmentPointTransform->position(), currentCamera);
                markerAnchoredPosition = marker->anchoredPosition();
                marker->setParent(panel);
            } else {
                placePanelOnScreen(marker, place->offsetAttachmentPointTransform->position(), currentCamera);
                markerAnchoredPosition = panel->anchoredPosition() + marker->anchoredPosition();
            }
        }

        const Ref<RectTransform> line = icon->attachmentLineTransform;
        if (line && marker) {
            line->object()->setActive(true);
            // The line is turned back first, because its up vector is read below; measured from
            // the last layout's rotation, the angle would be wrong for the absolute rotation set
            // afterwards.
            line->setRotation(Quat::identity);
            const Vec3 toMarker = marker->position() - line->position();
            // The unrotated line points down, hence the negated up vector. A marker straight below
            // gives 0 degrees, one straight to the side gives a quarter turn.
            const float angle = Vec3::signedAngle(-line->up(), toMarker, Vec3::forward);
            line->setRotation(Quat::angleAxis(angle, Vec3::forward));
            // Both points are in the panel's anchored frame. A panel at (100, 50) with its marker
            // at (30, -40) from it compares (100, 50) with (130, 10), a distance of 50; a
            // multiplier of 0.02 then gives a length scale of 1.
            const float distance = Vec2::distance(panel->anchoredPosition(), markerAnchoredPosition);
            line->setLocalScale(Vec3(1, distance * UILinesScaleMultiplier, 1));
        }
    }
}

// ---- While editing ----

Routine weaponAttachmentSystem::updateRoutineSteps()
{
    // The loop has no end of its own; it runs until stopUpdateRoutine stops it on closing,
    // cancelling or reopening.
    while (true) {
        co_await Wait::physicsStep();
        updateSystem();
    }
}

// Waits for the view to settle, places the panels once, then passes on to keys and hovering in
// each step, whether or not the panels are placed yet.
void weaponAttachmentSystem::updateSystem()
{
    if (!weaponsManagerFound) return;
    const bool weaponMoving = IKWeaponManager && IKWeaponManager->isWeaponMoving();
    if (chechAttachmentPlaces && !weaponMoving) {
        if (currentlyOnFirstPerson || setFirstPersonForAttachmentEditor) {
            const Ref<playerCamera> camera = weaponsManager->playerCameraManager;
            if (camera && camera->isCameraPlacedInFirstPerson()) {
                // The editor was opened in third person and the camera has now arrived in first
                // person, so the edit pose can begin. weaponMoving was read before this request
                // and is out of date; returning lets the next step see the movement and wait for
                // its end. movingToFirstPerson keeps the request from being repeated.
                if (!previouslyOnFirstPerson && !movingToFirstPerson) {
                    if (IKWeaponManager) IKWeaponManager->enableOrDisableEditAttachment(editingAttachments);
                    if (weaponSystem) weaponSystem->enableHUD(!editingAttachments);
                    movingToFirstPerson = true;
                    return;
                }
                activateAttachmentUIPanels();
                chechAttachmentPlaces = false;
                if (weaponsManager->pauseManager) weaponsManager->pauseManager->changeCameraState(!editingAttachments);
            }
        } else if (!movingCamera) {
            // In third person the camera glide has to finish as well, because the panels are
            // projected from the camera's final pose.
            activateAttachmentUIPanels();
            chechAttachmentPlaces = false;
        }
    }
    updateEditingAttachmentState();
}

// Handles one step of input: number keys cycle the attachments of a place, then the pointer or the
// fingers are checked for a button to describe.
void weaponAttachmentSystem::updateEditingAttachmentState()
{
    if (!editingAttachments) return;

    if (canChangeAttachmentWithNumberKeys) {
        // A key press lasts one frame, while physics steps can come several times in a frame or
        // not at all. onUpdate collects presses from frames without a step, and the frame number
        // stops a second step in the same frame from counting a press twice.
        int pressed = pendingNumberKeys;
        pendingNumberKeys = 0;
        if (numberKeysReadFrame != Time::frameCount()) pressed |= numberKeysDown();
        numberKeysReadFrame = Time::frameCount();

        const int keys = Math::min(currentAmountAttachments, numberKeyCount);
        for (int k = 1; k <= keys && k <= attachmentInfoList.size(); k++) {
            if (!(pressed & (1 << k))) continue;
            const Shared<attachmentPlace>& place = attachmentInfoList[k - 1];
            if (!place->attachmentPlaceEnabled) continue;

            // The order is none, then the attachments in list order, then none again.
            const List<Shared<attachmentInfo>>& attachments = place->attachmentPlaceInfoList;
            Shared<attachmentSlot> next = place->attachmentIconManager
                                              ? place->attachmentIconManager->notAttachmentButton
                                              : Shared<attachmentSlot>();
            // The selected index counts from 1, with 0 for none, so as a list index it already
            // names the entry after the selected one. With three enabled attachments and 1
            // selected the search starts at index 1, the second; with 3 selected the loop does not
            // run and the none button stays chosen. Attachments not enabled are passed over.
            for (int index = place->currentAttachmentSelectedIndex; index < attachments.size(); index++) {
                if (attachments[index]->attachmentEnabled) {
                    next = attachments[index]->attachmentSlotManager;
                    break;
                }
            }
            // Goes through the same method as a click on the button, so keys and clicks share
            // their checks, sounds and marks.
            if (next && next->slotButton) checkPressedAttachmentButton(next->slotButton);
        }
    }

    if (!showCurrentAttachmentHoverInfo) return;
    if (Time::now() < lastTimeAttachmentsActive + hoverInfoDelay) return;
    if (IKWeaponManager && IKWeaponManager->isWeaponMoving()) return;

    List<Touch> touches;
    if (touchPlatform) {
        for (int i = 0; i < Input::touchCount(); i++) touches.add(Input::touch(i));
    } else {
        // The mouse is turned into a single touch, so that one loop serves both kinds of input.
        touches.add(touchJoystick::convertMouseIntoFinger());
    }
    for (const Touch& touch : touches) {
        if (touch.phase != TouchPhase::Stationary && touch.phase != TouchPhase::Moved) continue;
        currentTouch = touch.position;
        Widgets::raycast(touch.position, captureRaycastResults);

        Shared<attachmentInfo> hovered;
        // Hits are tried in the order the raycast gives them, and the first that belongs to an
        // attachment button wins.
        for (const WidgetHit& widgetHit : captureRaycastResults) {
            for (const Shared<attachmentPlace>& place : attachmentInfoList) {
                if (!place->attachmentPlaceEnabled) continue;
                for (const Shared<attachmentInfo>& attachment : place->attachmentPlaceInfoList) {
                    const Shared<attachmentSlot>& button = attachment->attachmentSlotManager;
                    if (button && button->slotButton && button->slotButton->object() == widgetHit.object)
                        hovered = attachment;
                }
            }
            if (hovered) break;
        }

        if (!hovered) {
            showObject(attachmentHoverInfoPanelObject, false);
            currentHoverAttachmentInfo = nullptr;
            continue;
        }
        // The description is already up for this attachment, so text and position are not set
        // again in each step.
        if (hovered == currentHoverAttachmentInfo) continue;
        currentHoverAttachmentInfo = hovered;
        if (!attachmentHoverInfoPanelObject) continue;
        if (hovered->useAttachmentHoverInfo) {
            if (!attachmentHoverInfoPanelObject->object()->activeSelf())
                attachmentHoverInfoPanelObject->setAsLastSibling();
            attachmentHoverInfoPanelObject->object()->setActive(true);
            // attachmentSlotManager cannot be null here, since the attachment was found through
            // its button.
            const Ref<Transform> place = hovered->attachmentSlotManager->attachmentHoverInfoPanelPosition;
            if (place) attachmentHoverInfoPanelObject->setPosition(place->position());
            setText(attachmentHoverInfoText, hovered->attachmentHoverInfo);
        } else {
            attachmentHoverInfoPanelObject->object()->setActive(false);
        }
    }
}

// Collects number keys in frames where no physics step has read them yet; a frame already read is
// skipped, or its press would be used again in the next step.
void weaponAttachmentSystem::onUpdate()
{
    if (!editingAttachments || !canChangeAttachmentWithNumberKeys) return;
    if (numberKeysReadFrame != Time::frameCount()) pendingNumberKeys |= numberKeysDown();
}

// Returns one bit per key, at the bit of its own number: keys 1 and 3 together give 2 + 8 = 10,
// and bit 0 stays unused. It relies on the key codes of the digits following Alpha0 in order.
int weaponAttachmentSystem::numberKeysDown() const
{
    int pressed = 0;
    for (int k = 1; k <= numberKeyCount; k++) {
        if (Input::keyDown(KeyCode(int(KeyCode::Alpha0) + k))) pressed |= 1 << k;
    }
    return pressed;
}

// Finds the enabled place that owns the button, applies the choice and moves the selection mark.
// The search ends at the first place that matches, and a button belonging to none of them has no
// effect.
void weaponAttachmentSystem::checkPressedAttachmentButton(Ref<Button> pressedButton)
{
    if (!pressedButton) return;

    for (int placeIndex = 0; placeIndex < attachmentInfoList.size(); placeIndex++) {
        const Shared<attachmentPlace>& place = attachmentInfoList[placeIndex];
        if (!place->attachmentPlaceEnabled) continue;
        const List<Shared<attachmentInfo>>& attachments = place->attachmentPlaceInfoList;
        const Shared<attachmentSlot> noneButton =
            place->attachmentIconManager ? place->attachmentIconManager->notAttachmentButton : Shared<attachmentSlot>();
        const bool pressedNone = noneButton && noneButton->slotButton == pressedButton;

        int chosen = -1;
        int firstEnabled = -1;
        for (int index = 0; index < attachments.size(); index++) {
            const Shared<attachmentInfo>& attachment = attachments[index];
            if (!attachment->attachmentEnabled) continue;
            if (firstEnabled < 0) firstEnabled = index;
            const Shared<attachmentSlot>& button = attachment->attachmentSlotManager;
            if (chosen < 0 && button && button->slotButton == pressedButton) chosen = index;
        }
        if (chosen < 0 && !pressedNone) continue;

        // Choosing what is already in place ends here, so that no events fire and no sound plays
        // for it.
        if ((chosen >= 0 && attachments[chosen]->currentlyActive) ||
            (pressedNone && place->currentAttachmentSelectedIndex == 0)) {
            if (showDebugPrint) Log::info("attachment already active, cancel setup");
            return;
        }

        if (chosen >= 0)
            setAttachmentState(true, placeIndex, chosen, attachments[chosen]->Name);
        else
            setAttachmentState(false, placeIndex, Math::max(firstEnabled, 0), "");

        if (noneButton) showObject(noneButton->attachmentSelectedIcon, chosen < 0);
        for (const Shared<attachmentInfo>& attachment : attachments) {
            if (attachment->attachmentEnabled && attachment->attachmentSlotManager)
                showObject(attachment->attachmentSlotManager->attachmentSelectedIcon, false);
        }
        if (chosen >= 0 && attachments[chosen]->attachmentSlotManager)
            showObject(attachments[chosen]->attachmentSlotManager->attachmentSelectedIcon, true);
        return;
    }
}

// ---- The camera in third person ----

void weaponAttachmentSystem::adjustThirdPersonCamera()
{
    // With the adjustment turned off movingCamera is not touched, so updateSystem waits for the
    // weapon alone.
    if (!adjustThirdPersonCameraActive || !mainCameraTransform) return;
    stopRoutine(mainCameraMovement);

    movingCamera = true;
    // The second weapon's own updateSystem waits on its flag, so it is raised here and lowered
    // again where the movement ends.
    if (usingDualWeapon && secondaryWeaponAttachmentSystem) secondaryWeaponAttachmentSystem->movingCamera = true;
    // The target is the zero pose local to the new parent. Moving the camera therefore means
    // changing its parent and letting the local offset shrink to nothing.
    mainCameraTargetRotation = Quat::identity;
    mainCameraTargetPosition = Vec3::zero;

    Ref<Transform> newParent = cameraParentTransform;
    if (editingAttachments && IKWeaponManager) newParent = IKWeaponManager->getThirdPersonAttachmentCameraPosition();
    if (newParent && newParent != mainCameraTransform) mainCameraTransform->setParent(newParent);

    if (!canUseSmoothTransition()) {
        mainCameraTransform->setLocalPose(mainCameraTargetPosition, mainCameraTargetRotation);
        movingCamera = false;
        if (secondaryWeaponAttachmentSystem) secondaryWeaponAttachmentSystem->movingCamera = false;
        return;
    }
    mainCameraMovement = startRoutine(moveCamera(newParent));
}

// Glides the camera onto its parent over a time taken from the distance and
// thirdPersonCameraMovementSpeed. Each frame blends from the current pose, not the starting one,
// with a growing share: with steps of 0.25, a distance of 10 falls to 7.5, 3.75, 0.94 and then 0.
Routine weaponAttachmentSystem::moveCamera(Ref<Transform> newParent)
{
    const Ref<Transform> camera = mainCameraTransform;
    const float distance = newParent ? Vec3::distance(camera->position(), newParent->position()) : 0;
    const float duration = glides::durationFor(distance, thirdPersonCameraMovementSpeed);
    float t = 0;
    for (float timer = 0;; timer += Time::delta()) {
        t += glides::stepOf(duration);
        camera->setLocalPose(Vec3::lerp(camera->localPosition(), mainCameraTargetPosition, Math::clamp01(t)),
                             Quat::lerp(camera->localRotation(), mainCameraTargetRotation, t));
        // Ends when the pose is reached, or after the planned time plus a margin, so that a pose
        // that is never quite met cannot keep movingCamera set forever.
        if (glides::reached(*camera, mainCameraTargetPosition, mainCameraTargetRotation) ||
            timer > duration + glides::patience)
            break;
        co_await Wait::nextFrame();
    }
    // Lets updateSystem place the panels. These lines run only when the glide finishes by itself;
    // whoever stops the routine must set the flag.
    movingCamera = false;
    if (secondaryWeaponAttachmentSystem) secondaryWeaponAttachmentSystem->movingCamera = false;
}

}
