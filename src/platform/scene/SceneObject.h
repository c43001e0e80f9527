#pragma once
#include "platform/base/InlineVector.h"
#include "platform/scene/Component.h"
#include "platform/scene/Layers.h"

namespace Torvane {

/// Whether a callback also goes to components that are switched off.
enum class Disabled { skip, include };

/// The components of one object that override one callback, as `SceneObject::send` finds them, for a caller that sends
/// that callback to that object often, such as a component to its own object each frame: found again only once the
/// object's list of components has changed. A copy starts empty, as it belongs to no caller yet.
class CallbackReceivers {
public:
    CallbackReceivers() = default;
    CallbackReceivers(const CallbackReceivers&) {}
    CallbackReceivers& operator=(const CallbackReceivers&)
    {
        found_ = false;
        return *this;
    }

private:
    friend class SceneObject;

    InlineVector<Component*, 2> components_;
    uint64_t bit_ = 0;
    uint32_t componentsVersion_ = 0;
    bool found_ = false;
    bool inUse_ = false;
};

/// A node of the scene: a name, a transform and components. See lifetime.h for making and destroying them.
class alignas(64) SceneObject final : public SceneMember, public BlocksOf<SceneObject> {
public:
    ~SceneObject() override;

    void setName(std::string name);
    void setTag(std::string tag) { tag_ = std::move(tag); }

    int layer() const { return layer_; }
    void setLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }

    /// Creation, enable and disable callbacks run inside this call.
    void setActive(bool active);

    /// Part of a template, which gets no callbacks and is in no scene.
    bool isTemplate() const { return isTemplate_; }

    /// Adding a subclass of `Transform` replaces the transform; references to the old one lead to the new one.
    template <class T> Ref<T> addComponent() { return Ref<T>::unchecked(attach(std::make_unique<T>())); }
    template <class T> Ref<T> getOrAddComponent()
    {
        const Ref<T> existing = getComponent<T>();
        return existing ? existing : addComponent<T>();
    }
    Ref<Component> addComponent(const ClassInfo& info);

    // For engine services

    bool handles(Callback callback) const { return (callbacks_ & callbackBit(callback)) != 0; }

    /// Delivers a callback to the created components that override it, each under its own guard:
    /// `send(Callback::onDrag, Disabled::skip, &Component::onDrag, event)`. Tells whether there was any.
    template <class... Parameters, class... Args>
    bool send(Callback callback, Disabled disabled, void (Component::*method)(Parameters...), const Args&... args)
    {
        if (!handles(callback)) return false;
        bool received = false;
        const uint64_t bit = callbackBit(callback);
        for (size_t index = 0, count = components_.size(); index < count; ++index) {
            if ((componentCallbacks_[index] & bit) == 0) continue;
            Component& component = *components_[index];
            if (!component.created_ || !component.isAlive()) continue;
            if (disabled == Disabled::skip && !component.running_) continue;
            received = true;
            guarded(component, [&] { (component.*method)(args...); });
        }
        return received;
    }

    /// As `send`, to the components that `receivers` found, or finds now, for this object. `receivers` must serve this
    /// object alone for the object's whole life: the object's own component's member does.
    template <class... Parameters, class... Args>
    bool send(CallbackReceivers& receivers, Callback callback, Disabled disabled,
              void (Component::*method)(Parameters...), const Args&... args)
    {
        if (!handles(callback)) return false;
        // Sent again from one of its own callbacks, while the list is walked: the list may not be found again under
        // that walk, so the inner one walks the components.
        if (receivers.inUse_) return send(callback, disabled, method, args...);
        const uint64_t bit = callbackBit(callback);
        if (!receivers.found_ || receivers.bit_ != bit || receivers.componentsVersion_ != componentsVersion_)
            findReceivers(receivers, bit);

        struct InUse {
            bool& flag;
            ~InUse() { flag = false; }
        } const inUse{receivers.inUse_ = true};
        // The created components that were there when it began, as `send` tells them: one destroyed meanwhile stays
        // listed until the frame's memory is freed, which finds the list again.
        bool received = false;
        for (Component* listed : receivers.components_) {
            Component& component = *listed;
            if (!component.created_ || !component.isAlive()) continue;
            if (disabled == Disabled::skip && !component.running_) continue;
            received = true;
            guarded(component, [&] { (component.*method)(args...); });
        }
        return received;
    }

private:
    friend Component;
    friend SceneMember;
    friend Transform;
    friend class Hierarchy;

    SceneObject();

    RefBase attach(std::unique_ptr<Component> component);
    void replaceTransform(std::unique_ptr<Component> replacement);
    void findReceivers(CallbackReceivers& receivers, uint64_t bit) const;

    /// Whether its components should be running, as far as the object is concerned.
    bool isLive() const { return activeInHierarchy_ && !dormant_; }

    // What the look-ups of the object's transform and the callbacks read comes first, in the line that also holds the
    // object's handle; the names, read mostly when an object is found or a fault is told, come last.

    Transform* transform_ = nullptr;
    uint64_t callbacks_ = 0;
    int8_t layer_ = Layers::defaultLayer;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool dormant_ = false;  ///< Still being built, or a template.
    bool isTemplate_ = false;
    bool survivesLoads_ = false;
    bool tornDown_ = false;
    /// Grows whenever `components_` changes, for the lists of receivers found from it.
    uint32_t componentsVersion_ = 0;
    uint32_t heldSlot_ = 0;  ///< Its slot among the objects that the hierarchy holds.

    /// The transform comes first. Destroyed components stay here until the frame is over.
    std::vector<std::unique_ptr<Component>> components_;
    /// The callbacks that each of them overrides, in the same order, so that a callback goes past the components that
    /// do not take it without reading them.
    InlineVector<uint64_t, 4> componentCallbacks_;

    std::string name_;
    std::string tag_ = "Untagged";
};

}
