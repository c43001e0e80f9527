/*
 * Drives a car and a bike on wheel colliders and checks speed, heading, slip and rest against
 * rough hand calculations. A test builds a vehicle over the floor, sets torque, brake and steering
 * through one helper, runs the world for a while and reads the body and the wheels. The inputs
 * stay on the wheels until the next call replaces them.
 */
#include "platform/physics/PhysicsFixture.h"

namespace Torvane {
namespace {

class PhysicsWheels : public PhysicsFixture {
protected:
    PhysicsWheels() { Time::setPhysicsStep(0.02f); }

    /// Front wheels come first in the list.
    void buildVehicle(float mass, std::initializer_list<Vec3> hubs)
    {
        vehicle = addBody(box({0, 0.9f, 0}, {1.6f, 0.6f, 4}));
        vehicle->setMass(mass);
        vehicle->setCenterOfMass({0, -0.3f, 0});
        for (const Vec3 hub : hubs)
            wheels.emplace_back(place<WheelCollider>(hub, vehicle->transform()))->radius = 0.35f;
    }

    void buildCar()
    {
        buildVehicle(1400, {{-0.8f, -0.3f, 1.3f}, {0.8f, -0.3f, 1.3f}, {-0.8f, -0.3f, -1.3f}, {0.8f, -0.3f, -1.3f}});
    }

    void drive(float motorTorque, float brakeTorque, float steerAngle)
    {
        // The first half of the list steers and the second half drives, so a car has two driven
        // wheels and a bike one. The brake acts on them all.
        for (size_t i = 0; i < wheels.size(); ++i) {
            const bool front = i < wheels.size() / 2;
            wheels[i]->motorTorque = front ? 0 : motorTorque;
            wheels[i]->brakeTorque = brakeTorque;
            wheels[i]->steerAngle = front ? steerAngle : 0;
        }
    }

    WheelHit groundHit(int wheel)
    {
        WheelHit hit;
        wheels[wheel]->getGroundHit(hit);
        return hit;
    }

    Ref<BoxCollider> ground = floor();
    Ref<Rigidbody> vehicle;
    std::vector<Ref<WheelCollider>> wheels;
};

TEST_F(PhysicsWheels, ACarSettlesAcceleratesTurnsAndBrakes)
{
    buildCar();
    world.run(2s);
    // The body rests one wheel radius, 0.35, plus 0.15 of suspension, plus the hub's drop of 0.3
    // above the floor.
    EXPECT_NEAR(vehicle->position().y, 0.3f + 0.15f + 0.35f, 0.01f);
    EXPECT_NEAR(groundHit(0).force, 1400 * 9.81f / 4, 100);

    drive(800, 0, 0);
    world.run(4s);
    // Two wheels at 800 push with 1600 / 0.35 = 4571, which gives 1400 of mass about 3.3 of
    // acceleration and some 13 after four seconds, less a little loss.
    const float speed = vehicle->velocity().z;
    EXPECT_NEAR(speed, 12.5f, 1);
    EXPECT_NEAR(vehicle->position().x, 0, 0.05f);
    EXPECT_NEAR(wheels[0]->rpm(), speed / (2 * Math::pi * 0.35f) * 60, 5);

    drive(100, 0, 8);
    world.run(2s);
    EXPECT_NEAR(vehicle->transform()->eulerAngles().y, 65, 20);
    EXPECT_LT(groundHit(3).sidewaysSlip, -0.01f);
    EXPECT_GT(vehicle->transform()->up().y, 0.99f);

    drive(0, 5000, 0);
    world.run(0.3s);
    EXPECT_EQ(wheels[0]->rpm(), 0);
    EXPECT_NEAR(groundHit(0).forwardSlip, -1, 0.01f);
    world.run(3s);
    EXPECT_LT(vehicle->velocity().length(), 0.02f);
}

TEST_F(PhysicsWheels, TooMuchTorqueSpinsTheWheels)
{
    buildCar();
    world.run(1s);
    // Each driven wheel is asked for 4000 / 0.35 = 11429 of push while carrying only about 3434 of
    // load, so it slips; the undriven front wheels just roll.
    drive(4000, 0, 0);
    world.run(0.5s);
    EXPECT_GT(groundHit(3).forwardSlip, 0.5f);
    EXPECT_NEAR(groundHit(0).forwardSlip, 0, 0.01f);
}

TEST_F(PhysicsWheels, AParkedCarHoldsOnASlopeAndRollsWhenReleased)
{
    buildCar();
    ground->transform()->setEulerAngles({15, 0, 0});
    vehicle->setUseGravity(false);
    // Vehicles pull themselves down, which also keeps them from falling asleep.
    const auto runUnderOwnGravity = [&](int steps) {
        Time::setPhysicsStep(step);
        for (int i = 0; i < steps; ++i) {
            // The force lasts for one step, so it has to be added again before the next.
            vehicle->addForce(Vec3::down * 9.8f, ForceMode::acceleration);
            world.step();
        }
    };

    drive(0, 400, 0);
    // Heading 0 comes last because the car must face along the slope to roll once the brakes are
    // released.
    for (const float heading : {90.0f, 0.0f}) {
        vehicle->transform()->setPose({0, 0.9f, 0}, Quat::euler(15, 0, 0) * Quat::euler(0, heading, 0));
        runUnderOwnGravity(200);
        const Vec3 parked = vehicle->position();
        runUnderOwnGravity(640);
        EXPECT_TRUE(isNear(vehicle->position(), parked, 0.01f)) << heading;
    }

    drive(0, 0, 0);
    runUnderOwnGravity(128);
    EXPECT_GT(vehicle->velocity().z, 4);
}

TEST_F(PhysicsWheels, TwoWheelsCarryABike)
{
    buildVehicle(250, {{0, -0.3f, 0.8f}, {0, -0.3f, -0.8f}});
    // Both wheels stand in one line, so nothing else would keep the bike from tipping over
    // sideways.
    vehicle->setConstraints(RigidbodyConstraints::freezeRotationZ);
    drive(200, 0, 0);
    world.run(3s);
    EXPECT_NEAR(vehicle->velocity().z, 6, 1);
    EXPECT_NEAR(vehicle->position().y, 0.8f, 0.02f);

    drive(0, 0, 8);
    world.run(1s);
    EXPECT_NEAR(vehicle->transform()->eulerAngles().y, 28, 12);
    EXPECT_TRUE(wheels[0]->isGrounded() && wheels[1]->isGrounded());
}

}
}
