#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Fires its event for a combination of keys: several held together, or pressed in order.
class pressMultipleKeysActionInputSystem : public Component {
public:
    // Settings
    bool checkPressKeysEnabled = true;
    int numberOfKeysToPress = 0;
    bool resetNumberOfKeysPressedAtEnd = false;
    bool resetNumberOfKeysPressedIfNotCorrectOrder = false;
    bool resetNumberOfKeysAfterDelay = false;
    float maxDelayToPressKeys = 0;  ///< Seconds of game time between presses.
    bool cancelActionIfMaxDelayReached = false;  ///< A late press is ignored, instead of starting a new attempt.
    bool showDebugPrint = false;
    Event<> eventToUseOnKeysPressed;

    // State
    int currentNumberOfKeysPressed = 0;
    float lastTimeKeyPressed = 0;  ///< 0 for none.

    /// One of the keys went down (true) or up.
    void setPressedKeyState(bool state);
    /// The key with that place in the sequence was pressed; the first is 0.
    void setPressedKeyStateInOrder(int pressedKeyID);
    void setCheckPressKeysEnabledState(bool state) { checkPressKeysEnabled = state; }
    /// Whether the count has expired, in which case it is reset.
    bool checkIfDelayComplete();

private:
    bool acceptsPress();
    void finishPress();
    void debugPrint(std::string_view text) const;
};

}
