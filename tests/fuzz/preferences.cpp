#include "fuzz/fuzz.h"

#include <fstream>

namespace Torvane::Fuzz {

/// The text as the preferences file that a world finds as it begins; then each kind of value is read and written
/// back, as the game does at exit.
void readPreferences(Input input)
{
    std::ofstream(scratchFolder() + "/preferences.txt", std::ios::binary) << textOf(input);

    ScratchWorld scratch;
    (void)Preferences::getInt("crowd", 50);
    (void)Preferences::getFloat("MusicVolume", 1);
    (void)Preferences::getString("Language", "English");
    (void)Preferences::has("LevelSelected");
    Preferences::setInt("LevelSelected", 1);
    Preferences::save();
}

}
