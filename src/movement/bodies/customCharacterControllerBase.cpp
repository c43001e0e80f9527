/*
 * Holds what the bodies share: storing the input axes, switching a body on or off, and writing to
 * the animator. A switch records the new state before the events fire, so listeners read the new
 * value, and changes the meshes after them. The animator helpers do nothing while no animator is
 * set.
 */
#include "movement/bodies/customCharacterControllerBase.h"

namespace Torvane {

void customCharacterControllerBase::updateHorizontalVerticalInputValues(Vec2 newValues)
{
    horizontalInput = newValues.x;
    verticalInput = newValues.y;
}

void customCharacterControllerBase::setCharacterControllerActiveState(bool state)
{
    // A disabled body ignores switching off as well as on: its flag, events and meshes stay as
    // they are.
    if (!characterControllerEnabled) return;

    characterControllerActive = state;
    // A repeated call with the same state fires the events again; the comparison below spares the
    // meshes alone.
    checkEventsOnStateChange(state);
    for (const Ref<SceneObject> mesh : characterMeshesList)
        if (mesh && mesh->activeSelf() != state) mesh->setActive(state);
}

void customCharacterControllerBase::setOriginalCharacterGameObjectTransformPosition(Vec3 newValue)
{
    originalCharacterPivotTransformPosition = newValue;
}

void customCharacterControllerBase::checkEventsOnStateChange(bool state)
{
    if (useEventsOnStateChange) {
        if (state)
            eventOnCharacterControllerActivated();
        else
            eventOnCharacterControllerDeactivated();
    }
    if (useEventToSendCharacterObjectOnStart) {
        if (state)
            eventToSendCharacterObjectOnStart(characterGameObject);
        else
            eventToSendCharacterObjectOnEnd(characterGameObject);
    }
}

void customCharacterControllerBase::updateAnimatorFloatValue(int animatorIDValue, float floatValue)
{
    if (mainAnimator) mainAnimator->setFloat(animatorIDValue, floatValue);
}

void customCharacterControllerBase::updateAnimatorFloatValueLerping(int animatorIDValue, float floatValue,
                                                                    float animatorLerpSpeed,
                                                                    float currentFixedUpdateDeltaTime)
{
    // The animator eases toward the value: the third argument is a damping time, so a larger one
    // makes the parameter follow more slowly.
    if (mainAnimator)
        mainAnimator->setFloat(animatorIDValue, floatValue, animatorLerpSpeed, currentFixedUpdateDeltaTime);
}

void customCharacterControllerBase::updateAnimatorBoolValue(int animatorIDValue, bool boolValue)
{
    if (mainAnimator) mainAnimator->setBool(animatorIDValue, boolValue);
}

void customCharacterControllerBase::updateAnimatorIntegerValue(int animatorIDValue, int intValue)
{
    if (mainAnimator) mainAnimator->setInteger(animatorIDValue, intValue);
}

}
