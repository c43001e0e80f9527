#pragma once
#include "platform/standard.h"

namespace Torvane {

/// A mistake in data or wiring. It ends the callback or routine that met it; the frame loop logs it and goes on.
class Fault : public std::runtime_error {
public:
    using runtime_error::runtime_error;

    [[noreturn]] static void missing(std::string_view typeName);
    [[noreturn]] static void badIndex(int index, int size);
};

/// The qualified name of a type, which may be incomplete.
template <class T> constexpr std::string_view typeName()
{
    constexpr std::string_view signature = __PRETTY_FUNCTION__;
    constexpr size_t start = signature.find("T = ") + 4;
    return signature.substr(start, signature.find_first_of(";]", start) - start);
}

template <class T> inline constexpr std::string_view nameOfType = typeName<T>();

}
