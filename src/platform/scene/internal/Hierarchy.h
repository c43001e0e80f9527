#pragma once
#include "platform/scene/lifetime.h"

#include <memory_resource>

namespace Torvane {

/// Owns the scene objects, and takes them through their lives: dormant while being built, then live, then destroyed.
class Hierarchy {
public:
    /// While one of these exists, new objects are dormant: they get no callbacks until `finish`.
    class Construction {
    public:
        enum class Product { sceneObjects, template_ };

        explicit Construction(Product product);
        ~Construction();

        /// Wakes what was made, unless it is a template or part of a larger construction.
        void finish();

    private:
        friend Hierarchy;

        Hierarchy& hierarchy_;
        Construction* outer_;
        bool makesTemplate_;
        bool open_ = true;
        std::vector<Ref<SceneObject>> objects_;  ///< Lent by the hierarchy, and given back as the construction ends.
    };

    Hierarchy();

    Ref<SceneObject> create(std::string name, Ref<Transform> parent);
    Ref<SceneObject> clone(const SceneObject& original, const Placement& placement);

    /// The copy of each object and component, by the original's handle.
    using Copies = std::unordered_map<uint64_t, Object*>;

    /// Gives `copy`, which has nothing yet but its name and transform, what `original` has: tag, layer, flag,
    /// transform, components and children, all made as they are. Components are made afresh, with their initial
    /// values and in the order in which their originals were, but for transforms and those that `takesFields` picks,
    /// which take the original's fields.
    void copyInto(const SceneObject& original, SceneObject& copy,
                  const std::function<bool(const Component&)>& takesFields, Copies& copies);
    bool isConstructing() const { return construction_ != nullptr; }

    /// Passes a change of the object's own flag or of its parent down the tree, with the callbacks that follow.
    void refreshActivation(SceneObject& object);

    /// Runs a design-time operation on an object that is still being built as though the object stood on its own,
    /// switched on: its descendants' flags count, its own and its ancestors' do not. A template thus bakes the same
    /// switched off or under an inactive group as by itself, and its look-ups find its inactive-looking parts.
    void runDetached(SceneObject& object, const std::function<void()>& work);

    void noteNewComponent(Component& component);
    void noteNewRoot(const SceneObject& object);
    void noteRootGone(const SceneObject& object);
    void keepAcrossLoads(SceneObject& object) { object.survivesLoads_ = true; }

    /// Counts the changes to the tree's shape: an object made, renamed, moved to another parent or place among its
    /// siblings, or taken out. What is worked out from the tree holds while the count stays the same.
    uint64_t shapeVersion() const { return shapeVersion_; }
    void noteShapeChange()
    {
        ++shapeVersion_;
        ++audienceVersion_;
    }

    /// Counts the changes that can change who hears a callback sent to an object: besides those to the tree's shape,
    /// a component added or removed, an object switched on or off, and whatever an engine service notes here (the
    /// body that a collider belongs to, say). Who hears stays the same while the count does.
    uint64_t audienceVersion() const { return audienceVersion_; }
    void noteAudienceChange() { ++audienceVersion_; }
    /// Counts a change that concerns who hears what is sent to this object, and notes it as the object's latest.
    void noteAudienceChange(const SceneObject& object);

    /// Where an object's latest change of audience is kept: its place in the table of living objects, which it keeps
    /// for life. 0 for none.
    static uint32_t audienceSlot(RefBase object) { return static_cast<uint32_t>(object.id()); }
    /// The count as of the latest change that concerned who hears what is sent to the object in that slot, or to
    /// every object. Who hears what is sent to it alone stays the same while this does, whatever else changes:
    /// objects made or destroyed elsewhere, other objects' components, or the tree's shape by itself, which changes
    /// who hears only through what it switches on or off and through the bodies that colliders join, noted here.
    uint64_t audienceVersion(uint32_t slot) const
    {
        return std::max(slot < audienceChanges_.size() ? audienceChanges_[slot] : 0, everyAudienceChange_);
    }

    /// Counts the transforms destroyed, or replaced by another that takes their handles. A transform that a handle
    /// led to is the one that it leads to while the count stays the same, whatever else is made, moved or destroyed.
    uint64_t transformLossVersion() const { return transformLossVersion_; }
    /// The same count, of the transforms that the watcher watches (`Transform::watchForLoss`) alone: one that it
    /// watched when it found it is the one that its handle leads to while this stays the same. A fight destroys what
    /// its men drop and throw in almost every frame, and their bones far less often; and a man's bones go with him,
    /// so that the men who stand need not look theirs up again as the bodies of the fallen are cleared away. Counts
    /// only grow, those of transforms that several watch among them, and a watcher's may also grow for another's.
    uint64_t watchedTransformLossVersion(uint32_t watcher) const
    {
        const uint64_t own = watcher < lossesByWatcher_.size() ? lossesByWatcher_[watcher] : 0;
        return watchedTransformLossVersion_ + own;
    }
    /// Counts the losses of all watched transforms, whoever watches them: while it stays the same, so does every
    /// watcher's count, which takes a read of a table.
    uint64_t anyWatchedTransformLoss() const { return anyWatchedTransformLoss_; }
    /// The watcher of the transforms that belong to what the object animates: its slot in the table of handles, which
    /// a later object in the same slot shares, or every watcher's for none.
    static uint32_t lossWatcherOf(Ref<SceneObject> object);
    static constexpr uint32_t manyLossWatchers = UINT32_MAX;
    /// Watches the transform for its loss (`Transform::watchForLoss`), counted for the watcher alone while no other
    /// watches it, and for every watcher once another does.
    void watchForLoss(const Transform& transform, uint32_t watcher);

