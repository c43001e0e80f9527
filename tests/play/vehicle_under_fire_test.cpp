// A lookout by the main street of "Training Ground" turns on the player's saloon and motorbike as they are driven
// past, fires, and the vehicle takes the hits; beside a parked vehicle it shoots the player who stands at its door.
#include "ai/brain/findObjectivesSystem.h"
#include "damage/applying/applyDamage.h"
#include "damage/health/health.h"
#include "damage/shields/shieldSystem.h"
#include "platform/physics/queries/queries.h"
#include "support/PlaySession.h"
#include "support/testing.h"
#include "vehicles/manager/vehicleHUDManager.h"
#include "vehicles/seats/IKDrivingSystem.h"
#include "weapons/firearms/firing/firearm/playerWeaponSystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {
namespace {

class VehicleUnderFire : public testing::Test, public PlaySession {
protected:
    VehicleUnderFire() { findObject("AI Saloon")->setActive(false); }

    Ref<vehicleHUDManager> vehicle(std::string_view name) const
    {
        return findObject(name)->getComponent<vehicleHUDManager>();
    }

    /// Stands the player by the driver's door, facing the vehicle, presses "Use" and waits until it drives.
    bool getIn(Ref<vehicleHUDManager> hub)
    {
        const Ref<Transform> body = hub->transform();
        const Vec3 outside = body->find("Seat Actions/Driver Get In")->position() - body->right() * 0.8f;
        const Quat facing = Quat::lookRotation(body->right(), Vec3::up);
        player->playerTransform->setPose(outside, facing);
        player->playerCameraTransform->setPose(outside, facing);
        player->setPlayerVelocityToZero();
        world.run(0.3s);
        user.press(KeyCode::E);
        const bool driving = world.runUntil([&] { return hub->isBeingDriven; }, 6s);
        world.run(0.5s);
        return driving;
    }

    /// A lookout in its attack mode, `side` metres to the side of a point of the street, facing across it.
    Ref<findObjectivesSystem> postLookout(Vec3 street, float side)
    {
        const auto lookout =
            world.spawn("ai/lookout", street + Vec3(side, 0, 0), Quat::euler(0, side < 0 ? 90 : -90, 0));
        return lookout->getComponentInChildren<findObjectivesSystem>();
    }

    static float forwardSpeed(Ref<vehicleHUDManager> hub)
    {
        return hub->transform()->inverseTransformDirection(hub->mainRigidbody->velocity()).z;
    }

    void choose(KeyCode negative, KeyCode positive, int choice)
    {
        (choice < 0 ? user.keyDown(negative) : user.keyUp(negative));
        (choice > 0 ? user.keyDown(positive) : user.keyUp(positive));
    }

    /// Drives straight on along +z with W and S at about `speed` for one frame, keeping to the line x = `lane`.
    void driveOn(Ref<vehicleHUDManager> hub, float lane, float speed)
    {
        const Ref<Transform> body = hub->transform();
        const Vec3 ahead = Vec3(lane - body->position().x, 0, 8);
        const float angle = Vec3::signedAngle(Vec3(body->forward().x, 0, body->forward().z), ahead, Vec3::up);
        choose(KeyCode::A, KeyCode::D, angle > 4 ? 1 : angle < -4 ? -1 : 0);
        const float now = forwardSpeed(hub);
        choose(KeyCode::S, KeyCode::W, now < speed ? 1 : now > speed + 3 ? -1 : 0);
        world.step(1);
    }

    struct Pass {
        bool targeted = false;
        bool fired = false;
        float healthLost = 0;
    };

