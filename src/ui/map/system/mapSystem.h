#pragma once
#include "platform/gameplay.h"

#include "ui/map/mapIconType.h"

namespace Torvane {

class mapCreator;
class mapObjectInformation;
class mapUISystem;
class menuPause;
class playerController;
class playerInputManager;
class screenObjectivesSystem;

/// A player's map and compass: a camera over the level's map tiles drawn into a window of the HUD, with an icon over
/// that picture for every map object. Closed, the window is the minimap; open, it is the map menu.
///
/// Each group of operations below names its file in this folder; each frame's following and input are in frame.cpp,
/// and the placing of the icons, each physics step, in placing.cpp.
class mapSystem : public Component {
public:
    struct compassIconInfo {
        std::string Name;
        Ref<SceneObject> iconGameObject;
        Ref<Transform> iconTransform;
        Ref<RectTransform> iconRectTransform;
        Ref<Transform> iconTargetTransform;
        float verticalOffset = 0;
        float lastIconAngle = 0;
        bool useCompassClamp = false;
        float currentCompassTargetRotation = 0;
        bool firstValueAssigned = false;
    };

    /// One registered icon.
    struct mapObjectInfo {
        std::string name;
        std::string typeName;
        Ref<SceneObject> mapObject;
        Ref<RectTransform> mapIcon;
        int buildingIndex = 0;
        int floorIndex = 0;
        int floorNumber = 0;
        int mapPartIndex = 0;
        Vec3 offset;
        bool isActivated = false;
        Ref<RectTransform> textName;
        int ID = 0;
        bool mapPartOwnerFound = false;
        bool canBeShowTemporaly = false;
        bool visibleAllFloors = false;
        bool hasFloorAssigned = false;
        bool visibleAllBuildings = false;
        bool hasMapObjectInformation = false;
        bool useEventsOnChangeFloor = false;
        Ref<mapObjectInformation> mapObjectInformationManager;
        float extraIconSizeOnMap = 0;
        bool followCameraRotation = false;
        bool followObjectRotation = false;
        Shared<compassIconInfo> compassIcon;
    };

    struct floorInfo {
        std::string Name;
        int floorNumber = 0;
        Ref<Transform> floor;
    };

    /// The map's copy of one of the map creator's buildings.
    struct buildingInfo {
        std::string Name;
        List<Shared<floorInfo>> floors;
        bool isCurrentMap = false;
        bool isInterior = false;
        bool useCameraPositionOnMapMenu = false;
        Ref<Transform> cameraPositionOnMapMenu;
        Ref<Transform> buildingFloorsParent;
        bool useCameraOffset = false;
    };

    enum class mapCameraMovement { XY = 0, XZ = 1, YZ = 2 };

