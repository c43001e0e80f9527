#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// One stat of an object, as the crafting menu shows it.
struct objectStatInfo {
    std::string Name;
    bool statIsAmount = true;
    Ref<Texture> statIcon;
    float currentFloatValue = 0;
    float maxFloatValue = 0;
    bool currentBoolState = false;
};

struct objectStatsInfo {
    std::string Name;
    List<Shared<objectStatInfo>> objectStatInfoList;
    bool usedOnObject = false;
    List<std::string> usableObjectList;
};

/// The stats that the crafting menu shows for an object.
class objectStatsInfoTemplate : public Asset {
public:
    std::string Name;
    int ID = 0;
    bool usedOnObject = false;
    List<std::string> usableObjectList;
    List<Shared<objectStatInfo>> objectStatInfoList;
};

/// A catalogue of such templates.
class objectStatsInfoTemplateData : public Asset {
public:
    std::string Name;
    int ID = 0;
    std::string description;
    List<Ref<objectStatsInfoTemplate>> objectStatsInfoTemplateList;
};

/// The widgets of one stat's row in the crafting menu.
class objectStatButtonInfo : public Component {
public:
    std::string objectCategoryName;
    std::string objectName;
    Ref<SceneObject> buttonGameObject;
    Ref<Text> statNameText;
    Ref<RawImage> statImage;
    Ref<Text> statValueText;
    Ref<Text> extraStatValueText;
    Ref<Slider> statSlider;
    Ref<Toggle> statToggle;
    bool objectAssigned = false;
};

}
