#include "platform/app/Script.h"
#include "fuzz/fuzz.h"

namespace Torvane::Fuzz {

void readScript(Input input)
{
    try {
        Script::parse(std::string(textOf(input)), "fuzz.txt");
    } catch (const ScriptError&) {
        // Refused, with the file and line.
    }
}

}
