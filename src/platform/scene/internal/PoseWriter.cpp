#include "platform/scene/internal/PoseWriter.h"

namespace Torvane {
namespace {

/// Some of the transforms that a writer's marking has found stale, by where they lie in memory: one that another
/// takes the place of is read again, so what it says is always true, though it forgets.
class KnownStale {
public:
    bool has(const Transform* transform) const { return transform && entries_[place(transform)] == transform; }
    void add(const Transform* transform) { entries_[place(transform)] = transform; }
    void forget() { entries_.fill(nullptr); }

private:
    static constexpr size_t size = 64;
    static size_t place(const Transform* transform) { return reinterpret_cast<uintptr_t>(transform) / 64 % size; }

    std::array<const Transform*, size> entries_{};
};

}

std::vector<Transform*>& PoseWriter::changedTransforms()
{
    static thread_local std::vector<Transform*> changed;
    return changed;
}

void PoseWriter::finish()
{
    // By index, and up to the end as it then stands: a move callback may open a writer of its own, which marks and
    // takes away what it adds before this one goes on. Memory is freed only between frames, so every entry is a
    // transform still.
    //
    // A stale transform's descendants are stale too, and marking them does nothing: one whose parent has been found
    // stale here is passed over without a look at its own mark, which lies a line of memory away from the local pose
    // just written and the parent beside it. A skeleton is written parent first, and is most often stale already.
    // What is known holds until a transform is marked, since the move callbacks that marking runs may bring any pose
    // up to date again.
    KnownStale known;
    for (size_t index = begin_; index < changed_.size(); ++index) {
        Transform& transform = *changed_[index];
        if (known.has(transform.parent_) || known.has(&transform)) {
            known.add(&transform);
            continue;
        }
        if (!transform.stale_) {
            transform.invalidate();
            known.forget();
        }
        if (transform.stale_) known.add(&transform);
    }
    changed_.resize(begin_);
}

}
