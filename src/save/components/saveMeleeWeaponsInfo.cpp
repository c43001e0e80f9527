#include "save/components/saveMeleeWeaponsInfo.h"

#include "save/components/internal/slotFile.h"

namespace Torvane {

bool saveMeleeWeaponsInfo::saveGame(int saveNumber, int playerID, std::string path, bool showDebugInfo)
{
    return saveGameContent(saveNumber, playerID, std::move(path), showDebugInfo);
}

void saveMeleeWeaponsInfo::loadGame(int saveNumber, int playerID, std::string path, bool showDebugInfo)
{
    loadGameContent(saveNumber, playerID, std::move(path), showDebugInfo);
}

void saveMeleeWeaponsInfo::initializeValuesOnComponent() {}

bool saveMeleeWeaponsInfo::saveGameContent(int saveNumber, int playerID, std::string path, bool showDebugInfo)
{
    return true;
}

void saveMeleeWeaponsInfo::loadGameContent(int saveNumber, int playerID, std::string path, bool showDebugInfo) {}

Shared<persistanceMeleeWeaponInfo> saveMeleeWeaponsInfo::getPersistanceList(int playerID, bool showDebugInfo)
{
    return {};
}

void saveMeleeWeaponsInfo::loadInfoOnMainComponent() {}

void saveMeleeWeaponsInfo::getMainManager() {}

void saveMeleeWeaponsInfo::deleteGameInfo(int saveNumber, std::string path) {}

}
