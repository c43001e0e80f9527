/*
 * Answers a member's questions about its object, and finds or calls the components around it.
 * Lookups go through search, which hands each match to a visitor until one returns true. By
 * contrast, deliver calls a named method and carries on after the first receiver. Both reach the
 * children by calling themselves on each child's transform.
 */
#include "platform/scene/SceneMember.h"

#include "platform/reflection/ClassInfo.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/internal/NestingGuard.h"

namespace Torvane {

Ref<SceneObject> SceneMember::object() const
{
    return owner_;
}

Ref<Transform> SceneMember::transform() const
{
    return owner_->transform_;
}

Transform& SceneMember::ownTransform() const
{
    return *owner_->transform_;
}

const std::string& SceneMember::name() const
{
    return owner_->name_;
}

const std::string& SceneMember::tag() const
{
    return owner_->tag_;
}

std::string SceneMember::path() const
{
    // The path is built from the root down by recursion: a Gun under a Ship gives "Ship/Gun".
    const Ref<Transform> parent = owner_->transform_->parent();
    return parent ? parent->path() + "/" + name() : name();
}

Ref<Component> SceneMember::getComponent(const ClassInfo& wanted) const
{
    return Ref<Component>::unchecked(findFirst(Reach::object, Inactive::include, wanted));
}

RefBase SceneMember::handleOf(const Component& component)
{
    return component.handle();
}

RefBase SceneMember::findFirst(Reach reach, Inactive inactive, const ClassInfo& wanted) const
{
    RefBase result;
    // Returning true ends the search, so the first match is the one kept; with no match the result
    // stays empty.
    const Visitor keep = [](Component& found, void* first) {
        *static_cast<RefBase*>(first) = found.handle();
        return true;
    };
    search(reach, inactive, wanted, keep, &result);
    return result;
}

bool SceneMember::search(Reach reach, Inactive inactive, const ClassInfo& wanted, Visitor visitor, void* context) const
{
    // The member's own object is searched whatever its active state. The test below applies to
    // relatives only, and a child that fails it hides its whole subtree.
    for (const auto& component : owner_->components_)
        if (!component->beingRemoved_ && component->is(wanted) && visitor(*component, context)) return true;

    const auto counts = [&](const Transform& other) {
        return inactive == Inactive::include || other.owner_->activeInHierarchy_;
    };
    if (reach == Reach::children) {
        for (const Ref<Transform> child : owner_->transform_->children())
            if (counts(*child) && child->search(reach, inactive, wanted, visitor, context)) return true;
    } else if (reach == Reach::parents) {
        // Each ancestor is searched for its own components only, as this loop already does the
        // climbing.
        for (Ref<Transform> above = owner_->transform_->parent(); above; above = above->parent())
            if (counts(*above) && above->search(Reach::object, inactive, wanted, visitor, context)) return true;
    }
    return false;
}

bool SceneMember::deliver(Reach reach, std::string_view method, Arguments arguments) const
{
    if (!owner_->activeInHierarchy_) return false;

    // Copied, since a receiver may change the text that names the method.
    std::array<char, 128> buffer;
    if (method.size() > buffer.size()) return false;
    method = {buffer.data(), method.copy(buffer.data(), buffer.size())};

    const NestingGuard nesting;
    bool received = false;
    // The count is taken once, so a component that a receiver appends is not called in this
    // delivery, and an index stays usable if the list has to move as it grows.
    for (size_t index = 0, count = owner_->components_.size(); index < count; ++index) {
        Component& component = *owner_->components_[index];
        const Method* found = component.beingRemoved_ ? nullptr : component.classInfo().chooseMethod(method, arguments);
        if (!found) continue;
        received = true;
        found->invoke(component, arguments);
    }

    // An inactive child turns the call away itself, and with it everything below.
    if (reach == Reach::children)
        for (const Ref<Transform> child : owner_->transform_->children())
            if (child && child->deliver(reach, method, arguments)) received = true;
    return received;
}

}
