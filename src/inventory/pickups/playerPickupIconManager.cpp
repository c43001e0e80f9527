#include "inventory/pickups/playerPickupIconManager.h"

namespace Torvane {

void playerPickupIconManager::setPickUpIcon(Ref<SceneObject> target, Ref<Texture> iconTexture, int objectID,
                                            Ref<SceneObject> iconPrefab)
{}

void playerPickupIconManager::removeAtTargetByID(int objectID) {}

void playerPickupIconManager::removeAtTarget(int objectIndex) {}

void playerPickupIconManager::setPauseState(bool state, int objectIndex) {}

void playerPickupIconManager::pauseOrResumeShowIcons(bool state) {}

void playerPickupIconManager::updateScreenValues() {}

void playerPickupIconManager::enableOrDisableIcon(bool state, int objectIndex) {}

void playerPickupIconManager::onCreate() {}

void playerPickupIconManager::onStart() {}

void playerPickupIconManager::onPhysicsStep() {}

void playerPickupIconManager::setIconShown(pickUpIconInfo& icon, bool state) {}

void playerPickupIconManager::removeIconsOfMissingTargets() {}

}
