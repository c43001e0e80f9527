#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class puzzleSystem;

/// A place of a puzzle: a trigger volume that takes its own piece once it arrives close enough and turned well
/// enough, glides it into place and tells the scene.
class placeObjectSystem : public Component {
public:
    // Settings
    Ref<SceneObject> objectToPlace;
    bool needsOtherObjectPlacedBefore = false;
    int numberOfObjectsToPlaceBefore = 0;
    bool useRotationLimit = false;
    float maxUpRotationAngle = 30;
    float maxForwardRotationAngle = 30;
    bool usePositionLimit = false;
    float maxPositionDistance = 0;
    float placeObjectPositionSpeed = 0;  ///< Metres a second into place; 0 or less puts it there at once.
    Event<> objectPlacedEvent;
    Ref<puzzleSystem> puzzleManager;

    // State
    bool objectPlaced = false;
    bool objectInsideTrigger = false;
    bool objectInCorrectPosition = false;
    bool objectInCorrectRotation = false;
    int currentNumberObjectsPlaced = 0;

    void increaseNumberObjectsPlaced() { currentNumberObjectsPlaced++; }
    void resetNumberObjectsPlaced();
    void checkIfCanBePlaced();
    Routine moveObjectToPlace();

protected:
    void onUpdate() override;
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;

private:
    bool belongsHere(Ref<Collider> other) const;
    RoutineHandle placingRoutine;
};

}
