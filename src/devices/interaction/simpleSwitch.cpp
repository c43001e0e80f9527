/*
 * Turns a press into an animation, a sound and then either events or a call by name on
 * objectToActive. activateDevice is the path for a press: turnSwitchOn and turnSwitchOff go
 * through it, so its enabled and animation checks hold for them too. The two-state branch flips
 * switchTurnedOn first, and the animation, the prompt and the events then work from the new value.
 */
#include "devices/interaction/simpleSwitch.h"

#include "core/audio/AudioPlayer.h"
#include "devices/interaction/deviceStringAction.h"

namespace Torvane {

void simpleSwitch::onStart()
{
    if (!audioSource) audioSource = getComponent<AudioSource>();
    pressAudioElement.adopt(pressSound, audioSource);
    if (!buttonAnimation && buttonUsesAnimation && !switchAnimationName.empty())
        buttonAnimation = getComponentInChildren<ClipPlayer>(Inactive::include);
    if (!deviceStringActionManager) deviceStringActionManager = getComponent<deviceStringAction>();
}

void simpleSwitch::activateDevice()
{
    if (!buttonEnabled) return;
    // A button set to use an animation ignores presses while it has no ClipPlayer, and also while
    // the clip runs if notUsableWhileAnimationIsPlaying is set.
    if (buttonUsesAnimation &&
        (!buttonAnimation || (notUsableWhileAnimationIsPlaying && buttonAnimation->isPlaying(switchAnimationName))))
        return;

    if (useSingleSwitch) {
        playSingleAnimation();
    } else {
        switchTurnedOn = !switchTurnedOn;
        playDualAnimation(switchTurnedOn);
        setDeviceStringActionState(switchTurnedOn);
    }
    if (pressAudioElement.clip) AudioPlayer::PlayOneShot(pressAudioElement, object(), 1);

    // The user is handed over before the event or named call below, so the target already has it
    // by then.
    if (sendCurrentUser && currentPlayer && objectToActive) objectToActive->callByName("setCurrentUser", currentPlayer);

    if (useEventsOnPress) {
        if (useSingleSwitch)
            objectToCallFunctions();
        else if (switchTurnedOn)
            turnOnEvent();
        else
            turnOffEvent();
    } else if (objectToActive && !activeFunctionName.empty()) {
        if (sendThisButton)
            objectToActive->callByName(activeFunctionName, object());
        else
            objectToActive->callByName(activeFunctionName);
    }
}

void simpleSwitch::playSingleAnimation()
{
    if (!buttonUsesAnimation || !buttonAnimation) return;
    buttonAnimation->state(switchAnimationName).speed = animationSpeed;
    buttonAnimation->play(switchAnimationName);
}

void simpleSwitch::playDualAnimation(bool playForward)
{
    if (!buttonUsesAnimation || !buttonAnimation) return;
    auto& clip = buttonAnimation->state(switchAnimationName);
    const bool playing = buttonAnimation->isPlaying(switchAnimationName);
    clip.speed = playForward ? 1 : -1;
    // A clip caught in motion turns round where it is; a stopped one starts at the matching end,
    // so a 2-second clip played backward starts at 2.
    if (!playing) clip.time = playForward ? 0 : clip.length();

    if (firstAnimationPlay) {
        buttonAnimation->play(switchAnimationName);
        firstAnimationPlay = false;
    } else {
        buttonAnimation->crossFade(switchAnimationName);
    }
}

void simpleSwitch::turnSwitchOn()
{
    if (!switchTurnedOn) activateDevice();
}

void simpleSwitch::turnSwitchOff()
{
    if (switchTurnedOn) activateDevice();
}

void simpleSwitch::setDeviceStringActionState(bool state)
{
    if (!deviceStringActionManager) deviceStringActionManager = getComponent<deviceStringAction>();
    if (deviceStringActionManager) deviceStringActionManager->changeActionName(state);
}

}
