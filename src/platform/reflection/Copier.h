#pragma once
#include "platform/reflection/ClassInfo.h"

#include <memory_resource>
#include <unordered_map>

namespace Torvane {

/// Copies values deeply. Records that several fields share are shared in the copy too, and references to the
/// objects it has been told about lead to their copies.
class Copier {
public:
    /// Its look-ups take their entries from `memory`: a pool kept for copy after copy makes none anew once it has
    /// room for the biggest.
    explicit Copier(std::pmr::memory_resource* memory = std::pmr::get_default_resource())
        : objects_(memory), records_(memory)
    {}

    void redirect(const Object& original, const Object& copy);

    void copyFields(const ClassInfo& info, const void* source, void* destination);
    void copy(const Type& type, const void* source, void* destination);
    Value copyOf(const Value& value);
    RefBase redirected(RefBase reference) const;

private:
    SharedBase copyOfBox(const Type& type, const SharedBase& box);

    std::pmr::unordered_map<const Object*, RefBase> objects_;
    std::pmr::unordered_map<const void*, SharedBase> records_;
};

/// A copy that shares no record with the original.
template <class T> T deepCopy(const T& original)
{
    T result{};
    Copier().copy(typeOf<T>, &original, &result);
    return result;
}

}
