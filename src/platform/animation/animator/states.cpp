/*
 * Answers queries about layers and states, and turns requests to play or fade into a StateRequest
 * for one layer's player. States are looked up in the controller's graph, layers through
 * layerAt(), which starts the runtime if need be. Queries about a layer that does not exist give
 * zero, false or an empty info.
 */
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/internal/animator/AnimatorRuntime.h"

namespace Torvane {

using namespace Animation;

namespace {

struct StateAddress {
    int layer = 0;
    int state = 0;
};

// Takes the hash of a state's name or of its full path. Layers are searched in order, so a name
// that layers 0 and 2 share gives the one in layer 0. A negative `onlyLayer` searches them all;
// one past the last finds nothing.
std::optional<StateAddress> findState(const ControllerGraph& graph, int hash, int onlyLayer)
{
    for (int layer = 0; layer < std::ssize(graph.layers); ++layer) {
        if (onlyLayer >= 0 && layer != onlyLayer) continue;

        const std::vector<State>& states = graph.layers[layer].states;
        for (int state = 0; state < std::ssize(states); ++state) {
            if (states[state].nameHash == hash || states[state].fullPathHash == hash) return {{layer, state}};
        }
    }
    return {};
}

}

int Animator::layerCount() const
{
    return runtime() ? static_cast<int>(runtime_->layers.size()) : 0;
}

int Animator::layerIndex(std::string_view name) const
{
    for (int layer = 0; layer < layerCount(); ++layer) {
        if (layerAt(layer)->layer().name == name) return layer;
    }
    return -1;
}

float Animator::layerWeight(int layer) const
{
    return layerAt(layer) ? layerAt(layer)->weight : 0;
}

void Animator::setLayerWeight(int layer, float weight)
{
    // Layer 0 keeps its weight. A weight that is not finite is dropped, while 1.5 is stored as 1.
    if (layer > 0 && layerAt(layer) && Math::isFinite(weight)) layerAt(layer)->weight = Math::clamp01(weight);
}

bool Animator::hasState(AnimatorId state, int layer) const
{
    return controller_ && findState(*controller_->graph(), state.hash, layer);
}

void Animator::play(AnimatorId state, int layer, std::optional<float> normalizedTime)
{
    crossFade(state, 0, layer, normalizedTime);
}

void Animator::crossFade(AnimatorId state, float normalizedDuration, int layer, std::optional<float> normalizedTime)
{
    requestState(state, layer, {.fade = normalizedDuration, .startTime = normalizedTime});
}

void Animator::crossFadeInFixedTime(AnimatorId state, float seconds, int layer, float startSeconds)
{
    // With `inSeconds`, the fade and the start time are both seconds, not shares of a state's
    // length. A start time is passed even when the caller left it at its default.
    requestState(state, layer, {.fade = seconds, .startTime = startSeconds, .inSeconds = true});
}

bool Animator::isInTransition(int layer) const
{
    return layerAt(layer) && layerAt(layer)->inTransition();
}

AnimatorStateInfo Animator::currentStateInfo(int layer) const
{
    return layerAt(layer) ? layerAt(layer)->current().info() : AnimatorStateInfo();
}

AnimatorStateInfo Animator::nextStateInfo(int layer) const
{
    return isInTransition(layer) ? layerAt(layer)->newest().info() : AnimatorStateInfo();
}

LayerPlayer* Animator::layerAt(int layer) const
{
    // layerCount() starts the runtime, so the check also makes runtime_ fit to use. The pointer
    // leads into the runtime's own vector: do not keep it across a rebind().
    return layer >= 0 && layer < layerCount() ? &runtime_->layers[layer] : nullptr;
}

void Animator::requestState(AnimatorId state, int layer, StateRequest request)
{
    if (!controller_ || !Math::isFinite(request.fade) || !Math::isFinite(request.startTime.value_or(0))) return;

    if (const std::optional<StateAddress> address = findState(*controller_->graph(), state.hash, layer)) {
        request.state = address->state;
        // The layer comes from the address, as the argument may be negative for a search of all
        // layers.
        layerAt(address->layer)->request(request);
    } else if (state.name.empty()) {
        // An id made from a bare hash carries no name to print or to find a near match for.
        Log::warning("{}: {} has no state with the hash {}", path(), controller_->assetPath(), state.hash);
    } else {
        Log::warning("{}: {} has no state '{}'{}", path(), controller_->assetPath(), state.name,
                     Strings::suggestion(state.name, controller_->stateNames()));
    }
}

}
