#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// A timed craft in progress, as it is saved.
struct craftObjectInTimeSimpleInfo {
    std::string objectName;
    std::string objectCategoryName;
    int amount = 0;
    float timeToCraftObject = 0;  ///< Seconds for each unit.
    bool objectCreatedOnWorkbench = false;
    int workbenchID = 0;
};

}
