/*
 * Runs one hack from the sliding out of the panel to the closing of the HUD. `activeHack` draws a
 * random row of directions, and `onUpdate` then passes input to `checkButton` until the row is
 * complete, a direction is wrong or the bar is full. Each of these ends only sets flags: later
 * frames drain the bar, play the closing clip and at last clear `usingPanel`, which lets a new
 * hack start. The message is typed out alongside, and a success also fades the background and
 * blocks further hacks through `hacked`.
 */
#include "devices/hacking/hackTerminal.h"

#include "character/playerComponentsManager.h"
#include "devices/interaction/electronicDevice.h"
#include "devices/interaction/moveCameraToDevice.h"
#include "devices/internal/deviceScreens.h"
#include "devices/terminals/accessTerminal.h"
#include "input/player/playerInputManager.h"
#include "input/touch/touchJoystick.h"

namespace Torvane {

void hackTerminal::onStart()
{
    alpha = Color(1, 1, 1, 0.5f);
    if (hackHud) {
        // The HUD is switched on just for these lookups and stays hidden until `activeHack`. The
        // order in which the images are found matters, because image k shows step k of the row.
        hackHud->setActive(true);
        iconsImage = hackHud->getComponentsInChildren<RawImage>(Inactive::include);
        hackHud->setActive(false);
        hackHudAnimation = hackHud->getComponent<ClipPlayer>();
    }
    if (currentPasswordText) {
        currentPasswordText->setText("");
        // Only the length of the code is shown: a code of four characters gives "####". Without a
        // terminal the text stays blank.
        if (objectToHack)
            if (const auto terminal = objectToHack->getComponent<accessTerminal>())
                currentPasswordText->setText(std::string(terminal->code.size(), '#'));
    }
    if (content) {
        content->setActive(false);
        // This resting pose is where `moveHackTerminal(false)` slides the panel back to.
        originalHackTerminalPosition = content->transform()->localPosition();
        originalHackTerminalRotation = content->transform()->localRotation();
    }
    if (!cameraMovementManager) cameraMovementManager = getComponent<moveCameraToDevice>();
    touchPlatform = touchJoystick::checkTouchPlatform();
}

void hackTerminal::hasMoveCameraToDevice()
{
    // Looked up here too, so the call also works before `onStart` has run.
    if (!cameraMovementManager) cameraMovementManager = getComponent<moveCameraToDevice>();
    if (cameraMovementManager) cameraMovementManager->hasSecondMoveCameraToDevice();
}

// ---- A hack ----

void hackTerminal::activeHack()
{
    // `usingPanel` stays true until the bar has drained and the closing clip has ended, so a new
    // hack can't start while the last one is still closing.
    if (usingPanel || hacked) return;
    if (icons.empty()) {
        // Nothing to enter could never end the hack.
        Log::warning("hackTerminal {}: no icons to ask for, so no hack starts", object()->name());
        return;
    }

    if (content) content->setActive(true);
    moveHackTerminal(true);

    if (electronicDeviceObject)
        if (const auto device = electronicDeviceObject->getComponent<electronicDevice>())
            if (const Ref<SceneObject> player = device->getCurrentPlayer()) {
                // The player must be known before the camera moves, so both links are set ahead of
                // `moveCamera(true)`.
                if (const auto components = player->getComponent<playerComponentsManager>())
                    playerInput = components->getPlayerInputManager();
                if (cameraMovementManager) cameraMovementManager->setCurrentPlayer(player);
            }
    if (cameraMovementManager) cameraMovementManager->moveCamera(true);

    // The row of an earlier try is still in the list and has to go before new steps are added.
    order.clear();
    currentButtonIndex = 0;
    if (hackHud) hackHud->setActive(true);
    if (hackHudAnimation && !hackingAnimation.empty()) {
        auto& clip = hackHudAnimation->state(hackingAnimation);
        // Played backward, the clip has to begin at its end; `onUpdate` takes no directions and
        // runs no timer until it has finished.
        clip.speed = -1;
        clip.time = clip.length();
        hackHudAnimation->play(hackingAnimation);
    }
    hackTimer = 0;
    setHackText("Hacking...");
    if (timeSlider) timeSlider->setValue(0);

    if (iconsImage.size() < icons.size())
        Log::warning("hackTerminal {}: {} icon images under the HUD for {} icons; the rest are not shown",
                     object()->name(), iconsImage.size(), icons.size());
    // The row has as many steps as there are icons, and a direction may repeat. With four icons
    // the draw gives 0, 1 or 2; the `std::max` keeps the range from being empty when there is a
    // single icon.
    for (int k = 0; k < icons.size(); k++) {
        // The last icon is never asked.
        const int index = Random::range(0, std::max(icons.size() - 1, 1));
        if (k < iconsImage.size()) {
            iconsImage[k]->setTexture(icons[index]);
            iconsImage[k]->setColor(alpha);
        }
        order.add(index);
    }
    // From here `onUpdate` reads input, so the row must already be complete.
    checkHackState = true;
    usingPanel = true;
}

// Takes one step of the row. The last correct step ends the hack as a success, and a wrong one
// ends it at once, however many were right before. The timer passes -1, which matches no direction
// and so takes the failure path.
void hackTerminal::checkButton(int pressedButton)
{
    if (currentButtonIndex >= order.size()) return;
    if (pressedButton >= 0 && pressedButton == order[currentButtonIndex]) {
        // The icon goes from half transparent to full white to mark the step as done.
        if (currentButtonIndex < iconsImage.size()) iconsImage[currentButtonIndex]->setColor(Color::white);
        currentButtonIndex++;
        if (currentButtonIndex < order.size()) return;

        setHackText("Hacked Successfully!");
        // Listeners run before the reset, while `hacked` is still false.
        if (correctHackedlyFunction.hasListeners()) correctHackedlyFunction();
        resetHack(true);
        // `onUpdate` does the fade over the next frames, and `hacked` makes every later
        // `activeHack` return at once.
        changeColor = true;
        hacked = true;
        return;
    }

    setHackText("Hack failed!");
    if (incorrectlyHackedFunction.hasListeners()) incorrectlyHackedFunction();
    if (resetAfterIncorrectHack)
        disableHack(false);
    else
        resetHack(true);
}

// Counts as a failure, like a wrong direction, but the camera mover is told to stop instead of
// being sent back. The drained bar then frees the panel as usual.
void hackTerminal::stopHacking()
{
    setHackText("Hack failed!");
    if (incorrectlyHackedFunction.hasListeners()) incorrectlyHackedFunction();
    setSliderToZero = true;
    currentButtonIndex = 0;
    checkHackState = false;
    if (cameraMovementManager) cameraMovementManager->stopMovement();
}

void hackTerminal::disableHack(bool state)
{
    resetHack(state);
}

// Shared end of success and failure. It stops input and starts the draining of the bar, but leaves
// `usingPanel` set, since the HUD still has to close.
void hackTerminal::resetHack(bool returnCameraLater)
{
    j = 0;
    time = 0;
    setSliderToZero = true;
    currentButtonIndex = 0;
    checkHackState = false;
    if (!cameraMovementManager) return;
    if (returnCameraLater)
        callAfter(1, [mover = cameraMovementManager] {
            if (mover) mover->moveCamera(false);
        });
    else
        cameraMovementManager->moveCamera(false);
}

void hackTerminal::setTextContent(std::string textContent)
{
    if (currentPasswordText) currentPasswordText->setText(textContent);
}

// Starts a new message from its first letter, dropping one still being typed. With `typeTime` 2,
// the ten characters of "Hacking..." get 0.2 seconds each; the test for an empty text avoids a
// division by zero.
void hackTerminal::setHackText(std::string text)
{
    finalText = std::move(text);
    if (const auto widget = hackTextWidget()) widget->setText("");
    typeRate = finalText.empty() ? 0 : typeTime / static_cast<float>(finalText.size());
    hackTextComplete = false;
    j = 0;
}

Ref<Text> hackTerminal::hackTextWidget() const
{
    return hackText ? hackText->getComponent<Text>() : nullptr;
}

// ---- Frame ----

void hackTerminal::onUpdate()
{
    const bool clipPlaying =
        hackHudAnimation && !hackingAnimation.empty() && hackHudAnimation->isPlaying(hackingAnimation);
    // A direction entered this frame ends the frame's update.
    if (checkHackState && !clipPlaying && readInput()) return;

    // The bar drains by 15 units a second, so one standing at 30 takes two seconds. The HUD closes
    // only when it reaches exactly 0, which the `std::max` guarantees.
    if (setSliderToZero && timeSlider) {
        timeSlider->setValue(std::max(timeSlider->value() - 15 * Time::delta(), 0.0f));
        if (timeSlider->value() == 0) {
            setSliderToZero = false;
            disableHud = true;
            if (hackHudAnimation && !hackingAnimation.empty()) {
                hackHudAnimation->state(hackingAnimation).speed = 1;
                hackHudAnimation->play(hackingAnimation);
            }
        }
    } else if (setSliderToZero) {
        setSliderToZero = false;
        disableHud = true;
    }

    const bool clipStopped =
        !hackHudAnimation || hackingAnimation.empty() || !hackHudAnimation->isPlaying(hackingAnimation);
    // Tested after the clip may have been started above, so `usingPanel` is held until the clip
    // ends. Without a clip it is cleared in the same frame.
    if (disableHud && clipStopped) {
        disableHud = false;
        usingPanel = false;
    }

    if (!hackTextComplete && hackHud && hackHud->activeInHierarchy()) typeText();

    if (changeColor && backGround) {
        Color color = backGround->color();
        if (deviceScreens::fadeColor(color, hackedColor)) changeColor = false;
        backGround->setColor(color);
    }

    // The object may go only after a success, with the panel sent back and its slide ended;
    // switching it off earlier would cut the slide short.
    if (hacked && panelClosed && !hackTerminalMoving) object()->setActive(false);
}

bool hackTerminal::readInput()
{
    const Vec2 axis = playerInput ? playerInput->getPlayerRawMovementAxis() : Vec2();
    bool testDirections = true;
    // A held stick counts once: it must return to the centre before another direction is taken.
    if (keyPressed) {
        if (axis.lengthSquared() < 1e-10f)
            keyPressed = false;
        else
            testDirections = false;
    }
    if (testDirections) {
        int direction = -2;
        // The numbers follow the order of `icons`. Sideways is tested first, so a diagonal such as
        // (0.3, 0.9) counts as right, not up.
        if (axis.x < 0 || Input::keyDown(KeyCode::LeftArrow))
            direction = 0;
        else if (axis.x > 0 || Input::keyDown(KeyCode::RightArrow))
            direction = 1;
        else if (axis.y > 0 || Input::keyDown(KeyCode::UpArrow))
            direction = 2;
        else if (axis.y < 0 || Input::keyDown(KeyCode::DownArrow))
            direction = 3;
        if (direction >= 0) {
            checkButton(direction);
            keyPressed = true;
            return true;
        }
    }

    const int fingers = touchJoystick::fingerCount();
    for (int i = 0; i < fingers; i++) {
        const Touch touch = touchJoystick::finger(i);
        // One swipe is followed at a time; a second finger put down meanwhile doesn't move its
        // start.
        if (touch.phase == TouchPhase::Began && !swiping) {
            swiping = true;
            swipeStartPos = touch.position;
        }
        if ((touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) && swiping) {
            swiping = false;
            swipeFinalPos = touch.position;
            const int direction = deviceScreens::swipeDirection(swipeStartPos, swipeFinalPos, minSwipeDist);
            if (direction >= 0) {
                checkButton(direction);
                return true;
            }
        }
    }

    // Reached only in frames without a direction. At `timerSpeed` 10 a bar with a maximum of 100
    // fills in ten seconds. Without a slider there is no time limit.
    hackTimer += Time::delta() * timerSpeed;
    if (timeSlider) {
        timeSlider->setValue(hackTimer);
        if (hackTimer >= timeSlider->maxValue()) checkButton(-1);
    }
    return false;
}

// Shows the first `j` letters and one random character behind them, which changes every
// `characterChangeRate` seconds.
void hackTerminal::typeText()
{
    const auto widget = hackTextWidget();
    if (!widget) return;
    const int messageLength = static_cast<int>(finalText.size());

    if (Time::now() - characterTime > characterChangeRate) {
        characterTime = Time::now();
        randomCharacter = std::string(1, static_cast<char>(static_cast<int>(Random::range(41.0f, 128.0f))));
    }
    widget->setText(finalText.substr(0, static_cast<size_t>(std::min(j, messageLength))) + randomCharacter);
    // A space takes no step of its own: in "Hack failed!" `j` goes from 3 straight to 5, so "k"
    // and the space appear together. The bound in the loop keeps the index inside the text.
    if (Time::now() - time > typeRate) {
        time = Time::now();
        j++;
        while (j + 1 < messageLength && finalText[static_cast<size_t>(j)] == ' ') j++;
    }
    // All letters plus the random one are now showing, so the plain message replaces them. An
    // empty message ends here on its first call.
    if (static_cast<int>(widget->text().size()) == messageLength + 1 || j > messageLength) {
        widget->setText(finalText);
        j = 0;
        time = 0;
        hackTextComplete = true;
    }
}

// ---- The sliding panel ----

void hackTerminal::moveHackTerminal(bool state)
{
    if (!content) return;
    if (state) {
        // The panel opens once and closes once. A later hack finds it already open and leaves it
        // in place.
        if (hackTerminalOpened || !hackTerminalTargetTransform) return;
        hackTerminalTargetPosition = hackTerminalTargetTransform->localPosition();
        hackTerminaTargetRotation = hackTerminalTargetTransform->localRotation();
        restart(slideRoutine, slideHackTerminal(hackTerminalTargetPosition, hackTerminaTargetRotation));
        hackTerminalOpened = true;
    } else {
        if (!hackTerminalOpened || panelClosed) return;
        restart(slideRoutine, slideHackTerminal(originalHackTerminalPosition, originalHackTerminalRotation));
        panelClosed = true;
    }
}

Routine hackTerminal::slideHackTerminal(Vec3 targetPosition, Quat targetRotation)
{
    hackTerminalMoving = true;
    const Ref<Transform> slid = content->transform();
    float progress = 0;
    while (progress < 1) {
        progress += Time::delta();
        // Each step starts from the present pose, not the first one, so the panel moves faster
        // than evenly. With frames of 0.25 seconds the distance left is 75%, 37.5%, about 9% and
        // then 0, reached after one second.
        slid->setLocalPosition(Vec3::lerp(slid->localPosition(), targetPosition, Math::clamp01(progress)));
        slid->setLocalRotation(Quat::slerp(slid->localRotation(), targetRotation, progress));
        if (progress >= 1) break;
        co_await Wait::nextFrame();
    }
    hackTerminalMoving = false;
}

}
