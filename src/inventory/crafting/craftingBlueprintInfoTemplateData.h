#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Units of one inventory object that a blueprint takes or gives back.
struct craftingIngredientObjectInfo {
    std::string Name;
    int amountRequired = 0;  ///< Units for one crafted object.
};

/// A character stat that a blueprint asks for.
struct craftingStatInfo {
    std::string statName;
    int valueRequired = 0;  ///< The stat must reach this, unless `useStatValue`.
    bool useStatValue = false;  ///< Compare with `statValueToUse`, and add it to the stat for each unit made.
    int statValueToUse = 0;  ///< Added unchanged: a negative value spends the stat.
};

/// What a process station makes of a material, by the process's name.
struct processMaterialInfo {
    std::string materialProcessedName;
    std::string processName;
    int materialAmountNeeded = 0;  ///< Units of the material that one process takes,
    int materialAmountToObtain = 0;  ///< and the units of `materialProcessedName` that it gives.
};

/// One blueprint, keyed by the name of the object it makes.
class craftingBlueprintInfoTemplate : public Asset {
public:
    std::string Name;  ///< The crafted object's inventory name.
    int ID = 0;
    int amountObtained = 1;  ///< Units given for each unit crafted.
    bool isRawMaterial = false;  ///< Its button is not switched on as the list is filled.

    bool useObjectToPlace = false;
    Ref<SceneObject> objectToPlace;
    Vec3 objectToPlacePositionOffset;
    bool useCustomLayerMaskToPlaceObject = false;
    LayerMask customLayerMaskToPlaceObject;
    LayerMask layerMaskToAttachObject;
    bool objectCanBeRotatedOnYAxis = true;
    bool objectCanBeRotatedOnXAxis = false;

    bool craftObjectInTime = false;
    float timeToCraftObject = 0;  ///< Seconds of game time for each unit.

    List<Shared<craftingIngredientObjectInfo>> craftingIngredientObjectInfoList;  ///< Taken for each unit.
    List<Shared<craftingIngredientObjectInfo>> repairIngredientObjectInfoList;  ///< Taken by one repair.
    List<Shared<craftingIngredientObjectInfo>> brokenIngredientObjectInfoList;  ///< Given back by a broken unit.
    /// Given back by an intact unit; an object can be taken apart only when this is not empty.
    List<Shared<craftingIngredientObjectInfo>> disassembleIngredientObjectInfoList;

    bool checkStatsInfoToCraft = false;
    List<Shared<craftingStatInfo>> craftingStatInfoToCraftList;

    List<Shared<processMaterialInfo>> processMaterialInfoList;
};

/// One category of blueprints, named like the inventory category of its objects.
class craftingBlueprintInfoTemplateData : public Asset {
public:
    std::string Name;
    int ID = 0;  ///< The category's number; nothing reads it.
    std::string description;
    List<Ref<craftingBlueprintInfoTemplate>> craftingBlueprintInfoTemplateList;  ///< In the order shown.
};

/// A complete set of blueprints.
class fullCraftingBlueprintInfoTemplateData : public Asset {
public:
    std::string Name;
    int ID = 0;
    List<Ref<craftingBlueprintInfoTemplateData>> craftingBlueprintInfoTemplateDataList;
};

/// A blueprint as a plain record.
struct craftingBlueprintInfo {
    std::string Name;
    int amountObtained = 1;
    List<Shared<craftingIngredientObjectInfo>> craftingIngredientObjectInfoList;
};

}
