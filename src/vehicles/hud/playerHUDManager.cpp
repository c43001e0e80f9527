/*
 * Switches named HUD groups, builds the vehicle's controls menu and forwards commands to the
 * vehicle in use. onStart gathers the separate panel fields into hudElements, so the getters for
 * that record have nothing to hand out before it has run. setCurrentVehicleHUD chooses the
 * vehicle, and each command then looks its hub up afresh through drivenVehicle and does nothing if
 * there is none. Objects are shown and hidden through showObject, which accepts empty references,
 * so a HUD may lack some of its parts.
 */
#include "vehicles/hud/playerHUDManager.h"

#include "input/actions/inputActionManager.h"
#include "input/actions/keyNames.h"
#include "vehicles/manager/vehicleHUDManager.h"
#include "vehicles/seats/IKDrivingSystem.h"

namespace Torvane {

namespace {
void showObject(Ref<SceneObject> target, bool state)
{
    // Compares the object's own switch, not whether it is visible: an object that is on under a
    // hidden parent counts as on and is left alone.
    if (target && target->activeSelf() != state) target->setActive(state);
}

void setTextOfChild(Ref<Transform> place, std::string_view text)
{
    if (!place) return;
    if (const auto label = place->getComponentInChildren<Text>()) label->setText(text);
}
}

void playerHUDManager::onStart()
{
    // The menu ends up hidden whatever its state was, and one that started inactive has been
    // active once before that.
    showObject(vehicleControlsMenu, true);
    showObject(vehicleControlsMenu, false);

    // This is a copy, so a panel field assigned later does not reach hudElements or
    // getVehicleCursor.
    hudElements = {
        .vehicleHealth = vehicleHealth,
        .vehicleBoost = vehicleBoost,
        .vehicleFuel = vehicleFuel,
        .vehicleAmmo = vehicleAmmo,
        .weaponName = weaponName,
        .ammoInfo = ammoInfo,
        .healthContent = healthContent,
        .energyContent = energyContent,
        .ammoContent = ammoContent,
        .fuelContent = fuelContent,
        .vehicleCursor = vehicleCursor,
        .currentSpeed = currentSpeed,
        .speedContent = speedContent,
        .defaultVehicleCursor = defaultVehicleCursor,
        .defaultVehicleCursorColor = defaultVehicleCursorColor,
        .defaultVehicleCursorSize = defaultVehicleCursorSize,
    };
}

// The two modes treat HUDElementEnabled differently: the editor mode writes it, the normal mode
// obeys it. After a group is switched off from the editor, enableHUDElement has no effect on it
// until the editor mode switches it on again. The loop does not stop at the first match, so groups
// sharing a name switch together.
void playerHUDManager::enableOrDisableHUDElement(std::string_view elementName, bool state, bool usedFromEditor)
{
    for (const auto& element : HUDElementInfoList) {
        if (!element || element->Name != elementName) continue;
        if (usedFromEditor) {
            showObject(element->HUDElementGameObject, state);
            element->HUDElementEnabled = state;
        } else if (element->HUDElementEnabled)
            showObject(element->HUDElementGameObject, state);
    }
}

// Answers whether the group may be shown, not whether it is visible now: disableHUDElement hides a
// group and this still returns true. An unknown name gives false.
bool playerHUDManager::isHUDElementEnabled(std::string_view elementName) const
{
    for (const auto& element : HUDElementInfoList)
        if (element && element->Name == elementName && element->HUDElementEnabled) return true;
    return false;
}

void playerHUDManager::enableOrDisableVehicleHUD(bool state)
{
    showObject(vehicleHUD, state);
}

void playerHUDManager::setControlList(Ref<inputActionManager> actionManager)
{
    // The old rows go before the check below, so calling this with no action manager empties the
    // menu.
    for (const auto row : actionList)
        if (row) destroy(row);
    actionList.clear();
    if (!vehicleControlsMenuElement || !actionManager) return;

    // The template is on while it is copied and goes off again at the end, so the rows are made
    // from an active object and the template does not appear among them.
    showObject(vehicleControlsMenuElement, true);
    showObject(vehicleControlsMenu, true);

    const auto templateTransform = vehicleControlsMenuElement->transform();
    for (const auto& group : actionManager->multiAxesList) {
        if (!group) continue;
        for (const auto& action : group->axes) {
            if (!action || !action->showInControlsMenu) continue;
            const auto row = instantiate(vehicleControlsMenuElement, templateTransform->position(), Quat::identity);
            row->transform()->setParent(templateTransform->parent());
            // Moving a row under a new parent can alter its local scale, so it is reset
            // afterwards.
            row->transform()->setLocalScale(Vec3::one);
            row->setName(action->Name);
            // The first child takes the action's name and the second its key; a template with
            // fewer children simply goes without that text.
            if (row->transform()->childCount() > 0) setTextOfChild(row->transform()->child(0), action->Name);
            if (row->transform()->childCount() > 1)
                setTextOfChild(row->transform()->child(1), keyNameOnScreen(action->keyButton));
            // The list is what the next call uses to find and destroy these rows.
            actionList.add(row);
        }
    }

    if (vehicleControlsMenu)
        if (const auto scroll = vehicleControlsMenu->getComponentInChildren<Scrollbar>()) scroll->setValue(1);
    showObject(vehicleControlsMenu, false);
    showObject(vehicleControlsMenuElement, false);
}

void playerHUDManager::openOrCloseControlsMenu(bool state)
{
    showObject(vehicleControlsMenu, state);
}

// Goes through the vehicle's driving manager instead of hiding the menu here. Without a current
// vehicle or such a manager, the menu stays as it is.
void playerHUDManager::closeControlsMenu()
{
    if (currentVehicleHUDManager && currentVehicleHUDManager->IKDrivingManager)
        currentVehicleHUDManager->IKDrivingManager->openOrCloseControlsMenu(false);
}

// Passing null clears both fields, after which the vehicle commands do nothing.
void playerHUDManager::setCurrentVehicleHUD(Ref<SceneObject> vehicle)
{
    currentVehicle = vehicle;
    currentVehicleHUDManager = vehicle ? vehicle->getComponent<vehicleHUDManager>() : nullptr;
}

void playerHUDManager::setFreeInteractionDeviceCursorActiveState(bool state)
{
    showObject(freeInteractionDeviceCursor, state);
}

// The common gate of the commands below: a vehicle that is set but parked, or already destroyed,
// gives null, so it can be neither damaged nor refilled from here.
Ref<vehicleHUDManager> playerHUDManager::drivenVehicle() const
{
    const auto hub = currentVehicleHUDManager;
    return hub && !hub->destroyed && hub->isBeingDriven ? hub : nullptr;
}

void playerHUDManager::destroyCurrentVehicle()
{
    if (const auto hub = drivenVehicle()) hub->destroyVehicle();
}

void playerHUDManager::damageCurrentVehicle(float damageAmount)
{
    if (const auto hub = drivenVehicle()) hub->damageVehicle(damageAmount);
}

void playerHUDManager::takeEnergyCurrentVehicle(float amount)
{
    if (const auto hub = drivenVehicle()) hub->removeEnergy(amount);
}

void playerHUDManager::takeFuelCurrentVehicle(float amount)
{
    if (const auto hub = drivenVehicle()) hub->removeFuel(amount);
}

void playerHUDManager::giveHealthCurrentVehicle(float amount)
{
    if (const auto hub = drivenVehicle()) hub->getHealth(amount);
}

void playerHUDManager::giveEnergyCurrentVehicle(float amount)
{
    if (const auto hub = drivenVehicle()) hub->getEnergy(amount);
}

void playerHUDManager::giveFuelCurrentVehicle(float amount)
{
    if (const auto hub = drivenVehicle()) hub->getFuel(amount);
}

// The flag is written to the hub, so it stays with that vehicle and is not carried over when
// another one is set.
void playerHUDManager::setInfiniteHealthCurrentVehicleState(bool state)
{
    if (const auto hub = drivenVehicle()) hub->invincible = state;
}

void playerHUDManager::setInfiniteEnergyCurrentVehicleState(bool state)
{
    if (const auto hub = drivenVehicle()) hub->infiniteBoost = state;
}

void playerHUDManager::setInfiniteFuelCurrentVehicleState(bool state)
{
    if (const auto hub = drivenVehicle()) hub->infiniteFuel = state;
}

// Each of the three calls checks for a driven vehicle itself, so no check is needed here.
void playerHUDManager::setInfiniteStatCurrentVehicleState(bool state)
{
    setInfiniteHealthCurrentVehicleState(state);
    setInfiniteEnergyCurrentVehicleState(state);
    setInfiniteFuelCurrentVehicleState(state);
}

}
