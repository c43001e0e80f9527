#pragma once
#include "platform/core.h"

namespace Torvane {

class Typeface;

/// A TrueType or OpenType file. A damaged or missing one is logged and stands for the game's own font.
class Font : public Asset {
public:
    Font() = default;
    explicit Font(Typeface* typeface) : typeface_(typeface) {}

    /// The font's typeface; for a missing font, the game's own in that weight.
    static Typeface& typefaceOf(Ref<Font> font, bool bold);

private:
    Typeface* typeface_ = nullptr;
};

}
