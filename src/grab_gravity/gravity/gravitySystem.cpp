/*
 * Stands a character on its own up direction and runs the frame that keeps it there. onUpdate
 * first advances the arrow, the lift and the surface search, then lets the followed surface, an
 * external transform or weightless floating settle the normal, and last brakes the body. Each
 * change of normal in this code goes through adoptNormal, which keeps the controller in step.
 * Landing and death clear what the gravity power left running.
 */
#include "grab_gravity/gravity/gravitySystem.h"

#include "camera/rig/playerCamera.h"
#include "character/controller/playerController.h"

namespace Torvane {

void gravitySystem::onCreate()
{
    // Taken before anything here can alter it, because landing and the power's ending restore the
    // controller's multiplier from this copy.
    normalGravityMultiplier = playerControllerManager->gravityMultiplier;
}

void gravitySystem::onStart()
{
    mainRigidbody->setFreezeRotation(true);
    // fadeBodyColor overwrites powerColor with white on the way back, so the configured colour is
    // saved before a starting normal can set off a fade.
    originalPowerColor = powerColor;
    externalGravityCenter = createObject("External Gravity Center", transform())->transform();

    if (startWithNewGravity) applyStartingNormal();
    if (startWithZeroGravityMode) setZeroGravityModeOnState(true);
    currentRotatingNormal = currentNormal;

    arrowLocated = static_cast<bool>(arrow);
    cursorLocated = static_cast<bool>(cursor);
    if (!arrowLocated) return;

    if (checkGravityArrowStateActive)
        arrow->setActive(false);
    else
        gravityArrowCurrentlyActive = true;
}

void gravitySystem::applyStartingNormal()
{
    if (!usePlayerRotation) {
        setNormal(newGravityToStart);
        return;
    }

    const Vec3 up = transform()->up();
    // A character placed upright already matches the default normal and needs no turn.
    if (up == currentNormal) return;

    RaycastHit hit;
    const bool surfaceBelow =
        adjustRotationToSurfaceFound && Physics::raycast(transform()->position(), -up, hit, Math::infinity, layer);
    setNormal(surfaceBelow ? hit.normal : -up);
}

void gravitySystem::onUpdate()
{
    if (arrowLocated) updateArrow();
    if (lifting) updateLift();
    if (searchingSurface) updateSearch();
    checkFastFall();
    // Comes after the search, so a landing made in this frame already counts when the surface is
    // followed.
    followSurface();

    // An external transform has the last word over the followed surface, since it is applied after
    // it.
    if (updateCurrentNormalByExternalTransformActive && currentUpdateCurrentNormalByExternalTransform)
        adoptNormal(currentUpdateCurrentNormalByExternalTransform->up());
    // Stands after the steps that may switch these flags on, so the override wins in the same
    // frame.
    if (ignoreRecalculateSurface) {
        recalculatingSurface = false;
        gravityPowerActive = false;
    }
    // While floating in zero gravity there is no surface to obey, so the normal follows the body
    // instead of the body the normal.
    if (zeroGravityModeOn && !onGround && !rotating) adoptNormal(transform()->up());

    if (!usedByAI && cursorLocated) updateCursor();
    // Brakes smoothly while the player aims: a frame of 0.02 s takes away 4% of the speed.
    if (choosingDirection)
        mainRigidbody->setVelocity(Vec3::lerp(mainRigidbody->velocity(), Vec3::zero, 2 * Time::delta()));
    if (rotating && !playerControllerManager->running) mainRigidbody->setVelocity(Vec3::zero);

    trackSurfaceBelow();
}

// The new forward is perpendicular to both the old right and the normal. With right (1, 0, 0) and
// a wall ahead whose normal is (0, 0, -1), it is (0, 1, 0), so the subject ends up facing up the
// wall.
Quat gravitySystem::alignedToNormal(const Transform& subject, Vec3 normal)
{
    // For a wall straight to one side the cross product vanishes, and the heading can stay just as it is.
    const Vec3 forward = Vec3::cross(subject.right(), normal);
    return Quat::lookRotation(forward.lengthSquared() > 1e-6f ? forward : subject.forward(), normal);
}

// The three copies must change together, or the controller and the turning code would work with
// different up directions.
void gravitySystem::adoptNormal(Vec3 normal)
{
    currentNormal = normal;
    currentRotatingNormal = normal;
    playerControllerManager->setCurrentNormalCharacter(normal);
}

void gravitySystem::setNormal(Vec3 normal)
{
    transform()->setRotation(alignedToNormal(*transform(), normal));
    cameraRig()->setRotation(alignedToNormal(*cameraRig(), normal));
    adoptNormal(normal);

    if (!isUsingRegularGravity()) gravityPowerActive = true;
    changeColor(!isUsingRegularGravity());
    // Drops any zone's claim, so a zone that wants to be remembered has to register after this
    // call.
    currentSetGravityManager = nullptr;
}

void gravitySystem::onGroundOrOnAir(bool state)
{
    onGround = state;
    playerCameraManager->onGroundOrOnAir(state);
    // A take-off only passes the news to the camera; the clearing below belongs to landing.
    if (!onGround) return;

    disableCameraShake();
    playerCameraManager->changeCameraFov(false);
    turning = false;
    recalculatingSurface = (circumnavigableSurfaceFound || playerIsChildOfParentActive) && sticksToSurfaces();
    // Ends the stronger pull of an accelerated fall, which would otherwise stay on while walking.
    playerControllerManager->gravityMultiplier = normalGravityMultiplier;
    checkRotateCharacter(Vec3::zero);
    accelerating = false;
    if (!isUsingRegularGravity()) gravityPowerActive = true;
}

void gravitySystem::death(bool state)
{
    dead = state;
    if (!dead) return;

    // This returns early in regular gravity with no aiming or search going on, yet a fast fall
    // there may have the mesh tumbling, so the flags below are cleared here as well.
    deactivateGravityPower();
    hovering = false;
    turning = false;
    checkRotateCharacter(Vec3::zero);
}

// ---- Colour, arrow and cursor ----

void gravitySystem::changeColor(bool state)
{
    if (changeModelColor) restart(colorRoutine, fadeBodyColor(state));
}

Routine gravitySystem::fadeBodyColor(bool toPowerColor)
{
    if (!playerRenderer) co_return;

    powerColor = toPowerColor ? originalPowerColor : Color::white;
    // Slots are shared by both lists, so a renderer with fewer materials than flags would be read
    // past its end.
    if (playerRenderer->materialCount() < materialToChange.size()) co_return;

    // Lasts about a second. Each pass blends from the material's present colour, so a fade that
    // replaces another one starts without a jump.
    for (float progress = 0; progress < 1;) {
        progress += Time::delta();
        for (int slot = 0; slot < materialToChange.size(); ++slot) {
            if (!materialToChange[slot]) continue;

            const Ref<Material> material = playerRenderer->material(slot);
            if (material->hasProperty("_Color"))
                material->setColor(Color::lerp(material->color(), powerColor, progress));
        }
        co_await Wait::nextFrame();
    }
}

void gravitySystem::setMeshCharacter(Ref<SkinnedMeshRenderer> currentMeshCharacter)
{
    // Null is ignored, and the previous renderer stays in use.
    if (currentMeshCharacter) playerRenderer = currentMeshCharacter;
}

void gravitySystem::updateArrow()
{
    const bool gravityChanged = powerActivated || searchingSurface || !isUsingRegularGravity();
    if (!gravityArrowCurrentlyActive) {
        if (gravityChanged) setGravityArrowState(true);
        return;
    }

    // It stays level in the world however the character is turned, and so keeps showing the regular down.
    const Quat level = Quat::lookRotation(transform()->position().withY(0));
    if (level.eulerAngles() != Vec3::zero) arrow->transform()->setRotation(level);

    if (checkGravityArrowStateActive && !gravityChanged) setGravityArrowState(false);
}

void gravitySystem::setGravityArrowState(bool state)
{
    if (!arrow) return;

    arrow->setActive(state);
    gravityArrowCurrentlyActive = state;
}

void gravitySystem::changeCameraView(bool state)
{
    firstPersonView = state;
    setGravityArrowState(!state);
}

void gravitySystem::updateCursor()
{
    // The object is touched only when the state changes, not on every frame.
    if (cursorActive == choosingDirection) return;

    cursorActive = choosingDirection;
    cursor->setActive(cursorActive);
}

}
