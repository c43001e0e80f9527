/*
 * Flips the clip's speed between -1 and 1 whenever it has stopped, while working is set.
 */
#include "devices/interaction/simpleObject.h"

namespace Torvane {

void simpleObject::onUpdate()
{
    if (!working) return;
    if (!mainAnimation) mainAnimation = getComponentInChildren<ClipPlayer>(Inactive::include);
    if (!mainAnimation || mainAnimation->isPlaying(animationName)) return;

    auto& clip = mainAnimation->state(animationName);
    if (clip.speed != -1) {
        clip.speed = -1;
        // Backward play starts from the clip's last moment.
        clip.time = clip.length();
    } else {
        clip.speed = 1;
    }
    mainAnimation->play(animationName);
}

}
