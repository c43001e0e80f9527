#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class enableOrDisableObjectOnDistanceManager;
class playerCamera;

/// Switches registered objects on and off by their distance from the main camera, in one pass each physics step.
class enableOrDisableObjectsOnDistanceSystem : public Component {
public:
    struct objectInfo {
        int ID = 0;
        Ref<Transform> objectTransform;
        bool useCustomDistance = false;
        float maxDistanceObjectEnabledOnScreen = 0;
        float maxDistanceObjectEnableOutOfScreen = 0;
        bool objectActive = false;
        Ref<enableOrDisableObjectOnDistanceManager> mainEnableOrDisableObjectOnDistanceManager;
    };

    // Settings
    bool checkObjectsActive = true;  ///< While off, objects are switched off as they register.
    bool checkForNullObjects = true;  ///< Drop the entries of destroyed objects.
    float maxDistanceObjectEnabledOnScreen = 0;
    float maxDistanceObjectEnableOutOfScreen = 0;
    bool showObjectsPaused = false;
    Ref<Camera> mainCamera;  ///< The main player's when empty.
    Ref<playerCamera> mainPlayerCamera;

    // State
    bool isManagerInitialized = false;
    List<Shared<objectInfo>> objectInfoList;
    Ref<Transform> mainCameraTransform;
    bool usingScreenSpaceCamera = false;
    float screenWidth = 0;
    float screenHeight = 0;
    bool screenResolutionAssigned = false;
    float lastTimeGameStarted = 0;

    void addObject(Ref<enableOrDisableObjectOnDistanceManager> manager);
    void removeObject(Ref<Transform> newTransform);
    void enableOrDisableObject(bool state, int index);

    /// Call it after a change of resolution.
    void updateScreenValues();

protected:
    void onStart() override;
    void onPhysicsStep() override;

private:
    void waitForStartUp();
    bool isOnScreen(Vec3 position) const;
    bool isInRange(const objectInfo& entry, Vec3 cameraPosition) const;
};

}
