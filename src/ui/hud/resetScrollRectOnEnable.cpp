#include "ui/hud/resetScrollRectOnEnable.h"

namespace Torvane {

void resetScrollRectOnEnable::onEnable()
{
    resetRectTransform();
}

void resetScrollRectOnEnable::resetRectTransform()
{
    if (resetEnabled && object()->activeInHierarchy()) startRoutine(resetAfterLayout());
}

Routine resetScrollRectOnEnable::resetAfterLayout()
{
    if (showDebugPrint) Log::info("reseting rect transform");
    if (mainRectTransform) Layout::rebuildNow(mainRectTransform);

    co_await Wait::endOfFrame();
    co_await Wait::endOfFrame();

    if (!mainScrollRect) co_return;
    if (useVerticalPosition)
        mainScrollRect->setVerticalNormalizedPosition(positionValue);
    else
        mainScrollRect->setHorizontalNormalizedPosition(positionValue);
}

}
