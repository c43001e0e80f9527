#include "platform/animation/AnimatorController.h"

#include "platform/animation/internal/controller/ControllerReader.h"

namespace Torvane {

namespace {

const AssetLoader loader(
    &classOf<AnimatorController>, AssetLoader::Lifetime::world,
    [](const std::string& path) -> std::unique_ptr<Asset> {
        return std::make_unique<AnimatorController>(Animation::ControllerReader::read(path));
    },
    "animators");

}

std::vector<std::string> AnimatorController::stateNames() const
{
    std::vector<std::string> names;
    for (const Animation::Layer& layer : graph_->layers) {
        for (const Animation::State& state : layer.states) names.push_back(state.name);
    }
    return names;
}

}
