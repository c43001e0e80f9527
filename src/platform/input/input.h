#pragma once

// Input devices, the screen and the cursor. See docs/input.md.

#include "platform/input/Application.h"
#include "platform/input/Cursor.h"
#include "platform/input/Input.h"
#include "platform/input/KeyCode.h"
#include "platform/input/Screen.h"
#include "platform/input/Touch.h"
#include "platform/input/VirtualInput.h"
