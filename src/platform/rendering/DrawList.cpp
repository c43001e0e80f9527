/*
 * Gathers triangles in shared arrays, cut into batches by state and group, where a new state or
 * group costs no batch until triangles arrive.
 */
#include "platform/rendering/DrawList.h"

namespace Torvane {

void DrawList::beginGroup(const Vec3& position, int sortingOrder)
{
    groups_.push_back({position, sortingOrder, uint32_t(batches_.size()), 0});
}

void DrawList::addQuad(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, const DrawVertex& d)
{
    static constexpr uint32_t indices[] = {0, 1, 2, 0, 2, 3};
    const DrawVertex corners[] = {a, b, c, d};
    addTriangles(corners, indices);
}

void DrawList::addTriangle(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c)
{
    static constexpr uint32_t indices[] = {0, 1, 2};
    const DrawVertex corners[] = {a, b, c};
    addTriangles(corners, indices);
}

void DrawList::addTriangles(std::span<const DrawVertex> vertices, std::span<const uint32_t> indices)
{
    const auto firstVertex = uint32_t(vertices_.size());
    // Must come before the indices go in, since a new batch takes the current index count as its
    // start.
    currentBatch().indexCount += uint32_t(indices.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    // With 4 vertices already stored, a quad's indices become 4, 5, 6, 4, 6, 7.
    for (uint32_t index : indices) indices_.push_back(firstVertex + index);
}

void DrawList::clear()
{
    state_ = {};
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    groups_.clear();
}

DrawList::Batch& DrawList::currentBatch()
{
    if (groups_.empty()) beginGroup({});

    Group& group = groups_.back();
    // A new group needs a batch of its own even when the state is unchanged, because a group is a
    // run of whole batches.
    if (group.batchCount == 0 || batches_.back().state != state_) {
        batches_.push_back({state_, uint32_t(indices_.size()), 0});
        ++group.batchCount;
    }
    return batches_.back();
}

}
