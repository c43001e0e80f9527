/*
 * Keeps a string with its style, fits its rectangle to it, converts between byte offsets and
 * distances for the first line, and paints it. These all go through one TextLayout, which layOut
 * updates for the size at hand. A returned layout therefore holds only until the next call of
 * layOut, and each method asks for its own.
 */
#include "platform/ui/text/Text.h"

#include "platform/ui/internal/TextLayout.h"
#include "platform/ui/internal/paintText.h"
#include "platform/ui/text/Font.h"

namespace Torvane {
Text::Text() : layout_(std::make_unique<TextLayout>())
{
    // Lets pointer hits pass to the widgets behind the letters.
    setRaycastTarget(false);
}

// Defined here because destroying the unique_ptr needs the complete TextLayout.
Text::~Text() = default;

void Text::setText(std::string_view text)
{
    if (text == text_) return;
    text_ = text;
    fitToText();
}

void Text::setFontSize(int size)
{
    fontSize_ = size;
    fitToText();
}

Vec2 Text::preferredSize() const
{
    const TextLayout& layout = layOut(fontSize_);
    return {layout.width(), layout.height()};
}

void Text::fitToText()
{
    if (!fitWidth && !fitHeight) return;

    const Vec2 size = rectTransform()->size();
    const Vec2 wanted = preferredSize();
    rectTransform()->setSize({fitWidth ? wanted.x : size.x, fitHeight ? wanted.y : size.y});
}

float Text::distanceToOffset(int offset) const
{
    const TextLayout& layout = layOut(fontSize_);
    float distance = 0;
    for (const TextLayout::Character& character : layout.characters(layout.lines().front())) {
        // Offsets count bytes, so an offset inside a multi-byte character includes that
        // character's whole advance.
        if (std::cmp_less(character.offset, offset)) distance += character.advance;
    }
    return distance;
}

int Text::offsetAtDistance(float distance) const
{
    const TextLayout& layout = layOut(fontSize_);
    for (const TextLayout::Character& character : layout.characters(layout.lines().front())) {
        // The middle of a character decides: with x 20 and advance 10, a distance of 24 gives its
        // own offset and 26 goes on to the next.
        if (distance < character.x + character.advance / 2) return static_cast<int>(character.offset);
    }
    return static_cast<int>(text_.size());
}

void Text::paint(WidgetPainter& painter) const
{
    if (!text_.empty()) paintText(painter, layOutToFit(), rectTransform()->rect(), alignment, color(), shadowColor);
}

const TextLayout& Text::layOut(int size) const
{
    layout_->update(text_, {
                               .typeface = &Font::typefaceOf(font, bold),
                               .fontSize = static_cast<float>(size),
                               .lineSpacing = lineSpacing,
                               .wrapWidth = wrap && !fitWidth ? rectTransform()->size().x : TextLayout::noWrapping,
                           });
    return *layout_;
}

const TextLayout& Text::layOutToFit() const
{
    const Vec2 room = rectTransform()->size();
    // Shrinking needs a fixed rectangle, so a fitted side or a minimum of 0 keeps the full size.
    const int smallest = minFontSize > 0 && !fitWidth && !fitHeight ? minFontSize : fontSize_;
    for (int size = fontSize_;; --size) {
        const TextLayout& layout = layOut(size);
        // From 20 with a minimum of 12, the first size that fits wins, and 12 is taken even if it
        // overflows.
        if (size <= smallest || (layout.width() <= room.x && layout.height() <= room.y)) return layout;
    }
}

}
