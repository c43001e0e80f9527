/*
 * Reads project.yaml once into a `Project` that its callers share. Layers are written by name in
 * the file and kept as indices into `layers`, so `read` has to fill that list before it resolves
 * the pairs.
 */
#include "platform/assets/Project.h"

#include "platform/assets/loading.h"
#include "platform/base/Log.h"

namespace Torvane {
namespace {

int layerNamed(const Project& project, const YamlNode& node, const std::string& name)
{
    const auto found = std::ranges::find(project.layers, name);
    if (found == project.layers.end()) node.failUnknown("layer", name, project.layers);
    // The index is the place in the file's list: with layers [Default, Water], "Water" gives 1.
    return static_cast<int>(found - project.layers.begin());
}

void read(Project& project, const YamlNode& file)
{
    file.allowOnly({"scenes", "layers", "ignoredCollisions", "queriedAs", "tags"});
    for (const YamlNode& scene : file.require("scenes").entries())
        project.scenes.push_back({scene.key(), scene.text()});
    for (const YamlNode& tag : file.require("tags").items()) project.tags.push_back(tag.text());
    for (const YamlNode& layer : file.require("layers").items()) {
        // Tested before adding, so exactly `Layers::count` layers are still accepted.
        if (project.layers.size() == Layers::count) layer.fail("too many layers");
        project.layers.push_back(layer.text());
    }
    // A row may name one layer or a list, as `items` treats a single value as a list of one.
    for (const YamlNode& row : file.require("ignoredCollisions").entries())
        for (const YamlNode& other : row.items())
            project.ignoredCollisions.push_back(
                {layerNamed(project, row, row.key()), layerNamed(project, other, other.text())});
    if (const YamlNode* queried = file.find("queriedAs")) {
        for (const YamlNode& row : queried->entries())
            project.queriedAs.push_back({layerNamed(project, row, row.key()), layerNamed(project, row, row.text())});
    }
}

}

Project& Project::get()
{
    // The first call does the reading, and the language makes callers on other threads wait for
    // it. After a `Fault` the project keeps what was read before it.
    static Project project = [] {
        Project result;
        try {
            read(result, YamlNode::load("project.yaml"));
        } catch (const Fault& cause) {
            Log::fault(cause.what());
        }
        return result;
    }();
    return project;
}

}
