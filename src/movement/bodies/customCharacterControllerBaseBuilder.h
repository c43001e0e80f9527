#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class customCharacterControllerBase;

/// Design time: fills in a custom body's settings from named values, so that one body template serves several
/// creatures. Each entry names a setting as the body's `set...Value` operations do, without "set" and "Value"
/// ("CapsuleColliderRadius", "UseRootMotion", "PlayerModeName").
class customCharacterControllerBaseBuilder : public Component {
public:
    struct settingInfo {
        std::string Name;
        float floatValue = 0;
        bool boolValue = false;
        std::string stringValue;
        Vec3 vector3Value;
    };

    // Settings
    Ref<customCharacterControllerBase> mainCustomCharacterControllerBase;
    List<Shared<settingInfo>> settingsInfoList;

    /// Bake call: applies every entry; one that names no setting is reported.
    void buildCustomCharacterFromEditor();
};

}
