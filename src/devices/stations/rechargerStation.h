#pragma once
#include "core/audio/AudioElement.h"

namespace Torvane {

class health;
class otherPowers;

/// A booth that refills the player's health and energy while the player stands in it, once its button is pressed.
class rechargerStation : public Component {
public:
    float healSpeed = 0;  ///< Health and energy points a second.
    std::string animationName;
    Ref<AudioClip> sound;
    AudioElement soundAudioElement;  ///< Looped while refilling.
    Ref<SceneObject> button;  ///< Its collider is the usable button.

    // State
    Ref<SceneObject> player;
    bool healing = false;
    bool fullyHealed = false;
    bool inside = false;
    bool playingAnimationForward = false;
    float healthAmount = 0;
    float maxHealthAmount = 0;
    float powerAmount = 0;
    float maxPowerAmount = 0;
    Ref<otherPowers> powerManager;
    Ref<health> currentHealth;
    Ref<ClipPlayer> mainAnimation;
    Ref<AudioSource> mainAudioSource;
    Ref<Collider> buttonCollider;

    void healPlayer();
    void stopHealing();

protected:
    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;

private:
    void readPlayerValues();
    void setButtonUsable(bool state);
};

}
