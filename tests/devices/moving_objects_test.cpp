/*
 * Exercises movers, turners, fading structures, rigidbody helpers and collision components in
 * small simulated scenes. A test builds its objects from an inline description in a fresh
 * TestWorld, calls the component or lets bodies meet, advances the simulated clock and then reads
 * transforms, colliders, health or event counts. Effects with a set duration are checked by
 * running to just before and just after it, and those that only have to finish by runUntil with a
 * time limit. Collision tests that need a falling body share Drop, which puts a ball above a
 * block. Loops over a speed build a new world on each pass, so no state carries over.
 */
#include "damage/health/health.h"
#include "devices/collision/checkCollisionToApplyDamage.h"
#include "devices/collision/damageCharacterOnCollision.h"
#include "devices/collision/ignoreCollisionHelper.h"
#include "devices/collision/ignoreCollisionSystem.h"
#include "devices/collision/preventCharacterCollisionOnTop.h"
#include "devices/decor/deviceToActive.h"
#include "devices/movers/moveObject.h"
#include "devices/movers/moveObjectSmoothlySystem.h"
#include "devices/movers/openStructure.h"
#include "devices/movers/rotateObjectSmoothlySystem.h"
#include "devices/movers/rotateObjects.h"
#include "devices/movers/setFixedRotation.h"
#include "devices/movers/setRigidbodyStateSystem.h"
#include "devices/movers/simpleMoveObjectSystem.h"
#include "devices/movers/simpleSetQuaternionRotation.h"
#include "support/EventCount.h"
#include "support/testing.h"

