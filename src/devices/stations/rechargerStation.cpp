/*
 * Refills a player's health and energy over time inside a trigger, driven by a few flags that
 * onUpdate reads each frame. Entering the trigger stores the player's components, and onUpdate
 * then makes the button usable if something needs refilling. healPlayer starts the refill, the
 * clip and the looping sound; stopHealing ends it when both values are full or the player leaves.
 */
#include "devices/stations/rechargerStation.h"

#include "abilities/powers/otherPowers.h"
#include "character/playerComponentsManager.h"
#include "core/audio/AudioPlayer.h"
#include "damage/applying/applyDamage.h"
#include "damage/health/health.h"

namespace Torvane {

void rechargerStation::onStart()
{
    if (!mainAudioSource) mainAudioSource = getComponent<AudioSource>();
    if (mainAudioSource && sound) mainAudioSource->setClip(sound);
    soundAudioElement.adopt(sound, mainAudioSource);
    if (button) buttonCollider = button->getComponent<Collider>();
    setButtonUsable(false);
    if (!mainAnimation) mainAnimation = getComponentInChildren<ClipPlayer>(Inactive::include);
}

void rechargerStation::setButtonUsable(bool state)
{
    if (buttonCollider) buttonCollider->setEnabled(state);
}

void rechargerStation::readPlayerValues()
{
    healthAmount = applyDamage::getCurrentHealthAmount(player);
    maxHealthAmount = applyDamage::getMaxHealthAmount(player);
    // Without a power manager energy reads as 0 of 0, which counts as full, so health alone
    // decides when the refill is done.
    powerAmount = powerManager ? powerManager->getCurrentEnergyAmount() : 0;
    maxPowerAmount = powerManager ? powerManager->getMaxEnergyAmount() : 0;
}

void rechargerStation::onUpdate()
{
    if (healing && !fullyHealed && player) {
        readPlayerValues();
        const float amount = Time::delta() * healSpeed;
        if (healthAmount < maxHealthAmount && currentHealth) currentHealth->getHealth(amount);
        // Energy is capped at what is missing: at 98 of 100 with an amount of 3, only 2 is given.
        if (powerAmount < maxPowerAmount && powerManager)
            powerManager->getEnergy(std::min(amount, maxPowerAmount - powerAmount));
        // These values were read before this frame's refill, so a full player is noticed one frame
        // later.
        if (healthAmount >= maxHealthAmount && powerAmount >= maxPowerAmount) stopHealing();
    }

    if (inside && !healing && buttonCollider && !buttonCollider->enabled() && player) {
        readPlayerValues();
        if (healthAmount < maxHealthAmount || powerAmount < maxPowerAmount) {
            fullyHealed = false;
            setButtonUsable(true);
        }
    }

    // The clip runs back only after its forward run has finished and the refill has ended;
    // clearing playingAnimationForward makes that happen once per use.
    if (mainAnimation && playingAnimationForward && !mainAnimation->isPlaying(animationName) && fullyHealed) {
        auto& clip = mainAnimation->state(animationName);
        clip.speed = -1;
        clip.time = clip.length();
        mainAnimation->play(animationName);
        playingAnimationForward = false;
    }
}

void rechargerStation::onTriggerEnter(Ref<Collider> other)
{
    const auto candidate = other->object();
    if (candidate->tag() != "Player") return;
    player = candidate;
    const auto components = player->getComponent<playerComponentsManager>();
    powerManager = components ? components->getOtherPowers() : nullptr;
    // A player whose registry does not list its powers still has them on its own object.
    if (!powerManager) powerManager = player->getComponent<otherPowers>();
    currentHealth = player->getComponent<health>();
    inside = true;
}

void rechargerStation::onTriggerExit(Ref<Collider> other)
{
    if (other->object()->tag() != "Player") return;
    inside = false;
    if (healing) stopHealing();
}

void rechargerStation::healPlayer()
{
    if (!inside || fullyHealed) return;
    healing = true;
    if (mainAnimation && mainAnimation->hasClip(animationName)) {
        mainAnimation->state(animationName).speed = 1;
        mainAnimation->play(animationName);
        playingAnimationForward = true;
    }
    if (mainAudioSource) {
        mainAudioSource->setLoop(true);
        AudioPlayer::Play(soundAudioElement, object());
    }
    setButtonUsable(false);
}

void rechargerStation::stopHealing()
{
    healing = false;
    // Also set when the player leaves half refilled, because the clip's return waits for it.
    // onUpdate clears it again when a player inside needs something.
    fullyHealed = true;
    if (mainAudioSource) mainAudioSource->setLoop(false);
}

}
