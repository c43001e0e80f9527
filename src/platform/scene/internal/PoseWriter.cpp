#include "platform/scene/internal/PoseWriter.h"

namespace Torvane {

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
    for (size_t index = begin_; index < changed_.size(); ++index) changed_[index]->invalidate();
    changed_.resize(begin_);
}

}
