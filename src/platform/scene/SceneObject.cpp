/*
 * Changes a scene object's name, layer, active state and component list, and tells the hierarchy
 * and the components concerned. Both ways of adding a component end in attach, which keeps
 * components_ and componentCallbacks_ in step and moves componentsVersion_ on, so that receivers
 * gathered earlier by findReceivers are looked up again. A Transform that arrives when there
 * already is one goes on to replaceTransform, which gives it the first place in the list.
 */
#include "platform/scene/SceneObject.h"

#include "platform/base/Log.h"
#include "platform/scene/internal/Runtime.h"

namespace Torvane {
SceneObject::SceneObject()
{
    owner_ = this;
}

SceneObject::~SceneObject() = default;

void SceneObject::setName(std::string name)
{
    name_ = std::move(name);
    runtime().hierarchy.noteShapeChange();
}

void SceneObject::setLayer(int layer)
{
    if (layer < 0 || layer >= Layers::count) return Log::fault("{} cannot be put on layer {}", path(), layer);
    // The exchange stores the new layer and yields the old one, so setting the same layer again
    // sends nothing.
    if (std::exchange(layer_, static_cast<int8_t>(layer)) != layer)
        send(Callback::onLayerChanged, Disabled::include, &Component::onLayerChanged);
}

void SceneObject::setActive(bool active)
{
    if (tornDown_ || std::exchange(activeSelf_, active) == active) return;

    runtime().hierarchy.refreshActivation(*this);
    if (const Ref<Transform> parent = transform_->parent()) parent->notifyChildrenChanged();
}

Ref<Component> SceneObject::addComponent(const ClassInfo& info)
{
    std::unique_ptr<Object> made = info.derivesFrom(classOf<Component>()) ? info.createObject() : nullptr;
    if (!made) throw Fault(fmt::format("{} is not a component that can be made by its class", info.name()));
    return Ref<Component>::unchecked(attach(std::unique_ptr<Component>(static_cast<Component*>(made.release()))));
}

RefBase SceneObject::attach(std::unique_ptr<Component> owned)
{
    Component& component = *owned;
    component.owner_ = this;
    component.callbacks_ = component.classInfo().callbacks();
    callbacks_ |= component.callbacks_;
    runtime().hierarchy.noteNewComponent(component);
    ++componentsVersion_;

    if (!transform_) {
        // The cast is unchecked, so the first component attached must be a Transform. The other
        // branches rely on transform_ being set.
        transform_ = static_cast<Transform*>(&component);
        components_.push_back(std::move(owned));
        componentCallbacks_.push_back(component.callbacks_);
        if (component.handles(Callback::onTransformMoved)) transform_->addMoveListener(component);
    } else if (component.is<Transform>()) {
        replaceTransform(std::move(owned));
    } else {
        components_.push_back(std::move(owned));
        componentCallbacks_.push_back(component.callbacks_);
        if (component.handles(Callback::onTransformMoved)) transform_->addMoveListener(component);
    }

    // The reference still holds after the moves of owned, as only the pointer moved and not the
    // component.
    component.refreshState();
    return component.handle();
}

void SceneObject::findReceivers(CallbackReceivers& receivers, uint64_t bit) const
{
    // What the object's line holds, and the list of components beside it, stay on the first two lines.
    static_assert(offsetof(SceneObject, heldSlot_) + sizeof(heldSlot_) <= 64);
    receivers.components_.resize(0);
    for (size_t index = 0; index < components_.size(); ++index)
        if ((componentCallbacks_[index] & bit) != 0) receivers.components_.push_back(components_[index].get());
    receivers.bit_ = bit;
    receivers.componentsVersion_ = componentsVersion_;
    receivers.found_ = true;
}

void SceneObject::replaceTransform(std::unique_ptr<Component> replacement)
{
    auto& next = static_cast<Transform&>(*replacement);
    next.takePlaceOf(*transform_);
    transform_ = &next;
    componentCallbacks_.front() = next.callbacks_;
    // The list taken over still names the old transform in its first place, which is reserved for
    // the transform itself. Left there, it would go on getting move callbacks after it was
    // replaced.
    if (next.hearing_ != Transform::Hearing::nobody) next.moveListeners_.front() = nullptr;
    if (next.handles(Callback::onTransformMoved)) next.addMoveListener(next);
    runtime().hierarchy.retire(std::exchange(components_.front(), std::move(replacement)));
}

}
