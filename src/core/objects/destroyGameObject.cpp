/*
 * Waits for the timer and then removes the target, its active children, or the target and a list.
 * onStart() and onEnable() may both ask for the timer, and whichever comes second finds it running
 * and leaves it. destroy() chooses what goes, and remove() chooses how.
 */
#include "core/objects/destroyGameObject.h"

#include "core/pooling/TVN_PoolingSystem.h"

namespace Torvane {

void destroyGameObject::onStart()
{
    checkToDestroyObjectInTime(true);
}

void destroyGameObject::onEnable()
{
    if (destroyObjectOnEnable) checkToDestroyObjectInTime(false);
}

void destroyGameObject::onDisable()
{
    // Applies when destroy() has been called before, in destroying mode with a timer above 0; the
    // call is then repeated if time runs.
    if (timer <= 0 || !destroyObjectFunctionCalled || disableInsteadOfDestroyActive) return;

    const bool timeRuns = Time::scale() > 0 || Time::delta() > 0;
    if (showDebugPrint) {
        Log::info("disabling objects {} time {} {}", isPlaying(), Time::scale(), Time::delta());
        Log::info(timeRuns ? "DESTROYING OBJECT" : "TRYING TO DESTROY OBJECT OUT OF PLAY TIME");
    }
    if (timeRuns) destroy();
}

void destroyGameObject::checkToDestroyObjectInTime(bool callingFromStart)
{
    if (!destroyCoroutineActive() && (!callingFromStart || destroyObjectAtStart)) destroyObjectInTime();
}

void destroyGameObject::setSendObjectToPoolSystemToDisableState(bool state)
{
    sendObjectToPoolSystemToDisable = state;
    // remove() looks at the pool setting only when disabling, so the two go together. Switching
    // the pool off leaves disabling on.
    if (state) disableInsteadOfDestroyActive = true;
}

Routine destroyGameObject::destroyAfterTimer()
{
    co_await Wait::seconds(timer);
    // The handle is dropped first, so that a cancel or restart set off by destroy() does not reach
    // the routine that is running it.
    destroyObjectCoroutine = {};
    destroy();
}

void destroyGameObject::destroy()
{
    if (!destroyObjectEnabled) return;
    if (!objectToDestroy) objectToDestroy = object();
    // Recorded before the exit below, so a call made while time stands still can be repeated by
    // onDisable().
    destroyObjectFunctionCalled = true;

    if (!disableInsteadOfDestroyActive && Time::delta() <= 0) return;

    if (!disableInsteadOfDestroyActive && destroyJustAllChildObjects) {
        // Inactive children stay, and the return also leaves the target and gameObjectList alone.
        for (Ref<Transform> child : objectToDestroy->transform()->children())
            if (child->object()->activeSelf()) remove(child->object());
        return;
    }

    remove(objectToDestroy);
    if (useGameObjectList)
        for (Ref<SceneObject> other : gameObjectList) remove(other);
}

void destroyGameObject::remove(Ref<SceneObject> target) const
{
    if (!target) return;

    if (!disableInsteadOfDestroyActive)
        Torvane::destroy(target);
    else if (sendObjectToPoolSystemToDisable)
        TVN_PoolingSystem::Despawn(target);
    else
        target->setActive(false);
}

}
