/*
 * Starts the optional slow motion, then scales the head to zero; explodeBodyPart() ignores an
 * empty reference.
 */
#include "core/looks/headExplodeExample.h"

#include "core/utilities/TVN_Utils.h"

namespace Torvane {

void headExplodeExample::explode()
{
    if (useTimeBullet) TVN_Utils::activateTimeBulletXSeconds(timeBulletDuration, timeScale);
    explodeBodyPart(headTransform);
}

void headExplodeExample::explodeBodyPart(Ref<Transform> bodyPart)
{
    if (bodyPart) bodyPart->setLocalScale(Vec3::zero);
}

}
