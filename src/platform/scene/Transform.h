#pragma once
#include "platform/base/InlineVector.h"
#include "platform/math/math.h"
#include "platform/scene/Component.h"

namespace Torvane {

enum class Space { self, world };

/// Which pose stays as it is when a transform gets a new parent.
enum class Keep { worldPose, localPose };

/// An object's place in the hierarchy and its pose. A pose that is not finite is refused with a logged fault.
class Transform : public Component, public BlocksOf<Transform> {
public:
    // Pose in the world

    Vec3 position() const { return refreshed().worldMatrix_.columns[3]; }
    Quat rotation() const { return refreshed().worldRotation_; }
    Vec3 eulerAngles() const { return rotation().eulerAngles(); }

    /// Exact unless an ancestor is scaled unevenly and turned against this transform.
    Vec3 worldScale() const { return refreshed().worldScale_; }

    void setPosition(Vec3 position);
    void setRotation(Quat rotation);
    void setEulerAngles(Vec3 degrees) { setRotation(Quat::euler(degrees)); }
    void setPose(Vec3 position, Quat rotation);

    Vec3 right() const { return rotation() * Vec3::right; }
    Vec3 up() const { return rotation() * Vec3::up; }
    Vec3 forward() const { return rotation() * Vec3::forward; }
    void setRight(Vec3 direction) { setRotation(Quat::fromTo(Vec3::right, direction)); }
    void setUp(Vec3 direction) { setRotation(Quat::fromTo(Vec3::up, direction)); }
    void setForward(Vec3 direction) { setRotation(Quat::lookRotation(direction, Vec3::up)); }

    // Pose against the parent

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    Vec3 localScale() const { return localScale_; }

    void setLocalPosition(Vec3 position);
    void setLocalRotation(Quat rotation);
    void setLocalEulerAngles(Vec3 degrees) { setLocalRotation(Quat::euler(degrees)); }
    void setLocalScale(Vec3 scale);
    void setLocalPose(Vec3 position, Quat rotation);

    /// Onto the parent's position and rotation.
    void resetLocalPose() { setLocalPose(Vec3::zero, Quat::identity); }

    // Moving

    void translate(Vec3 offset, Space space = Space::self);
    void rotate(Vec3 eulerDegrees, Space space = Space::self);
    void rotate(Vec3 axis, float degrees, Space space = Space::self);
    void rotateAround(Vec3 point, Vec3 axis, float degrees);
    void lookAt(Vec3 point, Vec3 worldUp = Vec3::up);

    // Between this transform's frame and the world's. Directions ignore scale; vectors ignore position.

    Vec3 transformPoint(Vec3 local) const { return localToWorld().transformPoint(local); }
    Vec3 transformVector(Vec3 local) const { return localToWorld().transformVector(local); }
    Vec3 transformDirection(Vec3 local) const { return rotation() * local; }
    Vec3 inverseTransformPoint(Vec3 world) const { return inverseTransformVector(world - position()); }
    Vec3 inverseTransformVector(Vec3 world) const;
    Vec3 inverseTransformDirection(Vec3 world) const { return rotation().inverse() * world; }
    /// Its last row is 0, 0, 0, 1.
    Mat4 localToWorld() const { return refreshed().worldMatrix_.matrix(); }

    // Hierarchy

    Ref<Transform> parent() const { return parent_; }
    Ref<Transform> root() const;
    /// How many transforms lie above it. The walk reads only the line of each one's parent, which working out its
    /// world pose reads as well.
    int depth() const
    {
        int count = 0;
        for (const Transform* above = parent_; above; above = above->parent_) ++count;
        return count;
    }

    /// A cycle is refused with a logged fault.
    void setParent(Ref<Transform> parent, Keep keep = Keep::worldPose);

    const List<Ref<Transform>>& children() const { return children_; }
    int childCount() const { return children_.size(); }
    Ref<Transform> child(int index) const { return children_[index]; }
    /// Makes room for that many children, so that taking them in allocates nothing.
    void reserveChildren(int count)
    {
        children_.reserve(count);
        childPointers_.reserve(static_cast<size_t>(std::max(count, 0)));
    }

