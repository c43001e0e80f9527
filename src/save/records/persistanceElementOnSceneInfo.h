#pragma once
#include "platform/gameplay.h"

// The records of the scene elements, stats and skills files. Members are stored in the order declared here.

namespace Torvane {

/// One element on scene.
struct persistanceElementOnSceneInfo {
    int elementScene = 0;
    int elementID = 0;
    bool elementActiveState = false;
    bool savePositionValues = false;
    float positionX = 0;
    float positionY = 0;
    float positionZ = 0;
    bool saveRotationValues = false;
    float rotationX = 0;  ///< Euler degrees.
    float rotationY = 0;
    float rotationZ = 0;
    int elementPrefabID = 0;  ///< The template it can be made again from.
    bool useElementPrefabID = false;
    bool useStats = false;
    List<float> floatValueStatList;  ///< The amount stats, in the element's order.
    List<bool> boolValueStatList;  ///< The on/off stats, in the element's order.
};

/// One player's elements, of every scene.
struct persistancePlayerElementOnSceneInfo {
    int playerID = 0;
    List<Shared<persistanceElementOnSceneInfo>> elementOnSceneList;
};

struct persistanceElementsOnSceneBySaveSlotInfo {
    int saveNumber = 0;
    List<Shared<persistancePlayerElementOnSceneInfo>> playerElementsOnSceneList;
};

/// One stat, by its position in the stats list.
struct persistanceStatInfo {
    float currentValue = 0;
    float extraCurrentValue = 0;
    bool currentBoolState = false;
};

struct persistancePlayerStatInfo {
    int playerID = 0;
    List<Shared<persistanceStatInfo>> statsList;
};

struct persistancePlayerStatsListBySaveSlotInfo {
    int saveNumber = 0;
    List<Shared<persistancePlayerStatInfo>> playerStatsList;
};

/// One skill, by its position in its category.
struct persistanceSkillInfo {
    bool skillUnlocked = false;
    bool skillActive = false;
    bool skillComplete = false;
    float currentValue = 0;
    bool currentBoolState = false;
    int currentSkillLevel = 0;
};

/// One skill category, by its position.
struct persistanceCategorySkillInfo {
    List<Shared<persistanceSkillInfo>> skillsList;
};

struct persistancePlayerCategorySkillInfo {
    int playerID = 0;
    List<Shared<persistanceCategorySkillInfo>> categorySkillsList;
};

struct persistancePlayerSkillsListBySaveSlotInfo {
    int saveNumber = 0;
    List<Shared<persistancePlayerCategorySkillInfo>> playerSkillsList;
};

}
