#pragma once
#include "platform/ui/Alignment.h"
#include "platform/ui/graphics/Graphic.h"

namespace Torvane {

class Font;
class TextLayout;

/// Shows UTF-8 text, with "\n" between lines. Text that does not fit runs over the rectangle's edges.
class Text : public Graphic, public BlocksOf<Text> {
public:
    Ref<Font> font;  ///< Missing: the game's own.
    bool bold = false;  ///< For the game's own font.
    Alignment alignment = Alignment::topLeft;
    float lineSpacing = 1;
    bool wrap = true;
    int minFontSize = 0;  ///< Above 0, a text that does not fit shrinks, down to this size.
    bool fitWidth = false;  ///< The rectangle takes the width of the text, which then does not wrap.
    bool fitHeight = false;
    Color shadowColor;

    Text();
    ~Text() override;

    const std::string& text() const { return text_; }
    void setText(std::string_view text);

    /// In canvas units.
    int fontSize() const { return fontSize_; }
    void setFontSize(int size);

    /// What the text covers, as it wraps in the rectangle's present width.
    Vec2 preferredSize() const;

    /// Applies `fitWidth` and `fitHeight`. Setting the text and rebuilding a layout around it both do.
    void fitToText();

    /// For a single line: the distance from its start to the character at a byte offset, and the reverse.
    float distanceToOffset(int offset) const;
    int offsetAtDistance(float distance) const;

    void paint(WidgetPainter& painter) const override;
    void afterFieldWritten() override { fitToText(); }
    void onEnable() override { fitToText(); }

private:
    friend Reflection;

    const TextLayout& layOut(int size) const;
    const TextLayout& layOutToFit() const;

    STORED std::string text_;
    STORED int fontSize_ = 20;
    std::unique_ptr<TextLayout> layout_;
};

}
