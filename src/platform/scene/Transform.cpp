#include "platform/scene/Transform.h"

#include "platform/base/Log.h"
#include "platform/scene/internal/Runtime.h"

namespace Torvane {
void Transform::refuse() const
{
    Log::fault("{} was given a pose that is not finite", path());
}

void Transform::setPosition(Vec3 position)
{
    if (accepts(position.isFinite())) setLocalPosition(parent_ ? parent_->inverseTransformPoint(position) : position);
}

void Transform::setRotation(Quat rotation)
{
    setLocalRotation(parent_ ? parent_->rotation().inverse() * rotation : rotation);
}

void Transform::setPose(Vec3 position, Quat rotation)
{
    setPosition(position);
    setRotation(rotation);
}

// A pose written again as it was changes nothing, so it moves nothing: the world poses below stay as they are.

void Transform::placeLocally(Vec3 position)
{
    if (storeLocalPosition(position)) invalidate();
}

void Transform::setLocalPosition(Vec3 position)
{
    placeLocally(position);
    afterLocalPositionSet();
}

void Transform::setLocalRotation(Quat rotation)
{
    if (storeLocalRotation(rotation)) invalidate();
}

void Transform::setLocalScale(Vec3 scale)
{
    if (storeLocalScale(scale)) invalidate();
}

void Transform::setLocalPose(Vec3 position, Quat rotation)
{
    setLocalPosition(position);
    setLocalRotation(rotation);
}

void Transform::translate(Vec3 offset, Space space)
{
    setPosition(position() + (space == Space::self ? transformDirection(offset) : offset));
}

void Transform::rotate(Vec3 eulerDegrees, Space space)
{
    if (space == Space::self)
        setLocalRotation(localRotation_ * Quat::euler(eulerDegrees));
    else
        setRotation(Quat::euler(eulerDegrees) * rotation());
}

void Transform::rotate(Vec3 axis, float degrees, Space space)
{
    if (space == Space::self)
        setLocalRotation(localRotation_ * Quat::angleAxis(degrees, axis));
    else
        setRotation(Quat::angleAxis(degrees, axis) * rotation());
}

void Transform::rotateAround(Vec3 point, Vec3 axis, float degrees)
{
    const Quat turn = Quat::angleAxis(degrees, axis);
    setPose(point + turn * (position() - point), turn * rotation());
}

void Transform::lookAt(Vec3 point, Vec3 worldUp)
{
    if (point != position()) setRotation(Quat::lookRotation(point - position(), worldUp));
}

Vec3 Transform::inverseTransformVector(Vec3 world) const
{
    const Vec3 inParent = parent_ ? parent_->inverseTransformVector(world) : world;
    return Vec3::unscale(localRotation_.inverse() * inParent, localScale_);
}

void Transform::computeWorldPose() const
{
    // What this touches: the line of the local pose, the version and the parent, the line of the world matrix and
    // rotation, and the line of the world scale and the walk's marks; of the parent, its last two.
    static_assert(offsetof(Transform, localPosition_) / 64 == (offsetof(Transform, parent_) + 7) / 64);
    static_assert(offsetof(Transform, worldMatrix_) % 64 == 0 && offsetof(Transform, worldScale_) % 64 == 0);
    static_assert(offsetof(Transform, childPointers_) + sizeof(childPointers_) <=
                  offsetof(Transform, worldScale_) + 64);
    // The parent's mark and its world matrix lie on lines of their own, most often long out of the cache: both are
    // asked for before the local matrix is worked out, rather than the matrix only once the mark has been read.
    const Transform* parent = parent_;
    if (parent) {
        __builtin_prefetch(&parent->stale_);
        __builtin_prefetch(&parent->worldMatrix_);
    }
    const Mat4 local = Mat4::trs(localPosition_, localRotation_, localScale_);
    if (parent) {
        const Transform& above = parent->refreshed();
        worldMatrix_ = above.worldMatrix_ * local;
        worldRotation_ = above.worldRotation_ * localRotation_;
        worldScale_ = Vec3::scale(scaleAlongOwnAxes(above.worldScale_), localScale_);
    } else {
        worldMatrix_ = Affine::of(local);
        worldRotation_ = localRotation_;
        worldScale_ = localScale_;
    }
    ++poseVersion_;
    if (std::exchange(stale_, false) && parent) parent->noteChildFresh(*this);
}

void Transform::noteChildFresh(const Transform& child) const
{
    ++freshChildren_;
    if (child.slot_ < maskedChildren) freshMask_ |= 1u << child.slot_;
}

void Transform::noteChildStale(const Transform& child) const
{
    --freshChildren_;
    if (child.slot_ < maskedChildren) freshMask_ &= ~(1u << child.slot_);
}

void Transform::renumberChildren(size_t from)
{
    if (from < maskedChildren) freshMask_ &= (1u << from) - 1;
    for (size_t index = from; index < childPointers_.size(); ++index) {
        Transform& child = *childPointers_[index];
        child.takeSlot(index);
        if (!child.stale_ && index < maskedChildren) freshMask_ |= 1u << index;
    }
}

Vec3 Transform::scaleAlongOwnAxes(Vec3 parentScale) const
{
    if (parentScale.x == parentScale.y && parentScale.y == parentScale.z) return parentScale;

    const auto along = [&](Vec3 axis) {
        const Vec3 turned = localRotation_ * axis;
        return Vec3::dot(Vec3::scale(turned, parentScale), turned);
    };
    return {along(Vec3::right), along(Vec3::up), along(Vec3::forward)};
}

void Transform::invalidate()
{
    // A pose written again before anyone read it has nothing to mark, nor any need of the parent.
    if (!stale_) invalidate(parent_);
}

void Transform::invalidate(Transform* parent)
{
    if (std::exchange(stale_, true)) return;
    if (parent) parent->noteChildStale(*this);

    // The children first: should a callback read a pose, it must not find a fresh child under a stale parent. Those
    // that are stale already have nothing to do, and the first of them are not even looked at. Asking for the fresh
    // ones at once lets their memory arrive together.
    if (freshChildren_ > 0) {
        const size_t count = childPointers_.size();
        for (uint32_t fresh = freshMask_; fresh != 0; fresh &= fresh - 1)
            if (const size_t index = std::countr_zero(fresh); index < count)
                __builtin_prefetch(&childPointers_[index]->stale_);
        for (size_t index = maskedChildren; index < count; ++index) __builtin_prefetch(&childPointers_[index]->stale_);
    }
    // A callback may bring a child up to date again, or even change the children, so what is left is read anew after
    // each child.
    for (size_t index = 0; freshChildren_ > 0 && index < childPointers_.size(); ++index) {
        if (index < maskedChildren) {
            const uint32_t ahead = freshMask_ >> index;
            if (ahead == 0) {
                index = maskedChildren - 1;
                continue;
            }
            index += std::countr_zero(ahead);
            if (index >= childPointers_.size()) break;
        }
        childPointers_[index]->invalidate(this);
    }
    if (hearing_ == Hearing::listeners) notifyMoved();
}

void Transform::notifyMoved()
{
    // As a callback sent to the object would go: to the created components that were there when it began, each under
    // its own guard. One added meanwhile is not told; one destroyed meanwhile is not told either, as its entry is null.
    const size_t count = moveListeners_.size();
    for (size_t index = 0; index < count && index < moveListeners_.size(); ++index) {
        Component* listener = moveListeners_[index];
        if (!listener || !listener->isCreated()) continue;
        guarded(*listener, [&] { listener->onTransformMoved(); });
    }
}

void Transform::addMoveListener(Component& component)
{
    if (&component == this) {
        if (moveListeners_.empty())
            moveListeners_.push_back(this);
        else
            moveListeners_.front() = this;
    } else {
        if (moveListeners_.empty()) moveListeners_.push_back(nullptr);
        moveListeners_.push_back(&component);
    }
    hearing_ = Hearing::listeners;
}

void Transform::forgetMoveListener(const Component& component)
{
    for (Component*& listener : moveListeners_)
        if (listener == &component) listener = nullptr;
}

void Transform::dropForgottenMoveListeners()
{
    // The transform's own place stays first.
    size_t kept = moveListeners_.empty() ? 0 : 1;
    for (size_t index = kept; index < moveListeners_.size(); ++index)
        if (moveListeners_[index]) moveListeners_[kept++] = moveListeners_[index];
    moveListeners_.resize(kept == 1 && !moveListeners_.front() ? 0 : kept);
    hearing_ = moveListeners_.empty() ? Hearing::nobody : Hearing::listeners;
}

void Transform::afterFieldWritten()
{
    localRotation_ = localRotation_.normalized();
    invalidate();
}

Ref<Transform> Transform::root() const
{
    return parent_ ? parent_->root() : this;
}

bool Transform::canBecomeChildOf(Ref<Transform> parent) const
{
    if (owner_->tornDown_) return false;
    if (parent && parent->isChildOf(this)) {
        Log::fault("{} cannot go under itself or its own descendant {}", path(), parent->path());
        return false;
    }
    if (parent && parent->owner_->isTemplate_ != owner_->isTemplate_) {
        Log::fault("{} cannot go under {}, as only one of them is part of a template", path(), parent->path());
        return false;
    }
    return true;
}

void Transform::setParent(Ref<Transform> parent, Keep keep)
{
    if (parent == parent_ || !canBecomeChildOf(parent)) return;

    const WorldPose before{position(), rotation(), worldScale()};
    const Ref<Transform> formerParent = parent_;
    leaveParent();
    parent_ = parent.get();
    if (parent) {
        parent->children_.add(this);
        parent->childPointers_.push_back(this);
        takeSlot(parent->childPointers_.size() - 1);
        if (!stale_) parent->noteChildFresh(*this);
    } else
        runtime().hierarchy.noteNewRoot(*owner_);

    invalidate();
    if (keep == Keep::worldPose) restoreWorldPose(before);
    afterParentSet(keep, formerParent);

    notifyParentChanged();
    runtime().hierarchy.refreshActivation(*owner_);
    if (formerParent) formerParent->notifyChildrenChanged();
    if (parent) parent->notifyChildrenChanged();
}

void Transform::restoreWorldPose(const WorldPose& pose)
{
    setPose(pose.position, pose.rotation);

    // No local scale can make up for an axis that the parent flattens, so the old one is kept.
    const Vec3 inherited = parent_ ? scaleAlongOwnAxes(parent_->worldScale()) : Vec3::one;
    if (inherited.x != 0 && inherited.y != 0 && inherited.z != 0) setLocalScale(Vec3::unscale(pose.scale, inherited));
}

void Transform::leaveParent()
{
    runtime().hierarchy.noteShapeChange();
    if (parent_) {
        if (!stale_) parent_->noteChildStale(*this);
        parent_->children_.remove(this);
        auto& pointers = parent_->childPointers_;
        const auto place = std::ranges::find(pointers, this);
        const size_t from = static_cast<size_t>(place - pointers.begin());
        pointers.erase(place);
        parent_->renumberChildren(from);
    } else
        runtime().hierarchy.noteRootGone(*owner_);
}

void Transform::notifyParentChanged()
{
    owner_->send(Callback::onParentChanged, Disabled::include, &Component::onParentChanged);
    for (const Ref<Transform> child : children_)
        if (child) child->notifyParentChanged();
}

void Transform::notifyChildrenChanged()
{
    owner_->send(Callback::onChildrenChanged, Disabled::include, &Component::onChildrenChanged);
}

void Transform::takePlaceOf(Transform& other)
{
    other.invalidate();
    localPosition_ = other.localPosition_;
    localRotation_ = other.localRotation_;
    localScale_ = other.localScale_;
    parent_ = other.parent_;
    children_ = std::move(other.children_);
    childPointers_ = std::move(other.childPointers_);
    for (Transform* child : childPointers_) child->parent_ = this;
    moveListeners_ = std::move(other.moveListeners_);
    hearing_ = std::exchange(other.hearing_, Hearing::nobody) == Hearing::nobody ? Hearing::nobody : Hearing::listeners;
    if (parent_) std::ranges::replace(parent_->childPointers_, &other, this);
    freshChildren_ = std::exchange(other.freshChildren_, 0);
    freshMask_ = std::exchange(other.freshMask_, 0);
    slot_ = other.slot_;
    poseVersion_ = other.poseVersion_;
    runtime().hierarchy.noteShapeChange();
    takeIdentityOf(other);
}

Ref<Transform> Transform::find(std::string_view path) const
{
    const size_t slash = path.find('/');
    for (const Ref<Transform> child : children_) {
        if (child->name() != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child;
        if (const Ref<Transform> found = child->find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Ref<Transform> Transform::findDescendant(std::string_view name) const
{
    for (const Ref<Transform> child : children_) {
        if (child->name() == name) return child;
        if (const Ref<Transform> found = child->findDescendant(name)) return found;
    }
    return nullptr;
}

bool Transform::isChildOf(Ref<Transform> ancestor) const
{
    return ancestor == this || (parent_ && parent_->isChildOf(ancestor));
}

int Transform::siblingIndex() const
{
    return parent_ ? parent_->children_.indexOf(this) : runtime().hierarchy.roots().indexOf(owner_);
}

void Transform::setSiblingIndex(int index)
{
    if (!parent_) return;

    List<Ref<Transform>>& siblings = parent_->children_;
    siblings.remove(this);
    const int place = std::clamp(index, 0, siblings.size());
    siblings.insert(place, this);
    auto& pointers = parent_->childPointers_;
    const auto before = std::ranges::find(pointers, this);
    const size_t from = std::min(static_cast<size_t>(before - pointers.begin()), static_cast<size_t>(place));
    pointers.erase(before);
    pointers.insert(pointers.begin() + place, this);
    parent_->renumberChildren(from);
    runtime().hierarchy.noteShapeChange();
    parent_->notifyChildrenChanged();
}

}
