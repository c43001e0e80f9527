/*
 * Puts a player into a freshly loaded scene and gives tests the moves they share: placing him,
 * turning his view, steering the cursor, drawing a gun and measuring his speed. The constructor
 * readies the world and finds the player, on whom the other methods then act. Input goes through
 * the user and time passes by running the world, so most calls advance the game. goTo also chooses
 * the frame in which position and measureSpeed work afterwards.
 */
#include "support/PlaySession.h"

#include "core/utilities/TVN_Utils.h"
#include "damage/health/health.h"
#include "missions/tutorials/playerTutorialSystem.h"
#include "platform/input/Input.h"
#include "support/testing.h"
#include "weapons/firearms/firing/firearm/playerWeaponSystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {

PlaySession::PlaySession(double framesPerSecond, bool phone, std::string_view scene)
    : PlaySession(framesPerSecond, phone, scene, [] {})
{}

// The order matters: the frame rate, the phone setting and whatever prepare adds must be in place
// before the scene loads, and the player can be looked up only after it.
PlaySession::PlaySession(double framesPerSecond, bool phone, std::string_view scene,
                         const std::function<void()>& prepare)
{
    world.setFrameRate(framesPerSecond);
    if (phone) TestUser::usePhone();
    prepare();
    world.loadScene(scene);
    player = TVN_Utils::findMainPlayerOnScene()->getComponent<playerController>();
    // Each station's tutorial opens the first time a player comes up to it, and holds him until he reads on: a test of
    // a station plays it as one who has read them. tests/play/tutorials_test.cpp plays them.
    if (const auto tutorials = findInScene<playerTutorialSystem>()) tutorials->setTutorialsEnabledState(false);

    // The player's input wakes up a moment after the scene starts.
    world.run(0.6s);
}

void PlaySession::goTo(int lot, Vec3 position, float heading)
{
    goTo("Lot " + std::to_string(lot), position, heading);
}

// Remembers the object's transform as well as moving the player, so later positions are read
// relative to it, and follow it if it moves.
void PlaySession::goTo(std::string_view frame, Vec3 position, float heading)
{
    lot_ = findObject(frame)->transform();
    const Vec3 place = lot_->transformPoint(position);
    // The heading is multiplied on the right, so it turns about the object's own up axis: 90 on a
    // lot that is itself turned by 90 faces 180 in the world.
    const Quat rotation = lot_->rotation() * Quat::euler(0, heading, 0);

    player->playerTransform->setPose(place, rotation);
    // The camera takes the same pose as the player, or it would still look from the place he left.
    // Clearing the velocity keeps earlier motion from carrying him off the new spot.
    player->playerCameraTransform->setPose(place, rotation);
    player->setPlayerVelocityToZero();
    world.run(0.2s);
}

Vec3 PlaySession::position() const
{
    const Vec3 place = player->playerTransform->position();
    return lot_ ? lot_->inverseTransformPoint(place) : place;
}

// Works as a feedback loop: the remaining angle is measured anew on every pass and fed to the
// mouse as pixels, so the mouse's sensitivity need not be known, only that the error shrinks.
bool PlaySession::aimAt(Vec3 point)
{
    constexpr float closeEnoughDegrees = 0.5f;
    for (int frame = 0; frame < 240; ++frame) {
        const Ref<Transform> view = player->mainCameraTransform;
        const Vec3 toPoint = view->inverseTransformDirection(point - view->position()).normalized();
        // Yaw and pitch of the point as seen from the camera, in degrees. A direction of (1, 0, 1)
        // before scaling gives (45, 0), and one straight ahead gives (0, 0), which ends the loop.
        const Vec2 off(Math::atan2(toPoint.x, toPoint.z) * Math::radToDeg,
                       Math::atan2(toPoint.y, Vec2(toPoint.x, toPoint.z).length()) * Math::radToDeg);
        if (off.length() < closeEnoughDegrees) return true;
        user.moveMouseBy(off);
        world.step();
    }
    return false;
}

