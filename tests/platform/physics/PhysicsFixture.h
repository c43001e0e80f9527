/*
 * Gives physics tests a world with predictable timing, short ways to build shapes and bodies, and
 * a component that records contacts. Shapes come from place, which positions a new object before
 * adding its collider; addBody and record then add to the object of whatever component they are
 * given. A test builds its scene, steps the world and reads the results from the bodies or the
 * recorder.
 */
#pragma once
#include "support/testing.h"

namespace Torvane {

/// Counts the contact callbacks that reach its object.
class ContactRecorder : public Component {
public:
    int triggerEnters = 0;
    int triggerStays = 0;
    int triggerExits = 0;
    int collisionEnters = 0;
    int collisionStays = 0;
    int collisionExits = 0;
    Collision firstCollision;
    Collision lastStay;
    // Raised by trigger and collision enters alike, after the count has gone up, so that a
    // listener reads the new number.
    Event<> entered;

protected:
    void onTriggerEnter(Ref<Collider>) override
    {
        ++triggerEnters;
        entered();
    }
    void onTriggerStay(Ref<Collider>) override { ++triggerStays; }
    void onTriggerExit(Ref<Collider>) override { ++triggerExits; }
    void onCollisionEnter(const Collision& collision) override
    {
        // The count is tested before it goes up, so only the first collision is kept; lastStay, by
        // contrast, is overwritten each time.
        if (collisionEnters++ == 0) firstCollision = collision;
        entered();
    }
    void onCollisionStay(const Collision& collision) override
    {
        ++collisionStays;
        lastStay = collision;
    }
    void onCollisionExit(const Collision&) override { ++collisionExits; }
};

/// A world that runs exactly one physics step in each frame, and short ways to fill it.
class PhysicsFixture : public testing::Test {
protected:
    // A power of two, so that the step and its inverse, 64 frames a second, are exact in floating
    // point and sums of steps do not drift.
    static constexpr float step = 1.0f / 64;

    PhysicsFixture()
    {
        Time::setPhysicsStep(step);
        world.setFrameRate(1 / step);
        world.step();
    }

    template <class Shape> static Ref<Shape> place(Vec3 position, Ref<Transform> parent = nullptr)
    {
        const Ref<SceneObject> object = createObject("Shape", parent);
        // The position is relative to the parent where there is one, and to the world otherwise.
        object->transform()->setLocalPosition(position);
        return object->addComponent<Shape>();
    }

    static Ref<BoxCollider> box(Vec3 position, Vec3 size = Vec3::one, Ref<Transform> parent = nullptr)
    {
        const auto collider = place<BoxCollider>(position, parent);
        collider->setSize(size);
        return collider;
    }

    /// Its top is at height 0.
    static Ref<BoxCollider> floor() { return box({0, -0.5f, 0}, {400, 1, 400}); }

    /// Ten metres square at height 0, made of triangles.
    static Ref<MeshCollider> meshFloor()
    {
        const auto collider = place<MeshCollider>(Vec3::zero);
        collider->setMesh(Assets::load<Mesh>("plane"));
        return collider;
    }

    static Ref<Rigidbody> addBody(Ref<Component> on) { return on->object()->addComponent<Rigidbody>(); }
    static Ref<ContactRecorder> record(Ref<Component> on) { return on->object()->addComponent<ContactRecorder>(); }

    static Ref<Rigidbody> floatingBall(Vec3 position)
    {
        const auto body = addBody(place<SphereCollider>(position));
        body->setUseGravity(false);
        return body;
    }

    /// An upright, frictionless capsule with its feet at the position.
    static Ref<Rigidbody> character(Vec3 position)
    {
        const auto slippery = Assets::create<PhysicMaterial>();
        slippery->staticFriction = 0;
        slippery->dynamicFriction = 0;
        // The minimum lets this material's zero win over the friction of whatever the capsule
        // touches.
        slippery->frictionCombine = MaterialCombine::minimum;

        const auto capsule = place<CapsuleCollider>(position);
        capsule->setRadius(0.3f);
        capsule->setCenter(Vec3::up);
        capsule->setMaterial(slippery);
        const auto body = addBody(capsule);
        body->setMass(70);
        body->setFreezeRotation(true);
        return body;
    }

    TestWorld world;
};

}