    // Settings
    bool mapEnabled = false;
    Ref<SceneObject> mapCamera;  ///< The rig moved over the level.
    Ref<SceneObject> player;  ///< What the map follows: the character, or the vehicle it drives from afar.
    std::string mainScreenObjectivesManagerName = "Screen Objectives Manager";
    std::string ingameMenuName = "Map System";
    std::string beaconIconTypeName = "Beacon";  ///< The icon type of quick-travel stations.
    std::string markIconTypeName = "Mark";  ///< The icon type of the player's own marks.
    bool playerUseMapObjectInformation = false;
    Ref<playerInputManager> playerInput;
    Ref<menuPause> pauseManager;
    Ref<screenObjectivesSystem> screenObjectivesManager;
    Ref<playerController> playerControllerManager;
    Ref<mapCreator> mapCreatorManager;
    Ref<mapObjectInformation> playerMapObjectInformation;
    Ref<Camera> mainMapCamera;
    Ref<mapUISystem> mainMapUISystem;
    bool showOffScreenIcons = false;
    float borderOffScreen = 0;  ///< Canvas units inside the window's border at which icons off the picture are held.
    float iconSize = 0;  ///< Canvas units across an icon on the picture.
    /// The icon size at which a name sits at `textIconsOffset` as set; by smaller icons it sits closer.
    float maxIconSize = 0;
    float offScreenIconSize = 0;  ///< Canvas units across an icon held at the border.
    float changeIconSizeSpeed = 0;  ///< A second, the share of the way to an icon's new size.
    /// Icons show while the 2D camera's `orthographicSize`, in metres, is at most this.
    float zoomToActivateIcons = 0;
    float zoomToActivateTextIcons = 100;
    float zoomToActivateIcons3d = 0;
    float zoomToActivateTextIcons3d = 100;
    bool usingCircleMap = false;
    float circleMapRadius = 0;
    bool showIconsByFloor = false;
    Shared<buildingInfo> currentBuilding;
    List<Shared<floorInfo>> floors;  ///< The shown building's floors.
    List<Shared<buildingInfo>> buildingList;
    bool updateMapIconTypesOnStart = true;
    List<Shared<mapIconType>> mapIconTypes;
    std::string currentBuildingName;
    int currentBuildingIndex = 0;
    int currentMapPartIndex = 0;
    int previousBuildingIndex = 0;
    int currentFloorIndex = 0;
    int previousCurrentFloorIndex = -1;
    int currentFloorNumber = 0;
    bool mapOpened = false;
    bool useTextInIcons = false;
    Ref<SceneObject> mapObjectTextIcon;
    Color mapObjectTextIconColor{1, 1, 1, 1};
    int mapObjectTextSize = 20;
    Vec2 textIconsOffset;
    List<Shared<mapObjectInfo>> mapObjects;
    bool getClosestFloorToPlayerByDistance = false;
    bool showWarningMessages = false;
    bool useEventIfMapDisabled = false;
    Event<> eventIfMapDisabled;
    bool useEventIfMapEnabled = false;
    Event<> eventIfMapEnabled;
    bool changeFloorWithTriggers = true;
    bool floorsConfiguredByTriggers = false;
    int mapObjectsCount = 0;
    bool mainMapUISystemAssigned = false;
    bool mapNotConfiguredProperlyResult = false;
    bool mapInitialized = false;
    bool searchBuildingListIfNotAssigned = false;
    Ref<RectTransform> mapRender;
    Ref<RectTransform> mapWindow;
    Ref<RectTransform> playerMapIcon;
    Ref<RectTransform> playerIconChild;
    Ref<Image> removeMarkButtonImage;
    Ref<Image> quickTravelButtonImage;
    Vec3 playerIconOffset;
    float currenIconSize = 0;
    float currentIconSizeMultiplier = 1;
    Vec2 originalPlayerMapIconSize;

    // Settings: the open map
    float openMapIconSizeMultiplier = 1;  ///< Times the icons' size while the map is open.

