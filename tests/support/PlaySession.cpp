#include "support/PlaySession.h"

#include "core/utilities/TVN_Utils.h"
#include "missions/tutorials/playerTutorialSystem.h"

namespace Torvane {

PlaySession::PlaySession(double framesPerSecond, bool phone, std::string_view scene)
    : PlaySession(framesPerSecond, phone, scene, [] {})
{}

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

void PlaySession::goTo(std::string_view frame, Vec3 position, float heading)
{
    lot_ = findObject(frame)->transform();
    const Vec3 place = lot_->transformPoint(position);
    const Quat rotation = lot_->rotation() * Quat::euler(0, heading, 0);

    player->playerTransform->setPose(place, rotation);
    player->playerCameraTransform->setPose(place, rotation);
    player->setPlayerVelocityToZero();
    world.run(0.2s);
}

Vec3 PlaySession::position() const
{
    const Vec3 place = player->playerTransform->position();
    return lot_ ? lot_->inverseTransformPoint(place) : place;
}

bool PlaySession::aimAt(Vec3 point)
{
    constexpr float closeEnoughDegrees = 0.5f;
    for (int frame = 0; frame < 240; ++frame) {
        const Ref<Transform> view = player->mainCameraTransform;
        const Vec3 toPoint = view->inverseTransformDirection(point - view->position()).normalized();
        const Vec2 off(Math::atan2(toPoint.x, toPoint.z) * Math::radToDeg,
                       Math::atan2(toPoint.y, Vec2(toPoint.x, toPoint.z).length()) * Math::radToDeg);
        if (off.length() < closeEnoughDegrees) return true;
        user.moveMouseBy(off);
        world.step();
    }
    return false;
}

float PlaySession::measureSpeed(TestWorld::Seconds duration)
{
    const Vec3 start = position();
    const float startTime = Time::now();
    world.run(duration);
    return (position() - start).xz().length() / (Time::now() - startTime);
}

}
