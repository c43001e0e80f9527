#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// One save slot: where the player was, and when. The members are in their order in the slot index file.
struct saveStationInfo {
    std::string chapterNumberAndName;
    float saveStationPositionX = 0;
    float saveStationPositionY = 0;
    float saveStationPositionZ = 0;
    float saveStationRotationX = 0;
    float saveStationRotationY = 0;
    float saveStationRotationZ = 0;
    bool usePlayerCameraOrientation = false;  ///< Whether the next four are valid.
    float playerCameraRotationX = 0;
    float playerCameraRotationY = 0;
    float playerCameraRotationZ = 0;
    float playerCameraPivotRotationX = 0;
    int saveStationScene = 0;  ///< A build index.
    bool isPlayerDriving = false;
    std::string currentVehicleName;
    int currentVehicleElementScene = 0;
    int currentVehicleElementID = 0;
    int id = 0;  ///< Of the station.
    int saveNumber = 0;
    float playTime = 0;
    DateTime saveDate;
    bool showSaveSlot = false;
    bool useRaycastToPlacePlayer = false;
    bool isCheckpointSave = false;
    int checkpointID = 0;  ///< Of the checkpoint, or of the level-change trigger.
    int checkpointSceneID = 0;
    bool savingGameToChangeScene = false;
    bool usedForAutoLoadSave = false;
};

}
