#pragma once
#include "platform/gameplay.h"

#include "ui/map/system/mapSystem.h"

namespace Torvane {

/// One line of the map's glossary of icon types.
class glossaryElement : public Component {
public:
    Shared<mapSystem::glossaryElementInfo> glossaryInfo;
};

}
