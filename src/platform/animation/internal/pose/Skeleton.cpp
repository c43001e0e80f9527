/*
 * Resolves the names that clips use to transforms, by searching one flat list of candidates kept
 * in order of preference. The constructor fills the list and moves the bones under the root node
 * forward, and `addTree` puts further trees ahead of it. `find` takes the first candidate whose
 * name matches, so the list's order alone decides between objects of the same name.
 */
#include "platform/animation/internal/pose/Skeleton.h"

#include "platform/animation/internal/clips/ClipData.h"
#include "platform/rendering/SkinnedMeshRenderer.h"

#include <unordered_set>

namespace Torvane::Animation {

namespace {

std::vector<Ref<Transform>> descendantsNearestFirst(Ref<Transform> top)
{
    std::vector<Ref<Transform>> found;
    for (const Ref<Transform>& child : top->children()) found.push_back(child);
    // The list is its own queue, which makes the walk breadth first. An index is needed because
    // `push_back` may reallocate.
    for (size_t i = 0; i < found.size(); ++i) {
        for (const Ref<Transform>& child : found[i]->children()) found.push_back(child);
    }
    return found;
}

}

Skeleton::Skeleton(Ref<Transform> animated, Ref<Avatar> avatar)
    : animated_(animated), avatar_(avatar), candidates_(descendantsNearestFirst(animated))
{
    if (avatar && !avatar->skeleton.empty()) {
        // This `find` searches everything below the animated object. If it gives nothing, the list
        // becomes empty, and until `addTree` only the empty path resolves.
        const Ref<Transform> holder = find(avatar->skeleton);
        candidates_ = holder ? descendantsNearestFirst(holder) : std::vector<Ref<Transform>>();
    }
    if (const Ref<Transform> root = find(rootNodeName)) {
        // Stable, so that both groups stay nearest first.
        std::stable_partition(candidates_.begin(), candidates_.end(),
                              [&](const Ref<Transform>& candidate) { return candidate->isChildOf(root); });
    }
}

Ref<Transform> Skeleton::find(std::string_view path) const
{
    if (path.empty()) return animated_;

    const size_t slash = path.find('/');
    const std::string_view name = objectName(path.substr(0, slash));
    for (const Ref<Transform>& candidate : candidates_) {
        if (candidate->name() != name) continue;
        // Only the first segment goes through `objectName`. The first match settles the result:
        // later candidates of that name are not tried, even if the rest of the path leads nowhere.
        return slash == std::string_view::npos ? candidate : candidate->find(path.substr(slash + 1));
    }
    return nullptr;
}

void Skeleton::addTree(Ref<Transform> top)
{
    const std::vector<Ref<Transform>> tree = descendantsNearestFirst(top);
    candidates_.insert(candidates_.begin(), tree.begin(), tree.end());
    // Inserted last to stand first: `top`, its descendants, then the older candidates.
    candidates_.insert(candidates_.begin(), top);
}

std::vector<std::string> Skeleton::names() const
{
    std::unordered_set<const Transform*> bones;
    for (const Ref<Transform>& candidate : candidates_)
        if (const Ref<SkinnedMeshRenderer> skin = candidate->getComponent<SkinnedMeshRenderer>())
            for (const Ref<Transform>& bone : skin->bones) bones.insert(bone.get());

    std::vector<std::string> found;
    for (const Ref<Transform>& candidate : candidates_)
        if (bones.empty() || bones.contains(candidate.get())) found.emplace_back(candidate->name());
    return found;
}

std::string_view Skeleton::objectName(std::string_view boneName) const
{
    if (!avatar_) return boneName;

    for (const Avatar::BoneName& renamed : avatar_->bones) {
        if (boneName == humanBoneName(renamed.bone)) return renamed.object;
    }
    return boneName;
}

}
