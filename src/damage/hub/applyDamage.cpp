#include "damage/hub/applyDamage.h"
