/*
 * Moves option values between the options editor and stored preferences, in both directions. A
 * routine begun at start waits until the editor has initialised its values, puts the stored ones
 * into the widgets and sends them through the editor's setters, then takes a snapshot of the whole
 * option list. From then on each update compares the editor's current values with that snapshot
 * and stores those that differ. Snapshot and list are matched by index alone, so the list must
 * keep its order.
 */
#include "game/menus/OptionsPreference.h"

#include "ui/menus/playerOptionsEditorSystem.h"

namespace Torvane {

namespace {

using optionInfo = playerOptionsEditorSystem::optionInfo;

/// An option uses one kind of widget, whose value its preference holds.
enum class Kind { none, switch_, slider, toggle, dropDown };

// The order decides when several flags are set: an option with both a slider and a toggle in use
// counts as a slider. A flag whose widget is missing is passed over, and an option left with
// `none` is neither restored nor stored.
Kind kindOf(const optionInfo& option)
{
    if (option.useScrollBar && option.scrollBar) return Kind::switch_;
    if (option.useSlider && option.slider) return Kind::slider;
    if (option.useToggle && option.toggle) return Kind::toggle;
    if (option.useDropDown && option.dropDown) return Kind::dropDown;
    return Kind::none;
}

}

void OptionsPreference::onStart()
{
    if (optionsEditor) startRoutine(restoreOnceShown());
}

/// The editor shows its values a moment after the start; what is shown before that is overwritten.
Routine OptionsPreference::restoreOnceShown()
{
    while (!optionsEditor->valuesInitialized) co_await Wait::nextFrame();
    restoreOptions();
}

void OptionsPreference::restoreOptions()
{
    // A loaded save's options are the save's.
    if (!optionsEditor->isLoadingGameState()) {
        for (const auto& option : optionsEditor->optionInfoList) {
            const std::string key = prefsPrefix + option->Name;
            if (!option->optionEnabled || notKept.contains(option->Name) || !Preferences::has(key)) continue;

            // Shown as kept, then sent by the editor as a choice of the player's would be.
            switch (kindOf(*option)) {
            case Kind::switch_:
                option->scrollBar->setValueWithoutNotify(Preferences::getInt(key) != 0 ? 1 : 0);
                optionsEditor->setOptionByScrollBar(option->scrollBar);
                break;
            case Kind::slider:
                option->slider->setValueWithoutNotify(Preferences::getFloat(
                    key, option->slider->value(), option->slider->minValue(), option->slider->maxValue()));
                optionsEditor->setOptionBySlider(option->slider);
                break;
            case Kind::toggle:
                option->toggle->setIsOnWithoutNotify(Preferences::getInt(key) != 0);
                optionsEditor->setOptionByToggle(option->toggle);
                break;
            case Kind::dropDown:
                // One kept by another version, with other choices, is passed over.
                if (!option->dropDown->options().hasIndex(Preferences::getInt(key))) break;
                // With three choices the valid indexes are 0 to 2, so a stored 3 does not get this
                // far and the dropdown keeps what it showed.
                option->dropDown->setValueWithoutNotify(
                    Preferences::getInt(key, 0, 0, option->dropDown->options().size() - 1));
                optionsEditor->setOptionByDropDown(option->dropDown);
                break;
            case Kind::none: break;
            }
        }
    }
    // Disabled options and those in `notKept` get an entry too, since skipping one would shift the
    // indexes of all that follow. Taken after the loop, the snapshot starts from the values the
    // editor holds once the restoring is done.
    lastKept.clear();
    for (const auto& option : optionsEditor->optionInfoList)
        lastKept.push_back({option->currentScrollBarValue, option->currentSliderValue, option->currentToggleValue,
                            option->currentDropDownValue});
    restored = true;
}

void OptionsPreference::onUpdate()
{
    if (restored && optionsEditor) keepChangedOptions();
}

/// Whatever changed them (a widget, "Restore defaults"), the options' values are the editor's.
void OptionsPreference::keepChangedOptions()
{
    const auto& options = optionsEditor->optionInfoList;
    // Bounded by both sizes: an option appended to the list after the restore has no snapshot
    // entry and is not watched.
    for (int index = 0; index < int(options.size()) && index < int(lastKept.size()); ++index) {
        const optionInfo& option = *options[index];
        Shown& last = lastKept[index];
        if (!option.optionEnabled || notKept.contains(option.Name)) continue;

        switch (kindOf(option)) {
        case Kind::switch_:
            // `continue` moves on to the next option, while `break` goes on to the snapshot update
            // below the switch.
            if (option.currentScrollBarValue == last.switchedOn) continue;
            Preferences::setInt(prefsPrefix + option.Name, option.currentScrollBarValue ? 1 : 0);
            break;
        case Kind::slider:
            if (option.currentSliderValue == last.amount) continue;
            Preferences::setFloat(prefsPrefix + option.Name, option.currentSliderValue);
            break;
        case Kind::toggle:
            if (option.currentToggleValue == last.ticked) continue;
            Preferences::setInt(prefsPrefix + option.Name, option.currentToggleValue ? 1 : 0);
            break;
        case Kind::dropDown:
            if (option.currentDropDownValue == last.choice) continue;
            Preferences::setInt(prefsPrefix + option.Name, option.currentDropDownValue);
            break;
        case Kind::none: continue;
        }
        // This makes a change be stored once: a switch turned on writes 1 in this update, and in
        // the next it equals the snapshot and writes nothing.
        last = {option.currentScrollBarValue, option.currentSliderValue, option.currentToggleValue,
                option.currentDropDownValue};
    }
}

}
