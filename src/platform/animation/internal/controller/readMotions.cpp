/*
 * Turns the YAML of a motion into a Motion, which is either one clip or a blend tree whose
 * children are motions themselves. The recursion runs from readMotion through readTree and
 * readTreeChild back to readMotion, so trees nest to whatever depth the file gives them. Clips end
 * up in the graph's channels, while the names of the trees being read are stacked in openTrees_ to
 * stop a tree from holding itself.
 */
#include "platform/animation/internal/clips/clipFiles.h"
#include "platform/animation/internal/controller/ControllerReader.h"
#include "platform/animation/internal/yamlReading.h"

namespace Torvane::Animation {

Motion ControllerReader::readMotion(const Source& source)
{
    const YamlNode& node = *source.node;
    Motion motion;
    // The short form, just a clip's name, has no keys, so its speed stays at the Motion's default.
    if (node.isScalar()) {
        readClip(motion, source);
        return motion;
    }

    if (const YamlNode* clip = node.find("clip")) {
        readClip(motion, source.at(*clip));
    } else if (const YamlNode* tree = node.find("tree")) {
        readNamedTree(motion, *tree);
    } else if (node.find("blend") || node.find("motions")) {
        // An inline tree is a named tree of one part, which lets both go through the same reader.
        readTree(motion, {&source, 1});
    }
    motion.speed = readFloat(node, "speed", 1);
    if (motion.speed == 0) node.fail("speed cannot be 0; to hold a pose, use a speedParameter");
    return motion;
}

void ControllerReader::readClip(Motion& motion, const Source& name)
{
    const std::string& text = name.node->text();
    const bool bare = text.find_first_of("#/") == std::string::npos;
    // A bare name is joined to the source's file: 'Run' with the clip file 'a/hero.fbx' loads
    // 'a/hero.fbx#Run'. Text with a '#' or '/' is loaded as written.
    if (bare && name.clipFile.empty()) {
        name.node->fail(fmt::format("clip '{}' needs its file, either as file#{} or under 'clips'", text, text));
    }

    std::shared_ptr<const ClipData> clip;
    try {
        clip = loadClip(bare ? name.clipFile + "#" + text : text);
    } catch (const Fault& mistake) {
        // The clip is still null here and is read below, so fail must not return.
        name.node->fail(mistake.what());
    }
    motion.kind = Motion::Kind::clip;
    motion.clip = &graph_->channels.add(clip, ChannelSet::RootTracks::leaveOut);
    motion.loops = clip->wrap == ClipWrap::loop || clip->wrap == ClipWrap::pingPong;
}

void ControllerReader::readNamedTree(Motion& tree, const YamlNode& name)
{
    const auto found = trees_.find(name.text());
    if (found == trees_.end()) {
        std::vector<std::string> known;
        for (const auto& [treeName, parts] : trees_) known.push_back(treeName);
        name.failUnknown("tree", name.text(), known);
    }
    // If A holds B and B holds A, the stack is [A, B] when A turns up again. Using one tree twice
    // side by side is fine, as it is popped in between.
    if (std::find(openTrees_.begin(), openTrees_.end(), name.text()) != openTrees_.end()) {
        name.fail(fmt::format("tree '{}' holds itself", name.text()));
    }

    openTrees_.push_back(name.text());
    attempt([&] {
        for (const Source& part : found->second) part.node->allowOnly({"blend", "motions"});
        readTree(tree, found->second);
    });
    openTrees_.pop_back();
}

void ControllerReader::readTree(Motion& tree, std::span<const Source> parts)
{
    const auto declaring =
        std::find_if(parts.begin(), parts.end(), [](const Source& part) { return part.node->find("blend"); });
    if (declaring == parts.end()) parts.front().node->fail("a tree needs 'blend', its one or two parameters");

    const std::span<const YamlNode> axes = itemsOf(*declaring->node, "blend");
    if (axes.empty() || axes.size() > 2) declaring->node->fail("a tree blends by one parameter or by two");
    // With one parameter, front and back are the same item, so parameterY equals parameterX.
    tree.parameterX = findParameter(axes.front(), axes.front().text());
    tree.parameterY = findParameter(axes.back(), axes.back().text());
    // Set before the children are read, because readTreeChild goes by it to know how many numbers
    // 'at' needs.
    tree.kind = axes.size() == 1 ? Motion::Kind::blend1D : Motion::Kind::blend2D;

    for (const Source& part : parts) {
        for (const YamlNode& child : itemsOf(*part.node, "motions")) {
            attempt([&] { readTreeChild(tree, part.at(child)); });
        }
    }
    // Children at 3, 1 and 2 end up as 1, 2, 3; in two dimensions, those with the same x keep
    // their order in the file.
    std::stable_sort(tree.children.begin(), tree.children.end(),
                     [](const Motion& a, const Motion& b) { return a.position.x < b.position.x; });
    if (tree.children.empty()) tree.kind = Motion::Kind::empty;
}

void ControllerReader::readTreeChild(Motion& tree, const Source& source)
{
    const YamlNode& node = *source.node;
    node.allowOnly({"at", "clip", "tree", "blend", "motions", "speed"});
    const YamlNode& at = node.require("at");
    const bool twoAxes = tree.kind == Motion::Kind::blend2D;
    if (at.items().size() != (twoAxes ? 2 : 1)) at.fail("'at' needs one number for each parameter of the tree");

    Motion child = readMotion(source);
    // On one axis y is 0 for every child, so an equal x alone makes two of them clash below.
    child.position = {at.items().front().toFloat(), twoAxes ? at.items().back().toFloat() : 0};
    for (const Motion& sibling : tree.children) {
        if (sibling.position == child.position) at.fail("the tree already has a motion at this place");
    }
    tree.children.push_back(std::move(child));
}

}
