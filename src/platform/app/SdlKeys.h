#pragma once

#include "platform/input/KeyCode.h"

#include <SDL.h>

namespace Torvane {

/// Our code for one of SDL's keys; `None` for a key that has none.
KeyCode keyCodeOf(const SDL_Keysym& key);

}
