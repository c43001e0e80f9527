/*
 * Turns a copied weapon into a new one in a single pass of `buildWeapon`, which edits the object
 * in place, registers it and can save it as a template. Later steps rest on earlier ones: the old
 * name is read before it is overwritten, and the inventory step gives the firing component its
 * ammunition name before the template is written. A step that lacks an object or a link warns or
 * does nothing, and the build carries on.
 */
#include "weapons/firearms/firing/weaponBuilder.h"

#include "inventory/items/inventoryListManager.h"
#include "platform/assets/TemplateFile.h"
#include "weapons/firearms/firing/firearm/playerWeaponSystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"
#include "weapons/firearms/presentation/IKWeaponSystem.h"

namespace Torvane {

namespace {

/// "Compact Pistol" gives "compact_pistol": letters and digits, in lower case, with the blanks made underscores.
std::string templateFileName(std::string_view weaponName)
{
    // Other characters are dropped, and a run of blanks gives one underscore: "Mk  2!" becomes
    // "mk_2". A name made of symbols alone, such as "!!", comes out empty, which `createTemplate`
    // refuses.
    std::string name;
    for (const char character : weaponName) {
        // `std::isalnum` and `std::tolower` are undefined for negative values, which a plain char
        // can hold for non-ASCII bytes.
        const auto code = static_cast<unsigned char>(character);
        if (std::isalnum(code) || character == '-' || character == '_')
            name += static_cast<char>(std::tolower(code));
        else if (character == ' ' && !name.empty() && name.back() != '_')
            name += '_';
    }
    while (!name.empty() && name.back() == '_') name.pop_back();
    return name;
}

}

void weaponBuilder::checkWeaponBuilder(Ref<playerWeaponsManager> weaponsManager)
{
    // A null argument keeps the hub that is already set.
    if (weaponsManager) mainPlayerWeaponsManager = weaponsManager;
}

void weaponBuilder::buildWeapon()
{
    if (isPlaying()) return;
    if (weaponName.empty()) {
        Log::warning("WARNING: the weapon builder on {} has no name for the new weapon", object()->name());
        return;
    }

    // Goes before the part swap, so that a listed transform lying under an old part is moved out
    // before that part is destroyed.
    moveTransformsToNewMesh();
    swapParts();
    if (replaceArms) swapArms();
    applySettings();
    nameAndRegisterWeapon();
    addInventoryEntries();
    if (createWeaponTemplate) createTemplate();
    removePickupTemplate();
    weaponBuilt = true;
}

void weaponBuilder::moveTransformsToNewMesh()
{
    if (!newWeaponMeshParent) return;
    for (auto& moved : transformsToMoveToNewMesh) {
        if (moved) moved->setParent(newWeaponMeshParent);
    }
}

void weaponBuilder::swapParts()
{
    for (auto& part : partInfoList) {
        auto current = part->currentPartObject;
        if (!current) {
            Log::warning("WARNING: the part {} of the weapon builder on {} has no object", part->Name,
                         object()->name());
            continue;
        }

        // Removal wins over replacement: a part with both `removePart` and a new mesh is only
        // removed. Its event fires before the destruction, while the part still exists for the
        // listeners.
        if (part->removePart) {
            if (part->useEventOnPartDisabled) part->eventOnPartDisabled();
            destroyNow(current);
            part->currentPartObject = nullptr;
            continue;
        }
        if (!part->newPartMesh) continue;

        auto place = current->transform();
        auto replacement = instantiate(part->newPartMesh, place->position(), place->rotation(), place->parent());
        // When no copy could be made, the old part stays in place.
        if (!replacement) continue;
        replacement->setName(current->name());

        // The hands' grips on the part stay where they were, on its new mesh.
        for (auto& target : part->handIKTargetsOnPart) {
            if (target) target->setParent(replacement->transform());
        }
        // The old part goes last, since its place, its name and the grips under it were needed
        // until here.
        destroyNow(current);
        part->currentPartObject = replacement;
        if (part->useEventOnPartEnabled) part->eventOnPartEnabled();
    }
}

void weaponBuilder::swapArms()
{
    if (!newArmsModel) {
        Log::warning(
            "WARNING: no new arms were found, please, drop an arms model into the new arms field to assign it");
        return;
    }
    // Without current arms the new ones hang from the weapon itself, at its own position and
    // rotation.
    Ref<Transform> parent = currentArms ? currentArms->transform()->parent() : transform();
    const Vec3 position = currentArms ? currentArms->transform()->position() : transform()->position();
    const Quat rotation = currentArms ? currentArms->transform()->rotation() : transform()->rotation();
    auto arms = instantiate(newArmsModel, position, rotation, parent);
    if (currentArms) destroyNow(currentArms);
    currentArms = arms;
}

void weaponBuilder::applySettings()
{
    for (auto& setting : settingsInfoList) {
        // One entry can send both values, the bool first; with both flags off it sends nothing.
        if (setting->useBoolState) setting->eventToSetBoolState(setting->boolState);
        if (setting->useFloatValue) setting->eventToSetFloatValue(setting->floatValue);
    }
}

void weaponBuilder::nameAndRegisterWeapon()
{
    auto firing = getComponentInChildren<playerWeaponSystem>(Inactive::include);
    // The copy still carries the name of the weapon it was made from, whose pocket it joins.
    if (copiedWeaponName.empty() && firing) copiedWeaponName = firing->weaponSettings.Name;
    // Must follow the read above, or `copiedWeaponName` would pick up the new name. A copy of
    // "Rifle" built as "Carbine" asks the hub to put "Carbine" in the pocket of "Rifle".
    if (firing) firing->setWeaponSystemName(weaponName);
    object()->setName(weaponName);

    if (!mainPlayerWeaponsManager) {
        // Only a fallback: a hub set by hand or by `checkWeaponBuilder` is kept.
        if (auto weapon = getComponent<IKWeaponSystem>()) mainPlayerWeaponsManager = weapon->weaponsManager;
    }
    if (mainPlayerWeaponsManager && !copiedWeaponName.empty()) {
        mainPlayerWeaponsManager->addWeaponToSamePocket(weaponName, copiedWeaponName);
    }
    Log::info("New Weapon Built: " + weaponName);
}

void weaponBuilder::addInventoryEntries()
{
    if (!addWeaponToInventory && !addAmmoToInventory) return;
    auto catalogue = findInScene<inventoryListManager>(Inactive::include);
    if (!catalogue) {
        Log::warning("WARNING: no inventory list manager found in the scene, so {} was not added to the inventory",
                     weaponName);
        return;
    }
    auto add = [&](std::string categoryName, Shared<inventoryInfo> entry) {
        const int category = catalogue->getInventoryCategoryIndexByName(categoryName);
        // A negative index means that the category was not found; the entry is then left out
        // rather than filed elsewhere.
        if (category < 0) {
            Log::warning("WARNING: the inventory has no category {} for {}", categoryName, entry->Name);
            return;
        }
        // The name is moved only here, after the lookup and the warning have used it.
        entry->categoryName = std::move(categoryName);
        catalogue->addNewInventoryObject(category, entry);
    };

    // An entry whose name is already in the catalogue is left as it is, so building twice under
    // one name adds no duplicate.
    if (addWeaponToInventory && !catalogue->existInventoryInfoFromName(weaponName)) {
        auto weapon = makeShared<inventoryInfo>();
        weapon->Name = weaponName;
        weapon->amount = 1;
        weapon->isWeapon = true;
        weapon->canBeSold = canBeSold;
        weapon->vendorPrice = vendorPrice;
        weapon->sellPrice = sellPrice;
        add(weaponsCategoryName, weapon);
    }
    // "Carbine" gives "Carbine Ammo". The same string names the entry and goes to the firing
    // component, because the weapon finds its rounds by that name.
    const std::string ammoName = weaponName + " Ammo";
    if (addAmmoToInventory && !catalogue->existInventoryInfoFromName(ammoName)) {
        auto ammo = makeShared<inventoryInfo>();
        ammo->Name = ammoName;
        ammo->amount = ammoAmount;
        add(ammoCategoryName, ammo);
        if (auto firing = getComponentInChildren<playerWeaponSystem>(Inactive::include)) {
            firing->setWeaponSystemAmmoName(ammoName);
        }
    }
    catalogue->updateSingleInventoryList();
}

void weaponBuilder::createTemplate()
{
    const std::string name = templateFileName(weaponName);
    if (name.empty()) {
        Log::warning("WARNING: the weapon name {} gives no file name for its template", weaponName);
        return;
    }
    // The weapon was copied from a template, which a new one of the same path would overwrite.
    const std::string copiedFrom = Assets::templateOf(*object());
    // With the folder "weapons/usable" and the weapon "Compact Pistol", the path compared is
    // "weapons/usable/compact_pistol".
    if (copiedFrom == usableWeaponsFolder + "/" + name) {
        Log::warning("WARNING: {} was not written over the template {} that it was made from", weaponName, copiedFrom);
        return;
    }
    // An empty result means that nothing was written, and `weaponTemplatePath` then keeps its
    // former value.
    if (const std::optional<std::string> written = Assets::saveTemplate(*object(), usableWeaponsFolder, name)) {
        weaponTemplatePath = *written;
        if (showDebugPrint) Log::info("The template of {} is {}, made from {}", weaponName, *written, copiedFrom);
    }
}

void weaponBuilder::removePickupTemplate()
{
    // The link came along with the copy and belongs to the weapon it was made from, so it is
    // emptied.
    if (auto weapon = getComponent<IKWeaponSystem>()) weapon->weaponTemplateModel = nullptr;
}

}
