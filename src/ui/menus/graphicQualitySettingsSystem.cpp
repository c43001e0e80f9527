/*
 * Applies graphics choices by name, and at the start brings the lists and the dropdowns into line
 * with what is in effect. The quality and resolution setters find the named entry, make it the
 * only current one and change the engine's setting only where it differs. The resolution index
 * they keep is shared: the windowed switch reads its size from it, so it must point at a real
 * entry.
 */
#include "ui/menus/graphicQualitySettingsSystem.h"
#include "ui/menus/playerOptionsEditorSystem.h"

namespace Torvane {

namespace {

/// Tells whether that is a change.
template <class Choice> bool makeCurrent(const List<Shared<Choice>>& choices, int index)
{
    // The index must be valid; the callers look it up first. An entry that is already current
    // gives false, and the callers then stop before any setting or event.
    if (choices[index]->isCurrentSetting) return false;

    for (const auto& choice : choices) choice->isCurrentSetting = choice == choices[index];
    return true;
}

/// Anti-aliasing's choices are its sample counts.
bool allSampleCounts(const List<std::string>& choices)
{
    // The test asks whether a number can be read, not what it is, so "0" passes while "Off" rules
    // the whole list out. An empty list is refused, as it would otherwise pass for want of a bad
    // choice.
    return !choices.empty() &&
           !choices.any([](const std::string& choice) { return !Strings::toInt(Strings::trim(choice)); });
}

}

// The match is exact in both directions. A window of 1366 by 768 that no entry has gets one named
// "1366 x 768", so there is always an entry to mark and the returned index is always valid.
int graphicQualitySettingsSystem::markWindowsResolution()
{
    const Vec2 window(Screen::width(), Screen::height());
    int index = resolutionSettingInfoList.findIndex(
        [&](const auto& resolution) { return resolution->resolutionValues == window; });
    if (index < 0) {
        auto own = makeShared<resolutionSettingInfo>();
        own->Name = fmt::format("{} x {}", Screen::width(), Screen::height());
        own->resolutionValues = window;
        resolutionSettingInfoList.add(own);
        index = resolutionSettingInfoList.size() - 1;
    }
    for (const auto& resolution : resolutionSettingInfoList)
        resolution->isCurrentSetting = resolution == resolutionSettingInfoList[index];
    currentResolutionIndex = index;
    return index;
}

void graphicQualitySettingsSystem::onStart()
{
    // A window's own size is the resolution in effect; a size that the list lacks, as a window opened at another size
    // has, joins it, at its end so that a save's choices keep their places. A phone's picture fills its screen, which
    // no choice sizes: its list stays as it is.
    const std::string window = Application::isPhone() ? "" : resolutionSettingInfoList[markWindowsResolution()]->Name;

    // When no entry has the level in effect, the marks and the index stay as they were set up.
    const int inEffect = qualitySettingInfoList.findIndex(
        [](const auto& quality) { return quality->qualityValue == QualitySettings::level(); });
    if (inEffect >= 0) {
        for (const auto& quality : qualitySettingInfoList)
            quality->isCurrentSetting = quality == qualitySettingInfoList[inEffect];
        currentSettingIndex = inEffect;
    }

    // A new game sends the options no values, so their dropdowns must start at what is in effect: one that showed
    // another choice could not choose that one, which it already shows. A save's values are sent, and so hold.
    const Ref<playerOptionsEditorSystem> options = getComponent<playerOptionsEditorSystem>();
    if (!options || options->isLoadingGameState()) return;

    const std::string samples = toText(QualitySettings::antiAliasing());
    // A dropdown is recognised by its contents, not by its option's name: it belongs to a list
    // when every choice names an entry there.
    for (const auto& option : options->optionInfoList) {
        if (!option->useDropDown || !option->dropDown) continue;

        const List<std::string>& choices = option->dropDown->options();
        const auto listsOnly = [&](const auto& entries) {
            // Without this check an empty dropdown would match any list.
            return !choices.empty() &&
                   !choices.any([&](const std::string& choice) { return entries.indexOfName(choice) < 0; });
        };
        const bool listsResolutions = !window.empty() && listsOnly(resolutionSettingInfoList);
        // An entry just made for the window's size is not among the dropdown's choices yet; it is
        // added before the search below so that it can be shown.
        if (listsResolutions && !choices.contains(window)) option->dropDown->addOption(window);

        // Stays at -1 for a dropdown that matches nothing here, whose value is then left alone.
        int shown = -1;
        if (listsOnly(qualitySettingInfoList) && inEffect >= 0)
            shown = choices.indexOf(qualitySettingInfoList[inEffect]->Name);
        else if (listsResolutions)
            shown = choices.indexOf(window);
        else if (allSampleCounts(choices))
            shown = choices.findIndex([&](const std::string& choice) { return Strings::trim(choice) == samples; });
        if (shown >= 0) option->currentDropDownValue = shown;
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
    // The entry can be newly marked while its level is already in effect; then neither the level
    // is set nor the entry's event sent.
    if (QualitySettings::level() != quality->qualityValue) {
        QualitySettings::setLevel(quality->qualityValue);
        if (quality->useEventsOnStateChange) quality->eventOnStateChange();
    }
    if (showDebugPrint) Log::info("Quality Settings configured as {}", quality->Name);
}

// Unlike the quality's event, those of the resolution are sent whenever another entry becomes
// current, even if the screen already has that size.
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
    // Both lists are filled in as settings, so the index may have no entry behind it, for one when
    // the list is empty.
    if (!resolutionSettingInfoList.hasIndex(currentResolutionIndex)) {
        Log::warning("WARNING: there is no resolution with the index {}", currentResolutionIndex);
        return;
    }

    const Vec2 size = resolutionSettingInfoList[currentResolutionIndex]->resolutionValues;
    // The size is passed along with the mode, so a switch also applies the current entry's size.
    // When the mode already matches, the size is not touched.
    if (Screen::fullScreen() != state) Screen::setResolution(static_cast<int>(size.x), static_cast<int>(size.y), state);
    if (showDebugPrint) Log::info("Windowed Settings configured as {}", toText(state));
}

void graphicQualitySettingsSystem::setAntiAliasingState(std::string valueString)
{
    // Text that is no number is ignored. A choice such as " 4" is trimmed and read as 4, and the
    // whole number selects the other overload, which checks the settings.
    if (const auto samples = Strings::toInt(Strings::trim(valueString))) setAntiAliasingState(*samples);
}

void graphicQualitySettingsSystem::setAntiAliasingState(int newValue)
{
    if (!graphicSettingsEnabled || !canChangeAntiAliasingEnabled) return;

    if (QualitySettings::antiAliasing() != newValue) QualitySettings::setAntiAliasing(newValue);
    if (showDebugPrint) Log::info("AntiAliasing Settings configured as {}", newValue);
}

}
