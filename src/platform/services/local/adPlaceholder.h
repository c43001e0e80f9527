#pragma once
#include "platform/scene/SceneObject.h"
#include "platform/services/AdService.h"

namespace Torvane {

/// A labelled panel where the ad would be, in front of everything else. It survives scene loads.
Ref<SceneObject> createAdPlaceholder(const Ad& ad);

}
