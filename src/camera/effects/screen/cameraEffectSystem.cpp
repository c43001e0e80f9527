/*
 * Runs the camera's picture through one effect chosen from a named list. Lookups by name and the
 * toggle settle on `currentCameraEffectIndex` and hand over to `setCameraEffectActiveState`, which
 * makes that entry's effect current, fires its events and passes the on or off state to the extra
 * cameras. Cycling swaps the effect itself and needs that method only while the system is off.
 * Rendering reads `currentCameraEffect` and not the index, so a change of index alone leaves the
 * picture as it was.
 */
#include "camera/effects/screen/cameraEffectSystem.h"

#include "camera/effects/screen/cameraEffect.h"
#include "camera/effects/screen/extraCameraEffectSystem.h"

namespace Torvane {

void cameraEffectSystem::onStart()
{
    if (startWithCameraEffectActive)
        setCameraEffectActiveState(true);
    else
        setEnabled(false);
}

bool cameraEffectSystem::canUseCameraEffect() const
{
    if (!cameraEffectEnabled) return false;
    // With changes disabled, one switch still passes if the system is set to start active: the
    // first accepted call sets `cameraEffectAtStartConfigured`, which closes this gate behind it.
    return !cameraEffectChangeDisabled || (startWithCameraEffectActive && !cameraEffectAtStartConfigured);
}

void cameraEffectSystem::setCameraEffectActiveState(bool state)
{
    if (!canUseCameraEffect()) return;
    if (startWithCameraEffectActive) cameraEffectAtStartConfigured = true;

    if (!state) {
        // Moves the index to a flagged entry, so that the next switch-on returns to it. The loop
        // runs to the end, so the last of several flagged entries wins.
        for (int index = 0; index < cameraEffectInfoList.size(); ++index) {
            if (!cameraEffectInfoList[index]->activeAsMainCameraEffect) continue;
            Log::info("main camera effect active {}", cameraEffectInfoList[index]->Name);
            currentCameraEffectIndex = index;
        }
    }

    cameraEffectActive = state;
    setEnabled(state);

    // An index outside the list only brings a warning: the active state has already changed by
    // then, and `currentCameraEffect` keeps its former value.
    if (cameraEffectInfoList.hasIndex(currentCameraEffectIndex)) {
        const auto& entry = *cameraEffectInfoList[currentCameraEffectIndex];
        if (state) {
            currentCameraEffect = entry.mainCameraEffect;
            entry.eventToEnableEffect();
        } else {
            entry.eventToDisableEffect();
        }
    } else {
        Log::warning("WARNING: No camera effect at index {}; add one to the camera effect list",
                     currentCameraEffectIndex);
    }

    if (!renderExtraCameras) return;
    for (const auto& extra : extraCameraEffectSystemList)
        if (extra) extra->setEnabled(cameraEffectActive);
}

void cameraEffectSystem::enableOrDisableCameraEffectActive()
{
    setCameraEffectActiveState(!cameraEffectActive);
}

void cameraEffectSystem::inputEnableOrDisableCameraEffectActive()
{
    enableOrDisableCameraEffectActive();
}

void cameraEffectSystem::moveCameraEffectIndex(int step)
{
    if (!canUseCameraEffect()) return;
    if (cameraEffectInfoList.empty()) {
        Log::warning("WARNING: The camera effect list is empty; add an effect to it");
        return;
    }

    if (cameraEffectInfoList.hasIndex(currentCameraEffectIndex))
        cameraEffectInfoList[currentCameraEffectIndex]->eventToDisableEffect();

    const int count = cameraEffectInfoList.size();
    currentCameraEffectIndex += step;
    // Wraps round at both ends. With 3 entries, a step of 1 from index 2 gives 3 and so 0, and a
    // step of -1 from index 0 gives -1 and so 2. The check for an empty list above guarantees that
    // the result is a valid index.
    if (currentCameraEffectIndex >= count) currentCameraEffectIndex = 0;
    if (currentCameraEffectIndex < 0) currentCameraEffectIndex = count - 1;

    const auto& entry = *cameraEffectInfoList[currentCameraEffectIndex];
    currentCameraEffect = entry.mainCameraEffect;
    entry.eventToEnableEffect();

    if (!cameraEffectActive) setCameraEffectActiveState(true);
}

void cameraEffectSystem::setNextCameraEffect()
{
    moveCameraEffectIndex(1);
}

void cameraEffectSystem::inputSetNextCameraEffect()
{
    setNextCameraEffect();
}

void cameraEffectSystem::setPreviousCameraEffect()
{
    moveCameraEffectIndex(-1);
}

void cameraEffectSystem::inputSetPreviousCameraEffect()
{
    setPreviousCameraEffect();
}

void cameraEffectSystem::setCameraEffectByName(const std::string& cameraStateName)
{
    const int index = cameraEffectInfoList.indexOfName(cameraStateName);
    if (index < 0) return;

    // The index has to be set before the call, which reads it to pick the entry to show.
    currentCameraEffectIndex = index;
    setCameraEffectActiveState(true);
}

void cameraEffectSystem::setMainCameraEffectByName(const std::string& cameraStateName)
{
    const int index = cameraEffectInfoList.indexOfName(cameraStateName);
    if (index < 0) return;

    currentCameraEffectIndex = index;
    // Leaves exactly one entry flagged, so a later return to the main effect cannot land on an
    // earlier choice.
    for (int other = 0; other < cameraEffectInfoList.size(); ++other)
        cameraEffectInfoList[other]->activeAsMainCameraEffect = other == index;
    setCameraEffectActiveState(true);
}

void cameraEffectSystem::disableMainCameraEffectActiveState(const std::string& cameraStateName)
{
    const int index = cameraEffectInfoList.indexOfName(cameraStateName);
    if (index < 0) return;

    currentCameraEffectIndex = index;
    // The flag is cleared before switching off, because the search in `setCameraEffectActiveState`
    // would otherwise settle on this entry again.
    cameraEffectInfoList[index]->activeAsMainCameraEffect = false;
    setCameraEffectActiveState(false);
}

void cameraEffectSystem::setIfCurrentCameraEffectRemainActive(bool state)
{
    if (state)
        checkIfMainCameraEffectsAreActive();
    else if (cameraEffectActive)
        setCameraEffectActiveState(false);
}

void cameraEffectSystem::checkIfMainCameraEffectsAreActive()
{
    const int index = cameraEffectInfoList.findIndex([](const auto& entry) { return entry->activeAsMainCameraEffect; });
    // Without a flagged entry nothing changes, and an effect that is already on stays on.
    if (index < 0) return;

    Log::info("main camera effect active {}", cameraEffectInfoList[index]->Name);
    currentCameraEffectIndex = index;
    setCameraEffectActiveState(true);
}

bool cameraEffectSystem::canRenderCurrentEffect() const
{
    return renderEffectActive && cameraEffectActive && currentCameraEffect && currentCameraEffect->useRenderEffect;
}

void cameraEffectSystem::onRenderImage(Ref<RenderTexture> source, Ref<RenderTexture> destination)
{
    if (!canRenderCurrentEffect()) return;

    if (!mainCamera) mainCamera = Camera::main();
    currentCameraEffect->renderEffect(source, destination, mainCamera);
}

void cameraEffectSystem::extraRenderImage(Ref<RenderTexture> source, Ref<RenderTexture> destination, Ref<Camera> camera)
{
    // The camera is handed on as given, without the fallback to the main camera that
    // `onRenderImage` has.
    if (!canRenderCurrentEffect()) return;
    currentCameraEffect->renderEffect(source, destination, camera);
}

}