    /// Drives the vehicle past the lookout and back to a stop, watching what the lookout does.
    Pass driveBy(Ref<vehicleHUDManager> hub, Ref<findObjectivesSystem> lookout, float lane, float speed, float untilZ)
    {
        const auto rifle = lookout->getComponent<playerWeaponsManager>()->getWeaponSystemByName("Rifle");
        const int fullClip = rifle->getWeaponClipSize();
        const float before = hub->healthAmount;
        Pass pass;
        for (int frame = 0; frame < 60 * 12 && hub->transform()->position().z < untilZ; frame++) {
            driveOn(hub, lane, speed);
            pass.targeted |= lookout->targetToAttack == hub->object();
            const bool firstShot = !pass.fired && rifle->getWeaponClipSize() < fullClip;
            pass.fired |= firstShot;
            if (const char* folder = std::getenv("TORVANE_SCREENSHOTS"); folder && firstShot)
                TestUser::screenshot(std::string(folder) + "/under_fire_" + hub->vehicleName + ".png");
        }
        choose(KeyCode::A, KeyCode::D, 0);
        choose(KeyCode::S, KeyCode::W, 0);
        user.keyDown(KeyCode::Space);
        for (int frame = 0; frame < 60 * 3; frame++) {
            world.step(1);
            pass.fired |= rifle->getWeaponClipSize() < fullClip;
        }
        user.keyUp(KeyCode::Space);
        pass.healthLost = before - hub->healthAmount;
        return pass;
    }
};

TEST_F(VehicleUnderFire, TheVehiclesHealthIsItsHubAndItsHullIsItsTargetCollider)
{
    // Whoever looks a vehicle up by its root, as the brain does with what it detects, finds the hub; a shot on its
    // hull reaches the same hub through the hull's receiver.
    const LayerMask gunmansLayers = LayerMask::named({"Default", "player", "npc", "vehicle", "debris"});
    for (const char* name : {"Parked Saloon", "Parked Motorbike", "Parked Helicopter", "Off-Roader"}) {
        const auto hub = vehicle(name);
        ASSERT_TRUE(hub) << name;
        EXPECT_EQ(applyDamage::getHealthManagement(hub->object()), hub) << name;
        EXPECT_EQ(applyDamage::getVehicleHUDManager(hub->object()), hub) << name;
        const auto hull = hub->getVehicleCollider();
        ASSERT_TRUE(hull) << name;
        EXPECT_FALSE(hull->isTrigger()) << name;
        EXPECT_EQ(applyDamage::getVehicleHUDManager(hull->object()), hub) << name;
        EXPECT_EQ(applyDamage::getCharacterOrVehicle(hull->object()), hub->object()) << name;
        EXPECT_TRUE(applyDamage::isVehicle(hub->object())) << name;
        // The point to aim at lies inside the vehicle's own body.
        const Ref<Transform> aim = applyDamage::getPlaceToShoot(hub->object());
        ASSERT_TRUE(aim) << name;
        bool inside = false;
        for (const auto part : hub->colliderParts)
            inside |= Vec3::distance(part->closestPoint(aim->position()), aim->position()) < 1e-3f;
        EXPECT_TRUE(inside) << name << ": its aim point is outside its body";
        // A round fired at it from 5 m off its side, on a gunman's layers, meets its body, not the empty air of its
        // reach box, and the body's receiver hands the damage to the hub.
        const Vec3 muzzle = aim->position() - hub->transform()->right() * 5;
        RaycastHit hit;
        ASSERT_TRUE(Physics::raycast(muzzle, aim->position() - muzzle, hit, 10, gunmansLayers)) << name;
        EXPECT_FALSE(hit.collider->isTrigger()) << name << ": the round stopped at " << hit.collider->object()->name();
        EXPECT_EQ(applyDamage::getVehicleHUDManager(hit.collider->object()), hub) << name;
        const float before = hub->healthAmount;
        applyDamage::checkToDamageTVNCharacterExternally(5, hit.collider->object(), player->object());
        EXPECT_FLOAT_EQ(hub->healthAmount, before - 5) << name << ": a round on its body did not reach the hub";
    }
}

TEST_F(VehicleUnderFire, ALookoutBesideTheStreetSeesAndAimsPastTheReachBoxOfAParkedCar)
{
    // A parked saloon's reach box stands between the lookout and the player, who is beside the car: neither the
    // sight line nor the aim meets it.
    const auto saloon = vehicle("Parked Saloon");
    const Vec3 car = saloon->transform()->position();
    const auto lookout = postLookout(Vec3(car.x, 0, car.z), -6);
    player->playerTransform->setPose(Vec3(car.x + 3.2f, 0, car.z), Quat::euler(0, -90, 0));
    player->setPlayerVelocityToZero();
    world.step();
    lookout->placeToShoot = nullptr;
    lookout->targetIsVehicle = false;
    const Vec3 eye = lookout->rayCastPosition->position();
    const Vec3 toPlayer = applyDamage::getPlaceToShoot(player->object())->position() - eye;
    float distance = 0;
    ASSERT_TRUE(saloon->IKDrivingManager->getMainCollider()->bounds().intersectRay(Ray(eye, toPlayer), distance))
        << "the sight line crosses the reach box";
    for (const LayerMask layers : {lookout->layerToCheckRaycastToViewTarget, lookout->layerMask}) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::raycast(eye, toPlayer, hit, 20, layers));
        EXPECT_EQ(applyDamage::getCharacterOrVehicle(hit.collider->object()), player->object())
            << "the ray stopped at " << hit.collider->object()->name();
    }
    EXPECT_TRUE(lookout->checkIfTargetIsPhysicallyVisible(player->object(), false));
}

