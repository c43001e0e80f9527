#include "ai/turrets/enemyLaser.h"

namespace Torvane {

void enemyLaser::onStart() {}

void enemyLaser::onUpdate() {}

}