    /// Follows a path of child names, such as "Body/Hips"; active or not.
    Ref<Transform> find(std::string_view path) const;

    /// The first of that name at any depth.
    Ref<Transform> findDescendant(std::string_view name) const;

    /// True of the transform itself too.
    bool isChildOf(Ref<Transform> ancestor) const;

    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling() { setSiblingIndex(std::numeric_limits<int>::max()); }

    /// Grows whenever the world pose has changed, so that caches can tell whether they are out of date.
    uint32_t poseVersion() const { return refreshed().poseVersion_; }

    void afterFieldWritten() override;

    /// Has its loss counted apart from that of other transforms (`Hierarchy::watchedTransformLossVersion`), for
    /// those who keep a pointer to it and need to know when to look it up again.
    void watchForLoss() const { watchedForLoss_ = true; }

protected:
    /// For a subclass that keeps the position in a form of its own.
    virtual void afterLocalPositionSet() {}
    virtual void afterParentSet(Keep keep, Ref<Transform> formerParent) {}

    /// Moves without `afterLocalPositionSet`.
    void placeLocally(Vec3 position);

    /// Logs a fault unless `finite`.
    bool accepts(bool finite) const
    {
        if (!finite) refuse();
        return finite;
    }

private:
    friend Reflection;
    friend SceneObject;
    friend class Hierarchy;
    friend class PoseWriter;
    friend class Collider;

    struct WorldPose {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };

    /// A matrix of positions, rotations and scales without its last row, which is always 0, 0, 0, 1.
    struct Affine {
        Vec3 columns[4];

        static Affine of(const Mat4& matrix)
        {
            return {{matrix[0].xyz(), matrix[1].xyz(), matrix[2].xyz(), matrix[3].xyz()}};
        }
        Mat4 matrix() const
        {
            return {{Vec4(columns[0], 0), Vec4(columns[1], 0), Vec4(columns[2], 0), Vec4(columns[3], 1)}};
        }
        /// The first three rows of `matrix() * local`, bit for bit: the last row of `matrix()` plays no part in them.
        /// A row is worked out in one lane of each sum, with the same products added in the same order.
        Affine operator*(const Mat4& local) const
        {
            using Lanes = float __attribute__((vector_size(16)));
            const auto lanes = [](Vec3 column) { return Lanes{column.x, column.y, column.z, 0}; };
            const Lanes c0 = lanes(columns[0]);
            const Lanes c1 = lanes(columns[1]);
            const Lanes c2 = lanes(columns[2]);
            const Lanes c3 = lanes(columns[3]);
            Affine product;
            for (int column = 0; column < 4; ++column) {
                const Vec4 v = local[column];
                const Lanes sum = c0 * v.x + c1 * v.y + c2 * v.z + c3 * v.w;
                product.columns[column] = {sum[0], sum[1], sum[2]};
            }
            return product;
        }
    };

    const Transform& refreshed() const
    {
        if (stale_) computeWorldPose();
        return *this;
    }

    /// Take a local value as `setLocalPosition` and the others do, but mark nothing stale: true if it changed.
    bool storeLocalPosition(Vec3 position)
    {
        if (!accepts(position.isFinite()) || position.equalsExactly(localPosition_)) return false;
        localPosition_ = position;
        return true;
    }
    bool storeLocalRotation(Quat rotation)
    {
        if (!accepts(rotation.isFinite())) return false;
        const Quat normalized = rotation.normalized();
        if (normalized.equalsExactly(localRotation_)) return false;
        localRotation_ = normalized;
        return true;
    }
    bool storeLocalScale(Vec3 scale)
    {
        if (!accepts(scale.isFinite()) || scale.equalsExactly(localScale_)) return false;
        localScale_ = scale;
        return true;
    }

