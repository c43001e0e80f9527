#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class AIHealtSliderInfo;
class playerHealthBarManagementSystem;

/// What a target says about the bar that it wants.
struct healthBarRequest {
    Ref<SceneObject> sliderOwner;
    Ref<SceneObject> sliderPrefab;  ///< Has an `AIHealtSliderInfo`.
    Vec3 sliderOffset;
    float healthAmount = 0;
    float shieldAmount = 0;
    std::string ownerName;
    Color textColor;
    Color sliderColor;
    bool healthBarSliderActiveOnStart = false;  ///< Shown without first being noticed.
    bool useHealthSlideInfoOnScreen = false;
    bool useCircleHealthSlider = false;
};

/// One target's bar on one player's screen. The registry keeps only the first three members.
struct healthSliderInfo {
    std::string Name;
    Ref<Transform> sliderOwner;
    int ID = 0;

    Ref<SceneObject> sliderObject;
    Ref<RectTransform> sliderRectTransform;
    Ref<CanvasGroup> mainCanvasGroup;
    Ref<AIHealtSliderInfo> sliderInfo;
    Ref<Slider> healthSlider;
    Ref<Slider> shieldSlider;
    bool useCircleHealthSlider = false;
    Ref<Image> circleHealthSlider;
    float healthAmount = 0;  ///< These two are kept for a circle only.
    float maxHealthAmount = 0;
    Vec3 sliderOffset;
    bool useSliderOffset = false;  ///< The offset is not zero.
    bool useHealthSlideInfoOnScreen = false;

    bool sliderOwnerLocated = false;  ///< The player has noticed the target.
    bool sliderCanBeShown = true;
    bool iconCurrentlyEnabled = false;
};

/// The scene's registry of health bars: it numbers the targets, and passes each change on to every player's display.
class healthBarManagementSystem : public Component {
public:
    using Display = playerHealthBarManagementSystem;

    // Settings
    bool showSlidersActive = true;

    // State
    List<Shared<healthSliderInfo>> healthSliderInfoList;
    List<Ref<Display>> playerHealthBarManagementSystemList;
    int currentID = 0;  ///< The last one given out.

    static Ref<healthBarManagementSystem> Instance() { return instance; }

    /// Has the administrator make the registry when there is none yet.
    static Ref<healthBarManagementSystem> findOrCreate(std::string_view managerName, bool callGetComponentInstance);

    /// The first registry to call this is the scene's; any other switches itself off.
    void getComponentInstance();
    void addNewPlayer(Ref<Display> display);

    /// Answers the bar's ID, or -1 while the registry is off.
    int addNewTargetSlider(const healthBarRequest& request);
    void removeTargetSlider(int objectID);
    void removeElementFromObjectiveListCalledByPlayer(int objectID, Ref<SceneObject> currentPlayer);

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

    /// The bar's height over its target.
    void updateSliderOffset(int objectID, float value);

    void setSliderVisibleState(int objectID, bool state);
    void setSliderVisibleStateForPlayer(int objectID, Ref<SceneObject> player, bool state);
    void setSliderLocatedState(int objectID, bool state);
    void setSliderLocatedStateForPlayer(int objectID, Ref<SceneObject> player, bool state);
    void enableOrDisableHealhtBars(bool state);
    void enableHealhtBars() { enableOrDisableHealhtBars(true); }
    void disableHealhtBars() { enableOrDisableHealhtBars(false); }
    void pauseOrResumeShowHealthSliders(bool state);

protected:
    void onCreate() override { getComponentInstance(); }

private:
    template <class Action> void forEachDisplay(Action action);

    static inline Ref<healthBarManagementSystem> instance;
};

}
