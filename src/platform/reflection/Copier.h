#pragma once
#include "platform/reflection/ClassInfo.h"

namespace Torvane {

/// Copies values deeply. Records that several fields share are shared in the copy too, and references to the
/// objects it has been told about lead to their copies.
class Copier {
public:
    void redirect(const Object& original, const Object& copy);

    void copyFields(const ClassInfo& info, const void* source, void* destination);
    void copy(const Type& type, const void* source, void* destination);
    Value copyOf(const Value& value);
    RefBase redirected(RefBase reference) const;

private:
    SharedBase copyOfBox(const Type& type, const SharedBase& box);

    std::unordered_map<const Object*, RefBase> objects_;
    std::unordered_map<const void*, SharedBase> records_;
};

/// A copy that shares no record with the original.
template <class T> T deepCopy(const T& original)
{
    T result{};
    Copier().copy(typeOf<T>, &original, &result);
    return result;
}

}
