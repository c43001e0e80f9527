/*
 * Rebuilds a scroll view's layout, waits for two frames to end and then sets its normalized
 * position on one axis.
 */
#include "ui/hud/resetScrollRectOnEnable.h"

namespace Torvane {

void resetScrollRectOnEnable::onEnable()
{
    if (resetEnabled) resetRectTransform();
}

/// Also while the reset on showing is off.
void resetScrollRectOnEnable::resetRectTransform()
{
    if (object()->activeInHierarchy()) startRoutine(resetAfterLayout());
}

Routine resetScrollRectOnEnable::resetAfterLayout()
{
    if (showDebugPrint) Log::info("reseting rect transform");
    if (mainRectTransform) Layout::rebuildNow(mainRectTransform);

    co_await Wait::endOfFrame();
    co_await Wait::endOfFrame();

    // Tested after the waits, not before, since the scroll view may be gone by the time the
    // routine resumes.
    if (!mainScrollRect) co_return;
    if (useVerticalPosition)
        mainScrollRect->setVerticalNormalizedPosition(positionValue);
    else
        mainScrollRect->setHorizontalNormalizedPosition(positionValue);
}

}
