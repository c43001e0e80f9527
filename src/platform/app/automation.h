#pragma once

// What scripts and tests both do in a user's stead. Each of these throws a `Fault` when it cannot.

#include "platform/core.h"

namespace Torvane {

/// The centre of the active widget of that name or path, in screen pixels.
Vec2 widgetCentre(std::string_view widget);

/// Posts the events of a click, or on a phone of a tap. They take two frames.
void postClick(Vec2 position);

/// Draws the present frame into a PNG file.
void saveScreenshot(const std::string& file);

}
