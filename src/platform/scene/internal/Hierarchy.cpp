#include "platform/scene/internal/Hierarchy.h"

#include "platform/assets/internal/origins.h"
#include "platform/base/BlockPool.h"
#include "platform/reflection/Copier.h"
#include "platform/scene/internal/NestingGuard.h"
#include "platform/scene/internal/Runtime.h"

namespace Torvane {
namespace {

/// Of the table's slots for objects and the objects' lists of components, as many as a scene's play may make and
/// keep, and as many as a burst of short-lived objects gives back; those beyond go. Made before play, some 80 KB.
constexpr size_t sparesKept = 1024;
/// Components that a spare list has room for: a magazine's or a damage number's objects have no more.
constexpr size_t componentRoom = 4;
/// Components of each class that can come in play beyond those that stand, as a burst of damage numbers.
constexpr size_t classRoom = 128;
/// Blocks that each pool of objects, components and what they are made of has ready before play, besides those that
/// destroyed ones gave back: at most a chunk more of each.
constexpr size_t blocksReadyForPlay = 64;
/// Of the lists that copies and constructions borrow, as many as are lent at once, one inside another.
constexpr size_t nestedSparesKept = 16;

}

Hierarchy::Hierarchy()
{
    doomed_.reserve(sparesKept);
    buriedSlots_.reserve(sparesKept);
    withBuriedComponents_.reserve(sparesKept);
    spareComponentLists_.reserve(sparesKept);
    spareObjectLists_.reserve(nestedSparesKept);
    spareCopiedLists_.reserve(nestedSparesKept);
}

void Hierarchy::makeRoomForPlay()
{
    objects_.reserve(objects_.size() + sparesKept);
    freeObjectSlots_.reserve(objects_.capacity());
    roots_.reserve(roots_.size() + static_cast<int>(sparesKept));
    for (std::vector<Component*>& components : componentsByClass_)
        if (!components.empty()) components.reserve(components.size() + classRoom);
    while (spareComponentLists_.size() < sparesKept) {
        ComponentList list;
        list.reserve(componentRoom);
        spareComponentLists_.push_back(std::move(list));
    }
    // A handle's slot for each of them and for each component that their lists have room for, beyond those that the
    // scene's objects and assets hold, however many they are: else the one made as the table is full doubles it, in
    // the middle of play. Some 80 KB more.
    Object::makeRoom(sparesKept * (1 + componentRoom));
    Origins::makeRoom(sparesKept);
    BlockPool::makeRoomInEach(blocksReadyForPlay);
}

Hierarchy::Construction::Construction(Product product)
    : hierarchy_(runtime().hierarchy), outer_(std::exchange(hierarchy_.construction_, this)),
      makesTemplate_(product == Product::template_ || (outer_ && outer_->makesTemplate_)),
      objects_(lend(hierarchy_.spareObjectLists_))
{}

Hierarchy::Construction::~Construction()
{
    if (open_) {
        // A fault cut it short, and half an object is of no use.
        hierarchy_.construction_ = outer_;
        for (const Ref<SceneObject> object : objects_)
            if (object) hierarchy_.destroyNow(*object);
    }
    giveBack(hierarchy_.spareObjectLists_, std::move(objects_));
}

void Hierarchy::Construction::finish()
{
    open_ = false;
    hierarchy_.construction_ = outer_;
    if (makesTemplate_) return;
    if (outer_) {
        outer_->objects_.insert(outer_->objects_.end(), objects_.begin(), objects_.end());
        return;
    }

    const size_t first = hierarchy_.collected_.size();
    ObjectList parentsWithNews = lend(hierarchy_.spareObjectLists_);
    for (const Ref<SceneObject> object : objects_) {
        if (!object || object->isTemplate_) continue;
        const Ref<Transform> parent = object->transform_->parent();
        if (parent && parent->owner_->dormant_) continue;
        hierarchy_.collectComponents(*object);
        if (parent) parentsWithNews.push_back(parent->object());
    }
    for (const Ref<SceneObject> object : objects_)
        if (object) object->dormant_ = object->isTemplate_;

    hierarchy_.refreshCollected(first);
    for (const Ref<SceneObject> parent : parentsWithNews)
        if (parent) parent->transform_->notifyChildrenChanged();
    giveBack(hierarchy_.spareObjectLists_, std::move(parentsWithNews));
}

Ref<SceneObject> Hierarchy::create(std::string name, Ref<Transform> parent)
{
    std::unique_ptr<SceneObject> owned(new SceneObject);
    SceneObject& object = *owned;
    if (freeObjectSlots_.empty()) {
        object.heldSlot_ = static_cast<uint32_t>(objects_.size());
        objects_.push_back(std::move(owned));
        freeObjectSlots_.reserve(objects_.capacity());
    } else {
        object.heldSlot_ = freeObjectSlots_.back();
        freeObjectSlots_.pop_back();
        objects_[object.heldSlot_] = std::move(owned);
    }
    object.components_ = lend(spareComponentLists_);

    object.name_ = std::move(name);
    object.isTemplate_ = parent ? parent->owner_->isTemplate_ : construction_ && construction_->makesTemplate_;
    object.dormant_ = construction_ || object.isTemplate_;
    if (construction_) construction_->objects_.push_back(&object);
    object.addComponent<Transform>();

    noteShapeChange();
    if (parent) {
        object.activeInHierarchy_ = parent->owner_->activeInHierarchy_;
        object.transform_->parent_ = parent.get();
        parent->children_.add(object.transform_);
        parent->childPointers_.push_back(object.transform_);
        object.transform_->takeSlot(parent->childPointers_.size() - 1);
        if (!construction_) parent->notifyChildrenChanged();
    } else {
        noteNewRoot(object);
    }
    return &object;
}

Ref<SceneObject> Hierarchy::clone(const SceneObject& original, const Placement& placement)
{
    const NestingGuard nesting;
    Construction construction(Construction::Product::sceneObjects);
    Copier copier(&copyMemory_);
    CopiedComponents copied = lend(spareCopiedLists_);
    SceneObject& copy = cloneTree(original, placement.parent, copier, copied);

    for (const auto& [source, destination] : copied) copier.copyFields(source->classInfo(), source, destination);
    giveBack(spareCopiedLists_, std::move(copied));
    copy.transform_->afterFieldWritten();
    if (placement.position) copy.transform_->setPosition(*placement.position);
    if (placement.rotation) copy.transform_->setRotation(*placement.rotation);

    construction.finish();
    return &copy;
}

SceneObject& Hierarchy::cloneTree(const SceneObject& original, Ref<Transform> parent, Copier& copier,
                                  CopiedComponents& copied)
{
    SceneObject& copy = *create(original.name_, parent);
    copy.tag_ = original.tag_;
    copy.layer_ = original.layer_;
    copy.activeSelf_ = original.activeSelf_;
    copy.activeInHierarchy_ = copy.activeInHierarchy_ && copy.activeSelf_;
    copier.redirect(original, copy);
    Origins::copy(original, copy);

    for (const auto& component : original.components_) {
        if (!component->isAlive() || component->beingRemoved_) continue;
        const ClassInfo& info = component->classInfo();
        Component* twin = &info == &classOf<Transform>() ? copy.transform_ : copy.addComponent(info).get();
        copier.redirect(*component, *twin);
        copied.emplace_back(component.get(), twin);
    }

    // The copy may be going under the original, and must not be copied in its turn.
    const Component* rootOfCopy = copied.front().second;
    for (const Ref<Transform> child : original.transform_->children())
        if (child != rootOfCopy) cloneTree(*child->owner_, copy.transform_, copier, copied);
    return copy;
}

void Hierarchy::copyInto(const SceneObject& original, SceneObject& copy,
                         const std::function<bool(const Component&)>& takesFields, Copies& copies)
{
    Copier copier;
    std::vector<const Component*> components;
    copy.setTag(original.tag_);
    copy.setLayer(original.layer_);
    copy.setActive(original.activeSelf_);
    copyObjects(original, copy, copier, components, copies);

    // In the order in which the originals were added, which is the order of scene-wide look-ups.
    std::ranges::sort(components, {}, &Component::serial_);
    CopiedComponents copied;
    for (const Component* component : components) {
        const ClassInfo& info = component->classInfo();
        SceneObject& owner = *static_cast<SceneObject*>(copies.at(component->owner_->handle().id()));
        Component* twin = &info == &classOf<Transform>() ? owner.transform_ : owner.addComponent(info).get();
        copier.redirect(*component, *twin);
        copies[component->handle().id()] = twin;
        if (component->is<Transform>() || takesFields(*component)) copied.emplace_back(component, twin);
    }

    // Exactly as they are: a pose that is set again is normalised again, and may come out a little different.
    for (const auto& [source, destination] : copied) {
        if (&source->classInfo() != &classOf<Transform>()) {
            copier.copyFields(source->classInfo(), source, destination);
            continue;
        }
        const auto& pose = static_cast<const Transform&>(*source);
        auto& copiedPose = static_cast<Transform&>(*destination);
        copiedPose.localPosition_ = pose.localPosition_;
        copiedPose.localRotation_ = pose.localRotation_;
        copiedPose.localScale_ = pose.localScale_;
    }
    copy.transform_->invalidate();
}

void Hierarchy::copyObjects(const SceneObject& original, SceneObject& copy, Copier& copier,
                            std::vector<const Component*>& components, Copies& copies)
{
    copies[original.handle().id()] = &copy;
    copier.redirect(original, copy);
    Origins::copy(original, copy);
    for (const auto& component : original.components_)
        if (component->isAlive() && !component->beingRemoved_) components.push_back(component.get());

    for (const Ref<Transform> child : original.transform_->children()) {
        const SceneObject& part = *child->owner_;
        SceneObject& partCopy = *create(part.name_, copy.transform_);
        partCopy.tag_ = part.tag_;
        partCopy.layer_ = part.layer_;
        partCopy.activeSelf_ = part.activeSelf_;
        partCopy.activeInHierarchy_ = partCopy.activeInHierarchy_ && partCopy.activeSelf_;
        copyObjects(part, partCopy, copier, components, copies);
    }
}

void Hierarchy::refreshActivation(SceneObject& object)
{
    const Ref<Transform> parent = object.transform_->parent();
    const bool parentActive = !parent || parent->owner_->activeInHierarchy_;
    if (object.activeInHierarchy_ == (parentActive && object.activeSelf_)) return;

    // Every flag changes before any callback runs, so that callbacks see the whole tree in its new state.
    const NestingGuard nesting;
    const size_t first = collected_.size();
    updateActiveFlags(object, parentActive);
    refreshCollected(first);
}

void Hierarchy::runDetached(SceneObject& object, const std::function<void()>& work)
{
    const auto parentActive = [&] {
        const Ref<Transform> parent = object.transform_->parent();
        return !parent || parent->owner_->activeInHierarchy_;
    };
    // Outside a construction the flags are live, and changing them would skip the callbacks that they govern.
    if (!construction_ || (parentActive() && object.activeSelf_)) return work();

    // A designer bakes an object with it switched on; switching it off for later, as a level does with a character
    // that comes out in a second wave, must not leave the bake unable to find its own parts.
    // The flags change quietly, of the object and all below it, so every object's audience counts as changed.
    object.activeInHierarchy_ = true;
    everyAudienceChange_ = ++audienceVersion_;
    for (const Ref<Transform> child : object.transform_->children())
        if (child) setActiveFlagsQuietly(*child->owner_, true);
    work();
    // The work may have moved the object, so its place is looked at afresh.
    everyAudienceChange_ = ++audienceVersion_;
    if (object.isAlive()) setActiveFlagsQuietly(object, parentActive());
}

void Hierarchy::setActiveFlagsQuietly(SceneObject& object, bool parentActive)
{
    object.activeInHierarchy_ = parentActive && object.activeSelf_;
    for (const Ref<Transform> child : object.transform_->children())
        if (child) setActiveFlagsQuietly(*child->owner_, object.activeInHierarchy_);
}

void Hierarchy::updateActiveFlags(SceneObject& object, bool parentActive)
{
    const bool active = parentActive && object.activeSelf_;
    if (std::exchange(object.activeInHierarchy_, active) == active) return;
    noteAudienceChange(object);

    for (const auto& component : object.components_) collected_.push_back(component.get());
    for (const Ref<Transform> child : object.transform_->children()) updateActiveFlags(*child->owner_, active);
}

void Hierarchy::collectComponents(const SceneObject& object)
{
    for (const auto& component : object.components_) collected_.push_back(component.get());
    for (const Ref<Transform> child : object.transform_->children()) collectComponents(*child->owner_);
}

void Hierarchy::refreshCollected(size_t first)
{
    // The engine's components come up first and go down last: gameplay's callbacks find them working.
    const size_t end = collected_.size();
    for (const bool firstRound : {true, false}) {
        for (size_t index = first; index < end; ++index) {
            Component& component = *collected_[index];
            const bool goesFirst = component.classInfo().isEngine() == component.owner_->isLive();
            if (goesFirst || !firstRound) component.refreshState();
        }
    }
    collected_.resize(first);
}

uint32_t Hierarchy::lossWatcherOf(Ref<SceneObject> object)
{
    const uint32_t slot = object ? audienceSlot(object->handle()) : 0;
    return slot == 0 ? manyLossWatchers : slot;
}

void Hierarchy::watchForLoss(const Transform& transform, uint32_t watcher)
{
    transform.watchForLoss();
    const uint32_t slot = audienceSlot(transform.handle());
    if (slot == 0) return;
    if (watcher != manyLossWatchers && watcher >= lossesByWatcher_.size())
        lossesByWatcher_.resize(std::max<size_t>(watcher + 1, lossesByWatcher_.size() * 2));
    if (slot >= lossWatchers_.size()) lossWatchers_.resize(std::max<size_t>(slot + 1, lossWatchers_.size() * 2));
    uint32_t& known = lossWatchers_[slot];
    known = known == 0 || known == watcher ? watcher : manyLossWatchers;
}

void Hierarchy::noteAudienceChange(const SceneObject& object)
{
    ++audienceVersion_;
    const uint32_t slot = audienceSlot(object.handle());
    if (slot == 0) return;
    if (slot >= audienceChanges_.size())
        audienceChanges_.resize(std::max<size_t>(slot + 1, audienceChanges_.size() * 2));
    audienceChanges_[slot] = audienceVersion_;
}

void Hierarchy::noteNewComponent(Component& component)
{
    noteAudienceChange(*component.owner_);
    component.serial_ = ++lastSerial_;
    if (component.owner_->isTemplate_) return;

    const size_t classIndex = component.classInfo().index();
    if (classIndex >= componentsByClass_.size()) componentsByClass_.resize(classIndex + 1);
    component.classSlot_ = static_cast<int>(componentsByClass_[classIndex].size());
    componentsByClass_[classIndex].push_back(&component);
}

void Hierarchy::noteNewRoot(const SceneObject& object)
{
    if (!object.isTemplate_) roots_.add(&object);
}

void Hierarchy::noteRootGone(const SceneObject& object)
{
    // From the back, as short-lived objects are the newest.
    for (int index = roots_.size() - 1; index >= 0; --index)
        if (roots_[index] == &object) return roots_.removeAt(index);
}

void Hierarchy::findComponents(const ClassInfo& wanted, Inactive inactive,
                               const std::function<void(Component&, uint64_t serial)>& found) const
{
    for (const std::vector<Component*>& components : componentsByClass_) {
        if (components.empty() || !components.front()->is(wanted)) continue;
        for (Component* component : components)
            if (!component->beingRemoved_ && (inactive == Inactive::include || component->owner_->activeInHierarchy_))
                found(*component, component->serial_);
    }
}

}
