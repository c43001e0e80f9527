/*
 * Advances the clip players and then the animators that are running, each inside its own guard,
 * and afterwards drops the ones that have stopped.
 */
#include "platform/animation/internal/AnimationSystem.h"

namespace Torvane::Animation {

namespace {

bool isRunning(const Ref<Animator>& animator)
{
    return animator && animator->isActiveAndEnabled();
}

bool isRunning(const Ref<ClipPlayer>& player)
{
    return player && player->isActiveAndEnabled() && player->isPlaying();
}

float frameTime(bool unscaled)
{
    return unscaled ? Time::unscaledDelta() : Time::delta();
}

}

void AnimationSystem::animate()
{
    // Players go first, since hands may reach for what they move. The loops are by index, to take in newcomers.
    for (int i = 0; i < players_.size(); ++i) {
        // Held by value, since a callback may add a member and make the list move its elements.
        const Ref<ClipPlayer> player = players_[i];
        if (isRunning(player)) guarded(*player, [&] { player->advance(frameTime(player->useUnscaledTime)); });
    }
    for (int i = 0; i < animators_.size(); ++i) {
        const Ref<Animator> animator = animators_[i];
        if (isRunning(animator)) guarded(*animator, [&] { animator->advance(frameTime(animator->useUnscaledTime())); });
    }

    // Removal waits for both loops, so no index shifts under them, and a member that a callback
    // stopped and started again keeps its place.
    const auto hasStopped = [](const auto& member) { return !isRunning(member); };
    players_.removeIf(hasStopped);
    animators_.removeIf(hasStopped);
}

}
