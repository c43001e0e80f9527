#pragma once
#include "platform/scene/Event.h"
#include "platform/scene/SceneObject.h"

namespace Torvane {

/// A load in the background. Its progress stops at 0.9 until activation is allowed.
struct SceneLoad {
    float progress = 0;
    bool allowActivation = true;
    bool isDone = false;
};

/// The scenes listed in assets/project.yaml. A load takes effect after the current frame; asking for a scene that
/// does not exist is a logged fault, and the present one stays.
namespace Scenes {

void load(std::string_view name);
void load(int buildIndex);
Shared<SceneLoad> loadInBackground(std::string_view name);
Shared<SceneLoad> loadInBackground(int buildIndex);

int count();

/// -1 when there is no such scene.
int indexOf(std::string_view name);
std::string nameOf(int buildIndex);

/// -1 and no name before the first load.
int activeIndex();
std::string activeName();

/// Keeps a root object, with its children and routines, through loads.
void keepAcrossLoads(Ref<SceneObject> object);

/// Fires with the build index after a scene's creation callbacks, before its first frame.
Event<int>& sceneLoaded();

}

}
