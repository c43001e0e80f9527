#pragma once

#include <cstddef>

namespace Torvane {

/// Every class known so far, reflected or only met as a base or a run-time type.
size_t knownClassCount();

}
