#include "fuzz/fuzz.h"
#include "ui/localization/localizationFileLoader.h"

#include <fstream>

namespace Torvane::Fuzz {

/// The text as a table file that a manager names, read for each language that the game speaks and for one that it
/// does not.
void readLocalization(Input input)
{
    const std::string path = scratchFolder() + "/table.csv";
    std::ofstream(path, std::ios::binary) << textOf(input);

    localizationFileLoader loader;
    loader.loadFile(path, false);
    for (const std::string_view language : {"English", "Spanish", "Key", ""})
        (void)loader.GetDictionaryValues(language);
}

}
