#pragma once
#include "platform/animation/internal/controller/ControllerGraph.h"
#include "platform/assets/loading.h"

namespace Torvane::Animation {

/// Builds a controller from its file and fragments. Any file may use what any other declares.
///
/// A mistake is logged as a fault and costs only the parameter, state or transition that it is in, so that one run
/// reports them all.
class ControllerReader {
public:
    static std::shared_ptr<const ControllerGraph> read(const std::string& path);

private:
    /// A piece of one of the files, with the file that its bare clip names refer to.
    struct Source {
        const YamlNode* node = nullptr;
        std::string clipFile;

        Source at(const YamlNode& inner) const { return {&inner, clipFile}; }
    };

    /// A layer as the files give it: each may hold a part.
    struct LayerSources {
        std::vector<Source> parts;
        std::vector<std::string> stateNames;
        std::vector<Source> states;
    };

    template <class Work> static void attempt(Work work)
    {
        try {
            work();
        } catch (const Fault& mistake) {
            Log::fault(mistake.what());
        }
    }

    // ControllerReader.cpp
    void gatherFile(const std::string& path);
    void gatherLayer(const Source& part);
    void readParameter(const YamlNode& node);
    int findParameter(const YamlNode& node, std::string_view name) const;
    void readStates(Layer& layer, const LayerSources& sources);
    void readState(State& state, const Source& source);
    void readLayerSettings(Layer& layer, const LayerSources& sources, const YamlNode& part);
    std::vector<std::string> readBoneNames(std::span<const YamlNode> nodes) const;
    void addHumanoidChannels();

    // readMotions.cpp
    Motion readMotion(const Source& source);
    void readClip(Motion& motion, const Source& name);
    void readTree(Motion& tree, std::span<const Source> parts);
    void readNamedTree(Motion& tree, const YamlNode& name);
    void readTreeChild(Motion& tree, const Source& source);

    // readTransitions.cpp
    void readTransitions(Layer& layer, const LayerSources& sources);
    void readStateTransitions(State& state, const YamlNode& node, const LayerSources& sources);
    void readLayerTransition(Layer& layer, const YamlNode& node, const LayerSources& sources);
    Transition readTransition(const YamlNode& node, const LayerSources& sources) const;
    Condition readCondition(const YamlNode& node) const;

    std::shared_ptr<ControllerGraph> graph_ = std::make_shared<ControllerGraph>();
    std::vector<std::string> files_;
    std::vector<std::string> clipFiles_;  ///< Those that the files name for their bare clip names.
    std::vector<std::string> parameterNames_;
    std::vector<LayerSources> layers_;
    std::map<std::string, std::vector<Source>> trees_;
    std::vector<std::string> openTrees_;  ///< Those being read, to refuse one that holds itself.
};

}
