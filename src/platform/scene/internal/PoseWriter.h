#pragma once
#include "platform/scene/Transform.h"

namespace Torvane {

/// Writes the local poses of many transforms as one, as an animator poses a skeleton. Each value is taken as it
/// comes, and the transforms that it changed are marked stale together once all are written, in the order in which
/// they were written: the marks and the move callbacks are then those of the same writes made one at a time.
///
/// Nothing may read a pose or run a callback between a write and `finish`. Writers nest: one that starts while
/// another is open marks only what it wrote itself.
class PoseWriter {
public:
    PoseWriter() : changed_(changedTransforms()), begin_(changed_.size()) {}
    ~PoseWriter() { finish(); }
    PoseWriter(const PoseWriter&) = delete;
    PoseWriter& operator=(const PoseWriter&) = delete;

    void setLocalPosition(Transform& transform, Vec3 position)
    {
        if (transform.storeLocalPosition(position)) changed_.push_back(&transform);
        transform.afterLocalPositionSet();
    }
    void setLocalRotation(Transform& transform, Quat rotation)
    {
        if (transform.storeLocalRotation(rotation)) changed_.push_back(&transform);
    }
    void setLocalScale(Transform& transform, Vec3 scale)
    {
        if (transform.storeLocalScale(scale)) changed_.push_back(&transform);
    }

    /// Asks for what writing to the transform reads, its local pose and its mark, some writes ahead of it: the bones
    /// of a skeleton lie apart, and each would otherwise wait for its memory in turn.
    static void prefetch(const Transform& transform)
    {
        __builtin_prefetch(&transform.localRotation_, 1);
        __builtin_prefetch(&transform.stale_);
    }

    /// Marks what was written since the start, or since the last `finish`, as stale.
    void finish();

private:
    /// The transforms that open writers have changed and not yet marked, those of a writer that nests above those of
    /// the one it interrupts. Scratch that keeps its room, so that a steady frame's poses allocate nothing.
    static std::vector<Transform*>& changedTransforms();

    std::vector<Transform*>& changed_;
    size_t begin_;  ///< Where this writer's own entries begin.
};

}
