#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// One option of an aspect: a piece or accessory shown or hidden, a group drawn from, or a blend shape's weight.
struct characterCustomizationInfo {
    std::string Name;  ///< A piece or accessory, a group, or a blend shape.
    std::string typeName;  ///< Compared with the manager's object, accessory and blend-shape category names.
    std::string categoryName;  ///< A group's `categoryName`.
    int ID = 0;
    float floatValue = 0;  ///< A blend shape's weight.
    bool useRandomFloatValue = false;
    bool boolValue = false;  ///< Shown or hidden.
    bool useRandomBoolValue = false;
    bool useRandomObjectFromCategoryName = false;  ///< One object of the group named `Name`, drawn at random.
    bool multipleElements = false;  ///< Every object of the group named `Name`.
};

/// A named group of options.
struct characterCustomizationTypeInfo {
    std::string Name;
    List<Shared<characterCustomizationInfo>> characterCustomizationInfoList;
};

/// A whole look, applied by the customization manager.
class characterAspectCustomizationTemplate : public Asset {
public:
    std::string Name;
    int characterAspectTemplateID = 0;
    List<Shared<characterCustomizationTypeInfo>> characterCustomizationTypeInfoList;
};

/// The looks that a menu can offer.
class characterAspectCustomizationTemplateData : public Asset {
public:
    std::string Name;
    int ID = 0;
    List<Ref<characterAspectCustomizationTemplate>> characterAspectCustomizationTemplateList;
};

}
