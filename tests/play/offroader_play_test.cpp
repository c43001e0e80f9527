// The armed off-roader of "Training Ground", played with the keyboard and the mouse: getting in, the run-up to the
// circuit's jump and the landing, the gun on a target, an empty tank, getting out and shooting the car to a wreck.
#include "ai/point_and_click/playerNavMeshSystem.h"
#include "character/actions/playerActionSystem.h"
#include "core/pooling/TVN_PoolingSystem.h"
#include "damage/health/health.h"
#include "input/actions/inputActionManager.h"
#include "platform/app/AllocationCounter.h"
#include "support/PlaySession.h"
#include "support/testing.h"
#include "vehicles/car/carController.h"
#include "vehicles/hud/playerHUDManager.h"
#include "vehicles/manager/vehicleHUDManager.h"
#include "vehicles/seats/IKDrivingSystem.h"
#include "vehicles/weapons/vehicleWeaponSystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"
#include "weapons/projectiles/projectileSystem.h"

namespace Torvane {
namespace {

float headingOf(Vec3 direction)
{
    return Math::atan2(direction.x, direction.z) * Math::radToDeg;
}

float pitchOf(Vec3 direction)
{
    return Math::asin(Math::clamp(direction.normalized().y, -1.0f, 1.0f)) * Math::radToDeg;
}

// Pictures for a person to look at, when TORVANE_SCREENSHOTS names a folder.
void snap(const std::string& name)
{
    if (const char* folder = std::getenv("TORVANE_SCREENSHOTS"))
        TestUser::screenshot(std::string(folder) + "/" + name + ".png");
}

/// Sets the player down at the off-roader's left, facing it.
void standBesideTheDriversDoor(PlaySession& session, Ref<SceneObject> offRoader)
{
    const Vec3 beside = offRoader->transform()->transformPoint({-1.9f, 0, 0.2f});
    const Quat facing = Quat::lookRotation(offRoader->transform()->position() - beside);
    session.player->playerTransform->setPose(beside, facing);
    session.player->playerCameraTransform->setPose(beside, facing);
    session.player->setPlayerVelocityToZero();
    session.world.run(0.5s);
}

class PlayOffRoader : public testing::Test, public PlaySession {
protected:
    Ref<SceneObject> offRoader = findObject("Off-Roader");
    Ref<vehicleHUDManager> hub = offRoader->getComponent<vehicleHUDManager>();
    Ref<carController> car = offRoader->getComponent<carController>();
    Ref<vehicleWeaponSystem> gun = offRoader->getComponent<vehicleWeaponSystem>();

    /// Moves the mouse, a little at a time and watching the view, until the view looks at the point.
    bool turnViewTo(const std::function<Ref<Transform>()>& view, Vec3 point)
    {
        for (int attempt = 0; attempt < 200; attempt++) {
            const Ref<Transform> eye = view();
            if (!eye) return false;
            const Vec3 wanted = point - eye->position();
            const float yaw = Math::deltaAngle(headingOf(eye->forward()), headingOf(wanted));
            const float pitch = pitchOf(wanted) - pitchOf(eye->forward());
            if (Math::abs(yaw) < 0.5f && Math::abs(pitch) < 0.5f) return true;
            user.moveMouseBy({Math::clamp(yaw * 1.5f, -20.0f, 20.0f), Math::clamp(pitch * 1.5f, -20.0f, 20.0f)});
            world.run(0.05s);
        }
        return false;
    }

