/*
 * Builds a ControllerGraph from a controller's YAML file and its included fragments, in two
 * stages. Gathering walks the files, reads parameters at once and keeps pointers to the tree,
 * layer and state nodes. With the names of all files known, states, transitions and layer settings
 * are then read from those nodes. Lists that run in parallel tie the stages together: layers_
 * matches graph_->layers, parameterNames_ matches graph_->parameters, and a layer's stateNames
 * match its states, so an index found by name serves in both.
 */
#include "platform/animation/internal/controller/ControllerReader.h"

#include "platform/animation/AnimatorId.h"
#include "platform/animation/StateBehaviour.h"
#include "platform/animation/internal/clips/clipFiles.h"
#include "platform/animation/internal/yamlReading.h"

namespace Torvane::Animation {

namespace {

bool contains(const std::vector<std::string>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// A tree loops only when every motion below it does, so one clip that plays once makes the whole
// state finish.
bool allClipsLoop(const Motion& motion)
{
    if (motion.children.empty()) return motion.loops;
    return std::all_of(motion.children.begin(), motion.children.end(), allClipsLoop);
}

void setLooping(Motion& motion, bool loops)
{
    motion.loops = loops;
    for (Motion& child : motion.children) setLooping(child, loops);
}

/// The key is the class, with a label after '#' when a state has two of a kind.
std::shared_ptr<StateBehaviour> readBehaviour(const YamlNode& node)
{
    // Without a '#', find gives npos and substr keeps the whole key; 'Sound#left' gives 'Sound'.
    const std::string className = node.key().substr(0, node.key().find('#'));
    std::shared_ptr<Object> behaviour =
        findSubclass(node, "state behaviour", className, classOf<StateBehaviour>()).createObject();
    if (!behaviour) node.fail(fmt::format("'{}' is abstract", className));

    Assets::readFields(node, *behaviour);
    return std::static_pointer_cast<StateBehaviour>(behaviour);
}

}

std::shared_ptr<const ControllerGraph> ControllerReader::read(const std::string& path)
{
    ControllerReader reader;
    // Not wrapped in attempt, so a Fault that escapes here reaches the caller of read(), while one
    // that escapes a fragment is logged and costs that fragment.
    reader.gatherFile(path + ".yaml");
    prefetchClipFiles(reader.clipFiles_);

    std::vector<Layer>& layers = reader.graph_->layers;
    for (size_t i = 0; i < layers.size(); ++i) {
        reader.readStates(layers[i], reader.layers_[i]);
        reader.readTransitions(layers[i], reader.layers_[i]);
    }
    // Has to come before the masks, so that they can name humanoid bones that have no clip
    // channel.
    reader.addHumanoidChannels();

    // Last, since masks are checked against the bones that the clips move.
    for (size_t i = 0; i < layers.size(); ++i) {
        for (const Source& part : reader.layers_[i].parts) {
            // Parts apply in the order they were gathered: weights of 0.5 and then 0.8 leave 0.8,
            // and a part that names no weight keeps the one so far.
            attempt([&] { reader.readLayerSettings(layers[i], reader.layers_[i], *part.node); });
        }
    }
    // Overrides whatever weight the files gave the first layer, so it has to follow the loop
    // above.
    if (!layers.empty()) layers.front().weight = 1;
    return reader.graph_;
}

void ControllerReader::gatherFile(const std::string& path)
{
    // The path is recorded before the file is read, so fragments that include each other end here,
    // and one matched by two patterns is read once.
    if (contains(files_, path)) return;
    files_.push_back(path);

    // Sources point into this tree and are followed again after all files are gathered, so it must
    // stay loaded until read() is done.
    const YamlNode& node = YamlNode::load(path);
    attempt([&] { node.allowOnly({"clips", "parameters", "trees", "layers", "include"}); });
    const YamlNode* clipFile = node.find("clips");
    const Source file{&node, clipFile ? clipFile->text() : ""};
    if (!file.clipFile.empty()) clipFiles_.push_back(file.clipFile);

    for (const YamlNode& parameter : entriesOf(node, "parameters")) attempt([&] { readParameter(parameter); });
    // Parts of one tree from several files collect under its name, in gathering order.
    for (const YamlNode& tree : entriesOf(node, "trees")) trees_[tree.key()].push_back(file.at(tree));
    for (const YamlNode& layer : entriesOf(node, "layers")) attempt([&] { gatherLayer(file.at(layer)); });
    // Includes come after the file's own layers, which fixes the layer order: a main file with
    // Base and a fragment with Base and Arms give Base index 0 and Arms index 1.
    for (const YamlNode& pattern : itemsOf(node, "include")) {
        for (const std::string& fragment : Assets::expandInclude("animators", pattern)) {
            attempt([&] { gatherFile(fragment); });
        }
    }
}

void ControllerReader::gatherLayer(const Source& part)
{
    part.node->allowOnly({"weight", "mask", "except", "default", "states", "transitions"});

    std::vector<Layer>& layers = graph_->layers;
    const auto isSame = [&](const Layer& layer) { return layer.name == part.node->key(); };
    const size_t index = std::find_if(layers.begin(), layers.end(), isSame) - layers.begin();
    // An index equal to the size means the name is new. Both vectors must grow together, or later
    // indices would pair a layer with another's sources.
    if (index == layers.size()) {
        layers.push_back({.name = part.node->key()});
        layers_.emplace_back();
    }

    LayerSources& sources = layers_[index];
    sources.parts.push_back(part);
    for (const YamlNode& state : entriesOf(*part.node, "states")) {
        attempt([&] {
            // The first definition stays and only the duplicate is dropped.
            if (contains(sources.stateNames, state.key())) {
                const Source& first = sources.states[indexOfName(state, "state", state.key(), sources.stateNames)];
                state.fail(fmt::format("state '{}' is already defined at {}", state.key(), first.node->where()));
            }
            sources.stateNames.push_back(state.key());
            sources.states.push_back(part.at(state));
        });
    }
}

/// Reads `Name: type` or `Name: {type: initial value}`. Fragments may declare the same one.
void ControllerReader::readParameter(const YamlNode& node)
{
    // This refuses an empty mapping too, which entries().front() below depends on.
    if (node.isMapping() && node.entries().size() != 1) node.fail("expected one type and its initial value");
    const YamlNode* initial = node.isMapping() ? &node.entries().front() : nullptr;
    // The position in this list is cast to the enum, so the names must keep the order of
    // ParameterType. 'Speed: float' takes the type from the text, 'Speed: {float: 1.5}' from the
    // key of the single entry.
    const auto type = static_cast<ParameterType>(indexOfName(
        node, "parameter type", initial ? initial->key() : node.text(), {"float", "int", "bool", "trigger"}));

    if (!contains(parameterNames_, node.key())) {
        parameterNames_.push_back(node.key());
        graph_->parameters.push_back({.name = node.key(), .hash = AnimatorId::hashOf(node.key()), .type = type});
    }
    // Looked up again because an earlier file may have declared it. A repeat must agree on the
    // type; its initial value, if it has one, replaces the earlier one.
    Parameter& parameter = graph_->parameters[findParameter(node, node.key())];
    if (parameter.type != type) node.fail(fmt::format("parameter '{}' already has another type", node.key()));
    if (initial) parameter.initialValue = parameter.isNumber() ? initial->toNumber() : initial->toBool();
}

int ControllerReader::findParameter(const YamlNode& node, std::string_view name) const
{
    return indexOfName(node, "parameter", name, parameterNames_);
}

void ControllerReader::readStates(Layer& layer, const LayerSources& sources)
{
    for (const Source& source : sources.states) {
        // Added before it is read, so a state with a mistake still takes its place and the indices
        // after it go on matching stateNames.
        State& state = layer.states.emplace_back();
        state.name = source.node->key();
        state.nameHash = AnimatorId::hashOf(state.name);
        state.fullPathHash = AnimatorId::hashOf(layer.name + "." + state.name);
        attempt([&] { readState(state, source); });
        // Outside the attempt, so that even a half-read state gets its set. LayerPlayer weighs
        // clips anew in every pass for a state that has none.
        state.blendParameters = blendParametersOf(state.motion);
    }

    // A layer may be declared for fragments to fill, but always needs a state to be in.
    if (layer.states.empty()) layer.states.emplace_back();
}

void ControllerReader::readState(State& state, const Source& source)
{
    const YamlNode& node = *source.node;
    // A name with nothing after it is a valid state that plays nothing.
    if (node.isNull()) return;

    state.motion = readMotion(source);
    state.loops = allClipsLoop(state.motion);
    if (node.isScalar()) return;

    // Keys that other methods read must be listed here as well, or a valid state would be refused.
    node.allowOnly({"clip", "tree", "blend", "motions", "speed", "speedParameter", "loop", "tag", "behaviours",
                    "events", "next", "transitions"});
    // An explicit value overrides what the clips say, and is pushed down to them so that state and
    // clips agree on whether time wraps.
    if (const YamlNode* loop = node.find("loop")) {
        state.loops = loop->toBool();
        setLooping(state.motion, state.loops);
    }
    if (const YamlNode* speed = node.find("speedParameter"))
        state.speedParameter = findParameter(*speed, speed->text());
    if (const YamlNode* tag = node.find("tag")) state.tagHash = AnimatorId::hashOf(tag->text());
    for (const YamlNode& event : itemsOf(node, "events")) state.events.push_back(readEvent(event, 1));
    for (const YamlNode& behaviour : entriesOf(node, "behaviours"))
        state.behaviours.push_back(readBehaviour(behaviour));
}

void ControllerReader::readLayerSettings(Layer& layer, const LayerSources& sources, const YamlNode& part)
{
    layer.weight = Math::clamp01(readFloat(part, "weight", layer.weight));
    if (const YamlNode* state = part.find("default")) {
        // An index into stateNames is also one into layer.states, as readStates adds one state for
        // each name in the same order.
        layer.defaultState = indexOfName(*state, "state", state->text(), sources.stateNames);
    }
    // A later part's list replaces an earlier one; the two are not joined.
    if (const YamlNode* mask = part.find("mask")) layer.mask.included = readBoneNames(mask->items());
    if (const YamlNode* except = part.find("except")) layer.mask.excluded = readBoneNames(except->items());
}

std::vector<std::string> ControllerReader::readBoneNames(std::span<const YamlNode> nodes) const
{
    // A mask may name the root or any object that has a channel by now. An object with several
    // channels is listed several times, which does not matter for a lookup.
    std::vector<std::string> known{std::string(rootNodeName)};
    for (const Channel& channel : graph_->channels.channels()) known.push_back(channel.object);

    std::vector<std::string> names;
    for (const YamlNode& node : nodes) names.push_back(known[indexOfName(node, "bone", node.text(), known)]);
    return names;
}

void ControllerReader::addHumanoidChannels()
{
    // Counted before the loop, so that it leaves out the channels added only for humanoid bones.
    graph_->clipChannelCount = graph_->channels.channels().size();
    for (int bone = 0; bone < humanBoneCount; ++bone) {
        graph_->channels.add({humanBoneName(static_cast<HumanBone>(bone)), Channel::Property::rotation});
    }
}

}
