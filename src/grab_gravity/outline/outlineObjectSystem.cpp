/*
 * Swaps the shaders on an object's materials for an outline or a transparent one and puts the
 * recorded ones back. The first request that shows either effect gathers the renderers and their
 * shaders, and both effects then work on those same lists. The last outline's values are kept, so
 * that it can return when seeing through ends. The temporary outline makes the ordinary on and off
 * calls around a wait.
 */
#include "grab_gravity/outline/outlineObjectSystem.h"

#include "character/controller/playerController.h"

namespace Torvane {

namespace {

// Adds the root before its descendants, so a transform without children still yields itself.
void collectBelow(Ref<Transform> root, List<Ref<Transform>>& found)
{
    found.add(root);
    for (const auto& child : root->children()) collectBelow(child, found);
}

}

Ref<SceneObject> outlineObjectSystem::getMeshParent()
{
    if (!meshParent) meshParent = object();
    return meshParent;
}

// Gathers once: renderers added under the parent later get neither effect. The ignore list has to
// be filled first, because the loop below filters by it.
void outlineObjectSystem::storeRenderElements()
{
    const auto parent = getMeshParent();

    if (useMeshesToIgnore && !meshesToIgnoreConfigured) {
        // The flag goes up before the active check, so an ignored mesh that is inactive at this
        // moment is not added on a later call.
        meshesToIgnoreConfigured = true;
        for (const auto& mesh : meshesToIgnore)
            if (mesh && mesh->object()->activeInHierarchy()) collectBelow(mesh, objectsToIgnoreChildren);
    }

    if (renderElementsStored) return;
    renderElementsStored = true;
    for (const auto& renderer : parent->getComponentsInChildren<Renderer>()) {
        const auto place = renderer->transform();
        if (useCustomMeshList && !customMeshList.contains(place)) continue;
        if (ignoreParticles && renderer->getComponent<ParticleSystem>()) continue;
        if (ignoreLineRenderer && renderer->getComponent<LineRenderer>()) continue;
        if (!renderer->sharedMaterial() || !renderer->sharedMaterial()->shader()) continue;
        if (objectsToIgnoreChildren.contains(place)) continue;

        rendererParts.add(renderer);
        // One flat list serves all renderers: two materials on the first and one on the second
        // fill entries 0, 1 and 2, and restoreShaders has to walk in that same order.
        for (const auto& material : renderer->materials()) originalShader.add(material->shader());
    }
}

void outlineObjectSystem::restoreShaders()
{
    int index = 0;
    for (const auto& renderer : rendererParts) {
        if (!renderer) continue;
        for (const auto& material : renderer->materials())
            if (index < originalShader.size()) material->setShader(originalShader[index++]);
    }
}

void outlineObjectSystem::applyOutline(Ref<Shader> shader, float width, Color color)
{
    // The ids start at -1 and are looked up at the first outline, so changing the property names
    // after that has no effect.
    if (outlineWidthId < 0) {
        outlineWidthId = Shader::propertyId(shaderOutlineWidthName);
        outlineColorId = Shader::propertyId(shaderOutlineColorName);
    }
    const auto usedShader = useCustomShader ? customShader : shader;
    const float usedWidth = useCustomOutlineValues ? customOutlineWidth : width;
    const Color usedColor = useCustomOutlineValues ? customOutlineColor : color;
    for (const auto& renderer : rendererParts) {
        if (!renderer) continue;
        for (const auto& material : renderer->materials()) {
            material->setShader(usedShader);
            material->setFloat(outlineWidthId, usedWidth);
            material->setColor(outlineColorId, usedColor);
        }
    }
}

void outlineObjectSystem::setOutlineState(bool state, Ref<Shader> shader, float width, Color color,
                                          Ref<playerController> player)
{
    if (state == outlineActive) return;
    outlineActive = state;
    if (!useOutlineEnabled) return;
    if (showDebugPrint) Log::info("setting outline active state {}", state ? "True" : "False");

    if (!state) {
        if (player) playerControllerList.remove(player);
        if (!playerControllerList.empty()) return;
        restoreShaders();
        return;
    }

    storeRenderElements();
    applyOutline(shader, width, color);
    // Kept as passed in, not as replaced by the custom values; applyOutline chooses again when the
    // outline returns.
    currentOutlineShader = shader;
    currentOutlineWidht = width;
    currentOutlieColor = color;
    if (player && !playerControllerList.contains(player)) playerControllerList.add(player);
}

void outlineObjectSystem::setTransparencyState(bool state, Ref<Shader> shader, float alpha)
{
    if (state == transparencyActive) return;
    transparencyActive = state;
    if (!useTransparencyActive) return;
    if (showDebugPrint) Log::info("setting transparency active state {}", state ? "True" : "False");

    if (state) {
        storeRenderElements();
        const float usedAlpha = useCustomTransparencyValues ? customAlphaTransparency : alpha;
        for (const auto& renderer : rendererParts) {
            if (!renderer) continue;
            for (const auto& material : renderer->materials()) {
                material->setShader(shader);
                Color color = material->color();
                // Only alpha changes, so each material keeps its own red, green and blue.
                color.a = usedAlpha;
                material->setColor(color);
            }
        }
        return;
    }

    if (outlineActive)
        applyOutline(currentOutlineShader, currentOutlineWidht, currentOutlieColor);
    else
        restoreShaders();
}

void outlineObjectSystem::enableCustomOutlineState()
{
    setOutlineState(true, customShader, customOutlineWidth, customOutlineColor, nullptr);
}

void outlineObjectSystem::disableCustomOutlineState()
{
    setOutlineState(false, customShader, customOutlineWidth, customOutlineColor, nullptr);
}

void outlineObjectSystem::enableCustomOutlineStateTemporaly()
{
    if (object()->activeInHierarchy()) restart(temporaryCoroutine, showTemporaryOutline());
}

Routine outlineObjectSystem::showTemporaryOutline()
{
    // A call during the wait skips the request and only starts the countdown again: with 2 seconds
    // set and a second call after 1.5, the outline ends 3.5 seconds after the first.
    if (!outlineTemporaryActive) enableCustomOutlineState();
    outlineTemporaryActive = true;
    co_await Wait::realSeconds(customActiveDuration);
    disableCustomOutlineState();
    outlineTemporaryActive = false;
}

void outlineObjectSystem::disableOutlineAndRemoveUsers()
{
    // setOutlineState keeps the outline while the list holds a player, so the list has to be empty
    // before the call below.
    playerControllerList.clear();
    const bool seeingThrough = transparencyActive && useTransparencyActive;
    setOutlineState(false, nullptr, 0, {}, nullptr);
    // Seeing through took the shaders too, with or without the outline: the object gets its own back either way.
    if (seeingThrough) restoreShaders();
    // Switched off after the call above, because setOutlineState restores nothing once
    // useOutlineEnabled is false.
    useOutlineEnabled = false;
    useTransparencyActive = false;
    outlineActive = false;
    transparencyActive = false;
}

}
