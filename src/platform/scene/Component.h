#pragma once
#include "platform/scene/Routine.h"
#include "platform/scene/SceneMember.h"

namespace Torvane {

class Collider;
struct Collision;
struct PointerEvent;

/// One entry for each callback of `Component`, under the same name.
enum class Callback {
    onCreate,
    onEnable,
    onStart,
    onPhysicsStep,
    onUpdate,
    onLateUpdate,
    onDisable,
    onDestroy,
    onTriggerEnter,
    onTriggerStay,
    onTriggerExit,
    onCollisionEnter,
    onCollisionStay,
    onCollisionExit,
    onJointBreak,
    onParticleCollision,
    onRootMotion,
    onInverseKinematics,
    onPointerEnter,
    onPointerExit,
    onPointerDown,
    onPointerUp,
    onPointerClick,
    onBeginDrag,
    onDrag,
    onEndDrag,
    onDrop,
    onScroll,
    onSelect,
    onDeselect,
    onApplicationFocus,
    onApplicationPause,
    onApplicationQuit,
    onTransformMoved,
    onParentChanged,
    onChildrenChanged,
    onLayerChanged,
};

constexpr uint64_t callbackBit(Callback callback)
{
    return uint64_t{1} << static_cast<int>(callback);
}

/// A piece of behaviour on a scene object. It is visited only for the callbacks that it overrides.
class Component : public SceneMember {
public:
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    /// Between `onEnable` and `onDisable`; never on a template or while baking.
    bool isActiveAndEnabled() const { return running_; }

    /// Whether `onCreate` has been called.
    bool isCreated() const { return created_; }
    bool handles(Callback callback) const { return (callbacks_ & callbackBit(callback)) != 0; }

    // Timed routines. The first stretch runs inside the starting call. They end when the object is deactivated or
    // the component destroyed, but not when the component is only disabled.

    RoutineHandle startRoutine(Routine routine);
    void stopRoutine(RoutineHandle handle);
    void stopAllRoutines();

    /// Stops the routine that the handle names, and starts this one in its place.
    void restart(RoutineHandle& handle, Routine routine);

    // Delayed calls, in game time. They outlast deactivation, and end with the component.

    void callAfter(float seconds, std::string method);
    void callAfter(float seconds, std::function<void()> function);
    void cancelDelayedCalls();

    // Life

    /// Once, when the object first becomes active, even if this component is disabled. The whole scene is linked.
    virtual void onCreate() {}
    virtual void onEnable() {}

    /// Once, before the first frame in which the component is enabled.
    virtual void onStart() {}
    virtual void onPhysicsStep() {}
    virtual void onUpdate() {}
    virtual void onLateUpdate() {}
    virtual void onDisable() {}

    /// Only after an `onCreate`.
    virtual void onDestroy() {}

    // Contacts. These reach disabled components too.

    virtual void onTriggerEnter(Ref<Collider> other) {}
    virtual void onTriggerStay(Ref<Collider> other) {}
    virtual void onTriggerExit(Ref<Collider> other) {}
    virtual void onCollisionEnter(const Collision& collision) {}
    virtual void onCollisionStay(const Collision& collision) {}
    virtual void onCollisionExit(const Collision& collision) {}
    virtual void onJointBreak(float force) {}
    virtual void onParticleCollision(Ref<SceneObject> other) {}

    // The animation pass, for components beside an animator

    virtual void onRootMotion() {}
    virtual void onInverseKinematics() {}

    // Pointer events, for components on widgets

    virtual void onPointerEnter(const PointerEvent& event) {}
    virtual void onPointerExit(const PointerEvent& event) {}
    virtual void onPointerDown(const PointerEvent& event) {}
    virtual void onPointerUp(const PointerEvent& event) {}
    virtual void onPointerClick(const PointerEvent& event) {}
    virtual void onBeginDrag(const PointerEvent& event) {}
    virtual void onDrag(const PointerEvent& event) {}
    virtual void onEndDrag(const PointerEvent& event) {}
    virtual void onDrop(const PointerEvent& event) {}
    virtual void onScroll(const PointerEvent& event) {}
    virtual void onSelect() {}
    virtual void onDeselect() {}

    // The application

    virtual void onApplicationFocus(bool focused) {}
    virtual void onApplicationPause(bool paused) {}
    virtual void onApplicationQuit() {}

    // The hierarchy, for engine services. These reach every created component, enabled and active or not.

    /// The world pose has gone out of date. It comes once, until that pose is next read, and must only take a note.
    virtual void onTransformMoved() {}

    /// The object or one of its ancestors has a new parent.
    virtual void onParentChanged() {}

    /// A child was added, removed, reordered, activated or deactivated.
    virtual void onChildrenChanged() {}
    virtual void onLayerChanged() {}

private:
    friend Reflection;
    friend SceneMember;
    friend SceneObject;
    friend class Hierarchy;
    friend class RoutineScheduler;
    friend class Ticker;

    /// Brings the component's callbacks into line with its own and its object's flags.
    void refreshState();
    void stopRunning();
    void invoke(Callback callback, void (Component::*method)());

    STORED bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool started_ = false;
    bool beingRemoved_ = false;
    bool tornDown_ = false;
    int routineCount_ = 0;
    int classSlot_ = -1;
    uint64_t serial_ = 0;
    uint64_t callbacks_ = 0;
    std::array<int, 3> tickSlots_{-1, -1, -1};
};

/// Logs and counts a fault that ended one of the component's callbacks or routines.
void reportFault(const Component& component, const std::exception& cause);

/// Runs gameplay code so that a fault in it goes no further.
template <class Function> void guarded(const Component& component, Function&& function)
{
    try {
        function();
    } catch (const std::exception& cause) {
        reportFault(component, cause);
    }
}

}
