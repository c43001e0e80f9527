#pragma once
#include "platform/scene/SceneObject.h"

namespace Torvane::Origins {

// What made an object, as a template file would say it again: the template that it extends or was copied from, and the
// model whose nodes it was given. Kept beside the objects, by their ids, for those that have either.

void noteTemplate(const SceneObject& object, std::string path);
void noteModel(const SceneObject& object, std::string path);

/// Empty when nothing is known.
const std::string& templateOf(const SceneObject& object);
const std::string& modelOf(const SceneObject& object);

/// A copy was made from what its original was made from.
void copy(const SceneObject& original, const SceneObject& copy);

/// Makes room for that many more copies, so that those made in play allocate nothing.
void makeRoom(size_t count);

/// For an object that is being destroyed.
void forget(const SceneObject& object);

}
