/*
 * Builds new objects and inventory entries out of existing ones: a ragdoll that can be sliced, a
 * renamed copy of a mesh piece, and the ammo entry for a weapon. The ragdoll is put together on a
 * copy of the character, joints first and slicing parts after them. The ammo path makes its checks
 * before it changes the catalogue, then links ammo and weapon to each other.
 */
#include "character/builders/ragdollBuilder.h"
#include "core/utilities/TVN_Utils.h"
#include "inventory/items/inventoryListManager.h"
#include "melee/slicing/simpleSliceSystem.h"
#include "melee/slicing/surfaceToSlice.h"

namespace Torvane {

namespace {

Ref<inventoryListManager> findInventoryList()
{
    return TVN_Utils::findOrCreateMainManager<inventoryListManager>("Main Inventory Manager");
}

Shared<inventoryInfo> describeAmmo(const TVN_Utils::WeaponAmmo& ammo)
{
    // Names, mesh, icon, description and amount come from the caller, while weight, prices and
    // flags are the same for any ammo. The object to combine with is not set here;
    // createInventoryWeaponAmmo fills it in.
    const auto entry = makeShared<inventoryInfo>();
    entry->Name = ammo.ammoName;
    entry->categoryName = ammo.ammoCategoryName;
    entry->inventoryGameObject = ammo.mesh;
    entry->icon = ammo.icon;
    entry->objectInfo = ammo.description;
    entry->amountPerUnit = ammo.amountPerPickup;
    entry->storeTotalAmountPerUnit = true;
    entry->weight = 5;

    entry->canBeDropped = true;
    entry->canBeDiscarded = true;
    entry->canBeExamined = true;

    entry->canBeSold = true;
    entry->sellPrice = 1000;
    entry->vendorPrice = 500;

    entry->canBeCombined = true;
    entry->useNewBehaviorOnCombine = true;
    entry->useOneUnitOnNewBehaviourCombine = true;
    entry->newBehaviorOnCombineMessage = "-OBJECT- refilled with -AMOUNT- projectiles";
    return entry;
}

void linkWeaponToAmmo(inventoryListManager& catalogue, inventoryInfo& weapon, std::string_view ammoName)
{
    // Searches by name instead of taking the new entry, which also shows whether the entry reached
    // the catalogue. Without an entry or its mesh, the weapon is left unchanged.
    const auto ammo = catalogue.getInventoryInfoFromCategoryListByName(ammoName);
    Log::info("Inventory info for the new ammo created {}{}", ammoName, ammo ? " found" : " not found");

    if (!ammo || !ammo->inventoryGameObject) {
        Log::info("New ammo inventory object not found to assign");
        return;
    }
    Log::info("New ammo inventory object found, assigning to the weapon to combine the ammo");
    weapon.canBeCombined = true;
    weapon.objectToCombine = ammo->inventoryGameObject;
}

void addRagdoll(Ref<SceneObject> body)
{
    // One joint anywhere in the body is taken as proof of a finished ragdoll, and keeps a second
    // set from being built on top of it.
    if (body->getComponentInChildren<CharacterJoint>()) {
        Log::info("Ragdoll was already configured for this prefab");
        return;
    }

    const auto builder = body->addComponent<ragdollBuilder>();
    builder->getAnimator(body->getComponentInChildren<Animator>());
    if (builder->createRagdoll()) Log::info("Ragdoll prefab created {}", body->name());
    // The builder is just a tool for this step, so it is removed even when createRagdoll reports
    // failure.
    destroyNow(builder);
}

}

Ref<SceneObject> TVN_Utils::createSliceRagdollPrefab(Ref<SceneObject> characterMesh, Ref<Material> sliceMaterial,
                                                     bool setTagOnSkeletonRigidbodies, std::string skeletonTag)
{
    if (!characterMesh) return nullptr;

    const Ref<SceneObject> body = instantiate(characterMesh, Vec3::zero, Quat::identity);
    body->setName(characterMesh->name() + " Ragdoll (With Slice System)");
    addRagdoll(body);

    const auto surface = body->getOrAddComponent<surfaceToSlice>();
    surface->objectIsCharacter = true;

    const auto slicing = body->getOrAddComponent<simpleSliceSystem>();
    // The surface and material are set before the search for body parts, and tagging follows the
    // search because it works on the parts found.
    slicing->mainSurfaceToSlice = surface;
    slicing->infillMaterial = sliceMaterial;
    slicing->searchBodyParts();
    if (setTagOnSkeletonRigidbodies) slicing->setTagOnBodyParts(std::move(skeletonTag));

    // Runs after the ragdoll is built, so that colliders and rigidbodies added by the builder are
    // included. Non-kinematic bodies are moved by physics.
    for (Ref<Collider> collider : body->getComponentsInChildren<Collider>()) collider->setEnabled(true);
    for (Ref<Rigidbody> part : body->getComponentsInChildren<Rigidbody>()) part->setKinematic(false);

    // The body is handed over only outside play mode. During play it is destroyed and the caller
    // gets null, the same result as for a missing mesh.
    if (!isPlaying()) return body;
    destroyNow(body);
    return nullptr;
}

Ref<SceneObject> TVN_Utils::createPieceMeshesObjectsFromSetByName(Ref<SceneObject> piece, std::string newName)
{
    if (!piece) return nullptr;

    const Ref<SceneObject> copy = instantiate(piece, piece->transform()->position(), piece->transform()->rotation());
    copy->setName(std::move(newName));
    copy->setActive(true);

    // Replaces the first skinned renderer found with a plain one on the same object, so the piece
    // no longer depends on bones. A piece without one is returned as a simple copy.
    if (const auto skinned = copy->getComponentInChildren<SkinnedMeshRenderer>()) {
        const auto plain = skinned->object()->addComponent<MeshRenderer>();
        plain->setMesh(skinned->mesh());
        // Each slot gets its own copy of the material, so later changes to the piece don't show on
        // the source. The old renderer is destroyed after the loop because the loop still reads
        // from it.
        for (int slot = 0; slot < skinned->materialCount(); ++slot)
            plain->setMaterialAt(slot, skinned->sharedMaterial(slot)->copy());
        destroyNow(skinned);
    }
    return copy;
}

void TVN_Utils::createInventoryWeaponAmmo(const WeaponAmmo& ammo)
{
    const auto catalogue = findInventoryList();
    if (!catalogue) return;

    // Names must be unique in the catalogue, so a repeated call for the same ammo ends here
    // without changing anything.
    if (catalogue->existInventoryInfoFromName(ammo.ammoName)) {
        Log::info("Ammo inventory object {} already exists", ammo.ammoName);
        return;
    }

    const int category = catalogue->getInventoryCategoryIndexByName(ammo.ammoCategoryName);
    // Index 0 is a valid category; a negative index means not found.
    if (category < 0) {
        Log::warning("Category {} not found in inventory list manager", ammo.ammoCategoryName);
        return;
    }
    Log::info("Category {} found in inventory list manager", ammo.ammoCategoryName);

    const auto weapon = catalogue->getInventoryInfoFromCategoryListByName(ammo.weaponName);
    if (!weapon) {
        Log::warning("WARNING: Weapon inventory prefab {}"
                     " not found, make sure that weapon is configured in the Inventory List Manager",
                     ammo.weaponName);
        return;
    }

    const auto entry = describeAmmo(ammo);
    // This is the link from ammo to weapon. The opposite link looks the ammo up in the catalogue,
    // so the entry must be added before linkWeaponToAmmo runs.
    entry->objectToCombine = weapon->inventoryGameObject;
    catalogue->addNewInventoryObject(category, entry);
    linkWeaponToAmmo(*catalogue, *weapon, ammo.ammoName);
    catalogue->updateInventoryList();
}

bool TVN_Utils::checkIfInventoryObjectNameExits(std::string_view objectName)
{
    const auto catalogue = findInventoryList();
    return catalogue && catalogue->existInventoryInfoFromName(objectName);
}

}
