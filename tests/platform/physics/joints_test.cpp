/*
 * Exercises the joint components through whole simulated steps: character joints in a ragdoll,
 * then hinge, spring, fixed and configurable joints. The fixture class adds the ragdoll builder,
 * in which addLimb shapes a capsule and addBone gives it a body and a joint to its parent. Bones
 * start kinematic, so a test can pose them or leave them idle before it releases them. Results are
 * read from positions, angles, broadphase pairs and collision events after the world has run.
 */
#include "platform/physics/PhysicsFixture.h"
#include "platform/physics/internal/PhysicsWorld.h"

namespace Torvane {
namespace {

class PhysicsJoints : public PhysicsFixture {
protected:
    // Some callers fill this by position, such as {Vec3::up, Vec3::forward, -70, 10, 50}, so the
    // order of the fields matters. Fields left out stay at zero: {.low = -80} bends one way only
    // and does not swing.
    struct Limits {
        Vec3 twistAxis = Vec3::right;
        Vec3 swingAxis = Vec3::forward;
        float low = 0;
        float high = 0;
        float swing = 0;
    };

    template <class Kind> static Ref<Kind> addJoint(Ref<Rigidbody> body)
    {
        return body->object()->addComponent<Kind>();
    }

    Ref<Rigidbody> addBone(Ref<Collider> collider, float mass, Ref<Rigidbody> parent, const Limits& limits)
    {
        const auto body = bones.emplace_back(addBody(collider));
        body->setMass(mass);
        body->setKinematic(true);
        // The root bone, the hips, has no parent and so no joint.
        if (!parent) return body;

        const auto joint = addJoint<CharacterJoint>(body);
        joint->setConnectedBody(parent);
        joint->setAxis(limits.twistAxis);
        joint->setSwingAxis(limits.swingAxis);
        joint->lowTwistLimit = limits.low;
        joint->highTwistLimit = limits.high;
        joint->swing1Limit = limits.swing;
        joint->swing2Limit = 0;
        return body;
    }

    // Puts the body's origin at `start`, where the limb meets its parent, and the capsule half of
    // `reach` away from it. Turning the bone then leaves its local position alone, which lets the
    // tests read a change of that position as the joint tearing.
    Ref<Rigidbody> addLimb(Ref<Rigidbody> parent, Vec3 start, Vec3 reach, float mass, const Limits& limits)
    {
        const auto capsule = place<CapsuleCollider>(start, parent->transform());
        // Knows only limbs along x or y; a reach along z would be taken for y.
        capsule->setDirection(reach.x != 0 ? CapsuleCollider::Axis::x : CapsuleCollider::Axis::y);
        capsule->setCenter(reach / 2);
        capsule->setHeight(reach.length());
        capsule->setRadius(reach.length() / 4);
        return addBone(capsule, mass, parent, limits);
    }

    /// Eleven kinematic bones in a T-pose.
    void buildRagdoll(Vec3 hipsPosition)
    {
        // Only forgets the bones of the last ragdoll; the test destroys their objects itself,
        // through the hips.
        bones.clear();
        const auto hips = addBone(box(hipsPosition, {0.34f, 0.24f, 0.2f}), 12, nullptr, {});
        const auto chestBox = box({0, 0.15f, 0}, {0.36f, 0.3f, 0.2f}, hips->transform());
        chestBox->setCenter({0, 0.15f, 0});
        const auto chest = addBone(chestBox, 12, hips, {.low = -20, .high = 20, .swing = 10});
        const auto head = place<SphereCollider>({0, 0.4f, 0}, chest->transform());
        head->setRadius(0.1f);
        head->setCenter({0, 0.1f, 0});
        addBone(head, 4, chest, {.low = -40, .high = 25, .swing = 25});

        // The order in which bones are added fixes their indices: 0 hips, 1 chest, 2 head, then
        // thigh, shin, upper arm and forearm as 3 to 6 for the side at -x and 7 to 10 for the
        // other.
        for (const float side : {-1.0f, 1.0f}) {
            const Vec3 leg(0, -0.44f, 0);
            const Vec3 arm(side * 0.29f, 0, 0);
            const auto thigh = addLimb(hips, {side * 0.1f, -0.06f, 0}, leg, 7, {.low = -20, .high = 70, .swing = 30});
            addLimb(thigh, leg, leg, 6, {.low = -80});
            const auto upperArm =
                addLimb(chest, {side * 0.2f, 0.27f, 0}, arm, 4, {Vec3::up, Vec3::forward, -70, 10, 50});
            addLimb(upperArm, arm, arm, 3, {Vec3::forward, Vec3::up, -90});
        }
    }

