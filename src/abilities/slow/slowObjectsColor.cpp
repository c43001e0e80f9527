/*
 * Runs a timed slow down on an object. slowDown finds or adds the component, startSlowObject sends
 * the reduced speed and records the colours, and onUpdate blends the materials through two phases,
 * slowed and returning, that share one timer. returnToNormal then restores the speed and removes
 * the component. Without a slowObject just the tint runs.
 */
#include "abilities/slow/slowObjectsColor.h"

#include "abilities/slow/slowObject.h"

namespace Torvane {

namespace {

/// The fraction of the duration spent slowed; the rest fades back.
constexpr float slowedShare = 0.8f;
constexpr float returnShare = 0.2f;

}

void slowObjectsColor::slowDown(Ref<SceneObject> target, bool useColor, Color color, float value, float duration,
                                Ref<slowObject> slowComponent)
{
    if (!target) return;
    // A second slow down reuses the component, so the colours recorded before the first tint are
    // kept and the time starts over.
    auto colors = target->getComponent<slowObjectsColor>();
    if (!colors) colors = target->addComponent<slowObjectsColor>();
    colors->startSlowObject(useColor, color, value, duration, slowComponent);
}

void slowObjectsColor::startSlowObject(bool useSlowObjectColorValue, Color newSlowColor, float newSlowValue,
                                       float newSlowDownDuration, Ref<slowObject> newSlowObjectComponent)
{
    useSlowObjectColor = useSlowObjectColorValue;
    slowColor = newSlowColor;
    slowValue = newSlowValue;
    slowDownDuration = newSlowDownDuration;
    slowObjectComponent = newSlowObjectComponent;
    timer = 0;
    changeToSlow = true;
    changeToNormal = false;
    objectToCallFunction = slowObjectComponent ? slowObjectComponent->getObjectToCallFunction() : nullptr;

    // Set before the calls below, since it also decides whether the object stops.
    if (slowObjectComponent && slowObjectComponent->isUseCustomSlowSpeedEnabled())
        slowValue = slowObjectComponent->getCustomSlowSpeed();
    if (slowObjectComponent) slowObjectComponent->checkEventOnReducedSpeed();

    if (objectToCallFunction) {
        objectToCallFunction->callByNameWithChildren(reducedVelocityFunctionName, slowValue);
        if (slowValue < stopFactor) {
            objectToCallFunction->callByNameWithChildren(canMoveAIFunctionName, false);
            objectToCallFunction->callByNameWithChildren(overrideAnimationSpeedFunctionName, true);
        }
    }

    // On a restart the materials may already be tinted, and reading them again would record the
    // tint as the original colour.
    if (!colorsStored) {
        if (useSlowObjectColor) storeColors();
        colorsStored = true;
    }
}

void slowObjectsColor::storeColors()
{
    for (const auto& renderer : getComponentsInChildren<Renderer>(Inactive::include)) {
        if (slowObjectComponent && slowObjectComponent->checkChildsObjectsToIgnore(renderer->transform())) continue;
        if (!renderer->material()->hasProperty("_Color")) continue;
        for (int index = 0; index < renderer->materialCount(); index++) {
            const auto material = renderer->material(index);
            rendererPartsList.add({
                .rendererPart = renderer,
                .materialIndex = index,
                .originalColor = material->color(),
                .targetColor = slowColor,
            });
        }
    }
}

void slowObjectsColor::onUpdate()
{
    timer += Time::delta();

    if (useSlowObjectColor) {
        // The fraction applies to what is left of the way: at 0.25 s a channel 0.4 short of its
        // target gains 0.1 this frame. From one second on the target is reached at once.
        const float blend = Math::clamp01(timer);
        for (auto& part : rendererPartsList) {
            if (!part.rendererPart) continue;
            const auto material = part.rendererPart->material(part.materialIndex);
            const Color current = material->color();
            material->setColor(current + (part.targetColor - current) * blend);
        }
    }

    // A duration of 5 gives 4 seconds slowed and 1 returning. The timer restarts for the second
    // phase, so a duration of 0 passes both tests in the same update.
    if (changeToSlow && timer >= slowedShare * slowDownDuration) {
        for (auto& part : rendererPartsList) part.targetColor = part.originalColor;
        changeToSlow = false;
        changeToNormal = true;
        timer = 0;
    }
    if (changeToNormal && timer >= returnShare * slowDownDuration) returnToNormal();
}

void slowObjectsColor::returnToNormal()
{
    // By now targetColor is the original. A short fade ends before its blend reaches 1, at about
    // 0.4 for a duration of 2, so the exact colour is set here.
    if (useSlowObjectColor)
        for (const auto& part : rendererPartsList)
            if (part.rendererPart) part.rendererPart->material(part.materialIndex)->setColor(part.targetColor);

    if (objectToCallFunction) {
        objectToCallFunction->callByNameWithChildren(normalVelocityFunctionName);
        if (slowValue < stopFactor) {
            objectToCallFunction->callByNameWithChildren(canMoveAIFunctionName, true);
            objectToCallFunction->callByNameWithChildren(overrideAnimationSpeedFunctionName, false);
        }
    }
    if (slowObjectComponent) slowObjectComponent->checkEventOnRegularSpeed();
    destroy(Ref<slowObjectsColor>(this));
}

}
