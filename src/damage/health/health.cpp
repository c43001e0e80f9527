/*
 * Brings the object's health into play, looks after it each frame, and passes switches on to the
 * shield, the hit reactions and the ragdoll. The start notes the original values that later calls
 * return to or measure from. Each frame then forgets old projectiles and either regenerates the
 * living or times the resurrection of the dead. Neighbours may be missing, and many of the setters
 * then do nothing.
 */
#include "damage/health/health.h"

#include "character/ragdoll/ragdollActivator.h"
#include "damage/reactions/damageHitReactionSystem.h"
#include "damage/shields/shieldSystem.h"

namespace Torvane {

namespace {

/// Rounds that hit within the 0.3 s that each is remembered, as from a burst or a shotgun's pellets: the list of them
/// has this room from the start, so that the first hit of a fight allocates none for it.
constexpr int projectilesRememberedAtOnce = 16;

}

void health::onStart()
{
    damageFromAttackersReceivedList.reserve(projectilesRememberedAtOnce);
    if (maxHealthAmount == 0) maxHealthAmount = healthAmount;
    // Nothing is reserved by pickups yet, so the room left to fill is the maximum less the health.
    auxHealthAmount = healthAmount;
    originalTag = tag();

    if (damageTemplate) {
        const Ref<SceneObject> effect =
            instantiate(damageTemplate, transform()->position(), Quat::identity, transform());
        damageEffect = effect->getComponent<ParticleSystem>();
    }
    if (scorchMarkTemplate) scorchMarkTemplate->setActive(false);

    setShieldState(useShield);
    setUpOwnSlider();
    initializeHealthBar();
    adoptBodyParts();

    if (placeToShootActive) {
        if (!placeToShoot) placeToShoot = createObject("Place To Shoot", transform())->transform();
        // Taken once, as the fixed base from which `setPlaceToShootPositionOffset` measures.
        originalPlaceToShootPosition = placeToShoot->localPosition();
    }

    hasPlayerStatsManager = playerStatsManager != nullptr;
    originalGeneralDamageMultiplier = generalDamageMultiplier;
    updateSlider(healthAmount);
    originalInvincibleValue = invincible;
    damageInScreeLocated = damageInScreenManager != nullptr;
}

void health::onUpdate()
{
    constexpr float projectileMemory = 0.3f;

    // Runs on the first update only, since `exchange` hands back the old flag. An object that
    // starts at 20 health with an enabled damage entry at 30 fires it here without having been
    // hit.
    if (!std::exchange(initialized, true)) checkEventOnHealthValueList(true);
    // One clock serves the whole list: if the last damage came at 10.2 s, an entry from 10.0 s is
    // also kept until after 10.5 s, and then all go together.
    if (damageFromAttackersReceived && !damageFromAttackersReceivedList.empty() &&
        Time::now() > lastDamageTime + projectileMemory) {
        damageFromAttackersReceivedList.clear();
        damageFromAttackersReceived = false;
    }

    if (!dead) {
        regenerate();
        if (useShield) mainShieldSystem->updateSliderState();
    } else if (resurrectAfterDelayEnabled && !pauseResurrectAfterDelay && Time::now() > lastTimeDead + resurrectDelay) {
        eventToResurrectAfterDelay();
    }
}

void health::onDestroy()
{
    if (Time::delta() > 0) removeHealthSlider();
}

// The wish is recorded even when there is no shield system to carry it out. When switching on, the
// maximum is copied after the shield's components are started, so that a value set during that
// start is the one kept here.
void health::setShieldState(bool state)
{
    useShield = state;
    if (!mainShieldSystem) return;
    if (!state) return mainShieldSystem->disableShield();

    mainShieldSystem->startShieldComponents();
    maxShieldAmount = mainShieldSystem->maxShieldAmount;
    mainShieldSystem->setUseShieldState(true);
}

void health::setShield(float amount)
{
    if (useShield) mainShieldSystem->getShield(amount);
}

float health::getCurrentShieldAmount() const
{
    return useShield ? mainShieldSystem->shieldAmount : 0;
}

void health::setBlockDamageRangleAngleState(bool useMaxBlockRangeAngleValue, float maxBlockRangeAngleValue)
{
    useMaxBlockRangeAngle = useMaxBlockRangeAngleValue;
    maxBlockRangeAngle = maxBlockRangeAngleValue;
}

void health::setHitReactionBlockIDValue(int newBlockID)
{
    // Without a hit reaction system the value is dropped, not kept for later; the two setters
    // below do the same.
    if (mainDamageHitReactionSystem) mainDamageHitReactionSystem->setHitReactionBlockIDValue(newBlockID);
}

void health::setIgnoreParryActiveState(bool state)
{
    if (mainDamageHitReactionSystem) mainDamageHitReactionSystem->ignoreParryActive = state;
}

void health::setDamageReactionPausedState(bool state)
{
    if (mainDamageHitReactionSystem) mainDamageHitReactionSystem->damageReactionPaused = state;
}

void health::setGeneralDamageMultiplerActiveState(bool state)
{
    // `generalDamageMultiplerEnabled` guards both directions: while it is off, the active flag can
    // be neither set nor cleared here.
    if (generalDamageMultiplerEnabled) generalDamageMultiplerActive = state;
}

void health::enableOrDisableDamageTypeInfo(std::string_view damageTypeName, bool state)
{
    if (const auto type = damageTypeInfoList.findByName(damageTypeName)) type->damageTypeEnabled = state;
}

void health::increaseDamageTypeInfo(std::string_view damageTypeName, float extraValue)
{
    // Calls add up and nothing bounds the sum, so a negative `extraValue` can carry the resistance
    // below 0: 1 with -1.5 added gives -0.5. An unknown name changes nothing.
    if (const auto type = damageTypeInfoList.findByName(damageTypeName)) type->damageTypeResistance += extraValue;
}

void health::setObtainHealthOnDamageTypeState(std::string_view damageTypeName, bool state)
{
    if (const auto type = damageTypeInfoList.findByName(damageTypeName)) type->obtainHealthOnDamageType = state;
}

void health::setPlaceToShootPositionOffset(float newValue)
{
    // Measured from the original position rather than the current one, so repeated calls do not
    // add up: 1 passed twice still lowers the point by one unit, and 0 puts it back.
    if (placeToShoot) placeToShoot->setLocalPosition(originalPlaceToShootPosition - placeToShoot->up() * newValue);
}

void health::setPlaceToShootLocalPosition(Vec3 newValue)
{
    // Leaves the original position as it was, so a later offset call discards what is set here.
    if (placeToShoot) placeToShoot->setLocalPosition(newValue);
}

bool health::isCharacterInRagdollState() const
{
    return usableRagdoll() && ragdollManager->isRagdollActive();
}

Ref<Transform> health::getCharacterRootMotionTransform() const
{
    // Null both when the settings say there is no ragdoll and when none is assigned, so callers
    // must check the result.
    return usableRagdoll() ? ragdollManager->currentRootMotion : nullptr;
}

}