namespace Torvane {
namespace {

TEST(MovingObjects, ANamedPositionIsReachedAtEverySpeedAndAnUnknownNameMovesNothing)
{
    // 0 is the edge case: there is no pace to derive a travel time from, yet the object still has
    // to arrive within the same limit as at speed 3.
    for (const float speed : {3.0f, 0.0f}) {
        SCOPED_TRACE(speed);
        TestWorld world;
        const auto mover = world.build<moveObjectSmoothlySystem>(fmt::format(
            "{{components: {{moveObjectSmoothlySystem: {{objectPositionStateInfoList: [{{Name: Up, targetPosition: "
            "[0, 2, 0], movementSpeed: {}}}, {{Name: Down, isCurrentPosition: true}}]}}}}}}",
            speed));
        // Down starts as the current position. A request for an unknown name leaves the object
        // where it is but still clears that flag, so afterwards neither entry is current.
        mover->moveObjectToPosition("Nowhere");
        world.run(1s);
        EXPECT_TRUE(isNear(mover->transform()->localPosition(), Vec3::zero));
        EXPECT_FALSE(mover->objectPositionStateInfoList[1]->isCurrentPosition);

        mover->moveObjectToPosition("Up");
        // The target height is 2, and 0.03 short of it counts as arrived, so the test doesn't
        // depend on the last small part of the approach.
        EXPECT_TRUE(world.runUntil([&] { return mover->transform()->localPosition().y > 1.97f; }, 3s));
        EXPECT_TRUE(mover->objectPositionStateInfoList[0]->isCurrentPosition);
    }
}

TEST(MovingObjects, ANamedRotationOfNoDurationArrivesAndTheRandomChoiceNeverTakesTheLast)
{
    TestWorld world;
    const auto turner = world.build<rotateObjectSmoothlySystem>(
        "{components: {rotateObjectSmoothlySystem: {objectRotationStateInfoList: [{Name: Left, targetEuler: [0, -90, "
        "0], rotationSpeed: 0}, {Name: Right, targetEuler: [0, 90, 0], rotationSpeed: 1}]}}}");
    // With two states and the last one left out of the draw, the only possible result is Left.
    // Five draws make it unlikely that a draw over both states would pass by luck. From the second
    // draw on, the object already faces Left and must simply stay there.
    for (int draw = 0; draw < 5; ++draw) {
        turner->rotateObjectToRandomRotationState();
        ASSERT_TRUE(world.runUntil([&] { return !turner->rotationInProcess; }, 2s));
        EXPECT_TRUE(isNear(turner->transform()->rotation(), Quat::euler(0, -90, 0)));
    }
    // A named request can still reach the last state. The half turn from -90 to 90 degrees gets 6
    // s, which also covers a turn that is ended by the five-second limit tested below.
    turner->rotateObjectToRotation("Right");
    ASSERT_TRUE(world.runUntil([&] { return !turner->rotationInProcess; }, 6s));
    EXPECT_TRUE(isNear(turner->transform()->rotation(), Quat::euler(0, 90, 0)));
}

TEST(MovingObjects, ATurnThatCannotArriveSnapsToItsTargetOnTheFrameAfterFiveSeconds)
{
    TestWorld world;
    // A larger rotationSpeed makes a slower turn here: at 10000 more than half of the 90 degrees
    // is still left after 4.9 s, so only the time limit can finish it.
    const auto turner = world.build<rotateObjectSmoothlySystem>(
        "{components: {rotateObjectSmoothlySystem: {objectRotationStateInfoList: [{Name: Slow, targetEuler: [0, 90, "
        "0], rotationSpeed: 10000}]}}}");
    world.step();
    turner->rotateObjectToRotation("Slow");
    // The two runs stand on either side of the limit: at 4.9 s the turn must still be going, and
    // at 5.1 s it must have ended exactly on the target.
    world.run(4.9s);
    EXPECT_TRUE(turner->rotationInProcess);
    EXPECT_GT(Quat::angle(turner->transform()->rotation(), Quat::euler(0, 90, 0)), 45);
    world.run(0.2s);
    EXPECT_FALSE(turner->rotationInProcess);
    EXPECT_TRUE(isNear(turner->transform()->rotation(), Quat::euler(0, 90, 0)));

    turner->rotateObjectToRotation("Slow");  // Already there.
    // Read without a step in between, so the call itself has to see that there is nothing to turn
    // and leave the flag off.
    EXPECT_FALSE(turner->rotationInProcess);
}

TEST(MovingObjects, AMoveToATargetArrivesAtEverySpeed)
{
    for (const float speed : {5.0f, 0.0f}) {
        SCOPED_TRACE(speed);
        TestWorld world;
        // Root, Box and Target are separate objects, so the component moves something other than
        // its own transform. Box starts at the origin, 4 units from Target.
        const auto root = world.build(fmt::format(R"(
            components: {{simpleMoveObjectSystem: {{movementSpeed: {}, targetPositionTransform: Target, objectToMove: Box}}}}
            children:
              Target: {{position: [4, 0, 0], rotation: [0, 45, 0]}}
              Box: {{}}
        )",
                                                  speed));
        root->getComponent<simpleMoveObjectSystem>()->activateMovement();
        const Ref<Transform> box = root->transform()->find("Box");
        EXPECT_TRUE(world.runUntil([&] { return Vec3::distance(box->position(), {4, 0, 0}) < 0.011f; }, 4s));
        // A position that is not a number makes the distance comparison above false for good,
        // which would look like a plain timeout. This check tells that case apart from a move that
        // is merely too slow.
        EXPECT_FALSE(std::isnan(box->position().x));
    }
}

TEST(MovingObjects, ASpinnerResetsToRestAtEveryResetSpeed)
{
    for (const float resetSpeed : {1.0f, 0.0f}) {
        SCOPED_TRACE(resetSpeed);
        TestWorld world;
        const auto spinner = world.build<rotateObjects>(fmt::format(
            "{{components: {{rotateObjects: {{direccion: [0, 90, 0], resetRotationSpeed: {}}}}}}}", resetSpeed));
        world.run(0.5s);
        EXPECT_FALSE(isNear(spinner->transform()->localRotation(), Quat::identity));
        // Spinning is switched off before the reset, so that only the reset turns the object while
        // the test waits for it to come to rest.
        spinner->disableRotation();
        spinner->resetRotation();
        EXPECT_TRUE(world.runUntil([&] { return isNear(spinner->transform()->localRotation(), Quat::identity); }, 8s));
    }
}

TEST(MovingObjects, ASwingStartsHalfItsTravelAlongItsDirection)
{
    TestWorld world;
    const auto swing = world.build<moveObject>("{components: {moveObject: {speed: 2, moveAmount: 4}}}");
    world.run(0.05s);
    const float start = swing->transform()->position().y;
    // Half of the moveAmount of 4 is 2, the highest point. A cosine of that height at 2 radians a
    // second stands at 2 * cos(0.1), about 1.99, after the first 0.05 s, which lies between the
    // two bounds.
    EXPECT_LE(start, 2 + 1e-3);
    EXPECT_GT(start, 1.5f);
    // At 2 radians a second a whole cycle lasts pi seconds, so pi / 2 seconds lead from the top
    // near 2 to the bottom near -2. The bound of -1.5 leaves room for the frames around the
    // turning point.
    world.run(Math::pi / 2 * 1s);  // Half a swing.
    EXPECT_LT(swing->transform()->position().y, -1.5f);
}

TEST(MovingObjects, AStructureFadesOutInTwoSecondsAndBackWithItsColliderOffMeanwhile)
{
    TestWorld world;
    const auto root = world.build(R"(
        components: {openStructure: {objectsToFade: [Wall]}}
        children:
          Wall: {components: {MeshRenderer: {mesh: cube}, BoxCollider: {}}}
    )");
    const auto structure = root->getComponent<openStructure>();
    const auto wall = root->transform()->find("Wall")->object();
    // The same call fades out and back in, depending on the state the structure is in. The
    // activate flag tells that a fade is running, not which way it goes or whether the wall is
    // visible.
    structure->changeStructureState();
    world.run(1s);
    EXPECT_TRUE(structure->activate);
    // 1 s has passed already, so this limit lets the fade end at 2.2 s at the latest, while the
    // check before it rules out an end within the first second.
    ASSERT_TRUE(world.runUntil([&] { return !structure->activate; }, 1.2s));
    EXPECT_FALSE(wall->getComponent<Collider>()->enabled());

    structure->changeStructureState();
    ASSERT_TRUE(world.runUntil([&] { return !structure->activate; }, 2.2s));
    EXPECT_TRUE(wall->getComponent<Collider>()->enabled());
    // The alpha has to come back to full. A fade that stopped a little early would leave the wall
    // slightly see-through although its collider is on again.
    EXPECT_NEAR(wall->getComponent<Renderer>()->material()->color().a, 1, 1e-4);
}

TEST(MovingObjects, AFadeReversedMidwayTurnsBackWithoutChangingShaders)
{
    TestWorld world;
    const auto root = world.build(R"(
        components: {openStructure: {objectsToFade: [Wall], transparent: transparent, normalShader: lit}}
        children:
          Wall: {components: {MeshRenderer: {mesh: cube, materials: [{type: Material, shader: lit}]}, BoxCollider: {}}}
    )");
    const auto structure = root->getComponent<openStructure>();
    const auto wall = root->transform()->find("Wall")->object();
    // The material is fetched once, before the first fade, and read through this reference to the
    // end, so the changes of shader and alpha are seen on one and the same object.
    const auto material = wall->getComponent<Renderer>()->material();
    const auto normalShader = material->shader();
    ASSERT_TRUE(normalShader);
    structure->changeStructureState();
    world.run(1s);
    const float halfway = material->color().a;
    // One of the two seconds has passed, so the alpha has gone from 1 to about 0.5.
    EXPECT_NEAR(halfway, 0.5f, 0.05f);
    const auto fadingShader = material->shader();
    // Without this check an empty shader would also count as different from the normal one, and
    // the comparisons below would prove nothing.
    ASSERT_TRUE(fadingShader);
    ASSERT_NE(fadingShader, normalShader);

    // Called while the fade is still running, so it turns the fade round from its present alpha.
    // After half a second the alpha should be rising from 0.5 towards about 0.75, still under the
    // fading shader; the normal shader returns only when the fade has ended.
    structure->changeStructureState();
    world.run(0.5s);
    EXPECT_GT(material->color().a, halfway);
    EXPECT_EQ(material->shader(), fadingShader);
    ASSERT_TRUE(world.runUntil([&] { return !structure->activate; }, 1s));
    EXPECT_EQ(material->shader(), normalShader);
    EXPECT_TRUE(wall->getComponent<Collider>()->enabled());
}

TEST(MovingObjects, FixedAndResetRotationsHoldWhateverTheParentDoes)
{
    TestWorld world;
    const auto root = world.build(R"(
        rotation: [0, 70, 0]
        children:
          Fixed: {components: {setFixedRotation: {rotationValue: [0, 10, 0]}}}
          Reset: {rotation: [20, 0, 0], components: {simpleSetQuaternionRotation: {}}}
    )");
    // The fixed rotation is applied by the component's own work during a frame, so one has to pass
    // before it is read. Under a parent turned by 70 degrees, a world rotation of 10 means a local
    // one of -60.
    world.step();
    EXPECT_TRUE(isNear(root->transform()->find("Fixed")->rotation(), Quat::euler(0, 10, 0)));
    root->transform()->find("Reset")->object()->getComponent<simpleSetQuaternionRotation>()->resetRotation();
    // No frame passes after resetRotation, so the call sets the rotation at once. It is the world
    // rotation that becomes identity, which undoes both the object's own 20 degrees and the
    // parent's 70.
    EXPECT_TRUE(isNear(root->transform()->find("Reset")->rotation(), Quat::identity));
}

TEST(MovingObjects, BodiesAreFreedAndPushedAndTheOnesWithoutABodyPassedOver)
{
    TestWorld world;
    const auto root = world.build(R"(
        components: {setRigidbodyStateSystem: {forceMode: velocityChange, forceAmount: 3, rigidbodyList: [Box, Empty]}}
        children:
          Box: {components: {BoxCollider: {}, Rigidbody: {isKinematic: true, useGravity: false}}}
          Empty: {}
          Up: {}
    )");
    const auto bodies = root->getComponent<setRigidbodyStateSystem>();
    const auto box = root->transform()->find("Box")->object()->getComponent<Rigidbody>();
    // Passing true frees the bodies: Box starts out kinematic and is not afterwards. This has to
    // come before the push, because a kinematic body does not respond to forces.
    bodies->setKinematicState(true);
    EXPECT_FALSE(box->isKinematic());
    // Up is not rotated, so the push goes along world y. A velocity change ignores mass, and
    // gravity is off for Box, so the forceAmount of 3 shows directly as a speed of 3.
    bodies->addForce(root->transform()->find("Up"));
    world.step(2);
    EXPECT_NEAR(box->velocity().y, 3, 0.05f);
    // Empty is in the list but has no Rigidbody. Both calls have to pass it over without raising a
    // fault.
    EXPECT_TRUE(world.takeFaults().empty());
}

TEST(MovingObjects, TheCentresSpinOnlyWhileSwitchedOn)
{
    TestWorld world;
    const auto root = world.build("{components: {deviceToActive: {centers: [Hub]}}, children: {Hub: {}}}");
    const auto device = root->getComponent<deviceToActive>();
    const Ref<Transform> hub = root->transform()->find("Hub");
    world.run(0.5s);
    EXPECT_TRUE(isNear(hub->rotation(), Quat::identity));
    device->changeStateMachine(true);
    world.run(0.25s);
    // 50 degrees in a quarter of a second is a rate of 200 degrees a second, which the device has
    // by default as the scene sets none. The margin of 2 degrees is less than one frame's turn at
    // 60 frames a second.
    EXPECT_NEAR(Quat::angle(hub->rotation(), Quat::identity), 50, 2);
}

/// A ball dropped from a height onto a block, each with the settings given.
struct Drop {
    // Both component arguments are pasted into a braced map, so each must be written as "name:
    // {...}" entries separated by commas, or be empty. The top of the block lies at y 0.5 and the
    // ball has a radius of 0.3, so its centre is at 0.8 on contact; from the default height it
    // falls 2.2 units.
    Drop(TestWorld& world, std::string_view blockComponents, std::string_view ballComponents, float height = 3)
    {
        block = world.build(fmt::format("{{components: {{BoxCollider: {{size: [4, 1, 4]}}, {}}}}}", blockComponents));
        ball = world.build(fmt::format(
            "{{position: [0, {}, 0], components: {{SphereCollider: {{radius: 0.3}}, Rigidbody: {{mass: 1}}, {}}}}}",
            height, ballComponents));
    }

