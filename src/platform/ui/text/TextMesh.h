#pragma once
#include "platform/core.h"
#include "platform/ui/Alignment.h"

namespace Torvane {

class Font;
class WidgetPainter;
class TextLayout;

/// Unlit text in the scene, needing no canvas. It lies in its transform's xy plane and is read looking along z; from
/// behind, where it would read backwards, it is not drawn.
class TextMesh : public Component {
public:
    Ref<Font> font;  ///< Missing: the game's own.
    bool bold = false;
    Alignment alignment = Alignment::center;  ///< The point of the text that is at the transform.
    Color shadowColor;
    bool depthTest = true;  ///< Whether nearer things hide it.

    TextMesh();
    ~TextMesh() override;

    const std::string& text() const { return text_; }
    void setText(std::string_view text) { text_ = text; }

    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }

    /// The size of the font in metres, before the transform's scale.
    float characterSize() const { return characterSize_; }
    void setCharacterSize(float size) { characterSize_ = size; }

    /// How wide and how tall its text lies, in metres before the transform's scale.
    Vec2 size() const;

    /// Whether an eye at that point, or looking that way from afar, sees its face rather than its back.
    bool isReadableFrom(Vec3 eye) const;
    bool isReadableAlong(Vec3 viewDirection) const;

    void paint(WidgetPainter& painter) const;
    void onEnable() override;
    void onDisable() override;

private:
    friend Reflection;

    STORED std::string text_;
    STORED Color color_ = Color::white;
    STORED float characterSize_ = 0.25f;
    std::unique_ptr<TextLayout> layout_;
};

}
