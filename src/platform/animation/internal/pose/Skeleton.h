#pragma once
#include "platform/animation/Avatar.h"

namespace Torvane::Animation {

/// Finds the objects that clips name, below an animated object.
class Skeleton {
public:
    Skeleton(Ref<Transform> animated, Ref<Avatar> avatar);

    Ref<Transform> animated() const { return animated_; }

    /// The nearest object of that name, or a path of children from it. Bones under the root node come before
    /// anything else of their name. The empty name is the animated object.
    Ref<Transform> find(std::string_view path) const;

    /// Takes in bones that are not below the animated object, ahead of everything else.
    void addTree(Ref<Transform> top);

    /// The name of the object that stands for a bone of the humanoid: the avatar's, or the bone's own.
    std::string_view objectName(std::string_view boneName) const;
    /// The names of the objects that bones are looked for among, nearest first: of those that a skinned mesh below
    /// bends, or of all where none does.
    std::vector<std::string> names() const;

private:
    Ref<Transform> animated_;
    Ref<Avatar> avatar_;
    std::vector<Ref<Transform>> candidates_;  ///< In order of preference.
};

}
