#pragma once
#include "inventory/pickups/pickUpElementInfo.h"

namespace Torvane {

class pickUpManager;
class playerCamera;
class playerController;

/// Draws one player's icons over the pickups around it: each physics step every icon is shown, hidden and placed by
/// where its pickup lies on screen, how far it is, and whether something stands between it and the camera.
class playerPickupIconManager : public Component {
public:
    enum class checkIconType { raycast, distance, always_visible, nothing };

    // Settings
    bool showIconsActive = true;
    bool showIconsPaused = false;
    LayerMask layer;  ///< What hides a pickup in third person.
    LayerMask layerForFirstPerson;
    checkIconType checkIcontype = checkIconType::raycast;
    float maxDistanceIconEnabled = 30;  ///< World units from the camera.
    std::string mainManagerName = "Pickup Manager";
    std::string mainPanelName = "Pickup Objects Icons";
    bool useCanvasGroupOnIcons = false;  ///< Show and hide by transparency instead of activation.
    List<Shared<pickUpIconInfo>> pickUpIconList;

    // Neighbours
    Ref<SceneObject> pickUpIconObject;  ///< The default icon template.
    Ref<Transform> pickupObjectIconParent;  ///< The icon panel; found on the HUD by name when empty.
    Ref<Camera> mainCamera;
    Ref<playerController> playerControllerManager;
    Ref<playerCamera> mainPlayerCamera;

    // State
    Ref<pickUpManager> mainPickupManager;
    Ref<Transform> mainCameraTransform;
    LayerMask currentLayer;
    bool layerForThirdPersonAssigned = false;
    bool layerForFirstPersonAssigned = false;
    Vec2 mainCanvasSizeDelta;
    Vec2 halfMainCanvasSizeDelta;
    bool usingScreenSpaceCamera = false;
    float screenWidth = 0;
    float screenHeight = 0;
    bool screenResolutionAssigned = false;
    bool mainPanelParentChecked = false;
    bool mainPanelParentLocated = false;

    void setPickUpIcon(Ref<SceneObject> target, Ref<Texture> iconTexture, int objectID, Ref<SceneObject> iconPrefab);
    void removeAtTargetByID(int objectID);
    void removeAtTarget(int objectIndex);
    void setPauseState(bool state, int objectIndex);
    void pauseOrResumeShowIcons(bool state);
    void setShowIconsActiveState(bool state) { showIconsActive = state; }
    void updateScreenValues();
    void enableOrDisableIcon(bool state, int objectIndex);

protected:
    void onCreate() override;
    void onStart() override;
    void onPhysicsStep() override;

private:
    /// Moves every icon to its pickup's place on the screen, and shows or hides it.
    void placeIcons();
    void setIconShown(pickUpIconInfo& icon, bool state);
    /// Drops the icons whose pickup is gone.
    void removeIconsOfMissingTargets();
};

}
