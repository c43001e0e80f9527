/*
 * Loads font assets and picks the typeface to draw with. The Typeface is shared and not owned, so
 * it outlives its Font.
 */
#include "platform/ui/text/Font.h"

#include "platform/assets/loading.h"
#include "platform/ui/internal/Typeface.h"

namespace Torvane {
namespace {

std::unique_ptr<Asset> loadFont(const std::string& path)
{
    Typeface* typeface = Typeface::open(Assets::locate(path));
    if (!typeface) Log::fault("The font {} is missing or damaged", path);
    // Made even with a null typeface, which typefaceOf then replaces with the standard one.
    return std::make_unique<Font>(typeface);
}

const AssetLoader fontLoader(classOf<Font>, AssetLoader::Lifetime::world, loadFont);

}

Typeface& Font::typefaceOf(Ref<Font> font, bool bold)
{
    return font && font->typeface_ ? *font->typeface_ : Typeface::standard(bold);
}

}
