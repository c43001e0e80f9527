/*
 * Lays out and paints text that stands in the scene. The setters just store values; size and paint
 * bring the shared layout up to date themselves, so neither relies on the other having run.
 * Enabling adds the text to the canvas system and disabling removes it.
 */
#include "platform/ui/text/TextMesh.h"

#include "platform/ui/internal/CanvasSystem.h"
#include "platform/ui/internal/TextLayout.h"
#include "platform/ui/internal/paintText.h"
#include "platform/ui/text/Font.h"

namespace Torvane {

TextMesh::TextMesh() : layout_(std::make_unique<TextLayout>()) {}

TextMesh::~TextMesh() = default;

bool TextMesh::isReadableFrom(Vec3 eye) const
{
    return isReadableAlong(transform()->position() - eye);
}

bool TextMesh::isReadableAlong(Vec3 viewDirection) const
{
    // Edge-on, the product is 0 and the text counts as unreadable.
    return Vec3::dot(viewDirection, transform()->forward()) > 0;
}

Vec2 TextMesh::size() const
{
    layout_->update(text_, {.typeface = &Font::typefaceOf(font, bold), .fontSize = characterSize_});
    return {layout_->width(), layout_->height()};
}

void TextMesh::paint(WidgetPainter& painter) const
{
    layout_->update(text_, {.typeface = &Font::typefaceOf(font, bold), .fontSize = characterSize_});
    paintText(painter, *layout_, Rect(), alignment, color_, shadowColor);
}

void TextMesh::onEnable()
{
    CanvasSystem::current().add(this);
}

void TextMesh::onDisable()
{
    CanvasSystem::current().remove(this);
}

}
