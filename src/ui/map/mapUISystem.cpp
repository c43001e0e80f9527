/*
 * Joins the map menu's widgets to the player's map. The map is looked up once through the pause
 * manager, opening or closing the menu passes that state to it, and the button handlers forward
 * their arguments to it. The setters work towards the widgets instead, writing texts, colours,
 * scroll values and icon states. The forwarding methods and the text, colour and scroll setters
 * test their reference first, so an unassigned map or widget turns the call into a no-op.
 */
#include "ui/map/mapUISystem.h"

#include "character/controller/playerController.h"
#include "character/playerComponentsManager.h"
#include "ui/map/internal/mapShown.h"
#include "ui/map/system/mapSystem.h"
#include "ui/menus/menuPause.h"

namespace Torvane {

void mapUISystem::setObjectState(Ref<SceneObject> target, bool state)
{
    // The header's inline state setters also come through here and pass their references without a
    // test, so target may be null when it is handed on.
    mapShown::setState(target, state);
}

void mapUISystem::onStart()
{
    // Covers a map assigned before the start. The flag is only raised here, so an empty reference
    // leaves it as it was.
    if (mainMapSystem) mainMapSystemAssigned = true;
}

void mapUISystem::findMapSystem()
{
    if (componentsAssigned) return;
    // Raised before the references are tested, so the search gets one attempt: a call made before
    // the pause manager and its player are set uses it up, and later calls return at once.
    componentsAssigned = true;
    if (!pauseManager || !pauseManager->playerControllerManager) return;
    const auto components = pauseManager->playerControllerManager->object()->getComponent<playerComponentsManager>();
    if (!components) return;
    // Replaces a map that was assigned by hand, even with null if the player's components hold
    // none; the flag is recomputed to match.
    mainMapSystem = components->mainMapSystem;
    mainMapSystemAssigned = static_cast<bool>(mainMapSystem);
}

void mapUISystem::openOrCloseMenuPanel(bool state)
{
    ingameMenuPanel::openOrCloseMenuPanel(state);
    menuOpened = state;
    // Must come before the map is told, so that the very first opening already reaches it.
    findMapSystem();
    if (mainMapSystem) mainMapSystem->openOrCloseMap(menuOpened);
}

void mapUISystem::initializeMenuPanel()
{
    // Skipping the search when a map is assigned does not cancel it: the first opening still runs
    // it and may replace that map.
    if (!mainMapSystem) findMapSystem();
}

void mapUISystem::enableOrDisableCompass(bool state)
{
    if (compassWindow) setObjectState(compassWindow->object(), state);
}

void mapUISystem::disableMainCompassDirections()
{
    // Only the four diagonal letters are hidden; north, south, east and west keep their state.
    for (const auto& letter : {northEast, southWest, southEast, northWest})
        if (letter) setObjectState(letter->object(), false);
}

void mapUISystem::checkCurrentIconPressed(bool state, Ref<RectTransform> mapIconTransform)
{
    if (!currenMapIconPressed) return;
    if (state && mapIconTransform) {
        // Keeping the local pose carries the old offset over to the new parent, so the position is
        // then zeroed to put the highlight on the icon. With state true but no icon, the highlight
        // is shown wherever it last was.
        currenMapIconPressed->transform()->setParent(mapIconTransform, Keep::localPose);
        currenMapIconPressed->transform()->setLocalPosition(Vec3::zero);
    }
    setObjectState(currenMapIconPressed, state);
}

void mapUISystem::checkCurrentMapIconPressedParent()
{
    if (!currenMapIconPressed) return;
    // Takes the highlight off the icon it was parented to, so that hiding or destroying that icon
    // no longer affects it.
    if (mapWindow) currenMapIconPressed->transform()->setParent(mapWindow, Keep::localPose);
    setObjectState(currenMapIconPressed, false);
}

void mapUISystem::clearInfoTexts()
{
    if (mapObjectNameField) mapObjectNameField->setText("");
    if (mapObjectInfoField) mapObjectInfoField->setText("");
}

// The info text comes first and the name second. Both are strings, so swapped arguments would
// compile and fill the wrong fields.
void mapUISystem::setMapObjectInfoText(std::string mapObjectInfoFieldText, std::string mapObjectNameFieldText)
{
    if (mapObjectInfoField) mapObjectInfoField->setText(mapObjectInfoFieldText);
    if (mapObjectNameField) mapObjectNameField->setText(mapObjectNameFieldText);
}

void mapUISystem::setCurrentFloorNumberText(std::string newText)
{
    if (currentFloorNumberText) currentFloorNumberText->setText(newText);
}

void mapUISystem::setCurrentMapZoneText(std::string newText)
{
    if (currentMapZoneText) currentMapZoneText->setText(newText);
}

void mapUISystem::setMapIndexWindowScrollerValue(int newValue)
{
    if (mapIndexWindowScroller) mapIndexWindowScroller->setValue(float(newValue));
}

void mapUISystem::setZoomScrollbarValue(float newValue)
{
    // Set without notifying, so the bar's change listeners do not run for a value that came from
    // code.
    if (zoomScrollbar) zoomScrollbar->setValueWithoutNotify(newValue);
}

void mapUISystem::setRemoveMarkButtonImageColor(Color newColor)
{
    if (removeMarkButtonImage) removeMarkButtonImage->setColor(newColor);
}

void mapUISystem::setQuickTravelButtonImageColor(Color newColor)
{
    if (quickTravelButtonImage) quickTravelButtonImage->setColor(newColor);
}

void mapUISystem::storeButtonColors()
{
    findMapSystem();
    // The map holds both the stored colours and the disabled ones, so without it the buttons keep
    // their look.
    if (!mainMapSystem) return;
    if (removeMarkButtonImage) {
        // The colour is read before it is overwritten. A second call with no recolouring in
        // between would store the disabled colour as the original, so call this once while the
        // buttons still have their enabled colours.
        mainMapSystem->originalRemoveMarkColor = removeMarkButtonImage->color();
        removeMarkButtonImage->setColor(mainMapSystem->disabledRemoveMarkColor);
    }
    if (quickTravelButtonImage) {
        mainMapSystem->originalQuickTravelColor = quickTravelButtonImage->color();
        quickTravelButtonImage->setColor(mainMapSystem->disabledQuickTravelColor);
    }
}

Vec3 mapUISystem::getMapCursorRectTransformPosition() const
{
    // Zero also stands for a missing cursor, so a caller cannot tell that apart from a cursor at
    // the origin.
    return mapCursorRectTransform ? mapCursorRectTransform->position() : Vec3::zero;
}

void mapUISystem::setMapCursorAsLastSibling()
{
    // Later siblings are drawn over earlier ones. Anything added to the same parent afterwards
    // covers the cursor until this is called again.
    if (mapCursor) mapCursor->transform()->setAsLastSibling();
}

// The buttons, handed to the player's map.

void mapUISystem::changeMapIndexWindowState()
{
    // Like the other button handlers, this does not search for the map; it has no effect until one
    // is assigned or found by initialising or opening the menu or by storing the button colours.
    if (mainMapSystem) mainMapSystem->changeMapIndexWindowState();
}

void mapUISystem::enableOrDisableAllMapIconType(Ref<Slider> iconSlider)
{
    if (mainMapSystem) mainMapSystem->enableOrDisableAllMapIconType(iconSlider);
}

void mapUISystem::enableOrDisableMapIconType(Ref<Slider> iconSlider)
{
    if (mainMapSystem) mainMapSystem->enableOrDisableMapIconType(iconSlider);
}

void mapUISystem::zoomInEnabled()
{
    if (mainMapSystem) mainMapSystem->zoomInEnabled();
}

void mapUISystem::zoomInDisabled()
{
    if (mainMapSystem) mainMapSystem->zoomInDisabled();
}

void mapUISystem::zoomOutEnabled()
{
    if (mainMapSystem) mainMapSystem->zoomOutEnabled();
}

void mapUISystem::zoomOutDisabled()
{
    if (mainMapSystem) mainMapSystem->zoomOutDisabled();
}

void mapUISystem::checkNextFloor()
{
    if (mainMapSystem) mainMapSystem->checkNextFloor();
}

void mapUISystem::checkPrevoiusFloor()
{
    if (mainMapSystem) mainMapSystem->checkPrevoiusFloor();
}

void mapUISystem::placeMark()
{
    if (mainMapSystem) mainMapSystem->placeMark();
}

void mapUISystem::removeMark()
{
    if (mainMapSystem) mainMapSystem->removeMark();
}

void mapUISystem::activateQuickTravel()
{
    if (mainMapSystem) mainMapSystem->activateQuickTravel();
}

void mapUISystem::set2dOr3ddMapView(bool state)
{
    if (mainMapSystem) mainMapSystem->set2dOr3ddMapView(state);
}

void mapUISystem::recenterCameraPosition()
{
    if (mainMapSystem) mainMapSystem->recenterCameraPosition();
}

void mapUISystem::setZoomByScrollBar(Ref<Scrollbar> mainZoomScrollbar)
{
    if (mainMapSystem) mainMapSystem->setZoomByScrollBar(mainZoomScrollbar);
}

void mapUISystem::checkNextBuilding()
{
    if (mainMapSystem) mainMapSystem->checkNextBuilding();
}

void mapUISystem::checkPrevoiusBuilding()
{
    if (mainMapSystem) mainMapSystem->checkPrevoiusBuilding();
}

void mapUISystem::setUsingScrollbarZoomState(bool state)
{
    if (mainMapSystem) mainMapSystem->setUsingScrollbarZoomState(state);
}

}
