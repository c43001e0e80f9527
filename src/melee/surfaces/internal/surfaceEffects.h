#pragma once
#include "melee/armed/combat/grabbedObjectMeleeAttackSystem.h"

// What armed and unarmed blows share when they meet a surface: its sound, bounce and particles, looked up by name.
namespace Torvane::meleeSurfaces {

using surfaceRecord = grabbedObjectMeleeAttackSystem::surfaceInfoOnMeleeAttack;
using surfaceList = List<Shared<surfaceRecord>>;

/// One sound element for each clip of each surface, played from `source` when it is set.
void buildSoundElements(const surfaceList& surfaces, Ref<AudioSource> source);

/// The surface whose sound played last, and when; a surface struck again within half a second makes no new sound.
struct soundMemory {
    int& lastSurfaceDetecetedIndex;
    float& lastTimeSurfaceAudioPlayed;
};

struct surfaceHit {
    const std::string& surfaceName;
    bool surfaceLocated = false;
    Vec3 attackPosition;
    Vec3 attackNormal;
    bool ignoreBounceEvent = false;
    bool ignoreSoundOnSurface = false;
    bool soundsMuted = false;
    Ref<SceneObject> owner;  ///< Plays the sounds.
};

/// The surface of that name, or none. After its bounce event, `onBounce` gets it.
Shared<surfaceRecord> playSurfaceEffects(const surfaceList& surfaces, const surfaceHit& hit, soundMemory memory,
                                         const std::function<void(surfaceRecord&)>& onBounce = {});

}
