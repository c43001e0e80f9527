#include "save/components/saveElementsOnSceneInfo.h"

#include "save/components/internal/slotFile.h"

namespace Torvane {

bool saveElementsOnSceneInfo::saveGame(int saveNumber, int playerID, std::string path, bool showDebugInfo)
{
    return saveGameContent(saveNumber, playerID, std::move(path), showDebugInfo);
}

void saveElementsOnSceneInfo::loadGame(int saveNumber, int playerID, std::string path, bool showDebugInfo)
{
    loadGameContent(saveNumber, playerID, std::move(path), showDebugInfo);
}

void saveElementsOnSceneInfo::initializeValuesOnComponent() {}

bool saveElementsOnSceneInfo::saveGameContent(int saveNumber, int playerID, std::string path, bool showDebugInfo)
{
    return true;
}

void saveElementsOnSceneInfo::loadGameContent(int saveNumber, int playerID, std::string path, bool showDebugInfo) {}

Shared<persistancePlayerElementOnSceneInfo> saveElementsOnSceneInfo::getPersistanceList(int playerID,
                                                                                        bool showDebugInfo)
{
    return {};
}

void saveElementsOnSceneInfo::loadInfoOnMainComponent() {}

void saveElementsOnSceneInfo::getMainManager() {}

}
