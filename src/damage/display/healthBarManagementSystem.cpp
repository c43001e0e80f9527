/*
 * Passes each change to a health bar on to the displays that players have registered, and
 * addresses the bar by a number. A display gets the registry from `findOrCreate` and joins through
 * `addNewPlayer`; a target's request then gets one ID, shared by the record here and by the bar on
 * each display. A display hears of a bar only at the moment of the request, so it has to join
 * before the targets ask. Later changes carry just the ID, and each display looks up its own bar.
 */
#include "damage/display/healthBarManagementSystem.h"

#include "core/utilities/TVN_Utils.h"
#include "damage/display/playerHealthBarManagementSystem.h"

namespace Torvane {

// Runs the action on each display that still exists; while the registry is off it does nothing, so
// a change made then is not kept for later.
template <class Action> void healthBarManagementSystem::forEachDisplay(Action action)
{
    if (!showSlidersActive) return;
    for (const Ref<Display> display : playerHealthBarManagementSystemList)
        if (display) action(*display);
}

Ref<healthBarManagementSystem> healthBarManagementSystem::findOrCreate(std::string_view managerName,
                                                                       bool callGetComponentInstance)
{
    // The new registry sets `instance` through its own `getComponentInstance`, so the result is
    // read again afterwards. It can still be empty, which callers have to check.
    if (!instance)
        TVN_Utils::instantiateMainManagerOnSceneWithTypeOnApplicationPlaying(
            managerName, classOf<healthBarManagementSystem>(), callGetComponentInstance);
    return instance;
}

void healthBarManagementSystem::getComponentInstance()
{
    if (!instance) instance = this;
    // Calling this again on the registry that already holds the place changes nothing, so
    // `onCreate` and an outside call may both end here.
    if (instance == this) return;

    Log::info("{}\ndestroy health bar", instance->name());
    object()->setActive(false);
}

void healthBarManagementSystem::addNewPlayer(Ref<Display> display)
{
    // A display that joins while the registry is off is not recorded, and switching the registry
    // on later does not bring it in.
    if (showSlidersActive) playerHealthBarManagementSystemList.add(display);
}

int healthBarManagementSystem::addNewTargetSlider(const healthBarRequest& request)
{
    if (!showSlidersActive) return -1;

    // Counting up before use makes the first ID 1, so no bar gets the -1 that means refusal.
    // Removing a bar does not free its number.
    const int objectID = ++currentID;
    healthSliderInfoList.add(share(healthSliderInfo{request.ownerName, request.sliderOwner->transform(), objectID}));
    forEachDisplay([&](Display& display) { display.addNewTargetSlider(request, objectID); });
    return objectID;
}

void healthBarManagementSystem::removeTargetSlider(int objectID)
{
    // With no player named, no display is left out.
    removeElementFromObjectiveListCalledByPlayer(objectID, nullptr);
}

void healthBarManagementSystem::removeElementFromObjectiveListCalledByPlayer(int objectID,
                                                                             Ref<SceneObject> currentPlayer)
{
    if (!showSlidersActive) return;

    forEachDisplay([&](Display& display) {
        // The calling player's display is passed over because it removes its own bar once this
        // call returns.
        if (!currentPlayer || display.getPlayerGameObject() != currentPlayer) display.removeTargetSlider(objectID);
    });
    healthSliderInfoList.removeIf([&](const auto& record) { return record->ID == objectID; });
}

void healthBarManagementSystem::updateSliderOffset(int objectID, float value)
{
    // Goes round the displays without `forEachDisplay`, so a new height reaches them even while
    // `showSlidersActive` is false.
    for (const Ref<Display> display : playerHealthBarManagementSystemList)
        if (display) display->updateSliderOffset(objectID, value);
}

void healthBarManagementSystem::updateSliderAmount(int objectID, float value)
{
    forEachDisplay([&](Display& display) { display.updateSliderAmount(objectID, value); });
}

void healthBarManagementSystem::updateSliderMaxValue(int objectID, float value)
{
    forEachDisplay([&](Display& display) { display.updateSliderMaxValue(objectID, value); });
}

void healthBarManagementSystem::updateShieldSliderAmount(int objectID, float value)
{
    forEachDisplay([&](Display& display) { display.updateShieldSliderAmount(objectID, value); });
}

void healthBarManagementSystem::updateShieldSliderMaxValue(int objectID, float value)
{
    forEachDisplay([&](Display& display) { display.updateShieldSliderMaxValue(objectID, value); });
}

void healthBarManagementSystem::udpateSliderInfo(int objectID, const std::string& newName, Color textColor,
                                                 Color backgroundColor)
{
    forEachDisplay([&](Display& display) { display.udpateSliderInfo(objectID, newName, textColor, backgroundColor); });
}

void healthBarManagementSystem::setSliderVisibleState(int objectID, bool state)
{
    forEachDisplay([&](Display& display) { display.setSliderVisibleState(objectID, state); });
}

void healthBarManagementSystem::setSliderLocatedState(int objectID, bool state)
{
    forEachDisplay([&](Display& display) { display.setSliderLocatedState(objectID, state); });
}

void healthBarManagementSystem::enableOrDisableHealhtBars(bool state)
{
    forEachDisplay([&](Display& display) { display.enableOrDisableHealhtBars(state); });
}

void healthBarManagementSystem::pauseOrResumeShowHealthSliders(bool state)
{
    forEachDisplay([&](Display& display) { display.pauseOrResumeShowHealthSliders(state); });
}

void healthBarManagementSystem::setSliderVisibleStateForPlayer(int objectID, Ref<SceneObject> player, bool state)
{
    forEachDisplay([&](Display& display) {
        if (display.getPlayerGameObject() == player) display.setSliderVisibleState(objectID, state);
    });
}

void healthBarManagementSystem::setSliderLocatedStateForPlayer(int objectID, Ref<SceneObject> player, bool state)
{
    forEachDisplay([&](Display& display) {
        if (display.getPlayerGameObject() == player) display.setSliderLocatedState(objectID, state);
    });
}

}
