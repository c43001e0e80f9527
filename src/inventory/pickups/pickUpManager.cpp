/*
 * Keeps the list of pickups that have a screen icon and passes registrations, removals and pauses
 * on to the registered players. Each registration takes the next ID, and removal uses it to name
 * the same pickup to the players. The design-time methods at the end edit the catalogue and ignore
 * `showIconsActive`.
 */
#include "inventory/pickups/pickUpManager.h"

#include "inventory/pickups/playerPickupIconManager.h"

namespace Torvane {

void pickUpManager::addNewPlayer(Ref<playerPickupIconManager> newPlayer)
{
    if (!showIconsActive) return;
    playerPickupIconManagerList.add(newPlayer);
}

// A pickup whose names match nothing in the catalogue is still registered and still sent to the
// players, with a null texture and a null template. The same target registered twice gets two
// records.
void pickUpManager::setPickUpIcon(Ref<SceneObject> target, std::string_view iconGeneralName, std::string_view iconName)
{
    if (!showIconsActive || !target) return;

    const auto record = makeShared<pickUpIconInfo>();
    record->target = target;
    record->targetTransform = target->transform();
    record->ID = currentID;

    Shared<pickUpElementInfo> group;
    for (const auto& element : mainPickUpList)
        if (Strings::equalIgnoringCase(element->pickUpType, iconGeneralName)) {
            // The first match wins, so a later group whose name differs only in case is not
            // reached.
            group = element;
            break;
        }

    Shared<pickUpElementInfo::pickUpTypeElementInfo> entry;
    if (group && !iconName.empty())
        for (const auto& candidate : group->pickUpTypeList)
            if (Strings::equalIgnoringCase(candidate->Name, iconName)) {
                entry = candidate;
                break;
            }

    Ref<Texture> texture;
    // A matched entry settles the texture even when its own is null; the group's general icon
    // serves only when no entry matched.
    if (entry)
        texture = entry->pickupIcon;
    else if (group && group->useGeneralIcon)
        texture = group->generalIcon;

    Ref<SceneObject> iconPrefab;
    // Unlike the texture, the template falls back to the group for a matched entry too: entry flag
    // off and group flag on gives the group's template.
    if (entry && entry->useCustomIconPrefab)
        iconPrefab = entry->customIconPrefab;
    else if (group && group->useCustomIconPrefab)
        iconPrefab = group->customIconPrefab;

    pickUpIconList.add(record);
    for (const auto player : playerPickupIconManagerList)
        if (player) player->setPickUpIcon(target, texture, currentID, iconPrefab);
    // Raised after the loop, so that the record and the players hold the same number.
    currentID++;
}

void pickUpManager::removeTarget(Ref<SceneObject> target)
{
    if (!showIconsActive) return;

    for (int i = 0; i < pickUpIconList.size(); i++)
        if (pickUpIconList[i]->target && pickUpIconList[i]->target == target) {
            // Only the target's first record goes, and returning here keeps the loop from running
            // on over shifted indices.
            removeAtTarget(pickUpIconList[i]->ID, i);
            return;
        }
}

// The players remove by ID, this list by index. An index outside the list still clears the
// players' icons.
void pickUpManager::removeAtTarget(int objectID, int objectIndex)
{
    if (!showIconsActive) return;

    for (const auto player : playerPickupIconManagerList)
        if (player) player->removeAtTargetByID(objectID);
    if (objectIndex >= 0 && objectIndex < pickUpIconList.size()) pickUpIconList.removeAt(objectIndex);
}

void pickUpManager::removeElementFromPickupListCalledByPlayer(int objectID)
{
    if (!showIconsActive) return;

    for (int i = 0; i < pickUpIconList.size(); i++)
        if (pickUpIconList[i]->ID == objectID) {
            // Drops the manager's record only; the players are not called back.
            pickUpIconList.removeAt(i);
            return;
        }
}

void pickUpManager::setPauseState(bool state, Ref<SceneObject> target)
{
    if (!showIconsActive) return;

    for (int i = 0; i < pickUpIconList.size(); i++) {
        if (pickUpIconList[i]->target != target) continue;
        pickUpIconList[i]->paused = state;
        for (const auto player : playerPickupIconManagerList)
            if (player) player->setPauseState(state, i);
    }
}

void pickUpManager::addNewPickup()
{
    const auto group = makeShared<pickUpElementInfo>();
    group->pickUpType = "New Pickup Type";
    mainPickUpList.add(group);
}

void pickUpManager::addNewPickupToList(int typeIndex)
{
    if (typeIndex < 0 || typeIndex >= mainPickUpList.size()) {
        Log::warning("WARNING: no pickup group at index {} in the pickup manager", typeIndex);
        return;
    }
    const auto entry = makeShared<pickUpElementInfo::pickUpTypeElementInfo>();
    entry->Name = "New Pickup";
    mainPickUpList[typeIndex]->pickUpTypeList.add(entry);
}

void pickUpManager::setNamesConfigured(int typeIndex)
{
    if (typeIndex < 0 || typeIndex >= mainPickUpList.size()) {
        Log::warning("WARNING: no pickup group at index {} in the pickup manager", typeIndex);
        return;
    }
    // Entries without a template keep their name. Icon lookup compares these names, so a renamed
    // entry matches different pickups from then on.
    for (const auto& entry : mainPickUpList[typeIndex]->pickUpTypeList)
        if (entry->pickUpObject) entry->Name = entry->pickUpObject->name();
}

}
