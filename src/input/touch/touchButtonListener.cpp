/*
 * Turns pointer events on an on-screen button into flags for other code to read, and tints the
 * icon to match. A press raises pressedDown and pressed together; a release lowers pressed and
 * raises pressedUp, and short routines clear the two momentary flags. Each press is also passed to
 * the tutorial under the object's name.
 */
#include "input/touch/touchButtonListener.h"

#include "input/touch/touchJoystick.h"
#include "input/touch/tutorialSteps.h"

namespace Torvane {

void touchButtonListener::onStart()
{
    // Taken before the first fade, since afterwards the icon may hold a mix of two colours.
    if (changeColorOnPress && useCurrentColorForRelease && buttonIcon) currentColorForRelease = buttonIcon->color();
    touchPlatform = touchJoystick::checkTouchPlatform();
}

void touchButtonListener::onDisable()
{
    // Without this, a button disabled while held would still count as pressed when it returns.
    pressedDown = false;
    pressedUp = false;
    pressed = false;
}

void touchButtonListener::onPointerDown(const PointerEvent&)
{
    pressedDown = true;
    pressed = true;
    if (changeColorOnPress) changeColor(true);
    startRoutine(clearSoon(&touchButtonListener::pressedDown));
    TutorialSteps::buttonPressed(name());
}

void touchButtonListener::onPointerUp(const PointerEvent&)
{
    pressedUp = true;
    pressed = false;
    if (changeColorOnPress) changeColor(false);
    startRoutine(clearSoon(&touchButtonListener::pressedUp));
}

Routine touchButtonListener::clearSoon(bool touchButtonListener::*flag)
{
    // On game time: while time stands still (a tutorial zone) the press stays reported until time moves.
    co_await Wait::seconds(0.001f);
    this->*flag = false;
}

Color touchButtonListener::restingColor() const
{
    return useCurrentColorForRelease ? currentColorForRelease : releaseColor;
}

void touchButtonListener::changeColor(bool state)
{
    if (buttonColorVisible) restart(colorTransition, fadeTo(state ? pressColor : restingColor()));
}

Routine touchButtonListener::fadeTo(Color target)
{
    // Each frame covers a share of the remaining way: with speed 10 and a frame of 0.02 s, a
    // channel going from 1 to 0 reads 0.8, then 0.64.
    while (buttonIcon && buttonColorVisible && colorChangeSpeed > 0 && buttonIcon->color() != target) {
        buttonIcon->setColor(Color::lerp(buttonIcon->color(), target, Time::delta() * colorChangeSpeed));
        co_await Wait::nextFrame();
    }
}

void touchButtonListener::checkTouchID()
{
    // With several new fingers the last in the scan wins; with none, the old id stays.
    for (int index = 0; index < touchJoystick::fingerCount(); ++index) {
        const Touch touch = touchJoystick::finger(index);
        if (touch.phase == TouchPhase::Began) currentFingerId = touch.fingerId;
    }
}

void touchButtonListener::setButtonColorVisibleState(bool state)
{
    if (!buttonIcon) return;

    // Clearing this also ends a running fade, whose next step would bring the alpha back.
    buttonColorVisible = state;
    buttonIcon->setAlpha(state ? releaseColor.a : 0);
    // What is drawn on the button goes with it.
    if (const Ref<CanvasGroup> group = getComponent<CanvasGroup>()) group->setAlpha(state ? 1 : 0);
}

void touchButtonListener::setButtonIconComponent()
{
    buttonIcon = getComponent<Graphic>();
}

}
