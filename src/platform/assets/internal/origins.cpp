#include "platform/assets/internal/origins.h"

#include "platform/base/PerWorld.h"

namespace Torvane::Origins {
namespace {

struct Origin {
    std::string templatePath;
    std::string modelPath;
};

/// By the objects' ids, which are never given again: an entry that outlives its object does no harm.
PerWorld<std::unordered_map<uint64_t, Origin>> origins;

const std::string nothing;

const Origin* find(const SceneObject& object)
{
    const auto found = origins->find(object.handle().id());
    return found != origins->end() ? &found->second : nullptr;
}

}

void noteTemplate(const SceneObject& object, std::string path)
{
    (*origins)[object.handle().id()].templatePath = std::move(path);
}

void noteModel(const SceneObject& object, std::string path)
{
    (*origins)[object.handle().id()].modelPath = std::move(path);
}

const std::string& templateOf(const SceneObject& object)
{
    const Origin* origin = find(object);
    return origin ? origin->templatePath : nothing;
}

const std::string& modelOf(const SceneObject& object)
{
    const Origin* origin = find(object);
    return origin ? origin->modelPath : nothing;
}

void copy(const SceneObject& original, const SceneObject& copy)
{
    // Looked up first: most objects have no entry, and a copy made in play then allocates nothing.
    if (origins->empty()) return;
    const Origin* origin = find(original);
    if (origin) (*origins)[copy.handle().id()] = *origin;
}

}
