/*
 * Loads controllers from "animators" and lets set-up code give one of their states another clip.
 * The graph is shared and const, so a replacement edits a copy and swaps it in only once every
 * check has passed.
 */
#include "platform/animation/AnimatorController.h"

#include "platform/animation/AnimationClip.h"
#include "platform/animation/internal/controller/ControllerGraph.h"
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

// Bare state names, layer by layer; a name used in two layers appears twice.
std::vector<std::string> AnimatorController::stateNames() const
{
    std::vector<std::string> names;
    for (const Animation::Layer& layer : graph_->layers) {
        for (const Animation::State& state : layer.states) names.push_back(state.name);
    }
    return names;
}

bool AnimatorController::replaceStateClip(std::string_view layerName, std::string_view stateName,
                                          const Ref<AnimationClip>& clip, float speed, bool loops)
{
    if (!clip) {
        Log::warning("{}: no clip to give the state {}", assetPath(), stateName);
        return false;
    }
    if (speed == 0) {
        Log::warning("{}: the state {} cannot play at a speed of 0", assetPath(), stateName);
        return false;
    }

    // Later refusals simply drop this copy, which leaves `graph_` as it was. The layer and state
    // iterators below must point into the copy, since they are written through.
    auto graph = std::make_shared<Animation::ControllerGraph>(*graph_);
    const auto layer = std::ranges::find(graph->layers, layerName, &Animation::Layer::name);
    if (layer == graph->layers.end()) {
        Log::warning("{}: there is no layer {}", assetPath(), layerName);
        return false;
    }
    const auto state = std::ranges::find(layer->states, stateName, &Animation::State::name);
    if (state == layer->states.end()) {
        Log::warning("{}: the layer {} has no state {}", assetPath(), layerName, stateName);
        return false;
    }

    const size_t channelsBefore = graph->channels.channels().size();
    // Channels beyond `clipChannelCount` mark a humanoid graph. With 40 clip channels of 45, a
    // clip that raises the total to 46 is refused; with 45 of 45 it is accepted and the count
    // becomes 46.
    const bool humanoid = graph->clipChannelCount < channelsBefore;
    Animation::Motion motion;
    motion.kind = Animation::Motion::Kind::clip;
    motion.clip = &graph->channels.add(clip->data(), Animation::ChannelSet::RootTracks::leaveOut);
    motion.speed = speed;
    motion.loops = loops;
    if (graph->channels.channels().size() != channelsBefore) {
        if (humanoid) {
            Log::warning("{}: {} moves bones that the other clips leave alone, and cannot play in {}", assetPath(),
                         clip->assetPath(), stateName);
            return false;
        }
        graph->clipChannelCount = graph->channels.channels().size();
    }
    state->motion = motion;
    // Derived from the motion, so it has to be worked out again whenever the motion changes.
    state->blendParameters = Animation::blendParametersOf(motion);
    state->loops = loops;

    // Kept before `graph_` is overwritten, as this may be the last owner of clips that the copied
    // states point to.
    earlierGraphs_.push_back(std::move(graph_));
    graph_ = std::move(graph);
    return true;
}

}
