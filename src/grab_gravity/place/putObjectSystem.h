#pragma once
#include "core/audio/AudioElement.h"

namespace Torvane {

class objectToPlaceSystem;

/// A socket: a trigger with a place in it, into which a fitting object is taken out of the holder's hands, made
/// kinematic and glided. It takes objects by their marker's name, or one object; optionally only when the object is
/// near and turned the right way, or after a number of others were placed. Taking the object again lets it out.
class putObjectSystem : public Component {
public:
    bool putObjectSystemEnabled = true;

    // What fits
    bool useCertainObjectToPlace = false;
    Ref<SceneObject> certainObjectToPlace;  ///< That object, or anything inside it.
    std::string objectNameToPlace;  ///< Otherwise a marker of this name, letter case included.
    bool useObjectNameListToPlace = false;
    List<std::string> objectNameListToPlace;

    // Where it goes
    Ref<Transform> placeToPutObject;
    float placeObjectPositionSpeed = 0;  ///< Metres per second; sets the glide's duration.
    float placeObjectRotationSpeed = 0;  ///< Not used by the glide.

    // When it is taken
    bool useRotationLimit = false;
    float maxUpRotationAngle = 30;  ///< Degrees between the socket's and the object's up axes.
    float maxForwardRotationAngle = 30;  ///< Degrees between their forward axes.
    bool usePositionLimit = false;
    float maxPositionDistance = 0;  ///< Metres from the socket's own position.
    bool needsOtherObjectPlacedBefore = false;
    int numberOfObjectsToPlaceBefore = 0;  ///< Exactly this many must have been counted.
    bool disableObjectOnceIsPlaced = false;  ///< The object stays for good.
    bool waitToObjectPlacedToCallEvent = false;  ///< The placed event waits for the glide's end.

    // When it is let out
    bool useLimitToCheckIfObjectRemoved = false;
    float minDistanceToRemoveObject = 0;  ///< Metres it must be carried from the place before it counts as removed.
    float minWaitToPutSameObjectAgain = 0.7f;  ///< Seconds of game time after the last object left unplaced.
    bool updateTriggerStateAfterWait = false;  ///< Then switch the trigger off and on, for an object still inside.

    // Events and sounds
    Event<> objectPlacedEvent;
    Event<> objectRemovedEvent;
    bool useSoundEffectOnObjectPlaced = false;
    Ref<AudioClip> soundEffectOnObjectPlaced;
    AudioElement onObjectPlacedAudioElement;
    bool useSoundEffectOnObjectRemoved = false;
    Ref<AudioClip> soundEffectOnObjectRemoved;
    AudioElement onObjectRemovedAudioElement;
    Ref<AudioSource> mainAudioSource;

    Ref<Collider> mainTrigger;  ///< The socket's first collider when empty.
    bool destroyObjectOncePlaced = false;

    // State
    Ref<SceneObject> currentObjectPlaced;  ///< Inside, placed or not.
    Ref<objectToPlaceSystem> currentObjectToPlaceSystem;
    bool objectInsideTrigger = false;
    bool objectPlaced = false;
    bool checkingIfObjectIsRemoved = false;
    int currentNumberObjectsPlaced = 0;
    bool objectInCorrectPosition = false;
    bool objectInCorrectRotation = false;
    float lastTimeObjectRemoved = 0;
    Ref<SceneObject> lastObjectPlaced;
    bool objectAdjustedToPlacePosition = false;  ///< The glide has ended.

    void checkTriggerInfo(Ref<Collider> col, bool isEnter);

    // Taking the object out
    void removePlacedObject();
    void removeObject();
    void dropCurrentObjectPlaced(bool reactivateObjectToUseOnPlaceSystem);
    void destroyCurrentObjectPlaced();
    void disableObjectPlacedFromGrab();

    // The counter that chains sockets
    void increaseNumberObjectsPlaced() { currentNumberObjectsPlaced++; }
    void decreaseNumberObjectsPlaced() { currentNumberObjectsPlaced = std::max(0, currentNumberObjectsPlaced - 1); }
    void resetNumberObjectsPlaced();

    void pausePutObject();
    void resetPlacedObjectValues();
    void moveObjectToPlace(bool objectPlacedPreviously);
    void stopMoveObjectToPlaceCoroutine() { stopRoutine(placingRoutine); }
    void stopPausePutObjectCoroutine() { stopRoutine(waitingRoutine); }
    void playSound(AudioElement& sound);

protected:
    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter(Ref<Collider> other) override { checkTriggerInfo(other, true); }
    void onTriggerExit(Ref<Collider> other) override { checkTriggerInfo(other, false); }

private:
    bool canBeDragged(Ref<SceneObject> objectToCheck);
    Ref<objectToPlaceSystem> markerOf(Ref<SceneObject> objectToCheck) const;
    void checkIfCanBePlaced(bool objectPlacedPreviously);
    Routine placeObjectIntoPosition(bool objectPlacedPreviously);
    Routine pausePutObjectRoutine();
    bool placingCancelled = false;
    RoutineHandle placingRoutine;
    RoutineHandle waitingRoutine;
};

}
