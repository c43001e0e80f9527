/*
 * Checks requests for a scene by name or build index, and carries them out when
 * SceneDirector::advance runs. Names become indices into the project's scene list, and a request
 * that fails the check is logged without reaching the director. Direct and background requests
 * both end in loadNow, which World::loadSceneNow calls at once instead of waiting.
 */
#include "platform/scene/Scenes.h"

#include "platform/assets/Project.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/scene/internal/Runtime.h"

namespace Torvane {
namespace {

bool exists(int buildIndex)
{
    return buildIndex >= 0 && buildIndex < Scenes::count();
}

bool require(int buildIndex)
{
    if (!exists(buildIndex)) Log::fault("there is no scene with the build index {}", buildIndex);
    return exists(buildIndex);
}

bool require(std::string_view name)
{
    if (Scenes::indexOf(name) >= 0) return true;

    std::vector<std::string> known;
    for (const Project::Scene& scene : Project::get().scenes) known.push_back(scene.name);
    Log::fault("unknown scene '{}'{}", name, Strings::suggestion(name, known));
    return false;
}

}

void SceneDirector::request(int buildIndex)
{
    // A second request before the next advance replaces the first, so only the last one is loaded.
    requested_ = buildIndex;
}

Shared<SceneLoad> SceneDirector::requestInBackground(int buildIndex)
{
    backgroundIndex_ = buildIndex;
    backgroundLoad_ = makeShared<SceneLoad>();
    return backgroundLoad_;
}

void SceneDirector::advance()
{
    if (requested_) {
        // A direct request wins over a background load, which is dropped. The request itself is
        // cleared before loading starts, so that one made while the new scene is being built is
        // kept for the next advance.
        backgroundLoad_ = nullptr;
        return loadNow(*std::exchange(requested_, std::nullopt));
    }
    if (!backgroundLoad_) return;

    constexpr float ready = 0.9f;
    // A background load takes at least two calls: one prefetches and sets the progress to 0.9, and
    // a later one activates the scene once that is allowed.
    if (backgroundLoad_->progress < ready) {
        runtime().assets.prefetchScene(Project::get().scenes[backgroundIndex_].file);
        backgroundLoad_->progress = ready;
    } else if (backgroundLoad_->allowActivation) {
        *std::exchange(backgroundLoad_, nullptr) = {.progress = 1, .isDone = true};
        loadNow(backgroundIndex_);
    }
}

void SceneDirector::loadNow(int buildIndex)
{
    Runtime& state = runtime();
    state.hierarchy.destroyScene();
    state.hierarchy.freeMemory();

    // The index and the load time are set before building, so code that runs during the build sees
    // the new scene as the active one and Time::sinceSceneLoad at 0. They stay set if building
    // throws, but sceneLoaded does not fire then.
    activeIndex_ = buildIndex;
    ++loadCount_;
    state.clock.sceneLoadTime = state.clock.gameTime;
    try {
        state.assets.buildScene(Project::get().scenes[buildIndex].file);
        sceneLoaded(buildIndex);
        state.hierarchy.makeRoomAfterTheFirstFrame();
    } catch (const std::exception& cause) {
        Log::fault(cause.what());
    }
}

bool World::loadSceneNow(std::string_view name)
{
    if (!require(name)) return false;
    runtime_->scenes.loadNow(Scenes::indexOf(name));
    return true;
}

void Scenes::load(std::string_view name)
{
    if (require(name)) load(indexOf(name));
}

void Scenes::load(int buildIndex)
{
    if (require(buildIndex)) runtime().scenes.request(buildIndex);
}

Shared<SceneLoad> Scenes::loadInBackground(std::string_view name)
{
    return require(name) ? loadInBackground(indexOf(name)) : nullptr;
}

Shared<SceneLoad> Scenes::loadInBackground(int buildIndex)
{
    return require(buildIndex) ? runtime().scenes.requestInBackground(buildIndex) : nullptr;
}

int Scenes::count()
{
    return static_cast<int>(Project::get().scenes.size());
}

int Scenes::indexOf(std::string_view name)
{
    const auto& scenes = Project::get().scenes;
    const auto found = std::ranges::find(scenes, name, &Project::Scene::name);
    // Among scenes of the same name, the first in the list is found.
    return found != scenes.end() ? static_cast<int>(found - scenes.begin()) : -1;
}

std::string Scenes::nameOf(int buildIndex)
{
    return exists(buildIndex) ? Project::get().scenes[buildIndex].name : "";
}

int Scenes::activeIndex()
{
    return runtime().scenes.activeIndex();
}

std::string Scenes::activeName()
{
    return nameOf(activeIndex());
}

void Scenes::keepAcrossLoads(Ref<SceneObject> object)
{
    if (object->transform()->parent())
        Log::warning("{} has a parent, and only a root can be kept across loads", object->path());
    else
        runtime().hierarchy.keepAcrossLoads(*object);
}

Event<int>& Scenes::sceneLoaded()
{
    return runtime().scenes.sceneLoaded;
}

}
