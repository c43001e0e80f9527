/*
 * Connects the widgets of a vehicle's control panel to events, and lets the driver pick up, move
 * and turn parts of that panel. Each interface element keeps its own value: onStart shows it on
 * the widget, checkPressedUIElememt reads the widget back, stores the value and raises the
 * element's events, and switching the interface off restores the flagged switches. Panels follow a
 * second path: a press attaches one to interfacePanelParent, onUpdate moves that parent by the
 * driver's mouse axis, and another press hands the panel back. Presses are ignored until the first
 * onUpdate has finished.
 */
#include "vehicles/panels/vehicleInterface.h"

#include "input/player/playerInputManager.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Scrollbar.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RawImage.h"
#include "platform/ui/text/Text.h"
#include "ui/localization/languageCheckerUIElement.h"
#include "vehicles/manager/vehicleHUDManager.h"

namespace Torvane {

void vehicleInterface::onStart()
{
    // Needed here because enableOrDisableInterface returns early for such an interface and would
    // leave the canvas as it was.
    if (!interfaceCanBeEnabled && interfaceCanvas) interfaceCanvas->setActive(false);

    for (const auto& element : interfaceElementList) {
        if (!element) continue;
        showStoredValue(*element);
        // Must be taken before the call below, which writes originalBoolValue back into the
        // flagged switches and reports it to their listeners.
        if (element->containsBool) element->originalBoolValue = element->currentBoolValue;
    }

    enableOrDisableInterface(false);

    if (useInterfacePanelInfoList)
        for (const auto& panel : interfacePanelInfoList)
            if (panel && panel->uiRectTransform) {
                // The pose is local to the parent the panel has at start, so it describes the same
                // place only under that parent.
                panel->originalPosition = panel->uiRectTransform->localPosition();
                panel->originalRotation = panel->uiRectTransform->localRotation();
            }
}

/// The widget shows the value kept for it: a toggle its state, a scrollbar or a slider its number.
void vehicleInterface::showStoredValue(interfaceElement& element)
{
    const auto widget = element.uiElement;
    if (!widget) return;
    if (const auto toggle = widget->getComponent<Toggle>()) {
        // Set without notification, so that showing a stored value is not taken for a press by the
        // driver. A toggle has no number to show, hence the return.
        toggle->setIsOnWithoutNotify(element.currentBoolValue);
        return;
    }
    float value = element.currentAmountValue;
    // Scrollbars and sliders are given a fraction of range.y: a stored 25 with range.y 50 shows as
    // 0.5. The test for zero avoids a division by zero, and range.x plays no part.
    if (element.containsRange && element.range.y != 0) value /= element.range.y;
    if (const auto scrollbar = widget->getComponent<Scrollbar>())
        scrollbar->setValueWithoutNotify(value);
    else if (const auto slider = widget->getComponent<Slider>())
        slider->setValueWithoutNotify(value);
}

void vehicleInterface::enableOrDisableInterface(bool state)
{
    // Nothing below runs for an interface that may not be enabled, so its switches are not reset
    // and no events are raised either.
    if (!interfaceCanBeEnabled) return;

    interfaceEnabled = state;
    setInterfaceCanvasState(state);
    if (state) return;

    // Switched off with the vehicle, the flagged switches go back to how they started, and say so again.
    for (const auto& element : interfaceElementList) {
        if (!element || !element->disableWhenVehicleOff || !element->containsBool) continue;
        const bool value = element->originalBoolValue;
        showBoolState(*element, value);
        element->currentBoolValue = value;
        setBoolText(*element);
        // Raised even when the switch already stood at its original value, so listeners must
        // accept the same state twice. The widget, the stored value and the text are already up to
        // date by then.
        if (element->eventToCallBool.hasListeners()) element->eventToCallBool(value);
    }
}

void vehicleInterface::showBoolState(interfaceElement& element, bool state)
{
    const auto widget = element.uiElement;
    if (!widget) return;
    // Off and on become 0 and 1 on a scrollbar or slider. Buttons and images have no state to
    // show; theirs lives in currentBoolValue alone.
    if (const auto toggle = widget->getComponent<Toggle>())
        toggle->setIsOnWithoutNotify(state);
    else if (const auto scrollbar = widget->getComponent<Scrollbar>())
        scrollbar->setValueWithoutNotify(state ? 1 : 0);
    else if (const auto slider = widget->getComponent<Slider>())
        slider->setValueWithoutNotify(state ? 1 : 0);
}

void vehicleInterface::setInterfaceCanvasState(bool state)
{
    if (interfaceCanvas && interfaceCanvas->activeSelf() != state) interfaceCanvas->setActive(state);
}

void vehicleInterface::checkPressedUIElememt(Ref<SceneObject> uiElement)
{
    // startInitialized turns true at the end of the first onUpdate, so widget callbacks during
    // setup do not reach the listeners.
    if (!startInitialized || !interfaceCanBeEnabled) return;

    // The search does not stop at the first match: several elements may share one widget, and each
    // raises its own events.
    for (const auto& element : interfaceElementList) {
        if (!element || element->uiElement != uiElement) continue;
        // Such an element is a plain trigger: its widget is not read and its stored values stay as
        // they are.
        if (!element->eventSendValues) {
            if (element->eventToCall.hasListeners()) element->eventToCall();
            continue;
        }

        if (element->containsAmount) {
            float amount = 0;
            if (const auto scrollbar = uiElement->getComponent<Scrollbar>())
                amount = scrollbar->value();
            else if (const auto slider = uiElement->getComponent<Slider>())
                amount = slider->value();
            // The reverse of the division in showStoredValue: a slider at 0.5 with range.y 50
            // gives 25. A widget that is neither scrollbar nor slider gives 0.
            if (element->containsRange) amount *= element->range.y;
            element->currentAmountValue = amount;
            if (element->setValueOnText && element->valuetText) element->valuetText->setText(toText(amount, 0));
            if (element->eventToCallAmount.hasListeners()) element->eventToCallAmount(amount);
        }

        if (element->containsBool) {
            const bool value = readBoolState(*element);
            // Stored before the text is written, because setBoolText reads currentBoolValue, and
            // before the event, so listeners find the new state in place. For a button this store
            // is also what makes the next press flip back.
            element->currentBoolValue = value;
            setBoolText(*element);
            if (element->eventToCallBool.hasListeners()) element->eventToCallBool(value);
        }
    }
}

/// A toggle says its state; a button or an image flips the one kept; a scrollbar or slider is on off zero.
bool vehicleInterface::readBoolState(const interfaceElement& element) const
{
    const auto widget = element.uiElement;
    if (!widget) return false;
    if (const auto toggle = widget->getComponent<Toggle>()) return toggle->isOn();
    if (widget->getComponent<Button>()) return !element.currentBoolValue;
    if (const auto scrollbar = widget->getComponent<Scrollbar>()) return scrollbar->value() != 0;
    if (const auto slider = widget->getComponent<Slider>()) return slider->value() != 0;
    // Images are tested last because a scrollbar or slider object may carry an image too, and
    // would then be flipped instead of read.
    if (widget->getComponent<RawImage>() || widget->getComponent<Image>()) return !element.currentBoolValue;
    return false;
}

void vehicleInterface::setBoolText(interfaceElement& element)
{
    if (!element.setValueOnText || !element.valuetText) return;
    // The custom words are the scene's, and follow the language where the text keeps itself in it.
    if (element.useCustomValueOnText)
        languageCheckerUIElement::showKeyed(element.valuetText, element.currentBoolValue
                                                                    ? element.boolActiveCustomText
                                                                    : element.boolNoActiveCustomText);
    else
        element.valuetText->setText(element.currentBoolValue ? "True" : "False");
}

void vehicleInterface::setMoveInterfacePanelPressed(Ref<RectTransform> panelToCheck)
{
    // The call flips the selection and the next line flips movingPanel, so one press picks the
    // panel up and starts moving it, and the next lays it down and stops.
    checkInterfacePanelInfoPressed(panelToCheck);
    movingPanel = !movingPanel;
}

void vehicleInterface::setRotateInterfacePanelPressed(Ref<RectTransform> panelToCheck)
{
    // Uses the same selection flag as moving does, so a press of either kind flips it.
    checkInterfacePanelInfoPressed(panelToCheck);
    rotatingPanel = !rotatingPanel;
}

void vehicleInterface::checkInterfacePanelInfoPressed(Ref<RectTransform> panelToCheck)
{
    if (!useInterfacePanelInfoList) return;

    for (const auto& panel : interfacePanelInfoList) {
        if (!panel || panel->uiRectTransform != panelToCheck) continue;
        // One flag serves the whole list, so at most one panel is held. A panel needs a single
        // entry here: a second one would flip the flag back in the same call.
        interfacePanelSelected = !interfacePanelSelected;
        if (!interfacePanelSelected) {
            // The new parent comes from the entry that was pressed, while the panel put down is
            // the one remembered from the pick-up.
            if (currentInterfacePanelSelected) currentInterfacePanelSelected->setParent(panel->panelParent);
            currentInterfacePanelSelected = nullptr;
            continue;
        }

        currentInterfacePanelSelected = panelToCheck;
        // Nobody at the wheel leaves no input to move it by; the panel is still picked up.
        const auto driver = HUDManager ? HUDManager->getCurrentDriver() : nullptr;
        playerInput = driver ? driver->getComponent<playerInputManager>() : nullptr;
        if (interfacePanelParent && panelToCheck) {
            // The holder takes the panel's pose before the panel is attached, so later turns of
            // the holder pivot about the panel's own position.
            interfacePanelParent->setPosition(panelToCheck->position());
            interfacePanelParent->setRotation(panelToCheck->rotation());
            panelToCheck->setParent(interfacePanelParent);
        }
    }
}

void vehicleInterface::resetInterfacePanelInfoPressed(Ref<RectTransform> panelToCheck)
{
    if (!useInterfacePanelInfoList) return;
    for (const auto& panel : interfacePanelInfoList)
        if (panel && panel->uiRectTransform == panelToCheck && panelToCheck) {
            // Restores the pose within the current parent and leaves the parent and the selection
            // flags alone.
            panelToCheck->setLocalPosition(panel->originalPosition);
            panelToCheck->setLocalRotation(panel->originalRotation);
        }
}

void vehicleInterface::onUpdate()
{
    if (interfaceEnabled && useInterfacePanelInfoList && interfacePanelSelected) {
        if (playerInput) axisValues = playerInput->getPlayerMouseAxis();
        if (interfacePanelParent) {
            // With axis values (2, 1) and both speeds at 3, moving adds (6, 3, 0) to the position
            // and turning adds (3, -6, 0) to the angles: vertical motion turns about x, horizontal
            // about y with its sign reversed. Both may apply in one frame.
            if (movingPanel)
                interfacePanelParent->setLocalPosition(interfacePanelParent->localPosition() +
                                                       Vec3{axisValues.x, axisValues.y, 0} * movePanelSpeed);
            if (rotatingPanel)
                interfacePanelParent->setLocalEulerAngles(interfacePanelParent->localEulerAngles() +
                                                          Vec3{axisValues.y, -axisValues.x, 0} * rotatePanelSpeed);
        }
    }
    // Set whether or not the interface is shown, since checkPressedUIElememt waits for it.
    startInitialized = true;
}

void vehicleInterface::addInterfaceElement()
{
    // Elements are added while editing; in play this returns and leaves the list unchanged.
    if (isPlaying()) return;
    auto element = makeShared<interfaceElement>();
    element->Name = "New Element";
    interfaceElementList.add(element);
    updateComponent();
}

void vehicleInterface::updateComponent()
{
    // Only marks the component as changed for an editor; a bake writes the values themselves.
}

}
