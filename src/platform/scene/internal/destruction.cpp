#include "platform/assets/internal/origins.h"
#include "platform/base/Log.h"
#include "platform/scene/internal/Runtime.h"

#include <algorithm>

namespace Torvane {

void Hierarchy::destroyLater(Ref<Object> target, float delay)
{
    if (!target) return;
    if (const Ref<Component> component = target.as<Component>(); component && !(delay > 0) && !target.as<Transform>()) {
        // Look-ups pass over it from now on.
        component->beingRemoved_ = true;
        noteAudienceChange(*component->owner_);
    }
    doomed_.push_back({target, runtime().clock.gameTime + (delay > 0 ? delay : 0)});
}

void Hierarchy::destroyWhatIsDue()
{
    // By index: a destroy callback may doom more.
    const double now = runtime().clock.gameTime;
    for (size_t index = 0; index < doomed_.size(); ++index)
        if (const Doom doom = doomed_[index]; doom.target && doom.time <= now) destroyNow(*doom.target);
    std::erase_if(doomed_, [](const Doom& doom) { return !doom.target; });
}

void Hierarchy::destroyNow(Object& target)
{
    if (target.is<Asset>()) return runtime().assets.destroy(static_cast<Asset&>(target));

    auto& member = static_cast<SceneMember&>(target);
    if (member.owner_->isTemplate_ && !member.owner_->tornDown_ && !construction_)
        Log::fault("{} is part of a template, and cannot be destroyed", member.path());
    else if (target.is<SceneObject>())
        destroyObject(*member.owner_);
    else if (target.is<Transform>())
        Log::fault("{} cannot be without its transform", member.path());
    else
        destroyComponent(static_cast<Component&>(target));
}

void Hierarchy::destroyComponent(Component& component)
{
    if (component.tornDown_) return;
    tearDown(component);
    bury(component);
    withBuriedComponents_.push_back(component.owner_);
}

void Hierarchy::destroyObject(SceneObject& object)
{
    if (std::exchange(object.tornDown_, true)) return;

    // The whole tree stays intact until all its callbacks have run; the engine's components go last.
    const size_t first = collected_.size();
    collectComponents(object);
    const size_t end = collected_.size();
    for (const bool engine : {false, true})
        for (size_t index = first; index < end; ++index)
            if (collected_[index]->classInfo().isEngine() == engine) tearDown(*collected_[index]);
    collected_.resize(first);

    // A callback may have destroyed an ancestor, and this object with it.
    if (!object.isAlive()) return;
    const Ref<Transform> parent = object.transform_->parent();
    object.transform_->leaveParent();
    bury(object);
    if (parent) parent->notifyChildrenChanged();
}

void Hierarchy::tearDown(Component& component)
{
    noteAudienceChange(*component.owner_);
    if (std::exchange(component.tornDown_, true)) return;

    component.stopRunning();
    if (component.created_) component.invoke(Callback::onDestroy, &Component::onDestroy);
    // Look-ups found it until now, those of its own destroy callback among them.
    component.beingRemoved_ = true;
    noteAudienceChange(*component.owner_);
    component.stopAllRoutines();
    component.cancelDelayedCalls();
}

void Hierarchy::bury(SceneObject& object)
{
    noteAudienceChange(object);
    object.tornDown_ = true;
    while (object.transform_->childCount() > 0) {
        auto& pointers = object.transform_->childPointers_;
        Transform& child = *pointers[pointers.size() - 1];
        pointers.pop_back();
        object.transform_->children_.takeLast();
        bury(*child.owner_);
        // As a handle to it would, the child's pointer no longer leads to its parent once both are gone.
        child.parent_ = nullptr;
    }

    // Callbacks may have added components that the first round never saw.
    for (size_t index = 0; index < object.components_.size(); ++index) tearDown(*object.components_[index]);
    for (const auto& component : object.components_) bury(*component);
    object.activeInHierarchy_ = false;
    Origins::forget(object);
    object.expire();
    buriedSlots_.push_back(object.heldSlot_);
}

void Hierarchy::bury(Component& component)
{
    noteAudienceChange(*component.owner_);
    if (component.is<Transform>()) {
        ++transformLossVersion_;
        if (static_cast<const Transform&>(component).watchedForLoss_) {
            ++anyWatchedTransformLoss_;
            // One watched and not known here, such as one that took another's handle, counts for every watcher.
            const uint32_t slot = audienceSlot(component.handle());
            const uint32_t watcher = slot < lossWatchers_.size() ? std::exchange(lossWatchers_[slot], 0) : 0;
            if (watcher != 0 && watcher < lossesByWatcher_.size())
                ++lossesByWatcher_[watcher];
            else
                ++watchedTransformLossVersion_;
        }
    }
    component.expire();
    if (component.handles(Callback::onTransformMoved)) component.owner_->transform_->forgetMoveListener(component);
    const int slot = std::exchange(component.classSlot_, -1);
    if (slot < 0) return;

    std::vector<Component*>& components = componentsByClass_[component.classInfo().index()];
    Component* last = components.back();
    components.pop_back();
    if (last == &component) return;
    components[slot] = last;
    last->classSlot_ = slot;
}

void Hierarchy::retire(std::unique_ptr<Component> component)
{
    tearDown(*component);
    bury(*component);
    retired_.push_back(std::move(component));
}

void Hierarchy::destroyScene()
{
    // Twice, since destroy callbacks may leave new objects behind.
    for (int round = 0; round < 2; ++round) {
        List<Ref<SceneObject>> roots = roots_;
        roots.removeIf([](Ref<SceneObject> root) { return root->survivesLoads_; });
        destroyTogether(roots);
    }
}

void Hierarchy::destroyTogether(const List<Ref<SceneObject>>& roots)
{
    // All of gameplay is told before any object goes, so that its last callbacks still find their neighbours.
    const size_t first = collected_.size();
    for (const Ref<SceneObject> root : roots) collectComponents(*root);
    for (size_t index = first, end = collected_.size(); index < end; ++index)
        if (!collected_[index]->classInfo().isEngine()) tearDown(*collected_[index]);
    collected_.resize(first);

    for (int index = roots.size() - 1; index >= 0; --index)
        if (roots[index]) destroyObject(*roots[index]);
}

void Hierarchy::destroyEverything()
{
    for (const Ref<SceneObject> root : roots_) root->survivesLoads_ = false;
    roomDue_ = false;
    destroyScene();
    freeMemory();
    objects_.clear();
    freeObjectSlots_.clear();
    componentsByClass_.clear();
}

void Hierarchy::freeMemory()
{
    // An object is listed once for each of its components destroyed alone; it is compacted once. Its forgotten move
    // listeners are dropped before its dead components go, since its transform is one of them when it goes too.
    std::ranges::sort(withBuriedComponents_);
    withBuriedComponents_.erase(std::ranges::unique(withBuriedComponents_).begin(), withBuriedComponents_.end());
    for (SceneObject* object : withBuriedComponents_) {
        if (object->transform_->isAlive()) object->transform_->dropForgottenMoveListeners();
        size_t kept = 0;
        for (size_t index = 0; index < object->components_.size(); ++index) {
            if (!object->components_[index]->isAlive()) continue;
            if (kept != index) {
                object->components_[kept] = std::move(object->components_[index]);
                object->componentCallbacks_[kept] = object->componentCallbacks_[index];
            }
            ++kept;
        }
        if (kept != object->components_.size()) ++object->componentsVersion_;
        object->components_.resize(kept);
        object->componentCallbacks_.resize(kept);
    }
    for (const uint32_t slot : buriedSlots_) {
        std::unique_ptr<SceneObject> held = std::move(objects_[slot]);
        if (!held) continue;
        // Its components go first, in their order, and then the object; its slot and its list of components are kept
        // for the objects to come.
        ComponentList components = std::move(held->components_);
        components.clear();
        held.reset();
        giveBack(spareComponentLists_, std::move(components));
        freeObjectSlots_.push_back(slot);
    }
    withBuriedComponents_.clear();
    buriedSlots_.clear();
    retired_.clear();
    if (std::exchange(roomDue_, false)) makeRoomForPlay();
}

}
