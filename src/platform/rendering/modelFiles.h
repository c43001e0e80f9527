#pragma once
#include "platform/core.h"

namespace Torvane {

/// The file of the skinned model that made `node` or an object above it, such as "models/characters/hero.glb"; empty
/// when none did.
std::string skinnedModelFileOf(const Transform& node);
/// The top node of that model above `node`, or `node` itself; missing when no skinned model made it.
Ref<Transform> skinnedModelTopOf(const Transform& node);

}
