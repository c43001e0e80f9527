/*
 * Turns presses of the menu's controls into changes of the character's look, which the
 * customization manager carries out and remembers. A press goes through checkButton, which finds
 * the control's settings, reads its toggle or slider and hands the values to
 * setCustomizationOnCharacterFromOption. Opening the menu changes the player's idle, head
 * tracking, camera and first-person meshes, and closing undoes this, so the two calls must come in
 * pairs. The references are looked up once, and the code checks them before use, so that a missing
 * one switches off its own feature. A routine that runs while the menu is open turns the
 * character. The last methods pass the armor system's requests on to the same manager.
 */
#include "inventory/customization/characterAspectCustomizationUISystem.h"

#include "character/controller/playerController.h"
#include "character/ik/headTrack.h"
#include "character/playerComponentsManager.h"
#include "input/gamepad/mouseCursorController.h"
#include "inventory/customization/characterAspectCustomizationTemplate.h"
#include "inventory/customization/characterCustomizationManager.h"
#include "ui/menus/menuPause.h"

namespace Torvane {

using controlInfo = characterAspectCustomizationUISystem::characterCustomizationButtonInfo;

namespace {

/// -0.017453292 is minus one degree in radians: the turn in degrees per unit of the horizontal axis and of speed.
constexpr float turnPerAxisUnit = -0.017453292f;
// Shorter than a frame at usual frame rates, so the turning loop takes a step on each frame.
constexpr float menuStepSeconds = 0.0001f;

}

void characterAspectCustomizationUISystem::onStart()
{
    characterCustomizationManagerAssigned = static_cast<bool>(currentCharacterCustomizationManager);
}

// Finds the manager on the player or its children, inactive ones too. One assigned beforehand is
// kept; the other references are then looked up when the menu opens.
void characterAspectCustomizationUISystem::initializeMenuPanel()
{
    if (currentCharacterCustomizationManager) return;

    const Ref<SceneObject> player = pauseManager ? pauseManager->getPlayerControllerGameObject() : nullptr;
    if (player)
        currentCharacterCustomizationManager =
            player->getComponentInChildren<characterCustomizationManager>(Inactive::include);
    characterCustomizationManagerAssigned = static_cast<bool>(currentCharacterCustomizationManager);
    // Must follow the search for the manager, whose transform is preferred to the player's as the
    // one to turn and to place the camera by.
    checkCharacterComponents();
}

void characterAspectCustomizationUISystem::checkCharacterComponents()
{
    // There is a single attempt: the flag is set even when something was not found, and later
    // calls return here.
    if (componentsAssigned) return;

    if (pauseManager) {
        const Ref<SceneObject> player = pauseManager->getPlayerControllerGameObject();
        if (const auto registry = player ? player->getComponent<playerComponentsManager>() : nullptr) {
            mainPlayerController = registry->getPlayerController();
            mainHeadTrack = registry->getHeadTrack();
        }
        if (!mainCameraTransform) {
            mainCameraTransform = pauseManager->getMainCameraTransform();
            // The parent is read before a close-up can move the camera, so that openPanelInfo can
            // put the camera back under it.
            if (mainCameraTransform) originalCameraParent = mainCameraTransform->parent();
        }
        if (!mainCharacterTransform) {
            if (currentCharacterCustomizationManager)
                mainCharacterTransform = currentCharacterCustomizationManager->transform();
            else if (player)
                mainCharacterTransform = player->transform();
        }
    }
    componentsAssigned = true;
}

// Opening and closing

void characterAspectCustomizationUISystem::openOrCloseMenuPanel(bool state)
{
    ingameMenuPanel::openOrCloseMenuPanel(state);
    menuOpened = state;
    checkCharacterComponents();
    // Stops the loop of an earlier opening. Otherwise a second opening without a close would leave
    // two loops running, and the character would turn twice as fast.
    stopRoutine(menuCoroutine);

    // A close-up leaves the camera off its place but under its original parent, where a local
    // position and rotation of zero are its normal view.
    if (!state && mainCameraTransform) {
        mainCameraTransform->setLocalPosition(Vec3::zero);
        mainCameraTransform->setLocalEulerAngles(Vec3::zero);
    }

    if (state) {
        for (const Shared<panelCategoryInfo>& category : panelCategoryInfoList)
            for (const Shared<panelInfo>& panel : category->panelInfoList) {
                if (panel->panelButton) panel->panelButton->setActive(panel->panelButtonEnabled);
                // closeAllPanelInfo leaves this flag set. If it stayed so, openPanelInfo would
                // take the panel last used for the open one and return without showing it.
                panel->isCurrentPanel = false;
            }
        if (setNewAnimatorIdle && mainPlayerController) {
            // The idle is stored only when none is stored yet. A second opening in a row would
            // otherwise store the menu's own idle, and closing could not bring back the player's.
            if (previousIdleID == -1) previousIdleID = mainPlayerController->currentIdleID;
            mainPlayerController->currentIdleID = animatorIdle;
            mainPlayerController->updateIdleIDOnAnimator();
        }
    } else {
        closeAllPanelInfo();
        // Forgets the last control, so that the first press after the next opening counts even
        // when it is on that same control.
        currentButtonObjectPressed = nullptr;
        enableOrDisableHeadTemporaly(false);
        restoreIdle();
    }

    if (setUnscaledTimeOnAnimator && mainPlayerController) mainPlayerController->setAnimatorUnscaledTimeState(state);

    if (mainHeadTrack) mainHeadTrack->externalHeadTrackPauseActive = state;
    if (state) menuCoroutine = startRoutine(menuCoroutineUpdate());

    // Input left from the last time must not turn the character as soon as the menu opens.
    rotationInputActive = false;
    axisValues = Vec2::zero;
    if (!mainMouseCursorControllerAssigned) {
        mainMouseCursorController = findInScene<mouseCursorController>();
        mainMouseCursorControllerAssigned = static_cast<bool>(mainMouseCursorController);
    }

    setFirstPersonMeshesOnMenu(state);
    if (state) offerOnlyWhatTheModelHas();

    // Opens the first panel whose button is enabled. This stays the last step, because the return
    // leaves the whole method: a step added below would be skipped whenever a panel was opened.
    if (state) {
        for (const Shared<panelCategoryInfo>& category : panelCategoryInfoList)
            for (const Shared<panelInfo>& panel : category->panelInfoList)
                if (panel->panelButtonEnabled) {
                    openPanelInfo(panel->panelButton);
                    return;
                }
    }
}

/// A model without some of the wardrobe's parts, such as a plain body, is offered neither them nor the sliders of
/// blend shapes that it lacks.
void characterAspectCustomizationUISystem::offerOnlyWhatTheModelHas()
{
    const Ref<characterCustomizationManager> manager = currentCharacterCustomizationManager;
    if (!manager) return;

    for (const Shared<characterCustomizationTypeButtonInfo>& group : characterCustomizationTypeButtonInfoList)
        for (const Shared<controlInfo>& control : group->characterCustomizationButtonInfoList) {
            if (!control->buttonObject) continue;
            // The name is chosen as in checkButton. Controls that apply a whole look are not
            // checked against the parts, since their name is that of a look.
            const bool forPart = control->isToggle || control->setObjectActiveState;
            const std::string option = control->isToggle ? control->toggleName : control->Name;
            const bool lacking = (forPart && !manager->hasPart(option)) ||
                                 (control->isSlider && manager->getBlendShapeValue(control->sliderName, -1) < 0);
            if (lacking) control->buttonObject->setActive(false);
        }
}

void characterAspectCustomizationUISystem::restoreIdle()
{
    // Without a stored idle there is nothing to do, so closing twice does no harm. Going back to
    // -1 lets the next opening store the idle afresh.
    if (previousIdleID == -1 || !mainPlayerController) return;
    mainPlayerController->currentIdleID = previousIdleID;
    mainPlayerController->updateIdleIDOnAnimator();
    previousIdleID = -1;
}

/// In first person the body is shown while the menu is open, and hidden again as it closes.
void characterAspectCustomizationUISystem::setFirstPersonMeshesOnMenu(bool state)
{
    if (!mainPlayerController) return;
    // In third person the meshes are already visible. Clearing the flag also means that a close in
    // third person hides nothing, even if the menu was opened in first person.
    if (!mainPlayerController->firstPersonActive) {
        previousKeepAllCharacterMeshesDisabledActiveValue = false;
        return;
    }

    if (state) {
        // Must be read before the call below, which sets keepAllCharacterMeshesDisabledActive to
        // false. Closing hides the body again only if it was hidden at this moment.
        previousKeepAllCharacterMeshesDisabledActiveValue = keepAllCharacterMeshesDisabledActive;
        if (previousKeepAllCharacterMeshesDisabledActiveValue) {
            checkCameraViewToFirstOrThirdPerson(false);
            mainPlayerController->pausePlayerRotateToCameraDirectionOnFirstPersonActive = true;
        }
    } else if (previousKeepAllCharacterMeshesDisabledActiveValue) {
        checkCameraViewToFirstOrThirdPerson(true);
        mainPlayerController->pausePlayerRotateToCameraDirectionOnFirstPersonActive = false;
        previousKeepAllCharacterMeshesDisabledActiveValue = false;
    }
    mainPlayerController->setAnimatorState(menuOpened);
    // Runs on opening and on closing, so in first person a turn made in the menu does not outlast
    // it.
    if (mainCharacterTransform) mainCharacterTransform->setLocalRotation(Quat::identity);
}

// Sub-panels

void characterAspectCustomizationUISystem::openPanelInfo(Ref<SceneObject> buttonObject)
{
    // Finds the panel by its button. Nothing happens for an unknown button or for the panel
    // already open, so a repeated press neither sends the panel's event again nor moves the
    // camera.
    Shared<panelInfo> chosen;
    for (const Shared<panelCategoryInfo>& category : panelCategoryInfoList)
        for (const Shared<panelInfo>& panel : category->panelInfoList) {
            if (panel->panelButton != buttonObject) continue;
            if (panel->isCurrentPanel) return;
            chosen = panel;
        }
    if (!chosen) return;

    // All panels are hidden before the chosen one is shown. In the other order this loop would
    // hide the chosen one again.
    for (const Shared<panelCategoryInfo>& category : panelCategoryInfoList)
        for (const Shared<panelInfo>& panel : category->panelInfoList) {
            if (panel->panelObject) panel->panelObject->setActive(false);
            panel->isCurrentPanel = false;
        }
    if (chosen->panelObject) chosen->panelObject->setActive(true);
    if (chosen->useEventsOnSelectPanel) chosen->eventOnSelectPanel();

    // The offsets are in the character's space, so the camera is its child only while they are
    // set. It then returns to its own parent, where closing the menu can reset it.
    if (chosen->setCameraPositionOnPanel && mainCameraTransform) {
        if (mainCharacterTransform) mainCameraTransform->setParent(mainCharacterTransform);
        mainCameraTransform->setLocalEulerAngles(chosen->cameraEulerOffset);
        mainCameraTransform->setLocalPosition(chosen->cameraPositionOffset);
        mainCameraTransform->setParent(originalCameraParent);
    }

    setSliderValuesFromBlendShapes();
    chosen->isCurrentPanel = true;
}

// Hides the panel objects but leaves isCurrentPanel as it was; the next opening of the menu clears
// it.
void characterAspectCustomizationUISystem::closeAllPanelInfo()
{
    for (const Shared<panelCategoryInfo>& category : panelCategoryInfoList)
        for (const Shared<panelInfo>& panel : category->panelInfoList)
            if (panel->panelObject) panel->panelObject->setActive(false);
}

// Runs on each change of panel and goes through the sliders of all groups, not just those of the
// panel being opened.
void characterAspectCustomizationUISystem::setSliderValuesFromBlendShapes()
{
    if (!currentCharacterCustomizationManager) return;

    for (const Shared<characterCustomizationTypeButtonInfo>& group : characterCustomizationTypeButtonInfoList)
        for (const Shared<controlInfo>& control : group->characterCustomizationButtonInfoList) {
            if (!control->isSlider || !control->setInitialValueFromBlendshape || !control->buttonObject) continue;
            const auto slider = control->buttonObject->getComponent<Slider>();
            if (!slider) continue;
            // The manager scales the weight to the slider's range: a weight of 40 with a highest
            // weight of 100 and a slider maximum of 1 gives 40 / (100 / 1) = 0.4. For an unknown
            // blend shape it answers -1, and the slider keeps its position.
            const float weight =
                currentCharacterCustomizationManager->getBlendShapeValue(control->sliderName, slider->maxValue());
            // Without notice: the slider's own event would set the blend shape again, at random for a random one.
            if (weight > -1) slider->setValueWithoutNotify(weight);
        }
}

// Controls

Shared<controlInfo> characterAspectCustomizationUISystem::findControl(const Ref<SceneObject>& buttonObject) const
{
    for (const Shared<characterCustomizationTypeButtonInfo>& group : characterCustomizationTypeButtonInfoList)
        for (const Shared<controlInfo>& control : group->characterCustomizationButtonInfoList)
            if (control->buttonObject == buttonObject) return control;
    return nullptr;
}

void characterAspectCustomizationUISystem::checkButtonPressed(Ref<SceneObject> buttonObject)
{
    if (buttonObject == currentButtonObjectPressed) return;
    checkButton(buttonObject);
}

// Applies the control even if it was the last one used. A slider or toggle stays the same object
// while its value changes, so checkButtonPressed would ignore its second change unless
// canBePressedMultipleTimes is set.
void characterAspectCustomizationUISystem::checkButtonPressedWithoutCheckIfPreviouslyPressed(
    Ref<SceneObject> buttonObject)
{
    checkButton(buttonObject);
}

void characterAspectCustomizationUISystem::checkButton(Ref<SceneObject> buttonObject)
{
    currentButtonObjectPressed = buttonObject;
    const Shared<controlInfo> control = findControl(buttonObject);
    if (!control) return;
    // With the memory cleared, the next press of this control passes the test in
    // checkButtonPressed.
    if (control->canBePressedMultipleTimes) currentButtonObjectPressed = nullptr;

    const std::string optionName = control->isToggle ? control->toggleName : control->Name;
    bool boolValue = false;
    if (control->isToggle) {
        const auto toggle = buttonObject ? buttonObject->getComponent<Toggle>() : nullptr;
        boolValue = toggle && toggle->isOn();
    }
    // A fixed state takes precedence over the position of the toggle.
    if (control->setObjectActiveState) boolValue = control->setObjectActive;

    // Without a Slider component both stay 0, and the manager does not scale by a maximum of 0.
    float floatValue = 0, sliderMaxValue = 0;
    if (control->isSlider)
        if (const auto slider = buttonObject ? buttonObject->getComponent<Slider>() : nullptr) {
            floatValue = slider->value();
            sliderMaxValue = slider->maxValue();
        }

    setCustomizationOnCharacterFromOption(optionName, floatValue, boolValue, control->setObjectActiveState,
                                          control->sliderName, control->isSlider, control->useRandomFloatValue,
                                          sliderMaxValue, control->isToggle, control->disableOtherObjects,
                                          control->categoryOfObjectsToDisable, control->isFullSet);
}

void characterAspectCustomizationUISystem::setCustomizationOnCharacterFromOption(
    std::string optionName, float floatValue, bool boolValue, bool setObjectActiveState, std::string sliderName,
    bool isSlider, bool useRandomFloatValue, float sliderMaxValue, bool isToggle, bool disableOtherObjects,
    std::string categoryOfObjectsToDisable, bool isFullSet)
{
    const Ref<characterCustomizationManager> manager = currentCharacterCustomizationManager;
    if (!manager) return;
    if (showDebugPrint) Log::info("Aspect option {}", optionName);

    // The order decides for a control with several flags: a slider only sets its blend shape, then
    // come toggles and fixed states, and what is left is taken as the name of a look.
    if (isSlider) {
        manager->setBlendShapeValue(sliderName, floatValue, useRandomFloatValue, sliderMaxValue);
    } else if (isToggle || setObjectActiveState) {
        // With false, the manager leaves an object alone in third person when its mesh is already
        // in the wanted state. The cover rules of checkEquippedStateOnObject are not applied on
        // this path, unlike in equipOrUnequipObject.
        const bool equippingObject = false;
        manager->setObjectState(boolValue, optionName, disableOtherObjects, categoryOfObjectsToDisable,
                                equippingObject);
    } else if (mainCharacterAspectCustomizationTemplateData) {
        const auto& looks = mainCharacterAspectCustomizationTemplateData->characterAspectCustomizationTemplateList;
        // The first look of that name is used, empty entries are passed over, and an unknown name
        // changes nothing.
        const Ref<characterAspectCustomizationTemplate> look =
            looks.find([&](const Ref<characterAspectCustomizationTemplate>& candidate) {
                return candidate && candidate->Name == optionName;
            });
        if (look) manager->setCustomizationFromTemplate(look, isFullSet);
    }
}

// Turning the character

void characterAspectCustomizationUISystem::inputSetRotationInputActive(bool state)
{
    // Input is ignored while the menu is closed, when no loop is there to use it.
    if (menuOpened) rotationInputActive = state;
}

void characterAspectCustomizationUISystem::inputToggleRotationInputActive()
{
    if (menuOpened) rotationInputActive = !rotationInputActive;
}

// Ends the turning without closing the menu; the next opening starts the loop again.
void characterAspectCustomizationUISystem::stopMenuCoroutineUpdate()
{
    stopRoutine(menuCoroutine);
}

Routine characterAspectCustomizationUISystem::menuCoroutineUpdate()
{
    while (true) {
        // The wait comes first, so that the `continue` below also passes through it. Without it,
        // the loop would spin without giving control back while there is no input. It counts real
        // time, not game time.
        co_await Wait::realSeconds(menuStepSeconds);
        if (!rotateCharacterEnabled || !rotationInputActive) continue;
        if (mainMouseCursorController) axisValues = mainMouseCursorController->getMouseAxis();
        // With a speed of 10 and a horizontal axis of 2, a step turns the character by -0.01745 *
        // 10 * 2, about -0.35 degrees, around its own up direction.
        if (mainCharacterTransform)
            mainCharacterTransform->rotate(mainCharacterTransform->up(),
                                           turnPerAxisUnit * characterRotationSpeed * axisValues.x, Space::world);
    }
}

// For the armor and cloth system

void characterAspectCustomizationUISystem::enableOrDisableHeadTemporaly(bool state)
{
    if (currentCharacterCustomizationManager) currentCharacterCustomizationManager->enableOrDisableHeadTemporaly(state);
}

void characterAspectCustomizationUISystem::checkCameraViewToFirstOrThirdPerson(bool state)
{
    if (!currentCharacterCustomizationManager) return;
    keepAllCharacterMeshesDisabledActive = state;
    currentCharacterCustomizationManager->checkCameraViewToFirstOrThirdPerson(state);
}

bool characterAspectCustomizationUISystem::equipOrUnequipObject(bool state, std::string objectName,
                                                                std::string categoryName)
{
    // A piece can be equipped before the menu was ever opened, so the manager is looked up here
    // when needed.
    if (!currentCharacterCustomizationManager) {
        initializeMenuPanel();
        if (!currentCharacterCustomizationManager) return false;
    }

    // The same category name serves two comparisons: setObjectState matches it with the
    // categoryName of groups, checkEquippedStateOnObject with the typeName of pieces. Both must
    // agree in the lists for a piece to replace its rivals and cover the body.
    const bool hideOthersOfCategory = true, equippingObject = true;
    if (!currentCharacterCustomizationManager->setObjectState(state, objectName, hideOthersOfCategory, categoryName,
                                                              equippingObject))
        return false;
    // The cover rules follow once the piece itself is switched, and are skipped for a name that
    // the manager does not know.
    currentCharacterCustomizationManager->checkEquippedStateOnObject(state, objectName, categoryName);
    return true;
}

// Without a manager, this and the two look-ups below give the same answer as for something not
// found: false or an empty string.
bool characterAspectCustomizationUISystem::checkIfObjectAlreadyOnCurrentPiecesList(std::string pieceName) const
{
    return currentCharacterCustomizationManager &&
           currentCharacterCustomizationManager->checkIfObjectAlreadyOnCurrentPiecesList(pieceName);
}

std::string characterAspectCustomizationUISystem::getArmorClothPieceByName(std::string categoryName) const
{
    return currentCharacterCustomizationManager
               ? currentCharacterCustomizationManager->getArmorClothPieceByName(categoryName)
               : std::string();
}

std::string characterAspectCustomizationUISystem::getArmorClothCategoryByName(std::string objectName) const
{
    return currentCharacterCustomizationManager
               ? currentCharacterCustomizationManager->getArmorClothCategoryByName(objectName)
               : std::string();
}

// Sets the flag here and on the manager without switching a mesh.
void characterAspectCustomizationUISystem::checkCameraViewToFirstOrThirdPersonOnEditor(bool state)
{
    keepAllCharacterMeshesDisabledActive = state;
    if (currentCharacterCustomizationManager)
        currentCharacterCustomizationManager->keepAllCharacterMeshesDisabledActive = state;
}

}
