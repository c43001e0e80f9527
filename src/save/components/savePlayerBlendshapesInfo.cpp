#include "save/components/savePlayerBlendshapesInfo.h"

#include "save/components/internal/slotFile.h"

namespace Torvane {

bool savePlayerBlendshapesInfo::saveGame(int saveNumber, int playerID, std::string path, bool showDebugInfo)
{
    return saveGameContent(saveNumber, playerID, std::move(path), showDebugInfo);
}

void savePlayerBlendshapesInfo::loadGame(int saveNumber, int playerID, std::string path, bool showDebugInfo)
{
    loadGameContent(saveNumber, playerID, std::move(path), showDebugInfo);
}

void savePlayerBlendshapesInfo::initializeValuesOnComponent() {}

bool savePlayerBlendshapesInfo::saveGameContent(int saveNumber, int playerID, std::string path, bool showDebugInfo)
{
    return true;
}

void savePlayerBlendshapesInfo::loadGameContent(int saveNumber, int playerID, std::string path, bool showDebugInfo) {}

Shared<persistancePlayerBlendshapesInfo> savePlayerBlendshapesInfo::getPersistanceList(int playerID, bool showDebugInfo)
{
    return {};
}

void savePlayerBlendshapesInfo::loadInfoOnMainComponent() {}

void savePlayerBlendshapesInfo::getMainManager() {}

void savePlayerBlendshapesInfo::deleteGameInfo(int saveNumber, std::string path) {}

}
