#pragma once
#include "core/audio/AudioElement.h"

namespace Torvane {

class grabPhysicalObjectMeleeAttackSystem;

/// Fights with the melee weapon that a character carries.
class grabbedObjectMeleeAttackSystem : public Component {
public:
    /// Sounds, particles and bounce of the surfaces that blows meet, by surface name; unarmed combat keeps the same.
    struct surfaceInfoOnMeleeAttack {
        std::string surfaceName;
        bool useSoundsListOnOrder = false;
        int currentSoundIndex = 0;
        List<Ref<AudioClip>> soundsList;
        List<Shared<AudioElement>> soundsAudioElements;  ///< Made from the clips before the first frame.
        bool useParticlesOnSurface = false;
        Ref<SceneObject> particlesOnSurface;  ///< A template, created at the struck point.
        bool surfaceActivatesBounceOnCharacter = false;
        Event<> eventOnBounceCharacter;
        bool stopAttackOnBounce = false;  ///< Unarmed combat only.
    };

    List<Shared<surfaceInfoOnMeleeAttack>> surfaceInfoOnMeleeAttackList;
    Ref<AudioSource> mainAudioSource;
    bool showDebugPrint = false;

    bool carryingObject = false;
    bool grabbedObjectMeleeAttackActive = false;  ///< A weapon is held.
    Ref<grabPhysicalObjectMeleeAttackSystem> currentMeleeWeapon;
    bool meleeAttackSoundPaused = false;
    float lastTimeSurfaceAudioPlayed = 0;
    int lastSurfaceDetecetedIndex = -1;

    // TODO(melee): draw or sheathe the weapon
    void drawOrKeepMeleeWeapon() {}
    // TODO(melee): draw or sheathe the weapon even while input is off
    void drawOrKeepMeleeWeaponWithoutCheckingInputActive() {}
    // TODO(melee): draw the weapon after its animation's delay
    void drawMeleeWeaponGrabbedCheckingAnimationDelay() {}
    // TODO(melee): show or hide the weapon
    void enableOrDisableWeaponMeshActiveState(bool state) {}

    // TODO(melee): restart the damage-trigger timing of the attack in progress
    void resetActivateDamageTriggerCoroutine() {}

    /// The sound, bounce and particles of the surface of that name.
    void checkSurfaceFoundOnAttackToProcess(const std::string& surfaceName, bool surfaceLocated, Vec3 attackPosition,
                                            Vec3 attackNormal, bool ignoreBounceEvent, bool ignoreSoundOnSurface);
    void setMeleeAttackSoundPausedState(bool state) { meleeAttackSoundPaused = state; }
    // TODO(melee): the carried weapon's name, empty without one
    std::string getCurrentMeleeWeaponName() const { return {}; }
    // TODO(melee): whether the current weapon's secondary ability is active
    bool isSecondaryAbilityActiveOnCurrentWeapon() const { return false; }

    // TODO(melee): give the carried weapon the damage type and reactions of that consumable
    bool setDamageTypeAndReactionInfo(std::string consumableName) { return false; }

protected:
    void onStart() override;
};

}