    [[gnu::cold]] void refuse() const;
    void computeWorldPose() const;
    Vec3 scaleAlongOwnAxes(Vec3 parentScale) const;
    void restoreWorldPose(const WorldPose& pose);
    void invalidate();
    void invalidate(Transform* parent);
    void notifyMoved();
    void addMoveListener(Component& component);
    /// The transform's one listener has heard of a move and needs to hear of none until it has caught up with it:
    /// until `noteListenerCaughtUp`, or another listener joins, moves tell nobody. A moved skeleton's bones are marked
    /// stale several times a frame, and each time their colliders would be read only to find that they know already,
    /// or that they are off.
    void noteListenerWaits(const Component& listener)
    {
        if (moveListeners_.size() == 2 && !moveListeners_.front() && moveListeners_[1] == &listener)
            hearing_ = Hearing::waitingListener;
    }
    void noteListenerCaughtUp()
    {
        if (hearing_ == Hearing::waitingListener) hearing_ = Hearing::listeners;
    }
    void forgetMoveListener(const Component& component);
    void dropForgottenMoveListeners();
    bool canBecomeChildOf(Ref<Transform> parent) const;
    void takePlaceOf(Transform& other);
    void leaveParent();
    void notifyParentChanged();
    void notifyChildrenChanged();
    void noteChildFresh(const Transform& child) const;
    void noteChildStale(const Transform& child) const;
    void renumberChildren(size_t from);
    /// Takes its place among the parent's children. Past the mask only "past it" matters, so the place saturates.
    void takeSlot(size_t index) { slot_ = static_cast<uint16_t>(std::min<size_t>(index, UINT16_MAX)); }

    static constexpr uint32_t maskedChildren = 32;

    // The fields are laid out by use, in lines of 64 bytes from the start of the transform: the local pose with the
    // world pose's version and the parent beside it; the world matrix and rotation; then the world
    // scale with what the walk that marks poses stale reads; then the rest. Working out a world pose thus touches
    // three lines of its own and two of its parent's. A moved man invalidates and recomputes some sixty of these a
    // frame, and a crowd of them outgrows the cache.

    STORED Vec3 localPosition_;
    STORED Quat localRotation_;
    STORED Vec3 localScale_{1, 1, 1};
    /// Grows whenever the world pose has changed.
    mutable uint32_t poseVersion_ = 0;
    /// Kept as a pointer, not a handle: a world pose is worked out from the parent's many times a frame, and the
    /// look-up of a handle waits on a table that a crowd's transforms scatter. A transform that is destroyed takes its
    /// children with it, and each of them forgets its parent as it goes (`Hierarchy::bury`), so it points at a live
    /// one.
    Transform* parent_ = nullptr;

    alignas(64) mutable Affine worldMatrix_;
    mutable Quat worldRotation_;

    mutable Vec3 worldScale_;
    /// How many children have a world pose that is up to date. A skeleton is moved and read many times in a frame,
    /// and most of the time nothing below a moved bone has been read since it last moved.
    mutable int freshChildren_ = 0;
    /// Which of the first `maskedChildren` children those are, so that the walk goes straight to them: a bone's
    /// fingers and the points on it that nobody reads stay stale, and looking at each of them costs a line of memory.
    mutable uint32_t freshMask_ = 0;
    uint16_t slot_ = 0;  ///< The place among the parent's children, up to the largest that it holds.
    mutable bool stale_ = true;  ///< If so, all descendants are stale too.
    /// Whether `moveListeners_` has any entry, and whether a move tells them: not while its one listener waits
    /// (`noteListenerWaits`).
    enum class Hearing : uint8_t { nobody, listeners, waitingListener };
    Hearing hearing_ = Hearing::nobody;
    /// The same children in the same order, for the walk that marks poses stale: a skeleton is walked several times a
    /// frame, and looking each child up through its handle costs more than the rest of that walk.
    InlineVector<Transform*, 4> childPointers_;

    /// The components of this object that take `onTransformMoved`, in the order of the object's components, so that
    /// the walk tells them without reading the object. The first entry is the transform's own place: itself if it
    /// takes the callback, else null. A destroyed component's entry is null until the memory of the frame is freed.
    alignas(64) InlineVector<Component*, 2> moveListeners_;
    List<Ref<Transform>> children_;
    mutable bool watchedForLoss_ = false;  ///< Read only as it is lost.
};

}
