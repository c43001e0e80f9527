#pragma once
#include "core/audio/AudioElement.h"

namespace Torvane {

class deviceStringAction;

/// A button or a lever that the player uses: a push button fires its events on each press, a two-state switch turns
/// on and off. It may call a method by name on another object instead.
class simpleSwitch : public Component {
public:
    bool buttonEnabled = true;
    Ref<AudioClip> pressSound;
    AudioElement pressAudioElement;
    bool sendCurrentUser = false;  ///< Hands the user on to `objectToActive`.
    bool notUsableWhileAnimationIsPlaying = true;
    bool useSingleSwitch = true;  ///< A push button; otherwise a two-state switch.
    bool buttonUsesAnimation = true;
    std::string switchAnimationName = "simpleSwitch";
    float animationSpeed = 1;
    bool useEventsOnPress = true;  ///< Otherwise `activeFunctionName` is called on `objectToActive`.
    Event<> objectToCallFunctions;  ///< A push button's.
    Event<> turnOnEvent;
    Event<> turnOffEvent;
    Ref<SceneObject> objectToActive;
    std::string activeFunctionName;
    bool sendThisButton = false;

    // State
    bool switchTurnedOn = false;
    Ref<AudioSource> audioSource;
    Ref<ClipPlayer> buttonAnimation;
    Ref<deviceStringAction> deviceStringActionManager;
    Ref<SceneObject> currentPlayer;
    bool firstAnimationPlay = true;

    void setCurrentUser(Ref<SceneObject> user) { currentPlayer = user; }
    void setCurrentPlayer(Ref<SceneObject> user) { currentPlayer = user; }
    void activateDevice();
    /// Presses the switch from the design tool, as a bake call.
    void triggerButtonEventFromEditor() { activateDevice(); }
    void turnSwitchOn();
    void turnSwitchOff();
    void setButtonEnabledState(bool state) { buttonEnabled = state; }
    void setDeviceStringActionState(bool state);
    void playSingleAnimation();
    void playDualAnimation(bool playForward);

protected:
    void onStart() override;
};

}
