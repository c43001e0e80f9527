#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Removes an object after a delay: by destroying it, switching it off, or returning it to its pool.
class destroyGameObject : public Component {
public:
    // When
    bool destroyObjectEnabled = true;
    float timer = 0.6f;  ///< Seconds of game time.
    bool destroyObjectAtStart = true;
    bool destroyObjectOnEnable = false;  ///< Each time; what a pooled object needs.

    // How
    bool disableInsteadOfDestroyActive = false;
    bool sendObjectToPoolSystemToDisable = false;  ///< Only when disabling.
    bool destroyJustAllChildObjects = false;  ///< Only when destroying.

    // What
    Ref<SceneObject> objectToDestroy;  ///< This object when empty.
    bool useGameObjectList = false;
    List<Ref<SceneObject>> gameObjectList;  ///< Removed with it.

    bool showDebugPrint = false;

    // State
    bool destroyObjectFunctionCalled = false;

    /// Asks the routine itself, since switching the object off ends it too.
    bool destroyCoroutineActive() const { return destroyObjectCoroutine.isRunning(); }

    /// Starts the timer afresh.
    void destroyObjectInTime() { restart(destroyObjectCoroutine, destroyAfterTimer()); }

    /// Starts the timer unless it is running.
    void checkToDestroyObjectInTime(bool callingFromStart);

    /// Removes it now. Nothing is destroyed while time stands still.
    void destroy();
    void cancelDestroy() { stopDestroyObjectCoroutine(); }
    void stopDestroyObjectCoroutine() { stopRoutine(destroyObjectCoroutine); }

    void setTimer(float timeToDestroy) { timer = timeToDestroy; }
    void setDestroyObjectEnabledState(bool state) { destroyObjectEnabled = state; }
    void changeDestroyForSetActiveFunction(bool state) { disableInsteadOfDestroyActive = state; }

    /// Switching it on also chooses disabling.
    void setSendObjectToPoolSystemToDisableState(bool state);

protected:
    void onStart() override;
    void onEnable() override;
    void onDisable() override;

private:
    Routine destroyAfterTimer();
    void remove(Ref<SceneObject> target) const;

    RoutineHandle destroyObjectCoroutine;
};

}
