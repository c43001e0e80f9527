/*
 * Keeps the surfaces that are see-through for at least one player, or on their way back, and fades
 * their materials. `surfaceInfoList` and `surfaceGameObjectList` run in parallel and must change
 * together. Callers list a surface, add player claims to it and later withdraw them; a separate
 * call then starts the way back. Each material fades in its own coroutine, and the last to finish
 * settles the surface's state or removes its entry.
 */
#include "camera/effects/setTransparentSurfacesSystem.h"

namespace Torvane {

bool setTransparentSurfacesSystem::listContainsSurface(Ref<SceneObject> surfaceToCheck) const
{
    if (!checkSurfaceEnabled) return false;
    return surfaceGameObjectList.contains(surfaceToCheck);
}

int setTransparentSurfacesSystem::getSurfaceIndex(Ref<SceneObject> surfaceToCheck) const
{
    return surfaceInfoList.findIndex([&](const auto& surface) { return surface->surfaceGameObject == surfaceToCheck; });
}

void setTransparentSurfacesSystem::addNewSurface(Ref<SceneObject> newSurface, Ref<Shader> customShader)
{
    // No search for an existing entry is made here, so callers ask `listContainsSurface` first; a
    // second listing would record the see-through shader as the original.
    if (!checkSurfaceEnabled || !newSurface) return;

    const auto surface = makeShared<surfaceInfo>();
    surface->surfaceGameObject = newSurface;
    const Ref<Shader> seeThrough = customShader ? customShader : transparentShader;
    surface->customShader = seeThrough;

    for (const auto& renderer : newSurface->getComponentsInChildren<Renderer>()) {
        if (!renderer->sharedMaterial() || !renderer->sharedMaterial()->shader()) continue;
        for (const auto& material : renderer->materials()) {
            if (!material) continue;
            const auto entry = makeShared<materialInfo>();
            entry->surfaceMaterial = material;
            // Alpha and shader are recorded before the swap below, as they are what the way back
            // restores. `originalShader` gets one element per material entry, so one index serves
            // both lists.
            entry->originalAlphaColor = material->color().a;
            surface->materialInfoList.add(entry);
            surface->originalShader.add(material->shader());
            material->setShader(seeThrough);
            surface->materialsAmount++;
        }
    }

    setSurfaceTransparent(surface);
    surfaceInfoList.add(surface);
    surfaceGameObjectList.add(newSurface);
}

void setTransparentSurfacesSystem::checkSurfaceToSetTransparentAgain(Ref<SceneObject> surfaceToCheck)
{
    if (!checkSurfaceEnabled) return;

    const int index = getSurfaceIndex(surfaceToCheck);
    if (index < 0) return;
    const auto surface = surfaceInfoList[index];
    // A temporary return is left alone, because the player who caused it ends it through
    // `changeSurfacesToTransparentOrRegularTemporaly`.
    if (surface->changingToOriginalActive && !surface->changingToOriginalTemporaly) setSurfaceTransparent(surface);
}

void setTransparentSurfacesSystem::addPlayerIDToSurface(int playerID, Ref<SceneObject> surfaceToCheck)
{
    if (!checkSurfaceEnabled) return;

    // An entry that already holds this player does not match, so claiming twice leaves the count
    // equal to the number of ids.
    const auto surface = surfaceInfoList.find([&](const auto& listed) {
        return listed->surfaceGameObject == surfaceToCheck && !listed->playerIDs.contains(playerID);
    });
    if (!surface) return;
    surface->playerIDs.add(playerID);
    surface->numberOfPlayersFound++;
}

void setTransparentSurfacesSystem::removePlayerIDToSurface(int playerID, int surfaceIndex)
{
    if (!checkSurfaceEnabled) return;
    if (!surfaceInfoList.hasIndex(surfaceIndex)) {
        Log::warning("WARNING: No see-through surface at index {}", surfaceIndex);
        return;
    }

    const auto surface = surfaceInfoList[surfaceIndex];
    // The count falls only if the id was present. With players 1 and 2 on a surface, removing
    // player 1 twice leaves 1, not 0.
    if (surface->playerIDs.remove(playerID)) surface->numberOfPlayersFound--;
}

void setTransparentSurfacesSystem::setSurfaceTransparent(Shared<surfaceInfo> currentSurfaceInfo)
{
    // The count starts afresh because every material gets a new fade that reports its own end.
    // `changingToOriginalTemporaly` is deliberately left standing: `fadeMaterial` reads it to put
    // the see-through shader back.
    currentSurfaceInfo->currentMaterialsChangedAmount = 0;
    currentSurfaceInfo->changingToTransparentActive = true;
    currentSurfaceInfo->changingToOriginalActive = false;

    for (int index = 0; index < currentSurfaceInfo->materialInfoList.size(); ++index) {
        const auto& entry = *currentSurfaceInfo->materialInfoList[index];
        setAlphaValue(currentSurfaceInfo, index, entry.surfaceMaterial, true, currentSurfaceInfo->originalShader[index],
                      entry.originalAlphaColor, false);
    }
}

void setTransparentSurfacesSystem::setSurfaceToRegular(int surfaceIndex, bool removeSurfaceAtEnd)
{
    if (!checkSurfaceEnabled) return;
    if (!surfaceInfoList.hasIndex(surfaceIndex)) {
        Log::warning("WARNING: No see-through surface at index {}", surfaceIndex);
        return;
    }

    // Copying the shared pointer keeps the entry alive through the loop, even if a fade that ends
    // at once takes it off the list.
    const auto surface = surfaceInfoList[surfaceIndex];
    surface->currentMaterialsChangedAmount = 0;
    surface->changingToTransparentActive = false;
    surface->changingToOriginalActive = true;
    // A return without removal counts as temporary: the entry and its claims stay, ready for the
    // surface to become see-through again.
    surface->changingToOriginalTemporaly = !removeSurfaceAtEnd;

    for (int index = 0; index < surface->materialInfoList.size(); ++index) {
        const auto& entry = *surface->materialInfoList[index];
        setAlphaValue(surface, index, entry.surfaceMaterial, false, surface->originalShader[index],
                      entry.originalAlphaColor, removeSurfaceAtEnd);
    }
}

void setTransparentSurfacesSystem::changeSurfacesToTransparentOrRegularTemporaly(int playerID, int surfaceIndex,
                                                                                 bool setTransparentSurface)
{
    if (!surfaceInfoList.hasIndex(surfaceIndex)) {
        Log::warning("WARNING: No see-through surface at index {}", surfaceIndex);
        return;
    }

    const auto surface = surfaceInfoList[surfaceIndex];
    // Only a player with a claim may switch the surface. The look is shared, so the switch shows
    // for the other claimants too.
    if (!surface->playerIDs.contains(playerID)) return;

    if (setTransparentSurface)
        setSurfaceTransparent(surface);
    else
        setSurfaceToRegular(surfaceIndex, false);
}

void setTransparentSurfacesSystem::checkSurfacesToRemove()
{
    if (!checkSurfaceEnabled) return;

    // Backwards: a surface with nothing to fade leaves the list at once.
    for (int index = surfaceInfoList.size() - 1; index >= 0; --index) {
        if (!surfaceInfoList.hasIndex(index)) continue;
        if (surfaceInfoList[index]->numberOfPlayersFound == 0) setSurfaceToRegular(index, true);
    }
}

void setTransparentSurfacesSystem::setAlphaValue(Shared<surfaceInfo> currentSurfaceInfo, int materialIndex,
                                                 Ref<Material> currentMaterial, bool changingToTransparent,
                                                 Ref<Shader> originalShader, float originalAlphaColor,
                                                 bool removeSurfaceAtEnd)
{
    if (!currentSurfaceInfo->materialInfoList.hasIndex(materialIndex)) {
        Log::warning("WARNING: No material {} on the see-through surface", materialIndex);
        return;
    }

    auto& entry = *currentSurfaceInfo->materialInfoList[materialIndex];
    // The handle is stored per material, since the count of finished fades is right only if each
    // material has a single fade running.
    restart(entry.alphaBlendCoroutine, fadeMaterial(currentSurfaceInfo, currentMaterial, changingToTransparent,
                                                    originalShader, originalAlphaColor, removeSurfaceAtEnd));
}

// The parameters are taken by value because a coroutine copies them into its frame; a reference
// could dangle once the caller has returned at the first wait.
Routine setTransparentSurfacesSystem::fadeMaterial(Shared<surfaceInfo> currentSurfaceInfo,
                                                   Ref<Material> currentMaterial, bool changingToTransparent,
                                                   Ref<Shader> originalShader, float originalAlphaColor,
                                                   bool removeSurfaceAtEnd)
{
    float target = originalAlphaColor;
    if (changingToTransparent) {
        target = alphaTransparency;
        // After a temporary return the material may have its original shader again, so the
        // see-through one is set before fading.
        if (currentSurfaceInfo->changingToOriginalTemporaly)
            currentMaterial->setShader(currentSurfaceInfo->customShader);
    }

    // A speed of 0 or less would never arrive: the value is set at once.
    const auto step = [this] { return alphaBlendSpeed > 0 ? alphaBlendSpeed * Time::delta() : Math::infinity; };
    if (useAlphaColor) {
        // The colour is read once and written back whole every frame, so a change of colour made
        // elsewhere during the fade is overwritten. Starting from the present alpha lets a
        // reversed fade go on without a jump.
        Color color = currentMaterial->color();
        // The exact comparison ends because `moveTowards` stops on the target instead of passing
        // it. At a speed of 2 and frames of 0.02 seconds a step is 0.04, so going from 1 to 0.2
        // takes about 20 frames.
        while (color.a != target) {
            color.a = Math::moveTowards(color.a, target, step());
            currentMaterial->setColor(color);
            co_await Wait::nextFrame();
        }
    } else {
        // The id is looked up once and then shared by the fades of all surfaces.
        if (transparentAmountID == -1) transparentAmountID = Shader::propertyId(transparentAmountName);
        float amount = currentMaterial->getFloat(transparentAmountID);
        while (amount != target) {
            amount = Math::moveTowards(amount, target, step());
            currentMaterial->setFloat(transparentAmountID, amount);
            co_await Wait::nextFrame();
        }
    }

    // The original shader returns only after the last step, as the fade is drawn with the
    // see-through one.
    if (!changingToTransparent) currentMaterial->setShader(originalShader);
    finishMaterialFade(currentSurfaceInfo, changingToTransparent, removeSurfaceAtEnd);
}

void setTransparentSurfacesSystem::finishMaterialFade(Shared<surfaceInfo> currentSurfaceInfo,
                                                      bool changingToTransparent, bool removeSurfaceAtEnd)
{
    currentSurfaceInfo->currentMaterialsChangedAmount++;
    // With three materials the first two fades to end only raise the count; the third makes it
    // equal to `materialsAmount` and completes the change.
    const bool allFinished = currentSurfaceInfo->currentMaterialsChangedAmount == currentSurfaceInfo->materialsAmount;

    if (!changingToTransparent) {
        if (!removeSurfaceAtEnd || !allFinished) return;
        // The index is searched for now, since other surfaces may have left the list while this
        // one was fading.
        const int index = surfaceInfoList.indexOf(currentSurfaceInfo);
        if (index < 0) return;
        surfaceInfoList.removeAt(index);
        surfaceGameObjectList.removeAt(index);
        return;
    }

    if (!allFinished) return;
    currentSurfaceInfo->changingToTransparentActive = false;
    // Cleared only when all materials have arrived, because a fade that starts later still needs
    // the flag to restore its shader.
    currentSurfaceInfo->changingToOriginalTemporaly = false;
}

}
