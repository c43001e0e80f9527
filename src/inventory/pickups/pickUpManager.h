#pragma once
#include "inventory/pickups/pickUpElementInfo.h"

namespace Torvane {

class playerPickupIconManager;

/// The scene's pickup catalogue, and the pickups that have a screen icon now. One per scene, on the object named
/// "Pickup Manager", made by the first component that asks for it.
class pickUpManager : public Component {
public:
    bool showIconsActive = true;  ///< Off, nothing below happens.
    List<Shared<pickUpElementInfo>> mainPickUpList;
    List<Shared<pickUpIconInfo>> pickUpIconList;  ///< In order of registration.
    List<Ref<playerPickupIconManager>> playerPickupIconManagerList;
    int currentID = 0;  ///< The number the next registered pickup gets; it only grows.

    void addNewPlayer(Ref<playerPickupIconManager> newPlayer);
    void setPickUpIcon(Ref<SceneObject> target, std::string_view iconGeneralName, std::string_view iconName);
    void removeTarget(Ref<SceneObject> target);
    void removeAtTarget(int objectID, int objectIndex);
    void removeElementFromPickupListCalledByPlayer(int objectID);
    void setPauseState(bool state, Ref<SceneObject> target);

    // Design time
    void addNewPickup();
    void addNewPickupToList(int typeIndex);
    void setNamesConfigured(int typeIndex);
    void udpateComponent() {}
};

}
