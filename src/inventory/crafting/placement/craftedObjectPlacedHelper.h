/*
 * Marks a scene object as placed and holds what the placement code needs to take it back: the name
 * to return to the inventory, the object to destroy and the flags that permit it.
 */
#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// The mark of an object placed from the inventory, which can be taken back into it.
class craftedObjectPlacedHelper : public Component {
public:
    std::string objectName;  ///< The inventory object's name.
    Ref<SceneObject> mainGameObject;  ///< The placed object.
    bool objectCanBeTakenBackToInventoryEnabled = true;
    // Take-back is refused while this is false; placement sets it after the place events have
    // fired.
    bool objectPlaced = false;
    // Gates only the events without arguments; those that carry the player have their own switch.
    bool useEventsOnPlaceOrTakeBackObject = false;
    Event<> eventOnPlaceObject;
    Event<> eventOnTakeBackObject;
    bool useEventsToSendPlayerOnPlaceOrTakeBackObject = false;
    Event<Ref<SceneObject>> eventsToSendPlayerOnPlaceObject;
    Event<Ref<SceneObject>> eventsToSendPlayerOnTakeBackObject;

    std::string getObjectName() const { return objectName; }
    Ref<SceneObject> getObject() const { return mainGameObject; }
    void setObjectPlacedState(bool state) { objectPlaced = state; }
    bool isObjectPlaced() const { return objectPlaced; }
    void setObjectCanBeTakenBackToInventoryEnabledState(bool state) { objectCanBeTakenBackToInventoryEnabled = state; }
    bool isObjectCanBeTakenBackToInventoryEnabled() const { return objectCanBeTakenBackToInventoryEnabled; }
    void checkEventsOnStateChange(bool state);
    void checkEventsOnStateChangeWithPlayer(bool state, Ref<SceneObject> currentPlayer);
    void checkStateOnTakeObjectBack();
};

}
