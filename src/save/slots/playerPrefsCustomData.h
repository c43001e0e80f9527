#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// A named preference value, as a designer lists it.
struct playerPrefsCustomInfo {
    std::string Name;
    bool valueIsFloat = false;
    float floatValue = 0;
    bool boolValue = false;
};

/// A list of named preference values kept with the save settings.
class playerPrefsCustomData : public Asset {
public:
    List<Shared<playerPrefsCustomInfo>> playerPrefsCustomInfoList;
};

}
