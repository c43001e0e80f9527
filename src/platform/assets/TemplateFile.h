#pragma once

// Writing a tree of objects out as a template file, for design-time operations that make new templates.

#include "platform/scene/SceneObject.h"

namespace Torvane::Assets {

/// What `writeTemplate` made of a tree.
struct TemplateText {
    std::string text;
    /// What a template file cannot say, one line each: references to scene objects outside the tree, assets made at
    /// run time, values that no file can hold. Those fields keep their defaults when the file is read.
    std::vector<std::string> leftOut;
};

/// The tree, with its objects, poses, components and their reflected fields, as a template file that
/// `loadTemplate` reads back to the same tree. References inside the tree are written as paths, assets by their paths
/// and templates by `$path`. Objects that a model made are written as the model, with what has changed since. What
/// bake calls made is written out as it stands, and the file has no bake calls of its own.
TemplateText writeTemplate(const SceneObject& root);

/// Writes the tree as the template `folder/name` (a file `templates/folder/name.yaml`) of the folder of made assets,
/// where the game finds it as it finds those of assets/. A name or folder that is empty, absolute, or steps out of its
/// folder is refused. Returns the template's path, or nothing when it was not written, with a logged reason.
std::optional<std::string> saveTemplate(const SceneObject& root, std::string_view folder, std::string_view name);

/// Where design-time operations write what they make: an asset folder, after assets/ and the generated art.
std::string madeFolder();

/// The template that the object was made from: the one that its description extends, or the one it is. A copy made by
/// `instantiate` was made from what its original was. Empty when the object comes from no template.
std::string templateOf(const SceneObject& object);

/// Where two trees differ, one line for each difference: names, flags, poses, components and every reflected field,
/// references within each tree taken as the same when they lead to the same place. Empty when they are the same.
std::vector<std::string> differencesBetween(const SceneObject& first, const SceneObject& second);

}
