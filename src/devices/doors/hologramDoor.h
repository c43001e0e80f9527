#pragma once
#include "core/audio/AudioElement.h"

namespace Torvane {

class doorSystem;

/// The holographic panel in front of a hologram door: it shows the lock state by text and colour, plays its idle and
/// inside clips, fades out while the door opens and back in once it has closed, and opens the door after a delay.
class hologramDoor : public Component {
public:
    Ref<SceneObject> doorToOpen;
    std::string unlockedText;
    std::string lockedText;
    std::string openText;  ///< While a character stands in the trigger of an unlocked door.
    std::string hologramIdle;  ///< Clip of the images' idle loop.
    std::string hologramInside;  ///< Clip of the central ring while a character is inside.
    float fadeHologramSpeed = 4;  ///< The fade takes 1/this seconds; 0 or less: at once.
    float openDelay = 0;  ///< Seconds of game time between the request and the door's toggle.
    Color lockedColor;
    bool openOnTrigger = false;  ///< A character stepping in opens the door without using the panel.
    List<std::string> tagListToOpen;
    Ref<AudioClip> enterSound;
    AudioElement enterAudioElement;
    Ref<AudioClip> exitSound;
    AudioElement exitAudioElement;
    Ref<AudioClip> lockedSound;
    AudioElement lockedAudioElement;
    Ref<AudioClip> openSound;
    AudioElement openAudioElement;
    Ref<AudioSource> audioSource;
    bool useEventOnOpen = false;
    Event<> eventOnOpen;
    List<Ref<Text>> hologramText;
    List<Ref<SceneObject>> holograms;  ///< Image groups, each with a clip player.
    List<Ref<SceneObject>> hologramCentralRing;  ///< Each with a clip player.

    // State
    Ref<doorSystem> doorManager;
    List<Ref<RawImage>> hologramParts;
    List<Color> originalRawImageColors;
    List<Ref<Image>> otherHologramParts;
    List<Color> originalImageColors;
    List<Ref<ClipPlayer>> hologramsAnimations;
    List<Ref<ClipPlayer>> hologramsCentralRingAnimations;
    bool doorLocked = false;
    std::string regularStateText;
    bool inside = false;
    bool insidePlayed = false;
    bool openingDoor = false;
    bool hologramOccupied = false;  ///< A fade is running.
    bool changingColors = false;

    void activateDevice() { openCurrentDoor(); }
    void openCurrentDoor();
    /// Opens the door as if a character had stepped in, or closes it when it is open.
    void openHologramDoorByExternalInput();
    void lockHologram();
    void unlockHologram();
    void setHologramText(std::string newState);
    void setHologramTransparencyAtOnce(bool state);
    void stopOpenDoor() { stopRoutine(openRoutine); }
    void stopChangeTransparency() { stopRoutine(fadeRoutine); }
    void stopSetHologramColors() { stopRoutine(colorRoutine); }
    void enteringDoor();
    void exitingDoor();
    bool checkIfTagCanOpen(std::string tagToCheck) const;

protected:
    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;

private:
    void enteringDoor(bool forceOpen);
    void startFade(bool state);
    void startColorChange(bool useUnlockedColors);
    Routine openDoor();
    Routine changeTransparency(bool state);
    Routine setHologramColors(bool useUnlockedColors);
    RoutineHandle openRoutine;
    RoutineHandle fadeRoutine;
    RoutineHandle colorRoutine;
};

}
