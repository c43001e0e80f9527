// The vehicle hub's pools, HUD texts and damage, and the seats' choice of seat.
#include "character/controller/playerController.h"
#include "devices/forces/updateRigidbodyStateInsideRigidbodySystem.h"
#include "grab_gravity/vehicle/vehicleGravityControl.h"
#include "inventory/places/useInventoryObject.h"
#include "melee/armed/meleeWeaponsGrabbedManager.h"
#include "platform/rendering/particles/ParticleSystem.h"
#include "support/testing.h"
#include "vehicles/controller/vehicleController.h"
#include "vehicles/manager/vehicleHUDManager.h"
#include "vehicles/seats/IKDrivingSystem.h"

namespace Torvane {
namespace {

/// A box car with a driver seat on the left and a passenger seat on the right, and nothing else.
constexpr std::string_view boxCar = R"(
    components:
      Rigidbody: {mass: 800, useGravity: false}
      BoxCollider: {size: [2, 1, 4]}
      vehicleHUDManager: {vehicleName: Box, healthAmount: 50, maxHealthAmount: 100, IKDrivingManager: Seats,
                          mainVehicleController: Seats, mainRigidbody: ., vehicleUseFuel: true, fuelAmount: 30,
                          maxFuelAmount: 30, fuelUseRate: 10, passengersParent: Seats}
    children:
      Seats:
        components:
          vehicleController: {}
          IKDrivingSystem:
            vehicle: ..
            HUDManager: ..
            IKVehiclePassengersList:
              - {Name: Driver, vehicleSeatInfo: {seatTransform: DriverSeat, isDriverSeat: true}}
              - {Name: Passenger, vehicleSeatInfo: {seatTransform: PassengerSeat}}
        children:
          DriverSeat: {position: [-0.5, 0.5, 0]}
          PassengerSeat: {position: [0.5, 0.5, 0]}
)";

// Declare the TestWorld before the BoxCar in a test: locals are destroyed in reverse order, so the
// car's references then go before the world that built their objects.
struct BoxCar {
    explicit BoxCar(TestWorld& world) : hub(world.build<vehicleHUDManager>(boxCar))
    {
        // The text names the seats once, as the hub's IKDrivingManager. Reading them back from the
        // hub ties both references to the same car and fails early if that name does not resolve.
        seats = hub->IKDrivingManager;
        // A few frames pass before the test body starts, so values that the components set up for
        // themselves, such as auxHealthAmount, are in place when a test reads or overwrites them.
        world.run(0.05s);
    }
    Ref<vehicleHUDManager> hub;
    Ref<IKDrivingSystem> seats;
};

// The car starts hurt, at 50 of 100, but its auxiliary health pool starts at the limit of 100. The
// room for a pickup follows the auxiliary pool, so it reads 100 - 100 = 0 although half the health
// is gone.
TEST(VehicleHub, StartsWithTheAuxiliaryPoolsAtTheirLimits)
{
    TestWorld world;
    BoxCar car(world);
    EXPECT_FLOAT_EQ(car.hub->healthAmount, 50);
    EXPECT_FLOAT_EQ(car.hub->auxHealthAmount, 100);
    // A pickup sees no room until the vehicle is damaged or healed once.
    EXPECT_FLOAT_EQ(car.hub->getHealthAmountToPick(20), 0);
    // Healing takes the health from 50 to 60 and brings the auxiliary pool in line with it. Of the
    // 80 offered next, 100 - 60 = 40 fit.
    car.hub->getHealth(10);
    EXPECT_FLOAT_EQ(car.hub->getHealthAmountToPick(80), 40);
}

TEST(VehicleHub, SpendsFuelOnlyWhileItLasts)
{
    TestWorld world;
    BoxCar car(world);
    // So little is left that a single use at the rate of 10 empties the tank. The same call
    // therefore covers both the answer on the last drop and the floor at 0.
    car.hub->fuelAmount = 0.01f;
    EXPECT_TRUE(car.hub->useFuel());  // The tank that runs dry this frame still answers yes.
    EXPECT_FLOAT_EQ(car.hub->fuelAmount, 0);
    EXPECT_FALSE(car.hub->useFuel());
    // Infinite fuel is switched on with the tank empty, which shows that a use then refills it to
    // the limit of 30 and does not merely skip the spending.
    car.hub->infiniteFuel = true;
    EXPECT_TRUE(car.hub->useFuel());
    EXPECT_FLOAT_EQ(car.hub->fuelAmount, car.hub->maxFuelAmount);
    EXPECT_FALSE(car.hub->useBoost(false));  // Boosting while standing still spends nothing.
}

// A boost that cannot be spent still leaves the pool at no less than nothing, and renews nothing.
TEST(VehicleHub, AnEmptyBoostFailsAndIsNeverLeftBelowNothing)
{
    TestWorld world;
    BoxCar car(world);
    // As with the fuel above, one use at this rate is more than the 0.01 in the pool, so the first
    // boost succeeds and leaves exactly 0.
    car.hub->boostUseRate = 10;
    car.hub->setRemainBoost(0.01f);
    ASSERT_TRUE(car.hub->useBoost(true));
    EXPECT_FLOAT_EQ(car.hub->boostAmount, 0);
    const float lastUse = car.hub->lastBoostTime;

    // Time has to move on here. Without it a failed boost that renewed lastBoostTime would write
    // the same value again, and the last check could not tell the difference.
    world.run(0.1s);
    // The pool is forced below zero from outside, so the failing call itself has to bring it back
    // to 0.
    car.hub->setRemainBoost(-5);
    EXPECT_FALSE(car.hub->useBoost(true));
    EXPECT_FLOAT_EQ(car.hub->boostAmount, 0);
    EXPECT_FLOAT_EQ(car.hub->lastBoostTime, lastUse);
}

// The filler point closes when a refill goes past the tank's limit, not when it just fills it, and opens again as soon
// as the tank is below its limit.
TEST(VehicleHub, TheFillerPointClosesOnlyWhenARefillGoesPastTheLimit)
{
    TestWorld world;
    BoxCar car(world);
    // The filler is an object of its own outside the car, linked by hand through gasTankManager.
    // What opens and closes is its collider, read below through enabled().
    const auto filler = world.build<useInventoryObject>(R"(
        components:
          BoxCollider: {size: [1, 1, 1], isTrigger: true}
          useInventoryObject: {}
    )");
    car.hub->gasTankManager = filler;
    world.run(0.05s);
    const auto trigger = filler->getComponent<Collider>();
    // The tank is full from the start, 30 of 30, and the point is open all the same: being full
    // does not close it.
    ASSERT_TRUE(trigger->enabled());

    // The steps run in order on one car, each from the fuel the one before left: 30 - 10 = 20, 20
    // + 10 = 30 just fills it, 30 + 0.5 is cut to 30 and closes the point, 30 - 1 = 29 opens it.
    // Reordering them changes the expected amounts.
    struct Step {
        bool refill;
        float amount;
        float fuel;
        bool open;
    };
    for (const auto& step :
         {Step{false, 10, 20, true}, Step{true, 10, 30, true}, Step{true, 0.5f, 30, false}, Step{false, 1, 29, true}}) {
        SCOPED_TRACE(testing::Message() << (step.refill ? "refill " : "spend ") << step.amount);
        if (step.refill)
            car.hub->getFuel(step.amount);
        else
            car.hub->removeFuel(step.amount);
        EXPECT_FLOAT_EQ(car.hub->fuelAmount, step.fuel);
        EXPECT_EQ(trigger->enabled(), step.open);
    }
}

// A vehicle that searches a surface around it with its gravity hears of the wall it runs into, and turns toward it;
// not when the wall rides on the carrier whose load the vehicle is told to ignore.
TEST(VehicleHub, AWallHitTellsTheVehiclesGravityWhereToSearchForItsSurface)
{
    // The four rows are all the combinations of the two conditions. Either one alone still lets
    // the hit through; it takes a carried wall and the setting to ignore carried objects together
    // to silence it.
    struct Case {
        bool wallCarried;
        bool ignoreCarriedObjects;
        bool heard;
    };
    for (const auto& c :
         {Case{false, false, true}, Case{true, false, true}, Case{false, true, true}, Case{true, true, false}}) {
        SCOPED_TRACE(testing::Message() << "carried " << c.wallCarried << ", ignoring " << c.ignoreCarriedObjects);
        // Each row needs a fresh world, because a hit that is heard clears searchAround and
        // changes the movement axes, which would leak into the next row.
        TestWorld world;
        BoxCar car(world);
        const auto gravity = car.hub->object()->addComponent<vehicleGravityControl>();
        car.hub->vehicleGravitymanager = gravity;
        // The wall's near face is at z = 7.5 and the car's front at z = 2, so the two do not
        // touch. The collision below is handed over by the test, not found by the physics.
        const auto wall = world.build<BoxCollider>(R"(
            position: [0, 0, 8]
            components:
              BoxCollider: {size: [10, 4, 1]}
        )");
        const auto carrier = world.build<updateRigidbodyStateInsideRigidbodySystem>(R"(
            position: [0, -20, 0]
            components:
              updateRigidbodyStateInsideRigidbodySystem: {}
        )");
        world.run(0.05s);
        // Membership in the carrier's list is what makes the wall carried. It is not parented to
        // the carrier, which sits 20 m below, out of the way.
        if (c.wallCarried) carrier->carriedObjectList.add(wall->object());
        car.hub->useMainUpdateRigidbodyStateInsideRigidbodySystem = c.ignoreCarriedObjects;
        car.hub->mainUpdateRigidbodyStateInsideRigidbodySystem = carrier;
        // Both flags are set just before the hit: the vehicle must be searching, and searching
        // around itself, for the wall to matter. A hit that is heard clears searchAround, which
        // serves as the sign below.
        gravity->searchingSurface = true;
        gravity->searchAround = true;

        // The car's box is 4 m long, so 2 m ahead of its centre is the middle of its front face.
        // The normal points back at the car, along -z.
        const Vec3 hit = car.hub->transform()->position() + Vec3{0, 0, 2};
        Collision collision{.collider = wall, .contacts = {ContactPoint{.point = hit, .normal = {0, 0, -1}}}};
        static_cast<Component&>(*car.hub).onCollisionEnter(collision);
        EXPECT_EQ(gravity->searchAround, !c.heard);
        // Turning toward the wall means facing against the contact normal: a normal of (0, 0, -1)
        // gives a forward axis with z = 1.
        if (c.heard) EXPECT_NEAR(gravity->forwardAxisMovement.z, 1, 1e-4f);
    }
}

// The parts bake has the driving model gather its neighbours, and hands the vehicle's gravity the driving model, which
// lies on another object than the gravity and so is not found by it.
TEST(VehicleHub, ThePartsBakeIntroducesTheDrivingModelAndTheGravity)
{
    TestWorld world;
    // The Gravity child is named in no field of the hub or the driving model, so the links checked
    // below can come only from the bake. The bake entry runs setVehicleParts as part of the build,
    // with no frame run here.
    const auto hub = world.build<vehicleHUDManager>(R"(
        components:
          Rigidbody: {mass: 800, useGravity: false}
          BoxCollider: {size: [2, 1, 4]}
          vehicleHUDManager: {vehicleName: Box, IKDrivingManager: ., mainVehicleController: Body}
          IKDrivingSystem: {vehicle: ., HUDManager: .}
        children:
          Body: {components: {vehicleController: {}}}
          Gravity: {components: {vehicleGravityControl: {}}}
        bake: [vehicleHUDManager.setVehicleParts]
    )");
    const auto controller = hub->mainVehicleController;
    const auto gravity = hub->transform()->find("Gravity")->object()->getComponent<vehicleGravityControl>();
    // The checks below go through both references, so the test stops here if either is missing.
    ASSERT_TRUE(controller && gravity);
    EXPECT_EQ(controller->mainVehicleGravityControl, gravity);
    EXPECT_EQ(controller->mainVehicleHUDManager, hub);
    // The link has to run both ways: the controller knows the gravity, and the gravity knows the
    // controller although they sit on sibling objects.
    EXPECT_EQ(gravity->mainVehicleController, controller);
}

// The repeat is recognised by the projectile object, so the same bullet is passed each time: 50 -
// 5 = 45, the second hit at the same moment is dropped, and after half a second the third counts,
// 45 - 5 = 40. Tests that need hits in quick succession must pass a new object for each.
TEST(VehicleHub, OneProjectileHurtsOnceWithinItsWindow)
{
    TestWorld world;
    BoxCar car(world);
    const auto bullet = createObject("Bullet");
    car.hub->setDamage(5, Vec3::forward, Vec3::zero, nullptr, bullet, false, false, false);
    car.hub->setDamage(5, Vec3::forward, Vec3::zero, nullptr, bullet, false, false, false);
    EXPECT_FLOAT_EQ(car.hub->healthAmount, 45);
    world.run(0.5s);
    car.hub->setDamage(5, Vec3::forward, Vec3::zero, nullptr, bullet, false, false, false);
    EXPECT_FLOAT_EQ(car.hub->healthAmount, 40);
}

TEST(VehicleHub, AKillRightAfterACollisionStillWrecksTheVehicle)
{
    TestWorld world;
    BoxCar car(world);
    car.hub->damageVehicle(10);  // Collisions and this use the vehicle's own object as the projectile.
    // The kill follows with no time passed, well inside the window in which a repeated projectile
    // is dropped. If that rule caught it, the car would stay at 50 - 10 = 40 and not be destroyed.
    car.hub->destroyVehicle();
    EXPECT_TRUE(car.hub->destroyed);
    EXPECT_FLOAT_EQ(car.hub->healthAmount, 0);
}

TEST(VehicleHub, AHitAboveTheHealthAppliesOnlyWhatIsLeft)
{
    TestWorld world;
    BoxCar car(world);
    // The hit of 80 meets a health of 50, so 50 is taken and the pool stops at 0 instead of going
    // to -30.
    car.hub->setDamage(80, Vec3::forward, Vec3::zero, nullptr, createObject("Shell"), false, false, false);
    EXPECT_TRUE(car.hub->destroyed);
    EXPECT_FLOAT_EQ(car.hub->healthAmount, 0);
    car.hub->getHealth(10);  // A wreck cannot be healed.
    EXPECT_FLOAT_EQ(car.hub->healthAmount, 0);
}

// A hit of 60 reaches the spot's threshold of 50 and kills outright, where plain damage would have
// left 40. A hit of 30 stays below it and counts as plain damage, 100 - 30 = 70.
TEST(VehicleHub, OneShotWeakSpotNeedsItsThreshold)
{
    struct Case {
        float hit;
        float healthAfter;
    };
    for (const Case& each : {Case{60, 0}, Case{30, 70}}) {
        TestWorld world;
        BoxCar car(world);
        car.hub->useWeakSpots = true;
        auto spot = makeShared<vehicleHUDManager::damageReceiverInfo>();
        // The spot is placed on the vehicle's own transform, so there is a single candidate and
        // the hit needs no particular position to land on it.
        spot->spotTransform = car.hub->transform();
        spot->killedWithOneShoot = true;
        spot->needMinValueToBeKilled = true;
        spot->minValueToBeKilled = 50;
        car.hub->advancedSettings.damageReceiverList.add(spot);
        // The health is raised from the 50 of the shared car, since a hit of 60 would otherwise
        // wreck it even without the weak spot.
        car.hub->healthAmount = 100;
        // The second of the three closing flags is true in the weak-spot tests and false in those
        // of plain damage.
        car.hub->setDamage(each.hit, Vec3::forward, Vec3::zero, nullptr, createObject("Bolt"), false, true, false);
        EXPECT_FLOAT_EQ(car.hub->healthAmount, each.healthAfter) << each.hit;
    }
}

TEST(VehicleHub, ASpotWithItsOwnHealthWrecksTheVehicleOnceWhenItEmpties)
{
    TestWorld world;
    BoxCar car(world);
    car.hub->useWeakSpots = true;
    auto spot = makeShared<vehicleHUDManager::damageReceiverInfo>();
    spot->spotTransform = car.hub->transform();
    spot->useHealthAmountOnSpot = true;
    // The spot's pool of 40 is separate from the vehicle's 100 and each hit drains both. After 30
    // the spot has 10 left and the vehicle 70; the next 10 empties the spot while the vehicle
    // alone would still have 60, so the wreck is the spot's doing.
    spot->healhtAmountOnSpot = 40;
    spot->killCharacterOnEmtpyHealthAmountOnSpot = true;
    car.hub->advancedSettings.damageReceiverList.add(spot);
    car.hub->healthAmount = 100;

    car.hub->setDamage(30, Vec3::forward, Vec3::zero, nullptr, createObject("Bolt"), false, true, false);
    EXPECT_FLOAT_EQ(car.hub->healthAmount, 70);
    EXPECT_FALSE(spot->healthAmountOnSpotEmtpy);
    // This is a new object, not the first bolt again, since a second hit by the same one with no
    // time between would be dropped.
    car.hub->setDamage(10, Vec3::forward, Vec3::zero, nullptr, createObject("Bolt"), false, true, false);
    EXPECT_TRUE(spot->healthAmountOnSpotEmtpy);
    EXPECT_TRUE(car.hub->destroyed);
}

TEST(VehicleHub, DamageOverTimeHitsAtItsRateForItsDurationOrUntilTheWreck)
{
    for (const bool toDeath : {false, true}) {
        TestWorld world;
        BoxCar car(world);
        // The ten doses of the set duration take 10 in all, so a vehicle with 14 outlives the
        // duration. It can be wrecked only if the damage goes on past its end.
        car.hub->healthAmount = toDeath ? 14 : 100;
        // The first four values are a delay of 1 s, a duration of 5 s, 1 point a dose and a dose
        // every 0.5 s, so about 5 / 0.5 = 10 points are taken in the limited case.
        car.hub->setDamageTargetOverTimeState(1, 5, 1, 0.5f, toDeath, -1);
        world.run(0.9s);
        EXPECT_FLOAT_EQ(car.hub->healthAmount, toDeath ? 14 : 100) << "nothing before the delay";
        // This brings the clock to 7.4 s, some 1.4 s past the end of the duration at 1 + 5 = 6 s.
        // In the unlimited case that is about 12 or 13 doses, which leaves the vehicle barely
        // alive.
        world.run(6.5s);
        if (!toDeath) {
            // Ten or so doses, one every half second for five seconds, and then no more.
            EXPECT_NEAR(car.hub->healthAmount, 90, 1);
            const float after = car.hub->healthAmount;
            world.run(2s);
            EXPECT_FLOAT_EQ(car.hub->healthAmount, after);
        } else {
            // Past its duration it keeps hurting until the vehicle is a wreck.
            EXPECT_LT(car.hub->healthAmount, 4);
            EXPECT_FALSE(car.hub->destroyed);
            // Another 2.5 s bring about five more doses, more than the few points that are left.
            world.run(2.5s);
            EXPECT_TRUE(car.hub->destroyed);
        }
    }
}

// Steps of 10 two seconds apart from the last damage; a steady 5 a second once the delay is over, which its own gains
// do not hold back; nothing while nobody drives.
TEST(VehicleHub, RegeneratesOnlyWhileDrivenByStepsOneDelayApartOrSteadilyAfterTheDelay)
{
    // By steps with a delay of 2 s, gains of 10 fall at 2, 4 and 6 s: 60 after 3 s and 80 after 7
    // s. Steadily with a delay of 1 s, the gain is 5 a second from then on: 2 s of it give 60 and
    // 6 s give 80. The settings are chosen so that both kinds meet at the same figures.
    struct Case {
        bool driven;
        bool constant;
        float delay;
        float healthAfter3s;
        float healthAfter7s;
    };
    for (const Case& each :
         {Case{true, false, 2, 60, 80}, Case{true, true, 1, 60, 80}, Case{false, false, 2, 50, 50}}) {
        SCOPED_TRACE(testing::Message() << "driven " << each.driven << ", constant " << each.constant);
        TestWorld world;
        BoxCar car(world);
        auto& hub = *car.hub;
        hub.regenerateHealth = true;
        hub.constantHealthRegenerate = each.constant;
        hub.regenerateHealthTime = each.delay;
        hub.regenerateHealthAmount = 10;
        hub.regenerateHealthSpeed = 5;
        // The flag is set directly, with nobody in a seat, so that regeneration is tested apart
        // from the seats.
        hub.isBeingDriven = each.driven;
        // The delay counts from the last damage, so stamping it now makes the times below count
        // from this moment.
        hub.lastDamageTime = Time::now();
        world.run(1.9s);
        // This is the point that tells the two kinds apart: the steady one has run for 0.9 s and
        // gained 4.5, while the first step is still 0.1 s away.
        EXPECT_NEAR(hub.healthAmount, each.driven && each.constant ? 54.5f : 50, 0.2f);
        world.run(1.1s);
        EXPECT_NEAR(hub.healthAmount, each.healthAfter3s, 0.2f);
        world.run(4s);
        EXPECT_NEAR(hub.healthAmount, each.healthAfter7s, 0.2f);
    }
}

// A second press within the delay calls the countdown off; one started from outside is not started again while it runs.
TEST(VehicleHub, ASecondSelfDestructCancelsTheCountdownAndAnOutsideOneRunsOnce)
{
    TestWorld world;
    BoxCar car(world);
    auto& hub = *car.hub;
    hub.selfDestructDelay = 2;
    hub.activateSelfDestruction();
    world.run(1s);
    hub.activateSelfDestruction();
    // The first countdown would have ended 2 s after the first press. By now 3 s have passed, so
    // an intact vehicle shows that it was called off.
    world.run(2s);
    EXPECT_FALSE(hub.destroyed);
    EXPECT_FALSE(hub.selfDestructionActivated);

    // The same vehicle is used again, which also shows that a cancelled countdown does not block a
    // later one. The delay comes with the call here, not from selfDestructDelay.
    hub.activateSelfDestructionOnVehicleExternally(2);
    EXPECT_FALSE(hub.canUseSelfDestruct);
    world.run(1s);
    hub.activateSelfDestructionOnVehicleExternally(2);  // Neither cancels nor restarts it.
    // Now 2.1 s have passed since the first outside call. Had the second one restarted the
    // countdown, 0.9 s would still be left; had it cancelled it, the vehicle would stay whole.
    world.run(1.1s);
    EXPECT_TRUE(hub.destroyed);
    EXPECT_TRUE(hub.selfDestructionActivated);
}

// With a chosen list of parts to blow apart, only those fly; every visible part still goes to "Ignore Raycast" and gets
// a collider.
TEST(VehicleHub, AWreckWithChosenPartsBlowsOnlyThoseApart)
{
    TestWorld world;
    // The parts are given meshes but no colliders or bodies, so those found on them after the
    // wreck were added by it. Keeping the pieces with removePiecesWhenDestroyed set to false
    // leaves them there to be looked at.
    const auto hub = world.build<vehicleHUDManager>(R"(
        components:
          Rigidbody: {mass: 800, useGravity: false}
          vehicleHUDManager: {healthAmount: 50, mainRigidbody: ., useDamageParticles: false,
                              useCustomVehiclePartsToDestroy: true, removePiecesWhenDestroyed: false}
        children:
          Door: {position: [1, 0, 0], components: {MeshRenderer: {mesh: cube}}}
          Roof: {position: [0, 1, 0], components: {MeshRenderer: {mesh: cube}}}
    )");
    const auto door = hub->transform()->child(0)->object();
    const auto roof = hub->transform()->child(1)->object();
    // The text has no bake entry, so the parts are gathered by hand, before the vehicle is
    // destroyed.
    hub->setVehicleParts();
    auto chosen = makeShared<vehicleHUDManager::vehiclePartInfo>();
    chosen->vehiclePartGameObject = roof;
    hub->customVehiclePartsListToDestroy.add(chosen);
    world.run(0.05s);

    hub->destroyVehicle();
    world.run(0.1s);
    for (const auto part : {door, roof}) {
        SCOPED_TRACE(part->name());
        EXPECT_EQ(part->layer(), Layers::ignoreRaycast);
        EXPECT_TRUE(part->getComponent<Collider>());
        const auto body = part->getComponent<Rigidbody>();
        // A missing body counts as not flying, so the door passes whether it was given no body or
        // has one that hardly moves. The roof needs a body and a speed above 1.
        EXPECT_EQ(body && body->velocity().length() > 1, part == roof);
    }
    EXPECT_EQ(hub->colliderWithMeshesParts.size(), 2);
}

// Calls the collision handler of any component from a test. Taken through a class derived from
// Component, the member pointer is allowed even where the handler is protected, and since Contact
// declares no handler of its own it has Component's type and can be applied to any component. A
// virtual call through it still reaches the override of the object passed in.
struct Contact : Component {
    static void collide(Component& body, const Collision& collision)
    {
        (body.*(&Contact::onCollisionEnter))(collision);
    }
};

// A collision at a relative speed of 25 hurts what the vehicle hits by 25 times its multiplier, but only while the
// vehicle itself moves faster than 20.
TEST(VehicleHub, ACollisionHurtsWhatItHitsOnlyWhenTheVehicleItselfIsFastEnough)
{
    // The relative speed is 25 in both rows; what changes is the vehicle's own speed, on either
    // side of the limit of 20. At 21 the other loses 25, 100 - 25 = 75; at 19 it loses nothing.
    for (const auto& [vehicleSpeed, healthAfter] : {std::pair{21.0f, 75.0f}, {19.0f, 100.0f}}) {
        SCOPED_TRACE(vehicleSpeed);
        TestWorld world;
        BoxCar car(world);
        const auto other = world.build<vehicleHUDManager>(R"(
            position: [0, 0, 10]
            components:
              BoxCollider: {size: [2, 1, 4]}
              vehicleHUDManager: {vehicleName: Other, healthAmount: 100, useDamageParticles: false}
        )");
        world.run(0.05s);
        // No frame runs between setting the speed and handing over the collision, so the handler
        // sees exactly this speed.
        car.hub->mainRigidbody->setVelocity({0, 0, vehicleSpeed});
        Collision collision;
        collision.collider = other->getComponent<Collider>();
        // This value is written by hand and is not derived from the velocity set above, which is
        // what lets the test vary the one and hold the other.
        collision.relativeVelocity = {0, 0, -25};
        collision.contacts.add(ContactPoint{.point = {0, 0, 2}, .normal = {0, 0, -1}});
        Contact::collide(*car.hub, collision);
        EXPECT_FLOAT_EQ(other->healthAmount, healthAfter);
        EXPECT_FLOAT_EQ(car.hub->healthAmount, 50) << "it does not hurt itself unless set to";
    }
}

TEST(VehicleHub, WritesTheSpeedAndAmmunitionTexts)
{
    TestWorld world;
    BoxCar car(world);
    // The two texts live on an object of their own and are hooked to the hub by hand, since the
    // shared car has no panel.
    const auto texts = world.build(R"(
        children:
          Speed: {components: {Text: {}}}
          Ammo: {components: {Text: {}}}
    )");
    car.hub->currentSpeed = texts->transform()->child(0)->getComponent<Text>();
    car.hub->ammoAmountText = texts->transform()->child(1)->getComponent<Text>();
    car.hub->getSpeed(57.4f, 120);
    EXPECT_EQ(car.hub->currentSpeed->text(), "57 / 120");
    // Halves away from zero, as the panel's format has it, and not to the even neighbour.
    car.hub->getSpeed(0.5f, 120);
    EXPECT_EQ(car.hub->currentSpeed->text(), "1 / 120");
    car.hub->getSpeed(2.5f, 120);
    EXPECT_EQ(car.hub->currentSpeed->text(), "3 / 120");
    // A reserve of -1 stands for an endless one and is written as "Inf" instead of a number.
    car.hub->useAmmo(8, -1);
    EXPECT_EQ(car.hub->ammoAmountText->text(), "8/Inf");
    car.hub->useAmmo(12, 48);
    EXPECT_EQ(car.hub->ammoAmountText->text(), "12/48");
}

TEST(VehicleHub, EveryVehicleBurnsOnceBadlyHurtAndGoesOutInTheWreck)
{
    for (const std::string_view name :
         {"vehicles/saloon", "vehicles/motorbike", "vehicles/offroader", "vehicles/helicopter"}) {
        SCOPED_TRACE(name);
        TestWorld world;
        // The ground is a box 1 m thick centred at -0.5, so its top is at y = 0. The vehicles are
        // spawned 0.2 m above it and get half a second to settle before they are hurt.
        world.build("components: {BoxCollider: {center: [0, -0.5, 0], size: [200, 1, 200]}}");
        const auto hub = world.spawn<vehicleHUDManager>(name, {0, 0.2f, 0});
        world.run(0.5s);
        ASSERT_TRUE(hub->damageParticles);
        // The fire is still hidden at this point, so its systems are found only because inactive
        // objects are included.
        const auto fire = hub->damageParticles->getComponentsInChildren<ParticleSystem>(Inactive::include);
        ASSERT_EQ(fire.size(), 2u);  // The flame and its smoke.
        EXPECT_FALSE(hub->damageParticles->activeInHierarchy());

        // The hit is a share of the vehicle's full health, so the same four hits suit vehicles of
        // different strength: 100 % - 70 - 10 - 10 - 10 = 0. The run afterwards gives the
        // particles time to appear before they are counted.
        const auto hit = [&](float share) {
            hub->setDamage(hub->maxHealthAmount * share, Vec3::forward, hub->transform()->position(), nullptr, nullptr,
                           true, false, false);
            world.run(0.2s);
        };
        hit(0.7f);  // Down to 30 %: hurt, but not yet burning.
        EXPECT_FALSE(hub->damageParticles->activeInHierarchy());
        hit(0.1f);  // Down to 20 %.
        EXPECT_TRUE(hub->damageParticles->activeInHierarchy());
        for (const auto each : fire) {
            EXPECT_TRUE(each->isPlaying());
            EXPECT_GT(each->particleCount(), 0);
        }
        // The size has to be read before the next hit, which changes it on this same particle
        // system.
        const float size = fire[0]->startSize;
        hit(0.1f);  // Down to 10 %: it burns the harder.
        EXPECT_GT(fire[0]->startSize, size);
        hit(0.1f);  // Wrecked.
        EXPECT_TRUE(hub->destroyed);
        EXPECT_FALSE(hub->damageParticles->activeInHierarchy());
    }
}

TEST(VehicleSeats, ACharacterWithoutControllerTakesOnlyAPassengerSeat)
{
    TestWorld world;
    BoxCar car(world);
    const auto walker = createObject("Walker");
    walker->transform()->setPosition({-1, 0, 0});  // Nearer the driver seat.
    // The answer says whether a seat was given: zero means yes, and (-1, -1, -1), as in the next
    // test, means no. The walker is about 0.7 m from the driver seat and 1.6 m from the other, so
    // distance alone would have picked the wrong one.
    EXPECT_EQ(car.seats->getPassengerGetOffPosition(walker), Vec3::zero);
    EXPECT_EQ(car.seats->IKVehiclePassengersList[1]->vehicleSeatInfo->currentPassenger, walker);
    // Asking for a seat records the passenger, and the test marks the seat taken by hand because
    // startOrStopVehicle, which seats riders in later tests, is not called here.
    car.seats->IKVehiclePassengersList[1]->vehicleSeatInfo->seatIsFree = false;
    EXPECT_EQ(car.seats->getcurrentDriver(), walker);  // With the driver seat free, the passenger answers.
    EXPECT_FALSE(car.seats->isVehicleFull());
    EXPECT_EQ(car.seats->getDriverSeatPassengerIndex(), 0);
}

TEST(VehicleSeats, AForcedDriverDoesNotOrphanTheOccupantOfTheDriverSeat)
{
    TestWorld world;
    BoxCar car(world);
    const auto first = createObject("First");
    const auto second = createObject("Second");
    // While this flag is set, a request is for the driver seat and no other. It stays set for both
    // requests, so the second must be refused although the passenger seat is free.
    car.seats->getDriverPosition = true;
    EXPECT_EQ(car.seats->getPassengerGetOffPosition(first), Vec3::zero);
    car.seats->IKVehiclePassengersList[0]->vehicleSeatInfo->seatIsFree = false;
    EXPECT_EQ(car.seats->getPassengerGetOffPosition(second), (Vec3{-1, -1, -1}));
    car.seats->getDriverPosition = false;
    EXPECT_EQ(car.seats->IKVehiclePassengersList[0]->vehicleSeatInfo->currentPassenger, first);
    // The refused character must leave no trace: the list still holds one rider, and the seat
    // still names the first.
    EXPECT_EQ(car.seats->passengerGameObjectList.size(), 1);
}

// Every change of a passenger's state is logged, whatever the debug setting, with whether it is the driver's seat.
TEST(VehicleSeats, EachPassengerStateChangeIsLoggedWithWhetherItIsTheDriverSeat)
{
    // The expected lines are matched letter for letter, with the spelling and the missing space
    // before the flag that the log has.
    for (const auto& [driverSeat, line] :
         {std::pair{false, "passenger vehiclle stateFalse"}, {true, "passenger vehiclle stateTrue"}}) {
        TestWorld world;
        BoxCar car(world);
        const auto rider = createObject("Rider");
        std::vector<std::string> lines;
        Log::messageReceived().addListener(rider, [&](std::string text, LogLevel) {
            // Other messages may pass through the same log, so only those with this prefix are
            // kept. Comparing the whole list afterwards also catches a line logged twice.
            if (text.starts_with("passenger vehiclle")) lines.push_back(text);
        });
        // The flag picks the seat for the request and is cleared again before the rider is seated.
        // The logged value thus has to come from the seat he was given.
        car.seats->getDriverPosition = driverSeat;
        ASSERT_EQ(car.seats->getPassengerGetOffPosition(rider), Vec3::zero);
        car.seats->getDriverPosition = false;
        car.seats->startOrStopVehicle(rider, nullptr, Vec3::up, Vec3::zero);
        EXPECT_EQ(lines, std::vector<std::string>{line}) << driverSeat;
    }
}

// A vehicle that hides its riders' weapons hides the melee weapon on a rider's body while he sits, and shows it again
// when he gets off, also on a rider who carries no firearms.
TEST(VehicleSeats, ARidersMeleeWeaponIsHiddenWhileSeatedThoughHeCarriesNoFirearms)
{
    TestWorld world;
    BoxCar car(world);
    car.seats->hidePlayerWeaponsWhileDriving = true;
    const auto rider = world.build(R"(
        components:
          meleeWeaponsGrabbedManager: {}
          playerComponentsManager: {mainMeleeWeaponsGrabbedManager: .}
        children:
          Sword On The Back: {}
    )");
    const auto sword = rider->transform()->find("Sword On The Back")->object();
    // The weapon is entered in the rider's list by hand. The entry has to count as carried and to
    // name the mesh object, whose active state is what the test watches.
    auto carried = makeShared<meleeWeaponsGrabbedManager::meleeWeaponGrabbedInfo>();
    carried->carryingWeapon = true;
    carried->weaponMesh = sword;
    rider->getComponent<meleeWeaponsGrabbedManager>()->meleeWeaponGrabbedInfoList.add(carried);
    world.run(0.05s);

    // Getting on takes two calls: this one picks the seat, and the next one seats the rider in it.
    ASSERT_EQ(car.seats->getPassengerGetOffPosition(rider), Vec3::zero);
    car.seats->startOrStopVehicle(rider, nullptr, Vec3::up, Vec3::zero);
    EXPECT_FALSE(sword->activeSelf());
    // The same call made for a seated rider takes him out again. The last vector is zero when he
    // gets on and a place beside the car when he gets off.
    car.seats->startOrStopVehicle(rider, nullptr, Vec3::up, Vec3{3, 0, 0});
    EXPECT_TRUE(car.seats->passengerGameObjectList.empty());
    EXPECT_TRUE(sword->activeSelf());
}

TEST(VehicleSeats, RidersLeanWithTurnsAndShakeWithCollisions)
{
    TestWorld world;
    BoxCar car(world);
    car.seats->addAngularDirectionToPassengers = true;
    car.seats->addCollisionForceDirectionToPassengers = true;
    // A scale of one on each axis keeps the turn values as passed in, so the expected figures can
    // be worked out directly.
    car.seats->extraAngularDirectioAmount = Vec3::one;
    car.hub->isBeingDriven = true;
    auto& seat = *car.seats->IKVehiclePassengersList[1];
    // The seat is marked taken with nobody in it; the lean and shake are read from the seat's own
    // record, so no rider is needed.
    seat.vehicleSeatInfo->seatIsFree = false;

    car.seats->setCollisionForceDirectionToPassengers({1, 2, 3});
    // The x and z parts change places, since a push along one of these axes tilts a body about the
    // other: (1, 2, 3) becomes (3, 2, 1).
    EXPECT_EQ(seat.currentSeatShake, (Vec3{3, 2, 1}));

    car.seats->setNewAngularDirection({2, 0, 5});
    // Dividing by the frame time makes speed times frame time exactly 0.1, whatever the length of
    // a frame. With x and z exchanged, (2, 0, 5) becomes (5, 0, 2), and one update takes a tenth
    // off: (4.5, 0, 1.8).
    car.seats->vehicleStabilitySpeed = 0.1f / Time::delta();
    car.seats->updateSeatsStates();
    EXPECT_TRUE(isNear(seat.currentAngularDirection, {4.5f, 0, 1.8f}, 1e-3f));
}

TEST(VehicleController, ThrottleRulesOfTheInputStep)
{
    TestWorld world;
    BoxCar car(world);
    auto& controller = *car.hub->mainVehicleController;
    // The controller is linked to the vehicle's parts by hand, before vehicleUpdate is called
    // directly and not through a frame.
    controller.getVehicleComponents(car.hub->object());
    controller.verticalAxis = 0.8f;
    controller.changingGear = true;
    controller.vehicleUpdate();
    EXPECT_FLOAT_EQ(controller.motorInput, 0);  // During a gear change only braking or reverse passes.

    controller.changingGear = false;
    controller.driving = true;
    controller.isTurnedOn = true;
    car.hub->fuelAmount = 0;
    controller.driving = false;
    controller.verticalAxis = 1;
    controller.vehicleUpdate();  // Parked: the axes are zero, so no fuel is asked for.
    EXPECT_TRUE(controller.isTurnedOn);

    // The automatic brake is meant for a vehicle still rolling when its driver leaves. This one
    // stands still, so the first update ends it.
    controller.activateAutoBrakeOnGetOff();
    controller.vehicleUpdate();
    EXPECT_FALSE(controller.autobrakeActive);  // Already at rest.
    EXPECT_FLOAT_EQ(controller.getCurrentSpeed(), 100);
}

TEST(VehicleController, CameraSteerTakesFullLockWhenLookingBack)
{
    TestWorld world;
    BoxCar car(world);
    auto& controller = *car.hub->mainVehicleController;
    struct Case {
        Vec3 look;
        float throttle;
        float steering;
    };
    // Looking back gives full lock to the side of the look, so an x of 0.2 becomes 1 and -0.2
    // becomes -1. Looking ahead passes x on as it is, and reverse throttle turns its sign: 0.5
    // becomes -0.5.
    for (const Case& each : {Case{{0.2f, 0, -1}, 1, 1}, Case{{-0.2f, 0, -1}, 1, -1}, Case{{0.5f, 0, 1}, -1, -0.5f}}) {
        controller.localLook = each.look;
        controller.axisValues = {0, each.throttle};
        controller.updateCameraSteerState();
        EXPECT_FLOAT_EQ(controller.horizontalAxis, each.steering);
    }
}

TEST(VehicleController, AHeldJumpPushesOnlyAFifthOfASecondAfterAJumpAndGoesOnWithAnEmptyPool)
{
    TestWorld world;
    BoxCar car(world);
    auto& controller = *car.hub->mainVehicleController;
    controller.getVehicleComponents(car.hub->object());
    auto& settings = controller.vehicleControllerSettings;
    settings.canImpulseHoldingJump = true;
    settings.impulseForce = 2;
    settings.impulseUseEnergy = true;
    settings.impulseUseEnergyRate = 0.1f;
    settings.impulseUseEnergyAmount = 10;
    // At 10 for each 0.1 s the pool goes 25, 15, 5 and then 0, where an uncut third use would give
    // -5. It is empty after about 0.3 s, well within the first half second.
    car.hub->boostAmount = 25;
    controller.driving = true;
    controller.isTurnedOn = true;

    // The last jump is dated back instead of waiting: 0.15 s is inside the fifth of a second in
    // which a hold is ignored, and 0.25 s below is past it.
    controller.lastTimeJump = Time::now() - 0.15f;
    controller.inputHoldOrReleaseJump(true);
    EXPECT_FALSE(controller.usingImpulse) << "held through the jump";
    controller.lastTimeJump = Time::now() - 0.25f;
    controller.inputHoldOrReleaseJump(true);
    ASSERT_TRUE(controller.usingImpulse);

    world.run(0.5s);
    EXPECT_EQ(car.hub->boostAmount, 0) << "10 a tenth of a second, and never below 0";
    EXPECT_EQ(car.hub->auxPowerAmount, 0);
    // The car has gravity switched off, so this upward speed comes from the push alone.
    const float rising = controller.mainRigidbody->velocity().y;
    EXPECT_GT(rising, 0.5f);
    world.run(0.5s);
    // The second half second, with the pool empty throughout, must add as much speed as the first:
    // the gain is compared with the speed reached before.
    EXPECT_NEAR(controller.mainRigidbody->velocity().y - rising, rising, 0.05f)
        << "it goes on pushing as hard with the pool empty";

    controller.inputHoldOrReleaseJump(false);
    world.step(2);  // The push of the last frame held.
    const float released = controller.mainRigidbody->velocity().y;
    world.run(0.2s);
    // With neither gravity nor push, the upward speed has to stay as it is.
    EXPECT_NEAR(controller.mainRigidbody->velocity().y, released, 1e-4f);
}

TEST(VehicleController, BoostWithoutThrottleDrivesAtFullThrottleAndItsReleaseAlwaysEndsTheMultiplier)
{
    TestWorld world;
    BoxCar car(world);
    auto& controller = *car.hub->mainVehicleController;
    controller.getVehicleComponents(car.hub->object());
    auto& settings = controller.vehicleControllerSettings;
    controller.driving = true;
    controller.isTurnedOn = true;

    // A multiplier left over from earlier is imitated by setting it directly. The press is
    // refused, so no boost runs, yet the release must still bring the multiplier back to 1.
    controller.boostInput = 2;
    controller.inputHoldOrReleaseTurbo(true);
    EXPECT_FALSE(controller.usingBoost) << "boost is not allowed";
    controller.inputHoldOrReleaseTurbo(false);
    EXPECT_EQ(controller.boostInput, 1);

    settings.canUseBoost = true;
    // Without this setting the case would not arise, since no throttle is given anywhere in this
    // test: the full input of 1 read below is supplied by the boost.
    settings.canUseBoostWithoutVerticalInput = true;
    settings.maxBoostMultiplier = 2;
    car.hub->boostAmount = 50;
    controller.inputHoldOrReleaseTurbo(true);
    ASSERT_TRUE(controller.usingBoost);
    world.step();
    EXPECT_EQ(controller.axisValues.y, 1);
    EXPECT_EQ(controller.motorInput, 1) << "full throttle without throttle input";
    // A single frame is enough for the multiplier to reach its maximum of 2.
    EXPECT_EQ(controller.boostInput, 2);
    controller.inputHoldOrReleaseTurbo(false);
    EXPECT_EQ(controller.boostInput, 1);
}

}
}
