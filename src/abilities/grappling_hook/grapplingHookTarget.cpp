/*
 * Passes trigger entries and exits on to the target system of the character involved, once that
 * character has got through the layer and tag filters.
 */
#include "abilities/grappling_hook/grapplingHookTarget.h"

#include "abilities/grappling_hook/grapplingHookTargetsSystem.h"
#include "character/playerComponentsManager.h"

namespace Torvane {

Ref<Transform> grapplingHookTarget::getTargetTransform()
{
    // Resolved on first use and then kept, so an exit hands over the same transform that the entry
    // registered, which is what the removal searches by.
    if (!targetTransform) targetTransform = useCustomTransformTarget ? customTransformTarget : transform();
    return targetTransform;
}

void grapplingHookTarget::onTriggerEnter(Ref<Collider> other)
{
    checkTriggerInfo(other, true);
}

void grapplingHookTarget::onTriggerExit(Ref<Collider> other)
{
    checkTriggerInfo(other, false);
}

void grapplingHookTarget::checkTriggerInfo(Ref<Collider> other, bool isEnter)
{
    if (!grapplingHookTargetEnabled) return;
    const Ref<SceneObject> character = other->object();
    // Both filters must pass, so an empty tagsToCheck lets nobody register.
    if (!layermaskToCheck.contains(character->layer()) || !tagsToCheck.contains(character->tag())) return;

    const auto components = character->getComponent<playerComponentsManager>();
    if (!components) return;
    const Ref<grapplingHookTargetsSystem> targets = components->mainGrapplingHookTargetsSystem;
    if (!targets) return;

    if (isEnter)
        targets->addNewGrapplingHookTarget(getTargetTransform());
    else
        targets->removeNewGrapplingHookTarget(getTargetTransform());
}

}
