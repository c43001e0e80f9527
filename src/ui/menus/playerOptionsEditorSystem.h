#pragma once
#include "core/events/eventParameters.h"

namespace Torvane {

/// The player's options. Each is bound to a widget, and sends its value to whatever it controls.
class playerOptionsEditorSystem : public Component {
public:
    /// An option may use several kinds of widget at once; each kind has a value of its own.
    struct optionInfo {
        std::string Name;  ///< The key under which it is saved.
        bool optionEnabled = true;

        bool useScrollBar = true;  ///< As an on/off switch.
        Ref<Scrollbar> scrollBar;
        bool currentScrollBarValue = true;
        bool defaultScrollerbarValue = false;

        bool useSlider = false;
        Ref<Slider> slider;
        float currentSliderValue = 0;  ///< In the slider's own range.
        float defaultSliderValue = 0;  ///< In the slider's own range.
        bool showSliderText = false;
        Ref<Text> sliderText;

        bool useToggle = false;
        Ref<Toggle> toggle;
        bool currentToggleValue = false;
        bool defaultToggleValue = false;
        bool useOppositeBoolValue = false;  ///< Switches and toggles send the opposite of what they show.

        bool useDropDown = false;
        Ref<Dropdown> dropDown;
        int currentDropDownValue = 0;  ///< Index of the choice shown, from 0.
        /// Index chosen when the options are reset, or when the shown one does not exist.
        int defaultDropDownValue = 0;

        eventParameters::eventToCallWithBool optionEvent;  ///< From switches and toggles.
        eventParameters::eventToCallWithAmount floatOptionEvent;  ///< From sliders.
        eventParameters::eventToCallWithString stringOptionEvent;  ///< The text of a dropdown's choice.
        bool initializeAlwaysValueOnStart = false;
    };

    // Settings
    bool playerOptionsEditorEnabled = true;
    bool saveCurrentPlayerOptionsToSaveFile = true;
    bool initializeOptionsOnlyWhenLoadingGame = false;  ///< A new game sets the widgets, but sends nothing.
    List<Shared<optionInfo>> optionInfoList;

    // State
    Shared<optionInfo> currentOptionInfo;  ///< The option being shown or sent.
    bool isLoadingGame = false;  ///< The values came from a save.
    bool valuesInitialized = false;  ///< Until then, the widgets' changes are ignored.

    /// Shows and sends the current values. It runs just after the start, when a load has put its values in place.
    void initializeOptionValues();
    void setDefaultValues();

    // For the widgets' change events
    void setOptionByScrollBar(Ref<Scrollbar> scrollBar);
    void setOptionBySlider(Ref<Slider> slider);
    void setOptionByToggle(Ref<Toggle> toggle);
    void setOptionByDropDown(Ref<Dropdown> dropDown);

    void setIsLoadingGameState(bool state) { isLoadingGame = state; }
    bool isLoadingGameState() const { return isLoadingGame; }

protected:
    void onStart() override;

private:
    template <class Widget>
    Shared<optionInfo> findOption(bool optionInfo::*used, Ref<Widget> optionInfo::*bound, Ref<Widget> widget);
    void restoreDefault(optionInfo& option);
    Routine initializeAfterLoad();
};

}
