/*
 * Holds the settings for showing an object on the map or the screen, together with the references
 * found while activating it. addMapIcon picks the route, and the remaining settings are handed to
 * the component or the screen list in one go when activateMapObject() runs, so later changes to
 * them need another activation.
 */
#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class mapCreator;
class mapObjectInformation;
class screenObjectivesSystem;

/// Makes its own object a map object while the game runs, or only marks it on the screen.
class addMapObjectInformation : public Component {
public:
    bool activateAtStart = false;
    bool activateOnEnable = false;
    // Has an effect only when activation finds mapObjectInformationManager already set.
    bool callCreateMapIconInfoIfComponentExists = false;
    bool addMapIcon = false;
    std::string mapObjectName;
    std::string mapObjectTypeName;
    std::string description;
    bool visibleInAllBuildings = false;
    bool visibleInAllFloors = false;
    bool calculateFloorAtStart = false;
    bool setFloorNumber = false;
    int buildingIndex = 0;
    int floorNumber = 0;
    bool addIconOnScreen = false;
    float triggerRadius = 0;
    bool showOffScreenIcon = false;
    bool useCloseDistance = false;
    bool showMapWindowIcon = false;
    bool showDistance = false;
    bool showDistanceOffScreen = false;
    std::string objectiveIconName;
    // Handed on only by the route without a map icon.
    float objectiveOffset = 0;
    bool useCustomObjectiveColor = false;
    Color objectiveColor;
    bool removeCustomObjectiveColor = false;
    std::string mainManagerName = "Screen Objectives Manager";
    Ref<mapObjectInformation> mapObjectInformationManager;
    Ref<mapCreator> mapCreatorManager;
    Ref<screenObjectivesSystem> mainscreenObjectivesSystem;
    // Becomes true once an activation reuses the component, and this class does not set it back.
    bool componentAlreadyExists = false;

    void activateMapObject();
    void removeMapObject();

protected:
    void onStart() override;
    void onEnable() override;

private:
    Ref<screenObjectivesSystem> screenManager();
};

}
