/*
 * Decides what a turret regards as hostile and when it reacts. Trigger contacts, faction alerts
 * and incoming shots fill the enemies list; each update picks the nearest entry, checks that it
 * still counts and tests sight, angle and distance before raising onSpotted. A suspect goes
 * through a slower path: the head has to rest on it for a while before it joins the same list. The
 * turret itself hears of changes through messages sent by name, and onSpotted falls again only
 * once enemies is empty.
 */
#include "ai/turrets/manageAITarget.h"

#include "ai/factions/characterFactionManager.h"
#include "character/body/characterStateIconSystem.h"
#include "character/controller/playerController.h"
#include "character/playerComponentsManager.h"
#include "core/objects/checkCollisionType.h"
#include "damage/applying/applyDamage.h"
#include "damage/health/health.h"
#include "devices/hacking/enemyHackPanel.h"
#include "ui/map/mapObjectInformation.h"
#include "vehicles/manager/vehicleHUDManager.h"

namespace Torvane {

namespace {

/// Rate of the sensor head's turn toward what it watches, per second.
constexpr float headTurnRate = 10;

// An object with a playerComponentsManager gets that manager's answer even when it is null.
// factionOf differs: it falls back to the component on the object itself.
Ref<playerController> controllerOf(const Ref<SceneObject>& target)
{
    if (!target) return {};
    if (const auto components = target->getComponent<playerComponentsManager>())
        return components->getPlayerController();
    return target->getComponent<playerController>();
}

Ref<characterFactionManager> factionOf(const Ref<SceneObject>& target)
{
    if (!target) return {};
    if (const auto components = target->getComponent<playerComponentsManager>())
        if (components->getCharacterFactionManager()) return components->getCharacterFactionManager();
    return target->getComponent<characterFactionManager>();
}

/// Where to aim at a target; its own position when it names no place to be shot at.
Ref<Transform> aimPointOf(const Ref<SceneObject>& target)
{
    const auto place = applyDamage::getPlaceToShoot(target);
    return place ? place : target->transform();
}

bool isSelfOrChild(const Ref<SceneObject>& hit, const Ref<SceneObject>& target)
{
    return hit && target && (hit == target || hit->transform()->isChildOf(target->transform()));
}

}

void manageAITarget::onStart()
{
    // The starting radius is the floor for the widened trigger in targetAdquired, and the value
    // closestTarget restores when the last enemy is gone.
    if (fovTrigger) originalFOVRadius = fovTrigger->radius();
    // Room for the targets of a fight, so that spotting them is no allocation in the middle of one.
    enemies.reserve(expectedTargets);
    notEnemies.reserve(expectedTargets);
    fullEnemyList.reserve(expectedTargets);
    if (object()->tag() == "friend" && hackDevice && hackDevice->activeSelf()) hackDevice->setActive(false);
}

void manageAITarget::setAIStateToDead()
{
    setEnabled(false);
}

bool manageAITarget::onTargetLayer(const Ref<SceneObject>& target) const
{
    return target && layerToCheckTargets.contains(target->layer());
}

bool manageAITarget::canCheckSuspect(int suspectLayer) const
{
    return layerToCheckTargets.contains(suspectLayer);
}

// ---- Lists ----

void manageAITarget::enemyDetected(Ref<SceneObject> col)
{
    if (checkCharacterFaction(col, false)) addEnemy(col);
}

void manageAITarget::enemyLost(Ref<SceneObject> col)
{
    removeEnemy(col);
}

// Keeps two lists without duplicates: enemies holds the current candidates, while fullEnemyList
// remembers whoever was once added.
void manageAITarget::addEnemy(Ref<SceneObject> enemy)
{
    if (!enemy) return;
    if (!enemies.contains(enemy)) enemies.add(enemy);
    if (!fullEnemyList.contains(enemy)) fullEnemyList.add(enemy);
}

// The target stays in fullEnemyList, so checkCharacterFaction calls it hostile at once when it
// comes back, without asking the factions.
void manageAITarget::removeEnemy(Ref<SceneObject> enemy)
{
    if (factionManager) factionManager->removeDetectedEnemyFromFaction(enemy);
    enemies.remove(enemy);
}

void manageAITarget::addNotEnemey(Ref<SceneObject> notEnemy)
{
    if (notEnemy && factionOf(notEnemy) && !notEnemies.contains(notEnemy)) notEnemies.add(notEnemy);
}

void manageAITarget::removeNotEnemy(Ref<SceneObject> notEnemy)
{
    if (notEnemy && factionOf(notEnemy)) notEnemies.remove(notEnemy);
}

// Answers from memory first, then from the character's own faction, and last from the driver of a
// vehicle. Without a factionManager only the remembered ones are hostile. It is no pure query: for
// a driven vehicle it raises targetIsDriving, which checkSuspect reads and clears.
bool manageAITarget::checkCharacterFaction(Ref<SceneObject> character, bool damageReceived)
{
    if (!character) return false;
    if (fullEnemyList.contains(character)) return true;

    const auto judge = [&](const Ref<characterFactionManager>& other) {
        if (!factionManager) return false;
        return damageReceived ? factionManager->isAttackerEnemy(other->factionName)
                              : factionManager->isCharacterEnemy(other->factionName);
    };

    if (const auto faction = factionOf(character)) return judge(faction);

    // A vehicle is seen by its body's parts, whose receivers answer for its hub.
    if (const auto vehicle = applyDamage::getVehicleHUDManager(character)) {
        // A vehicle has no side of its own, so one that nobody drives is no enemy.
        if (!vehicle->isBeingDriven) return false;
        const auto driver = vehicle->getCurrentDriver();
        const auto driverFaction = factionOf(driver);
        if (!driverFaction) return false;
        targetIsDriving = true;
        return judge(driverFaction);
    }
    return false;
}

// Shots change nothing once a target is spotted. Before that, hasBeenAttacked lets closestTarget
// accept a target outside the vision angle and keeps crouching from hiding it, though the sight
// ray still has to reach it when that check is on.
void manageAITarget::checkShootOrigin(Ref<SceneObject> attacker)
{
    if (onSpotted || !checkCharacterFaction(attacker, true)) return;
    addEnemy(attacker);
    if (factionManager) factionManager->addDetectedEnemyFromFaction(attacker);
    hasBeenAttacked = true;
}

void manageAITarget::enemyAlert(Ref<SceneObject> target)
{
    enemyDetected(target);
    // Works like hasBeenAttacked in closestTarget: it waives the vision angle and the crouch test,
    // and is lowered when a target with a player controller is accepted.
    enemyAlertActive = true;
}

// Judges the known non-enemies again, so that one whose standing changed while inside the trigger
// is picked up without having to enter anew.
void manageAITarget::checkCharactersAroundAI()
{
    const auto around = notEnemies;
    for (const auto& notEnemy : around) enemyDetected(notEnemy);
}

// Treats the object as if it had just entered the view trigger; one without a Collider is ignored.
void manageAITarget::checkPossibleTarget(Ref<SceneObject> objectToCheck)
{
    if (!objectToCheck) return;
    if (const auto collider = objectToCheck->getComponent<Collider>()) checkTriggerInfo(collider, true);
}

// ---- View trigger ----

void manageAITarget::onTriggerEnter(Ref<Collider> other)
{
    checkTriggerInfo(other, true);
}

void manageAITarget::onTriggerExit(Ref<Collider> other)
{
    checkTriggerInfo(other, false);
}

void manageAITarget::checkTriggerInfo(Ref<Collider> col, bool isEnter)
{
    const auto target = col->object();
    if (!onTargetLayer(target)) return;
    // A pause blocks entries only. Exits still go through, or targets that left during the pause
    // would remain listed.
    if (isEnter && paused) return;

    if (checkCharacterFaction(target, false)) {
        if (isEnter) {
            enemyDetected(target);
        } else {
            enemyLost(target);
            // A faction's alert names a vehicle by its root, which no trigger reports: it leaves with its part.
            if (const auto vehicle = applyDamage::getVehicleHUDManager(target); vehicle && vehicle->object() != target)
                enemyLost(vehicle->object());
        }
    } else if (isEnter) {
        addNotEnemey(target);
    } else {
        removeNotEnemy(target);
    }
}

// ---- Sight ----

bool manageAITarget::checkIfTargetIsPhysicallyVisible(Ref<SceneObject> targetToCheck, bool checkingSuspect)
{
    // The aim point is placeToShoot if one is set, then the target's own place to be shot at, then
    // one unit above its position. A ray that meets nothing counts as not visible.
    if (!targetToCheck) return false;
    const Vec3 base = transform()->position() + transform()->up();
    Vec3 aimPoint;
    if (placeToShoot)
        aimPoint = placeToShoot->position();
    else if (const auto place = applyDamage::getPlaceToShoot(targetToCheck))
        aimPoint = place->position();
    else
        aimPoint = targetToCheck->transform()->position() + targetToCheck->transform()->up();

    const Vec3 direction = aimPoint - base;
    // direction is not normalized here, so the radius acts as a share of the distance: 0.2 with a
    // target 10 units away starts the ray 2 units out. Colliders nearer than that cannot block it.
    const Vec3 origin = base + direction * checkIfTargetIsPhysicallyVisibleRadius;
    // targetIsVehicle is read and not worked out here, so callers set it before asking. It chooses
    // between matching the target's own hierarchy and asking the vehicle whether the hit surface
    // belongs to it.
    const auto vehicle = targetIsVehicle ? applyDamage::getVehicleHUDManager(targetToCheck) : Ref<vehicleHUDManager>();

    RaycastHit hit;
    // Trigger volumes do not hide what lies behind them.
    if (!Physics::raycast(origin, direction.normalized(), hit, Math::infinity, layerToCheckRaycastToViewTarget,
                          Triggers::ignore))
        return false;
    const auto hitObject = hit.collider->object();

    bool visible = false;
    if (!targetIsVehicle)
        visible = isSelfOrChild(hitObject, targetToCheck);
    else if (vehicle)
        visible = (checkingSuspect && vehicle->object() == targetToCheck) ||
                  vehicle->checkIfDetectSurfaceBelongToVehicle(hit.collider);
    if (visible) currentObjectDetectedByRaycast = hitObject;
    return visible;
}

// ---- Suspects ----

void manageAITarget::checkSuspect(Ref<SceneObject> currentSuspect)
{
    if (!onTargetLayer(currentSuspect) || !checkCharacterFaction(currentSuspect, false)) return;
    // One suspect at a time: a new one is not taken up while another is being checked or a target
    // is already spotted.
    if (onSpotted || checkingThreat) return;

    // Has to precede the visibility test below, which relies on targetIsVehicle.
    if (targetIsDriving || applyDamage::isVehicle(currentSuspect)) {
        targetIsDriving = false;
        targetIsVehicle = true;
    }
    if (!checkRaycastToViewTarget || checkIfTargetIsPhysicallyVisible(currentSuspect, true)) {
        posibleThreat = currentSuspect;
        hacking = false;
        checkingThreat = true;
    }
}

void manageAITarget::cancelCheckSuspect(Ref<SceneObject> col)
{
    if (!checkCharacterFaction(col, false) || onSpotted || !checkingThreat) return;
    placeToShoot = nullptr;
    posibleThreat = nullptr;
    checkingThreat = false;
    timeToCheck = 0;
    threatInfoStored = false;
    // Reaches AITurret by method name, where it amounts to setOnSpottedState(false). Renaming that
    // method there would cut the link without a compile error.
    object()->callByName("cancelCheckSuspectTurret");
    disableStateIcon();
}

// Drops the suspect when it has ceased to exist or was out of the head's aim for too long. Unlike
// cancelCheckSuspect it sends no message to the turret.
void manageAITarget::resetCheckThreatValues()
{
    placeToShoot = nullptr;
    posibleThreat = nullptr;
    checkingThreat = false;
    timeToCheck = 0;
    timeWithoutThreatFound = 0;
    threatInfoStored = false;
    disableStateIcon();
}

void manageAITarget::setStateIcon(const std::string& stateName)
{
    if (characterStateIconManager) characterStateIconManager->setCharacterStateIcon(stateName);
}

void manageAITarget::disableStateIcon()
{
    if (characterStateIconManager) characterStateIconManager->disableCharacterStateIcon();
}

// ---- Frame ----

void manageAITarget::onUpdate()
{
    if (hacking || paused) return;

    // Runs first because it can raise or lower onSpotted and change placeToShoot, which decide
    // what the head follows in this same frame.
    closestTarget();
    if (onSpotted)
        lootAtTarget(placeToShoot);
    else if (checkingThreat)
        updateSuspect();
}

// Two clocks run against each other: timeToCheck while the head's ray rests on the suspect,
// timeWithoutThreatFound while it rests on something else. Neither goes back to zero when the
// other advances. With a limit of 3 seconds, 2 seconds on the suspect, 1 off and a little over 1
// on again make it an enemy.
void manageAITarget::updateSuspect()
{
    if (!posibleThreat) {
        resetCheckThreatValues();
        return;
    }
    if (!placeToShoot) {
        if (applyDamage::checkIfDead(posibleThreat)) {
            cancelCheckSuspect(posibleThreat);
            return;
        }
        placeToShoot = aimPointOf(posibleThreat);
    }

    // Done once per suspect, so the controller is not looked up and the icon not set again in
    // every frame.
    if (!threatInfoStored) {
        currentPlayerController = controllerOf(posibleThreat);
        if (!currentPlayerController || currentPlayerController->isCharacterVisibleToAI())
            setStateIcon(wonderingCharacterStateName);
        threatInfoStored = true;
    }

    if (placeToShoot) lootAtTarget(placeToShoot);
    if (!rayCastPosition) return;

    RaycastHit hit;
    // The ray follows the head's real heading, so time counts for the suspect only after the head
    // has turned to it. When nothing at all is hit, both clocks stand still.
    if (!Physics::raycast(rayCastPosition->position(), rayCastPosition->forward(), hit, Math::infinity, layerMask))
        return;
    if (isSelfOrChild(hit.collider->object(), posibleThreat))
        timeToCheck += Time::delta();
    else
        timeWithoutThreatFound += Time::delta();

    if (timeToCheck > timeToCheckSuspect) {
        timeToCheck = 0;
        checkingThreat = false;
        threatInfoStored = false;
        // This only makes the suspect a candidate. onSpotted is still raised by closestTarget,
        // which applies its own sight and angle tests from the next update on.
        addEnemy(posibleThreat);
        posibleThreat = nullptr;
        disableStateIcon();
    }
    if (timeWithoutThreatFound > timeToCheckSuspect) resetCheckThreatValues();
}

void manageAITarget::lootAtTarget(Ref<Transform> objective)
{
    if (!objective || !rayCastPosition) return;
    const Vec3 direction = objective->position() - rayCastPosition->position();
    // Two points in almost the same place give no usable direction for lookRotation.
    if (direction.lengthSquared() < 1e-10f) return;
    const Quat goal = Quat::lookRotation(direction, transform()->up());
    // Covers a share of the remaining angle per frame: at 60 frames a second that is a sixth, so a
    // 30 degree gap shrinks by 5 degrees, then by about 4.2, and the turn slows as it closes.
    rayCastPosition->setRotation(Quat::slerp(rayCastPosition->rotation(), goal, Time::delta() * headTurnRate));
}

// Chooses the nearest candidate, drops it if it is dead, driving or an empty vehicle, and then,
// while nothing is spotted yet, decides whether it is noticed. A dropped candidate ends the frame,
// and the next update looks for another.
void manageAITarget::closestTarget()
{
    if (enemies.empty()) {
        // The guard makes the stand-down below happen once, on the change from spotted to no
        // enemies left.
        if (!onSpotted) return;
        placeToShoot = nullptr;
        enemyToShoot = nullptr;
        previousEnemy = nullptr;
        onSpotted = false;
        if (fovTrigger) fovTrigger->setRadius(originalFOVRadius);
        if (viewTrigger) viewTrigger->object()->setActive(true);
        hackFailed = false;
        object()->callByName("setOnSpottedState", false);
        if (useEventsOnSpotted) eventOnNoTargetsToAttack();
        return;
    }

    const Vec3 position = transform()->position();
    Ref<SceneObject> best;
    float bestDistance = Math::infinity;
    for (int i = 0; i < enemies.size(); i++) {
        if (!enemies[i]) {
            // The scan goes on from the second entry of the shortened list, so that the entry now first is passed
            // over until the next frame.
            enemies.removeAt(i);
            i = 0;
            continue;
        }
        const float distance = Vec3::distance(position, enemies[i]->transform()->position());
        if (distance < bestDistance) {
            bestDistance = distance;
            best = enemies[i];
        }
    }
    if (!best) return;

    enemyToShoot = best;
    // Controller and vehicle are looked up only when the target changes, and are reused while it
    // stays the same.
    differentEnemy = enemyToShoot != previousEnemy;
    if (!placeToShoot || differentEnemy) placeToShoot = aimPointOf(enemyToShoot);

    if (applyDamage::checkIfDead(enemyToShoot)) {
        removeEnemy(enemyToShoot);
        return;
    }

    if (differentEnemy) currentPlayerController = controllerOf(enemyToShoot);
    if (currentPlayerController) {
        // A character at the wheel is dropped because the vehicle is the target then:
        // checkCharacterFaction judges that by its driver.
        if (currentPlayerController->driving) {
            removeEnemy(enemyToShoot);
            targetIsCharacter = false;
            return;
        }
        targetIsCharacter = true;
        targetIsVehicle = false;
    } else {
        if (differentEnemy) currentVehicleHUDManager = applyDamage::getVehicleHUDManager(enemyToShoot);
        if (currentVehicleHUDManager) {
            if (!currentVehicleHUDManager->isBeingDriven) {
                removeEnemy(enemyToShoot);
                return;
            }
            targetIsCharacter = false;
            targetIsVehicle = true;
        } else {
            targetIsCharacter = false;
        }
    }

    // Stored only after the checks above, so a candidate dropped by them still counts as new if it
    // is chosen again.
    previousEnemy = enemyToShoot;
    // Once something is spotted, sight and angle are no longer tested. Cover does not end the
    // alert; the target has to leave the enemies list.
    if (onSpotted) return;

    seeingCurrentTarget = !checkRaycastToViewTarget || checkIfTargetIsPhysicallyVisible(enemyToShoot, false);
    if (!seeingCurrentTarget) return;

    const Vec3 forward = rayCastPosition ? rayCastPosition->forward() : transform()->forward();
    const float angle = Vec3::angle(forward, enemyToShoot->transform()->position() - position);

    // visionRange is the full width of the cone: 90 accepts targets up to 45 degrees to either
    // side of the head's forward direction.
    if (angle < visionRange / 2 || hasBeenAttacked || enemyAlertActive || ignoreVisionRangeActive) {
        if (currentPlayerController) {
            // Crouching hides a player only from an unsuspecting turret; a failed hack, a suspect
            // being checked, an alert or an attack each cancel it. The return leaves these flags
            // up, so they still hold in the next frame.
            const bool crouchHides = currentPlayerController->crouching && !hackFailed && !checkingThreat &&
                                     !enemyAlertActive && !hasBeenAttacked;
            if (crouchHides || !currentPlayerController->isCharacterVisibleToAI()) return;
            hasBeenAttacked = false;
            enemyAlertActive = false;
            hackFailed = false;
        }
        targetAdquired();
    } else if (bestDistance < minDistanceToAdquireTarget) {
        // A target with no controller of its own (a driven vehicle) answers through its driver, if it has one.
        auto controller = currentPlayerController;
        if (!controller && currentVehicleHUDManager)
            controller = controllerOf(currentVehicleHUDManager->getCurrentDriver());
        const bool visible = !controller || controller->isCharacterVisibleToAI();
        // Outside the cone nearness is enough, and crouching is not asked about. A target without
        // a controller counts as visible.
        if (visible || allowDetectionWhenTooCloseEvenNotVisible) targetAdquired();
    }
}

void manageAITarget::targetAdquired()
{
    onSpotted = true;
    if (fovTrigger) {
        const float distance = Vec3::distance(transform()->position(), enemyToShoot->transform()->position());
        // Widened so that a target stepping back a little does not leave the trigger at once. With
        // an original radius of 10 and 5 extra, a target 12 away gives 17, while one 3 away leaves
        // it at 10.
        fovTrigger->setRadius(std::max(distance + extraFieldOfViewRadiusOnSpot, originalFOVRadius));
    }
    // Off for as long as a target is spotted; closestTarget switches it on again when the enemies
    // run out.
    if (viewTrigger) viewTrigger->object()->setActive(false);
    object()->callByName("setOnSpottedState", true);
    if (factionManager) factionManager->addDetectedEnemyFromFaction(enemyToShoot);
    setStateIcon(surprisedCharacterStateName);
    if (alertFactionOnSpotted && factionManager)
        factionManager->alertFactionOnSpotted(alertFactionRadius, enemyToShoot, transform()->position());
    if (useEventsOnSpotted) eventOnSpotted();
}

// ---- Hacking ----

void manageAITarget::setHackResult(bool state)
{
    hacking = false;
    if (!state) {
        // From now on crouching no longer hides a player, until a target with a player controller
        // is accepted or the alert ends.
        hackFailed = true;
        return;
    }
    if (hackDevice)
        if (const auto panel = hackDevice->getComponent<enemyHackPanel>()) panel->disablePanelHack();
    object()->setTag("friend");
    if (factionManager) factionManager->changeCharacterToFaction(factionToChangeName);
    if (const auto marker = object()->getComponent<mapObjectInformation>()) marker->addMapObject("Friend");
    if (const auto turretHealth = object()->getComponent<health>()) turretHealth->hacked();
    // The lists were judged under the old faction, and fullEnemyList would go on marking its
    // entries as hostile. If a target was spotted, the next active update finds enemies empty and
    // stands the turret down.
    enemies.clear();
    notEnemies.clear();
    fullEnemyList.clear();
}

}
