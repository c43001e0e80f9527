#pragma once

// The scene runtime, without any engine service. Gameplay includes platform/gameplay.h instead.

#include "platform/assets/Asset.h"
#include "platform/base/List.h"
#include "platform/base/Log.h"
#include "platform/base/PerWorld.h"
#include "platform/base/Random.h"
#include "platform/base/Strings.h"
#include "platform/math/math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"
#include "platform/scene/lifetime.h"
#include "platform/scene/search.h"
