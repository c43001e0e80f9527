/*
 * Pops up a number for each hit or heal and moves it on the player's HUD. `onCreate` joins the
 * registry; `addNewTarget` then makes a hidden marker for a target, and `setDamageInfo` hangs
 * numbers under it, each moved and finally destroyed by a routine of its own. Meanwhile
 * `onPhysicsStep` keeps the markers over their targets, forgets numbers whose widgets are gone and
 * drops targets that are finished. `containsNumberToShow` links the two sides: a new number sets
 * it, and `follow` clears it after the last one.
 */
#include "damage/display/playerDamageOnScreenInfoSystem.h"

#include "camera/rig/playerCamera.h"
#include "core/utilities/TVN_Utils.h"
#include "damage/display/hudMarkers.h"

namespace Torvane {

namespace {

std::string digitsOf(float amount)
{
    // Amounts from 1 up get no decimals and smaller ones get one. A hit of 0.04 is raised to 0.1
    // so that it does not read as zero, while an amount of exactly 0 stays 0.
    constexpr float least = 0.1f;
    return amount >= 1 ? toText(amount, 0) : toText(amount > 0 ? std::max(amount, least) : amount, 1);
}

}

void playerDamageOnScreenInfoSystem::onCreate()
{
    damageOnScreenInfoManager = TVN_Utils::findOrCreateMainManager<damageOnScreenInfoSystem>(mainManagerName);
    // Without a registry the flag goes off, and `onPhysicsStep` then does nothing.
    if (damageOnScreenInfoManager)
        damageOnScreenInfoManager->addNewPlayer(this);
    else
        showDamageActive = false;
}

void playerDamageOnScreenInfoSystem::addNewTarget(const targetInfo& registered)
{
    // The panel is searched for once, at the first target. If that fails, this and later targets
    // are turned away below, unless `damageNumberParent` is set in the meantime.
    if (!std::exchange(mainPanelParentChecked, true) && !damageNumberParent)
        damageNumberParent = findHudPanel(playerGameObject, mainPanelName);
    if (!damageNumberParent) return;

    // The marker, the canvas group and the list of numbers belong to this player, so they go into
    // a copy of the registered record.
    const Shared<targetInfo> target = share(registered);
    target->targetRectTransform = addMarker(damageNumberTargetParent, damageNumberParent);
    // Room for the numbers of a burst of hits, so that a hit allocates no more than its own number: a beam can hit
    // every frame, and a number lives through its rise, its fall and the frame that ends each, past half a second.
    constexpr int expectedNumbersAtOnce = 64;
    target->targetRectTransform->reserveChildren(target->targetRectTransform->childCount() + expectedNumbersAtOnce);
    target->damageNumberInfoList.reserve(expectedNumbersAtOnce);
    if (placeMarkAboveDamagedTargets) target->targetRectTransform->getComponent<Graphic>()->setEnabled(true);
    // Left empty otherwise, which makes `showMarker` switch the whole object instead.
    if (useCanvasGroupOnIcons) target->mainCanvasGroup = target->targetRectTransform->getComponent<CanvasGroup>();
    setMarkerState(*target, false);
    targetInfoList.add(target);
}

Shared<playerDamageOnScreenInfoSystem::targetInfo> playerDamageOnScreenInfoSystem::findTarget(int objectID) const
{
    return targetInfoList.find([&](const auto& target) { return target->ID == objectID; });
}

void playerDamageOnScreenInfoSystem::removeElementFromList(int objectID)
{
    const Shared<targetInfo> target = findTarget(objectID);
    if (!target) return;

    // The marker may be gone already, as its loss is one of the reasons for which `onPhysicsStep`
    // removes a target. Destroying it takes the numbers under it along.
    if (target->targetRectTransform) destroy(target->targetRectTransform->object());
    targetInfoList.remove(target);
}

void playerDamageOnScreenInfoSystem::removeElementFromListByPlayer(int objectID)
{
    if (damageOnScreenInfoManager)
        damageOnScreenInfoManager->removeElementFromTargetListCalledByPlayer(objectID, playerGameObject);
    // An ID that is no longer in the list is ignored, so it does not matter if the target has
    // already been removed here.
    removeElementFromList(objectID);
}

void playerDamageOnScreenInfoSystem::setDamageInfo(int objectID, const damageOnScreenInfoSystem::amountInfo& change)
{
    const Shared<targetInfo> target = findTarget(objectID);
    // Once dead, a target shows nothing more until a change leaves it with health above zero,
    // which also clears `isDead` at the end. The killing blow itself still shows, because `isDead`
    // is set only after its number has started.
    if (!target || (target->isDead && change.healhtAmount <= 0)) return;

    Color color = change.isDamage ? damageColor : healColor;
    std::string text = digitsOf(change.amount);
    // A random colour no longer tells damage from healing, so a sign does: damage of 12 reads
    // "-12".
    if (useRandomColor) {
        color = {Random::value(), Random::value(), Random::value(), randomColorAlpha};
        text.insert(0, change.isDamage ? "-" : "+");
    }

    const Shared<damageOnScreenInfoSystem::damageNumberInfo> number = addNumber(*target, text, color);
    // The critical word sets off before the number it comes with.
    if (change.criticalDamageProbability == 1) {
        const Shared<damageOnScreenInfoSystem::damageNumberInfo> word =
            addNumber(*target, criticalDamageText, damageColor);
        word->damageNumberText->bold = true;
        // The word takes the opposite direction, so with `useProjectileDirection` the two fly
        // apart. It counts as damage whatever the change is, since only damage follows that
        // direction.
        startMotion(*target, *word, true, -change.direction.xy());
    }
    startMotion(*target, *number, change.isDamage, change.direction.xy());
    target->isDead = change.healhtAmount <= 0;
}

Shared<damageOnScreenInfoSystem::damageNumberInfo>
playerDamageOnScreenInfoSystem::addNumber(targetInfo& target, const std::string& text, Color color)
{
    // As a child of the marker, the number goes along with the target while its routine moves it
    // relative to the marker.
    const Ref<RectTransform> number = addMarker(damageNumberText, target.targetRectTransform);
    // The template may be kept switched off, so the copy is switched on explicitly.
    number->object()->setActive(true);

    const auto label = number->getComponent<Text>();
    label->setText(text);
    label->setColor(color);

    const auto entry = share(damageOnScreenInfoSystem::damageNumberInfo{label, number, {}});
    target.damageNumberInfoList.add(entry);
    target.containsNumberToShow = true;
    return entry;
}

void playerDamageOnScreenInfoSystem::startMotion(const targetInfo& target,
                                                 damageOnScreenInfoSystem::damageNumberInfo& number, bool isDamage,
                                                 Vec2 direction)
{
    number.movementRoutine =
        startRoutine(moveNumber(number.damageNumberRectTransform, target.target, isDamage, direction));
}

Routine playerDamageOnScreenInfoSystem::moveNumber(Ref<RectTransform> number, Ref<Transform> target, bool isDamage,
                                                   Vec2 direction)
{
    float length = movementAmount;
    float radius = maxRadiusToInstantiate;
    if (checkDistanceToTarget && target) {
        // With `movementAmount` 100 and a multiplier of 2, a target 20 away shortens the rise by
        // 40 to 60. The absolute value keeps the length from going negative: at 70 away, 100 - 140
        // gives 40.
        const float shortening =
            Vec3::distance(playerGameObject->transform()->position(), target->position()) * distanceMultiplierAmount;
        length = Math::abs(length - shortening);
        radius = Math::abs(radius - shortening);
    }
    // Scatters the starting points, so that numbers from quick hits do not lie on top of each
    // other. Numbers that fly off at random spread by themselves and start at the centre.
    if (!useRandomDirection)
        number->setAnchoredPosition(number->anchoredPosition() + Random::insideUnitCircle() * radius);

    Vec2 heading = useRandomDirection ? getRandomDirection() : Vec2::up;
    // For damage the projectile's direction wins over the random one, but `useRandomDirection`
    // still decides below whether the number falls. The heading is not normalised here, so its
    // length scales the travel: (0.5, 0.5) covers about 0.71 of `length`.
    if (isDamage && useProjectileDirection) heading = direction;

    const Vec2 peak = number->anchoredPosition() + heading * length;
    co_await moveTowards(number, peak);

    // The number can be destroyed during the wait, for instance with its target's marker, so it is
    // tested again after each leg.
    if (number && !useRandomDirection) {
        // With a length of 50 and `downMovementAmount` 2, a number that rose straight up by 50
        // falls 100 and ends 50 below its start.
        const Vec2 bottom = number->anchoredPosition() + Vec2::down * (length * downMovementAmount);
        co_await moveTowards(number, bottom);
    }
    if (number) destroy(number->object());
}

/// One move a frame: a leg that arrives ends in the next frame, where the next leg makes its first move.
Routine playerDamageOnScreenInfoSystem::moveTowards(Ref<RectTransform> number, Vec2 goal) const
{
    for (bool going = true; going;) {
        going = stepTowards(number, goal);
        co_await Wait::nextFrame();
    }
}

/// Tells whether there is further to go.
bool playerDamageOnScreenInfoSystem::stepTowards(Ref<RectTransform> number, Vec2 goal) const
{
    constexpr float closeEnough = 0.1f;
    // A speed of zero would never reach the goal, so the leg ends at once and the number still
    // gets to its destruction.
    if (!number || movementSpeed <= 0) return false;

    number->setAnchoredPosition(Vec2::moveTowards(number->anchoredPosition(), goal, movementSpeed * Time::delta()));
    return Vec2::distance(number->anchoredPosition(), goal) > closeEnough;
}

void playerDamageOnScreenInfoSystem::onPhysicsStep()
{
    // Pausing stops only the markers and the clearing of lists; numbers already under way keep
    // moving in their routines.
    if (!showDamageActive || showDamagePaused) return;

    for (const auto& target : targetInfoList) {
        // A dead target stays until its last number has gone. One whose object has vanished is
        // removed at once, numbers and all.
        const bool finished = !target->containsNumberToShow && target->isDead && target->removeDamageInScreenOnDeath;
        if (finished || !target->target || !target->targetRectTransform)
            removeElementFromListByPlayer(target->ID);
        else if (target->containsNumberToShow)
            follow(*target);
        else
            setMarkerState(*target, false);
    }
}

void playerDamageOnScreenInfoSystem::follow(targetInfo& target)
{
    const HudProjection hud(*mainPlayerCamera, mainCamera);
    const HudProjection::Point point = hud.project(target.target->position() + target.iconOffset);
    // Behind the camera the marker is hidden and keeps its last place, as the projected point is
    // of no use there.
    setMarkerState(target, point.inFront);
    if (point.inFront) hud.place(*target.targetRectTransform, point);

    // `moveNumber` destroys the widget but leaves the entry, which is dropped here. When none is
    // left, the next step hides the marker.
    target.damageNumberInfoList.removeIf([](const auto& number) { return !number->damageNumberRectTransform; });
    target.containsNumberToShow = !target.damageNumberInfoList.empty();
}

void playerDamageOnScreenInfoSystem::setMarkerState(targetInfo& target, bool state)
{
    showMarker(*target.targetRectTransform->object(), target.mainCanvasGroup, state);
    target.iconActive = state;
}

}
