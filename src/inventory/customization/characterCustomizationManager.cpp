/*
 * Shows and hides the character's pieces, accessories and base body parts, and sets its blend
 * shapes. What is worn is kept by name in currentPiecesList and currentAccessoriesList, apart from
 * what is visible: a worn object may be hidden by a helmet or by first person. In first person,
 * changes therefore go into the lists, and checkCameraViewToFirstOrThirdPerson(false) later builds
 * the visible look from them. Equipping takes two calls, setObjectState for the object itself and
 * then checkEquippedStateOnObject for what it covers. Templates go through
 * setCustomizationFromTemplate, which applies their options one by one.
 */
#include "inventory/customization/characterCustomizationManager.h"

#include "core/utilities/TVN_Utils.h"
#include "inventory/customization/characterAspectCustomizationTemplate.h"

namespace Torvane {

using objectInfo = characterCustomizationManager::characterObjectInfo;
using groupInfo = characterCustomizationManager::characterObjectTypeInfo;

namespace {

// An entry without a scene object counts as hidden.
bool shown(const objectInfo& element)
{
    return element.elementObject && element.elementObject->activeSelf();
}

void setShown(const objectInfo& element, bool state)
{
    if (element.elementObject) element.elementObject->setActive(state);
}

/// Every entry of every group, groups first, in list order.
template <class Visit> void forEachEntry(const List<Shared<groupInfo>>& groups, Visit visit)
{
    for (const Shared<groupInfo>& group : groups) {
        if (!group) continue;
        for (const Shared<objectInfo>& element : group->characterObjectInfoList)
            if (element) visit(*group, *element);
    }
}

template <class Visit> void forEachBasePart(const groupInfo& base, Visit visit)
{
    for (const Shared<objectInfo>& part : base.characterObjectInfoList)
        if (part) visit(*part);
}

/// Adds the name when absent and removes it when present, as `add` asks.
void keepInList(List<std::string>& list, const std::string& name, bool add)
{
    if (add)
        list.addOnce(name);
    else
        list.remove(name);
}

}

// Tests the name list and not the mesh, so a hidden piece can still be worn. Entries that share a
// name are worn together.
bool characterCustomizationManager::isWorn(const characterObjectInfo& piece) const
{
    return currentPiecesList.contains(piece.Name);
}

bool characterCustomizationManager::isWornAccessory(const characterObjectInfo& accessory) const
{
    return currentAccessoriesList->contains(accessory.Name);
}

// Switching one object

bool characterCustomizationManager::setObjectState(bool boolValue, std::string objectName, bool disableOtherObjects,
                                                   std::string categoryOfObjectsToDisable, bool equippingObject)
{
    if (showDebugPrint) Log::info("Setting {} {}", objectName, boolValue);

    if (disableOtherObjects) {
        // What is worn but hidden (under a helmet, or in first person) is taken off too: left on, it would come back
        // beside the new one when the helmet came off.
        const auto hideOthers = [&](const List<Shared<groupInfo>>& groups, List<std::string>& worn) {
            forEachEntry(groups, [&](const groupInfo& group, const objectInfo& element) {
                if (group.categoryName != categoryOfObjectsToDisable) return;
                // In first person visibility says nothing about what is worn, so the list alone
                // decides. In third person a visible object counts even when the list does not
                // have it, such as one that was active from the start.
                const bool present = worn.contains(element.Name) || (!firstPersonMode() && shown(element));
                if (!present) return;
                setShown(element, false);
                worn.remove(element.Name);
            });
        };
        // Pieces and accessories may share a category, so both are cleared. This happens whether
        // the object is then switched on or off.
        hideOthers(characterObjectTypeInfoList, currentPiecesList);
        hideOthers(characterAccessoriesTypeInfoList, *currentAccessoriesList);
    }

    bool pieceFound = false;
    // The search goes on after a match, so all entries of that name are switched.
    forEachEntry(characterObjectTypeInfoList, [&](const groupInfo&, const objectInfo& piece) {
        if (piece.Name != objectName) return;
        pieceFound = true;
        // Only the list changes in first person; the mesh follows when the view goes back to third
        // person.
        if (firstPersonMode()) {
            if (isWorn(piece) || boolValue) keepInList(currentPiecesList, piece.Name, boolValue);
        } else if (equippingObject || shown(piece) != boolValue) {
            setShown(piece, boolValue);
            keepInList(currentPiecesList, piece.Name, boolValue);
        }
    });
    // A name found among the pieces is not looked for among the accessories. The result is false
    // only when neither has it.
    if (pieceFound) return true;

    bool accessoryFound = false;
    forEachEntry(characterAccessoriesTypeInfoList, [&](const groupInfo& group, const objectInfo& accessory) {
        if (accessory.Name != objectName) return;
        accessoryFound = true;
        if (firstPersonMode()) {
            if (isWornAccessory(accessory) || boolValue) keepInList(*currentAccessoriesList, accessory.Name, boolValue);
        } else if (shown(accessory) != boolValue) {
            setShown(accessory, boolValue);
            keepInList(*currentAccessoriesList, accessory.Name, boolValue);
            // A piece worn over it (a helmet over new hair) still covers it.
            if (boolValue) checkDisableAccessoryByNameAndCategory(group.categoryName, accessory.Name);
        }
    });
    return accessoryFound;
}

// Applies what a piece covers when it goes on (`state` true) or off: accessories of its type
// first, then the base body parts of its type, then those of its extra types. The piece's own mesh
// is left to setObjectState.
void characterCustomizationManager::checkEquippedStateOnObject(bool state, std::string objectName,
                                                               std::string categoryName)
{
    // The cover rules come from the last entry whose name is part of the given one: "Iron Helmet Red" takes those of
    // "Iron Helmet".
    Shared<objectInfo> rules;
    for (const Shared<groupInfo>& group : characterObjectTypeInfoList) {
        if (!group) continue;
        for (const Shared<objectInfo>& piece : group->characterObjectInfoList)
            if (piece && piece->typeName == categoryName && objectName.find(piece->Name) != std::string::npos)
                rules = piece;
    }
    // A default entry takes the place of a missing one, so the steps below need no null checks.
    const objectInfo none;
    const objectInfo& cover = rules ? *rules : none;

    if (cover.disableAccesoriesSameTypeName) {
        forEachEntry(characterAccessoriesTypeInfoList, [&](const groupInfo& group, const objectInfo& accessory) {
            if (!isWornAccessory(accessory) || accessory.typeName != categoryName) return;
            // The custom list narrows only the covering. When the piece comes off, worn
            // accessories of the type are shown again whatever their group.
            if (state && cover.useCustomAccessoryTypeListToDisable &&
                !cover.customAccessoryTypeListToDisable.contains(group.categoryName))
                return;
            // An accessory is switched when it is visible and must be covered, or hidden and must
            // come back. In first person the second case is left out, as nothing may appear there.
            if (shown(accessory) == state && !(firstPersonMode() && !state)) setShown(accessory, !state);
        });
    }

    // Taking a piece off always gives false here, so the base parts are shown again. Putting one
    // on hides them unless the piece is marked to leave them visible.
    const bool hide = state && !cover.ignoreDisableSameTypeName;
    setBaseTypeByRule(categoryName, hide, cover.elementObject);

    // The extra types need an entry with exactly this name, while the rules above accept an entry
    // whose name is just a part of it.
    const List<std::string> extraTypes = getExtraTypeNameListObjectByName(objectName);
    for (const std::string& typeName : extraTypes) setBaseTypeByRule(typeName, hide, nullptr);
}

/// Hides (or shows again) the base parts of a type, leaving the covering piece's own object alone.
void characterCustomizationManager::setBaseTypeByRule(std::string_view typeName, bool hide, Ref<SceneObject> exception)
{
    forEachBasePart(mainCharacterBaseInfo, [&](const objectInfo& part) {
        // Skips parts of other types, parts already in the wanted state, and, in first person,
        // parts that would be shown.
        if (part.typeName != typeName || shown(part) != hide || !(hide || !firstPersonMode())) return;
        if (hide && exception && part.elementObject == exception) return;
        setShown(part, !hide);
    });
}

// The head shown for a close-up

void characterCustomizationManager::enableOrDisableHeadTemporaly(bool state)
{
    // A repeated call with the same state must stop here: a second start would read the head that
    // the first one showed and take it for the original state.
    if (state == headActiveTemporaly) return;
    headActiveTemporaly = state;

    const Ref<SceneObject> head = getMainCharacterBaseInfoObjectByTypeName(headObjectName);
    if (state) {
        // Remembers whether the head was visible, so that the end of the close-up hides it only if
        // it was hidden before.
        headActivePreviously = head && head->activeSelf();
        if (head && !headActivePreviously) head->setActive(true);
    } else if (!headActivePreviously && head && head->activeSelf()) {
        head->setActive(false);
    }

    // Without a worn piece of the head's type nothing was covering the head, so pieces and
    // accessories can stay as they are.
    if (!isObjectTypeOnCurrentPiecesList(headObjectName)) return;

    forEachEntry(characterObjectTypeInfoList, [&](const groupInfo&, const objectInfo& piece) {
        if (!isWorn(piece) || piece.typeName != headObjectName) return;
        // At the start a visible head piece is hidden. At the end it is shown again, except in
        // first person.
        if (shown(piece) == state && (state || !firstPersonMode())) setShown(piece, !state);
    });

    forEachEntry(characterAccessoriesTypeInfoList, [&](const groupInfo& group, const objectInfo& accessory) {
        if (!isWornAccessory(accessory) || !objectsOnHeadList.contains(group.Name)) return;
        // At the start hidden accessories appear, except in first person. At the end the visible
        // ones are checked again, since the head piece is back and may cover them.
        if (shown(accessory) == state || (state && firstPersonMode())) return;
        if (state)
            setShown(accessory, true);
        else
            setShown(accessory,
                     !firstPersonMode() && checkIfAccessoryCanRemainActive(accessory.typeName, group.categoryName));
    });
}

// Accessory rules

void characterCustomizationManager::checkDisableAccessoryByNameAndCategory(std::string categoryName,
                                                                           std::string accessoryName)
{
    // Hides an accessory that a worn piece covers, and never shows one. It is called after an
    // accessory was shown, to put the cover rules back in force.
    Shared<objectInfo> accessory;
    const groupInfo* accessoryGroup = nullptr;
    for (const Shared<groupInfo>& group : characterAccessoriesTypeInfoList) {
        if (!group || group->categoryName != categoryName) continue;
        for (const Shared<objectInfo>& element : group->characterObjectInfoList)
            if (element && element->Name == accessoryName) {
                accessory = element;
                accessoryGroup = group.get();
            }
    }
    // An accessory without a type cannot be matched with a piece, so nothing covers it.
    if (!accessory || accessory->typeName.empty()) return;

    forEachEntry(characterObjectTypeInfoList, [&](const groupInfo&, const objectInfo& piece) {
        if (!isWorn(piece) || piece.typeName != accessory->typeName || !piece.disableAccesoriesSameTypeName) return;
        // Without a custom list a piece covers all accessories of its type. With a list holding
        // only "Hair", it would hide an accessory of the "Hair" category and leave one of "Beard"
        // visible.
        const bool listed = !piece.useCustomAccessoryTypeListToDisable ||
                            piece.customAccessoryTypeListToDisable.contains(accessoryGroup->categoryName);
        if (listed && shown(*accessory)) setShown(*accessory, false);
    });
}

bool characterCustomizationManager::checkIfAccessoryCanRemainActive(std::string typeName,
                                                                    std::string accessoryCategoryName) const
{
    // The first worn piece of the type that disables accessories decides. The answer is true only
    // if that piece has a custom list and the accessory's category is not in it; with no such
    // piece it is false.
    for (const Shared<groupInfo>& group : characterObjectTypeInfoList) {
        if (!group) continue;
        for (const Shared<objectInfo>& piece : group->characterObjectInfoList) {
            if (!piece || !isWorn(*piece) || piece->typeName != typeName || !piece->disableAccesoriesSameTypeName)
                continue;
            if (!piece->useCustomAccessoryTypeListToDisable) return false;
            return !piece->customAccessoryTypeListToDisable.contains(accessoryCategoryName);
        }
    }
    return false;
}

// First and third person

void characterCustomizationManager::checkCameraViewToFirstOrThirdPerson(bool state)
{
    // `state` is true for first person, where all is hidden, and false for third person, where the
    // look is rebuilt from the lists of worn names.
    if (!characterCustomizationEnabled) return;

    // The whole body is shown first, and the loop below then hides the parts under worn pieces. In
    // the other order the body would show through the clothes.
    if (!state) setMainCharacterBaseInfoFullActiveState(true);

    forEachEntry(characterObjectTypeInfoList, [&](const groupInfo&, const objectInfo& piece) {
        if (!isWorn(piece)) return;
        // Visible while it should be hidden, or hidden while it should be visible: both are the
        // case when the two values are equal.
        if (shown(piece) == state) setShown(piece, !state);
        if (state || piece.ignoreDisableSameTypeName) return;
        const Ref<SceneObject> basePart = getMainCharacterBaseInfoObjectByTypeName(piece.typeName);
        // A piece may use the base part's own object. Hiding that would hide the piece just shown.
        if (basePart && basePart != piece.elementObject) basePart->setActive(false);
    });

    forEachEntry(characterAccessoriesTypeInfoList, [&](const groupInfo& group, const objectInfo& accessory) {
        if (!isWornAccessory(accessory)) return;
        if (shown(accessory) == state) setShown(accessory, !state);
        // The accessory was shown without regard to what covers it, so a worn helmet must be given
        // the chance to hide it again.
        if (!state) checkDisableAccessoryByNameAndCategory(group.categoryName, accessory.Name);
    });

    if (state) setMainCharacterBaseInfoFullActiveState(false);
    keepAllCharacterMeshesDisabledActive = state;
}

// Aspect templates

void characterCustomizationManager::setCustomizationFromTemplate(Ref<characterAspectCustomizationTemplate> templateInfo,
                                                                 bool isFullSet)
{
    if (!templateInfo) return;
    if (showDebugPrint) Log::info("Applying the aspect {}", templateInfo->Name);

    // A full set starts from the bare body. That is why setCustomizationFromOptionInfo does not
    // clear categories for it, which would also remove what earlier options of the same set had
    // put on.
    if (isFullSet) resetAllCharacterObjectstoMainBaseModel();

    // Options are applied in list order, so a later one wins where two concern the same object or
    // blend shape.
    for (const Shared<characterCustomizationTypeInfo>& typeInfo : templateInfo->characterCustomizationTypeInfoList) {
        if (!typeInfo) continue;
        for (const Shared<characterCustomizationInfo>& option : typeInfo->characterCustomizationInfoList)
            if (option) setCustomizationFromOptionInfo(*option, isFullSet);
    }
}

void characterCustomizationManager::setCustomizationFromOptionInfo(const characterCustomizationInfo& optionInfo,
                                                                   bool isFullSet)
{
    const bool forAccessories = optionInfo.typeName == accessoriesCategoryName;
    const bool forPieces = !forAccessories && optionInfo.typeName == objectCategoryName;
    if (!forAccessories && !forPieces) {
        // The -1 stands for no slider, so the template's weight is not scaled. An option of an
        // unknown type is ignored.
        if (optionInfo.typeName == blendShapesCategoryName)
            setBlendShapeValue(optionInfo.Name, optionInfo.floatValue, optionInfo.useRandomFloatValue, -1);
        return;
    }

    const List<Shared<groupInfo>>& groups =
        forAccessories ? characterAccessoriesTypeInfoList : characterObjectTypeInfoList;
    List<std::string>& worn = forAccessories ? *currentAccessoriesList : currentPiecesList;

    for (const Shared<groupInfo>& group : groups) {
        if (!group) continue;
        const List<Shared<objectInfo>>& elements = group->characterObjectInfoList;

        // Outside a full set, the visible objects of the option's category are taken off first, so
        // the new one replaces them. This does not depend on whether the option itself shows or
        // hides.
        if (!isFullSet && group->categoryName == optionInfo.categoryName) {
            for (const Shared<objectInfo>& element : elements) {
                if (!element || !shown(*element)) continue;
                setShown(*element, false);
                worn.remove(element->Name);
            }
        }

        // The draw gives 0 or 1 and is made anew for each group, before it is known whether the
        // group holds the option. Moving it would change the sequence of later random numbers.
        const bool value = optionInfo.useRandomBoolValue ? Random::range(0, 2) == 1 : optionInfo.boolValue;
        // `Name` means a group for multiple elements and for a random draw, but a single object
        // otherwise. If both flags are set, the whole group is switched and nothing is drawn.
        if (optionInfo.multipleElements) {
            if (group->Name != optionInfo.Name) continue;
            for (const Shared<objectInfo>& element : elements)
                if (element) setObjectOnGroupFromOption(*element, forAccessories, value);
        } else if (!optionInfo.useRandomObjectFromCategoryName) {
            for (const Shared<objectInfo>& element : elements)
                if (element && element->Name == optionInfo.Name)
                    setObjectOnGroupFromOption(*element, forAccessories, value);
        } else if (group->Name == optionInfo.Name && !elements.empty()) {
            const Shared<objectInfo>& drawn = elements[Random::range(0, elements.size())];
            if (drawn) setObjectOnGroupFromOption(*drawn, forAccessories, value);
        }
    }

    // An accessory named by the option has just been shown without a look at the worn pieces, so
    // the cover rules are applied to it afterwards.
    if (forAccessories) checkDisableAccessoryByNameAndCategory(optionInfo.categoryName, optionInfo.Name);
}

void characterCustomizationManager::setObjectOnGroupFromOption(const characterObjectInfo& element, bool isAccessory,
                                                               bool value)
{
    // In first person an object may be hidden but not shown. The list is updated in both cases, so
    // it appears with the return to third person.
    if (!(firstPersonMode() && value)) setShown(element, value);
    if (isAccessory) {
        checkCurrentAccessoriesList(element.Name, value);
        return;
    }
    checkCurrentPieceList(element.Name, value);
    if (element.ignoreDisableSameTypeName) return;
    // Hidden whether the piece goes on or off, as the designer's templates expect.
    const Ref<SceneObject> basePart = getMainCharacterBaseInfoObjectByTypeName(element.typeName);
    if (basePart && basePart != element.elementObject) basePart->setActive(false);
}

// Blend shapes

void characterCustomizationManager::setBlendShapeValue(std::string blendShapeName, float blendShapeValue,
                                                       bool useRandomFloatValue, float sliderMaxValue)
{
    // Each entry of the name starts from the weight that the one before it was given, so a scaled slider scales again
    // at every entry; the wardrobe's sliders run to their shapes' highest weight, so that the scale is 1 and every part
    // of the body takes the same weight. A random weight is drawn for each entry within its own limits, and a set
    // weight takes nothing from the random source.
    float value = blendShapeValue;
    for (const Shared<characterBlendShapeTypeInfo>& group : characterBlendShapeTypeInfoList) {
        if (!group) continue;
        for (const Shared<characterBlendShapeInfo>& shape : group->characterBlendShapeInfoList) {
            if (!shape || shape->Name != blendShapeName) continue;
            const Vec2 limits = shape->blendShapeLimits;
            float weight = value;
            // A slider without a range cannot be scaled; its value is taken as it stands.
            if (sliderMaxValue > -1 && sliderMaxValue != 0) weight *= limits.y / sliderMaxValue;
            if (useRandomFloatValue) {
                weight = Random::range(limits.x, limits.y);
            } else {
                // std::clamp needs its lower bound first, so limits entered in reverse order are
                // sorted here.
                weight = std::clamp(weight, std::min(limits.x, limits.y), std::max(limits.x, limits.y));
            }
            if (group->mainSkinnedMeshRenderer)
                group->mainSkinnedMeshRenderer->setBlendShapeWeight(shape->blendShapeIndex, weight);
            value = weight;
        }
    }
}

// The reverse of the scaling in setBlendShapeValue, read from the first entry of that name. It
// returns -1 when there is none, which callers use to tell that the shape is missing.
float characterCustomizationManager::getBlendShapeValue(std::string blendShapeName, float sliderMaxValue)
{
    for (const Shared<characterBlendShapeTypeInfo>& group : characterBlendShapeTypeInfoList) {
        if (!group) continue;
        for (const Shared<characterBlendShapeInfo>& shape : group->characterBlendShapeInfoList) {
            if (!shape || shape->Name != blendShapeName) continue;
            const float weight = group->mainSkinnedMeshRenderer
                                     ? group->mainSkinnedMeshRenderer->blendShapeWeight(shape->blendShapeIndex)
                                     : 0;
            const float highest = shape->blendShapeLimits.y;
            // Either zero would lead to a division by zero below, so the weight is returned
            // unscaled.
            if (highest == 0 || sliderMaxValue == 0) return weight;
            // A weight of 50 with a highest weight of 100 and a slider maximum of 10 gives 50 /
            // (100 / 10) = 5.
            return weight / (highest / sliderMaxValue);
        }
    }
    return -1;
}

Shared<List<Shared<characterCustomizationManager::temporalBlendshapeInfo>>>
characterCustomizationManager::getTemporalBlendshapeInfoList()
{
    // The same list object is refilled, so whoever holds it from an earlier call sees the new
    // weights.
    temporalBlendshapeInfoList->clear();
    for (const Shared<characterBlendShapeTypeInfo>& group : characterBlendShapeTypeInfoList) {
        if (!group) continue;
        for (const Shared<characterBlendShapeInfo>& shape : group->characterBlendShapeInfoList) {
            if (!shape) continue;
            const float weight = group->mainSkinnedMeshRenderer
                                     ? group->mainSkinnedMeshRenderer->blendShapeWeight(shape->blendShapeIndex)
                                     : 0;
            temporalBlendshapeInfoList->add(
                share(temporalBlendshapeInfo{.Name = shape->Name, .blendShapeValue = weight}));
        }
    }
    return temporalBlendshapeInfoList;
}

void characterCustomizationManager::setBlendshapeList(const List<Shared<temporalBlendshapeInfo>>& newList)
{
    // A copy: the list may be the manager's own, which a store refills.
    const List<Shared<temporalBlendshapeInfo>> records = newList;
    for (const Shared<temporalBlendshapeInfo>& record : records)
        if (record) setBlendShapeValue(record->Name, record->blendShapeValue, false, -1);
}

void characterCustomizationManager::setCurrentAccessoriesList(Shared<List<std::string>> newList)
{
    if (!newList) return;
    // What the new list leaves out is taken off: a load would otherwise show the saved hair beside the first one.
    forEachEntry(characterAccessoriesTypeInfoList, [&](const groupInfo&, const objectInfo& accessory) {
        if (isWornAccessory(accessory) && !newList->contains(accessory.Name) && shown(accessory))
            setShown(accessory, false);
    });
    // The list itself is taken over, not its contents, so later changes are seen by the caller
    // too. The loop above has to run before this, since it compares the old list with the new one.
    currentAccessoriesList = newList;
    forEachEntry(characterAccessoriesTypeInfoList, [&](const groupInfo& group, const objectInfo& accessory) {
        if (!currentAccessoriesList->contains(accessory.Name)) return;
        // In first person the accessory is only listed as worn, and appears with the return to
        // third person.
        if (!shown(accessory) && !firstPersonMode()) setShown(accessory, true);
        checkDisableAccessoryByNameAndCategory(group.categoryName, accessory.Name);
    });
}

// Look-ups

bool characterCustomizationManager::checkIfObjectAlreadyOnCurrentPiecesList(std::string pieceName) const
{
    return currentPiecesList.contains(pieceName);
}

// Compares the typeName of the piece, not the category of its group, and returns the first worn
// match or an empty string.
std::string characterCustomizationManager::getArmorClothPieceByName(std::string categoryName) const
{
    for (const Shared<groupInfo>& group : characterObjectTypeInfoList) {
        if (!group) continue;
        for (const Shared<objectInfo>& piece : group->characterObjectInfoList)
            if (piece && isWorn(*piece) && piece->typeName == categoryName) return piece->Name;
    }
    return {};
}

void characterCustomizationManager::onCreate()
{
    leaveOutMissingParts();
}

void characterCustomizationManager::leaveOutMissingParts()
{
    // A model that lacks some of the parts that the lists name, such as a plain body as the player, wears the rest:
    // the others are left out, so that nothing offers them, and named once.
    List<std::string> missing;
    const auto leaveOut = [&](List<Shared<objectInfo>>& list) {
        list.removeIf([&](const Shared<objectInfo>& element) {
            // Null entries stay in the list, since the loops over it skip them. Only entries whose
            // object is missing are removed and reported.
            if (!element || element->elementObject) return false;
            missing.add(element->Name);
            return true;
        });
    };
    leaveOut(mainCharacterBaseInfo.characterObjectInfoList);
    for (const List<Shared<groupInfo>>* groups : {&characterObjectTypeInfoList, &characterAccessoriesTypeInfoList})
        for (const Shared<groupInfo>& group : *groups)
            if (group) leaveOut(group->characterObjectInfoList);
    // Without a renderer a group's weights can be neither set nor read. Once it is gone,
    // getBlendShapeValue finds none of its shapes unless another group has them.
    characterBlendShapeTypeInfoList.removeIf(
        [&](const Shared<characterBlendShapeTypeInfo>& group) { return !group || !group->mainSkinnedMeshRenderer; });
    if (!missing.empty())
        Log::warning("The model of {} has no {}: the wardrobe leaves them out", path(), Strings::join(missing, ", "));
}

// Looks among pieces and accessories, not among the base body parts.
bool characterCustomizationManager::hasPart(std::string name) const
{
    bool found = false;
    for (const List<Shared<groupInfo>>* groups : {&characterObjectTypeInfoList, &characterAccessoriesTypeInfoList})
        forEachEntry(*groups, [&](const groupInfo&, const objectInfo& element) {
            found = found || (element.Name == name && element.elementObject);
        });
    return found;
}

// Unlike getArmorClothPieceByName, this goes by name and does not ask whether the piece is worn.
std::string characterCustomizationManager::getArmorClothCategoryByName(std::string objectName) const
{
    for (const Shared<groupInfo>& group : characterObjectTypeInfoList) {
        if (!group) continue;
        for (const Shared<objectInfo>& piece : group->characterObjectInfoList)
            if (piece && piece->Name == objectName) return piece->typeName;
    }
    return {};
}

// Returns the object of the first base part of that type, or null if there is none, so callers
// must check it.
Ref<SceneObject> characterCustomizationManager::getMainCharacterBaseInfoObjectByTypeName(std::string typeName) const
{
    const Shared<objectInfo> part = mainCharacterBaseInfo.characterObjectInfoList.find(
        [&](const Shared<objectInfo>& candidate) { return candidate && candidate->typeName == typeName; });
    return part ? part->elementObject : nullptr;
}

bool characterCustomizationManager::isObjectActiveOnMainCharacterBaseInfo(std::string typeName) const
{
    const Ref<SceneObject> part = getMainCharacterBaseInfoObjectByTypeName(typeName);
    return part && part->activeSelf();
}

bool characterCustomizationManager::isObjectTypeOnCurrentPiecesList(std::string typeName) const
{
    for (const Shared<groupInfo>& group : characterObjectTypeInfoList) {
        if (!group) continue;
        for (const Shared<objectInfo>& piece : group->characterObjectInfoList)
            if (piece && isWorn(*piece) && piece->typeName == typeName) return true;
    }
    return false;
}

List<std::string> characterCustomizationManager::getExtraTypeNameListObjectByName(std::string objectName) const
{
    for (const List<Shared<groupInfo>>* groups : {&characterObjectTypeInfoList, &characterAccessoriesTypeInfoList})
        for (const Shared<groupInfo>& group : *groups) {
            if (!group) continue;
            // The name must match exactly. An entry without extra types of its own does not end
            // the search, so a later one of the same name can supply them.
            for (const Shared<objectInfo>& element : group->characterObjectInfoList)
                if (element && element->Name == objectName && element->useExtraTypeNameList)
                    return element->extraTypeNameList;
        }
    return {};
}

void characterCustomizationManager::checkEventOnDurabilityAffected(std::string bodyPartName)
{
    // Nothing happens while the events are switched off or when the body part is not listed.
    if (!useEventOnDurabilityAffectedEnabled) return;
    if (const Shared<durabilityPartInfo> part = durabilityPartInfoList.findByName(bodyPartName))
        part->eventOnDurabilityAffectedEnabled();
}

// Steps

void characterCustomizationManager::resetAllCharacterObjectstoMainBaseModel()
{
    disableAndClearAccessoriesList();
    disableAndClearAllCharacterObjectList();
    // The base body comes last, because a piece may use a base part's own object, which the steps
    // above would hide again.
    setMainCharacterBaseInfoFullActiveState(true);
}

void characterCustomizationManager::disableAndClearAccessoriesList()
{
    forEachEntry(characterAccessoriesTypeInfoList, [&](const groupInfo&, const objectInfo& accessory) {
        if (isWornAccessory(accessory) && shown(accessory)) setShown(accessory, false);
    });
    // The names are cleared after the loop, which needs them to tell what is worn. The list is
    // emptied in place, so others that share it see this too.
    currentAccessoriesList->clear();
}

void characterCustomizationManager::disableAndClearAllCharacterObjectList()
{
    // As with the accessories, the meshes are hidden while the list still names them.
    forEachEntry(characterObjectTypeInfoList, [&](const groupInfo&, const objectInfo& piece) {
        if (isWorn(piece)) setShown(piece, false);
    });
    currentPiecesList.clear();
}

void characterCustomizationManager::setMainCharacterBaseInfoFullActiveState(bool state)
{
    forEachBasePart(mainCharacterBaseInfo, [&](const objectInfo& part) { setShown(part, state); });
}

void characterCustomizationManager::checkCurrentPieceList(std::string pieceName, bool checkToAdd)
{
    keepInList(currentPiecesList, pieceName, checkToAdd);
}

void characterCustomizationManager::checkCurrentAccessoriesList(std::string pieceName, bool checkToAdd)
{
    keepInList(*currentAccessoriesList, pieceName, checkToAdd);
}

// Design time

void characterCustomizationManager::createPieceMeshesObjectsFromSetByName()
{
    // Takes the group named in armorSetToCreatePieceMeshesObjects and has mesh objects made for
    // each of its pieces. An unknown name does nothing and is kept.
    const Shared<groupInfo> group = characterObjectTypeInfoList.findByName(armorSetToCreatePieceMeshesObjects);
    if (!group) return;

    Log::info("{} located", armorSetToCreatePieceMeshesObjects);
    for (const Shared<objectInfo>& piece : group->characterObjectInfoList)
        if (piece) TVN_Utils::createPieceMeshesObjectsFromSetByName(piece->elementObject, piece->Name);
    // The name is cleared after use, so running this again needs a new one.
    armorSetToCreatePieceMeshesObjects.clear();
}

// Records the view without switching meshes, unlike checkCameraViewToFirstOrThirdPerson.
void characterCustomizationManager::checkCameraViewToFirstOrThirdPersonOnEditor(bool state)
{
    keepAllCharacterMeshesDisabledActive = state;
}

}
