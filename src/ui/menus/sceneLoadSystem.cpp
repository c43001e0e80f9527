/*
 * Builds a slot from the prefab for each listed scene at the start, and loads a scene when its
 * slot's button is passed in. createSlot() stores that button in the scene's entry, and
 * loadScene() finds the scene by it, so the slots must exist before a choice can be matched.
 */
#include "ui/menus/sceneLoadSystem.h"

#include "core/utilities/TVN_Utils.h"
#include "ui/menus/sceneSlot.h"

namespace Torvane {

void sceneLoadSystem::onStart()
{
    if (!instantiateScenePanelsActivated) return;

    int slotCount = 0;
    for (int index = 0; index < sceneInfoList.size(); ++index)
        if (sceneInfoList[index]->addSceneToList) createSlot(index, ++slotCount);

    sceneSlotPrefab->setActive(false);
    startRoutine(resetScrolling());
}

// `index` is the place among all entries and names the object; `shownNumber` counts listed scenes
// only. With the second of three scenes unlisted, the third becomes "Scene Slot 3" but is shown as
// number 2.
void sceneLoadSystem::createSlot(int index, int shownNumber)
{
    const Ref<SceneObject> slot = instantiate(sceneSlotPrefab, {.parent = sceneSlotsParent});
    slot->setName("Scene Slot " + toText(index + 1));
    slot->transform()->setLocalScale(Vec3::one);
    slot->setActive(true);

    sceneInfo& scene = *sceneInfoList[index];
    const sceneSlotInfo& widgets = slot->getComponent<sceneSlot>()->sceneSlotInfo;
    widgets.sceneNameText->setText(addSceneNumberToName ? toText(shownNumber) + " - " + scene.Name : scene.Name);
    widgets.sceneDescriptionText->setText(scene.sceneDescription);
    widgets.sceneDescriptionText->setFontSize(scene.fontSize);
    widgets.sceneImage->setTexture(scene.sceneImage);
    scene.sceneButton = widgets.sceneButton;
}

/// The list is laid out only while it is active.
Routine sceneLoadSystem::resetScrolling()
{
    co_await Wait::endOfFrame();

    sceneLoadMenu->setActive(true);
    if (mainScrollRect) mainScrollRect->setNormalizedPosition(Vec2(0.5f, 0));
    if (mainScrollbar) mainScrollbar->setValue(0);
    sceneLoadMenu->setActive(false);
}

void sceneLoadSystem::loadScene(Ref<Button> buttonToCheck)
{
    if (mainMenuContent) mainMenuContent->setActive(false);

    // A scene without a slot may have a null button, which a null argument would otherwise match.
    for (const auto& scene : sceneInfoList)
        if (buttonToCheck && scene->sceneButton == buttonToCheck) TVN_Utils::loadScene(scene->sceneNumber, *this);
}

void sceneLoadSystem::setSceneNumberInOrderByIndex(int firstIndex)
{
    int sceneNumber = startingSceneIndex;
    // A negative first index is treated as 0, and one past the end changes nothing.
    for (int index = std::max(firstIndex, 0); index < sceneInfoList.size(); ++index)
        sceneInfoList[index]->sceneNumber = sceneNumber++;
}

void sceneLoadSystem::setListedFrom(int firstIndex, bool state)
{
    for (int index = std::max(firstIndex, 0); index < sceneInfoList.size(); ++index)
        sceneInfoList[index]->addSceneToList = state;
}

}