class GunmanByAVehicle : public VehicleUnderFire, public testing::WithParamInterface<const char*> {};

TEST_P(GunmanByAVehicle, ShootsAndWoundsThePlayerStandingAtItsDoor)
{
    // The player stands half a metre out from the driver's door, inside the vehicle's reach box; a lookout 3 m
    // behind him, outside the box, has him in plain view along the vehicle's side.
    for (const char* other : {"Parked Saloon", "Parked Motorbike", "Parked Helicopter", "Off-Roader"})
        if (std::string_view(other) != GetParam()) findObject(other)->setActive(false);
    const auto hub = vehicle(GetParam());
    const Ref<Transform> body = hub->transform();
    const Vec3 door = body->find("Seat Actions/Driver Get In")->position() - body->right() * 0.5f;
    const Vec3 post = door - body->forward() * 3;
    player->playerTransform->setPose(door, body->rotation());
    player->setPlayerVelocityToZero();
    world.step();
    const auto reach = hub->IKDrivingManager->getMainCollider();
    ASSERT_TRUE(reach->bounds().contains(player->transform()->position() + Vec3::up)) << "he is not by the vehicle";
    ASSERT_FALSE(reach->bounds().contains(post + Vec3::up)) << "the lookout is inside the reach box";

    const auto lookout = world.spawn("ai/lookout", post, body->rotation());
    const auto life = player->getComponent<health>();
    const auto whole = [&] { return life->healthAmount + life->mainShieldSystem->shieldAmount; };
    const float full = whole();
    EXPECT_TRUE(world.runUntil([&] { return whole() < full; }, 9s)) << "the lookout never wounded the player";
    if (const char* folder = std::getenv("TORVANE_SCREENSHOTS"))
        TestUser::screenshot(std::string(folder) + "/wounded_by_" + hub->vehicleName + ".png");
    EXPECT_FALSE(hub->healthAmount < hub->maxHealthAmount) << "its rounds struck the vehicle";
    lookout->setActive(false);
}

INSTANTIATE_TEST_SUITE_P(, GunmanByAVehicle,
                         testing::Values("Parked Saloon", "Parked Motorbike", "Parked Helicopter", "Off-Roader"),
                         [](const auto& info) {
                             std::string name;
                             for (const char c : std::string_view(info.param))
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             return name;
                         });

struct PassBy {
    const char* name;
    float speed;
};

class AVehiclePassingALookout : public VehicleUnderFire, public testing::WithParamInterface<PassBy> {};

TEST_P(AVehiclePassingALookout, IsTurnedOnFiredAtAndHit)
{
    const auto [name, speed] = GetParam();
    // On the main street's east lane, facing up it, with the other parked vehicle out of the way.
    const auto hub = vehicle(name);
    if (std::string_view(name) != "Parked Saloon") findObject("Parked Saloon")->setActive(false);
    const Vec3 start(2.5f, 0.1f, 14);
    hub->transform()->setPose(start, Quat::identity);
    hub->mainRigidbody->setVelocity(Vec3::zero);
    world.run(0.5s);
    ASSERT_TRUE(getIn(hub));

    const auto lookout = postLookout(Vec3(start.x, 0, 32), -6);
    const Pass pass = driveBy(hub, lookout, start.x, speed, 44);
    EXPECT_TRUE(pass.targeted) << "the lookout never chose the vehicle";
    EXPECT_TRUE(pass.fired) << "the lookout never fired";
    EXPECT_GT(pass.healthLost, 0) << "the vehicle was never hit";
}

// A round hurts only what it strikes, and the motorbike is a narrow mark under a shaky aim: it goes by slower, so as to
// draw three rounds rather than two.
INSTANTIATE_TEST_SUITE_P(, AVehiclePassingALookout,
                         testing::Values(PassBy{"Parked Saloon", 6}, PassBy{"Parked Motorbike", 4}),
                         [](const auto& info) {
                             std::string name;
                             for (const char c : std::string_view(info.param.name))
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             return name;
                         });
}
}