    // Settings: camera, zoom and drag
    Ref<Transform> mapSystemPivotTransform;
    Ref<Transform> mapSystemCameraTransform;
    /// A second, the share of the way that the minimap's camera follows the player.
    float playerIconMovementSpeed = 0;
    /// Metres the open map moves each frame of a drag, at the zoom `zoomWhenOpen`; closer in it moves less.
    float mouseDragMapSpeed = 4;
    float keysDragMapSpeed = 1;  ///< Metres the open map moves each frame at full stick.
    bool rotateMap = false;
    bool smoothRotationMap = false;
    /// A second, the share of the turn that a smooth minimap takes towards the player's heading.
    float rotationSpeed = 0;
    float recenterCameraSpeed = 2;  ///< Recentring on the player is over in 1/this seconds, or cut short after one.
    float zoomWhenOpen = 0;  ///< Half the 2D camera's view, in metres, as the map opens.
    float zoomWhenClose = 0;  ///< The same as it closes: the minimap's.
    /// Metres a second that a held zoom changes the view's half-height; also the rate the camera follows it.
    float zoomSpeed = 0;
    float maxZoom = 0;  ///< Farthest zoom, in metres of half the view's height; the zoom bar's full length.
    float minZoom = 0;  ///< Closest zoom, the same way.
    float zoomWhenOpen3d = 0;  ///< The 3D view's field of view, in degrees, as it is switched on.
    /// Degrees a second that a held zoom changes the 3D view's field of view; also the rate the camera follows it.
    float zoomSpeed3d = 0;
    float maxZoom3d = 0;  ///< Farthest zoom of the 3D view: its widest field of view, in degrees.
    float minZoom3d = 0;  ///< Closest zoom, the same way: the narrowest.
    float near = 0.3f;
    float far = 1000;
    float aspect = 0;
    bool viewTo3dHasBeenActive = false;
    float currentFieldOfView = 0;
    float currentOrthographicSize = 0;
    bool usingMouseWheelZoomIn = false;
    bool usingMouseWheelZoomOut = false;
    bool usingMouseWheelZoomPreviouosly = false;
    mapCameraMovement mapCameraMovementType = mapCameraMovement::XY;
    Vec3 cameraOffset;
    Vec3 beginTouchPosition;
    Ref<Transform> mainMapCameraTransform;
    bool touchPlatform = false;
    bool zoomingIn = false;
    bool zoomingOut = false;
    bool movingMap = false;
    float currentCameraSize = 0;
    bool changingCameraSize = false;
    float zoomAmountMultiplier = 0;
    float horizontalInput = 0;
    float verticalInput = 0;
    bool map3dEnabled = false;
    float map3dPositionSpeed = 30;  ///< Metres the 3D view's pivot moves each frame at full stick, on its own axes.
    /// A second, the share of the way that the 3D view turns towards the angles it is dragged to.
    float map3dRotationSpeed = 10;
    Vec2 rangeAngleX;  ///< Limits of the 3D tilt, in degrees.
    Vec2 rangeAngleY;  ///< Limits of the 3D turn, in degrees.
    float transtionTo3dSpeed = 0.5f;
    float maxTimeBetweenTransition = 0.5f;
    float reset3dCameraSpeed = 20;
    Vec2 inital3dCameraRotation;  ///< Tilt (x) and turn (y) when the 3D view starts.
    bool hideOffscreenIconsOn3dView = false;
    bool showIconsOn3dView = false;
    bool use3dMeshForPlayer = false;
    Ref<SceneObject> player3dMesh;
    bool setColorOnCurrent3dMapPart = false;
    Color colorOnCurrent3dMapPart{0, 0, 1, 1};
    Vec2 axisValues;
    Vec2 mouseValues;
    Vec2 currentLookAngle;  ///< 3D turn (x) and tilt (y), in degrees.
    Quat currentCameraRotation;
    Quat currentPivotRotation;
    Mat4 ortho;
    Mat4 perspective;
    bool mapViewIn2dActive = true;
    Vec3 mapCameraRotation;
    bool currentMouseWheelPositiveValue = false;
    bool currentMouseWheelNegativeValue = false;
    Vec3 newCameraPosition;
    bool resetingCameraPosition = false;
    bool usingScrollbarZoom = false;

    // Settings: compass and minimap window
    Ref<Transform> compassDirections;
    Ref<SceneObject> northGameObject;
    Ref<SceneObject> southGameObject;
    Ref<SceneObject> eastGameObject;
    Ref<SceneObject> westGameObject;
    Ref<SceneObject> northEastGameObject;
    Ref<SceneObject> southWestGameObject;
    Ref<SceneObject> southEastGameObject;
    Ref<SceneObject> northwestGameObject;
    float compassScale = 1;  ///< Pixels per degree.
    /// Height of the direction letters on the strip; times `compassScale` it is in canvas units.
    float compassOffset = 0;
    /// Canvas units left of the strip's middle, negative, beyond which a clamped icon does not go.
    float maximumLeftDistance = 0;
    float maximumRightDistance = 0;  ///< The same on the right.
    bool compassEnabled = false;
    bool showIntermediateDirections = false;
    bool compassInitialized = false;
    bool usePlayerTransformOrientationOnCompassOnThirdPerson = false;
    bool usePlayerTransformOrientationOnCompassOnFirstPerson = true;
    bool usePlayerTransformOrientationOnCompassOnLockedCamera = true;
    List<Shared<compassIconInfo>> compassIconList;
    float minDifferenceToUpdateDistanceToObject = 0.01f;
    bool miniMapWindowEnabledInGame = true;
    bool miniMapWindowSmoothOpening = true;
    bool miniMapWindowWithMask = false;
    Vec3 originalMapPosition;
    Vec2 originalMapScale;
    Vec3 targetMapPosition;
    Vec2 targetScale;
    Ref<RectTransform> mapWindowBorder;

