#pragma once
#include "platform/ui/controls/Selectable.h"

namespace Torvane {

class Button;
class ScrollView;
class Text;

/// A choice among texts, made in a list that opens in front of the rest of the canvas.
class Dropdown : public Selectable {
public:
    Ref<Text> caption;
    Ref<ScrollView> listTemplate;  ///< Inactive. Its height is the most that the list takes.
    Ref<Button> itemTemplate;  ///< Inactive, with a text in it. Copied into the list's content for each option.
    Event<int> eventOnValueChanged;

    const List<std::string>& options() const { return options_; }
    void setOptions(const List<std::string>& options);
    void addOption(std::string option);

    /// Also returns the value to 0, without the event.
    void clearOptions() { setOptions({}); }

    /// The index of the chosen option.
    int value() const { return value_; }

    /// Clamps to the options and fires the event, only on a change.
    void setValue(int index);
    void setValueWithoutNotify(int index);

    /// Empty when there are no options.
    std::string selectedText() const { return options_.hasIndex(value_) ? options_[value_] : std::string(); }

    void open();
    void close();
    bool isOpen() const { return static_cast<bool>(popup_); }

    void submit() override { open(); }
    void afterFieldWritten() override { setValueWithoutNotify(value_); }
    void onEnable() override;
    void onUpdate() override;
    void onDisable() override;
    void onPointerClick(const PointerEvent& event) override { open(); }

private:
    friend Reflection;

    void createPopup(Ref<Transform> canvas);
    void addItem(const ScrollView& list, int index);
    void placeList(const ScrollView& list) const;

    STORED List<std::string> options_;
    STORED int value_ = 0;
    Ref<SceneObject> popup_;
    bool openedWhileSelected_ = false;
};

}
