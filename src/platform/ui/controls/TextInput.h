#pragma once
#include "platform/ui/controls/Selectable.h"

namespace Torvane {

class Text;

/// One line of editable text. A press or a submit starts the editing; Return, Escape or leaving it ends it.
class TextInput : public Selectable {
public:
    enum class ContentType { any, integer, decimal };

    Ref<Text> label;  ///< Left-aligned and not wrapping. It is moved within its parent to keep the caret in view.
    Ref<SceneObject> placeholder;  ///< Active while the text is empty.
    Ref<RectTransform> caret;  ///< A child of the label, anchored to its left.
    ContentType contentType = ContentType::any;  ///< What can be typed.
    int characterLimit = 0;  ///< None at 0.

    Event<std::string> eventOnValueChanged;
    Event<std::string> eventOnEndEdit;
    Event<std::string> eventOnSubmit;  ///< After `eventOnEndEdit`, when Return ended the editing.

    const std::string& text() const { return text_; }

    /// Fires `eventOnValueChanged`, only on a change.
    void setText(std::string text);
    void setTextWithoutNotify(std::string text);

    void beginEditing();
    void endEditing();
    bool isEditing() const { return editing_; }

    void submit() override;
    bool consumeMove(Vec2 direction) override;
    void afterFieldWritten() override { setTextWithoutNotify(text_); }
    void onEnable() override;
    void onUpdate() override;
    void onDisable() override;
    void onPointerDown(const PointerEvent& event) override;
    void onDeselect() override { endEditing(); }

private:
    friend Reflection;

    void typeText(std::string_view typed);
    bool accepts(char32_t character) const;
    void applyEditingKeys();
    void replaceRange(size_t from, size_t to, std::string_view replacement);
    void moveCaret(size_t offset);
    void showText();

    STORED std::string text_;
    size_t caretOffset_ = 0;  ///< In bytes.
    float caretMoveTime_ = 0;
    bool editing_ = false;
};

}
