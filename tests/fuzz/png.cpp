#include "fuzz/fuzz.h"

namespace Torvane::Fuzz {

/// As textures and the saves' screenshots are read: the size from the header first, then the pixels.
void readPng(Input input)
{
    const std::optional<Picture> size = Picture::readSize(input);
    const std::optional<Picture> picture = Picture::decode(input);
    if (picture && picture->bytes.size() != size_t(picture->width) * picture->height * Picture::bytesPerPixel)
        std::abort();
}

}
