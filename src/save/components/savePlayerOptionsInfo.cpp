#include "save/components/savePlayerOptionsInfo.h"

#include "save/components/internal/slotFile.h"

namespace Torvane {

bool savePlayerOptionsInfo::saveGame(int saveNumber, int playerID, std::string path, bool showDebugInfo)
{
    return saveGameContent(saveNumber, playerID, std::move(path), showDebugInfo);
}

void savePlayerOptionsInfo::loadGame(int saveNumber, int playerID, std::string path, bool showDebugInfo)
{
    loadGameContent(saveNumber, playerID, std::move(path), showDebugInfo);
}

void savePlayerOptionsInfo::initializeValuesOnComponent() {}

bool savePlayerOptionsInfo::saveGameContent(int saveNumber, int playerID, std::string path, bool showDebugInfo)
{
    return true;
}

void savePlayerOptionsInfo::loadGameContent(int saveNumber, int playerID, std::string path, bool showDebugInfo) {}

Shared<persistancePlayerOptionsInfo> savePlayerOptionsInfo::getPersistanceList(int playerID, bool showDebugInfo)
{
    return {};
}

void savePlayerOptionsInfo::loadInfoOnMainComponent() {}

void savePlayerOptionsInfo::getMainManager() {}

}
