#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Units of one inventory object that a blueprint takes or gives back.
struct craftingIngredientObjectInfo {
    std::string Name;
    int amountRequired = 0;
};

/// One blueprint.
class craftingBlueprintInfoTemplate : public Asset {
public:
    std::string Name;  ///< The crafted object's inventory name.
    int ID = 0;
    int amountObtained = 1;
    List<Shared<craftingIngredientObjectInfo>> craftingIngredientObjectInfoList;
    List<Shared<craftingIngredientObjectInfo>> disassembleIngredientObjectInfoList;
};

/// One category of blueprints.
class craftingBlueprintInfoTemplateData : public Asset {
public:
    std::string Name;
    int ID = 0;
    std::string description;
    List<Ref<craftingBlueprintInfoTemplate>> craftingBlueprintInfoTemplateList;
};

/// A complete set of blueprints.
class fullCraftingBlueprintInfoTemplateData : public Asset {
public:
    std::string Name;
    int ID = 0;
    List<Ref<craftingBlueprintInfoTemplateData>> craftingBlueprintInfoTemplateDataList;
};

}