    /// Without templates.
    const List<Ref<SceneObject>>& roots() const { return roots_; }
    void findComponents(const ClassInfo& wanted, Inactive inactive,
                        const std::function<void(Component&, uint64_t serial)>& found) const;

    void destroyLater(Ref<Object> target, float delay);
    void destroyNow(Object& target);

    /// Takes over a component that another has replaced.
    void retire(std::unique_ptr<Component> component);
    void destroyWhatIsDue();
    void destroyScene();
    void destroyEverything();

    /// Only between frames, when no callback can be on the stack.
    void freeMemory();
    /// As a scene is built: at the end of its first frame, once what it makes as it comes on (its characters, the
    /// pools of what its guns fire) stands, the objects that its play will make and keep, such as the magazines
    /// dropped at reloads, are given their room in the index and their lists of components.
    void makeRoomAfterTheFirstFrame() { roomDue_ = true; }

private:
    struct Doom {
        Ref<Object> target;
        double time;
    };

    using CopiedComponents = std::vector<std::pair<const Component*, Component*>>;
    using ObjectList = std::vector<Ref<SceneObject>>;
    using ComponentList = std::vector<std::unique_ptr<Component>>;

    /// A list lent from the spares, empty, with the room of one given back before; `giveBack` returns it.
    template <class List> static List lend(std::vector<List>& spares)
    {
        if (spares.empty()) return {};
        List list = std::move(spares.back());
        spares.pop_back();
        return list;
    }
    template <class List> static void giveBack(std::vector<List>& spares, List list)
    {
        list.clear();
        if (list.capacity() > 0 && spares.size() < spares.capacity()) spares.push_back(std::move(list));
    }

    SceneObject& cloneTree(const SceneObject& original, Ref<Transform> parent, class Copier& copier,
                           CopiedComponents& copied);
    void copyObjects(const SceneObject& original, SceneObject& copy, class Copier& copier,
                     std::vector<const Component*>& components, Copies& copies);
    void updateActiveFlags(SceneObject& object, bool parentActive);
    static void setActiveFlagsQuietly(SceneObject& object, bool parentActive);
    void collectComponents(const SceneObject& object);
    void refreshCollected(size_t first);
    void tearDown(Component& component);
    void destroyObject(SceneObject& object);
    void destroyTogether(const List<Ref<SceneObject>>& roots);
    void destroyComponent(Component& component);
    void bury(SceneObject& object);
    void bury(Component& component);
    void makeRoomForPlay();

    /// The objects that the hierarchy holds, each in its slot (`SceneObject::heldSlot_`); a slot left empty by one
    /// destroyed is listed in `freeObjectSlots_` for the next. A destroyed object's slot is the one line of the table
    /// that its going reads, where a look-up by its address would read its bucket and its neighbours' entries.
    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<uint32_t> freeObjectSlots_;  ///< With room for every slot, so that giving one back never allocates.
    List<Ref<SceneObject>> roots_;
    std::vector<std::vector<Component*>> componentsByClass_;
    uint64_t lastSerial_ = 0;
    Construction* construction_ = nullptr;

    std::vector<Component*> collected_;  ///< A stack: nested activations use the part above their caller's.
    std::vector<Doom> doomed_;
    std::vector<uint32_t> buriedSlots_;  ///< The slots of the objects buried since memory was last freed.
    std::vector<SceneObject*> withBuriedComponents_;
    std::vector<std::unique_ptr<Component>> retired_;
    uint64_t shapeVersion_ = 0;
    uint64_t audienceVersion_ = 1;
    /// By the slot of each object, the count as of its latest change of audience; 0 for none since the table grew.
    std::vector<uint64_t> audienceChanges_;
    uint64_t everyAudienceChange_ = 0;  ///< The count as of the latest change that concerned every object.
    uint64_t transformLossVersion_ = 0;
    uint64_t watchedTransformLossVersion_ = 0;  ///< Of those that several watch, or one of no slot kept.
    uint64_t anyWatchedTransformLoss_ = 0;
    /// By the slot of each watcher (`lossWatcherOf`), the losses of the transforms that it alone watches.
    std::vector<uint64_t> lossesByWatcher_;
    /// By the slot of each watched transform's handle, its one watcher, `manyLossWatchers`, or 0 for none known; the
    /// entry is cleared as the transform goes, for the next one in its slot.
    std::vector<uint32_t> lossWatchers_;

    // What destroyed objects and finished copies gave back, for the next ones: a copy of a template that comes and
    // goes in play, such as a dropped magazine or a damage number, then allocates nothing for them.
    std::vector<ComponentList> spareComponentLists_;
    std::vector<ObjectList> spareObjectLists_;
    std::vector<CopiedComponents> spareCopiedLists_;
    std::pmr::unsynchronized_pool_resource copyMemory_;  ///< For the copiers' look-ups.
    bool roomDue_ = false;
};

}
