#pragma once
#include "damage/display/healthBarManagementSystem.h"
#include "ui/hud/HudProjection.h"

namespace Torvane {

class playerController;

/// One player's view of the health bars: it makes them, places them over their targets each physics step, and shows
/// those that the player has noticed and can see.
class playerHealthBarManagementSystem : public Component {
public:
    /// When a noticed target on screen shows its bar: near and in clear view, near, or always.
    enum class checkBarTypes { raycast, distance, always_visible };

    /// How a target is noticed: by being looked straight at, by being near, or by being on screen.
    enum class showSliderModeFirstTime { raycast, distance, inScreen };

    // Settings
    bool showSlidersActive = true;
    bool disableHealthBarsOnLockedCamera = false;
    LayerMask layer;  ///< What blocks the view.
    LayerMask layerForFirstPerson;
    float distanceToShowSlider = 200;  ///< Metres from the camera beyond which no bar shows.
    checkBarTypes checkBarType = checkBarTypes::raycast;
    showSliderModeFirstTime showSliderFirstTimeMode = showSliderModeFirstTime::raycast;
    std::string mainManagerName = "Health Bar Manager";
    std::string mainPanelName = "Health Bar Info";
    bool useCanvasGroupOnIcons = false;

    // A fixed panel that shows whichever of the targets asking for it is nearest the centre of the screen
    bool useHealthSlideInfoOnScreen = false;
    Ref<SceneObject> healthSliderInfoOnScreenPanel;
    Ref<AIHealtSliderInfo> mainHealtSliderInfoOnScreen;

    // Neighbours
    Ref<SceneObject> playerGameObject;
    Ref<playerController> playerControllerManager;
    Ref<playerCamera> mainPlayerCamera;
    Ref<Camera> mainCamera;
    Ref<Transform> mainCameraTransform;
    Ref<Transform> healtSlidersParent;  ///< Found by `mainPanelName` when empty.

    // State
    List<Shared<healthSliderInfo>> healthSliderInfoList;
    bool showSlidersPaused = false;
    bool isLockedCameraActive = false;
    bool checkDisableHealthBars = false;  ///< The bars have been hidden for a locked camera.
    bool mainPanelParentChecked = false;
    int currentTargetID = -1;  ///< The target in the fixed panel.

    Ref<SceneObject> getPlayerGameObject() const { return playerGameObject; }
    void setShowSlidersActiveState(bool state) { showSlidersActive = state; }

    void addNewTargetSlider(const healthBarRequest& request, int objectID);
    void removeTargetSlider(int objectID);

    /// Also has the registry remove it for the other players.
    void removeElementFromListByPlayer(int objectID);

    void setSliderAmount(int objectID, float value) { updateSliderAmount(objectID, value); }
    void updateSliderAmount(int objectID, float value);
    void updateSliderMaxValue(int objectID, float value);
    void setShieldSliderAmount(int objectID, float value) { updateShieldSliderAmount(objectID, value); }
    void updateShieldSliderAmount(int objectID, float value);
    void updateShieldSliderMaxValue(int objectID, float value);
    void setSliderInfo(int objectID, const std::string& newName, Color textColor, Color backgroundColor)
    {
        udpateSliderInfo(objectID, newName, textColor, backgroundColor);
    }
    void udpateSliderInfo(int objectID, const std::string& newName, Color textColor, Color backgroundColor);
    void updateSliderOffset(int objectID, float value);

    void setSliderVisibleState(int objectID, bool state);
    void setSliderLocatedState(int objectID, bool state);
    void enableOrDisableHealhtBars(bool state);
    void enableHealhtBars() { enableOrDisableHealhtBars(true); }
    void disableHealhtBars() { enableOrDisableHealhtBars(false); }
    void pauseOrResumeShowHealthSliders(bool state);

protected:
    void onCreate() override;
    void onPhysicsStep() override;

private:
    /// Where the player looks from in this step.
    struct Viewpoint {
        Vec3 position;
        Vec3 forward;
        LayerMask obstacles;
    };

    Shared<healthSliderInfo> findBar(int objectID) const;
    template <class Change> void changeBar(int objectID, Change change);
    bool isHiddenByLockedCamera();
    Viewpoint viewpoint() const;
    void setCurrentHealthSliderState(healthSliderInfo& bar, bool state);
    bool passesShowRule(const healthSliderInfo& bar, const Viewpoint& view) const;
    bool isNoticed(const healthSliderInfo& bar, const Viewpoint& view, bool onScreen) const;
    void showInPanel(const Shared<healthSliderInfo>& bar);
    void copyIntoPanel(const healthSliderInfo& bar);
    void drawNearerBarsOverFartherOnes();

    /// The bars shown in this step, with their depth in front of the camera; kept to spare an allocation a step.
    std::vector<std::pair<float, Ref<Transform>>> shownBars;
};

}
