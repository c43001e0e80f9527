#pragma once
#include "platform/base/Object.h"

namespace Torvane {

/// A weak handle to a scene object, component or asset. It reads as missing once its target is destroyed, and using
/// a missing one is a fault. `T` may be forward-declared wherever the handle is only stored, tested or compared.
template <class T> class Ref : public RefBase {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(const T* target) : RefBase(target ? asObject(target)->handle() : RefBase()) {}

    template <class Derived>
        requires std::is_convertible_v<Derived*, T*>
    Ref(const Ref<Derived>& other) : RefBase(other)
    {}

    /// For callers that know the target to be a `T`.
    static Ref unchecked(RefBase handle)
    {
        Ref result;
        static_cast<RefBase&>(result) = handle;
        return result;
    }

    /// Null when missing. The pointer is good until the end of the frame.
    T* get() const
    {
        if constexpr (std::is_base_of_v<Object, T>)
            return static_cast<T*>(target());
        else
            return dynamic_cast<T*>(target());
    }

    T* operator->() const
    {
        T* result = get();
        if (!result) Fault::missing(nameOfType<T>);
        return result;
    }

    T& operator*() const { return *operator->(); }

    /// The same target as a `Wanted`; missing when it is not one.
    template <class Wanted> Ref<Wanted> as() const
    {
        const Object* object = target();
        return object && object->is<Wanted>() ? Ref<Wanted>::unchecked(*this) : nullptr;
    }

    bool operator==(std::nullptr_t) const { return !target(); }
    bool operator==(const Object* other) const { return target() == other; }

private:
    static const Object* asObject(const T* pointer)
    {
        if constexpr (std::is_base_of_v<Object, T>)
            return pointer;
        else
            return dynamic_cast<const Object*>(pointer);
    }
};

}
