#pragma once
#include "platform/reflection/Type.h"

namespace Torvane {

class Component;
class SceneObject;
class Transform;

/// Whether a look-up also takes components on inactive objects.
enum class Inactive { skip, include };

/// What scene objects and their components can both do: on a component, each of these acts on its object.
class SceneMember : public Object {
public:
    Ref<SceneObject> object() const;
    Ref<Transform> transform() const;

    const std::string& name() const override;
    const std::string& tag() const;
    bool hasTag(std::string_view wanted) const { return tag() == wanted; }

    /// The names from the root down, for messages.
    std::string path() const;

    // Look-ups by class, base class or interface. The children are searched depth first and the parents upwards,
    // both beginning with the object itself, whether it is active or not.

    template <class T> Ref<T> getComponent() const { return findFirst<T>(Reach::object, Inactive::include); }
    template <class T> Ref<T> getComponentInChildren(Inactive inactive = Inactive::skip) const
    {
        return findFirst<T>(Reach::children, inactive);
    }
    template <class T> Ref<T> getComponentInParent(Inactive inactive = Inactive::skip) const
    {
        return findFirst<T>(Reach::parents, inactive);
    }

    template <class T> List<Ref<T>> getComponents() const { return findAll<T>(Reach::object, Inactive::include); }
    template <class T> List<Ref<T>> getComponentsInChildren(Inactive inactive = Inactive::skip) const
    {
        return findAll<T>(Reach::children, inactive);
    }
    template <class T> List<Ref<T>> getComponentsInParent(Inactive inactive = Inactive::skip) const
    {
        return findAll<T>(Reach::parents, inactive);
    }

    Ref<Component> getComponent(const ClassInfo& wanted) const;

    /// Calls `visit(T&)` for what `getComponentsInChildren` finds, with no list. It must not change the hierarchy.
    template <class T, class Visit> void forEachComponentInChildren(Visit visit) const
    {
        const Visitor call = [](Component& found, void* function) {
            (*static_cast<Visit*>(function))(static_cast<T&>(found));
            return false;
        };
        search(Reach::children, Inactive::skip, classOf<T>(), call, &visit);
    }

    // Calls by name. Every component that has a public method of the name gets the call, enabled or not, provided
    // that its object is active. Each tells whether there was a receiver.

    bool callByName(std::string_view method) const { return deliver(Reach::object, method, {}); }
    template <class T> bool callByName(std::string_view method, T argument) const
    {
        return deliverValue(Reach::object, method, argument);
    }

    bool callByNameWithChildren(std::string_view method) const { return deliver(Reach::children, method, {}); }
    template <class T> bool callByNameWithChildren(std::string_view method, T argument) const
    {
        return deliverValue(Reach::children, method, argument);
    }

    bool callByNameWithArguments(std::string_view method, Arguments arguments) const
    {
        return deliver(Reach::object, method, arguments);
    }

protected:
    /// The object's transform, found without a handle. Only for a member that knows its object to be alive, as a
    /// running component does, where the handle's look-up would only find the same transform again.
    Transform& ownTransform() const;

    SceneObject* owner_ = nullptr;

private:
    friend Component;
    friend SceneObject;
    friend Transform;
    friend class Hierarchy;

    enum class Reach { object, children, parents };

    /// Ends the search by returning true.
    using Visitor = bool (*)(Component& found, void* context);

    bool search(Reach reach, Inactive inactive, const ClassInfo& wanted, Visitor visitor, void* context) const;
    RefBase findFirst(Reach reach, Inactive inactive, const ClassInfo& wanted) const;
    static RefBase handleOf(const Component& component);
    bool deliver(Reach reach, std::string_view method, Arguments arguments) const;

    template <class T> Ref<T> findFirst(Reach reach, Inactive inactive) const
    {
        return Ref<T>::unchecked(findFirst(reach, inactive, classOf<T>()));
    }

    template <class T> List<Ref<T>> findAll(Reach reach, Inactive inactive) const
    {
        List<Ref<T>> result;
        const Visitor collect = [](Component& found, void* list) {
            static_cast<List<Ref<T>>*>(list)->add(Ref<T>::unchecked(handleOf(found)));
            return false;
        };
        search(reach, inactive, classOf<T>(), collect, &result);
        return result;
    }

    template <class T> bool deliverValue(Reach reach, std::string_view method, const T& value) const
    {
        if constexpr (std::is_same_v<T, const char*>) {
            return deliverValue(reach, method, std::string_view(value));
        } else if constexpr (std::is_pointer_v<T>) {
            return deliverValue(reach, method, Ref<Object>(value));
        } else {
            const Argument argument = Argument::of(value);
            return deliver(reach, method, {&argument, 1});
        }
    }
};

}
