/*
 * Puts the character on a block whose top lies at height 0 and runs the world for 1.1 s before a
 * test begins; the helpers then place obstacles and goals and measure bones against them.
 */
#pragma once
#include "character/controller/playerController.h"
#include "support/testing.h"

namespace Torvane {

/// The shipped character, standing still on level ground. Its controller is off, so that tests can set its state.
class BodyFixture : public testing::Test {
protected:
    BodyFixture()
    {
        ground = block({0, -0.5f, 0}, {40, 1, 40});
        character = world.spawn<playerController>("character/character");
        character->setEnabled(false);
        // Kinematic, so that gravity does not pull the body down while no controller drives it.
        character->getComponent<Rigidbody>()->setKinematic(true);
        // Set by hand because the controller is off; tests change it again to lift or land the
        // character.
        character->playerOnGround = true;
        world.run(1.1s);
    }

    Ref<SceneObject> block(Vec3 center, Vec3 size)
    {
        const Ref<BoxCollider> box = world.add<BoxCollider>("Block");
        box->setSize(size);
        box->transform()->setPosition(center);
        return box->object();
    }

    Ref<Transform> marker(Vec3 position)
    {
        const Ref<Transform> made = createObject("Marker")->transform();
        made->setPosition(position);
        return made;
    }

    Ref<Transform> bone(HumanBone which) const { return character->animator->boneTransform(which); }

    float distanceOf(HumanBone which, Ref<Transform> target) const
    {
        return Vec3::distance(bone(which)->position(), target->position());
    }

    TestWorld world;
    Ref<SceneObject> ground;
    Ref<playerController> character;
};

}
