#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class gameManager;
class inputManager;
class touchButtonListener;

/// Lets the player drag the on-screen buttons about, and keeps their places in the touch layout file.
class editControlPosition : public Component {
public:
    /// Screen positions, in button order. The file holds the two lists, one stream after the other.
    struct savedButtons {
        List<float> saveButtonsPosX;
        List<float> saveButtonsPosY;
    };

    // Settings
    bool loadButtonsPositionEnabled = false;  ///< Cleared by the first load.
    bool initializeTouchButtonsPositionEnabled = false;
    Ref<inputManager> input;  ///< Found in the scene when not set, as is the game manager.
    Ref<gameManager> mainGameManager;

    // The buttons, taken from the action map's registry. The lists run in step.
    List<Ref<RectTransform>> buttons;
    List<Ref<touchButtonListener>> touchButtonList;
    List<Vec2> buttonPosDefault;  ///< The designer's anchored positions.
    List<Vec2> buttonsPos;  ///< The anchored positions that cancelling returns to.

    // State: editing
    bool enableButtonEdit = false;
    Ref<RectTransform> buttonToMove;
    bool touching = false;
    bool grab = false;
    bool touchPlatform = false;

    // State: the file
    bool mainGameManagerLocated = false;
    bool checkSettingsInitialized = false;
    bool useRelativePath = false;
    std::string touchControlsPositionFolderName;
    std::string touchControlsPositionFileName;
    std::string currentSaveDataPath;

    /// The load at the start, if the game manager allows loading.
    void getTouchButtons();
    /// Ignores a file made for another number of buttons, and any place that is off the screen.
    void Load();
    void Save();

    /// Turns editing on; or off, which saves.
    void activateEdit();
    /// Ends editing, and puts the buttons back.
    void disableEdit();
    /// Restores the designer's layout, and saves it.
    void changeToDefault();
    /// Whether the buttons can be pressed.
    void changeButtonsState(bool state);
    void getTouchButtonsComponents();

    void checkMainManager();
    void checkSettings();
    /// The file's folder, which is created if need be.
    std::string getDataPath() const;

protected:
    void onStart() override;

private:
    void requireButtons();
    std::string filePath();
    void rememberPositions();
    void placeButtons(const List<Vec2>& anchoredPositions);
    Routine editButtons();
    void followFinger(const Touch& currentTouch);
    void grabButtonAt(Vec2 screenPoint);
    void dropButton();

    List<WidgetHit> captureRaycastResults;
    RoutineHandle editRoutine;
};

}
