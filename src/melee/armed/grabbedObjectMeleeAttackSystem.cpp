/*
 * Passes what a melee blow meets to the shared meleeSurfaces functions, along with this
 * component's surface list: the sound elements are built once at start, and the effects are
 * requested for each blow.
 */
#include "melee/armed/grabbedObjectMeleeAttackSystem.h"

#include "melee/surfaces/internal/surfaceEffects.h"

namespace Torvane {

void grabbedObjectMeleeAttackSystem::onStart()
{
    meleeSurfaces::buildSoundElements(surfaceInfoOnMeleeAttackList, mainAudioSource);
}

void grabbedObjectMeleeAttackSystem::checkSurfaceFoundOnAttackToProcess(const std::string& surfaceName,
                                                                        bool surfaceLocated, Vec3 attackPosition,
                                                                        Vec3 attackNormal, bool ignoreBounceEvent,
                                                                        bool ignoreSoundOnSurface)
{
    if (showDebugPrint) Log::info("surface name {}", surfaceName);
    // The last braces carry lastSurfaceDetecetedIndex and lastTimeSurfaceAudioPlayed, which live
    // on this component and so last from one blow to the next. A muted blow is still passed on,
    // with soundsMuted set, instead of ending here.
    meleeSurfaces::playSurfaceEffects(surfaceInfoOnMeleeAttackList,
                                      {.surfaceName = surfaceName,
                                       .surfaceLocated = surfaceLocated,
                                       .attackPosition = attackPosition,
                                       .attackNormal = attackNormal,
                                       .ignoreBounceEvent = ignoreBounceEvent,
                                       .ignoreSoundOnSurface = ignoreSoundOnSurface,
                                       .soundsMuted = meleeAttackSoundPaused,
                                       .owner = object()},
                                      {lastSurfaceDetecetedIndex, lastTimeSurfaceAudioPlayed});
}

}
