#include "platform/app/AllocationCounter.h"
#include "platform/physics/PhysicsFixture.h"
#include "platform/physics/internal/PhysicsWorld.h"
#include "platform/scene/internal/Runtime.h"

namespace Torvane {
namespace {

class PhysicsContacts : public PhysicsFixture {
protected:
    /// Lays small cases out apart on the ground, then moves them together into rows of four, `rowsDeep` rows to a
    /// layer, and counts what the step that finds them in reach of one another allocates.
    /// With as many other bodies resting on the floor away from the heap, each on its own.
    std::int64_t allocationsOfAHeap(int count, int rowsDeep, int restingElsewhere = 0)
    {
        floor();
        for (int index = 0; index < restingElsewhere; ++index)
            addBody(box({-2.0f - (index % 16) * 2.0f, 0.25f, (index / 16) * 2.0f}, Vec3::one * 0.5f));
        List<Ref<Rigidbody>> cases;
        for (int index = 0; index < count; ++index)
            cases.add(addBody(box({index * 2.0f, 0.02f, 0}, Vec3::one * 0.04f)));
        world.step();

        const int layer = 4 * rowsDeep;
        for (int index = 0; index < cases.size(); ++index)
            cases[index]->transform()->setPosition(
                {0.05f * (index % 4), 0.02f + 0.05f * (index / layer), 0.05f * (index % layer / 4)});
        const AllocationCounter allocations;
        world.step();
        return allocations.count();
    }

