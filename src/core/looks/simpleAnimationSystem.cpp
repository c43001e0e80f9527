/*
 * Requests set playAnimation and the clip's speed, and onUpdate() does the rest. Its first pass
 * with the clip idle starts a cross-fade and sets playingAnimation; while the clip plays it
 * returns early; the next idle pass means the clip has ended, and both flags are cleared.
 */
#include "core/looks/simpleAnimationSystem.h"

namespace Torvane {

bool simpleAnimationSystem::locateAnimation()
{
    if (!mainAnimation) mainAnimation = getComponent<ClipPlayer>();
    mainAnimationLocated = mainAnimation != nullptr;
    return mainAnimationLocated;
}

void simpleAnimationSystem::onStart()
{
    locateAnimation();
}

void simpleAnimationSystem::onEnable()
{
    if (resetAnimationOnEnable && mainAnimation) mainAnimation->rewind();
}

void simpleAnimationSystem::onDisable()
{
    if (resetAnimationOnDisable && mainAnimation) mainAnimation->rewind();
}

void simpleAnimationSystem::onUpdate()
{
    if (!playAnimation || !mainAnimationLocated || !mainAnimation || mainAnimation->isPlaying(animationName)) return;

    // The clip is idle here, so playingAnimation tells the two cases apart: set means it has
    // finished, clear means it has yet to start.
    if (playingAnimation) {
        playAnimation = false;
        playingAnimation = false;
    } else {
        mainAnimation->crossFade(animationName);
        playingAnimation = true;
    }
}

void simpleAnimationSystem::playForwardAnimation()
{
    playAnimation = true;
    // The player is looked up again because a request can come before onStart().
    if (locateAnimation()) mainAnimation->state(animationName).speed = forwardSpeed;
}

void simpleAnimationSystem::playBackwardAnimation()
{
    playAnimation = true;
    if (!locateAnimation()) return;

    ClipState& clip = mainAnimation->state(animationName);
    clip.speed = -backwardSpeed;
    // A negative speed from time 0 would have nothing left to play, so an idle clip is moved to
    // its end. One that is playing turns round where it is.
    if (!mainAnimation->isPlaying(animationName)) clip.time = clip.length();
}

void simpleAnimationSystem::playForwardNewAnimation(std::string clipName)
{
    animationName = std::move(clipName);
    playForwardAnimation();
}

void simpleAnimationSystem::playBackwardNewAnimation(std::string clipName)
{
    animationName = std::move(clipName);
    playBackwardAnimation();
}

void simpleAnimationSystem::playAnimationForwardIfAlreadyInProcess()
{
    if (playingAnimation) playForwardAnimation();
}

void simpleAnimationSystem::playAnimationBackwardIfAlreadyInProcess()
{
    if (playingAnimation) playBackwardAnimation();
}

void simpleAnimationSystem::rewindAnimation()
{
    playBackwardAnimation();
    // With the flag cleared, the next idle update starts the clip instead of taking it as
    // finished.
    playingAnimation = false;
}

}
