/*
 * Times a frame of a crowd run by the engine's own physics: capsule bodies walking in circles on
 * one flat box, each carrying a chain of kinematic sphere bones. The world is built once, before
 * the timed loop, and `Walker` then steers its body in each physics step.
 */
#include "platform/physics/physics.h"

#include <benchmark/benchmark.h>

namespace Torvane {
namespace {

/// Walks in a circle as a character does: it turns its transform, looks for the ground and sets its velocity.
class Walker : public Component {
    void onPhysicsStep() override
    {
        transform()->rotate(Vec3::up, 45 * Time::delta());
        // The ray runs from 1 m above the transform to 1 m below it; the mask leaves out the
        // character's own capsule, on `npc`, and its bones, on `ragdoll`.
        Physics::raycast(transform()->position() + Vec3::up, Vec3::down, 2, LayerMask::only(Layers::defaultLayer));
        getComponent<Rigidbody>()->setVelocity(transform()->forward() * 3);
    }
};

void addCharacter(Vec3 position)
{
    const Ref<SceneObject> character = createObject("Character");
    character->setLayer(Layers::indexOf("npc"));
    character->transform()->setPosition(position);
    character->addComponent<CapsuleCollider>()->setCenter(Vec3::up);
    character->addComponent<Walker>();
    const Ref<Rigidbody> body = character->addComponent<Rigidbody>();
    body->setFreezeRotation(true);
    body->setInterpolation(RigidbodyInterpolation::interpolate);

    // Bones sit 0.15 m apart, from the feet up to 1.5 m at index 10, so neighbouring 0.1 m spheres
    // overlap.
    for (int index = 0; index < 11; ++index) {
        const Ref<SceneObject> bone = createObject("Bone", character->transform());
        bone->setLayer(Layers::indexOf("ragdoll"));
        bone->transform()->setLocalPosition(Vec3::up * (0.15f * index));
        bone->addComponent<SphereCollider>()->setRadius(0.1f);
        bone->addComponent<Rigidbody>()->setKinematic(true);
    }
}

/// A frame with one physics step, for as many characters as the argument says.
void physicsCrowd(benchmark::State& state)
{
    World world;
    const Ref<BoxCollider> ground = createObject("Ground")->addComponent<BoxCollider>();
    ground->setSize({400, 1, 400});
    ground->setCenter(Vec3::down * 0.5f);
    // Rows of 15, 3 m apart: index 16 stands at (3, 0, 3).
    for (int index = 0; index < state.range(0); ++index) addCharacter(Vec3(index % 15, 0, index / 15) * 3);

    for (auto _ : state) world.runFrame(Time::physicsStep());
}

BENCHMARK(physicsCrowd)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

}
}
