#include "fuzz/fuzz.h"
#include "platform/assets/loading.h"

namespace Torvane::Fuzz {

/// Builds the objects that the text describes into a new world, as a template would be built, then plays two frames
/// of them.
void buildScene(Input input)
{
    ScratchWorld scratch;
    try {
        Assets::build(textOf(input));
    } catch (const Fault&) {
        // Refused, with the file and line.
        return;
    }
    for (int frame = 0; frame < 2; ++frame) scratch.world.runFrame(1.0 / 60);
}

}
