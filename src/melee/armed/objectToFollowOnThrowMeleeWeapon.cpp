/*
 * Resolves the homing point on first request and keeps the component's own transform when none was
 * set.
 */
#include "melee/armed/objectToFollowOnThrowMeleeWeapon.h"

namespace Torvane {

Ref<Transform> objectToFollowOnThrowMeleeWeapon::getMainObjectToFollow()
{
    if (!mainObjectToFollow) mainObjectToFollow = transform();
    return mainObjectToFollow;
}

}
