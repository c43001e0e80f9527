#pragma once

// Everything that gameplay may use of the engine. This header is precompiled.

#include "platform/core.h"

// Services
#include "platform/animation/animation.h"
#include "platform/audio/audio.h"
#include "platform/input/input.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/physics.h"
#include "platform/rendering/rendering.h"
#include "platform/services/services.h"
#include "platform/storage/storage.h"
#include "platform/ui/ui.h"