    std::vector<Ref<Rigidbody>> bones;
};

TEST_F(PhysicsJoints, ARagdollFallsInOnePieceAndComesToRest)
{
    Time::setPhysicsStep(0.02f);
    floor();
    for (int fall = 0; fall < 8; ++fall) {
        buildRagdoll({0, 1.2f, 0});
        std::vector<Vec3> sockets;
        const auto anyAngles = [] {
            return Vec3(Random::range(-50, 50), Random::range(-50, 50), Random::range(-50, 50));
        };
        for (const auto bone : bones) {
            // An animation leaves the bones well outside their limits.
            bone->transform()->setLocalEulerAngles(anyAngles());
            sockets.push_back(bone->transform()->localPosition());
            bone->setKinematic(false);
        }
        // Each fall strikes another bone, and harder: fall 0 gets no push at all, while fall 7
        // gives bone 7, a thigh of mass 7, an impulse of 280 along x.
        bones[fall]->addForce(Vec3(1, 0.5f, 0.3f) * (fall * 40.0f), ForceMode::impulse);

        float widestTear = 0;
        const bool rests = world.runUntil(
            [&] {
                // Measured inside the condition, so that a tear which closes again before the
                // ragdoll rests is still caught. The hips, at index 0, have no joint and are
                // passed over.
                for (size_t i = 1; i < bones.size(); ++i) {
                    widestTear =
                        std::max(widestTear, Vec3::distance(bones[i]->transform()->localPosition(), sockets[i]));
                }
                return bones[0]->isSleeping();
            },
            8s);
        EXPECT_TRUE(rests) << fall;
        EXPECT_LT(widestTear, 0.12f) << fall;
        // Allows heights from -0.05 to 0.45: the hips lie on the floor, neither sunk through it
        // nor propped up.
        EXPECT_NEAR(bones[0]->position().y, 0.2f, 0.25f) << fall;

        const Ref<Transform> knee = bones[4]->transform();
        // Bone 4 is a shin and its parent the thigh. A knee has no swing, so the two right axes
        // must stay parallel but for 3 degrees of give.
        EXPECT_NEAR(Vec3::angle(knee->right(), knee->parent()->right()), 0, 3) << fall;
        // The knee's 80 degrees of bend count as positive when measured this way round; 40 give or
        // take 43 is that range, 0 to 80, with 3 degrees to spare at either end.
        EXPECT_NEAR(Vec3::signedAngle(knee->parent()->up(), knee->up(), knee->right()), 40, 43) << fall;
        destroyNow(bones[0]->object());
    }
}

// A ragdoll left lying kinematic long enough for the steps to leave all its joints out has each of them back once its
// bones are released, whichever bone goes first and whether a joint's own body or its connected one frees it.
TEST_F(PhysicsJoints, ARagdollReleasedAfterLyingIdleHoldsTogetherWhicheverBoneGoesFirst)
{
    Time::setPhysicsStep(0.02f);
    floor();
    for (const bool fromTheHands : {false, true}) {
        buildRagdoll({0, 1.2f, 0});
        world.run(0.5s);

        std::vector<Vec3> sockets;
        for (const auto bone : bones) sockets.push_back(bone->transform()->localPosition());
        // A copy is reversed, not `bones` itself, whose order must go on matching `sockets`.
        std::vector<Ref<Rigidbody>> released = bones;
        if (fromTheHands) std::reverse(released.begin(), released.end());
        for (const auto bone : released) bone->setKinematic(false);

        float widestTear = 0;
        world.runUntil(
            [&] {
                for (size_t i = 1; i < bones.size(); ++i) {
                    widestTear =
                        std::max(widestTear, Vec3::distance(bones[i]->transform()->localPosition(), sockets[i]));
                }
                // Never satisfied, so the world runs for the full time and the tear is watched
                // throughout.
                return false;
            },
            1.5s);
        EXPECT_LT(widestTear, 0.12f) << fromTheHands;
        // The hips started at 1.2. Without this check, a ragdoll that stayed frozen in place would
        // pass, having torn nothing.
        EXPECT_LT(bones[0]->position().y, 1.0f) << fromTheHands;
        destroyNow(bones[0]->object());
    }
}

// Two bodies that their joint keeps from colliding are never paired, however long they overlap, so that no step
// examines them only to give them up; once the joint lets them go, by being switched off or by letting them collide
// after all, they are paired and collide within the step. A pair made before the joint held them touches no more.
TEST_F(PhysicsJoints, BodiesThatAJointKeepsApartAreNeverPairedAndMeetAsSoonAsItLetsThemGo)
{
    const auto pairsBetween = [](Ref<Collider> first, Ref<Collider> second) {
        int count = 0;
        for (const Simulation::Pair& pair : PhysicsWorld::current().broadphase().pairs()) {
            const Collider* one = pair.first->collider;
            const Collider* other = pair.second->collider;
            // A pair may hold the two colliders in either order, so both are tried.
            const bool between =
                (one == first.get() && other == second.get()) || (one == second.get() && other == first.get());
            count += pair.isLive() && between;
        }
        return count;
    };
    const auto upperBox = box({0, 0.3f, 0});
    const auto lowerBox = box({0, -0.3f, 0});
    const auto upper = addBody(upperBox);
    const auto lower = addBody(lowerBox);
    // Without gravity, nothing but the contact between them moves the two apart.
    for (const auto body : {upper, lower}) body->setUseGravity(false);
    const auto recorder = record(upperBox);
    const auto joint = addJoint<CharacterJoint>(upper);
    joint->setConnectedBody(lower);

    world.step(5);
    EXPECT_EQ(pairsBetween(upperBox, lowerBox), 0);
    EXPECT_EQ(recorder->collisionEnters, 0);

    joint->setEnabled(false);
    world.step();
    // One step is enough for the pair to be made and its collision reported.
    EXPECT_EQ(pairsBetween(upperBox, lowerBox), 1);
    EXPECT_EQ(recorder->collisionEnters, 1);

    // Held again, the pair is kept and touches no more.
    joint->setEnabled(true);
    world.step(2);
    EXPECT_EQ(pairsBetween(upperBox, lowerBox), 1);
    EXPECT_EQ(recorder->collisionExits, 1);

    // Made anew between them while they lie apart, then brought together, and let collide.
    destroyNow(joint);
    // No step runs between the old joint's end and this one, so the bodies are not free to collide
    // meanwhile. The joint now sits on the lower body, which checks that the side it belongs to
    // makes no difference.
    addJoint<CharacterJoint>(lower)->setConnectedBody(upper);
    upper->setPosition({0, 10, 0});
    world.step();
    // The distance has ended the earlier pair, so the zero after the bodies meet again shows that
    // no new one was made.
    EXPECT_EQ(pairsBetween(upperBox, lowerBox), 0);
    upper->setPosition({0, 0.3f, 0});
    world.step(3);
    EXPECT_EQ(pairsBetween(upperBox, lowerBox), 0);
    EXPECT_EQ(recorder->collisionEnters, 1);
    // Written while the bodies already overlap: the change alone must bring the pair about, with
    // no movement to prompt it.
    lower->getComponent<CharacterJoint>()->enableCollision = true;
    world.step();
    EXPECT_EQ(pairsBetween(upperBox, lowerBox), 1);
    EXPECT_EQ(recorder->collisionEnters, 2);
}

TEST_F(PhysicsJoints, AHingeFollowsItsMotorToItsLimitAndItsSpringBack)
{
    const auto door = addBody(box({0.5f, 1, 0}, {1, 2, 0.1f}));
    const auto hinge = addJoint<HingeJoint>(door);
    // The door is 1 wide and centred at x = 0.5, so this puts the hinge line at x = 0.
    hinge->setAnchor({-0.5f, 0, 0});
    hinge->setAxis(Vec3::up);
    hinge->useLimits = true;
    hinge->maxAngle = 90;
    world.run(1s);

    hinge->motorSpeed = 120;
    hinge->motorForce = 20;
    // Two seconds at 120 degrees a second would sweep 240, so it is the limit that stops the door
    // at 90. Its centre has then turned from (0.5, 1, 0) to (0, 1, -0.5).
    world.run(2s);
    EXPECT_NEAR(hinge->angle(), 90, 1);
    EXPECT_TRUE(isNear(door->position(), {0, 1, -0.5f}, 0.02f));

    // With no force the motor no longer drives the door, though its speed is still set, and the
    // spring is left to pull it back.
    hinge->motorForce = 0;
    hinge->spring = {.spring = 20, .damper = 5};
    hinge->targetAngle = 30;
    world.run(3s);
    EXPECT_NEAR(hinge->angle(), 30, 1);
}

TEST_F(PhysicsJoints, ASpringIsSlackUntilItsMaximumDistance)
{
    const auto weight = addBody(place<SphereCollider>({0, 9, 0}));
    const auto rope = addJoint<SpringJoint>(weight);
    rope->setAutoConfigureConnectedAnchor(false);
    // With no connected body, the anchor is a point in the world, 1 above the weight.
    rope->setConnectedAnchor({0, 10, 0});
    rope->spring = 100;
    rope->damper = 20;
    rope->maxDistance = 4;

    world.run(0.5s);
    // Half a second of free fall gives 9.8 * 0.5 = 4.9. The weight has dropped about 1.2 by then,
    // so the rope spans 2.2 of its 4 and must not pull yet.
    EXPECT_NEAR(weight->velocity().y, -4.9f, 0.2f);
    world.run(4s);
    // The rope grows taut at 10 - 4 = 6, and the weight hangs below that by the stretch that
    // carries it: 9.8 / 100 = 0.098 for a mass of 1.
    EXPECT_NEAR(weight->position().y, 6 - 0.098f, 0.01f);
}

TEST_F(PhysicsJoints, AFixedJointFollowsItsBodyUntilThatIsDestroyed)
{
    const auto crane = floatingBall(Vec3::zero);
    crane->setKinematic(true);
    const auto load = addBody(box({0.8f, 0, 0}));
    addJoint<FixedJoint>(load)->setConnectedBody(crane);
    world.run(1s);

    crane->transform()->setPose(Vec3::up, Quat::euler(0, 90, 0));
    world.run(2s);
    // The load keeps its place relative to the crane: a quarter turn about y takes (0.8, 0, 0) to
    // (0, 0, -0.8), and the crane's own move adds 1 in height.
    EXPECT_TRUE(isNear(load->position(), {0, 1, -0.8f}, 0.01f));
    EXPECT_TRUE(isNear(load->rotation(), crane->rotation(), 1));

    destroyNow(crane->object());
    world.run(1s);
    // Falling freely for a second from a height of 1 ends near -3.9.
    EXPECT_LT(load->position().y, -3);
}

TEST_F(PhysicsJoints, AJointLeftIdleBetweenBodiesThatCouldNotMoveHoldsOnceOneCan)
{
    struct Case {
        const char* name;
        // Frees one end of the joint, or ties it to a new body, and returns the body that could
        // now fall and has to be held.
        std::function<Ref<Rigidbody>(Ref<Rigidbody> crane, Ref<Rigidbody> load, Ref<FixedJoint> joint)> free;
    };
    const Case cases[] = {
        {"its body set free",
         [](auto, auto load, auto) {
             load->setKinematic(false);
             return load;
         }},
        {"its connected body set free",
         [](auto crane, auto, auto) {
             crane->setKinematic(false);
             return crane;
         }},
        {"its body freed by an event that writes the field",
         [](auto, auto load, auto) {
             Event<> release;
             release.connect(load, "isKinematic", false);
             release();
             return load;
         }},
        {"tied to a falling body",
         [](auto, auto, auto joint) {
             const auto ball = addBody(place<SphereCollider>(joint->transform()->position() + Vec3(0, -0.8f, 0)));
             joint->setConnectedBody(ball);
             return ball;
         }},
    };
    for (const Case& each : cases) {
        const auto crane = addBody(place<SphereCollider>({0, 5, 0}));
        crane->setKinematic(true);
        const auto load = addBody(box({0.8f, 5, 0}, Vec3::one * 0.5f));
        load->setKinematic(true);
        const auto joint = addJoint<FixedJoint>(load);
        joint->setConnectedBody(crane);
        // Long enough for the steps to find that neither end can move.
        world.run(0.5s);

        const Ref<Rigidbody> free = each.free(crane, load, joint);
        // Read before any step has run, so even a drop in the very first step counts.
        const Vec3 before = free->position();
        world.run(1s);
        // Makes sure the body really was set free; one still kinematic would keep its place
        // without any joint.
        EXPECT_FALSE(free->isKinematic()) << each.name;
        EXPECT_TRUE(isNear(free->position(), before, 0.05f)) << each.name << ": " << free->position().y;
        // The last case brings a third body, which has to go as well; the crane and the load are
        // destroyed below in each case.
        if (free != crane && free != load) destroyNow(free->object());
        destroyNow(crane->object());
        destroyNow(load->object());
    }
}

TEST_F(PhysicsJoints, AConfigurableJointSlidesOnlyAsFarAsItMay)
{
    using Motion = ConfigurableJoint::Motion;
    const auto plate = addBody(box(Vec3::zero));
    const auto joint = addJoint<ConfigurableJoint>(plate);
    joint->xMotion = joint->zMotion = Motion::locked;
    joint->yMotion = Motion::limited;
    joint->linearLimit = 0.25f;
    plate->setVelocity({3, 0, 3});

    world.run(1s);
    // The locked axes swallow the push of 3 along x and z. Along y the plate falls until the limit
    // holds it, 0.25 below its start, where a free fall would have taken it 4.9 down.
    EXPECT_TRUE(isNear(plate->position(), {0, -0.25f, 0}, 0.01f));
}

}
}
