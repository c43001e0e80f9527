/*
 * Swaps the shaders of a recognised object for the dissolve shader, raises the dissolve amount
 * over time and then removes the object. `activateDissolve` settles the target, remembers the
 * original shaders and starts the routine that does the rest. `cancelDissolve` stops that routine
 * and can put the remembered shaders back. The delay and the time of removal are both measured
 * from `lastTimeDissolveActivated`.
 */
#include "core/looks/dissolveObject.h"

#include "character/controller/playerController.h"
#include "damage/applying/applyDamage.h"
#include "grab_gravity/outline/outlineObjectSystem.h"
#include "vehicles/manager/vehicleHUDManager.h"

namespace Torvane {

void dissolveObject::activateDissolve(Ref<SceneObject> newOjectToDissolve)
{
    if (!dissolveObjectEnabled) return;

    objectToDissolve = newOjectToDissolve;
    if (objectToDissolve) recogniseObject();

    if (objectToDissolveFound && objectToDissolve) {
        if (const auto outline = objectToDissolve->getComponent<outlineObjectSystem>())
            outline->disableOutlineAndRemoveUsers();
        storeRenderElements();
    }

    lastTimeDissolveActivated = Time::now();
    // Two routines at once would both raise the same amount, so an earlier one has to end first.
    stopDissolveCoroutine();
    if (objectToDissolveFound) dissolveCoroutine = startRoutine(dissolve());
}

void dissolveObject::recogniseObject()
{
    // The order matters: a character or vehicle with a Rigidbody would otherwise count as a
    // regular object, and `removeObject` would not use its own way of removal.
    if (applyDamage::isCharacter(objectToDissolve)) {
        objectToDissolve = applyDamage::getCharacter(objectToDissolve);
        currentTypeObjectFound = typeObjectFound::npc;
    } else if (applyDamage::isVehicle(objectToDissolve)) {
        objectToDissolve = applyDamage::getVehicle(objectToDissolve);
        currentTypeObjectFound = typeObjectFound::vehicle;
    } else if (objectToDissolve->getComponent<Rigidbody>()) {
        currentTypeObjectFound = typeObjectFound::regularObject;
    } else {
        return;
    }
    objectToDissolveFound = true;
}

void dissolveObject::storeRenderElements()
{
    rendererParts.clear();
    originalShader.clear();
    materialList.clear();

    if (!useGameObjectList) {
        applyShaderBelow(objectToDissolve);
        return;
    }
    for (Ref<SceneObject> part : gameObjectList)
        if (part) applyShaderBelow(part);
}

void dissolveObject::applyShaderBelow(Ref<SceneObject> root)
{
    for (Ref<Renderer> renderer : root->getComponentsInChildren<Renderer>()) {
        // Particle renderers keep their look. Left out of `rendererParts`, they are passed over by
        // `growAmount` as well.
        if (renderer->getComponent<ParticleSystem>()) continue;

        rendererParts.add(renderer);
        for (Ref<Material> material : renderer->materials()) {
            materialList.add(material);
            // Must be read before the new shader is set, or the dissolve shader would be stored as
            // the original. Both lists grow together, so one index gives a material and its
            // shader.
            originalShader.add(material->shader());

            material->setShader(shaderToApply);
            material->setTexture(dissolveShaderTextureFieldName, dissolveTexture);
            material->setColor(dissolveShaderColorFieldName, dissolveColor);
            material->setFloat(dissolveShaderAlphaColorFieldName, dissolveColorAlpha);
        }
    }
}

void dissolveObject::cancelDissolve()
{
    objectToDissolveFound = false;

    if (hasElapsed(dissolveDelay)) {
        for (int index = 0; index < materialList.size(); ++index)
            if (materialList[index]) materialList[index]->setShader(originalShader[index]);
    }
    stopDissolveCoroutine();
}

Routine dissolveObject::dissolve()
{
    // The later of the two times ends the loop: a delay of 2 with a destroy time of 0.9 removes
    // the object just after 2 seconds. The destroy time includes the delay and is not added to it.
    do {
        co_await Wait::physicsStep();
        if (hasElapsed(dissolveDelay)) growAmount();
    } while (!hasElapsed(Math::max(dissolveDelay, timeToDestroyObject)));

    removeObject();
}

void dissolveObject::growAmount()
{
    // At a speed of 0.2 the amount needs 5 seconds of growth to reach 1. Past 1 nothing more is
    // written, and the materials keep their last value.
    currentFadeValue += Time::delta() * dissolveSpeed;
    if (currentFadeValue > 1) return;

    const PropertyId amount = dissolveShaderFieldName;
    for (Ref<Renderer> renderer : rendererParts) {
        if (!renderer) continue;
        for (Ref<Material> material : renderer->materials())
            if (material) material->setFloat(amount, currentFadeValue);
    }
}

void dissolveObject::removeObject() const
{
    // The target may have been destroyed by something else during the dissolve.
    if (!objectToDissolve) return;

    if (useGameObjectList)
        for (Ref<SceneObject> part : gameObjectList) destroy(part);

    const auto character = objectToDissolve->getComponent<playerController>();
    if (currentTypeObjectFound == typeObjectFound::vehicle) {
        // A vehicle is taken down through its own manager, as is a character with a
        // `playerController` below. A character without one is destroyed like a regular object.
        if (const auto vehicle = objectToDissolve->getComponent<vehicleHUDManager>()) vehicle->destroyVehicleAtOnce();
    } else if (currentTypeObjectFound == typeObjectFound::npc && character) {
        character->destroyCharacterAtOnce();
    } else {
        destroy(objectToDissolve);
    }
}

}