    // Settings: marks, glossary, cursor and quick travel
    struct markInfo {
        std::string name;
        int index = 0;
        Ref<SceneObject> mapObject;
    };
    struct glossaryElementInfo {
        Ref<Text> textName;
        std::string typeName;
        Ref<Slider> slider;
    };
    bool useMapIndexWindow = false;
    Color disabledRemoveMarkColor;
    Color disabledQuickTravelColor;
    Ref<SceneObject> markPrefab;
    bool setMarkOnCurrenBuilding = false;
    bool setMarkOnCurrentFloor = false;
    List<Shared<markInfo>> markList;
    List<Shared<glossaryElementInfo>> glossaryList;
    bool useMapCursor = false;
    bool showInfoIconInsideCursor = false;
    /// Pixels on the screen from the cursor to the nearest icon, under which that icon is selected.
    int maxDistanceToMapIcon = 0;
    Ref<RectTransform> currentIconOnMapCursor;
    Ref<RectTransform> previousIconOnMapCursor;
    int currentMapObjectIndexOnMapCursor = 0;
    float currentDistanceToMapCursor = 0;
    bool useCurrentMapIconPressed = false;
    Shared<mapObjectInfo> currentMark;
    Color originalRemoveMarkColor;
    Color originalQuickTravelColor;
    Ref<SceneObject> currentQuickTravelStation;
    bool mapIndexEnabled = false;

    // Working values of the placement
    bool canEnableCurrentIcon = false;
    Vec3 mapIconRotation;
    Vec2 mapWindowSizeDelta;
    Vec2 mapWindowBorderSizeDelta;
    Ref<RectTransform> currentMapIcon;
    Ref<RectTransform> currentMapTextName;
    bool currentIconOffscreen = false;
    Vec3 vectorUp = Vec3::up;

    // ---- The icons (icons.cpp) ----
    void addMapObject(bool visibleInAllBuildings, bool visibleInAllFloors, bool calculateFloorAtStart,
                      Ref<SceneObject> obj, std::string type, Vec3 offset, int ID, int mapPartIndex, int buildingIndex,
                      float extraIconSizeOnMap, bool followCameraRotation, bool followObjectRotation,
                      bool setCustomCompassSettings, bool useCompassIcon, Ref<SceneObject> compassIconPrefab,
                      float verticalOffset);
    void removeMapObject(Ref<SceneObject> obj, bool isPathElement);
    void enableOrDisableSingleMapIconByID(int ID, bool value);
    void enableOrDisableSingleMapIconByMapPartIndex(int mapPartBuildingIndex, int mapPartIndex, int mapFloorIndex,
                                                    bool value);
    void changeMapObjectIconFloor(Ref<SceneObject> objectToSearch, int newFloorIndex);
    void changeMapObjectIconFloorByPosition(Ref<SceneObject> objectToSearch);
    int getClosestFloorToMapObject(Ref<Transform> mapObjectTransform);
    void setnewBuilingAndFloorIndexToMapObject(Shared<mapObjectInfo> mapObjectInfoToModify, int newBuildingIndex,
                                               int newFloorIndex);
    /// The first icon type of that exact name, or -1.
    int getIconTypeIndexByName(std::string_view iconTypeName) const;
    void updateMapIconTypes(List<Shared<mapIconType>> newMapIconTypes);
    void enableOrDisableAllFloorsFoundMapIcon(bool value);
    void checkEventOnChangeFloorForMapObjectInformation();
    Ref<SceneObject> addMapTextIcon(Shared<mapObjectInfo> newMapObject);
    void setMapGameObjectState(Ref<SceneObject> mapObject, bool state);

