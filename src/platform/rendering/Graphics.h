#pragma once
#include "platform/rendering/Material.h"
#include "platform/rendering/RenderTexture.h"

/// Drawing on demand. See also `Camera::render` and `Camera::capture`.
namespace Torvane::Graphics {

/// Fills `destination` with `source`: as it is, or through a material whose shader is a screen pass.
void blit(Ref<Texture> source, Ref<RenderTexture> destination, Ref<Material> material = nullptr);

/// The whole screen, widgets included, as it would be drawn now. Empty when there is no way to draw.
Picture captureScreen();

}
