/*
 * Turns one finger, or the mouse off a touch platform, into a two-axis value. setHoverState lets a
 * beginning finger take the stick and stores its id; onUpdate then follows that id through
 * moveJoystick until the finger ends or is no longer reported, and release puts the images and the
 * value back. The touching flag gates the movement and decides the colours and, with the display
 * settings, the visibility. Colours step before the movement, so a release found in one frame
 * starts its fade in the next.
 */
#include "input/touch/touchJoystick.h"

#include "input/axes.h"
#include "input/showing.h"
#include "input/touch/tutorialSteps.h"

namespace Torvane {
namespace {

constexpr int mouseFingerId = 11;
constexpr int noFingerId = 666;

/// Tells whether the colour has arrived.
bool fade(Graphic& image, Color target, float speed)
{
    image.setColor(Color::lerp(image.color(), target, Time::delta() * speed));
    return image.color() == target;
}

}

bool touchJoystick::checkTouchPlatform()
{
    return Application::isPhone();
}

Touch touchJoystick::convertMouseIntoFinger()
{
    const TouchPhase phase = Input::mouseButtonDown(0) ? TouchPhase::Began
                             : Input::mouseButtonUp(0) ? TouchPhase::Ended
                                                       : TouchPhase::Moved;
    return {.fingerId = mouseFingerId, .position = Input::mousePosition(), .phase = phase};
}

int touchJoystick::fingerCount()
{
    return Input::touchCount() + (checkTouchPlatform() ? 0 : 1);
}

Touch touchJoystick::finger(int index)
{
    return checkTouchPlatform() ? Input::touch(index) : convertMouseIntoFinger();
}

void touchJoystick::onStart()
{
    touchPlatform = checkTouchPlatform();
    if (!showJoystick) {
        const bool stickBaseState = false, stickState = false;
        setSticksState(stickBaseState, stickState);
    }
    // The rest positions must be recorded before a touch snaps the images elsewhere, because a
    // release returns to them.
    originalStickPosition = stickRectTransform->anchoredPosition();
    originalBasePosition = baseRectTransform->anchoredPosition();
}

void touchJoystick::onUpdate()
{
    setJoystickColors();
    // The id starts at 0, so this also passes before the first touch; moveJoystick then stops at
    // its own check of touching.
    if (currentFingerId >= 0) moveJoystick();
}

void touchJoystick::onDisable()
{
    // A hidden stick would never see its finger lift.
    if (touching && stickRectTransform && baseRectTransform) release();
}

void touchJoystick::setHoverState(bool state)
{
    hoveringJoystick = state;
    // A held stick ignores further fingers, and a false state only clears the hover flag, so a
    // drag may leave the area.
    const std::optional<Touch> touch = state && !touching ? findBeginningFinger() : std::nullopt;
    if (!touch) return;

    currentTouchPosition = touch->position;
    currentFingerId = touch->fingerId;
    fingerTouching(true);
    if (snapsToFinger) {
        baseRectTransform->setPosition(Vec3(currentTouchPosition));
        stickRectTransform->setPosition(Vec3(currentTouchPosition));
    }
    // Starts the pad's first movement from the touch point instead of from where the last drag
    // ended.
    if (touchPad) previousPosition = Vec3(currentTouchPosition);
}

/// The last one, but one in the stick's own area before any other: two thumbs can land in the same frame.
std::optional<Touch> touchJoystick::findBeginningFinger() const
{
    const Ref<RectTransform> area = getComponent<RectTransform>();
    std::optional<Touch> inside;
    std::optional<Touch> outside;
    for (int index = 0; index < fingerCount(); ++index) {
        const Touch touch = finger(index);
        if (touch.phase == TouchPhase::Began)
            (area && area->containsScreenPoint(touch.position) ? inside : outside) = touch;
    }
    return inside ? inside : outside;
}

/// The last report of the finger that holds the stick, in `currentPressedTouch`.
bool touchJoystick::findHoldingFinger()
{
    // Reset on each search, or the old report of a lifted finger would pass for a current one.
    currentPressedTouch.fingerId = noFingerId;
    for (int index = 0; index < fingerCount(); ++index) {
        const Touch touch = finger(index);
        if (touch.fingerId == currentFingerId) currentPressedTouch = touch;
    }
    return currentPressedTouch.fingerId != noFingerId;
}

/// A radius of 0 gives no value rather than a division by zero.
Vec2 touchJoystick::perRadius(Vec2 offset) const
{
    return dragDistance != 0 ? offset / dragDistance : Vec2::zero;
}

void touchJoystick::moveJoystick()
{
    if (!touching) return;

    if (!findHoldingFinger() || currentPressedTouch.phase == TouchPhase::Ended) {
        release();
        return;
    }

    globalTouchPosition = Vec3(currentPressedTouch.position);
    differenceVector = globalTouchPosition - stickBase->transform()->position();
    // Beyond the radius only the direction counts: with dragDistance 50, an offset of (60, 80) is
    // cut to (30, 40), which gives an axis value of (0.6, 0.8).
    if (differenceVector.lengthSquared() > dragDistance * dragDistance) {
        differenceVector = differenceVector.normalized() * dragDistance;
        stickRectTransform->setPosition(baseRectTransform->position() + differenceVector);
    } else {
        stickRectTransform->setPosition(globalTouchPosition);
    }

    // A pad measures movement since the last frame, so a resting finger gives zero. Moving 10
    // pixels to the right with dragDistance 50 gives 0.2 before the extra factor. The early return
    // means that a pad doesn't complete the tutorial's movement step.
    if (touchPad) {
        difference = globalTouchPosition - previousPosition;
        currentAxisValue = perRadius(difference.xy()) * Vec2(touchPadHorizontalExtraValue, touchPadVerticalExtraValue);
        previousPosition = globalTouchPosition;
        return;
    }
    currentAxisValue = perRadius(differenceVector.xy());
    TutorialSteps::stickDragged();
}

void touchJoystick::release()
{
    resetJoystickPosition();
    // A negative id keeps onUpdate from calling moveJoystick until another finger takes the stick.
    currentFingerId = -1;
}

void touchJoystick::resetJoystickPosition()
{
    baseRectTransform->setAnchoredPosition(originalBasePosition);
    stickRectTransform->setAnchoredPosition(originalStickPosition);
    currentAxisValue = Vec2::zero;
    fingerTouching(false);
}

Vec2 touchJoystick::getRawAxis() const
{
    return signsOf(currentAxisValue);
}

void touchJoystick::fingerTouching(bool state)
{
    touching = state;
    const bool shown = showJoystick && (touching || !hideOnRelease);
    setSticksState(shown, shown);
}

void touchJoystick::setShowJoystickState(bool state)
{
    showJoystick = state;
    setSticksState(state, state);
}

void touchJoystick::setSticksState(bool stickBaseState, bool stickState)
{
    showIfPresent(stickBase, stickBaseState);
    showIfPresent(stick, stickState);
}

void touchJoystick::setJoystickColors()
{
    if (!useChaneColor || !buttonColorVisible) return;

    // firstTouchActive forces one fade at the start, so that the images take on their regular
    // colours without waiting for a touch.
    if (touching != touchingPreviously || !firstTouchActive) {
        touchingPreviously = touching;
        adjustinColors = true;
        firstTouchActive = true;
    }
    if (!adjustinColors) return;

    currentBaseColor = touching ? pressedBaseColor : regularBaseColor;
    currentStickColor = touching ? pressedStickColor : regularStickColor;
    // Both results are stored first, because joining the calls with && would hold back the stick's
    // fade until the base had arrived.
    const bool baseArrived = fade(*baseRenderer, currentBaseColor, changeColorSpeed);
    const bool stickArrived = fade(*stickRenderer, currentStickColor, changeColorSpeed);
    adjustinColors = !baseArrived || !stickArrived;
}

void touchJoystick::setJoystickColorVisibleState(bool state)
{
    // Clearing this also pauses setJoystickColors, whose fade would bring the alpha back.
    buttonColorVisible = state;
    baseRenderer->setAlpha(state ? regularBaseColor.a : 0);
    stickRenderer->setAlpha(state ? regularStickColor.a : 0);
}

}
