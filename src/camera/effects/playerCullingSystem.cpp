#include "camera/effects/playerCullingSystem.h"

#include "camera/rig/playerCamera.h"

namespace Torvane {

namespace {

constexpr float smallestWrittenChange = 0.01f;

}

void playerCullingSystem::onStart()
{
    if (rendererParts.empty()) storePlayerRenderer();
    transparentAmountID = Shader::propertyId(transparentAmountName);
    stippleSizeID = Shader::propertyId(stippleSizeName);
}

void playerCullingSystem::storePlayerRenderer()
{
    clearRendererList();
    for (const auto& listed : playerGameObjectList) {
        // An object without a renderer leaves an empty entry, which is passed over.
        if (listed) rendererParts.add(listed->getComponent<Renderer>());
    }
    for (const auto& listed : playerGameObjectWithChildList) {
        if (listed) rendererParts.addAll(listed->getComponentsInChildren<Renderer>());
    }
    Log::info("Total amount of {} render found", rendererParts.size());
}

void playerCullingSystem::clearRendererList()
{
    // The materials collected from the old renderers get their own shaders back and are let go with them, so that the
    // next switch collects those of the renderers stored anew: kept, they outnumbered the shaders kept beside them,
    // and one stored while faded would have taken the see-through shader for its own.
    for (int index = 0; index < materialList.size() && index < originalShader.size(); ++index)
        if (materialList[index]) materialList[index]->setShader(originalShader[index]);
    // The next materials are then given the value at once, however little it has moved since the old ones were.
    if (materialsStored) previousCullingValue = -1;
    materialList.clear();
    materialsStored = false;
    materialsCount = 0;
    materialsChangedChecked = false;

    rendererParts.clear();
    originalShader.clear();
}

void playerCullingSystem::onPhysicsStep()
{
    if (!cullingSystemEnabled || !playerTransform || !cameraTransform) return;

    measureCulling();
    if (cullingActive != materialsChangedChecked) {
        materialsChangedChecked = cullingActive;
        applyShaders();
    }

    const float fraction = Math::clamp01(Time::physicsStep() * slerpCullingSpeed);
    currentCullingValue = Math::lerp(currentCullingValue, cullingAmountToApply, fraction);
    applyCullingValue();
}

void playerCullingSystem::measureCulling()
{
    currentDistance = Vec3::distance(playerTransform->position(), cameraTransform->position());
    if (pauseCullingState || currentDistance >= minDistanceToApplyShader) {
        cullingActive = false;
        cullingAmountToApply = 1;
        return;
    }

    cullingActive = true;
    cullingAmountToApply = currentDistance / minDistanceToApplyShader;
    if (!mainPlayerCamera) return;

    // The first-person view and full-body awareness hide the head their own way.
    if (mainPlayerCamera->isFirstPersonActive() || mainPlayerCamera->isFullBodyAwarenessActive())
        cullingActive = false;
    else if (mainPlayerCamera->isPlayerAiming() || !mainPlayerCamera->isCameraTypeFree())
        cullingAmountToApply = 1;
}

void playerCullingSystem::storeMaterials()
{
    for (const auto& renderer : rendererParts) {
        if (!renderer || !renderer->sharedMaterial() || !renderer->sharedMaterial()->shader()) continue;
        for (const auto& material : renderer->materials()) {
            if (!material) continue;
            materialList.add(material);
            originalShader.add(material->shader());
        }
    }
    materialsCount = materialList.size();
    materialsStored = true;
}

void playerCullingSystem::applyShaders()
{
    if (materialList.empty()) storeMaterials();

    for (int index = 0; index < materialList.size(); ++index)
        materialList[index]->setShader(cullingActive ? cullingShader : originalShader[index]);

    if (cullingActive && setStippleSize && stippleSize != previousStippleSize) {
        for (const auto& material : materialList) material->setFloat(stippleSizeID, stippleSize);
        previousStippleSize = stippleSize;
    }
}

void playerCullingSystem::applyCullingValue()
{
    if (currentCullingValue > 1 || Math::abs(currentCullingValue - previousCullingValue) <= smallestWrittenChange)
        return;

    for (const auto& material : materialList) material->setFloat(transparentAmountID, currentCullingValue);
    previousCullingValue = currentCullingValue;
}

}
