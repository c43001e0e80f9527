#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class health;
class TextMesh;

/// Floating sleep icons over a sedated character: they rise, sway, grow and change colour for the sleep's length.
class sleepingStateIconSystem : public Component {
public:
    struct sleepIconInfo {
        Ref<Transform> iconTransform;
        float spawnTime = 0;
        Ref<TextMesh> meshText;
    };

    // Settings
    Ref<SceneObject> sleepIcon;  ///< A template with a text mesh somewhere in it.
    Ref<Transform> spawnPosition;
    float spawnPositionOffset = 0;
    float spawnRate = 0;  ///< Least seconds between two icons.
    int maxNumberOfIconsAtTime = 0;
    float lifeTime = 0;
    float increaseSizeSpeed = 0;
    float movementSpeed = 0;
    float verticalSpeed = 0;
    float horizontalMovementAmount = 0;
    float horizontalMovementSpeed = 0;
    bool changeTextColorToDuration = false;
    Color startColor = Color(1, 1, 1, 1);
    Color endColor = Color(1, 0, 0, 1);
    float sleepDuration = 0;  ///< Taken from the health at each sleep start.
    Ref<health> healthManager;
    Ref<Transform> parentToAttach;
    Vec3 localOffset = Vec3(0, 0, 0.13f);

    // State
    bool sleepStateActive = false;
    float transitionColor = 0;
    List<Shared<sleepIconInfo>> sleepIconList;
    float lastTimeSpawn = 0;
    float posTargetX = 0;
    Vec3 posTarget;
    Vec3 directionToCamera;
    Ref<Transform> mainCameraTransform;

    void setSleepState(bool state);
    void stopSleepRoutine();
    void getComponents();
    void updateSleepState();

private:
    Routine sleepRoutine();
    RoutineHandle sleepRoutineHandle;
};

}
