#include "save/components/savePlayerWeaponsInfo.h"

#include "save/components/internal/slotFile.h"

namespace Torvane {

bool savePlayerWeaponsInfo::saveGame(int saveNumber, int playerID, std::string path, bool showDebugInfo)
{
    return saveGameContent(saveNumber, playerID, std::move(path), showDebugInfo);
}

void savePlayerWeaponsInfo::loadGame(int saveNumber, int playerID, std::string path, bool showDebugInfo)
{
    loadGameContent(saveNumber, playerID, std::move(path), showDebugInfo);
}

void savePlayerWeaponsInfo::initializeValuesOnComponent() {}

bool savePlayerWeaponsInfo::saveGameContent(int saveNumber, int playerID, std::string path, bool showDebugInfo)
{
    return true;
}

void savePlayerWeaponsInfo::loadGameContent(int saveNumber, int playerID, std::string path, bool showDebugInfo) {}

Shared<persistanceWeaponListByPlayerInfo> savePlayerWeaponsInfo::getPersistanceList(int playerID, bool showDebugInfo)
{
    return {};
}

void savePlayerWeaponsInfo::loadInfoOnMainComponent() {}

void savePlayerWeaponsInfo::getMainManager() {}

void savePlayerWeaponsInfo::deleteGameInfo(int saveNumber, std::string path) {}

}
