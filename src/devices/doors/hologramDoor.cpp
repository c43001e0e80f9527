/*
 * Shows a holographic panel in front of a door and opens the door through it. An arrival sets the
 * text and inside, and may lead to openCurrentDoor, which fades the panel out and, after a delay,
 * asks the doorSystem to move. onUpdate runs the clips and watches for the door to be closed again
 * with nobody inside, then fades the panel back in. The panel keeps its own lock flag, which
 * doorSystem updates through lockHologram and unlockHologram. Fades and colour changes write to
 * the same parts, so starting a fade stops both routines first.
 */
#include "devices/doors/hologramDoor.h"

#include "core/audio/AudioPlayer.h"
#include "devices/doors/doorSystem.h"

namespace Torvane {

namespace {

void playOnce(AudioElement& element, Ref<SceneObject> owner)
{
    if (element.clip) AudioPlayer::PlayOneShot(element, owner, 1);
}

}

void hologramDoor::onStart()
{
    if (!doorManager && doorToOpen) doorManager = doorToOpen->getComponent<doorSystem>();

    for (const Ref<SceneObject>& group : holograms) {
        if (!group) continue;
        for (const Ref<RawImage>& part : group->getComponentsInChildren<RawImage>(Inactive::include)) {
            // Part and colour are added together, since the fades look up a part's recorded colour
            // by the same index.
            hologramParts.add(part);
            originalRawImageColors.add(part->color());
        }
        if (auto animation = group->getComponent<ClipPlayer>()) hologramsAnimations.add(animation);
    }
    for (const Ref<SceneObject>& ring : hologramCentralRing)
        if (ring)
            if (auto animation = ring->getComponent<ClipPlayer>()) hologramsCentralRingAnimations.add(animation);
    for (const Ref<SceneObject>& group : holograms) {
        if (!group) continue;
        for (const Ref<Image>& part : group->getComponentsInChildren<Image>(Inactive::include)) {
            otherHologramParts.add(part);
            originalImageColors.add(part->color());
        }
    }

    // Comes after the colours were recorded; painted earlier, the locked colour would be stored as
    // the original and unlocking could not bring the real one back.
    if (doorManager && doorManager->locked) {
        doorLocked = true;
        for (const Ref<RawImage>& part : hologramParts) part->setColor(lockedColor);
        regularStateText = lockedText;
    } else {
        regularStateText = unlockedText;
    }
    setHologramText(regularStateText);

    if (!audioSource) audioSource = getComponent<AudioSource>();
    enterAudioElement.adopt(enterSound, audioSource);
    exitAudioElement.adopt(exitSound, audioSource);
    lockedAudioElement.adopt(lockedSound, audioSource);
    openAudioElement.adopt(openSound, audioSource);

    // A door that starts open has its panel hidden from the beginning.
    if (doorManager && doorManager->isDoorOpened()) setHologramTransparencyAtOnce(true);
}

void hologramDoor::onUpdate()
{
    if (!inside) {
        // The idle clip is started again whenever it has run out, as long as nobody is inside.
        for (const Ref<ClipPlayer>& animation : hologramsAnimations)
            if (!animation->isPlaying(hologramIdle)) animation->play(hologramIdle);
    } else if (!insidePlayed) {
        for (const Ref<ClipPlayer>& animation : hologramsAnimations) animation->stop();
        for (const Ref<ClipPlayer>& animation : hologramsCentralRingAnimations) {
            // exitingDoor leaves this clip at speed -1, so forward speed has to be set again on
            // each arrival.
            animation->state(hologramInside).speed = 1;
            animation->play(hologramInside);
        }
        insidePlayed = true;
    }

    // openingDoor covers the whole cycle, not just the opening: it lasts until the door rests
    // closed and nobody is inside, and then the panel comes back.
    if (openingDoor && doorManager && doorManager->isDoorClosed() && !inside) {
        openingDoor = false;
        startFade(false);
    }
}

// ---- Characters coming and going ----

void hologramDoor::onTriggerEnter(Ref<Collider> other)
{
    if (checkIfTagCanOpen(other->tag())) enteringDoor();
}

void hologramDoor::onTriggerExit(Ref<Collider> other)
{
    if (checkIfTagCanOpen(other->tag())) exitingDoor();
}

bool hologramDoor::checkIfTagCanOpen(std::string tagToCheck) const
{
    return tagListToOpen.contains(tagToCheck);
}

void hologramDoor::enteringDoor()
{
    enteringDoor(openOnTrigger);
}

void hologramDoor::enteringDoor(bool forceOpen)
{
    if (!doorLocked) setHologramText(openText);
    // Set before the early returns, so the panel reacts to the visitor even if the door is moving,
    // open or locked.
    inside = true;
    if (openingDoor || !doorManager || !doorManager->isDoorClosed()) return;

    if (doorLocked) {
        playOnce(lockedAudioElement, object());
        return;
    }
    playOnce(enterAudioElement, object());
    // Without forceOpen an arrival only wakes the panel; the door then waits for
    // openHologramDoorByExternalInput.
    if (forceOpen) openCurrentDoor();
}

void hologramDoor::exitingDoor()
{
    // While the door's action is disabled, inside stays set, which also keeps onUpdate from fading
    // the panel back in.
    if (doorManager && doorManager->isDisableDoorOpenCloseActionActive()) return;

    setHologramText(regularStateText);
    inside = false;
    if (insidePlayed) {
        for (const Ref<ClipPlayer>& animation : hologramsCentralRingAnimations) {
            auto& clip = animation->state(hologramInside);
            // The ring clip runs backwards, so it must begin at its end.
            clip.speed = -1;
            clip.time = clip.length();
            animation->play(hologramInside);
        }
        for (const Ref<ClipPlayer>& animation : hologramsAnimations) {
            auto& clip = animation->state(hologramIdle);
            clip.time = clip.length();
            animation->play(hologramIdle);
        }
        insidePlayed = false;
    }
    // During an opening cycle the departure is silent.
    if (!openingDoor) playOnce(exitAudioElement, object());
}

void hologramDoor::openHologramDoorByExternalInput()
{
    if (!doorManager) return;
    // One call cannot both open and close: enteringDoor only schedules the opening, and doorState
    // changes when the door's move ends. While the door moves, neither test passes and the request
    // is dropped.
    if (doorManager->isDoorClosed()) enteringDoor(true);
    if (doorManager->isDoorOpened()) {
        // Clears inside, without which the panel would not return once the door has closed.
        exitingDoor();
        doorManager->changeDoorsStateByButton();
    }
}

// ---- Opening ----

void hologramDoor::openCurrentDoor()
{
    // hologramOccupied is set while a fade runs, so a second request during it does not restart
    // the delay or repeat the sound and event.
    if (doorLocked || hologramOccupied || !doorManager || !doorManager->isDoorClosed()) return;

    playOnce(openAudioElement, object());
    startFade(true);
    // The fade is already running during openDelay, and the event below fires before the door
    // moves.
    restart(openRoutine, openDoor());
    if (useEventOnOpen) eventOnOpen();
}

Routine hologramDoor::openDoor()
{
    co_await Wait::seconds(openDelay);
    if (doorManager) doorManager->changeDoorsStateByButton();
    openingDoor = true;
}

// ---- Lock state, text and colours ----

void hologramDoor::lockHologram()
{
    // Changes the panel only; the door's own lock is set by doorSystem, which calls this.
    doorLocked = true;
    regularStateText = lockedText;
    setHologramText(regularStateText);
    startColorChange(false);
}

void hologramDoor::unlockHologram()
{
    doorLocked = false;
    regularStateText = unlockedText;
    setHologramText(regularStateText);
    startColorChange(true);
}

void hologramDoor::setHologramText(std::string newState)
{
    for (const Ref<Text>& text : hologramText)
        if (text) text->setText(newState);
}

void hologramDoor::setHologramTransparencyAtOnce(bool state)
{
    // Full values, not the recorded ones: a part recorded at 0.5 is set to 1 here, so a caller
    // that shows the panel has to restore its alpha afterwards.
    const float alpha = state ? -1.0f : 1.0f;
    for (const Ref<RawImage>& part : hologramParts) part->setAlpha(alpha);
    for (const Ref<Text>& text : hologramText)
        if (text) text->setAlpha(alpha);
    for (const Ref<Image>& part : otherHologramParts) part->setAlpha(alpha);
}

void hologramDoor::startFade(bool state)
{
    stopRoutine(fadeRoutine);
    // A colour change left running would go on writing alpha as well and work against the fade.
    stopRoutine(colorRoutine);
    fadeRoutine = startRoutine(changeTransparency(state));
}

void hologramDoor::startColorChange(bool useUnlockedColors)
{
    restart(colorRoutine, setHologramColors(useUnlockedColors));
}

Routine hologramDoor::changeTransparency(bool state)
{
    // Still set if startFade stopped setHologramColors midway. The recorded colours are put back
    // so that the fade does not start from a half-mixed tint.
    if (changingColors) {
        for (int i = 0; i < hologramParts.size(); i++) hologramParts[i]->setColor(originalRawImageColors[i]);
        changingColors = false;
    }
    hologramOccupied = true;
    const float sign = state ? -1.0f : 1.0f;
    if (fadeHologramSpeed <= 0) {
        // No speed: the fade is done at once rather than never.
        setHologramTransparencyAtOnce(state);
        if (!state) {
            for (int i = 0; i < hologramParts.size(); i++) hologramParts[i]->setAlpha(originalRawImageColors[i].a);
            for (int i = 0; i < otherHologramParts.size(); i++)
                otherHologramParts[i]->setAlpha(originalImageColors[i].a);
        }
        hologramOccupied = false;
        co_return;
    }
    float progress = 0;
    while (progress < 1) {
        // The speed sets only how long the loop runs, while alpha moves by 3 a second: at speed 2
        // it lasts half a second and alpha can move by 1.5. Up to speed 3 there is time for a full
        // swing from 0 to 1.
        progress += Time::delta() * fadeHologramSpeed;
        const float change = sign * Time::delta() * 3;
        // The recorded alpha is the upper limit, so a translucent part does not come back more
        // solid than it was.
        for (int i = 0; i < hologramParts.size(); i++)
            hologramParts[i]->setAlpha(
                Math::clamp(hologramParts[i]->color().a + change, 0.0f, originalRawImageColors[i].a));
        for (const Ref<Text>& text : hologramText)
            if (text) text->setAlpha(Math::clamp(text->color().a + change, 0.0f, 1.0f));
        for (int i = 0; i < otherHologramParts.size(); i++)
            otherHologramParts[i]->setAlpha(
                Math::clamp(otherHologramParts[i]->color().a + change, 0.0f, originalImageColors[i].a));
        // Leaves without waiting another frame, so the panel is free again in the frame the fade
        // ends.
        if (progress >= 1) break;
        co_await Wait::nextFrame();
    }
    hologramOccupied = false;
}

Routine hologramDoor::setHologramColors(bool useUnlockedColors)
{
    changingColors = true;
    float progress = 0;
    while (progress < 1) {
        // No speed: the colours change at once rather than never.
        progress += fadeHologramSpeed > 0 ? Time::delta() * fadeHologramSpeed : 1;
        const float fraction = Math::clamp01(progress);
        for (int i = 0; i < hologramParts.size(); i++) {
            const Color target = useUnlockedColors ? originalRawImageColors[i] : lockedColor;
            // Mixes from the current colour, not the starting one, so the change gathers pace:
            // fractions of 0.25 and then 0.5 cover 62.5 percent of the way. The last pass has
            // fraction 1 and lands on the target.
            hologramParts[i]->setColor(Color::lerp(hologramParts[i]->color(), target, fraction));
        }
        for (int i = 0; i < otherHologramParts.size(); i++) {
            const Color target = useUnlockedColors ? originalImageColors[i] : lockedColor;
            otherHologramParts[i]->setColor(Color::lerp(otherHologramParts[i]->color(), target, fraction));
        }
        // A running fade has charge of the text's alpha, so it is raised here only when none is
        // under way.
        if (!hologramOccupied)
            for (const Ref<Text>& text : hologramText)
                if (text) text->setAlpha(Math::clamp01(text->color().a + progress));
        if (progress >= 1) break;
        co_await Wait::nextFrame();
    }
    changingColors = false;
}

}
