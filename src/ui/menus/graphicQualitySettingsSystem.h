#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Applies the graphics choices of the options menu. They come by name, as a dropdown's text.
class graphicQualitySettingsSystem : public Component {
public:
    struct qualitySettingInfo {
        std::string Name;
        int qualityValue = 0;  ///< A level of `QualitySettings`.
        bool isCurrentSetting = false;
        bool useEventsOnStateChange = false;
        Event<> eventOnStateChange;
    };

    struct resolutionSettingInfo {
        std::string Name;
        Vec2 resolutionValues;  ///< Pixels.
        bool isCurrentSetting = false;
        bool useEventsOnStateChange = false;
        Event<> eventOnStateChange;
    };

    // Settings
    bool graphicSettingsEnabled = true;
    bool canChangeGameWindowedStateEnabled = true;
    bool canChangeAntiAliasingEnabled = true;
    bool showDebugPrint = false;
    List<Shared<qualitySettingInfo>> qualitySettingInfoList;
    List<Shared<resolutionSettingInfo>> resolutionSettingInfoList;
    bool useEventsOnResolutionChange = false;
    Event<> eventOnResolutionChange;

    // State
    /// Index, from 0, of the quality shown as chosen; the quality in effect sets it at the start.
    int currentSettingIndex = 0;
    int currentResolutionIndex = 0;

    void setGraphicQualityValue(std::string newValue);
    /// A change of size also goes to full screen.
    void setScreenResolution(std::string newValue);
    /// True is **full screen**.
    void setGameWindowedState(bool state);
    void setAntiAliasingState(std::string valueString);
    void setAntiAliasingState(int newValue);

protected:
    /// Marks the quality entry of the level in effect, which the home menu may have chosen by the machine, and the
    /// resolution of a desktop's window, and shows them and the anti-aliasing in effect in the options, unless a save
    /// brings the player's own choices.
    void onStart() override;

private:
    /// Marks the entry of the window's size as the only current one, adding one for a size that the list lacks, and
    /// gives its index.
    int markWindowsResolution();
};

}
