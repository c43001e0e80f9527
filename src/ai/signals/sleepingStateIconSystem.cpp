/*
 * Runs the icons shown while a character sleeps. setSleepState starts a routine that calls
 * updateSleepState once per physics step, and on waking stops it and destroys the icons left. Each
 * step may spawn one icon, then moves, ages, scales, turns and tints those in sleepIconList. The
 * colour progress is shared by all icons, so it follows the sleep and not the age of an icon.
 */
#include "ai/signals/sleepingStateIconSystem.h"
#include "core/utilities/TVN_Utils.h"
#include "damage/health/health.h"

namespace Torvane {

void sleepingStateIconSystem::setSleepState(bool state)
{
    sleepStateActive = state;
    if (state) {
        getComponents();
        transitionColor = 0;
        // Read afresh for each sleep, since the colour change is spread over this length.
        if (healthManager) sleepDuration = healthManager->currentSedateDuration;
        restart(sleepRoutineHandle, sleepRoutine());
        return;
    }
    stopSleepRoutine();
    for (const Shared<sleepIconInfo>& icon : sleepIconList)
        if (icon && icon->iconTransform) destroy(icon->iconTransform->object());
    sleepIconList.clear();
}

void sleepingStateIconSystem::stopSleepRoutine()
{
    stopRoutine(sleepRoutineHandle);
}

void sleepingStateIconSystem::getComponents()
{
    // A known camera also means the attachment below is already done, so later sleeps skip both.
    if (mainCameraTransform) return;
    mainCameraTransform = TVN_Utils::findMainPlayerCameraTransformOnScene();
    if (parentToAttach) {
        transform()->setParent(parentToAttach);
        transform()->setLocalPosition(localOffset);
    }
}

Routine sleepingStateIconSystem::sleepRoutine()
{
    while (true) {
        co_await Wait::physicsStep();
        updateSleepState();
    }
}

void sleepingStateIconSystem::updateSleepState()
{
    const float now = Time::now();
    const float delta = Time::delta();
    // Requiring a positive duration also protects the division at the end of the step.
    const bool fadeColour = changeTextColorToDuration && sleepDuration > 0;

    if (sleepIcon && spawnPosition && now > lastTimeSpawn + spawnRate &&
        sleepIconList.size() < maxNumberOfIconsAtTime) {
        const Ref<SceneObject> copy = instantiate(sleepIcon, spawnPosition->position() + Vec3::up * spawnPositionOffset,
                                                  Quat::identity, spawnPosition);
        auto icon = makeShared<sleepIconInfo>();
        icon->iconTransform = copy->transform();
        icon->spawnTime = now;
        icon->meshText = copy->getComponentInChildren<TextMesh>();
        if (icon->meshText) icon->meshText->setColor(startColor);
        sleepIconList.add(icon);
        lastTimeSpawn = now;
    }

    for (int i = 0; i < sleepIconList.size(); i++) {
        const Shared<sleepIconInfo> icon = sleepIconList[i];
        if (!icon || !icon->iconTransform) {
            // Stepping the index back makes the loop visit the icon that has just moved into this
            // slot.
            sleepIconList.removeAt(i);
            i--;
            continue;
        }
        const Ref<Transform> iconTransform = icon->iconTransform;
        posTargetX = horizontalMovementAmount * std::sin(now * horizontalMovementSpeed);
        // The target is relative to the present position, so it acts as a velocity: with
        // verticalSpeed 1, movementSpeed 2 and a delta of 0.02, the icon rises 0.04 units per
        // step.
        posTarget = iconTransform->position() + iconTransform->right() * posTargetX + Vec3::up * verticalSpeed;
        iconTransform->setPosition(
            Vec3::lerp(iconTransform->position(), posTarget, Math::clamp01(delta * movementSpeed)));

        if (now > icon->spawnTime + lifeTime) {
            destroy(iconTransform->object());
            sleepIconList.removeAt(i);
            // The pass goes on from the second icon of the list.
            i = 0;
        }

        // The icon just expired still takes this step: its object goes at the end of the frame.
        iconTransform->setLocalScale(iconTransform->localScale() + Vec3::one * (increaseSizeSpeed * delta));
        if (mainCameraTransform) {
            directionToCamera = iconTransform->position() - mainCameraTransform->position();
            // An icon exactly at the camera has no direction to look along and keeps its rotation.
            if (directionToCamera.lengthSquared() > 0)
                iconTransform->setRotation(Quat::lookRotation(directionToCamera));
        }
        if (fadeColour && icon->meshText)
            icon->meshText->setColor(Color::lerp(startColor, endColor, Math::clamp01(transitionColor)));
    }

    // For a sleep of 10 seconds and a delta of 0.02 this adds 0.002 per step, reaching endColor
    // after 10 seconds.
    if (fadeColour) transitionColor += delta / sleepDuration;
}

}
