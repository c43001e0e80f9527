/*
 * Holds the state of a weapon's attachments and carries out changes to it: applying, removing,
 * picking up, saving and loading. Three flags drive it: attachmentEnabled means the attachment can
 * be chosen, attachmentActive that it is selected, and currentlyActive that it is treated as in
 * effect. setAttachmentState is the central change, used by the editor and by pickupAttachment; it
 * fires the events, swaps the models and keeps the place's selected index, which counts from 1
 * with 0 for none. assignWeaponToAttachment has to supply the manager before onStart, which
 * schedules setAttachmentInitialState to turn designed or loaded flags into events and models.
 */
#include "weapons/firearms/attachments/weaponAttachmentSystem.h"
#include "camera/rig/playerCamera.h"
#include "character/playerComponentsManager.h"
#include "core/audio/AudioPlayer.h"
#include "input/touch/touchJoystick.h"
#include "weapons/firearms/attachments/weaponSystem.h"
#include "weapons/firearms/firing/firearm/playerWeaponSystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"
#include "weapons/firearms/presentation/IKWeaponSystem.h"

namespace Torvane {

namespace {

/// The designed or loaded state is applied this long after start-up, in real time, once the hub has set up.
constexpr float initialStateDelay = 0.4f;

}

// ---- Start-up ----

void weaponAttachmentSystem::InitializeAudioElements()
{
    // Elements are pointed at mainAudioSource when there is one; otherwise they keep the source
    // they have.
    auto playThroughMainSource = [this](const Shared<AudioElement>& element) {
        if (mainAudioSource) element->audioSource = mainAudioSource;
    };
    // Each attachment's element plays its own select sound, none when it has none; the editor's three sounds replace
    // their elements' clips only when they are set.
    for (const Shared<attachmentPlace>& place : attachmentInfoList) {
        for (const Shared<attachmentInfo>& attachment : place->attachmentPlaceInfoList) {
            attachment->selectAttachmentAudioElement->clip = attachment->selectAttachmentSound;
            playThroughMainSource(attachment->selectAttachmentAudioElement);
        }
    }
    auto initialize = [&](const Shared<AudioElement>& element, Ref<AudioClip> clip) {
        playThroughMainSource(element);
        if (clip) element->clip = clip;
    };
    initialize(removeAttachmentAudioElement, removeAttachmentSound);
    initialize(startEditWeaponAudioElement, startEditWeaponSound);
    initialize(stopEditWeaponAudioElement, stopEditWeaponSound);
}

// Caches the camera and canvas values the editor needs for placing panels. Without a manager it
// stops after the sounds: the initial state is not scheduled, and weaponsManagerFound is not set,
// which updateSystem requires.
void weaponAttachmentSystem::onStart()
{
    InitializeAudioElements();
    if (!weaponsManager) return;

    mainCamera = weaponsManager->getMainCamera();
    mainCameraTransform = weaponsManager->getMainCameraTransform();
    if (const Ref<playerCamera> camera = weaponsManager->playerCameraManager) {
        mainCanvasSizeDelta = camera->getMainCanvasSizeDelta();
        // Half the canvas is subtracted in placePanelOnScreen to move the origin from the corner
        // to the middle.
        halfMainCanvasSizeDelta = mainCanvasSizeDelta * 0.5f;
        usingScreenSpaceCamera = camera->isUsingScreenSpaceCamera();
    }
    touchPlatform = touchJoystick::checkTouchPlatform();
    weaponsManagerFound = true;
    restart(initialStateRoutine, initialStateAfterDelay());
}

// Waits in real time, so a slowed or paused game clock does not hold the initial state back.
Routine weaponAttachmentSystem::initialStateAfterDelay()
{
    co_await Wait::realSeconds(initialStateDelay);
    setAttachmentInitialState();
}

// ---- Applying and removing ----

bool weaponAttachmentSystem::weaponCarried() const
{
    return weaponSystem && weaponSystem->carryingWeapon();
}

// Holds the events back while an attachment that works only on a carried weapon is on one that is
// not. Its selection flags stay set by the caller, and setAttachmentsState(true) fires the events
// later.
void weaponAttachmentSystem::applyAttachment(const Shared<attachmentInfo>& attachment)
{
    if (attachment->onlyEnabledWhileCarrying && !weaponCarried()) return;
    fireActivateEvents(attachment);
}

// Fires without looking at whether the weapon is carried; callers that care go through
// applyAttachment or check for themselves.
void weaponAttachmentSystem::fireActivateEvents(const Shared<attachmentInfo>& attachment)
{
    // The hub's setters act on the weapon named here.
    if (weaponsManager) weaponsManager->setCurrentWeaponSystemWithAttachment(weaponSystem);
    attachment->activateEvent();
    if (attachment->useEventHandPosition) attachment->activateEventHandPosition();
}

// Fires a single event without its hand position counterpart, which setAttachmentInitialState
// needs because it moves the hand separately.
void weaponAttachmentSystem::fireEvent(const Event<>& event)
{
    if (weaponsManager) weaponsManager->setCurrentWeaponSystemWithAttachment(weaponSystem);
    event();
}

// Unlike applyAttachment, this has no test for a carried weapon: the deactivate events fire either
// way.
void weaponAttachmentSystem::removeAttachment(const Shared<attachmentInfo>& attachment)
{
    if (weaponsManager) weaponsManager->setCurrentWeaponSystemWithAttachment(weaponSystem);
    attachment->deactivateEvent();
    if (attachment->useEventHandPosition) attachment->deactivateEventHandPosition();
}

void weaponAttachmentSystem::setWeaponPartLayer(Ref<SceneObject> part)
{
    if (part && weaponsManager) weaponsManager->setWeaponPartLayer(part);
}

// Showing a model also passes it to the manager's layer setter; hiding leaves the layer alone. An
// attachment without a model is accepted and has nothing to show.
void weaponAttachmentSystem::showAttachmentModel(const Shared<attachmentInfo>& attachment, bool state)
{
    if (!attachment->attachmentObject) return;
    attachment->attachmentObject->setActive(state);
    if (state) setWeaponPartLayer(attachment->attachmentObject);
}

// These are the weapon's own parts that give way to an attachment: hidden while one is selected in
// the place, shown again when none is. Empty entries in the list are skipped.
void weaponAttachmentSystem::showReplacedParts(const Shared<attachmentPlace>& place, bool state)
{
    for (const Ref<SceneObject>& part : place->objectToReplace) {
        if (!part) continue;
        part->setActive(state);
        if (state) setWeaponPartLayer(part);
    }
}

// Turns the flags into events, models and selected indexes for the whole weapon. It trusts
// attachmentEnabled and attachmentActive as they stand, so loaded values must be written before it
// runs.
void weaponAttachmentSystem::setAttachmentInitialState()
{
    attachmentsActiveInWeapon = false;
    for (const Shared<attachmentPlace>& place : attachmentInfoList) {
        const List<Shared<attachmentInfo>>& attachments = place->attachmentPlaceInfoList;
        if (!place->attachmentPlaceEnabled) {
            // A disabled place passes its state down, so the loop below clears the selection of
            // its attachments and hides their models.
            for (const Shared<attachmentInfo>& attachment : attachments) attachment->attachmentEnabled = false;
        }

        bool anyEnabled = false;
        for (int k = 1; k <= attachments.size(); k++) {
            const Shared<attachmentInfo>& attachment = attachments[k - 1];
            if (attachment->attachmentEnabled) {
                anyEnabled = true;
                // Only the main events here: the chosen attachment's hand moves once, after the place.
                if (attachment->onlyEnabledWhileCarrying) {
                    // While the weapon is carried neither event fires here for such an attachment;
                    // it keeps its selection, and setAttachmentsState deals with the effect.
                    if (!weaponCarried()) fireEvent(attachment->deactivateEvent);
                    if (attachment->attachmentActive) place->currentAttachmentSelectedIndex = k;
                } else if (attachment->attachmentActive) {
                    attachment->currentlyActive = true;
                    fireEvent(attachment->activateEvent);
                    // If several attachments of a place are marked active, each one's event fires
                    // and the last one's number remains as the selection.
                    place->currentAttachmentSelectedIndex = k;
                } else {
                    attachment->currentlyActive = false;
                    fireEvent(attachment->deactivateEvent);
                }
            } else {
                // An attachment that is not enabled cannot be selected, so a leftover active flag
                // is cleared without firing an event.
                attachment->attachmentActive = false;
                attachment->currentlyActive = false;
            }
            showAttachmentModel(attachment, attachment->attachmentActive);
        }

        const int selected = place->currentAttachmentSelectedIndex;
        // The number counts from 1, so 2 selects attachments[1]. The upper bound protects the
        // access below from a number that no longer fits the list.
        const bool hasSelection = selected > 0 && selected <= attachments.size();
        showReplacedParts(place, !hasSelection);

        if (hasSelection) {
            const Shared<attachmentInfo>& chosen = attachments[selected - 1];
            if (!chosen->onlyEnabledWhileCarrying && chosen->useEventHandPosition)
                fireEvent(chosen->activateEventHandPosition);
            attachmentsActiveInWeapon = true;
        }
        // A place in which nothing can be chosen is switched off, which keeps it out of the menu
        // until a pick-up enables it again.
        if (!anyEnabled) place->attachmentPlaceEnabled = false;
    }
}

// Applies the named attachment in one place and removes the other enabled ones, or removes them
// all when state is false. Despite their names, attachmentInfoListIndex picks the place and
// attachmentPlaceListIndex the attachment within it. Name and second index should point to the
// same attachment: the name decides what is applied, the index which sound plays and which entry
// is handled again at the end.
void weaponAttachmentSystem::setAttachmentState(bool state, int attachmentInfoListIndex, int attachmentPlaceListIndex,
                                                std::string attachmentName)
{
    if (attachmentInfoListIndex < 0 || attachmentInfoListIndex >= attachmentInfoList.size()) {
        Log::warning("WARNING: the weapon " + object()->name() + " has no attachment place number " +
                     toText(attachmentInfoListIndex));
        return;
    }
    const Shared<attachmentPlace>& place = attachmentInfoList[attachmentInfoListIndex];
    const List<Shared<attachmentInfo>>& attachments = place->attachmentPlaceInfoList;

    bool nameFound = false;
    for (int k = 1; k <= attachments.size(); k++) {
        const Shared<attachmentInfo>& attachment = attachments[k - 1];
        // Attachments not enabled are left alone, so a newly picked one has to be enabled before
        // this call.
        if (!attachment->attachmentEnabled) continue;
        const bool named = attachment->Name == attachmentName;
        if (named) nameFound = true;
        // The loop goes on after the match, because the remaining attachments still have to be
        // removed. Their deactivate events fire even if they were not active before.
        const bool applied = state && named;
        attachment->attachmentActive = applied;
        attachment->currentlyActive = applied;
        if (applied) {
            applyAttachment(attachment);
            place->currentAttachmentSelectedIndex = k;
        } else {
            removeAttachment(attachment);
            if (named) place->currentAttachmentSelectedIndex = 0;
        }
        showAttachmentModel(attachment, applied);
    }
    if (attachmentName.empty()) place->currentAttachmentSelectedIndex = 0;

    const bool validIndex = attachmentPlaceListIndex >= 0 && attachmentPlaceListIndex < attachments.size();
    // The attachment's own sound needs a match by name and a valid index; anything else plays the
    // removal sound.
    if (nameFound && validIndex)
        playSound(attachments[attachmentPlaceListIndex]->selectAttachmentAudioElement);
    else
        playSound(removeAttachmentAudioElement);

    showReplacedParts(place, !(nameFound && state));

    // Once more after every other attachment of the place, so that the chosen one's changes are the last made.
    if (nameFound && validIndex) {
        // Choosing A among A, B and C runs apply A, remove B, remove C and then apply A again.
        // Without the last step, a value that B or C resets would stay reset. The activate events
        // can therefore fire twice for one choice, and their handlers have to stand that.
        const Shared<attachmentInfo>& chosen = attachments[attachmentPlaceListIndex];
        if (chosen->currentlyActive) {
            applyAttachment(chosen);
            if (chosen->attachmentObject && !chosen->attachmentObject->activeSelf()) showAttachmentModel(chosen, true);
        } else {
            removeAttachment(chosen);
        }
    }

    // Recounted over all places, since another place may still hold an attachment after this one
    // was emptied.
    attachmentsActiveInWeapon = false;
    for (const Shared<attachmentPlace>& each : attachmentInfoList) {
        if (each->currentAttachmentSelectedIndex > 0) attachmentsActiveInWeapon = true;
    }
}

// Switches the attachments that take effect only while the weapon is carried, on or off together.
// attachmentActive is not changed, so the selection survives being switched off and comes back
// with the next call that passes true.
void weaponAttachmentSystem::setAttachmentsState(bool state)
{
    bool attachmentHUDInUse = false;
    for (const Shared<attachmentPlace>& place : attachmentInfoList) {
        if (!place->attachmentPlaceEnabled) continue;
        for (const Shared<attachmentInfo>& attachment : place->attachmentPlaceInfoList) {
            if (!attachment->attachmentEnabled) continue;
            // Tests the selection rather than currentlyActive, so that a choice made while the
            // weapon was not carried gets its events now.
            if (attachment->onlyEnabledWhileCarrying && attachment->attachmentActive) {
                attachment->currentlyActive = state;
                if (state) {
                    fireActivateEvents(attachment);
                    setWeaponPartLayer(attachment->attachmentObject);
                } else {
                    removeAttachment(attachment);
                }
            }
            if (attachment->currentlyActive && attachment->attachmentUseHUD && attachment->attachmentObject) {
                // Inactive children are searched too, so a firearm inside the attachment is found
                // even when its object is switched off.
                if (const Ref<Torvane::weaponSystem> firearm =
                        attachment->attachmentObject->getComponentInChildren<Torvane::weaponSystem>(
                            Inactive::include)) {
                    firearm->setUsingWeaponState(true);
                    attachmentHUDInUse = true;
                }
            }
        }
    }
    // The panel is only ever turned off here, and only when no active attachment has a firearm
    // that uses it; checkAttachmentsHUD sets it either way.
    if (!attachmentHUDInUse && weaponsManager) weaponsManager->setAttachmentPanelState(false);
}

// Sets the attachment panel from the flags alone: one active attachment with attachmentUseHUD in
// an enabled place is enough to show it. It changes no attachment.
void weaponAttachmentSystem::checkAttachmentsHUD()
{
    bool attachmentHUDInUse = false;
    for (const Shared<attachmentPlace>& place : attachmentInfoList) {
        if (!place->attachmentPlaceEnabled) continue;
        for (const Shared<attachmentInfo>& attachment : place->attachmentPlaceInfoList) {
            if (attachment->attachmentEnabled && attachment->currentlyActive && attachment->attachmentUseHUD)
                attachmentHUDInUse = true;
        }
    }
    if (weaponsManager) weaponsManager->setAttachmentPanelState(attachmentHUDInUse);
}

// Looks at the selection, so an attachment waiting for its weapon to be carried counts as active
// too. The name must match exactly.
bool weaponAttachmentSystem::isAttachmentAlreadyActiveOnWeapon(std::string attachmentName) const
{
    for (const Shared<attachmentPlace>& place : attachmentInfoList) {
        for (const Shared<attachmentInfo>& attachment : place->attachmentPlaceInfoList) {
            if (attachment->attachmentActive && attachment->Name == attachmentName) return true;
        }
    }
    return false;
}

// ---- Picking up ----

bool weaponAttachmentSystem::pickupAttachment(std::string attachmentName)
{
    // Enables the first attachment of that name that is not enabled yet, and returns false when
    // there is none. If two places each have one, the first call enables the first, the second
    // call the other, and a third returns false.
    for (int placeIndex = 0; placeIndex < attachmentInfoList.size(); placeIndex++) {
        const Shared<attachmentPlace>& place = attachmentInfoList[placeIndex];
        const List<Shared<attachmentInfo>>& attachments = place->attachmentPlaceInfoList;
        for (int index = 0; index < attachments.size(); index++) {
            const Shared<attachmentInfo>& attachment = attachments[index];
            if (attachment->attachmentEnabled || attachment->Name != attachmentName) continue;

            attachment->attachmentEnabled = true;
            attachment->attachmentActive = true;
            // Button and icon records exist once the menu has been built; before that the flags
            // are enough, since building the menu reads them.
            if (const Shared<attachmentSlot>& button = attachment->attachmentSlotManager) {
                if (button->slotButton) button->slotButton->object()->setActive(true);
                if (button->attachmentSelectedIcon) button->attachmentSelectedIcon->setActive(true);
            }
            // A place is switched off when it has nothing to choose, so its first pick-up has to
            // bring back the place and its panel as well.
            if (!place->attachmentPlaceEnabled) {
                place->attachmentPlaceEnabled = true;
                if (const Shared<attachmentIcon>& icon = place->attachmentIconManager) {
                    if (icon->iconRectTransform) icon->iconRectTransform->object()->setActive(true);
                    if (icon->notAttachmentButton && icon->notAttachmentButton->attachmentSelectedIcon)
                        icon->notAttachmentButton->attachmentSelectedIcon->setActive(false);
                }
            }
            // Comes last because setAttachmentState skips attachments that are not enabled. It
            // also removes whatever was selected in the place before.
            if (setPickedAttachments) setAttachmentState(true, placeIndex, index, attachment->Name);
            return true;
        }
    }
    return false;
}

// With setPickedAttachments on, each newly enabled attachment is applied in turn and the last new
// one of a place stays selected: for A, B and C with A already enabled, B is applied and then
// replaced by C. Attachments that were enabled before cause no change.
void weaponAttachmentSystem::enableAllAttachments()
{
    for (const Shared<attachmentPlace>& place : attachmentInfoList) {
        for (const Shared<attachmentInfo>& attachment : place->attachmentPlaceInfoList) {
            pickupAttachment(attachment->Name);
        }
    }
}

// ---- Presses forwarded to the applied attachments ----

void weaponAttachmentSystem::useEventOnPress()
{
    // The press reaches each active attachment that asks for it, place by place in list order, so
    // several can answer the same press. This method and the two after it differ only in the flag
    // they test and the event they fire.
    for (const Shared<attachmentPlace>& place : attachmentInfoList) {
        if (!place->attachmentPlaceEnabled) continue;
        for (const Shared<attachmentInfo>& attachment : place->attachmentPlaceInfoList) {
            if (attachment->attachmentEnabled && attachment->currentlyActive && attachment->useEventOnPress)
                attachment->eventOnPress();
        }
    }
}

// Uses its own flag, so an attachment can react to the start of a press without reacting to the
// other two kinds.
void weaponAttachmentSystem::useEventOnPressDown()
{
    for (const Shared<attachmentPlace>& place : attachmentInfoList) {
        if (!place->attachmentPlaceEnabled) continue;
        for (const Shared<attachmentInfo>& attachment : place->attachmentPlaceInfoList) {
            if (attachment->attachmentEnabled && attachment->currentlyActive && attachment->useEventOnPressDown)
                attachment->eventOnPressDown();
        }
    }
}

// An attachment removed during a press is no longer currentlyActive and does not get the release
// event.
void weaponAttachmentSystem::useEventOnPressUp()
{
    for (const Shared<attachmentPlace>& place : attachmentInfoList) {
        if (!place->attachmentPlaceEnabled) continue;
        for (const Shared<attachmentInfo>& attachment : place->attachmentPlaceInfoList) {
            if (attachment->attachmentEnabled && attachment->currentlyActive && attachment->useEventOnPressUp)
                attachment->eventOnPressUp();
        }
    }
}

// ---- Links ----

void weaponAttachmentSystem::assignWeaponToAttachment(Ref<IKWeaponSystem> weapon)
{
    // Takes the manager and the firearm from the weapon's IK component and then looks up the menu
    // templates through the manager. With null it warns and leaves the manager, the firearm and
    // the templates as they were.
    IKWeaponManager = weapon;
    if (!IKWeaponManager) {
        Log::warning("WARNING: there is no player weapon system component configured in the component IK Weapon "
                     "System of the weapon called :" +
                     object()->name());
        return;
    }
    weaponsManager = IKWeaponManager->weaponsManager;
    weaponSystem = IKWeaponManager->weaponSystemManager;
    assignWeaponAttachmentUI();
}

// The templates belong to the character, so they are reached through the components on the
// manager's object. If a link on the way is missing the fields keep their values, and
// instantiateAttachmentIcons warns when it finds no template.
void weaponAttachmentSystem::assignWeaponAttachmentUI()
{
    if (!weaponsManager) return;
    const Ref<playerComponentsManager> components = weaponsManager->object()->getComponent<playerComponentsManager>();
    if (!components) return;
    const Ref<weaponsAttachmentUIManager> ui = components->getWeaponsAttachmentUIManager();
    if (!ui) return;
    attachmentInfoObject = ui->attachmentInfoObject;
    attachmentSlotObject = ui->attachmentSlotObject;
    weaponAttachmentsMenu = ui->weaponAttachmentsMenu;
    attachmentHoverInfoPanelObject = ui->attachmentHoverInfoPanelObject;
    attachmentHoverInfoText = ui->attachmentHoverInfoText;
    weaponsCamera = ui->weaponsCamera;
}

// Drops the links to the weapon and its character. Removing an attachment afterwards still fires
// its events, but no weapon is named to a manager first.
void weaponAttachmentSystem::removeWeaponFromAttachment()
{
    IKWeaponManager = nullptr;
    weaponsManager = nullptr;
    weaponSystem = nullptr;
}

// ---- Saved state ----

List<Shared<persistanceWeaponAttachmentPlaceInfo>>
weaponAttachmentSystem::getPersistanceAttachmentWeaponInfoList() const
{
    // Records places and attachments in list order without their names, so a save fits only while
    // the order on the weapon stays the same. The selected index is not stored, since
    // setAttachmentInitialState finds it again from attachmentActive.
    List<Shared<persistanceWeaponAttachmentPlaceInfo>> places;
    for (const Shared<attachmentPlace>& place : attachmentInfoList) {
        auto saved = makeShared<persistanceWeaponAttachmentPlaceInfo>();
        saved->attachmentPlaceEnabled = place->attachmentPlaceEnabled;
        for (const Shared<attachmentInfo>& attachment : place->attachmentPlaceInfoList) {
            auto savedAttachment = makeShared<persistanceAttachmentInfo>();
            savedAttachment->attachmentEnabled = attachment->attachmentEnabled;
            savedAttachment->attachmentActive = attachment->attachmentActive;
            saved->attachmentList.add(savedAttachment);
        }
        places.add(saved);
    }
    return places;
}

// Writes flags and nothing else: no event fires and no model changes. The values take effect when
// setAttachmentInitialState runs, so this has to be called before the start-up delay is over, or
// that method has to run again afterwards.
void weaponAttachmentSystem::initializeAttachmentValues(
    const List<Shared<persistanceWeaponAttachmentPlaceInfo>>& savedPlaces)
{
    // Matched by position. A save made before places or attachments were added to the weapon has fewer records:
    // what it lacks keeps its designed state.
    if (savedPlaces.size() != attachmentInfoList.size())
        Log::warning("WARNING: the saved attachments of the weapon " + object()->name() + " list " +
                     toText(savedPlaces.size()) + " places where it has " + toText(attachmentInfoList.size()));
    for (int i = 0; i < attachmentInfoList.size() && i < savedPlaces.size(); i++) {
        const Shared<attachmentPlace>& place = attachmentInfoList[i];
        // An empty record is treated like a missing one: the designed state stays.
        if (!savedPlaces[i]) continue;
        const persistanceWeaponAttachmentPlaceInfo& saved = *savedPlaces[i];
        place->attachmentPlaceEnabled = saved.attachmentPlaceEnabled;
        const List<Shared<attachmentInfo>>& attachments = place->attachmentPlaceInfoList;
        for (int j = 0; j < attachments.size() && j < saved.attachmentList.size(); j++) {
            if (!saved.attachmentList[j]) continue;
            attachments[j]->attachmentEnabled = saved.attachmentList[j]->attachmentEnabled;
            attachments[j]->attachmentActive = saved.attachmentList[j]->attachmentActive;
        }
    }
}

// ---- Set-up tools ----

void weaponAttachmentSystem::enableOrDisableAllAttachmentPlaces(bool value)
{
    // Changes the flags alone. When the initial state is applied, a place switched off here also
    // disables its attachments, and a place switched on without any enabled attachment is switched
    // off again.
    for (const Shared<attachmentPlace>& place : attachmentInfoList) place->attachmentPlaceEnabled = value;
}

// Sets whether the attachments of one place can be chosen. Which of them is selected stays as it
// is, and an index outside the list gives a warning and changes nothing.
void weaponAttachmentSystem::enableOrDisableAllAttachment(bool value, int attachmentPlaceIndex)
{
    if (attachmentPlaceIndex < 0 || attachmentPlaceIndex >= attachmentInfoList.size()) {
        Log::warning("WARNING: the weapon " + object()->name() + " has no attachment place number " +
                     toText(attachmentPlaceIndex));
        return;
    }
    for (const Shared<attachmentInfo>& attachment : attachmentInfoList[attachmentPlaceIndex]->attachmentPlaceInfoList)
        attachment->attachmentEnabled = value;
}

}
