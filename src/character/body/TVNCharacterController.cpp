/*
 * Changes a character into its custom body shortly after it is first enabled, and keeps the axis
 * values that are pushed in from outside. The base class is enabled first; then a routine waits,
 * activates the body and takes over its animator controller, avatar and, if wanted, capsule,
 * before it hides the character's own meshes. Without a body it logs a warning and changes
 * nothing.
 */
#include "character/body/TVNCharacterController.h"

#include "movement/bodies/customCharacterControllerBase.h"

namespace Torvane {

namespace {

constexpr float bodyChangeDelay = 0.3f;

float signOrZero(float value)
{
    // Zero is handled apart from the sign, so that an idle axis stays idle: (0.4, 0) becomes (1,
    // 0).
    return value == 0 ? 0 : Math::sign(value);
}

}

void TVNCharacterController::setCustomAxisValues(Vec2 newValue)
{
    customAxisValues = newValue;
    customRawAxisValues = {signOrZero(newValue.x), signOrZero(newValue.y)};
}

void TVNCharacterController::onEnable()
{
    playerController::onEnable();
    // The flag is set as it is tested, so enabling the character again does not repeat the change.
    if (!std::exchange(characterInitialized, true)) startRoutine(startGameWithCustomCharacterControllerCoroutine());
}

Routine TVNCharacterController::startGameWithCustomCharacterControllerCoroutine()
{
    co_await Wait::seconds(bodyChangeDelay);

    const Ref<customCharacterControllerBase> body = mainCustomCharacterControllerBase;
    if (!body) {
        Log::warning("WARNING: {} has no custom body to start in", path());
        co_return;
    }

    body->setCharacterControllerActiveState(true);
    body->updateOnGroundValue(playerOnGround);
    setCustomCharacterControllerActiveState(true, body);
    animator->setController(body->originalAnimatorController);
    animator->setAvatar(body->originalAvatar);

    if (body->setCapsuleColliderValues) {
        setPlayerColliderCapsuleScale(body->capsuleColliderHeight);
        setPlayerCapsuleColliderDirection(body->capsuleColliderDirection);
        setPlayerColliderCapsuleCenter(body->capsuleColliderCenter);
        setPlayerCapsuleColliderRadius(body->capsuleColliderRadius);
    }

    setCharacterMeshGameObjectState(false);
    setCharacterMeshesListToDisableOnEventState(false);
}

}
