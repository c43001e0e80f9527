#pragma once
#include "damage/health/healthManagement.h"

namespace Torvane {

class health;

/// Passes what hits one body part on to the character's health.
class characterDamageReceiver : public healthManagement {
public:
    Ref<health> healthManager;
};

}
