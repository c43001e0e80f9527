/*
 * Moves values between a stored option, its widget and the event that applies it. Shortly after
 * the start, each enabled option's stored value goes to its widget and, depending on the settings,
 * to its event. From then on a widget's change comes in through the matching setOptionBy method,
 * which finds the option by that widget, stores the value and sends it. valuesInitialized
 * separates the two phases: until it is set, widget changes and resets are ignored.
 */
#include "ui/menus/playerOptionsEditorSystem.h"

namespace Torvane {

namespace {

using optionInfo = playerOptionsEditorSystem::optionInfo;

constexpr float loadDelay = 0.01f;

// The comparison flips the value when useOppositeBoolValue is set: a toggle that is on then sends
// false, otherwise true.
void sendBool(const optionInfo& option, bool value)
{
    option.optionEvent(value != option.useOppositeBoolValue);
}

/// With at most one decimal.
void showSliderValue(const optionInfo& option)
{
    if (!option.showSliderText || !option.sliderText) return;

    std::string text = toText(option.currentSliderValue, 1);
    // 3.0 is shown as 3, while 2.5 keeps its decimal.
    if (text.ends_with(".0")) text.resize(text.size() - 2);
    option.sliderText->setText(text);
}

void initializeDropDown(optionInfo& option, bool send)
{
    // The event carries the choice's text, which is read from the widget, so without a dropdown
    // nothing is sent.
    if (!option.dropDown) return;

    // A save may come from a version with other choices.
    if (!option.dropDown->options().hasIndex(option.currentDropDownValue)) {
        Log::warning("WARNING: the option {} has no choice {}, using its default", option.Name,
                     option.currentDropDownValue);
        option.currentDropDownValue = option.defaultDropDownValue;
    }
    option.dropDown->setValue(option.currentDropDownValue);
    if (send && !option.dropDown->options().empty()) option.stringOptionEvent(option.dropDown->selectedText());
}

// A switch, slider or toggle with no widget bound still sends its stored value, so the option
// takes effect without a control.
void initializeOption(optionInfo& option, bool send)
{
    if (option.useScrollBar) {
        if (option.scrollBar) option.scrollBar->setValue(option.currentScrollBarValue ? 1 : 0);
        if (send) sendBool(option, option.currentScrollBarValue);
    }
    if (option.useSlider) {
        if (option.slider) option.slider->setValue(option.currentSliderValue);
        showSliderValue(option);
        if (send) option.floatOptionEvent(option.currentSliderValue);
    }
    if (option.useToggle) {
        if (option.toggle) option.toggle->setIsOn(option.currentToggleValue);
        if (send) sendBool(option, option.currentToggleValue);
    }
    if (option.useDropDown) initializeDropDown(option, send);
}

}

void playerOptionsEditorSystem::onStart()
{
    startRoutine(initializeAfterLoad());
}

Routine playerOptionsEditorSystem::initializeAfterLoad()
{
    co_await Wait::seconds(loadDelay);
    initializeOptionValues();
}

void playerOptionsEditorSystem::initializeOptionValues()
{
    if (!playerOptionsEditorEnabled) return;

    // With initializeOptionsOnlyWhenLoadingGame set and no game being loaded, only options with
    // initializeAlwaysValueOnStart send. The widgets are set either way.
    const bool sendAll = !initializeOptionsOnlyWhenLoadingGame || isLoadingGame;
    for (const auto& option : optionInfoList) {
        if (!option->optionEnabled) continue;

        currentOptionInfo = option;
        initializeOption(*option, sendAll || option->initializeAlwaysValueOnStart);
    }
    // Set last: on the first run, changes reported by the widgets while they are being filled are
    // dropped in findOption().
    valuesInitialized = true;
}

// The member pointers choose the kind of widget, so one search serves all four. The first enabled
// option that uses this kind and is bound to this widget wins; a second option sharing the widget
// is not reached.
template <class Widget>
Shared<optionInfo> playerOptionsEditorSystem::findOption(bool optionInfo::*used, Ref<Widget> optionInfo::*bound,
                                                         Ref<Widget> widget)
{
    if (!valuesInitialized || !widget) return nullptr;

    const auto found = optionInfoList.find([&](const auto& entry) {
        const optionInfo& option = *entry;
        return option.optionEnabled && option.*used && option.*bound == widget;
    });
    if (found) currentOptionInfo = found;
    return found;
}

void playerOptionsEditorSystem::setOptionByScrollBar(Ref<Scrollbar> scrollBar)
{
    const auto option = findOption(&optionInfo::useScrollBar, &optionInfo::scrollBar, scrollBar);
    if (!option) return;

    // The scrollbar acts as a switch: 0.7 turns it on and snaps to 1, 0.3 turns it off and snaps
    // to 0. Snapping without notifying keeps the change from calling back here.
    option->currentScrollBarValue = scrollBar->value() >= 0.5f;
    scrollBar->setValueWithoutNotify(option->currentScrollBarValue ? 1 : 0);
    sendBool(*option, option->currentScrollBarValue);
}

void playerOptionsEditorSystem::setOptionBySlider(Ref<Slider> slider)
{
    const auto option = findOption(&optionInfo::useSlider, &optionInfo::slider, slider);
    if (!option) return;

    option->floatOptionEvent(slider->value());
    option->currentSliderValue = slider->value();
    showSliderValue(*option);
}

void playerOptionsEditorSystem::setOptionByToggle(Ref<Toggle> toggle)
{
    const auto option = findOption(&optionInfo::useToggle, &optionInfo::toggle, toggle);
    if (!option) return;

    sendBool(*option, toggle->isOn());
    option->currentToggleValue = toggle->isOn();
}

void playerOptionsEditorSystem::setOptionByDropDown(Ref<Dropdown> dropDown)
{
    const auto option = findOption(&optionInfo::useDropDown, &optionInfo::dropDown, dropDown);
    if (!option) return;

    option->stringOptionEvent(dropDown->selectedText());
    option->currentDropDownValue = dropDown->value();
}

void playerOptionsEditorSystem::setDefaultValues()
{
    if (!valuesInitialized) return;

    for (const auto& option : optionInfoList)
        if (option->optionEnabled) restoreDefault(*option);
}

// Each default goes into the widget and is read back by the setOptionBy method, which stores and
// sends it. A kind without a widget therefore keeps its current value.
void playerOptionsEditorSystem::restoreDefault(optionInfo& option)
{
    if (option.useScrollBar && option.scrollBar) {
        option.scrollBar->setValue(option.defaultScrollerbarValue ? 1 : 0);
        setOptionByScrollBar(option.scrollBar);
    }
    if (option.useSlider && option.slider) {
        option.slider->setValue(option.defaultSliderValue);
        setOptionBySlider(option.slider);
    }
    if (option.useToggle && option.toggle) {
        option.toggle->setIsOn(option.defaultToggleValue);
        setOptionByToggle(option.toggle);
    }
    if (option.useDropDown && option.dropDown) {
        option.dropDown->setValue(option.defaultDropDownValue);
        setOptionByDropDown(option.dropDown);
    }
}

}
