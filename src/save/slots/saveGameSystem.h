#pragma once
#include "save/records/saveStationInfo.h"

namespace Torvane {

/// Saves and loads one player's slots.
class saveGameSystem : public Component {
public:
    using saveStationInfo = Torvane::saveStationInfo;

    // TODO(save): have each enabled save component read its file
    void checkGameInfoToLoad(int saveNumber, std::string saveFolder, std::string fileSuffix) {}
    // TODO(save): have each save component take its initial values
    void checkComponentsToInitialize() {}
    // TODO(save): have the save component of that name write its file
    void saveGameInfoFromEditor(int saveNumber, std::string infoTypeName, std::string fileSuffix) {}
    // TODO(save): save a checkpoint
    void saveGameWhenReturningHomeMenu() {}
};

}
