/*
 * Answers whether a surface may be cut now, and fires the event and slow motion when a cutter
 * reports a cut. The answer rests on `lastTimeSliced` and `limitedNumberOfCuts`, which
 * `copySurfaceInfo` passes on to a piece.
 */
#include "melee/slicing/surfaceToSlice.h"

#include "core/utilities/TVN_Utils.h"
#include "melee/slicing/simpleSliceSystem.h"

namespace Torvane {

void surfaceToSlice::onCreate()
{
    if (mainSimpleSliceSystem) mainSimpleSliceSystemAssigned = true;
}

bool surfaceToSlice::sliceCanBeActivated(float minDelayToSliceSameObject) const
{
    if (useLimitedNumberOfCuts && limitedNumberOfCuts < 1) return false;
    // The comparison is strict: after a cut at 4.0 s with a delay of 0.5, one at 4.5 s is still
    // refused and a later one passes.
    return Time::now() > lastTimeSliced + minDelayToSliceSameObject;
}

void surfaceToSlice::checkEventOnCut()
{
    if (useEventOnCut) eventOnCut();
}

void surfaceToSlice::checkTimeBulletOnCut()
{
    if (useTimeBulletOnSliceEnabled) TVN_Utils::activateTimeBulletXSeconds(timeBulletDuration, timeScale);
}

void surfaceToSlice::copySurfaceInfo(Ref<surfaceToSlice> other)
{
    // Stamped before the null check, so the delay restarts here even without a piece to copy to.
    lastTimeSliced = Time::now();
    if (!other) return;
    other->crossSectionMaterial = crossSectionMaterial;
    other->setNewTagOnCut = setNewTagOnCut;
    other->newTagOnCut = newTagOnCut;
    other->setNewLayerOnCut = setNewLayerOnCut;
    other->newLayerOnCut = newLayerOnCut;
    other->cutMultipleTimesActive = cutMultipleTimesActive;
    other->useCustomForceAmount = useCustomForceAmount;
    other->customForceAmount = customForceAmount;
    other->useBoxCollider = useBoxCollider;
    other->lastTimeSliced = lastTimeSliced;
    // The piece gets one cut fewer while this surface keeps its own count: 3 left here gives the
    // piece 2, and 1 gives it 0, which `sliceCanBeActivated` refuses.
    if (useLimitedNumberOfCuts) {
        other->useLimitedNumberOfCuts = true;
        other->limitedNumberOfCuts = limitedNumberOfCuts - 1;
    }
}

void surfaceToSlice::setCutSurfaceEnabledState(bool state)
{
    cutSurfaceEnabled = state;
    if (showDebugPrint) Log::info("Set Cut Surface Enabled State {}", state);
}

void surfaceToSlice::setMainSimpleSliceSystem(Ref<SceneObject> newObject)
{
    if (!newObject) return;
    mainSimpleSliceSystem = newObject->getComponent<simpleSliceSystem>();
    // Follows the lookup, so an object without the component clears both the reference and the
    // flag.
    mainSimpleSliceSystemAssigned = static_cast<bool>(mainSimpleSliceSystem);
}

void surfaceToSlice::setDestructionPending(bool state)
{
    if (mainSimpleSliceSystemAssigned && mainSimpleSliceSystem) mainSimpleSliceSystem->setDestructionPending(state);
}

void surfaceToSlice::setCutSurfaceEnabledStateFromEditor(bool state)
{
    setCutSurfaceEnabledState(state);
    updateComponent();
}

void surfaceToSlice::updateComponent()
{
    if (showDebugPrint) Log::info("Update Surface To Slice");
}

}
