#pragma once
#include "ui/menus/ingameMenuPanel.h"

namespace Torvane {

class mapSystem;

/// The map menu: the in-game menu panel that holds the map's window, compass and buttons, and hands the buttons to the
/// player's map. Opening and closing it opens and closes the map.
class mapUISystem : public ingameMenuPanel {
public:
    bool showDebugPrint = false;
    bool componentsAssigned = false;
    bool menuOpened = false;
    bool mainMapSystemAssigned = false;
    Ref<SceneObject> mapContent;  ///< Everything of the map on the HUD.
    Ref<SceneObject> mapMenu;  ///< Shown only while the menu is open.
    Ref<RectTransform> mapWindowTargetPosition;  ///< The window's place and size in the open menu.
    Ref<RectTransform> mapRender;  ///< The map camera's picture.
    Ref<RectTransform> mapWindow;  ///< Holds the picture and the icons.
    Ref<RectTransform> playerMapIcon;
    Ref<RectTransform> playerIconChild;
    Ref<Image> removeMarkButtonImage;
    Ref<Image> quickTravelButtonImage;
    Ref<Text> mapObjectNameField;
    Ref<Text> mapObjectInfoField;
    Ref<Text> currentFloorNumberText;
    Ref<Text> currentMapZoneText;
    Ref<SceneObject> mapIndexWindow;
    Ref<SceneObject> mapIndexWindowContent;  ///< Its first child is the line template.
    Ref<Scrollbar> mapIndexWindowScroller;
    Ref<RectTransform> mapWindowMask;
    Ref<SceneObject> mapCursor;
    Ref<RectTransform> mapCursorRectTransform;
    Ref<SceneObject> currenMapIconPressed;  ///< The highlight of the selected icon.
    Ref<Scrollbar> zoomScrollbar;
    Ref<Transform> mapCircleTransform;
    Ref<RectTransform> compassWindow;
    Ref<RectTransform> compassElementsParent;
    Ref<RectTransform> north;
    Ref<RectTransform> south;
    Ref<RectTransform> east;
    Ref<RectTransform> west;
    Ref<RectTransform> northEast;
    Ref<RectTransform> southWest;
    Ref<RectTransform> southEast;
    Ref<RectTransform> northWest;
    Ref<mapSystem> mainMapSystem;

    void openOrCloseMenuPanel(bool state) override;
    void initializeMenuPanel() override;

    void setMapContentActiveState(bool state) { setObjectState(mapContent, state); }
    void setMapMenuActiveState(bool state) { setObjectState(mapMenu, state); }
    void setMapIndexWindowActiveState(bool state) { setObjectState(mapIndexWindow, state); }
    void setMapCursorActiveState(bool state) { setObjectState(mapCursor, state); }
    void currenMapIconPressedActiveState(bool state) { setObjectState(currenMapIconPressed, state); }
    void enableOrDisableCompass(bool state);
    void disableMainCompassDirections();
    void checkCurrentIconPressed(bool state, Ref<RectTransform> mapIconTransform);
    void checkCurrentMapIconPressedParent();
    void removeMapObjectInfo() { clearInfoTexts(); }
    void clearInfoTexts();
    void setMapObjectInfoText(std::string mapObjectInfoFieldText, std::string mapObjectNameFieldText);
    void setCurrentFloorNumberText(std::string newText);
    void setCurrentMapZoneText(std::string newText);
    void setMapIndexWindowScrollerValue(int newValue);
    void setZoomScrollbarValue(float newValue);
    void setRemoveMarkButtonImageColor(Color newColor);
    void setQuickTravelButtonImageColor(Color newColor);
    /// The map takes the two buttons' colours as their enabled colours, and shows them disabled.
    void storeButtonColors();
    Vec3 getMapCursorRectTransformPosition() const;
    void setMapCursorAsLastSibling();
    Ref<Transform> getMapMenuTransform() const { return mapMenu ? mapMenu->transform() : nullptr; }
    Ref<RectTransform> getCompassElementsParent() const { return compassElementsParent; }
    Ref<RectTransform> getMapRender() const { return mapRender; }
    Ref<RectTransform> getMapWindow() const { return mapWindow; }
    Ref<RectTransform> getPlayerMapIcon() const { return playerMapIcon; }
    Ref<RectTransform> getPlayerIconChild() const { return playerIconChild; }
    Ref<Image> getRemoveMarkButtonImage() const { return removeMarkButtonImage; }
    Ref<Image> getQuickTravelButtonImage() const { return quickTravelButtonImage; }

    // The buttons
    void changeMapIndexWindowState();
    void enableOrDisableAllMapIconType(Ref<Slider> iconSlider);
    void enableOrDisableMapIconType(Ref<Slider> iconSlider);
    void zoomInEnabled();
    void zoomInDisabled();
    void zoomOutEnabled();
    void zoomOutDisabled();
    void checkNextFloor();
    void checkPrevoiusFloor();
    void placeMark();
    void removeMark();
    void activateQuickTravel();
    void set2dOr3ddMapView(bool state);
    void recenterCameraPosition();
    void setZoomByScrollBar(Ref<Scrollbar> mainZoomScrollbar);
    void checkNextBuilding();
    void checkPrevoiusBuilding();
    void setUsingScrollbarZoomState(bool state);

protected:
    void onStart() override;

private:
    void findMapSystem();
    static void setObjectState(Ref<SceneObject> target, bool state);
};

}
