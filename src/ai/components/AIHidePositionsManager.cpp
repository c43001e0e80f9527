/*
 * Extends the list of hiding positions, naming each new one by its place in the list.
 */
#include "ai/components/AIHidePositionsManager.h"

namespace Torvane {

void AIHidePositionsManager::addNewWayPoint()
{
    const auto position = createObject(std::to_string(hidePositionList.size() + 1), transform());
    // A last entry that is gone counts like an empty list.
    const auto last = hidePositionList.empty() ? Ref<Transform>() : hidePositionList.last();
    position->transform()->setPosition(last ? last->position() + last->forward() : transform()->position());
    hidePositionList.add(position->transform());
}

}
