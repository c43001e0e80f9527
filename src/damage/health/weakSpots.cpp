/*
 * Keeps the list of weak spots and the damage receivers that tie body parts to this health.
 * Position queries run through nearestSpot, each with its own rule for which transform stands for
 * a spot and which spots are passed over. The setup methods fill the list from a humanoid rig,
 * bind receivers to this health, or add and remove them on ragdoll colliders. Binding goes through
 * setCharacter, which gives each part both the object and this health.
 */
#include "damage/health/health.h"

#include "core/utilities/TVN_Utils.h"
#include "damage/decals/decalManager.h"
#include "damage/health/characterDamageReceiver.h"

namespace Torvane {

namespace {

using Spots = List<Shared<health::weakSpot>>;

/// The spot whose place is nearest to the point, the first on a tie; spots that have no place are passed over.
template <class PlaceOf> int nearestSpot(const Spots& spots, Vec3 point, float maxDistance, PlaceOf placeOf)
{
    // Stays -1 when no spot qualifies, so callers test the index before they use it.
    int nearest = -1;
    for (int index = 0; index < spots.size(); ++index) {
        const Ref<Transform> place = placeOf(*spots[index]);
        // A missing place counts as infinitely far, which is not below even an infinite limit, so
        // such a spot can't win.
        const float distance = place ? Vec3::distance(place->position(), point) : Math::infinity;
        // The limit shrinks to the best distance so far. With distances 3, 1 and 1, index 0 is
        // taken, then index 1, and the last fails because 1 is not below 1. A spot exactly at the
        // caller's limit is left out for the same reason.
        if (distance < maxDistance) std::tie(nearest, maxDistance) = std::pair(index, distance);
    }
    return nearest;
}

// May be null, in which case the search passes the spot over.
Ref<Transform> attachPointOf(const health::weakSpot& spot)
{
    return spot.useBoneTransformToAttachWeapons ? spot.spotTransform : spot.transformToAttachWeapons;
}

}

Vec3 health::positionOf(const weakSpot& spot) const
{
    return (spot.spotTransform ? spot.spotTransform : transform())->position();
}

// Spots without a transform compete here at the object's own position, unlike in the two searches
// below, which skip a spot with no place. An empty list gives -1.
int health::getClosesWeakSpotIndex(Vec3 collisionPosition) const
{
    const int index =
        nearestSpot(advancedSettings.weakSpots, collisionPosition, Math::infinity,
                    [&](const weakSpot& spot) { return spot.spotTransform ? spot.spotTransform : transform(); });
    if (index >= 0 && advancedSettings.showGizmo && showDamageReceivedDebugInfo)
        Log::info(advancedSettings.weakSpots[index]->name);
    return index;
}

Vec3 health::getClosestWeakSpotPositionToPosition(Vec3 positionToCheck, const List<std::string>& weakListNameToCheck,
                                                  bool checkWeakListName, float maxDistanceToBodyPart) const
{
    // A limit of 0 means no limit. A negative one finds nothing, since no distance lies below it.
    const float limit = maxDistanceToBodyPart == 0 ? Math::infinity : maxDistanceToBodyPart;
    const int index = nearestSpot(advancedSettings.weakSpots, positionToCheck, limit, [&](const weakSpot& spot) {
        // Returning null for a name that isn't wanted drops the spot from the search, so the
        // result is the nearest among the allowed names, not the nearest of all.
        return !checkWeakListName || weakListNameToCheck.contains(spot.name) ? spot.spotTransform : nullptr;
    });
    // This value stands for "nothing found", so callers must compare against it before using the
    // result as a place.
    if (index < 0) return noWeakSpotPosition;

    const weakSpot& spot = *advancedSettings.weakSpots[index];
    if (showDamageReceivedDebugInfo) Log::info(spot.name);
    return positionOf(spot);
}

Ref<Transform> health::getTransformToAttachWeaponsByClosestPosition(Vec3 positionToCheck) const
{
    const int index = nearestSpot(advancedSettings.weakSpots, positionToCheck, Math::infinity, attachPointOf);
    if (index < 0) return nullptr;

    const weakSpot& spot = *advancedSettings.weakSpots[index];
    if (showDamageReceivedDebugInfo) Log::info(spot.name);
    return attachPointOf(spot);
}

bool health::checkIfDamagePositionIsCloseEnoughToWeakSpotByName(Vec3 collisionPosition,
                                                                const List<std::string>& weakSpotNameList,
                                                                float maxDistanceToWeakSpot) const
{
    // Takes the first spot in list order that is both near enough and named, which need not be the
    // nearest. A maximum of 0 matches nothing here, whereas in
    // getClosestWeakSpotPositionToPosition it lifts the limit.
    const auto found = advancedSettings.weakSpots.find([&](const auto& spot) {
        return Vec3::distance(positionOf(*spot), collisionPosition) < maxDistanceToWeakSpot &&
               weakSpotNameList.contains(spot->name);
    });
    if (showDamageReceivedDebugInfo)
        Log::info(found ? "Weak spot close enough to position found " + found->name
                        : "Weak spot close enough to position not found");
    return found != nullptr;
}

bool health::checkIfWeakSpotListContainsTransform(Ref<Transform> transformToCheck) const
{
    return advancedSettings.weakSpots.any([&](const auto& spot) { return spot->spotTransform == transformToCheck; });
}

void health::addWeakSpot(Ref<Transform> spotTransform, std::string spotName, float damageMultiplier,
                         bool killedInOneShot)
{
    // The values are matched by position, so their order must follow the order of the fields in
    // weakSpot. Spots of the same name or transform are not merged.
    advancedSettings.weakSpots.add(
        share(weakSpot{std::move(spotName), spotTransform, damageMultiplier, killedInOneShot}));
}

void health::activateAllEventsOnEmptyHealthAmountOnWeakSpotsList()
{
    for (const auto& spot : advancedSettings.weakSpots) spot->eventOnEmtpyHealthAmountOnSpot();
}

void health::activateAllEventsOnDamageWeakSpotsList()
{
    for (const auto& spot : advancedSettings.weakSpots) spot->damageFunction();
}

// Without the child search, one receiver on the object serves for the whole body and is added only
// if none is set. Otherwise the receivers found are bound to this health and appended to
// damageReceiverList, which is not emptied first.
void health::adoptBodyParts()
{
    if (!checkDamageReceiverOnChildrenTransform) {
        if (!mainDamageReceiver) addDamageReceiverToObject();
        return;
    }

    for (const auto part : getComponentsInChildren<characterDamageReceiver>()) {
        part->setCharacter(object(), this);
        damageReceiverList.add(part);
        if (showWeakSpotsInScannerMode && part->getComponent<Collider>()) addScannerMesh(*part);
    }
}

void health::addScannerMesh(characterDamageReceiver& part)
{
    const Ref<Transform> place = part.transform();
    // The mesh becomes a child of the part and so moves with it. weakSpotMesh must carry a
    // Renderer on its root object if a spot shares the part's transform.
    const Ref<SceneObject> mesh = instantiate(weakSpotMesh, place->position(), place->rotation(), place);
    mesh->transform()->setLocalScale(Vec3::one);

    for (const auto& spot : advancedSettings.weakSpots) {
        // A part that no spot refers to keeps the mesh's own colours. If several spots share the
        // transform, the last one in the list sets the colour.
        if (spot->spotTransform != place) continue;
        for (const auto material : mesh->getComponent<Renderer>()->materials())
            material->setColor(spot->weakSpotColor.withAlpha(weakSpotMeshAlphaValue));
    }
}

// Reuses a receiver that is already there, so repeated calls don't stack components but bind the
// existing one to this health again.
Ref<characterDamageReceiver> health::makeBodyPart(Ref<SceneObject> holder)
{
    const auto part = holder->getOrAddComponent<characterDamageReceiver>();
    part->setCharacter(object(), this);
    return part;
}

void health::setHumanoidWeaKSpots()
{
    struct BoneSpot {
        HumanBone bone;
        const char* name;
        float multiplier;
    };
    constexpr BoneSpot boneSpots[] = {
        {HumanBone::head, "Head", 1},
        {HumanBone::chest, "Upper Body", 2},
        {HumanBone::spine, "Lower Body", 2},
        {HumanBone::leftUpperLeg, "Upper Left Leg", 2},
        {HumanBone::leftLowerLeg, "Lower Left Leg", 0.5f},
        {HumanBone::rightUpperLeg, "Upper Right Leg", 2},
        {HumanBone::rightLowerLeg, "Lower Right Leg", 0.5f},
        {HumanBone::leftUpperArm, "Upper Left Arm", 2},
        {HumanBone::leftLowerArm, "Lower Left Arm", 0.5f},
        {HumanBone::rightUpperArm, "Upper Right Arm", 2},
        {HumanBone::rightLowerArm, "Lower Right Arm", 0.5f},
    };

    // The rig is the model's, which stands under the object's first child.
    const Ref<Animator> animator =
        transform()->childCount() > 0 ? transform()->child(0)->getComponentInChildren<Animator>() : nullptr;
    // Leaving before the clear below keeps the existing spots when there is no humanoid rig to
    // build new ones from.
    if (!animator || !animator->isHuman()) return;

    advancedSettings.weakSpots.clear();
    for (const BoneSpot& spot : boneSpots)
        if (const Ref<Transform> bone = animator->boneTransform(spot.bone))
            addWeakSpot(bone, spot.name, spot.multiplier, false);
    updateDamageReceivers();
}

void health::updateDamageReceivers()
{
    // Only spots that already have a receiver are touched: they are bound to this health, and none
    // is added.
    for (const auto& spot : advancedSettings.weakSpots)
        if (spot->spotTransform && spot->spotTransform->getComponent<characterDamageReceiver>())
            makeBodyPart(spot->spotTransform->object());
    Log::info("Damage receivers of {} have been updated", name());
}

void health::resetWeakSpotDamageMultipliers()
{
    for (const auto& spot : advancedSettings.weakSpots) {
        spot->damageMultiplier = 1;
        spot->killedWithOneShoot = false;
    }
}

void health::addDamageReceiversToRagdoll()
{
    if (!advancedSettings.haveRagdoll) return;

    for (const auto collider : getComponentsInChildren<Collider>())
        if (!collider->isTrigger() && !collider->getComponent<characterDamageReceiver>())
            makeBodyPart(collider->object());
    // Collects the receivers found now, those from before this call included.
    // removeDamageReceiversFromRagdoll destroys this whole list, and the logged number is its
    // size, not the number added.
    customDamageReceiverList = getComponentsInChildren<characterDamageReceiver>();
    Log::info("Damage receivers added to ragdoll {}", customDamageReceiverList.size());
}

void health::removeDamageReceiversFromRagdoll()
{
    if (!advancedSettings.haveRagdoll) return;

    for (const auto part : customDamageReceiverList) destroyNow(part);
    customDamageReceiverList.clear();
    Log::info("Damage receivers removed from ragdoll");
}

void health::setCustomTransformListDamageReceiver()
{
    for (const auto holder : customTransformListDamageReceiver)
        if (holder) makeBodyPart(holder->object());
    // The list is used up by this call, so a second one does nothing until it is filled again.
    customTransformListDamageReceiver.clear();
}

void health::updateCharacterDamageReceiverOnObject()
{
    for (const auto part : getComponentsInChildren<characterDamageReceiver>()) {
        part->setCharacter(object(), this);
        part->setIgnoreUseHealthAmountOnSpot(ignoreUseHealthAmountOnSpot);
    }
}

void health::getImpactListInfo()
{
    if (!impactDecalManager)
        impactDecalManager = TVN_Utils::findOrCreateMainManager<decalManager>(mainDecalManagerName);
    // Tested again because the lookup may yield nothing; the old list then stays. With a manager,
    // the list is read afresh on each call.
    if (impactDecalManager) impactDecalList = impactDecalManager->surfaceChoices();
}

}
