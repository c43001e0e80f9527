#include "save/components/saveStatsInfo.h"

#include "save/components/internal/slotFile.h"

namespace Torvane {

bool saveStatsInfo::saveGame(int saveNumber, int playerID, std::string path, bool showDebugInfo)
{
    return saveGameContent(saveNumber, playerID, std::move(path), showDebugInfo);
}

void saveStatsInfo::loadGame(int saveNumber, int playerID, std::string path, bool showDebugInfo)
{
    loadGameContent(saveNumber, playerID, std::move(path), showDebugInfo);
}

void saveStatsInfo::initializeValuesOnComponent() {}

bool saveStatsInfo::saveGameContent(int saveNumber, int playerID, std::string path, bool showDebugInfo)
{
    return true;
}

void saveStatsInfo::loadGameContent(int saveNumber, int playerID, std::string path, bool showDebugInfo) {}

Shared<persistancePlayerStatInfo> saveStatsInfo::getPersistanceList(int playerID, bool showDebugInfo)
{
    return {};
}

void saveStatsInfo::loadInfoOnMainComponent() {}

void saveStatsInfo::getMainManager() {}

}
