#pragma once
#include "platform/assets/internal/AssetLibrary.h"
#include "platform/scene/World.h"
#include "platform/scene/internal/Clock.h"
#include "platform/scene/internal/Hierarchy.h"
#include "platform/scene/internal/RoutineScheduler.h"
#include "platform/scene/internal/SceneDirector.h"
#include "platform/scene/internal/Ticker.h"

namespace Torvane {

/// The parts of a world that the scene runtime itself is made of.
struct Runtime {
    Clock clock;
    AssetLibrary assets;
    Hierarchy hierarchy;
    Ticker ticker;
    RoutineScheduler routines;
    SceneDirector scenes;
};

inline Runtime& runtime()
{
    return World::current().runtime();
}

}
