#include "ai/hiding/hideCharacterFixedPlaceSystem.h"

namespace Torvane {

void hideCharacterFixedPlaceSystem::enableOrDisableHideState() {}

void hideCharacterFixedPlaceSystem::checkIfDetected() {}

void hideCharacterFixedPlaceSystem::showUnableToHideMessage() {}

void hideCharacterFixedPlaceSystem::setCurrentPlayer(Ref<SceneObject> player) {}

void hideCharacterFixedPlaceSystem::inputResetCameraTransform() {}

void hideCharacterFixedPlaceSystem::changeResetCameraTransfrom() {}

void hideCharacterFixedPlaceSystem::inputSetIncreaseZoomStateByButton(bool state) {}

void hideCharacterFixedPlaceSystem::inputSetDecreaseZoomStateByButton(bool state) {}

void hideCharacterFixedPlaceSystem::inputSetZoomValueByMouseWheel(bool state) {}

void hideCharacterFixedPlaceSystem::setCharacterState() {}

void hideCharacterFixedPlaceSystem::onStart() {}

void hideCharacterFixedPlaceSystem::onPhysicsStep() {}

bool hideCharacterFixedPlaceSystem::viewCanBeControlled() const
{
    return false;
}

bool hideCharacterFixedPlaceSystem::playerDiscovered() const
{
    return false;
}

void hideCharacterFixedPlaceSystem::resetViewInput() {}

Routine hideCharacterFixedPlaceSystem::fireEventAfterDelay(bool hidden)
{
    co_return;
}

}
