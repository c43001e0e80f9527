// The on-screen side of the device user: the prompt over the chosen device, the markers over the others, the touch
// button, the hold-to-use display and the short interaction messages.

#include "camera/rig/playerCamera.h"
#include "devices/interaction/deviceStringAction.h"
#include "devices/interaction/usingDevicesSystem.h"
#include "input/actions/inputManager.h"
#include "input/actions/keyNames.h"
#include "input/player/playerInputManager.h"
#include "inventory/pickups/pickUpObject.h"
#include "ui/hud/HudProjection.h"
#include "ui/localization/gameLanguageSelector.h"
#include "ui/localization/interactionObjectsLocalizationManager.h"

namespace Torvane {

namespace {

// A null widget is accepted, and one already in the wanted state is left alone, so the per-frame
// style callers below can repeat the same request without switching objects again.
void setShown(Ref<SceneObject> widget, bool shown)
{
    if (widget && widget->activeSelf() != shown) widget->setActive(shown);
}

template <class Widget> void setShown(Ref<Widget> widget, bool shown)
{
    if (widget) setShown(widget->object(), shown);
}

}

// Empty text is returned before any lookup. Callers keep the untranslated text in their fields and
// translate only when they write to a widget.
std::string usingDevicesSystem::translated(std::string text) const
{
    if (text.empty() || !gameLanguageSelector::isCheckLanguageActive()) return text;
    return interactionObjectsLocalizationManager::GetLocalizedValue(text);
}

// ---- Loading a device's prompt ----

void usingDevicesSystem::setCurrentDeviceStringManagerInfo(Shared<deviceInfo> info)
{
    deviceStringManager = objectToUse ? objectToUse->getComponent<deviceStringAction>() : nullptr;
    if (!deviceStringManager) {
        // Without a prompt component the method stops here, so the layout, texts and touch button
        // keep what the last device gave them.
        iconButtonCanBeShown = false;
        return;
    }
    if (info) fillDeviceInfo(*info, deviceStringManager);

    // The icon needs showIcon, a non-empty action and iconEnabled together. An empty action alone
    // makes this false, unless devices are searched by raycast, which makes it true whatever the
    // prompt says.
    iconButtonCanBeShown = (deviceStringManager->showIcon && !deviceStringManager->getDeviceAction().empty() &&
                            deviceStringManager->iconEnabled) ||
                           searchingDevicesWithRaycast;
    enableOrDisableTouchButton(deviceStringManager->showTouchIconButton);

    if (useIconButtonInfoList) {
        // A device names its own layout or gets the default one. If no layout has the wanted name,
        // currentIconButtonInfo stays empty and the setters below fall back to the shared widgets.
        const std::string wanted = deviceStringManager->useCustomIconButtonInfo
                                       ? deviceStringManager->customIconButtonInfoName
                                       : defaultIconButtonName;
        currentIconButtonInfo = {};
        for (const auto& layout : iconButtonInfoList) {
            if (layout->Name == wanted)
                currentIconButtonInfo = layout;
            else
                setShown(layout->iconButtonPanel, false);
        }
    }

    // This must follow the choice of layout, because setKeyText takes its widgets from
    // currentIconButtonInfo.
    setKeyText(true);

    if (!actionText) return;
    // The prompt's values are copied to fields, from which setInteractionButtonName then fills the
    // widgets.
    currentDeviceActionText = deviceStringManager->getDeviceAction();
    currenDeviceActionName = deviceStringManager->getDeviceName();
    currentDeviceNameTextFontSize = deviceStringManager->getTextFontSize();
    currentDeviceIconTexture = deviceStringManager->iconTexture;
    currentDeviceDescription = deviceStringManager->objectDescription;
    currentDeviceDescriptionFontSize = deviceStringManager->descriptionFontSize;
    setInteractionButtonName();
    // The chosen panel is shown last, once its texts and pictures have been set.
    if (currentIconButtonInfo) setShown(currentIconButtonInfo->iconButtonPanel, true);
}

void usingDevicesSystem::setKeyText(bool showKey)
{
    if (!keyText) return;

    // Each widget falls back on its own: a layout with a key text but no touch icon uses its key
    // text together with the shared touch icon.
    const auto& layout = currentIconButtonInfo;
    currentKetText = layout && layout->keyText ? layout->keyText : keyText;
    currentTouchButtonIcon = layout && layout->touchButtonIcon ? layout->touchButtonIcon : touchButtonIcon;
    useMultipleInteractionInfo = layout && layout->useMultipleInteractionInfo;
    // The list is emptied for a layout with a single interaction, so the loops below do not touch
    // the rows of an earlier layout.
    currentKeyTextList = useMultipleInteractionInfo ? layout->keyTextList : List<Ref<Text>>{};
    const std::string start = layout ? layout->extraTextStartActionKey : extraTextStartActionKey;
    const std::string end = layout ? layout->extraTextEndActionKey : extraTextEndActionKey;

    // Touch icon and key texts exclude each other. Under touch controls the texts are hidden and
    // left unfilled.
    const bool touch = playerInput && playerInput->isUsingTouchControls();
    setShown(currentTouchButtonIcon, touch);
    setShown(currentKetText, !touch);
    for (const auto& text : currentKeyTextList) setShown(text, !touch);
    // These two record what the text now names. placeIconButton compares them with the present
    // input device to know when the text has to be written again.
    keyTextShown = showKey && !touch;
    keyTextNamesGamepadButton = namesGamepadButtons();
    if (touch) return;

    // With "[" and "]" around it, key E becomes "[E]". When showKey is false the result is empty,
    // which clears the text, brackets included.
    const auto keyFor = [&](std::string_view action) {
        const std::string key = playerInput ? keyNameOnScreen(playerInput->getButtonKey(action)) : std::string();
        return showKey ? start + key + end : std::string();
    };
    currentKetText->setText(keyFor(useDevicesActionName));

    if (!useMultipleInteractionInfo) return;
    const auto& names = deviceStringManager ? deviceStringManager->multipleInteractionNameList : List<std::string>{};
    // Row i belongs to the device's interaction name i: the name leads to an input, and the input
    // to its key. With three rows and two names the third row gets empty text, so no key from
    // another device remains in it.
    for (int i = 0; i < currentKeyTextList.size(); i++) {
        if (!currentKeyTextList[i]) continue;
        const std::string input = i < names.size() ? getInteractionActionName(names[i]) : std::string();
        // A name without an input, or an input without a key, leaves the row blank instead of
        // showing bare brackets.
        const bool bound = !input.empty() && playerInput && !playerInput->getButtonKey(input).empty();
        currentKeyTextList[i]->setText(bound ? keyFor(input) : std::string());
    }
}

bool usingDevicesSystem::namesGamepadButtons() const
{
    // With no player input or no input manager the answer is false, the same as for keys.
    const Ref<inputManager> input = playerInput ? playerInput->getInputManager() : nullptr;
    return input && input->namesGamepadButtons();
}

// Chooses the widgets of the current layout, or the shared ones, and keeps them in the current
// fields. The font size code in setInteractionButtonName and checkDeviceName relies on
// currentObjectNameText being set here first.
void usingDevicesSystem::setActionAndNameText(std::string actionName, std::string deviceName)
{
    if (!actionText) return;

    const auto& layout = currentIconButtonInfo;
    currentActionText = layout && layout->actionText ? layout->actionText : actionText;
    currentObjectNameText = layout && layout->objectNameText ? layout->objectNameText : objectNameText;
    currentActionTextList = layout && layout->useMultipleInteractionInfo ? layout->actionTextList : List<Ref<Text>>{};

    if (currentObjectNameText) currentObjectNameText->setText(translated(deviceName));
    currentActionText->setText(translated(actionName));

    if (currentActionTextList.empty() || !deviceStringManager) return;
    const auto& names = deviceStringManager->multipleInteractionNameList;
    // The shorter list sets the end: with three names and two rows the third name is not shown.
    for (int i = 0; i < names.size() && i < currentActionTextList.size(); i++)
        if (currentActionTextList[i]) currentActionTextList[i]->setText(translated(names[i]));
}

void usingDevicesSystem::setPictureAndDescription(Ref<Texture> picture, std::string description, int fontSize)
{
    const auto& layout = currentIconButtonInfo;
    currentObjectImage = layout && layout->objectImage ? layout->objectImage : objectImage;
    currentObjectDescriptionText =
        layout && layout->objectDescriptionText ? layout->objectDescriptionText : objectDescriptionText;

    // A missing picture or an empty description hides its widget, so the previous device's content
    // does not stay on view.
    if (currentObjectImage) {
        setShown(currentObjectImage, picture != nullptr);
        if (picture) currentObjectImage->setTexture(picture);
    }
    if (currentObjectDescriptionText) {
        setShown(currentObjectDescriptionText, !description.empty());
        if (!description.empty()) {
            currentObjectDescriptionText->setText(translated(description));
            currentObjectDescriptionText->setFontSize(fontSize);
        }
    }

    if (!touchButtonRawImage) return;
    // The flag remembers that the touch button carries a layout's picture. The original is put
    // back once, when a layout without its own picture follows, and not on each call.
    if (layout && layout->setNewTouchButtonRawImageIcon) {
        touchButtonRawImage->setTexture(layout->newTouchButtonRawImageIcon);
        usingNewTouchButtonRawImageIcon = true;
    } else if (usingNewTouchButtonRawImageIcon) {
        touchButtonRawImage->setTexture(originalTouchButtonRawImage);
        usingNewTouchButtonRawImageIcon = false;
    }
}

void usingDevicesSystem::setInteractionButtonName()
{
    // Both the device and the shared name text are required, even where a layout brings a name
    // text of its own.
    if (!objectToUse || !objectNameText) return;

    setActionAndNameText(currentDeviceActionText, currenDeviceActionName);
    setPictureAndDescription(currentDeviceIconTexture, currentDeviceDescription, currentDeviceDescriptionFontSize);

    // The pickup may sit on a parent of the used object, and an inactive one counts too.
    const auto pickup = objectToUse->getComponentInParent<pickUpObject>(Inactive::include);
    currentDeviceIsPickup = pickup != nullptr;
    // An amount of 5 shows "x 5". An amount of 1 shows only with usePickUpAmountIfEqualToOne, and
    // 0 hides the panel.
    const bool showAmount = pickup && showCurrentDeviceAmount &&
                            (pickup->amount > 1 || (pickup->amount == 1 && usePickUpAmountIfEqualToOne));
    setShown(currentDeviceAmountTextPanel, showAmount);
    if (showAmount && currentDeviceAmountText) currentDeviceAmountText->setText(fmt::format("x {}", pickup->amount));

    // A size below 1 means that none was given, so the default is used. If the default is below 1
    // too, the text keeps the size it has.
    const int size = currentDeviceNameTextFontSize >= 1 ? currentDeviceNameTextFontSize : defaultDeviceNameFontSize;
    if (currentObjectNameText && size >= 1) currentObjectNameText->setFontSize(size);
}

// Writes the texts straight from a prompt component, without changing the stored copies. The
// secondary prompt goes before that of the used object, and with neither the widgets stay as they
// are.
void usingDevicesSystem::checkDeviceName()
{
    const auto prompt = secondaryDeviceStringManager ? secondaryDeviceStringManager
                        : objectToUse                ? objectToUse->getComponent<deviceStringAction>()
                                                     : nullptr;
    if (!prompt) return;
    setActionAndNameText(prompt->getDeviceAction(), prompt->getDeviceName());
    setPictureAndDescription(prompt->iconTexture, prompt->objectDescription, prompt->descriptionFontSize);
    const int size = prompt->getTextFontSize() >= 1 ? prompt->getTextFontSize() : defaultDeviceNameFontSize;
    if (currentObjectNameText && size >= 1) currentObjectNameText->setFontSize(size);
}

void usingDevicesSystem::reloadDeviceStringActionOnPlayer(Ref<SceneObject> device)
{
    // Only the device now in use has its texts on screen, so a call for another one changes
    // nothing.
    if (!device || device != objectToUse) return;
    if (const auto prompt = device->getComponent<deviceStringAction>()) {
        // The stored copies are renewed as well as the widgets, or a later
        // setInteractionButtonName would bring the old action and name back.
        currentDeviceActionText = prompt->getDeviceAction();
        currenDeviceActionName = prompt->getDeviceName();
    }
    checkDeviceName();
}

std::string usingDevicesSystem::getInteractionActionName(std::string interactionName) const
{
    // The first entry that lists the name wins. With no match the result is empty, which
    // setKeyText takes as a row without a key.
    for (const auto& info : multipleInteractionInfoList)
        if (info->multipleInteractionNameList.contains(interactionName)) return info->inputName;
    return {};
}

// ---- Placing the prompt ----

void usingDevicesSystem::placeIconButton()
{
    // Without a device or with icons switched off, the prompt is hidden once, and iconButtonActive
    // keeps later calls from repeating it.
    if (!showUseDeviceIconEnabled || !currentDeviceInfo || !iconButtonRectTransform) {
        if (iconButtonActive) setIconButtonState(false);
        return;
    }
    const auto& info = *currentDeviceInfo;

    // A prompt loaded before the player took up a gamepad, or put it down for the keys, names the other's button:
    // the car that the level seats him in has its prompt from the start, and showed "[E]" to one out of it by "Y".
    if (keyTextShown && keyTextNamesGamepadButton != namesGamepadButtons()) setKeyText(true);

    // In full body awareness the prompt is fixed only if it need not follow the device. With both
    // FBA settings on this is false, and the device's screen position decides further down.
    const bool fixedOnFBA =
        isFullBodyAwarenessActive && useFixedDeviceIconPositionOnFBA && !followDeviceIconPositionOnFBAIfObjectOnScreen;
    const bool fixedPosition = useFixedDeviceIconPosition || fixedOnFBA;
    // Here the fixed place does not depend on the device being on screen, so the method ends
    // before the anchor is read or projected.
    if (fixedPosition && !deviceOnScreenIfUseFixedIconPosition) {
        iconButtonRectTransform->setPosition(originalDeviceIconPosition);
        if (!iconButtonActive) setIconButtonState(true);
        return;
    }

    // A device with an anchor per view is loaded again when the view changes. The new view is
    // noted first, so this happens once per change.
    if (info.useSeparatedTransformForEveryView && !useFixedDeviceIconPosition &&
        cameraViewChecked != firstPersonActive) {
        cameraViewChecked = firstPersonActive;
        setCurrentDeviceStringManagerInfo(currentDeviceInfo);
    }

    // The anchor is read after the reload above, which passes this same info to fillDeviceInfo.
    const auto anchor = info.positionToIcon;
    if (!anchor || !mainCamera) {
        if (iconButtonActive) setIconButtonState(false);
        return;
    }
    Vec3 position = anchor->position();
    // A transform made for the prompt is used exactly as placed. Otherwise an offset of 0.5 raises
    // the point 0.5 along world up or, with useLocalOffset, along the anchor's own up, which
    // points sideways when the object lies on its side.
    if (!info.useTransformForStringAction)
        position += (info.useLocalOffset ? anchor->up() : Vec3::up) * info.actionOffset;

    const HudProjection projection(mainCamera, usingScreenSpaceCamera, mainCanvasSizeDelta);
    const auto point = projection.project(position);
    const auto& layout = currentIconButtonInfo;

    if (point.onScreen) {
        const bool layoutFixed = layout && layout->useFixedPosition;
        // A fixed prompt gets here only when it must wait for its device to be on screen. A
        // layout's own fixed place goes before the original one.
        if (fixedPosition || info.useFixedDeviceIconPosition) {
            if (layoutFixed && layout->fixedPositionTransform)
                iconButtonRectTransform->setPosition(layout->fixedPositionTransform->position());
            else
                iconButtonRectTransform->setPosition(originalDeviceIconPosition);
        } else if (layoutFixed) {
            iconButtonRectTransform->setPosition(layout->fixedPositionTransform
                                                     ? layout->fixedPositionTransform->position()
                                                     : originalDeviceIconPosition);
        } else {
            projection.place(*iconButtonRectTransform, point);
        }
        if (!iconButtonActive) setIconButtonState(true);
        return;
    }

    // With the device off screen, either setting parks the prompt at its original place. Otherwise
    // it is hidden until the device comes back into view.
    const bool followOnFBA =
        isFullBodyAwarenessActive && useFixedDeviceIconPositionOnFBA && followDeviceIconPositionOnFBAIfObjectOnScreen;
    if (showInteractionPanelIfObjectNotOnScreen || followOnFBA) {
        iconButtonRectTransform->setPosition(originalDeviceIconPosition);
        if (!iconButtonActive) setIconButtonState(true);
    } else if (iconButtonActive) {
        setIconButtonState(false);
    }
}

void usingDevicesSystem::placeDetectedDeviceIcons()
{
    if (!showDetectedDevicesIconOnScreen || !mainCamera) return;
    const HudProjection projection(mainCamera, usingScreenSpaceCamera, mainCanvasSizeDelta);
    for (int i = 0; i < deviceList.size(); i++) {
        const auto& info = *deviceList[i];
        if (!info.deviceIcon) continue;
        // The chosen device has the prompt itself, so its marker is hidden. The index must
        // therefore match the order of deviceList.
        if (i == currentTargetIndex) {
            setShown(info.deviceIcon, false);
            continue;
        }
        // A device without a prompt anchor is marked at its own transform. Unlike the prompt, a
        // marker gets no offset.
        const auto anchor = info.positionToIcon ? info.positionToIcon : info.deviceTransform;
        if (!anchor) continue;
        const auto point = projection.project(anchor->position());
        setShown(info.deviceIcon, point.onScreen);
        if (point.onScreen && info.deviceIconRectTransform) projection.place(*info.deviceIconRectTransform, point);
    }
}

// ---- Showing and hiding ----

void usingDevicesSystem::setIconButtonState(bool state)
{
    if (currentIconButtonInfo) setShown(currentIconButtonInfo->iconButtonPanel, state);
    setShown(iconButton, state);
    // This goes through enableOrDisableTouchButton, so that a button set to stay active is not
    // hidden with the prompt.
    if (disableInteractionTouchButtonIfNotDevicesDetected) enableOrDisableTouchButton(state);
    iconButtonActive = state;
    // Hiding the prompt hides the markers too. placeDetectedDeviceIcons shows them again when it
    // next runs.
    if (!state && showDetectedDevicesIconOnScreen)
        for (const auto& info : deviceList) setShown(info->deviceIcon, false);
}

void usingDevicesSystem::enableOrDisableIconButton(bool state)
{
    if (state != iconButtonActive) setIconButtonState(state);
}

void usingDevicesSystem::enableOrDisableTouchButton(bool state)
{
    // The setting blocks hiding only; a request to show the button still passes.
    if (keepInteractionTouchButtonAlwaysActive && !state) return;
    setShown(touchButton, state);
}

// ---- Messages ----

void usingDevicesSystem::checkShowObjectMessage(std::string message, float waitTime)
{
    // All messages share one routine handle, so the wait of an earlier message does not close the
    // panel on a newer one.
    restart(showMessageCoroutine, showObjectMessage(std::move(message), waitTime));
}

Routine usingDevicesSystem::showObjectMessage(std::string message, float waitTime)
{
    if (interactionMessageText) interactionMessageText->setText(translated(message));
    setShown(interactionMessagePanel, true);
    if (waitTime <= 0) co_return;  // It stays until stopped.
    co_await Wait::seconds(waitTime);
    setShown(interactionMessagePanel, false);
}

void usingDevicesSystem::stopShowObjectMessage()
{
    // A stopped routine no longer reaches its own hiding step, and a message without a wait has
    // none, so the panel is closed here.
    stopRoutine(showMessageCoroutine);
    setShown(interactionMessagePanel, false);
}

}
