/*
 * Repeats its reaction for as long as the player stays inside, including the vibration request.
 */
#include "game/level/PlayerDetect.h"

namespace Torvane {

void PlayerDetect::onTriggerStay(Ref<Collider> other)
{
    if (!other->hasTag("Player")) return;
    Services::device().vibrate();
    if (enemyEye) enemyEye->setActive(false);
    if (alertEye) alertEye->setActive(true);
    Log::info("this is player");
}

}