    // ---- Buildings and floors (buildings.cpp) ----
    void updateCurrentBuilding(int buildingIndex);
    int getClosestFloorToPlayer();
    void updateCurrentFloorNumber();
    void updateCurrentFloorEnabledState();
    void updateCurrentBuildingEnabledState();
    void updateCurrentBuildingNameText();
    void setCurrentFloorNumber(int value) { currentFloorNumber = value; }
    void setCurrentFloorIndex(int value) { currentFloorIndex = value; }
    void setCurrentBuildingName(std::string value) { currentBuildingName = std::move(value); }
    void setCurrentMapPartIndex(int value) { currentMapPartIndex = value; }
    void setNewObjectToFollow(Ref<SceneObject> value) { player = value; }
    void checkNextFloor();
    void checkPrevoiusFloor();
    void inputNextFloor();
    void inputPreviousFloor();
    void checkNextBuilding();
    void checkPrevoiusBuilding();
    void updateCurrentBuildingNumber();
    /// Takes the buildings and floors from the map creator.
    void searchBuildingList();

    // ---- Switching the map, creation and set-up (lifecycle.cpp) ----
    float getDeltaTime() const;
    void setMapEnabledState(bool state) { mapEnabled = state; }
    void setMapEnabledStateAndUpdateState(bool state);
    void updateMapCurrentEnabledState();
    void setMapContentActiveState(bool state);
    void checkGetMapCreatorManager();
    void addPlayerMapSystemToMapCreator();
    void disableMapSystemWhenNotMapFound();
    void initializeMapElements();

    // ---- The map menu (menu.cpp) ----
    void openOrCloseMap(bool state);

    // ---- Camera and zoom (zoom.cpp) ----
    Vec3 getCameraPosition() const;
    void zoomInEnabled() { zoomingIn = true; }
    void zoomInDisabled() { zoomingIn = false; }
    void zoomOutEnabled() { zoomingOut = true; }
    void zoomOutDisabled() { zoomingOut = false; }
    void inputZoomIn();
    void inputZoomOut();
    void setUsingScrollbarZoomState(bool state) { usingScrollbarZoom = state; }
    void setZoomByScrollBar(Ref<Scrollbar> mainZoomScrollbar);
    void assignMapCameraOrthographicValue(float value);
    void assignMapCameraFovValue(float value);
    void setCameraSize(float value);
    void recenterCameraPosition();
    void enableOrDisableMapRotation(Ref<Slider> mapRotationSlider);

    // ---- Compass and minimap window (compass.cpp) ----
    void setCompassInitialState() { updateCompassCurrentEnabledState(); }
    void updateCompassCurrentEnabledState();
    void setCompassEnabledState(bool state) { compassEnabled = state; }
    /// Stores the setting and shows or hides the compass.
    void setCompassEnabledStateAndUpdateState(bool state);
    void enableOrDisableCompass(bool state);
    void initializeMainCompassElements();
    Shared<compassIconInfo> addCompassIcon(Ref<SceneObject> objectToFollow, Ref<SceneObject> newCompassIcon,
                                           float verticalOffset, bool useCompassClamp);
    void removeCompassIcon(Ref<SceneObject> iconToRemove);
    void checkCompassIcon(int index);
    void checkUpdateCompass();
    void updateCompassIcons();
    void enableOrDisableMapWindow(bool state);
    void setMiniMapWindowEnabledInGameState(bool state) { miniMapWindowEnabledInGame = state; }
    void setMiniMapWindowEnabledInGameStateAndUpdateState(bool state);
    void enableOrDisableMiniMap(bool state);
    void enableOrDisableHUD(bool state);
    void assignMapWindowBorder();

    // ---- Marks, glossary, selection and quick travel (marks.cpp) ----
    void getMapObjectInfo(int mapObjectIndex);
    void removeMapObjectInfo();
    void checkCurrentIconPressed(bool state, Ref<RectTransform> mapIconTransform);
    void checkCurrentMapIconPressedParent();
    void placeMark();
    void removeMark();
    void activateQuickTravel();
    void disableButtons();
    void showOrHideMapIndexWindow(bool state);
    void changeMapIndexWindowState() { showOrHideMapIndexWindow(!mapIndexEnabled); }
    void enableOrDisableMapIconType(Ref<Slider> iconSlider);
    void enableOrDisableAllMapIconType(Ref<Slider> iconSlider);
    void enableOrDisableMapIconTypeByName(bool value, std::string typeName);
    void enableOrDisableTextInIcons(Ref<Slider> textInIconsSlider);

