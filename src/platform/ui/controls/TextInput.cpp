/*
 * Edits a string at a caret that is kept as a byte offset. While editing, each update takes the
 * typed characters, then the editing keys, and both change the text through one method that also
 * moves the caret and fires the change event. The label, placeholder and caret objects are only a
 * view, refreshed from that state.
 */
#include "platform/ui/controls/TextInput.h"

#include "platform/input/Input.h"
#include "platform/ui/events/PointerEvent.h"
#include "platform/ui/internal/Utf8.h"
#include "platform/ui/text/Text.h"

namespace Torvane {
namespace {

constexpr float blinkPeriod = 1;

size_t offsetAfter(std::string_view text, size_t offset)
{
    // A character may take several bytes: past an "é" the offset goes from 0 to 2. At the end of
    // the text it stays put.
    if (offset < text.size()) Utf8::next(text, offset);
    return offset;
}

}

void TextInput::setText(std::string text)
{
    if (text == text_) return;
    setTextWithoutNotify(std::move(text));
    eventOnValueChanged(text_);
}

void TextInput::setTextWithoutNotify(std::string text)
{
    text_ = std::move(text);
    // The old offset could lie beyond the new text or inside one of its characters.
    moveCaret(text_.size());
}

void TextInput::beginEditing()
{
    if (editing_ || !isUsable()) return;

    select();
    editing_ = true;
    moveCaret(text_.size());
}

void TextInput::endEditing()
{
    // The flag is cleared before the event fires, so a handler that ends the editing again,
    // directly or by deselecting, does not fire it twice.
    if (!std::exchange(editing_, false)) return;
    showText();
    eventOnEndEdit(text_);
}

void TextInput::submit()
{
    if (!editing_) return beginEditing();

    // A submit comes before this frame's update, which would have taken these.
    typeText(Input::typedText());
    // A copy, because a handler of the end event may change the text, for instance to clear the
    // field.
    const std::string submitted = text_;
    endEditing();
    eventOnSubmit(submitted);
}

bool TextInput::consumeMove(Vec2 direction)
{
    return editing_ && direction.x != 0;
}

void TextInput::onEnable()
{
    Selectable::onEnable();
    showText();
}

void TextInput::onUpdate()
{
    Selectable::onUpdate();
    if (!editing_) return;
    // Escape keeps the text as it is; it does not bring back what was there before the editing.
    if (Input::keyDown(KeyCode::Escape) || !isUsable()) return endEditing();

    typeText(Input::typedText());
    applyEditingKeys();
    // Also needed when nothing was typed, since this makes the caret blink.
    showText();
}

void TextInput::onDisable()
{
    Selectable::onDisable();
    endEditing();
}

void TextInput::onPointerDown(const PointerEvent& event)
{
    // Taken before the editing begins, because that moves the caret to the end and may shift the
    // label under the pointer.
    const std::optional<Vec2> point = label ? label->rectTransform()->screenToLocal(event.position) : std::nullopt;
    beginEditing();
    if (editing_ && point) moveCaret(label->offsetAtDistance(point->x - label->rectTransform()->rect().xMin()));
}

void TextInput::typeText(std::string_view typed)
{
    for (size_t end = 0; end < typed.size();) {
        const size_t start = end;
        // Each character is checked against the text as it then stands: "1.2.3" typed into an
        // empty decimal field leaves "1.23".
        if (accepts(Utf8::next(typed, end))) replaceRange(caretOffset_, caretOffset_, typed.substr(start, end - start));
    }
}

bool TextInput::accepts(char32_t character) const
{
    if (characterLimit > 0 && Utf8::length(text_) >= characterLimit) return false;
    if (contentType == ContentType::any) return true;

    // Nothing goes in front of a minus sign, so "-5" cannot become "3-5".
    if (caretOffset_ == 0 && text_.starts_with('-')) return false;
    if (character == '-') return caretOffset_ == 0;
    if (character == '.') return contentType == ContentType::decimal && text_.find('.') == std::string::npos;
    return character >= '0' && character <= '9';
}

void TextInput::applyEditingKeys()
{
    if (Input::keyRepeat(KeyCode::Backspace)) replaceRange(Utf8::previous(text_, caretOffset_), caretOffset_, {});
    if (Input::keyRepeat(KeyCode::Delete)) replaceRange(caretOffset_, offsetAfter(text_, caretOffset_), {});
    if (Input::keyRepeat(KeyCode::LeftArrow)) moveCaret(Utf8::previous(text_, caretOffset_));
    if (Input::keyRepeat(KeyCode::RightArrow)) moveCaret(offsetAfter(text_, caretOffset_));
    if (Input::keyDown(KeyCode::Home)) moveCaret(0);
    if (Input::keyDown(KeyCode::End)) moveCaret(text_.size());
}

void TextInput::replaceRange(size_t from, size_t to, std::string_view replacement)
{
    if (from == to && replacement.empty()) return;

    text_.replace(from, to - from, replacement);
    // The caret is in place before the event, so a handler that sets the text has the last word on
    // both.
    moveCaret(from + replacement.size());
    eventOnValueChanged(text_);
}

void TextInput::moveCaret(size_t offset)
{
    caretOffset_ = std::min(offset, text_.size());
    // Restarts the blinking, so the caret is lit right after it moves.
    caretMoveTime_ = Time::unscaledNow();
    showText();
}

void TextInput::showText()
{
    if (placeholder) placeholder->setActive(text_.empty());
    if (!label) return;

    label->setText(text_);
    const float caretX = editing_ ? label->distanceToOffset(static_cast<int>(caretOffset_)) : 0;
    const Ref<RectTransform> line = label->rectTransform();
    // Shifts the line left just enough to show the caret: at width 200, a caret at 260 gives -60,
    // and one at 120 gives 0. When not editing, the start of the text shows.
    line->setAnchoredPosition(line->anchoredPosition().withX(Math::min(line->size().x - caretX, 0)));
    if (!caret) return;

    caret->setAnchoredPosition(caret->anchoredPosition().withX(caretX));
    const bool lit = Math::repeat(Time::unscaledNow() - caretMoveTime_, blinkPeriod) < blinkPeriod / 2;
    caret->object()->setActive(editing_ && lit);
}

}
