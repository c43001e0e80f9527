#pragma once
#include "inventory/items/inventoryInfo.h"

namespace Torvane {

class objectOnInventory;

/// On every object's pickup template: the record that the pickup stores, its behaviour, and how the previews show it.
class inventoryObject : public Component {
public:
    Shared<inventoryInfo> inventoryObjectInfo;  ///< A copy of the catalogue's record.
    Ref<objectOnInventory> mainObjectOnInventory;  ///< The behaviour of the object's kind, if any.

    // Preview
    bool useZoomRange = true;
    float maxZoom = 30;  ///< The closest field of view, in degrees.
    float minZoom = 100;  ///< The farthest.
    float initialZoom = 46;  ///< The field of view, in degrees, that the preview opens at.
    Vec3 meshPositionOffset;  ///< Metres from the place the inventory menu shows objects at, in its axes.
    Vec3 meshRotationOffset;  ///< Euler degrees.

    // Forwarded to the behaviour; nothing without one.
    void useObjectOnNewBehavior(Ref<SceneObject> currentPlayer, int amountToUse);
    void combineObjectsOnNewBehavior(Ref<SceneObject> currentPlayer, Shared<inventoryInfo> inventoryInfoToUse);
    void carryPhysicalObjectFromInventory(Ref<SceneObject> currentPlayer);
    void eventOnPickObjectNewBehaviour(Ref<SceneObject> currentPlayer);
    void eventOnDropObjectNewBehaviour(Ref<SceneObject> currentPlayer);
    bool setObjectEquippedStateOnInventoryOnNewBehavior(Ref<SceneObject> currentPlayer, bool state);

protected:
    void onStart() override;
};

}