void PlaySession::steerCursorTo(Vec2 target)
{
    constexpr float close = 7;  // Pixels: a push moves the cursor some 12.
    for (int attempt = 0; attempt < 200; attempt++) {
        const Vec2 offset = target - Input::mousePosition();
        // Each axis is pushed fully or not at all. An offset of (200, 5) leans (1, 0), and since
        // it is longer than 150 pixels the stick is held 8 frames and rested 2. An offset of (6,
        // -20) leans (0, -1) for one frame and rests 25.
        const auto lean = [&](float pixels) { return std::abs(pixels) < close ? 0.0f : pixels > 0 ? 1.0f : -1.0f; };
        const Vec2 stick(lean(offset.x), lean(offset.y));
        if (stick == Vec2::zero) return;
        user.moveRightStick(stick);
        world.step(offset.length() > 150 ? 8 : 1);
        user.moveRightStick({0, 0});
        world.step(offset.length() > 150 ? 2 : 25);
    }
}

// Uses the straight line between the two ends, without height: from (0, 0, 0) to (3, 1, 4) in 2
// seconds is 2.5, and a walk out and back to the start is 0.
float PlaySession::measureSpeed(TestWorld::Seconds duration)
{
    const Vec3 start = position();
    const float startTime = Time::now();
    world.run(duration);
    return (position() - start).xz().length() / (Time::now() - startTime);
}

}

namespace Torvane {

void PlaySession::drawAndAim(KeyCode key, std::string_view gun)
{
    const Ref<playerWeaponsManager> weapons = player->getComponent<playerWeaponsManager>();
    user.press(key);
    world.run(0.2s);
    if (!weapons->isPlayerCarringWeapon()) user.press(KeyCode::H);
    // A failed ASSERT leaves only this function, so the aim button is not pressed when the gun
    // does not come out, and the calling test goes on unless it checks for the failure.
    ASSERT_TRUE(world.runUntil(
        [&] {
            return weapons->isPlayerCarringWeapon() && weapons->getCurrentWeaponName() == gun &&
                   !weapons->currentWeaponIsMoving() && !weapons->weaponsAreMoving();
        },
        4s))
        << gun << " is not out: " << weapons->getCurrentWeaponName();
    world.run(1s);  // the hands onto the gun, before which a press to aim is not kept
    user.keyDown(KeyCode::Mouse1);
    ASSERT_TRUE(world.runUntil([&] { return weapons->aimingInThirdPerson; }, 3s));
}

// Takes a drop in the clip's count below its starting value as the shot, so a reload, which raises
// the count, does not pass for one. Health is refilled at each check so that the player outlasts
// the fire.
bool PlaySession::runUntilFired(const playerWeaponSystem& gun, TestWorld::Seconds within)
{
    const Ref<health> ownHealth = player->getComponent<health>();
    const int before = gun.getWeaponClipSize();
    return world.runUntil(
        [&] {
            ownHealth->healthAmount = ownHealth->maxHealthAmount;
            return gun.getWeaponClipSize() < before;
        },
        within);
}

// Heights are measured from the animator's own transform, so the ground may lie at any level. With
// the hips at 1.0 the head must be above 1.5. The lower foot is the one tested, which lets a
// walking body have the other in the air.
void expectUpright(const Animator& animator)
{
    const Vec3 ground = animator.transform()->position();
    const float hips = animator.boneTransform(HumanBone::hips)->position().y - ground.y;
    const float head = animator.boneTransform(HumanBone::head)->position().y - ground.y;
    const float foot = std::min(animator.boneTransform(HumanBone::leftFoot)->position().y,
                                animator.boneTransform(HumanBone::rightFoot)->position().y) -
                       ground.y;
    EXPECT_GT(hips, 0.75f);
    EXPECT_GT(head, hips + 0.5f);
    EXPECT_LT(foot, 0.3f);
}

}
