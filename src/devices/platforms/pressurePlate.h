#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// A plate that objects with a body press down: it fires its unlock event when the plate reaches its pressed height,
/// and its lock event when it comes back up. The plate's travel is its own physics (a body on a spring).
class pressurePlate : public Component {
public:
    // Settings
    float minDistance = 0;  ///< Metres of height within which the plate counts as pressed.
    List<Tag> tagsToIgnore = {"Player"};
    Event<> unlockFunctionCall;
    Event<> lockFunctionCall;
    Ref<SceneObject> plate;
    Ref<Transform> finalPosition;  ///< The pressed-down height.

    // State
    bool usingPlate = false;
    bool activeFunctionCalled = false;
    bool disableFunctionCalled = false;
    List<Ref<SceneObject>> objects;
    List<Ref<Collider>> colliders;

protected:
    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;

private:
    bool counts(Ref<Collider> other) const;
    Routine setPlateStateRoutine(bool state);
    RoutineHandle setPlateState;
};

}
