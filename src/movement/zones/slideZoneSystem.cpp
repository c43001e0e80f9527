/*
 * Turns the crossing of a trigger into calls on the character's slideSystem. Entry takes one of
 * three paths: a jump, a change of sticking to surfaces, or a new slope transform that may also
 * start the slide. Exit ends the detection and clears the transform, whichever path entry took.
 */
#include "movement/zones/slideZoneSystem.h"

#include "character/playerComponentsManager.h"
#include "movement/modes/slideSystem.h"

namespace Torvane {

namespace {

// Null for a character without a playerComponentsManager, so both callbacks test the result.
Ref<slideSystem> slideOf(Ref<SceneObject> character)
{
    const Ref<playerComponentsManager> components = character->getComponent<playerComponentsManager>();
    if (!components) return nullptr;
    return components->getSlideExternalControllerBehavior().as<slideSystem>();
}

}

void slideZoneSystem::onTriggerEnter(Ref<Collider> other)
{
    if (!slideZoneActive || !setEnterStateActive || !other->object()->hasTag(tagToCheck)) return;
    const Ref<slideSystem> slide = slideOf(other->object());
    if (!slide) return;
    currentPlayer = other->object();

    slideSystem& mode = *slide;
    // Applied before the choice below and apart from it, so it combines with each of the three
    // paths.
    if (setResetGravityDirectionOnSlideExitEnabledState)
        mode.setResetGravityDirectionOnSlideExitEnabledState(resetGravityDirectionOnSlideExitEnabledState);
    if (justActivateJumpStateOnSlide) {
        mode.setJumpActive(impulseOnJump);
    } else if (justSetAdhereToSurfacesActiveState) {
        mode.setAdhereToSurfacesActiveState(adhereToSurfacesActiveState);
    } else {
        // The transform goes in before the slide is switched on, so the mode starts with its
        // direction known. With justUpdateSlideTransform, the speed multiplier and the detection
        // stay as they are.
        mode.setCurrentSlideTransform(slideTransform);
        if (!justUpdateSlideTransform) {
            mode.setSlideSpeedMultiplier(slideSpeedMultiplier);
            mode.setCheckIfDetectSlideActiveState(true, true);
        }
    }
}

void slideZoneSystem::onTriggerExit(Ref<Collider> other)
{
    if (!slideZoneActive || !setExitStateActive || !other->object()->hasTag(tagToCheck)) return;
    const Ref<slideSystem> slide = slideOf(other->object());
    if (!slide) return;
    currentPlayer = other->object();

    // The mode is stopped while it still has its transform, which is taken away afterwards.
    slide->setCheckIfDetectSlideActiveState(false, false);
    slide->setCurrentSlideTransform(nullptr);
}

}
