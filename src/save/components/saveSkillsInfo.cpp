#include "save/components/saveSkillsInfo.h"

#include "save/components/internal/slotFile.h"

namespace Torvane {

bool saveSkillsInfo::saveGame(int saveNumber, int playerID, std::string path, bool showDebugInfo)
{
    return saveGameContent(saveNumber, playerID, std::move(path), showDebugInfo);
}

void saveSkillsInfo::loadGame(int saveNumber, int playerID, std::string path, bool showDebugInfo)
{
    loadGameContent(saveNumber, playerID, std::move(path), showDebugInfo);
}

void saveSkillsInfo::initializeValuesOnComponent() {}

bool saveSkillsInfo::saveGameContent(int saveNumber, int playerID, std::string path, bool showDebugInfo)
{
    return true;
}

void saveSkillsInfo::loadGameContent(int saveNumber, int playerID, std::string path, bool showDebugInfo) {}

Shared<persistancePlayerCategorySkillInfo> saveSkillsInfo::getPersistanceList(int playerID, bool showDebugInfo)
{
    return {};
}

void saveSkillsInfo::loadInfoOnMainComponent() {}

void saveSkillsInfo::getMainManager() {}

}
