#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class infoPanelOnScreenSystem;
class playerCamera;
class playerInputManager;

/// One player's hint panels: the hint of the trigger he stands in, over the point that it follows on his screen or at
/// a fixed place of his HUD, faded in and out. Leaving one trigger brings back the hint of the oldest one he is still
/// inside.
class playerInfoPanelOnScreenSystem : public Component {
public:
    /// A kind of panel on this player's HUD.
    struct infoPanel {
        std::string Name;
        Ref<SceneObject> panelGameObject;
        Ref<RectTransform> panelRectTransform;
        Ref<Text> panelText;
        Ref<RawImage> panelImage;  ///< Optional.
        Ref<Text> panelNameText;  ///< Optional: the title.
        Ref<Transform> fixedPanelPosition;  ///< Its place on the HUD.
        Ref<CanvasGroup> mainCanvasGroup;  ///< For fading.
        bool isActive = false;  ///< The kind shown now.
        RoutineHandle fadePanelCoroutine;
    };

    // Settings
    bool panelOnScreenEnabled = true;
    bool useFadePanel = false;
    float fadeOnPanelSpeed = 0;  ///< Alpha a second while a panel fades out.
    float fadeOffPanelSpeed = 0;  ///< Alpha a second while a panel fades in.
    std::string actionNameField = "-ACTION NAME-";
    List<Shared<infoPanel>> panelGameObjectList;
    List<Ref<Transform>> panelTransformFoundList;  ///< The followed points of the triggers he is in, oldest first.
    List<Ref<infoPanelOnScreenSystem>> infoPanelOnScreenSystemList;  ///< Those triggers, in the same order.
    Ref<Camera> mainCamera;  ///< Taken from the rig at the first hint.
    Ref<playerCamera> mainPlayerCamera;
    Ref<playerInputManager> playerInput;

    // State: the hint shown now
    Ref<Text> panelText;
    Ref<RawImage> currentPanelImage;
    Ref<Text> currentPanelNameText;
    Ref<SceneObject> panelGameObject;
    Ref<RectTransform> panelRectTransform;
    bool useFixedPanelPosition = false;
    Ref<Transform> fixedPanelPosition;
    bool useSeparatedTransformForEveryView = false;
    Ref<Transform> transformForThirdPerson;
    Ref<Transform> transformForFirstPerson;
    Vec3 panelOffset;
    bool targetOnScreen = false;
    Vec2 mainCanvasSizeDelta;
    Vec2 halfMainCanvasSizeDelta;
    Vec2 iconPosition2d;
    bool usingScreenSpaceCamera = false;
    bool showPanelInfoActive = false;
    Vec3 screenPoint;
    Vec3 currentPanelPosition;
    Ref<Transform> objectToFollow;
    Shared<infoPanel> currentInfoPanel;
    float screenWidth = 0;
    float screenHeight = 0;
    RoutineHandle updateCoroutine;

    void getNewPanelInfo(Ref<infoPanelOnScreenSystem> newInfoPanelOnScreenSystem);
    /// He left the trigger that follows that point; none when a followed point has gone.
    void disablePanelInfo(Ref<Transform> newObjectToFollow);
    void updateSystem();
    void calculatePanelPosition();
    void enableOrDisablePanel(bool state);
    /// True fades the panel out.
    void fadePanel(Shared<infoPanel> newInfoPanel, bool fadingPanel);
    void stopUpdateCoroutine();

protected:
    void onStart() override;

private:
    void showPanelKind(const infoPanelOnScreenSystem& trigger);
    void hidePanel();
    Routine updateSystemCoroutine();
    Routine fadePanelCoroutine(Shared<infoPanel> panel, bool fadingPanel);
};

}
