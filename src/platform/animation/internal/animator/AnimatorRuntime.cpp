#include "platform/animation/internal/animator/AnimatorRuntime.h"

namespace Torvane::Animation {

namespace {

constexpr size_t usualNotificationsInPass = 8;

}

AnimatorRuntime::AnimatorRuntime(std::shared_ptr<const ControllerGraph> controllerGraph)
    : graph(std::move(controllerGraph)), parameters(graph->parameters), mixer_(graph->channels)
{
    notifications.reserve(usualNotificationsInPass);
    layers.reserve(graph->layers.size());
    for (const Layer& layer : graph->layers) layers.emplace_back(layer, static_cast<int>(layers.size()), parameters);
}

void AnimatorRuntime::bind(const Skeleton& skeleton, RestValues& restValues)
{
    bindings_ = ChannelBindings(graph->channels, skeleton);
    bindings_.recallRestPose(restValues);
    posedChannelCount_ = HumanRig(skeleton).isHuman() ? graph->channels.channels().size() : graph->clipChannelCount;
    for (LayerPlayer& layer : layers) layer.movesChannel = bindings_.channelsWithin(layer.layer().mask, skeleton);
}

void AnimatorRuntime::advanceStates(float deltaTime)
{
    notifications.clear();
    for (LayerPlayer& layer : layers) layer.advance(deltaTime, parameters, notifications);
    parameters.clearUsedTriggers();
}

RigidPose AnimatorRuntime::rootMotion() const
{
    RigidPose motion;
    for (const LayerPlayer& layer : layers) {
        if (layer.weight <= 0 || !layer.layer().mask.includesRoot()) continue;

        RootMotionMixer mixer;
        for (const Playback& playback : layer.playbacks())
            playback.addRootMotion(playback.span, playback.weight, mixer);
        motion = mixer.laidOver(motion, layer.weight);
    }
    return motion;
}

void AnimatorRuntime::writePose()
{
    mixLayers();
    for (size_t channel = 0; channel < posedChannelCount_; ++channel) bindings_.write(channel, pose_[channel]);
}

void AnimatorRuntime::previewPose(const LayerPlayer& layer, const Playback& playback, double stateTime)
{
    mixLayers();
    mixer_.clear();
    playback.addPose(stateTime, 1, mixer_);
    mixer_.layOver(pose_, layer.weight, layer.movesChannel);
    for (size_t channel = 0; channel < posedChannelCount_; ++channel) {
        if (graph->channels.channels()[channel].movesTransform()) bindings_.write(channel, pose_[channel]);
    }
}

void AnimatorRuntime::mixLayers()
{
    pose_ = bindings_.restPose();
    for (const LayerPlayer& layer : layers) {
        if (layer.weight <= 0 || layer.isEmpty()) continue;

        mixer_.clear();
        for (const Playback& playback : layer.playbacks()) playback.addPose(playback.time(), playback.weight, mixer_);
        mixer_.layOver(pose_, layer.weight, layer.movesChannel);
    }
}

}
