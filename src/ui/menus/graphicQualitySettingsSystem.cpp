#include "ui/menus/graphicQualitySettingsSystem.h"

namespace Torvane {

namespace {

/// Tells whether that is a change.
template <class Choice> bool makeCurrent(const List<Shared<Choice>>& choices, int index)
{
    if (choices[index]->isCurrentSetting) return false;

    for (const auto& choice : choices) choice->isCurrentSetting = choice == choices[index];
    return true;
}

}

void graphicQualitySettingsSystem::setGraphicQualityValue(std::string newValue)
{
    if (!graphicSettingsEnabled) return;

    const int index = qualitySettingInfoList.indexOfName(newValue);
    if (index < 0) {
        if (showDebugPrint) Log::info("Quality Settings not found {}", newValue);
        return;
    }
    if (!makeCurrent(qualitySettingInfoList, index)) return;
    currentSettingIndex = index;

    const auto quality = qualitySettingInfoList[index];
    if (QualitySettings::level() != quality->qualityValue) {
        QualitySettings::setLevel(quality->qualityValue);
        if (quality->useEventsOnStateChange) quality->eventOnStateChange();
    }
    if (showDebugPrint) Log::info("Quality Settings configured as {}", quality->Name);
}

void graphicQualitySettingsSystem::setScreenResolution(std::string newValue)
{
    if (!graphicSettingsEnabled) return;

    const int index = resolutionSettingInfoList.indexOfName(newValue);
    if (index < 0) {
        if (showDebugPrint) Log::info("Resolution Settings not found {}", newValue);
        return;
    }
    if (!makeCurrent(resolutionSettingInfoList, index)) return;
    currentResolutionIndex = index;

    const auto resolution = resolutionSettingInfoList[index];
    const int width = static_cast<int>(resolution->resolutionValues.x);
    const int height = static_cast<int>(resolution->resolutionValues.y);
    if (Screen::width() != width || Screen::height() != height) Screen::setResolution(width, height, true);

    if (resolution->useEventsOnStateChange) resolution->eventOnStateChange();
    if (useEventsOnResolutionChange) eventOnResolutionChange();
    if (showDebugPrint) Log::info("Resolution Settings configured as {}", resolution->Name);
}

void graphicQualitySettingsSystem::setGameWindowedState(bool state)
{
    if (!graphicSettingsEnabled || !canChangeGameWindowedStateEnabled) return;
    if (!resolutionSettingInfoList.hasIndex(currentResolutionIndex)) {
        Log::warning("WARNING: there is no resolution with the index {}", currentResolutionIndex);
        return;
    }

    const Vec2 size = resolutionSettingInfoList[currentResolutionIndex]->resolutionValues;
    if (Screen::fullScreen() != state) Screen::setResolution(static_cast<int>(size.x), static_cast<int>(size.y), state);
    if (showDebugPrint) Log::info("Windowed Settings configured as {}", toText(state));
}

void graphicQualitySettingsSystem::setAntiAliasingState(std::string valueString)
{
    if (const auto samples = Strings::toInt(Strings::trim(valueString))) setAntiAliasingState(*samples);
}

void graphicQualitySettingsSystem::setAntiAliasingState(int newValue)
{
    if (!graphicSettingsEnabled || !canChangeAntiAliasingEnabled) return;

    if (QualitySettings::antiAliasing() != newValue) QualitySettings::setAntiAliasing(newValue);
    if (showDebugPrint) Log::info("AntiAliasing Settings configured as {}", newValue);
}

}
