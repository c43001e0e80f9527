#pragma once
#include "core/audio/AudioElement.h"

namespace Torvane {

class grabPhysicalObjectMeleeAttackSystem;
class grabPhysicalObjectSystem;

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

    // Carried weapons, which the grabbing hands over
    bool canGrabMeleeObjectsEnabled = true;  ///< Melee weapon objects may be picked up.
    Ref<Transform> leftHandMountPoint;  ///< Where a carried weapon hangs in each hand.
    Ref<Transform> rightHandMountPoint;
    Ref<grabPhysicalObjectSystem> currentGrabPhysicalObjectSystem;

    void setNewGrabPhysicalObjectSystem(Ref<grabPhysicalObjectSystem> newGrabPhysicalObjectSystem)
    {
        currentGrabPhysicalObjectSystem = newGrabPhysicalObjectSystem;
    }
    // TODO(melee): make the weapon object current and prepare attacks with it
    void setNewGrabPhysicalObjectMeleeAttackSystem(
        Ref<grabPhysicalObjectMeleeAttackSystem> newGrabPhysicalObjectMeleeAttackSystem)
    {}
    // TODO(melee): end melee use of the carried weapon
    void removeGrabPhysicalObjectMeleeAttackSystem() {}
    // TODO(melee): ask the roster to put the current weapon away
    void checkToKeepWeaponWithoutCheckingInputActive() {}
    // TODO(melee): send the weapon's return-projectiles information and fire the deflect events
    void activateReturnProjectilesOnContact() {}
    // TODO(melee): give the carried weapon its custom carried reference's pose
    void checkGrabbedMeleeWeaponLocalPositionRotationValues() {}
    // TODO(melee): the current weapon's custom carried reference, when it uses one
    Ref<Transform> getCustomGrabbedWeaponReferencePosition() const { return nullptr; }
    // TODO(melee): the current weapon's custom kept reference, when it uses one
    Ref<Transform> getCustomReferencePositionToKeepObject() const { return nullptr; }
    // TODO(melee): raise the weapon's keep or draw events
    void checkEventWhenKeepingOrDrawingMeleeWeapon(bool state) {}
    // TODO(melee): the character's bone, through its controller
    Ref<Transform> getCharacterHumanBone(HumanBone boneToFind) const { return nullptr; }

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
