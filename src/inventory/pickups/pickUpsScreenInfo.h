#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class playerController;

/// A player's stack of short "picked" lines on the HUD, newest on top; they leave one after another, oldest first.
class pickUpsScreenInfo : public Component {
public:
    /// One line on screen.
    struct pickupScreenInfo {
        Ref<RectTransform> pickupText;
        bool hasIcon = false;
        Ref<RectTransform> pickupIcon;
        float verticalOffset = 0;  ///< Height above the first line.
        float infoHeight = 0;  ///< Height the line takes.
    };

    // Settings
    bool pickUpScreenInfoEnabled = true;
    float durationTimerPerText = 2;  ///< Seconds of game time each line stays after the last one came.
    float verticalDistance = 30;  ///< Height of a text line.
    float horizontalOffset = 0;  ///< Canvas units that each line is moved sideways.
    bool adjustTextSizeDelta = true;
    /// Times half a widened line's width, the sideways shift that follows the widening: -1 moves it left by half.
    float textSizeDeltaOffsetMultiplier = -1;
    bool useIconsEnabled = false;
    float iconHeight = 0;  ///< Canvas units across an icon; the line beside it moves left by as much.
    float verticalIconOffset = 0;  ///< Canvas units: the height of a line with an icon.
    /// Canvas units that an icon is moved sideways; its line moves the other way by as much.
    float horizontalIconOffset = 0;
    bool usedByAI = false;  ///< Characters the computer drives show nothing.
    Ref<SceneObject> originalIcon;
    Ref<SceneObject> originalText;
    Ref<Transform> pickupsInfoParent;
    Ref<playerController> mainPlayerController;  ///< No lines while its player menu is open.
    std::string textToAddFromEditor;

    // State
    List<Shared<pickupScreenInfo>> textList;  ///< Oldest first.
    float lastTexTime = 0;
    float heightToRemove = 0;
    bool elementsStored = false;

    void recieveInfo(std::string info);
    void recieveInfo(std::string info, Ref<Texture> infoIcon);
    void setPickUpScreenInfoEnabled(bool state) { pickUpScreenInfoEnabled = state; }
    void setUsedByAIState(bool state) { usedByAI = state; }

    // Design time
    void setPickUpScreenInfoEnabledFromEditor(bool state);
    void addTextFromEditor();
    void addTextAndIconFromEditor();

protected:
    void onPhysicsStep() override;

private:
    bool canShowInfo() const;
    Ref<RectTransform> addTextLine(const std::string& info, float offsetX);
};

}
