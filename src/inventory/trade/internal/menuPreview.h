#pragma once
#include "inventory/items/inventoryListManager.h"
#include "inventory/items/inventoryObject.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/RenderTexture.h"
#include "ui/localization/gameLanguageSelector.h"
#include "ui/localization/inventoryLocalizationManager.h"

/// What the bank and shop menus do alike: the turning preview of the selected object, its zoom, the held + and -
/// buttons, and texts in the chosen language.
namespace Torvane::menuPreview {

/// Degrees of turn for each unit of look axis and of rotation speed.
constexpr float turnFactor = 0.017453292f;

/// Pixels on each side of the preview's picture, when its camera has none of its own.
constexpr int pictureSize = 512;

inline std::string localized(std::string text)
{
    return gameLanguageSelector::isCheckLanguageActive() ? inventoryLocalizationManager::GetLocalizedValue(text) : text;
}

inline void setText(const Ref<Text>& text, std::string_view value)
{
    if (text) text->setText(value);
}

inline void setShown(const Ref<SceneObject>& object, bool state)
{
    if (object) object->setActive(state);
}

/// General decimal text, without trailing zeros: 150, 37.5.
inline std::string number(float value)
{
    return fmt::format("{}", value);
}

/// The picture that the menu shows is the camera's; a camera without one gets one.
inline void showCameraPicture(const Ref<Camera>& camera, const Ref<RawImage>& image, Ref<RenderTexture>& made)
{
    if (!camera || !image) return;
    if (!camera->targetTexture) camera->targetTexture = made = RenderTexture::create(pictureSize, pictureSize);
    image->setTexture(camera->targetTexture);
}

/// The model component of a record: the one in the pickup template that the catalogue has for its mesh, else in the
/// mesh itself.
inline Ref<inventoryObject> modelComponent(const inventoryListManager* catalogue, const inventoryInfo& item)
{
    Ref<SceneObject> model = item.inventoryGameObject;
    if (catalogue && model) {
        const Shared<inventoryInfo> record = catalogue->getInventoryInfoFromInventoryGameObject(model);
        if (record && record->inventoryObjectPrefab) model = record->inventoryObjectPrefab;
    }
    return model ? model->getComponentInChildren<inventoryObject>(Inactive::include) : nullptr;
}

inline void setLayerWithChildren(const Ref<Transform>& node, int layer)
{
    node->object()->setLayer(layer);
    for (const Ref<Transform>& child : node->children()) setLayerWithChildren(child, layer);
}

/// A copy of the record's mesh at the preview's place, on the layer that only the preview camera draws. It is moved
/// and turned by its pickup's offsets in the axes of that place, as the inventory's own view does: the preview rides
/// on the character, and a copy in world axes would be seen from whichever side he faces.
inline Ref<SceneObject> placeModel(const inventoryInfo& item, const Ref<inventoryObject>& modelSettings,
                                   const Ref<Transform>& lookObjectsPosition)
{
    if (!item.inventoryGameObject || !lookObjectsPosition) return nullptr;
    const Vec3 offset = modelSettings ? modelSettings->meshPositionOffset : Vec3();
    const Vec3 angles = modelSettings ? modelSettings->meshRotationOffset : Vec3();
    const Quat view = lookObjectsPosition->rotation();
    const Quat turn = angles == Vec3() ? Quat::identity : Quat::euler(angles);
    const Ref<SceneObject> model = instantiate(
        item.inventoryGameObject, lookObjectsPosition->position() + view * offset, view * turn, lookObjectsPosition);
    setLayerWithChildren(model->transform(), lookObjectsPosition->object()->layer());
    return model;
}

inline void removeModel(Ref<SceneObject>& model)
{
    if (model) destroy(model);
    model = nullptr;
}

/// The field of view that the selected object is first seen at.
inline float initialFieldOfView(const Ref<inventoryObject>& model, float originalFov)
{
    return model && model->useZoomRange ? model->initialZoom : originalFov;
}

/// Turns the model about the camera's up and right axes by the look axes.
inline void turnModel(const Ref<SceneObject>& model, const Ref<Camera>& camera, Vec2 axes, float rotationSpeed)
{
    if (!model || !camera) return;
    const Ref<Transform> view = camera->transform();
    model->transform()->rotate(view->up(), -(axes.x * rotationSpeed * turnFactor), Space::world);
    model->transform()->rotate(view->right(), axes.y * rotationSpeed * turnFactor, Space::world);
}

/// The zoom limits: the selected object's own range, or the menu's.
inline void zoomLimits(const Ref<inventoryObject>& model, float maxZoomValue, float minZoomValue, float& currentMax,
                       float& currentMin)
{
    const bool ownRange = model && model->useZoomRange;
    currentMax = ownRange ? model->maxZoom : maxZoomValue;
    currentMin = ownRange ? model->minZoom : minZoomValue;
}

/// Zooming in narrows the view down to the maximum zoom, and zooming out widens it up to the minimum.
inline void zoom(const Ref<Camera>& camera, bool zoomingIn, bool zoomingOut, float zoomSpeed, float currentMax,
                 float currentMin)
{
    if (!camera) return;
    const float step = Time::delta() * zoomSpeed;
    if (zoomingIn) camera->fieldOfView = camera->fieldOfView > currentMax ? camera->fieldOfView - step : currentMax;
    if (zoomingOut) camera->fieldOfView = camera->fieldOfView < currentMin ? camera->fieldOfView + step : currentMin;
}

/// How a held + or - repeats.
struct HoldRates {
    float slow = 0.4f;  ///< Seconds between steps.
    float fast = 0.1f;
    float waitForFast = 1;  ///< Seconds of holding before the fast steps.
};

/// One frame of a held button: a step when its interval has passed since the last, in game time. Releasing sets the
/// last step's time to 0, so the first step comes on the first frame of a hold.
template <class Step>
void heldStep(const HoldRates& rates, float& lastStepTime, float holdStartTime, bool& fastActive, Step step)
{
    const float now = Time::now();
    if (now > lastStepTime + (fastActive ? rates.fast : rates.slow)) {
        lastStepTime = now;
        step();
    }
    if (!fastActive && now > holdStartTime + rates.waitForFast) fastActive = true;
}

/// A press of + (`adding`) or - on a menu with the held-button fields of the bank and shop menus.
template <class Menu> void startHold(Menu& menu, bool adding)
{
    (adding ? menu.addingObjectToUse : menu.removinvObjectToUse) = true;
    menu.lastTimeConfigureNumberOfObjects = Time::now();
}

/// Its release: the slow interval again, and the next hold steps at once.
template <class Menu> void stopHold(Menu& menu, bool adding)
{
    (adding ? menu.addingObjectToUse : menu.removinvObjectToUse) = false;
    (adding ? menu.lastTimeAddObjectToUse : menu.lastTimeRemoveObjectToUse) = 0;
    menu.useFasterNumberObjectsToUseRateActive = false;
}

/// One frame of the menu's preview and held buttons: turning, the zoom limits and zooming, and the held steps.
template <class Menu> void updatePreviewAndHolds(Menu& menu)
{
    if (menu.enableRotation && menu.playerInput) {
        menu.axisValues = menu.playerInput->getPlayerMouseAxis();
        turnModel(menu.objectInCamera, menu.inventoryCamera, menu.axisValues, menu.rotationSpeed);
    }
    zoomLimits(menu.currentInventoryObjectManager, menu.maxZoomValue, menu.minZoomValue, menu.currentMaxZoomValue,
               menu.currentMinZoomValue);
    zoom(menu.inventoryCamera, menu.zoomingIn, menu.zoomingOut, menu.zoomSpeed, menu.currentMaxZoomValue,
         menu.currentMinZoomValue);

    const HoldRates rates{menu.configureNumberObjectsToUseRate, menu.fasterNumberObjectsToUseRate,
                          menu.waitTimeToUseFasterNumberObjectsToUseRate};
    if (menu.addingObjectToUse)
        heldStep(rates, menu.lastTimeAddObjectToUse, menu.lastTimeConfigureNumberOfObjects,
                 menu.useFasterNumberObjectsToUseRateActive, [&] { menu.addObjectToUse(); });
    if (menu.removinvObjectToUse)
        heldStep(rates, menu.lastTimeRemoveObjectToUse, menu.lastTimeConfigureNumberOfObjects,
                 menu.useFasterNumberObjectsToUseRateActive, [&] { menu.removeObjectToUse(); });
}

}
