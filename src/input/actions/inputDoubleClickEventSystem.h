#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Fires its event when a button is clicked often enough, quickly enough.
class inputDoubleClickEventSystem : public Component {
public:
    // Settings
    bool checkDoubleClickEnabled = true;
    float maxTimeBetweenClicks = 0.4f;  ///< Seconds of game time.
    bool useMaxTimeDuringAllClicks = false;  ///< Time the whole series instead of each gap.
    float maxTimeForAllClicks = 0;
    int numberOfClicksToActivateInput = 0;
    Event<> eventOnActivateInput;

    // State
    int currentNumberOfClicks = 0;
    float lastTimeClickUsed = 0;  ///< When the whole series is timed: its start, or 0 for none.
    bool pressedInTime = false;

    /// Call it once for each click.
    void checkClickInput();

private:
    void countByGaps();
    void countBySeries();
};

}
