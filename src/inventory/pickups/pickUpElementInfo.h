#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// One group of the pickup catalogue: which texture and which icon template its pickups show, and which pickup chests
/// and drops spawn for each entry.
struct pickUpElementInfo {
    /// One entry of a group.
    struct pickUpTypeElementInfo {
        std::string Name;  ///< Matched against a pickup's `pickupIconName`.
        Ref<SceneObject> pickUpObject;  ///< The pickup template that chests and drops spawn.
        Ref<Texture> pickupIcon;
        bool useCustomPickupIcon = false;
        bool useCustomIconPrefab = false;
        Ref<SceneObject> customIconPrefab;
    };

    std::string pickUpType;  ///< The group's name, matched against a pickup's `pickupIconGeneralName`.
    List<Shared<pickUpTypeElementInfo>> pickUpTypeList;
    bool useGeneralIcon = false;
    Ref<Texture> generalIcon;
    bool useCustomIconPrefab = false;
    Ref<SceneObject> customIconPrefab;
};

/// One pickup's screen icon, in the manager's list and in each player's.
struct pickUpIconInfo {
    int ID = 0;
    Ref<SceneObject> iconObject;
    Ref<SceneObject> target;
    Ref<Transform> targetTransform;
    bool iconActive = false;
    Ref<RawImage> pickupIconImage;
    bool paused = false;  ///< Not updated; it keeps its last state.
    Ref<RectTransform> iconRectTransform;
    Ref<CanvasGroup> mainCanvasGroup;
};

}