    /// A trigger at the origin and a kinematic body whose trigger limb overlaps it.
    struct ZoneAndLimb {
        Ref<SphereCollider> zone;
        Ref<Rigidbody> body;
        Ref<SphereCollider> limb;
    };
    ZoneAndLimb zoneAndLimb()
    {
        const auto zone = place<SphereCollider>(Vec3::zero);
        zone->setTrigger(true);
        const auto body = world.add<Rigidbody>();
        body->setKinematic(true);
        const auto limb = place<SphereCollider>({0, 0.5f, 0}, body->transform());
        limb->setTrigger(true);
        return {zone, body, limb};
    }
};

TEST_F(PhysicsContacts, TriggersReportToBothSidesAndTheirBodies)
{
    const auto zone = box(Vec3::zero);
    zone->setTrigger(true);
    const auto body = world.add<Rigidbody>();
    body->setKinematic(true);
    const auto limb = box({5, 0, 0}, Vec3::one, body->transform());
    const Ref<ContactRecorder> recorders[] = {record(zone), record(limb), record(body)};
    box(Vec3::zero);  // Static like the zone, so never reported.

    world.step();
    limb->transform()->setPosition(Vec3::zero);
    world.step(3);
    limb->transform()->setPosition({5, 0, 0});
    world.step(2);
    for (const auto recorder : recorders) {
        EXPECT_EQ(recorder->triggerEnters, 1);
        EXPECT_EQ(recorder->triggerStays, 2);
        EXPECT_EQ(recorder->triggerExits, 1);
    }
}

/// Hears only that an overlap goes on.
class StayCounter : public Component {
public:
    int stays = 0;

protected:
    void onTriggerStay(Ref<Collider>) override { ++stays; }
};

// A stay reaches whoever listens, though nobody else on either side does: the body's object alone, or a trigger met by
// a trigger.
TEST_F(PhysicsContacts, AnOverlapThatGoesOnIsHeardByWhoeverListensAlone)
{
    const auto [zone, body, limb] = zoneAndLimb();
    const auto bodyHears = body->object()->addComponent<StayCounter>();
    world.step(3);
    EXPECT_EQ(bodyHears->stays, 2);

    const auto zoneHears = zone->object()->addComponent<StayCounter>();
    world.step(2);
    EXPECT_EQ(zoneHears->stays, 2);
    EXPECT_EQ(bodyHears->stays, 4);
}

// Who hears that an overlap goes on is found again after each change to the collider's object or its body's, and only
// then: objects made, changed and destroyed elsewhere, as in a fight every frame, leave the answer standing.
TEST_F(PhysicsContacts, AStayIsHeardAnewAfterEachChangeOnItsOwnOrItsBodysObjectAndNotForOneElsewhere)
{
    place<SphereCollider>(Vec3::zero)->setTrigger(true);
    const auto body = world.add<Rigidbody>();
    body->setKinematic(true);
    const auto otherBody = world.add<Rigidbody>();
    otherBody->setKinematic(true);
    const auto limb = place<SphereCollider>({0, 0.5f, 0}, body->transform());
    limb->setTrigger(true);
    const Ref<SceneObject> limbObject = limb->object();
    const auto otherHears = otherBody->object()->addComponent<StayCounter>();
    // On a body of its own, which nobody hears.
    const auto strayBody = world.add<Rigidbody>();
    strayBody->setKinematic(true);
    const auto stray = place<SphereCollider>({0, -0.6f, 0}, strayBody->transform());
    stray->setTrigger(true);

    // Something made and destroyed elsewhere in every step.
    int made = 0;
    const auto steps = [&](int count) {
        for (int index = 0; index < count; ++index) {
            destroyNow(createObject("Elsewhere " + std::to_string(made++))->addComponent<StayCounter>()->object());
            world.step();
        }
    };
    steps(2);

    // Each time nobody heard it before.
    const auto bodyHears = body->object()->addComponent<StayCounter>();
    steps(2);
    EXPECT_EQ(bodyHears->stays, 2);
    destroyNow(bodyHears);
    steps(2);
    EXPECT_EQ(otherHears->stays, 0);

    const auto limbHears = limbObject->addComponent<StayCounter>();
    steps(2);
    EXPECT_EQ(limbHears->stays, 2);

    // Switched off and on, it begins again, and is heard from its second step.
    limbObject->setActive(false);
    steps(1);
    limbObject->setActive(true);
    steps(3);
    EXPECT_EQ(limbHears->stays, 4);

    // Moved to another body, it is that body's object that hears.
    stray->transform()->setParent(otherBody->transform());
    steps(2);
    EXPECT_EQ(otherHears->stays, 2);

    // What the check keys on moves with the collider's object and its body's alone.
    const Hierarchy& hierarchy = runtime().hierarchy;
    const auto versionOf = [&](Ref<Component> of) {
        return hierarchy.audienceVersion(Hierarchy::audienceSlot(of->object()));
    };
    const uint64_t limbVersion = versionOf(limb);
    const uint64_t bodyVersion = versionOf(otherBody);
    const Ref<SceneObject> other = createObject("Other");
    const Ref<SceneObject> below = createObject("Below", other->transform());
    below->addComponent<StayCounter>();
    below->transform()->setParent(body->transform());
    other->setActive(false);
    destroyNow(other);
    steps(1);
    EXPECT_EQ(versionOf(limb), limbVersion);
    EXPECT_EQ(versionOf(otherBody), bodyVersion);
    const Ref<SceneObject> part = createObject("Part", limb->transform());
    EXPECT_EQ(versionOf(limb), limbVersion);
    part->transform()->setParent(nullptr);
    limbObject->addComponent<StayCounter>();
    EXPECT_GT(versionOf(limb), limbVersion);
    otherBody->object()->setActive(false);
    EXPECT_GT(versionOf(otherBody), bodyVersion);
}

/// When an overlap ends, gives another object an ear for the stays of its own overlaps.
class EarGiver : public Component {
public:
    Ref<SceneObject> listener;
    Ref<StayCounter> given;

protected:
    void onTriggerExit(Ref<Collider>) override
    {
        if (!given) given = listener->addComponent<StayCounter>();
    }
};

// A stay that nobody heard as the step began is heard in that step's report once a callback before it gives it a
// listener: the exits of what went out of range come first, and here one of them gives the ear.
TEST_F(PhysicsContacts, AStayNobodyHeardAsTheStepBeganIsHeardOnceACallbackOfThatReportGivesItAListener)
{
    const auto body = zoneAndLimb().body;

    const auto leaving = world.add<Rigidbody>();
    leaving->setKinematic(true);
    const auto leaver = place<SphereCollider>({10, 0, 0}, leaving->transform());
    leaver->setTrigger(true);
    place<SphereCollider>({10, 0.5f, 0})->setTrigger(true);
    const auto giver = leaving->object()->addComponent<EarGiver>();
    giver->listener = body->object();
    world.step(3);
    ASSERT_FALSE(giver->given);

    leaving->transform()->setPosition({40, 0, 0});
    world.step();
    ASSERT_TRUE(giver->given);
    EXPECT_EQ(giver->given->stays, 1);
    world.step(2);
    EXPECT_EQ(giver->given->stays, 3);
}

/// Hears only that a touch goes on.
class TouchStayCounter : public Component {
public:
    int stays = 0;

protected:
    void onCollisionStay(const Collision&) override { ++stays; }
};

// Who hears that a touch goes on is its body's object, or the collider's own without a body, as found after each change
// to either: a listener added or taken away, an object switched off and on, a collider added to the body.
TEST_F(PhysicsContacts, ATouchThatGoesOnIsHeardByItsBodysObjectAsItIsAfterEachChange)
{
    const auto ground = floor();
    const auto crate = box({0, 0.49f, 0});
    const auto body = addBody(crate);
    const auto otherBody = addBody(box({3, 0.49f, 0}));
    world.step(3);

    const auto bodyHears = body->object()->addComponent<TouchStayCounter>();
    const auto groundHears = ground->object()->addComponent<TouchStayCounter>();
    world.step(2);
    EXPECT_EQ(bodyHears->stays, 2);
    EXPECT_EQ(groundHears->stays, 4);  // The other body rests on it too.

    destroyNow(groundHears);
    world.step(2);
    EXPECT_EQ(bodyHears->stays, 4);

    // Switched off and on, the touch begins again, and goes on from its second step.
    body->object()->setActive(false);
    world.step();
    body->object()->setActive(true);
    world.step(3);
    EXPECT_EQ(bodyHears->stays, 6);

    // A second collider of the body, and a second body with a listener of its own: each body's object hears of its
    // own touches alone.
    box({0, 0, 1.2f}, Vec3::one, body->transform());
    const auto otherHears = otherBody->object()->addComponent<TouchStayCounter>();
    world.step(3);
    EXPECT_EQ(bodyHears->stays, 6 + 3 + 2);
    EXPECT_EQ(otherHears->stays, 3);
}

// Colliders that move into reach of one another in one step, each seeking its pairs, and one that moves on within
// reach of those it met before, are paired once each: every overlap begins once, and none begins again.
TEST_F(PhysicsContacts, ColliderSeekingPairsTogetherOrAgainMeetEachOtherOnce)
{
    List<Ref<SphereCollider>> movers;
    List<Ref<ContactRecorder>> recorders;
    for (int index = 0; index < 4; ++index) {
        const auto sphere = place<SphereCollider>({10.0f * index, 20, 0});
        sphere->setTrigger(true);
        addBody(sphere)->setKinematic(true);
        movers.add(sphere);
        recorders.add(record(sphere));
    }
    const auto still = place<SphereCollider>(Vec3::zero);
    still->setTrigger(true);
    recorders.add(record(still));
    world.step();

    for (int index = 0; index < movers.size(); ++index) movers[index]->transform()->setPosition({0.1f * index, 0, 0});
    world.step();
    for (const auto recorder : recorders) EXPECT_EQ(recorder->triggerEnters, 4);

    // Beyond its padding, yet within reach of all the others.
    movers[0]->transform()->setPosition({-0.6f, 0, 0});
    world.step(2);
    for (const auto recorder : recorders) {
        EXPECT_EQ(recorder->triggerEnters, 4);
        EXPECT_EQ(recorder->triggerExits, 0);
    }
    EXPECT_EQ(recorders[0]->triggerStays, 2 * 4);
}

TEST_F(PhysicsContacts, SwitchingOffAndOnReportsEveryOverlapAgainButResizingDoesNot)
{
    const auto fist = place<SphereCollider>(Vec3::zero);
    fist->setTrigger(true);
    addBody(fist)->setKinematic(true);
    const auto recorder = record(fist);
    meshFloor();
    box(Vec3::zero)->setTrigger(true);
    world.step(2);
    EXPECT_EQ(recorder->triggerEnters, 2);

    fist->setRadius(0.7f);
    fist->transform()->setLocalScale(Vec3::one * 2);
    world.step(2);
    EXPECT_EQ(recorder->triggerEnters, 2);

    fist->setEnabled(false);
    fist->setEnabled(true);
    world.step(2);
    EXPECT_EQ(recorder->triggerEnters, 4);
    EXPECT_EQ(recorder->triggerExits, 0);
}

// A capsule no longer than it is wide is a sphere, and triggers between spheres are met by their centres and radii
// alone: the trigger is met as the shape it has now, through every change between the two.
TEST_F(PhysicsContacts, ATriggerIsMetAsTheShapeItHasNowWhenItTurnsBetweenSphereAndCapsule)
{
    const auto bar = place<CapsuleCollider>(Vec3::zero);
    bar->setTrigger(true);
    bar->setDirection(CapsuleCollider::Axis::x);
    bar->setRadius(0.5f);
    bar->setHeight(1);
    addBody(bar)->setKinematic(true);
    const auto recorder = record(bar);
    place<SphereCollider>({2.5f, 0, 0})->setTrigger(true);

    struct Change {
        float height;
        float radius;
        int enters;
        int exits;
    };
    const Change changes[] = {
        {1, 0.5f, 0, 0},  // a sphere 1.5 m short
        {6, 0.5f, 1, 0},  // a capsule that reaches past it
        {1, 0.5f, 1, 1},  // a sphere again
        {1, 2.2f, 2, 1},  // a wider sphere
        {6, 0.5f, 2, 1},  // a capsule that still reaches it
        {0.8f, 0.4f, 2, 2},  // a narrower sphere
    };
    for (const Change& change : changes) {
        bar->setHeight(change.height);
        bar->setRadius(change.radius);
        world.step(2);
        EXPECT_EQ(recorder->triggerEnters, change.enters) << change.height << " " << change.radius;
        EXPECT_EQ(recorder->triggerExits, change.exits) << change.height << " " << change.radius;
    }
}

TEST_F(PhysicsContacts, CollisionsReportImpactRestAndParting)
{
    const auto ground = floor();
    const auto body = world.add<Rigidbody>();
    const auto shell = box({0, 0.6f, 0}, Vec3::one, body->transform());
    body->setVelocity(Vec3::down * 4);
    const auto recorder = record(body);
    const auto groundRecorder = record(ground);

    world.run(2s);
    ASSERT_EQ(recorder->collisionEnters, 1);
    EXPECT_EQ(recorder->firstCollision.collider, ground);
    EXPECT_NEAR(recorder->firstCollision.relativeVelocity.y, 4.4f, 0.3f);
    EXPECT_EQ(groundRecorder->firstCollision.object(), body->object());
    EXPECT_TRUE(isNear(groundRecorder->firstCollision.contacts[0].normal, Vec3::down));

    ASSERT_TRUE(body->isSleeping());
    const int stays = recorder->collisionStays;
    world.step(5);
    EXPECT_EQ(recorder->collisionStays, stays + 5);
    ASSERT_EQ(recorder->lastStay.contacts.size(), 4);
    EXPECT_EQ(recorder->lastStay.contacts[0].thisCollider, shell);

    body->setVelocity(Vec3::up * 5);
    world.step(5);
    EXPECT_EQ(recorder->collisionExits, 1);
}

// A touch is known from the contact's points once the solver has pushed: a point that lies close counts whatever the
// push, and one found ahead of a fast body, still apart, counts in the step whose push stops the body there.
TEST_F(PhysicsContacts, ASolidPairTouchesInTheStepThatItsContactStopsABodyAndGoesOnTouchingAtRest)
{
    const auto ground = floor();
    const auto body = floatingBall({0, 3.3f, 0});
    body->setVelocity(Vec3::down * 40);
    const auto recorder = record(body);

    int stoppedAt = -1;
    for (int steps = 0; steps < 20 && stoppedAt < 0; ++steps) {
        world.step();
        if (body->velocity().y > -20) stoppedAt = steps;
    }
    ASSERT_GE(stoppedAt, 0);
    ASSERT_EQ(recorder->collisionEnters, 1);
    EXPECT_EQ(recorder->firstCollision.collider, ground);
    EXPECT_FALSE(recorder->firstCollision.contacts.empty());

    body->setVelocity(Vec3::zero);
    world.step(4);
    EXPECT_EQ(recorder->collisionEnters, 1);
    EXPECT_EQ(recorder->collisionExits, 0);
    EXPECT_GE(recorder->collisionStays, 3);
}

// Whether two colliders may still meet is asked again only after a change to what either may meet: a body made
// kinematic on the ground, a collider told to ignore it, or a layer that stops meeting the ground's, lets its pair
// with the ground go in the next step, while those that nothing changed keep theirs.
TEST_F(PhysicsContacts, APairIsLetGoOnceItsCollidersMayNoLongerMeetAndKeptWhileNothingChanged)
{
    const auto ground = floor();
    const auto madeKinematic = box({0, 0.5f, 0});
    const auto ignoring = box({3, 0.5f, 0});
    const auto onItsOwnLayer = box({-3, 0.5f, 0});
    const auto unchanged = box({0, 0.5f, 3});
    onItsOwnLayer->object()->setLayer(4);
    for (const auto& collider : {madeKinematic, ignoring, onItsOwnLayer, unchanged}) addBody(collider);
    const auto paired = [&](Ref<Collider> collider) {
        const Simulation::Proxy& other = PhysicsWorld::proxyOf(*ground);
        return std::ranges::any_of(PhysicsWorld::proxyOf(*collider).pairs,
                                   [&](const Simulation::PairEntry& entry) { return entry.partner == &other; });
    };
    world.run(1s);
    for (const auto& collider : {madeKinematic, ignoring, onItsOwnLayer, unchanged}) ASSERT_TRUE(paired(collider));

    madeKinematic->attachedRigidbody()->setKinematic(true);
    world.step();
    EXPECT_FALSE(paired(madeKinematic));
    EXPECT_TRUE(paired(ignoring));

    Physics::ignoreCollision(ignoring, ground);
    world.step();
    EXPECT_FALSE(paired(ignoring));
    EXPECT_TRUE(paired(onItsOwnLayer));

    Physics::ignoreLayerCollision(0, 4);
    world.step();
    EXPECT_FALSE(paired(onItsOwnLayer));
    EXPECT_TRUE(paired(unchanged));
}

TEST_F(PhysicsContacts, IgnoringIsPerColliderPairOrLayerAndCanBeUndone)
{
    const auto ground = floor();
    const auto body = world.add<Rigidbody>();
    body->setFreezeRotation(true);
    const auto lower = box({0, 0.5f, 0}, Vec3::one, body->transform());
    const auto upper = box({0, 1.5f, 0}, Vec3::one, body->transform());
    world.run(1s);

    Physics::ignoreCollision(lower, ground);
    world.run(1.5s);
    EXPECT_NEAR(body->position().y, -1, 0.02f);

    Physics::ignoreCollision(ground, lower, false);
    body->setPosition(Vec3::zero);
    world.run(1s);
    EXPECT_NEAR(body->position().y, 0, 0.02f);

    Physics::ignoreLayerCollision(0, 4);
    lower->object()->setLayer(4);
    upper->object()->setLayer(4);
    world.run(1s);
    EXPECT_LT(body->position().y, -4);
}

TEST_F(PhysicsContacts, ACallbackMayChangeOrDestroyAnything)
{
    const auto ground = floor();
    const auto doomed = addBody(box({0, 0.5f, 0}));
    const auto frozen = addBody(box({1, 0.5f, 0}));
    record(doomed)->entered.addListener(ground, [=] {
        frozen->setKinematic(true);
        ground->setTrigger(true);
        destroyNow(doomed->object());
        Physics::overlapSphere(Vec3::zero, 5);
    });

    world.run(1s);
    EXPECT_FALSE(doomed);
    EXPECT_NEAR(frozen->position().y, 0.5f, 0.02f);
}

TEST_F(PhysicsContacts, BodiesThatComeToRestInAHeapFindOneAnotherWithoutAllocating)
{
    // Spent cases at a firing line: each lies within reach of every other, and of the ground under them.
    EXPECT_EQ(allocationsOfAHeap(16, 1), 0);
}

// A man's feet and hit spheres ("Limb Trigger") and his view sphere ("AI View") sense what "Ignore Raycast" senses,
// save one another; the view sphere does not sense a fallen man's bones ("ragdoll"), which his feet and fists do.
TEST_F(PhysicsContacts, LimbAndViewTriggersMeetWhatIgnoreRaycastMeetsButNotOneAnother)
{
    const int limb = Layers::indexOf("Limb Trigger");
    const int view = Layers::indexOf("AI View");
    const int ignored = Layers::ignoreRaycast;
    struct Case {
        int sensor;
        int other;
        bool otherIsTrigger;
        bool meets;
    };
    const Case cases[] = {
        {limb, limb, true, false},
        {limb, view, true, false},
        {view, limb, true, false},
        {view, view, true, false},
        {ignored, ignored, true, true},
        {limb, ignored, true, true},
        {limb, ignored, false, true},
        {view, ignored, true, true},
        {view, ignored, false, true},
        {limb, Layers::defaultLayer, false, true},
        {limb, Layers::indexOf("vehicle"), false, true},
        {view, Layers::defaultLayer, true, true},
        {view, Layers::indexOf("npc"), false, true},
        {view, Layers::indexOf("ragdoll"), false, false},
        {limb, Layers::indexOf("ragdoll"), false, true},
    };
    List<Ref<ContactRecorder>> heard;
    for (int index = 0; index < std::ssize(cases); ++index) {
        const Case& each = cases[index];
        const Vec3 place{index * 4.0f, 0, 0};
        const auto body = world.add<Rigidbody>();
        body->setKinematic(true);
        body->transform()->setPosition(place);
        const auto sensor = box(Vec3::zero, Vec3::one * 0.2f, body->transform());
        sensor->setTrigger(true);
        sensor->object()->setLayer(each.sensor);
        const auto other = box(place, Vec3::one * 0.5f);
        other->setTrigger(each.otherIsTrigger);
        other->object()->setLayer(each.other);
        heard.add(record(other));
    }
    world.step(2);
    for (int index = 0; index < std::ssize(cases); ++index) {
        SCOPED_TRACE(testing::Message() << "case " << index);
        EXPECT_EQ(heard[index]->triggerEnters, cases[index].meets ? 1 : 0);
    }
}

TEST_F(PhysicsContacts, AFullHeapOfCasesAllTouchingFindsItsContactsReadyMade)
{
    // A rifle's lying cases and the one just thrown, all in reach of one another and of the ground: nearly 500 solid
    // pairs at once, each with its contact.
    EXPECT_EQ(allocationsOfAHeap(31, 4), 0);
}

TEST_F(PhysicsContacts, AFullHeapOfCasesAmongAYardsRestingBodiesFindsItsContactsReadyMade)
{
    // The same heap of a rifle's 32 where the barrels, crates and pickups of a yard already rest on the ground, as
    // in the Training Ground, where some 90 pairs touch before the first shot.
    EXPECT_EQ(allocationsOfAHeap(32, 4, 140), 0);
}

TEST_F(PhysicsContacts, ABodyMadeAndPutAwayBeforePlayJoinsTheWorldWithoutAllocating)
{
    // As a pool makes its spent cases before play: each is switched on and off again at once, so that the world never
    // takes it in. One is thrown and put away first, so that the world's own lists have room for a case in flight;
    // the next one thrown, smoothed between steps, joins with its trigger and keeps off its shooter.
    floor();
    const auto shooter = character({2, 0, 0});
    const Ref<Collider> shooterCollider = shooter->object()->getComponent<Collider>();
    const auto pooledCase = [&] {
        const auto shell = box({0, 1, 0}, Vec3::one * 0.04f);
        addBody(shell)->setInterpolation(RigidbodyInterpolation::interpolate);
        const auto sensor = box({0, 1, 0}, Vec3::one * 0.1f);
        sensor->setTrigger(true);
        addBody(sensor)->setKinematic(true);
        shell->object()->setActive(false);
        sensor->object()->setActive(false);
        // What a case asks for as it comes on.
        Physics::makeRoomToIgnore(shell, 1);
        return std::pair(shell, sensor);
    };
    // What the gun asks for as it comes on: room to ignore both cases.
    Physics::makeRoomToIgnore(shooterCollider, 2);
    const auto [first, firstSensor] = pooledCase();
    const auto [shell, sensor] = pooledCase();
    world.step(3);
    const auto throwIt = [&](Ref<BoxCollider> thrown, Ref<BoxCollider> itsSensor) {
        thrown->object()->setActive(true);
        itsSensor->object()->setActive(true);
        Physics::ignoreCollision(shooterCollider, thrown);
        world.step(3);
    };
    throwIt(first, firstSensor);
    first->object()->setActive(false);
    firstSensor->object()->setActive(false);
    world.step();

    const AllocationCounter allocations;
    throwIt(shell, sensor);
    const std::int64_t counted = allocations.count();
    EXPECT_LT(shell->transform()->position().y, 1) << "the case never fell";
    EXPECT_TRUE(Physics::ignoresCollision(shell, shooterCollider));
    EXPECT_EQ(counted, 0);
}

TEST_F(PhysicsContacts, SteadyStepsAndQueriesAllocateNothing)
{
    meshFloor();
    box(Vec3::zero)->setTrigger(true);
    const auto body = character(Vec3::zero);
    record(body);
    List<Ref<Collider>> nearby;
    const auto walkInACircle = [&] {
        for (int i = 0; i < 90; ++i) {
            body->setVelocity(Quat::euler(0, i * 4, 0) * Vec3(0, -0.1f, 4));
            Physics::raycast(body->position() + Vec3::up, Vec3::down);
            Physics::overlapSphere(body->position(), 2, nearby);
            world.step();
        }
    };

    for (int lap = 0; lap < 3; ++lap) walkInACircle();
    const AllocationCounter allocations;
    walkInACircle();
    EXPECT_EQ(allocations.count(), 0);
}

}
}
