/*
 * Fills a panel with one copy of a template button per floor at start, then turns a pressed button
 * into a trip request. A button's place in the list is the floor index sent to the cabin, so the
 * list has to keep the order of the cabin's floors. The device is let go only when the cabin
 * accepts the trip.
 */
#include "devices/elevators/elevatorFloorsPanel.h"

#include "devices/elevators/elevatorSystem.h"
#include "devices/interaction/electronicDevice.h"

namespace Torvane {

void elevatorFloorsPanel::onStart()
{
    if (!elevatorManager && elevator) elevatorManager = elevator->getComponent<elevatorSystem>();
    if (elevatorManager && floorButton && floorListContent) {
        const auto& floors = elevatorManager->floors;
        floorButtonList.reserve(floors.size());
        for (int i = 0; i < floors.size(); i++) {
            const auto button = instantiate(floorButton, {.parent = floorListContent->transform()});
            button->transform()->setLocalScale(Vec3::one);
            button->transform()->setLocalPosition(Vec3::zero);
            if (const auto label = button->getComponentInChildren<Text>(Inactive::include))
                label->setText(std::to_string(floors[i]->floorNumber));
            button->setName("Floor - " + std::to_string(i + 1));
            button->setActive(true);
            floorButtonList.add(button);
        }
    }
    // Hidden only after the copies are made; each copy is switched on by itself in the loop.
    if (floorButton) floorButton->setActive(false);
    deviceManager = getComponent<electronicDevice>();
}

void elevatorFloorsPanel::goToFloor(Ref<SceneObject> button)
{
    if (!elevatorManager) return;
    // A button that is not on the panel asks for no floor of the list, which the cabin refuses.
    if (elevatorManager->goToNumberFloor(floorButtonList.indexOf(button)) && deviceManager)
        deviceManager->setDeviceState(false);
}

}
