#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// What every advertising component shares: whether this device may show ads at all.
class AdmobBase : public Component {
public:
    /// False on the one old system version that the advertising service cannot run on with little memory.
    bool IsValidSDK() const;
};

}
