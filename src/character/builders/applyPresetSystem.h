#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// The hook through which a tool applies the framework's project settings.
class applyPresetSystem : public Component {
public:
    /// There is nothing to apply: the layers and tags are all in assets/project.yaml.
    static void TVNapplyProjectSettings() {}
};

}