    Ref<SceneObject> block;
    Ref<SceneObject> ball;
};

TEST(CollisionDamage, ABodyWithDefaultSettingsTakesAllOfWhatItTouchesHealth)
{
    TestWorld world;
    world.build("{components: {BoxCollider: {center: [0, -0.5, 0], size: [20, 1, 20]}}}");
    const auto crate = world.spawn("stations/destroyable_crate", {0, 0.5f, 3});
    const auto target = crate->getComponent<health>();
    // The ground's top is at 0 and the crusher's underside at 0.1. With gravity off it glides over
    // the ground without touching it, and the crate is the first thing it meets.
    const auto crusher = world.build("{position: [0, 0.6, 0], components: {BoxCollider: {size: [1, 1, 1]}, Rigidbody: "
                                     "{mass: 50, useGravity: false}, "
                                     "damageCharacterOnCollision: {addForceToRigidbodies: false}}}");
    crusher->getComponent<Rigidbody>()->setVelocity({0, 0, 6});
    // The crate may be destroyed once its health is gone, so the reference is tested before
    // healthAmount is read through it. Either outcome counts as a kill.
    EXPECT_TRUE(world.runUntil([&] { return !target || target->healthAmount <= 0; }, 3s));
}

TEST(CollisionDamage, AContactSlowerThanTheMinimumFiresNothing)
{
    // At 0.35 the ball starts out already touching the block, with no fall behind it. From 4 it
    // falls 3.2 units and lands at about 7.9 units a second under normal gravity, well above the
    // minimum of 4.
    for (const float height : {0.35f, 4.0f}) {
        SCOPED_TRACE(height);
        TestWorld world;
        Drop drop(world,
                  "checkCollisionToApplyDamage: {useMinimumCollisionSpeed: true, minimumCollisionSpeed: 4, "
                  "useEventOnCollision: true}",
                  "", height);
        const auto damage = drop.block->getComponent<checkCollisionToApplyDamage>();
        const EventCount contacts(damage->eventOnCollision);
        world.run(1.5s);
        EXPECT_EQ(contacts() > 0, height > 1);
    }
}

TEST(CollisionDamage, KillingBothWaysTakesFromEachObjectItsOwnWholeHealth)
{
    TestWorld world;
    // The two healths differ so that a mix-up shows: taking the block's 30 from the ball would
    // leave it with 40 of its 70.
    Drop drop(world,
              "health: {healthAmount: 30, maxHealthAmount: 30, objectIsCharacter: false}, "
              "checkCollisionToApplyDamage: {killDetectedObject: true, killObjectOnCollision: true}",
              "health: {healthAmount: 70, maxHealthAmount: 70, objectIsCharacter: false}");
    const auto block = drop.block->getComponent<health>();
    const auto ball = drop.ball->getComponent<health>();
    EXPECT_TRUE(world.runUntil([&] { return block->healthAmount <= 0 && ball->healthAmount <= 0; }, 2s));
}

TEST(CollisionHelpers, TouchingMakesItIgnoreTheOtherAndRestoringSkipsTheDestroyed)
{
    TestWorld world;
    Drop drop(world, "ignoreCollisionHelper: {layerToIgnore: all, storeObjectsIgnored: true}", "");
    const auto helper = drop.block->getComponent<ignoreCollisionHelper>();
    world.run(1.5s);
    EXPECT_LT(drop.ball->transform()->position().y, -1);  // It fell through once it had touched.
    // The ball is stored once. The rest of the test relies on this entry, so a different size ends
    // it here.
    ASSERT_EQ(helper->objectsIgnoredList.size(), 1);

    // A second collider is put into the list and then destroyed, which leaves an entry whose
    // object is gone. The step gives the destruction a frame to take effect before the list is
    // walked.
    const auto other = world.build("{components: {SphereCollider: {radius: 0.3}}}");
    helper->objectsIgnoredList.add(other->getComponent<Collider>());
    destroy(other);
    world.step();
    // Restoring has to get past the dead entry, make the block and the ball collide again and
    // leave the list empty.
    helper->reactivateIgnoredCollisionsStored();
    EXPECT_FALSE(Physics::ignoresCollision(drop.block->getComponent<Collider>(), drop.ball->getComponent<Collider>()));
    EXPECT_TRUE(helper->objectsIgnoredList.empty());
    EXPECT_TRUE(world.takeFaults().empty());
}

TEST(CollisionHelpers, AListOfCollidersIgnoresTheOneGivenAndOneAnother)
{
    TestWorld world;
    const auto root = world.build(R"(
        components: {ignoreCollisionSystem: {useColliderList: true, colliderList: [A, B], forceIgnoreCollisionInBetweenObjectsOnColliderList: true}}
        children:
          A: {components: {SphereCollider: {}}}
          B: {components: {SphereCollider: {}}}
          C: {components: {SphereCollider: {}}}
    )");
    const auto collider = [&](std::string_view name) {
        return root->transform()->find(name)->object()->getComponent<Collider>();
    };
    // The call itself pairs C with both colliders of the list. The pair of A and B comes from the
    // in-between flag, as neither of them is passed in.
    root->getComponent<ignoreCollisionSystem>()->activateIgnoreCollision(collider("C"));
    EXPECT_TRUE(Physics::ignoresCollision(collider("C"), collider("A")));
    EXPECT_TRUE(Physics::ignoresCollision(collider("C"), collider("B")));
    EXPECT_TRUE(Physics::ignoresCollision(collider("A"), collider("B")));
}

TEST(CollisionHelpers, ABodyLandingOnTheEdgeOfAnotherIsPushedOffItButNotOneLandingNearItsMiddle)
{
    // The block reaches to x 2, so a body at 1.8 lands 0.2 from its edge and one at 0.5 lands well
    // inside.
    for (const float across : {1.8f, 0.5f}) {
        SCOPED_TRACE(across);
        TestWorld world;
        world.build("{components: {BoxCollider: {center: [0, -0.5, 0], size: [40, 1, 40]}}}");
        world.build("{position: [0, 0.5, 0], components: {BoxCollider: {size: [4, 1, 4]}}}");
        // The capsule's lower end starts at 1.2 and the block's top is at 1, so it drops only 0.2.
        // Frozen rotation keeps it from toppling off the edge, and the frictionless material keeps
        // contact from holding it back.
        const auto body = world.build(
            fmt::format("{{position: [{}, 2, 0], components: {{CapsuleCollider: {{radius: 0.3, height: 1.6, material: "
                        "materials/physics/zero_friction}}, Rigidbody: {{mass: "
                        "1, constraints: freezeRotation}}, preventCharacterCollisionOnTop: {{layerToIgnore: [Default], "
                        "mainRigidbody: .}}}}}}",
                        across));
        const auto guard = body->getComponent<preventCharacterCollisionOnTop>();
        bool pushed = false;
        for (int frame = 0; frame < 90; ++frame) {
            world.step();
            // The push may begin and end within the 90 frames, so it is remembered from any frame
            // instead of being read once at the end.
            pushed = pushed || guard->pushInProcess;
        }
        EXPECT_EQ(pushed, across > 1);
        if (across > 1) EXPECT_GT(body->transform()->position().x, across + 0.05f);
    }
}

}
}