    /// Draws the rifle, aims at the point and fires bursts until the off-roader is destroyed, or gives up.
    void shootItToAWreck(Vec3 point)
    {
        const auto weapons = player->getComponent<playerWeaponsManager>();
        user.press(KeyCode::H);
        ASSERT_TRUE(world.runUntil([&] { return weapons->isPlayerCarringWeapon(); }, 3s));
        user.scroll(1);
        ASSERT_TRUE(world.runUntil([&] { return weapons->getCurrentWeaponName() == "Rifle"; }, 4s));
        world.run(1s);
        user.keyDown(KeyCode::Mouse1);
        world.run(0.5s);
        for (int burst = 0; burst < 16 && !hub->destroyed; burst++) {
            // The recoil lifts the view: put it back on the car before each burst.
            ASSERT_TRUE(turnViewTo([&] { return player->mainCameraTransform; }, point));
            if (burst == 0) snap("offroader_under_fire");
            user.hold(KeyCode::Mouse0, 0.6s);
        }
        user.keyUp(KeyCode::Mouse1);
    }

    void getInFromTheLeft()
    {
        standBesideTheDriversDoor(*this, offRoader);
        snap("offroader_at_rest");
        user.press(KeyCode::E);
        ASSERT_TRUE(world.runUntil([&] { return hub->isBeingDriven; }, 3s));
    }
};

}

TEST_F(PlayOffRoader, GetInJumpShootRunDryGetOutAndBlowItUp)
{
    // At rest, parked at the start of the run-up.
    world.run(1s);
    const Vec3 parked = offRoader->transform()->position();
    world.run(1s);
    EXPECT_LT(Vec3::distance(offRoader->transform()->position(), parked), 0.02f) << "no jitter at rest";

    getInFromTheLeft();
    EXPECT_EQ(hub->getCurrentDriver(), player->object());
    EXPECT_TRUE(car->isTurnedOn);
    EXPECT_TRUE(gun->weaponsActivate);
    const auto hud = player->getComponent<playerHUDManager>();
    EXPECT_TRUE(hud->vehicleHUD->activeSelf());
    world.run(0.5s);

    // Flat out down the west lane, easing off before the jump, off its top and onto the landing; then braking with
    // the reverse key, it stops before the roundabout, on its wheels.
    user.keyDown(KeyCode::W);
    float airborne = 0;
    float fastest = 0;
    float lowestUp = 1;
    bool snapped = false;
    bool braking = false;
    const auto moving = [&] { return car->mainRigidbody->velocity().length() > 0.5f || Time::now() < 5; };
    for (const float began = Time::now(); Time::now() < began + 20 && (!braking || moving());) {
        world.step();
        const Vec3 at = offRoader->transform()->position();
        fastest = Math::max(fastest, car->mainRigidbody->velocity().length());
        lowestUp = Math::min(lowestUp, Vec3::dot(offRoader->transform()->up(), Vec3::up));
        if (at.z > 14 && at.z < 30) user.keyUp(KeyCode::W);
        if (!car->anyOnGround && at.z > 23) {
            airborne += Time::delta();
            if (!snapped && airborne > 0.2f) {
                snap("offroader_mid_jump");
                snapped = true;
            }
        }
        if (!braking && car->anyOnGround && at.z > 34) {
            user.keyDown(KeyCode::S);
            braking = true;
        }
    }
    user.keyUp(KeyCode::S);
    EXPECT_GT(fastest, 12);
    EXPECT_GT(airborne, 0.3f) << "it left the ramp";
    EXPECT_GT(lowestUp, 0.8f);
    world.run(1s);
    EXPECT_LT(offRoader->transform()->position().z, 51);
    EXPECT_GT(Vec3::dot(offRoader->transform()->up(), Vec3::up), 0.95f);
    EXPECT_TRUE(car->anyOnGround);

    // The gun follows the view onto a target and hurts it.
    const Ref<health> target = findObject("West Target")->getComponent<health>();
    target->regenerateHealth = false;
    const Vec3 aimPoint = target->transform()->position() + Vec3{0, 1.1f, 0};
    ASSERT_TRUE(turnViewTo([&] { return gun->mainCameraTransform; }, aimPoint));
    world.run(0.8s);  // the ring and the cradle catch up
    const int clip = gun->currentWeapon->clipSize;
    user.keyDown(KeyCode::Mouse0);
    world.run(0.6s);
    snap("offroader_firing");
    world.run(0.6s);
    user.keyUp(KeyCode::Mouse0);
    const int fired = clip - gun->currentWeapon->clipSize;
    EXPECT_GE(fired, 10) << "both barrels, held down";
    EXPECT_LT(target->healthAmount, target->maxHealthAmount / 2) << "most rounds land";
    EXPECT_EQ(hub->ammoAmountText->text(),
              toText(gun->currentWeapon->clipSize) + "/" + toText(gun->currentWeapon->remainAmmo));

    // Held down, it empties the clip and reloads by itself from the reserve.
    const int reserve = gun->currentWeapon->remainAmmo;
    user.keyDown(KeyCode::Mouse0);
    ASSERT_TRUE(world.runUntil([&] { return gun->reloading; }, 5s));
    user.keyUp(KeyCode::Mouse0);
    EXPECT_EQ(gun->currentWeapon->clipSize, 0);
    ASSERT_TRUE(world.runUntil([&] { return !gun->reloading; }, 3s));
    EXPECT_EQ(gun->currentWeapon->clipSize, 40);
    EXPECT_EQ(gun->currentWeapon->remainAmmo, reserve - 40);
    EXPECT_EQ(hub->ammoAmountText->text(), "40/" + toText(reserve - 40));

    // Nearly dry, it runs until the tank is empty; the engine dies, the gauge reads empty, and it rolls to a stop.
    hub->fuelAmount = 0.4f;
    user.keyDown(KeyCode::S);
    ASSERT_TRUE(world.runUntil([&] { return hub->fuelAmount <= 0; }, 6s));
    world.run(0.1s);
    user.keyUp(KeyCode::S);
    EXPECT_FALSE(car->isTurnedOn);
    EXPECT_FLOAT_EQ(hub->vehicleFuel->value(), 0);
    EXPECT_TRUE(world.runUntil([&] { return car->mainRigidbody->velocity().length() < 0.2f; }, 20s));
    const Vec3 dry = offRoader->transform()->position();
    user.hold(KeyCode::W, 1s);
    EXPECT_LT(Vec3::distance(offRoader->transform()->position(), dry), 0.1f) << "the throttle does nothing now";
    EXPECT_FALSE(car->isTurnedOn);

    // Out on the left, and a few steps back.
    user.press(KeyCode::E);
    ASSERT_TRUE(world.runUntil([&] { return !hub->isBeingDriven && !player->driving; }, 4s));
    EXPECT_FALSE(gun->weaponsActivate);
    EXPECT_FALSE(hud->vehicleHUD->activeSelf());
    world.run(1s);
    const Vec3 bodyPoint = offRoader->transform()->transformPoint({0, 1, 0});
    ASSERT_TRUE(turnViewTo([&] { return player->mainCameraTransform; }, bodyPoint));
    user.hold(KeyCode::S, 1.5s);

    // Shot with the rifle until it blows up. The wreck goes after its fade.
    shootItToAWreck(bodyPoint);
    ASSERT_TRUE(hub->destroyed) << hub->healthAmount;
    EXPECT_FALSE(car->enabled());
    world.run(0.6s);
    snap("offroader_wreck");
    EXPECT_TRUE(world.runUntil([&] { return !offRoader; }, 12s)) << "the wreck is removed";
}

// The gun's reticle at the screen's centre is the driver's: it goes with him when he gets out, as the rest of the
// vehicle's panel does, and comes back when he gets in again.
TEST_F(PlayOffRoader, TheGunsReticleShowsOnlyWhileThePlayerDrives)
{
    const Ref<SceneObject> reticle = player->getComponent<playerHUDManager>()->getVehicleCursor();
    ASSERT_TRUE(reticle);
    world.run(1s);
    EXPECT_FALSE(reticle->activeInHierarchy());

    getInFromTheLeft();
    world.run(0.5s);
    EXPECT_TRUE(reticle->activeInHierarchy());

    user.press(KeyCode::E);
    ASSERT_TRUE(world.runUntil([&] { return !hub->isBeingDriven && !player->driving; }, 4s));
    world.run(1s);
    EXPECT_FALSE(reticle->activeInHierarchy()) << "the reticle stays on the screen of a player on foot";

    getInFromTheLeft();
    world.run(0.5s);
    EXPECT_TRUE(reticle->activeInHierarchy());
}

TEST_F(PlayOffRoader, ItsOwnGunDoesNotWoundIt)
{
    // Parked on the flat, the gun swung to each side in turn, over the cab, the bed and the tail, and fired at the
    // ground and at the target: its rounds, their shells and their sparks must leave the car whole.
    getInFromTheLeft();
    world.run(0.5s);
    const float full = hub->healthAmount;
    ASSERT_GT(full, 0);
    const Ref<health> target = findObject("West Target")->getComponent<health>();
    target->regenerateHealth = false;

    // The circuit's driver laps past: the spent cases thrown out beside it must not wound it either.
    const Ref<vehicleHUDManager> lapping = findObject("AI Saloon")->getComponent<vehicleHUDManager>();
    const float lappingHealth = lapping->healthAmount;

    const Vec3 centre = offRoader->transform()->position();
    List<Vec3> aims{target->transform()->position() + Vec3{0, 1.1f, 0}};
    for (const float heading : {0.0f, 90.0f, 180.0f, 270.0f}) {
        aims.add(centre + Quat::euler(0, heading, 0) * Vec3{0, 0, 9});
        aims.add(centre + Quat::euler(0, heading, 0) * Vec3{0, 12, 9});  // up at a roof
    }
    int fired = 0;
    float fastestCase = 0;
    for (const Vec3& aim : aims) {
        // The view goes as high as its limits let it.
        turnViewTo([&] { return gun->mainCameraTransform; }, aim);
        world.run(0.8s);
        const int clip = gun->currentWeapon->clipSize;
        user.keyDown(KeyCode::Mouse0);
        for (const float began = Time::now(); Time::now() < began + 0.6f;) {
            world.step();
            for (const Ref<SceneObject>& shell : gun->shells)
                if (shell)
                    if (const auto body = shell->getComponent<Rigidbody>())
                        fastestCase = Math::max(fastestCase, body->velocity().length());
        }
        if (aim == aims[0]) snap("offroader_firing_health");
        world.run(0.6s);
        user.keyUp(KeyCode::Mouse0);
        world.run(0.4s);
        fired += Math::max(0, clip - gun->currentWeapon->clipSize);
        EXPECT_FLOAT_EQ(hub->healthAmount, full) << "fired toward " << toText(aim);
    }
    EXPECT_GE(fired, 30);
    EXPECT_GT(fastestCase, 0.5f);
    EXPECT_LT(fastestCase, 12) << "spent cases are thrown clear, not shot: at speed they wound what they hit";
    EXPECT_LT(target->healthAmount, target->maxHealthAmount) << "the rounds still hurt what they are aimed at";
    EXPECT_FLOAT_EQ(lapping->healthAmount, lappingHealth);
    EXPECT_FLOAT_EQ(hub->vehicleHealth->normalizedValue(), 1) << "the bar shows this car's own health";
}

TEST_F(PlayOffRoader, ItsWreckThrowsOutTheRiderLeftAboard)
{
    const auto rider = world.spawn("ai/friend", offRoader->transform()->transformPoint({2.2f, 0, 0}))
                           ->getComponentInChildren<playerController>();
    world.run(0.3s);
    hub->currentPassenger = rider->object();
    hub->activateDevice();
    // Listed as a passenger as soon as it sets off, it walks to its door and climbs in before it is aboard.
    ASSERT_TRUE(world.runUntil(
        [&] {
            return hub->IKDrivingManager->passengerGameObjectList.contains(rider->object()) &&
                   rider->transform()->isChildOf(offRoader->transform());
        },
        8s));

    // From the driver's side, the car between the player and its rider.
    const Vec3 back = offRoader->transform()->transformPoint({-6, 0, 0});
    const Quat facing = Quat::lookRotation(offRoader->transform()->position() - back);
    player->playerTransform->setPose(back, facing);
    player->playerCameraTransform->setPose(back, facing);
    player->setPlayerVelocityToZero();
    world.run(0.5s);
    shootItToAWreck(offRoader->transform()->transformPoint({0, 1, 0}));
    ASSERT_TRUE(hub->destroyed) << hub->healthAmount;

    float highest = 0;
    for (int frame = 0; frame < 60; frame++) {
        world.step();
        highest = Math::max(highest, rider->transform()->position().y);
    }
    EXPECT_TRUE(hub->IKDrivingManager->passengerGameObjectList.empty());
    EXPECT_FALSE(rider->driving);
    EXPECT_FALSE(rider->transform()->isChildOf(offRoader->transform()));
    EXPECT_GT(highest, 1.2f) << "thrown up and out";
}

TEST_F(PlayOffRoader, ItsRoundsGoBackToThePoolOnceTheyHaveLanded)
{
    // Fired at the target and into the ground for a burst each: a round that stays where it struck would be made anew
    // for every shot after, and lie in the scene for good.
    getInFromTheLeft();
    const Ref<health> target = findObject("West Target")->getComponent<health>();
    target->regenerateHealth = false;
    const Vec3 centre = offRoader->transform()->position();
    int fired = 0;
    for (const Vec3 aim : {target->transform()->position() + Vec3{0, 1.1f, 0}, centre + Vec3{0, 0, 9}}) {
        turnViewTo([&] { return gun->mainCameraTransform; }, aim);
        world.run(0.8s);
        const int clip = gun->currentWeapon->clipSize;
        user.keyDown(KeyCode::Mouse0);
        world.run(0.6s);
        user.keyUp(KeyCode::Mouse0);
        fired += Math::max(0, clip - gun->currentWeapon->clipSize);
    }
    ASSERT_GE(fired, 10);
    EXPECT_LT(target->healthAmount, target->maxHealthAmount) << "the rounds landed";

    world.run(3.5s);
    int lying = 0;
    for (const Ref<projectileSystem>& round : findAllInScene<projectileSystem>())
        if (round->getComponent<TVN_PoolingSystem::PoolMember>()) ++lying;
    EXPECT_EQ(lying, 0) << "of " << fired << " rounds";

    // Their sparks too: each is made once, and shown again at a later hit.
    const Ref<SceneObject> spark = gun->currentWeapon->impactParticles;
    ASSERT_TRUE(spark);
    const AllocationCounter allocations;
    const Ref<SceneObject> again = TVN_PoolingSystem::Spawn(spark, Vec3::zero, Quat::identity);
    TVN_PoolingSystem::Despawn(again);
    EXPECT_EQ(allocations.count(), 0) << "no spark went back to the pool";
}

TEST_F(PlayOffRoader, DrivenIntoAFuelCanItFillsItsTank)
{
    // A can in the west lane, a few metres ahead of the parked car.
    const auto can = world.spawn("pickups/fuel_can", offRoader->transform()->transformPoint({0, 0, 9}));
    world.run(0.5s);
    getInFromTheLeft();
    hub->fuelAmount = 5;

    user.keyDown(KeyCode::W);
    ASSERT_TRUE(world.runUntil([&] { return !can || !can->activeInHierarchy(); }, 4s)) << "the can is taken";
    user.keyUp(KeyCode::W);
    EXPECT_GT(hub->fuelAmount, 40);
    EXPECT_FLOAT_EQ(hub->vehicleFuel->value(), hub->fuelAmount);
}

TEST(PlayOffRoaderGun, FiresByTheGamepadTriggerAndByTheTouchButton)
{
    for (const bool phone : {false, true}) {
        PlaySession session(60, phone);
        const auto offRoader = findObject("Off-Roader");
        const auto hub = offRoader->getComponent<vehicleHUDManager>();
        const auto gun = offRoader->getComponent<vehicleWeaponSystem>();
        if (!phone) session.user.plugInGamepad();
        standBesideTheDriversDoor(session, offRoader);
        hub->currentPassenger = session.player->object();
        hub->activateDevice();
        ASSERT_TRUE(session.world.runUntil([&] { return hub->isBeingDriven && gun->weaponsActivate; }, 4s));
        session.world.run(0.5s);

        const int clip = gun->currentWeapon->clipSize;
        const Ref<SceneObject> button = phone ? findObject("Vehicle Shoot") : nullptr;
        if (phone) {
            ASSERT_TRUE(button && button->activeInHierarchy()) << "the gun's button shows while driving";
            snap("offroader_touch_controls");
            session.user.fingerDown(1, TestUser::centreOf("Vehicle/Vehicle Shoot"));
            session.world.run(0.5s);
            session.user.fingerUp(1);
        } else {
            session.user.moveAxis(GamepadAxis::RightTrigger, 1);
            session.world.run(0.5s);
            session.user.moveAxis(GamepadAxis::RightTrigger, 0);
        }
        EXPECT_LE(gun->currentWeapon->clipSize, clip - 4) << (phone ? "touch" : "gamepad");
        session.world.run(0.5s);
        const int released = gun->currentWeapon->clipSize;
        session.world.run(0.5s);
        EXPECT_EQ(gun->currentWeapon->clipSize, released) << "it stops with the release";

        if (phone) {
            hub->currentPassenger = session.player->object();
            hub->activateDevice();
            ASSERT_TRUE(session.world.runUntil([&] { return !session.player->driving; }, 4s));
            EXPECT_FALSE(button->activeSelf()) << "and hides on getting out";
        }
    }
}

// With the player's navigation linked to his actions, the door's action walks him to its mark on the navigation mesh,
// a step at a time, and leaves point-and-click off once he is in, though the seat and the Use button both start it.
// The template leaves the link out until vehicles stand in the navigation mesh as obstacles: a walk to the far door
// would end against the body.
TEST_F(PlayOffRoader, ThePlayerWalksToTheDoorsMarkBeforeClimbingIn)
{
    world.run(0.5s);
    standBesideTheDriversDoor(*this, offRoader);
    const Ref<Transform> mark = offRoader->transform()->findDescendant("Driver Get In");
    const auto navigation = player->object()->getComponent<playerNavMeshSystem>();
    auto& actions = *player->object()->getComponent<playerActionSystem>();
    actions.mainPlayerNavMeshSystem = navigation;
    const auto flatDistance = [&] {
        Vec3 gap = mark->position() - player->playerTransform->position();
        gap.y = 0;
        return gap.length();
    };
    const float before = flatDistance();
    ASSERT_GT(before, 0.4f);

    user.press(KeyCode::E);
    world.run(0.15s);
    EXPECT_TRUE(actions.walkingToDirectionActive);
    EXPECT_TRUE(navigation->usingPlayerNavmeshExternally);
    EXPECT_GT(flatDistance(), 0.2f);
    EXPECT_LT(flatDistance(), before);
    ASSERT_TRUE(world.runUntil([&] { return !actions.walkingToDirectionActive; }, 3s));
    EXPECT_LT(flatDistance(), 0.15f);

    ASSERT_TRUE(world.runUntil([&] { return hub->isBeingDriven && !player->actionActive; }, 4s));
    EXPECT_FALSE(navigation->playerNavMeshEnabled);
    EXPECT_FALSE(player->playerNavMeshEnabled);
    user.keyDown(KeyCode::W);
    world.run(1.5s);
    user.keyUp(KeyCode::W);
    EXPECT_GT(car->currentSpeed, 5);
    EXPECT_TRUE(world.takeFaults().empty());
}

}