    // ---- The map menu, from the player (menu.cpp) ----
    void inputOpenOrCloseMapMenu();
    void openOrCLoseMapFromTouch();
    void openOrCloseMapExternally(bool state);
    void setMapMenuActiveState(bool state);

    // ---- The 2D and 3D views (views.cpp) ----
    void set2dOr3ddMapView(bool state);
    void setQuick2dMap();
    void resetMapCamera3dValues();
    void BlendToMatrix(Mat4 targetMatrix, float duration);
    static Mat4 MatrixLerp(const Mat4& from, const Mat4& to, float time);
    void resetCameraPivotRotation(Vec3 pivotEulerRotation, Vec3 cameraEulerRotation, bool resetCameraValues);
    void setMapOrientation(int mapCameraMovementTypeIndex, Ref<Transform> mapOrientationTransform);

protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onPhysicsStep() override;
    void onDestroy() override;

private:
    /// Made for the map camera when it has no picture of its own; it goes with the map.
    Ref<RenderTexture> madePicture;

    void findMapPanel();
    void fitIndexesToBuildingList();
    void leaveBuildingIn3dView();
    void createGlossary();
    void checkIconInsideCursor(int index);
    void checkMapCursorSelection();
    void placeIcons();
    struct iconPlacing;
    void placePlayerIcon(const iconPlacing& placing);
    void placeRecordIcon(int index, const mapObjectInfo& record, const iconPlacing& placing);
    void placeIconText(const iconPlacing& placing);
    /// At once, rather than in the next physics step, while the window shows.
    void placeIconsWhileShown();
    void updateCameraFollow();
    void keepLabelsUpright();
    void updateOpenMapInput();
    void dragMapByTouch(Ref<Transform> rig);
    void moveMapByAxes(Ref<Transform> rig, float dt);
    void readMouseWheelZoom();
    void zoomMapCamera(float dt);
    void fitMapPictureToScreen();
    Vec3 restingMapPosition() const;
    void removeRecordAt(int index);
    void removeRecordCompassIcon(const Shared<mapObjectInfo>& record);
    void assignClosestFloor(const Shared<mapObjectInfo>& record, Ref<Transform> target, int building);
    void giveRecordIconOfType(const Shared<mapObjectInfo>& record, const mapIconType& iconType, Ref<SceneObject> obj,
                              bool reused);
    void giveRecordCompassIcon(const Shared<mapObjectInfo>& record, Ref<SceneObject> obj,
                               Ref<SceneObject> compassTemplate, float verticalOffset, bool reused);
    void takeMapObjectInformation(const Shared<mapObjectInfo>& record, mapObjectInformation& information,
                                  int buildingIndex, bool calculateFloorAtStart);
    void beginWindowMove();
    Routine moveMapWindow();
    Routine changeCameraSize(float value);
    Routine recenterCamera();
    Routine LerpFromTo(Mat4 src, Mat4 dest, float duration);
    Routine turnCameraBack(Vec3 pivotEulerRotation, Vec3 cameraEulerRotation, bool resetCameraValues);
    Mat4 orthographicOfSize(float size) const;
    void place3dFigure(bool state);

    RoutineHandle windowMoveRoutine;
    RoutineHandle cameraSizeRoutine;
    RoutineHandle recenterRoutine;
    RoutineHandle blendRoutine;
    RoutineHandle turnBackRoutine;
    bool firstFrameDone = false;
    /// Where the minimap rests, as its place against the HUD rather than a point on the screen: at set-up the HUD may
    /// not yet stand where it is drawn (it rides with the player to the level's start until the canvas is next fitted),
    /// and the window can be resized while the map is shut.
    Ref<RectTransform> restingMapParent;
    Vec2 restingMapAnchoredPosition;
};

}
