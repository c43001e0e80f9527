#pragma once
#include "platform/standard.h"

/// Small values that outlast scene loads and restarts. A key holds one type; asking for another gives the fallback,
/// except that a whole number also reads as a float. Changes reach the disk within a second, and at exit.
namespace Torvane::Preferences {

int getInt(std::string_view key, int fallback = 0);
float getFloat(std::string_view key, float fallback = 0);
std::string getString(std::string_view key, std::string_view fallback = {});

/// The value when it lies from `least` to `most`; otherwise the fallback, and a warning that names the file.
int getInt(std::string_view key, int fallback, int least, int most);
float getFloat(std::string_view key, float fallback, float least, float most);

void setInt(std::string_view key, int value);
/// A value that is not finite is refused with a warning, and the key keeps its value.
void setFloat(std::string_view key, float value);
void setString(std::string_view key, std::string_view value);

/// For the command line: stores a whole number, a float or a text, whichever `text` looks like; "nan" and "inf" are
/// refused as a float is.
void setFromText(std::string_view key, std::string_view text);

bool has(std::string_view key);
void remove(std::string_view key);
void removeAll();

/// Writes any changes now. Tells whether the file is up to date.
bool save();

}
