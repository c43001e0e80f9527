/*
 * Runs one controller graph for one animator. After bind(), a pass calls advanceStates() to play
 * the layers forward, rootMotion() to blend the root moves of that step, and writePose() to lay
 * the layers over the rest pose and write the result to the transforms. Poses are mixed in scratch
 * room that the runtimes of a thread share, so each one is built up from the rest pose again.
 */
#include "platform/animation/internal/animator/AnimatorRuntime.h"

namespace Torvane::Animation {

namespace {

constexpr size_t usualNotificationsInPass = 8;

}

/// The shared room, or, for a pass that starts while another is writing its pose, a room of its own.
class AnimatorRuntime::BorrowedRoom {
public:
    explicit BorrowedRoom(const std::shared_ptr<const ControllerGraph>& graph)
    {
        // One room per thread, so borrowing takes no lock; own_ stays empty unless the shared room
        // is taken.
        static thread_local MixingRoom shared;
        room_ = shared.inUse ? &own_.emplace() : &shared;
        room_->inUse = true;
        // Neither owner sorts before the other, so both pointers share one control block. The weak
        // pointer keeps that block from being reused, so a new graph at a freed one's address
        // still counts as different and gets its own fit.
        const bool fitted = !room_->fittedTo.owner_before(graph) && !graph.owner_before(room_->fittedTo);
        if (!fitted) {
            room_->mixer.fit(graph->channels);
            room_->fittedTo = graph;
        }
    }
    ~BorrowedRoom() { room_->inUse = false; }
    // A copy would release the room twice, and room_ may point into own_.
    BorrowedRoom(const BorrowedRoom&) = delete;
    BorrowedRoom& operator=(const BorrowedRoom&) = delete;

    MixingRoom& operator*() const { return *room_; }

private:
    std::optional<MixingRoom> own_;
    MixingRoom* room_ = nullptr;
};

AnimatorRuntime::AnimatorRuntime(std::shared_ptr<const ControllerGraph> controllerGraph)
    : graph(std::move(controllerGraph)), parameters(graph->parameters)
{
    notifications.reserve(usualNotificationsInPass);
    layers.reserve(graph->layers.size());
    // The size before the insertion is the new layer's index: 0 for the first.
    for (const Layer& layer : graph->layers) layers.emplace_back(layer, static_cast<int>(layers.size()), parameters);
}

void AnimatorRuntime::bind(const Skeleton& skeleton, RestValues& restValues)
{
    const HumanRig rig(skeleton, restValues);
    bindings_ = ChannelBindings(graph->channels, skeleton, &rig);
    bindings_.recallRestPose(restValues);
    // The clips' own channels come first in the list. A rig that is not human has just those
    // written; the ones after them are left alone.
    posedChannelCount_ = rig.isHuman() ? graph->channels.channels().size() : graph->clipChannelCount;
    rootMotionScale_ = rig.isHuman() && rig.isRetargeted() ? rig.scale() : 1;
    restingBones_.clear();
    if (rig.isHuman() && rig.isRetargeted()) {
        for (const Ref<Transform>& bone : rig.bonesBetween()) {
            // Recalled and not read off the bone, which may be in mid-pose when a new avatar
            // causes another bind().
            const Vec4 rest = restValues.recall({Ref<Component>(bone), Channel::Property::rotation});
            restingBones_.emplace_back(bone, asRotation(rest));
        }
    }
    for (LayerPlayer& layer : layers) layer.movesChannel = bindings_.channelsWithin(layer.layer().mask, skeleton);
}

void AnimatorRuntime::advanceStates(float deltaTime)
{
    notifications.clear();
    for (LayerPlayer& layer : layers) layer.advance(deltaTime, parameters, notifications);
    // Every layer has read what changed; from here on, clearing the triggers included, is news for the next pass.
    parameters.forgetChanges();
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
    // Only the distance depends on the rig's size: at a scale of 0.5, a step of 2 becomes 1, and
    // the turn stays as it is.
    motion.position *= rootMotionScale_;
    return motion;
}

void AnimatorRuntime::writePose()
{
    const BorrowedRoom borrowed(graph);
    MixingRoom& room = *borrowed;
    mixLayers(room);
    bindings_.writePose(room.pose, posedChannelCount_);
    for (const auto& [bone, rest] : restingBones_)
        if (bone) bone->setLocalRotation(rest);
}

// Leaves the transforms in the previewed pose. The matcher calls it while root motion is recorded,
// and the writePose() that follows in the same pass puts the present pose back.
void AnimatorRuntime::previewPose(const LayerPlayer& layer, const Playback& playback, double stateTime)
{
    const BorrowedRoom borrowed(graph);
    MixingRoom& room = *borrowed;
    mixLayers(room);
    // The mixer still holds the last layer that mixLayers() mixed.
    room.mixer.clear();
    playback.addPose(stateTime, 1, room.mixer);
    room.mixer.layOver(room.pose, layer.weight, layer.movesChannel);
    for (size_t channel = 0; channel < posedChannelCount_; ++channel) {
        // Channels that move no transform are skipped, so nothing else shows a value from a later
        // time.
        if (graph->channels.channels()[channel].movesTransform()) bindings_.write(channel, room.pose);
    }
}

void AnimatorRuntime::mixLayers(MixingRoom& room) const
{
    // A channel that no layer moves goes back to rest instead of keeping its last value.
    room.pose = bindings_.restPose();
    for (const LayerPlayer& layer : layers) {
        if (layer.weight <= 0 || layer.isEmpty()) continue;

        room.mixer.clear();
        for (const Playback& playback : layer.playbacks())
            playback.addPose(playback.time(), playback.weight, room.mixer);
        room.mixer.layOver(room.pose, layer.weight, layer.movesChannel);
    }
}

}
