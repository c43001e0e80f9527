/*
 * Enters its own object on the map or marks it on the screen, as its settings say. onStart() and
 * onEnable() can both lead to activateMapObject(), which with addMapIcon off adds at most a screen
 * marker, and otherwise fills in a mapObjectInformation component on the same object. The managers
 * it finds are kept in members, so later calls use them again.
 */
#include "ui/map/addMapObjectInformation.h"

#include "missions/markers/screenObjectivesSystem.h"
#include "ui/map/mapObjectInformation.h"

namespace Torvane {

void addMapObjectInformation::onStart()
{
    if (activateAtStart) activateMapObject();
}

void addMapObjectInformation::onEnable()
{
    // This may come after an earlier activation. On the map route the component is then reused,
    // but it takes a new ID.
    if (activateOnEnable) activateMapObject();
}

Ref<screenObjectivesSystem> addMapObjectInformation::screenManager()
{
    // An empty result is not remembered as final: the next call searches again, and callers must
    // test what they get.
    if (!mainscreenObjectivesSystem) mainscreenObjectivesSystem = findOrCreateScreenObjectivesManager(mainManagerName);
    return mainscreenObjectivesSystem;
}

void addMapObjectInformation::activateMapObject()
{
    if (!addMapIcon) {
        if (!addIconOnScreen) return;
        if (const Ref<screenObjectivesSystem> screen = screenManager())
            screen->addElementToScreenObjectiveList(object(),
                                                    {
                                                        .objectiveIconName = objectiveIconName,
                                                        .useCloseDistance = useCloseDistance,
                                                        .radiusDistance = triggerRadius,
                                                        .showOffScreen = showOffScreenIcon,
                                                        .showDistanceInfo = showDistance,
                                                        .showDistanceOffScreen = showDistanceOffScreen,
                                                        .useCustomObjectiveColor = useCustomObjectiveColor,
                                                        .objectiveColor = objectiveColor,
                                                        .removeCustomObjectiveColor = removeCustomObjectiveColor,
                                                        .iconOffset = objectiveOffset,
                                                    });
        return;
    }

    if (!mapCreatorManager) mapCreatorManager = findInScene<mapCreator>();
    // Leaving before a component is added keeps the object unchanged, so a later activation can
    // try again once a mapCreator exists.
    if (!mapCreatorManager) {
        Log::warning("Warning: there is no map system configured, so the object {} won't use a new map object icon",
                     object()->name());
        return;
    }

    // Only the stored reference decides. The first activation adds the component and later ones
    // reuse it, while a reference assigned beforehand counts as existing from the start.
    if (!mapObjectInformationManager)
        mapObjectInformationManager = object()->addComponent<mapObjectInformation>();
    else
        componentAlreadyExists = true;

    mapObjectInformation& information = *mapObjectInformationManager;
    // The counter is raised before it is read, so from its default of 1 the first object gets ID
    // 2.
    information.assignID(mapCreatorManager->getAndIncreaselastMapObjectInformationIDAssigned());
    information.mapObjectName = mapObjectName;
    if (addIconOnScreen)
        information.setCustomValues({
            .visibleInAllBuildings = visibleInAllBuildings,
            .visibleInAllFloors = visibleInAllFloors,
            .calculateFloorAtStart = calculateFloorAtStart,
            .useCloseDistance = useCloseDistance,
            .triggerRadius = triggerRadius,
            .showOffScreenIcon = showOffScreenIcon,
            .showMapWindowIcon = showMapWindowIcon,
            .showDistance = showDistance,
            .showDistanceOffScreen = showDistanceOffScreen,
            .objectiveIconName = objectiveIconName,
            .useCustomObjectiveColor = useCustomObjectiveColor,
            .objectiveColor = objectiveColor,
            .removeCustomObjectiveColor = removeCustomObjectiveColor,
        });
    // With setFloorNumber off, the component keeps the building and floor indices it already has.
    if (setFloorNumber) {
        information.floorIndex = floorNumber;
        information.buildingIndex = buildingIndex;
    }
    information.getMapObjectInformation();
    information.getIconTypeIndexByName(mapObjectTypeName);
    information.description = description;

    // Only a reused component is told here to create its icon; for one just added this call is
    // left out.
    if (componentAlreadyExists && callCreateMapIconInfoIfComponentExists) information.createMapIconInfo();
}

void addMapObjectInformation::removeMapObject()
{
    // Only the screen list is asked to drop the object; the mapObjectInformation component is not
    // touched.
    if (const Ref<screenObjectivesSystem> screen = screenManager()) screen->removeGameObjectFromList(object());
}

}
