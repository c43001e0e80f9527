#include <btBulletDynamicsCommon.h>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace Torvane {
namespace {

/// The least that a crowd of characters can cost: the physics library alone, without the engine, stepping upright
/// capsules that walk among 2,000 static boxes and look for the ground with four rays each. Every other measure of a
/// crowd is given as a multiple of this one.
class Floor {
public:
    static constexpr int boxCount = 2000;
    static constexpr double step = 0.02;

    explicit Floor(int characters)
        : dispatcher_(&configuration_), world_(&dispatcher_, &broadphase_, &solver_, &configuration_),
          groundShape_(btVector3(200, 0.5, 200)), boxShape_(btVector3(0.5, 0.5, 0.5)), capsuleShape_(0.35, 1.1)
    {
        world_.setGravity(btVector3(0, -9.81, 0));
        // Static boxes never move, so their bounds are left alone after they are placed.
        world_.setForceUpdateAllAabbs(false);
        addStatic(groundShape_, btVector3(0, -0.5, 0));

        // Boxes on a grid of 4 m, which leaves lanes for the characters between them.
        constexpr int boxesPerRow = 45;
        for (int index = 0; index < boxCount; ++index) {
            const double x = (index % boxesPerRow - boxesPerRow / 2) * 4.0;
            const double z = (index / boxesPerRow - boxesPerRow / 2) * 4.0;
            addStatic(boxShape_, btVector3(x, 0.5, z));
        }

        for (int index = 0; index < characters; ++index) {
            const double x = (index % 15 - 7) * 4.0 + 2;
            const double z = (index / 15 - 7) * 4.0 + 2;
            addCharacter(btVector3(x, 0.9, z), index);
        }
    }

    ~Floor()
    {
        for (int index = world_.getNumCollisionObjects() - 1; index >= 0; --index) {
            world_.removeCollisionObject(world_.getCollisionObjectArray()[index]);
        }
    }

    /// One physics step: each character looks for the ground under four points round it, walks on, and the world steps.
    void stepOnce()
    {
        static constexpr double offsets[4][2] = {{0.2, 0}, {-0.2, 0}, {0, 0.2}, {0, -0.2}};
        for (Character& character : characters_) {
            const btVector3 centre = character.body->getWorldTransform().getOrigin();
            int grounded = 0;
            for (const auto& offset : offsets) {
                const btVector3 from = centre + btVector3(offset[0], 0, offset[1]);
                const btVector3 to = from - btVector3(0, 1.2, 0);
                btCollisionWorld::ClosestRayResultCallback hit(from, to);
                hit.m_collisionFilterMask =
                    btBroadphaseProxy::StaticFilter;  // the ground and the boxes, not themselves
                world_.rayTest(from, to, hit);
                if (hit.hasHit()) ++grounded;
            }
            character.heading += 0.8 * step;
            const btVector3 walk(std::sin(character.heading) * 3, 0, std::cos(character.heading) * 3);
            const double fall = grounded > 0 ? 0 : character.body->getLinearVelocity().y();
            character.body->activate(true);
            character.body->setLinearVelocity(btVector3(walk.x(), fall, walk.z()));
        }
        world_.stepSimulation(step, 0, step);
    }

private:
    struct Character {
        std::unique_ptr<btDefaultMotionState> motion;
        std::unique_ptr<btRigidBody> body;
        double heading = 0;
    };

    void addStatic(btCollisionShape& shape, const btVector3& position)
    {
        auto body = std::make_unique<btCollisionObject>();
        body->setCollisionShape(&shape);
        body->setActivationState(ISLAND_SLEEPING);
        body->setWorldTransform(btTransform(btQuaternion::getIdentity(), position));
        world_.addCollisionObject(body.get(), btBroadphaseProxy::StaticFilter,
                                  btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
        statics_.push_back(std::move(body));
    }

    void addCharacter(const btVector3& position, int index)
    {
        constexpr double mass = 70;
        btVector3 inertia;
        capsuleShape_.calculateLocalInertia(mass, inertia);
        Character character;
        character.motion = std::make_unique<btDefaultMotionState>(btTransform(btQuaternion::getIdentity(), position));
        character.body = std::make_unique<btRigidBody>(mass, character.motion.get(), &capsuleShape_, inertia);
        character.body->setAngularFactor(0);  // upright
        character.body->setFriction(0);
        character.heading = index * 0.7;
        world_.addRigidBody(character.body.get());
        characters_.push_back(std::move(character));
    }

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_;
    btBoxShape groundShape_;
    btBoxShape boxShape_;
    btCapsuleShape capsuleShape_;
    std::vector<std::unique_ptr<btCollisionObject>> statics_;
    std::vector<Character> characters_;
};

void floor(benchmark::State& state)
{
    Floor floor(static_cast<int>(state.range(0)));
    for (int warmUp = 0; warmUp < 50; ++warmUp) floor.stepOnce();
    for (auto _ : state) floor.stepOnce();
}

BENCHMARK(floor)->Arg(50)->Arg(200)->Arg(400)->Unit(benchmark::kMicrosecond);

}
}
