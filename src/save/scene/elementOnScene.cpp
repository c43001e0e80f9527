/*
 * Carries one object's state between the scene and the save system. Registration and removal
 * during play go through the scene's elementOnSceneManager, looked up afresh for each request. On
 * load, the state, position and rotation fields must be filled in first; checkStateOnLoad then
 * applies them and checkStatsStateOnLoad hands out the stats, each at once or after its own delay.
 * For saving, the value setters write into the stat named by `currentStatNameToCheck`.
 */
#include "save/scene/elementOnScene.h"

#include "save/components/saveElementsOnSceneInfo.h"
#include "save/scene/elementOnSceneManager.h"

namespace Torvane {

Ref<elementOnSceneManager> elementOnScene::findManager() const
{
    // Inactive objects count too, so a switched-off manager is still found.
    return findInScene<elementOnSceneManager>(Inactive::include);
}

// Registration

void elementOnScene::setNewInstantiatedElementOnSceneManagerIngame()
{
    if (const auto manager = findManager()) manager->setNewInstantiatedElementOnSceneManagerIngame(this);
}

void elementOnScene::setNewInstantiatedElementOnSceneManagerIngameWithInfo()
{
    if (const auto manager = findManager()) manager->setNewInstantiatedElementOnSceneManagerIngameWithInfo(this);
}

void elementOnScene::addNewElementOnSceneManager()
{
    if (const auto manager = findManager()) manager->addNewElementOnScene(this);
}

void elementOnScene::addSingleElementOnSceneToManager()
{
    if (const auto manager = findManager()) manager->addSingleElementOnSceneToManager(this);
}

// State

void elementOnScene::setElementActiveState(bool state)
{
    elementActiveState = state;
    if (showDebugPrint) Log::info("SETTING ELEMENT STATE ON {} as {}", object()->name(), state ? "True" : "False");
}

void elementOnScene::setElementActiveStateToMainElementOnSceneManager(bool state)
{
    if (!saveElementEnabled) return;
    setElementActiveState(state);

    const auto manager = findManager();
    if (!manager) return;
    // An object placed in the scene comes back whenever the scene is loaded, so its new state is
    // recorded under its element and scene numbers.
    if (objectOriginallyOnScene) {
        manager->setTemporalElementActiveState(elementID, elementScene, state);
    } else {
        // Made during play: once gone it is neither saved nor made again.
        manager->removeElementFromSceneList(this);
        // Follows the removal, so that the manager is handed an element that still exists.
        destroy(Ref<elementOnScene>(this));
    }
}

void elementOnScene::checkStateOnLoad()
{
    if (!saveElementEnabled) return;
    if (useDelayForEvent)
        activateStateOnLoadWithDelay();
    else
        activateStateOnLoad();
}

void elementOnScene::activateStateOnLoadWithDelay()
{
    startRoutine(applyStateAfterDelay());
}

Routine elementOnScene::applyStateAfterDelay()
{
    // A negative delay counts as zero.
    co_await Wait::seconds(std::max(delayForEvent, 0.0f));
    // Tests `saveElementEnabled` again, so switching saving off during the wait cancels the
    // restore.
    activateStateOnLoad();
}

void elementOnScene::activateStateOnLoad()
{
    if (!saveElementEnabled) return;

    if (!elementActiveState) {
        if (useEventOnObjectInactive) eventOnObjectInactive();
        // An inactive element gets no position or rotation back.
        return;
    }

    // The event comes before the restore, so the saved position and rotation replace any that a
    // handler sets at once.
    if (useEventOnObjectActive) eventOnObjectActive();
    const Ref<Transform> target = useCustomTransform && customTransform ? customTransform : transform();
    if (savePositionValues) target->setPosition(newPosition);
    if (saveRotationValues) target->setEulerAngles(newRotation);
}

Vec3 elementOnScene::getElementPosition() const
{
    return (useCustomTransform && customTransform ? customTransform : transform())->position();
}

Vec3 elementOnScene::getElementRotation() const
{
    return (useCustomTransform && customTransform ? customTransform : transform())->eulerAngles();
}

// Stats

void elementOnScene::checkStatsStateOnLoad()
{
    if (!saveElementEnabled || !useStats) return;
    if (loadStatsDelay > 0)
        setStatsOnLoadWithDelay();
    else
        setStatsOnLoad();
}

void elementOnScene::setStatsOnLoadWithDelay()
{
    if (saveElementEnabled && useStats) startRoutine(setStatsOnLoadAfterDelay());
}

Routine elementOnScene::setStatsOnLoadAfterDelay()
{
    co_await Wait::seconds(loadStatsDelay);
    setStatsOnLoad();
}

void elementOnScene::setStatsOnLoad()
{
    // The active state is tested here, after any delay, so an element removed during the wait gets
    // no stats.
    if (!saveElementEnabled || !useStats || !elementActiveState) return;
    if (showDebugPrint) Log::info("\nSETTING STATS INFO ON {}\n", object()->name());
    objectStatsSystem::handOutStats(statInfoList);
}

void elementOnScene::checkEventOnStatsSave()
{
    if (saveElementEnabled && useStats) objectStatsSystem::collectStats(statInfoList, currentStatNameToCheck);
}

Shared<elementOnScene::statInfo> elementOnScene::expectedStat() const
{
    // Null when stats are off or no stat has that name, and the value setters then do nothing.
    return saveElementEnabled && useStats ? statInfoList.findByName(currentStatNameToCheck) : nullptr;
}

void elementOnScene::setCurrentFloatValueToSave(float newValue)
{
    if (const auto stat = expectedStat()) stat->currentFloatValue = newValue;
}

void elementOnScene::setCurrentBoolValueToSave(bool newValue)
{
    if (const auto stat = expectedStat()) stat->currentBoolState = newValue;
}

void elementOnScene::setStatsSearchingByInfo(int currentElementScene, int currentElementID)
{
    // Only the manager's presence matters here; the save component does the search and is passed
    // this element.
    if (!findManager()) return;
    if (const auto saveComponent = findInScene<saveElementsOnSceneInfo>(Inactive::include))
        saveComponent->setStatsSearchingByInfo(currentElementScene, currentElementID, this);
}

}
