/*
 * Shows the player being wounded: the damage image darkens with lost health, and markers point to
 * the attackers. A hit opens the panel through `beginWound`, each physics step then updates image
 * and markers until `checkEndOfWound` turns wounding into healing, and `fadeOut` closes the panel.
 * The flags `wounding` and `healWounds` carry this state from step to step.
 */
#include "damage/display/damageScreenSystem.h"

#include "camera/rig/playerCamera.h"
#include "damage/display/hudMarkers.h"
#include "damage/health/health.h"

namespace Torvane {

void damageScreenSystem::onStart()
{
    if (usedByAI) return;
    if (damageImage) damageImage->setColor(damageColor);
    if (checkHealthAmountOnStart) checkHealthState();
}

void damageScreenSystem::checkHealthState()
{
    // Starting below full health is treated as a hit, without noting an attacker.
    if (healtManager->getCurrentHealthAmount() < healtManager->getMaxHealthAmount()) beginWound(true);
}

void damageScreenSystem::setDamageDir(Ref<SceneObject> enemy, bool showDamageImageValue)
{
    // While the screen is off nothing would hide the panel again, so a hit shows nothing.
    if (usedByAI || !damageScreenEnabled) return;
    if (showAllDamageDirections) noteAttacker(enemy);
    beginWound(showDamageImageValue);
}

void damageScreenSystem::beginWound(bool withImage)
{
    lastTimeWounded = Time::now();
    showDamageImage = withImage;
    wounding = true;
    // A hit ends the healing, so that the fade does not undo the wound's colour, nor close its panel.
    healWounds = false;
    damageScreen->setActive(true);
}

void damageScreenSystem::noteAttacker(Ref<SceneObject> enemy)
{
    // Only a hit without an attacker sets the mark, and only a hit by one already shown clears it.
    if (!enemy) noAttackerFound = true;
    // Each attacker has one entry, so repeated hits reuse its markers instead of stacking new
    // ones.
    Shared<damageInfo> indicator = enemiesDamageList.find([&](const auto& entry) { return entry->enemy == enemy; });
    if (indicator) {
        noAttackerFound = false;
    } else {
        // The arrow is for an attacker out of view and the other marker for one on screen;
        // `pointAt` switches between them.
        const Ref<RectTransform> arrow = addMarker(damageDirectionIcon, damageScreen->transform());
        const Ref<RectTransform> marker = addMarker(damagePositionIcon, damageScreen->transform());
        indicator = share(damageInfo{enemy, arrow->object(), marker->object(), marker});
        enemiesDamageList.add(indicator);
    }
    // Every hit restarts the time for which this attacker's markers stay.
    indicator->woundTime = Time::now();
}

void damageScreenSystem::onPhysicsStep()
{
    if (usedByAI || !damageScreenEnabled) return;

    if (wounding) {
        if (showDamageImage) darken();
        if (showDamageDirection) updateIndicators();
        checkEndOfWound();
    }
    // Tested after `checkEndOfWound`, so a wound that ends in this step begins to fade in the same
    // step.
    if (healWounds || (wounding && showAllDamageDirections && enemiesDamageList.empty())) fadeOut();
}

void damageScreenSystem::darken()
{
    const float alpha = damageImage->color().a;
    const float maximum = healtManager->getMaxHealthAmount();
    // The share of health lost is the opacity aimed for: 30 of 100 left gives 0.7. A maximum of
    // zero counts as everything lost, which avoids the division.
    const float healthLost = maximum > 0 ? 1 - healtManager->getCurrentHealthAmount() / maximum : 1;
    // Moves part of the way each step, scaled by the step's length. Once the opacity reaches
    // `maxAlphaDamage` it is held there, so with a limit of 0.5 the 0.7 above is not reached.
    damageImage->setAlpha(alpha < maxAlphaDamage ? Math::lerp(alpha, healthLost, fadeToDamageColorSpeed * Time::delta())
                                                 : maxAlphaDamage);
}

void damageScreenSystem::updateIndicators()
{
    const HudProjection hud(*mainPlayerCamera, mainCamera);
    for (const auto& indicator : enemiesDamageList) {
        // Damage the player did to himself, or an attacker that no longer exists, loses its
        // markers at the next update. Others keep theirs until `timeToStartToHeal` has passed
        // since their last hit.
        const bool isAttacker = indicator->enemy && indicator->enemy != playerGameObject;
        if (isAttacker && Time::now() <= indicator->woundTime + timeToStartToHeal) {
            pointAt(*indicator, hud);
        } else {
            destroy(indicator->damageDirection);
            destroy(indicator->damagePosition);
            enemiesDamageList.remove(indicator);
        }
    }
}

void damageScreenSystem::pointAt(const damageInfo& indicator, const HudProjection& hud)
{
    const HudProjection::Point point = hud.project(indicator.enemy->transform()->position());
    indicator.damageDirection->setActive(!point.onScreen);

    // The position marker is hidden as soon as its target leaves the view, so that it does not
    // stay at a stale place beside the arrow.
    if (!point.onScreen) {
        indicator.damagePosition->setActive(false);
        indicator.damageDirection->transform()->setLocalRotation(arrowRotation(point));
    } else if (showDamagePositionWhenEnemyVisible) {
        indicator.damagePosition->setActive(true);
        hud.place(*indicator.damagePositionRectTransform, point);
    }
}

Quat damageScreenSystem::arrowRotation(const HudProjection::Point& point) const
{
    // Behind the camera the screen point itself is turned round before the centre is taken off it.
    const bool behind = point.screen.z < 0;
    const Vec2 direction = mainPlayerCamera->isUsingScreenSpaceCamera() ? point.direction()
                           : behind                                     ? -point.screen.xy() - Vec2(Screen::size()) / 2
                                                                        : point.screen.xy() - Vec2(Screen::size()) / 2;
    // `atan2` measures from the right, while an unturned arrow points up, hence the 90 degrees
    // taken off. A direction of (0,1) gives 0, and (1,0) gives -90, a quarter turn clockwise.
    return Quat::euler(0, 0, std::atan2(direction.y, direction.x) * Math::radToDeg - 90);
}

void damageScreenSystem::checkEndOfWound()
{
    const bool canStartToHeal = Time::now() > lastTimeWounded + timeToStartToHeal;
    // With markers for all attackers, the wound lasts until the last marker has gone, and a hit
    // from an unknown source must also wait out its time. Otherwise time alone decides: with a
    // delay of 3, a hit at 10 starts to heal just after 13.
    const bool over =
        showAllDamageDirections ? enemiesDamageList.empty() && (!noAttackerFound || canStartToHeal) : canStartToHeal;
    if (!over) return;

    wounding = false;
    healWounds = true;
}

void damageScreenSystem::fadeOut()
{
    if (showDamageImage) {
        damageImage->setAlpha(std::max(damageImage->color().a - fadeToTransparentSpeed * Time::delta(), 0.0f));
        // The panel stays open until the image is fully transparent, or it would vanish abruptly.
        // At a speed of 0.5, an opacity of 0.7 takes about 1.4 seconds. Without the image the
        // panel closes at once.
        if (damageImage->color().a > 0) return;
    }
    damageScreen->setActive(false);
    healWounds = false;
}

}
