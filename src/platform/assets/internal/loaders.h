#pragma once
#include "platform/reflection/ClassInfo.h"

namespace Torvane::Assets {

/// Whether a class of assets is loaded by a loader of its own, rather than read from its fields as a settings asset.
bool hasOwnLoader(const ClassInfo& info);

}
