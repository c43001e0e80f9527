#include "platform/assets/internal/origins.h"

#include "platform/base/PerWorld.h"

#include <memory_resource>
#include <set>

namespace Torvane::Origins {
namespace {

const std::string nothing;

struct Origin {
    const std::string* templatePath = &nothing;
    const std::string* modelPath = &nothing;
};

/// By the objects' ids, for those that were made from something. Entries and the paths that they name come from the
/// table's own memory, and a destroyed object's goes back to it: copies that come and go in play, such as a dropped
/// magazine made from its template, allocate nothing once the first have come.
struct Table {
    std::pmr::unsynchronized_pool_resource memory;
    std::pmr::unordered_map<uint64_t, Origin> origins{&memory};
    std::set<std::string, std::less<>> paths;

    const std::string* path(std::string text)
    {
        if (text.empty()) return &nothing;
        return &*paths.insert(std::move(text)).first;
    }
};

PerWorld<std::shared_ptr<Table>> table;

Table& tableNow()
{
    if (!*table) *table = std::make_shared<Table>();
    return **table;
}

const Origin* find(const SceneObject& object)
{
    if (!*table) return nullptr;
    const auto found = (*table)->origins.find(object.handle().id());
    return found != (*table)->origins.end() ? &found->second : nullptr;
}

}

void noteTemplate(const SceneObject& object, std::string path)
{
    Table& origins = tableNow();
    origins.origins[object.handle().id()].templatePath = origins.path(std::move(path));
}

void noteModel(const SceneObject& object, std::string path)
{
    Table& origins = tableNow();
    origins.origins[object.handle().id()].modelPath = origins.path(std::move(path));
}

const std::string& templateOf(const SceneObject& object)
{
    const Origin* origin = find(object);
    return origin ? *origin->templatePath : nothing;
}

const std::string& modelOf(const SceneObject& object)
{
    const Origin* origin = find(object);
    return origin ? *origin->modelPath : nothing;
}

void copy(const SceneObject& original, const SceneObject& copy)
{
    if (const Origin* origin = find(original)) (*table)->origins[copy.handle().id()] = *origin;
}

void makeRoom(size_t count)
{
    // Entries for no object yet, under keys that no object has, whose memory stays with the table once they go.
    Table& origins = tableNow();
    origins.origins.reserve(origins.origins.size() + count);
    constexpr uint64_t noObject = ~uint64_t{0};
    for (uint64_t key = 0; key < count; ++key) origins.origins.try_emplace(noObject - key);
    for (uint64_t key = 0; key < count; ++key) origins.origins.erase(noObject - key);
}

void forget(const SceneObject& object)
{
    if (*table) (*table)->origins.erase(object.handle().id());
}

}
