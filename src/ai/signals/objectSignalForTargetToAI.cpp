/*
 * Repeatedly sends a forced noise from this object so that AI characters come to it. checkSignal
 * is the loop and checkToDetectAI sends one signal, either to everybody in range or to the closest
 * character, whose navigation it then stores. The loop reads that stored state on each physics
 * step to choose between calling again, waiting and ending.
 */
#include "ai/signals/objectSignalForTargetToAI.h"
#include "ai/brain/findObjectivesSystem.h"
#include "ai/navigation/AINavMesh.h"
#include "damage/applying/applyDamage.h"

namespace Torvane {

namespace {

constexpr float arrivalDistance = 0.5f;

}

void objectSignalForTargetToAI::onStart()
{
    if (activateDetectionAtStart) activateSignalWithRate();
}

void objectSignalForTargetToAI::activateSignalWithRate()
{
    restart(signalRoutine, checkSignal());
}

void objectSignalForTargetToAI::stopCheckSignalRoutine()
{
    stopRoutine(signalRoutine);
}

void objectSignalForTargetToAI::checkToDetectAI()
{
    // The noise starts one unit above the pivot.
    const Vec3 noisePosition = transform()->position() + Vec3::up;
    if (!checkToSendToSingleAI) {
        const bool forceNoiseDetection = true, showNoiseDetectionGizmo = false;
        applyDamage::sendNoiseSignal(rangeToDetectAI, noisePosition, layerDetection, 0, forceNoiseDetection,
                                     showNoiseDetectionGizmo, noiseID);
        // In this mode singleAIDetected is not set here, so the loop goes on signalling at the
        // configured rate.
        return;
    }
    const bool forceNoiseDetection = true, showNoiseDetectionGizmo = false;
    currentAIDetected = applyDamage::sendNoiseSignalToClosestAI(rangeToDetectAI, noisePosition, layerDetection, 0,
                                                                forceNoiseDetection, showNoiseDetectionGizmo, noiseID);
    singleAIDetected = currentAIDetected != nullptr;
    currentFindObjectivesSystem = singleAIDetected ? currentAIDetected->getComponent<findObjectivesSystem>() : nullptr;
    currentAINavMesh = currentFindObjectivesSystem ? currentFindObjectivesSystem->AINavMeshManager : nullptr;
    // The character's findObjectivesSystem is asked first; its own AINavMesh component is the
    // fallback when that gives nothing.
    if (singleAIDetected && !currentAINavMesh) currentAINavMesh = currentAIDetected->getComponent<AINavMesh>();
}

Routine objectSignalForTargetToAI::checkSignal()
{
    float lastTimeSignal = 0;
    while (true) {
        co_await Wait::physicsStep();
        if (!singleAIDetected || !currentAIDetected) {
            // With a rate of 5, a routine started at time 12 signals on its first step, since 12 >
            // 0 + 5; one started at time 2 waits until time 5 has passed.
            if (Time::now() > lastTimeSignal + sendDetectionSignalRate) {
                checkToDetectAI();
                lastTimeSignal = Time::now();
            }
            continue;
        }
        // A caught character that follows nothing is called again on every physics step, without
        // regard to the rate.
        if (!currentAINavMesh || !currentAINavMesh->followingTarget) {
            checkToDetectAI();
            continue;
        }
        if (currentAINavMesh->getCurrentTarget() != transform()) {
            checkToDetectAI();
        } else if (disableSignalOnceAIReached && Vec3::distance(currentAIDetected->transform()->position(),
                                                                transform()->position()) < arrivalDistance) {
            co_return;
        }
    }
}

}
