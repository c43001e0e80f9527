/*
 * Checks what rays, sweeps and overlaps report about colliders, above all that they see a move, a
 * layer change or a switch made just before, with no simulation step in between. Tests lay out a
 * small scene with the fixture's helpers, change it, and compare the answer with a distance or
 * collider worked out from the layout. A plain box has unit size, so one centred at z 10 shows its
 * face at 9.5. The step after a layer change is what brings the touch callbacks.
 */
#include "platform/physics/PhysicsFixture.h"
#include "platform/scene/probes.h"

namespace Torvane {
namespace {

using PhysicsQueries = PhysicsFixture;

TEST_F(PhysicsQueries, SeeAMoveMadeEarlierInTheSameCall)
{
    const auto carrier = createObject("Carrier")->transform();
    const auto body = floatingBall(Vec3::zero);
    body->transform()->setParent(carrier);
    world.step();

    // The probe drops from 5 above the position, so a hit proves x and z, while the height is only
    // loosely tested.
    const auto isAt = [&](Vec3 position) {
        RaycastHit hit;
        return Physics::raycast(position + Vec3::up * 5, Vec3::down, hit) && hit.rigidbody == body;
    };
    body->transform()->setPosition({10, 0, 0});
    EXPECT_TRUE(isAt({10, 0, 0}));
    EXPECT_FALSE(isAt(Vec3::zero));
    body->setPosition({20, 0, 0});
    EXPECT_TRUE(isAt({20, 0, 0}));
    // The ball hangs under the carrier, so shifting the carrier by 7 along z takes it from (20, 0,
    // 0) to (20, 0, 7) without a call on the ball itself.
    carrier->setPosition({0, 0, 7});
    EXPECT_TRUE(isAt({20, 0, 7}));
    // The step must keep the position that the queries already saw, neither undoing the move nor
    // applying it twice.
    world.step();
    EXPECT_TRUE(isAt({20, 0, 7}));
}

TEST_F(PhysicsQueries, TheSameRayAskedAgainFindsWhatItWouldAfreshWhateverItsLengthAndWhateverChanged)
{
    const auto wall = box({0, 0, 10});
    box({0, 0, 30});
    world.step();

    // Gives -1 for a miss, which no real distance can be. Triggers are left out unless the caller
    // asks for them.
    const auto distanceTo = [&](float length, Triggers triggers = Triggers::ignore) {
        RaycastHit hit;
        return Physics::raycast(Vec3::zero, Vec3::forward, hit, length, LayerMask::all(), triggers) ? hit.distance
                                                                                                    : -1.0f;
    };
    // Short of the wall, past it, short again, to its very face and far beyond, one after another.
    for (const auto& [length, expected] : std::vector<std::pair<float, float>>{
             {5, -1}, {20, 9.5f}, {9, -1}, {9.5f, 9.5f}, {100, 9.5f}, {9.49f, -1}, {5, -1}, {1000, 9.5f}}) {
        // The face of the wall is at 10 - 0.5 = 9.5. A ray of exactly that length still reaches
        // it, while 9.49 falls short, and the long rays must stop there and not report the second
        // box at 29.5.
        EXPECT_EQ(distanceTo(length), expected) << length;
    }

    wall->transform()->setPosition({0, 0, 4});
    EXPECT_EQ(distanceTo(20), 3.5f);
    EXPECT_EQ(distanceTo(100), 3.5f);
    wall->setTrigger(true);
    EXPECT_EQ(distanceTo(100), 29.5f);
    EXPECT_EQ(distanceTo(100, Triggers::hit), 3.5f);
    wall->setTrigger(false);
    wall->object()->setLayer(Layers::indexOf("debris"));
    EXPECT_EQ(distanceTo(100), 3.5f);
    RaycastHit hit;
    EXPECT_TRUE(Physics::raycast(Vec3::zero, Vec3::forward, hit, 100, LayerMask::only(Layers::defaultLayer)));
    EXPECT_EQ(hit.distance, 29.5f);
    // Disabled, the wall is gone for queries at once: a ray of 100 runs on to the second box at
    // 29.5 and a ray of 10 finds nothing.
    wall->setEnabled(false);
    EXPECT_EQ(distanceTo(100), 29.5f);
    EXPECT_EQ(distanceTo(10), -1);
    wall->setEnabled(true);
    EXPECT_EQ(distanceTo(10), 3.5f);
}

TEST_F(PhysicsQueries, SeeBonesWhereTheyLastWentHoweverOftenTheyMovedSinceTheLastQuery)
{
    // A kinematic arm: a sphere on each bone, and a box beside the sphere on the last.
    const auto root = place<SphereCollider>(Vec3::zero);
    addBody(root)->setKinematic(true);
    const auto upper = place<SphereCollider>({0, 1, 0}, root->transform());
    const auto lower = place<SphereCollider>({0, 1, 0}, upper->transform());
    const auto hand = lower->object()->addComponent<BoxCollider>();
    world.step();

    const auto followed = [&] {
        for (const Ref<Collider> collider : std::initializer_list<Ref<Collider>>{root, upper, lower, hand}) {
            if (!collider->bounds().center.equalsExactly(collider->transform()->position())) return false;
        }
        RaycastHit hit;
        const Vec3 elbow = lower->transform()->position();
        return Physics::raycast(elbow + Vec3::up * 3, Vec3::down, hit) && hit.point.y > elbow.y;
    };
    for (int round = 0; round < 6; ++round) {
        const float angle = 20.0f * static_cast<float>(round + 1);
        // Moved several times over, with poses read in between in some rounds, before anyone asks.
        upper->transform()->setLocalRotation(Quat::euler(0, 0, angle));
        // Only the read matters, not its result. Rounds 1, 3 and 5 read the last bone and rounds 0
        // and 3 the upper one, so later moves meet poses that were read and poses that were not.
        if (round % 2) lower->transform()->position();
        lower->transform()->setLocalRotation(Quat::euler(angle, 0, 0));
        root->transform()->setPosition({angle / 10, 0, 0});
        if (round % 3 == 0) upper->transform()->position();
        upper->transform()->setLocalRotation(Quat::euler(0, angle, angle));
        EXPECT_TRUE(followed()) << "round " << round;
        // A single step, after round 3, lets the rounds before it pile up moves that no step has
        // taken in, and round 4 start from a freshly stepped world.
        if (round == 3) world.step();
    }

    // One that joins a bone whose collider waits to catch up hears each move from then on.
    root->transform()->setPosition({0, 0, 1});
    upper->transform()->position();
    // The move to z 1 came before the counter joined, so it is not among the three counted, which
    // go to z 2, 3 and 4.
    const auto counter = upper->object()->addComponent<MoveCounter>();
    for (int move = 1; move <= 3; ++move) {
        root->transform()->setPosition({0, 0, 1.0f + static_cast<float>(move)});
        upper->transform()->position();
    }
    EXPECT_EQ(counter->moves, 3);
    EXPECT_TRUE(followed());
}

TEST_F(PhysicsQueries, SkipTheCollidersTheyStartInside)
{
    const auto wall = box({0, 0, 10});
    const auto hull = place<MeshCollider>(Vec3::zero);
    hull->setMesh(Assets::load<Mesh>("cube"));
    hull->setConvex(true);
    box(Vec3::zero);
    place<SphereCollider>(Vec3::zero);
    place<CapsuleCollider>(Vec3::zero);

    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast(Vec3::zero, Vec3::forward, hit));
    EXPECT_EQ(hit.collider, wall);
    EXPECT_FLOAT_EQ(hit.distance, 9.5f);
    // The centre of this sphere lies outside the box, whose near face is at z -0.5, but its front
    // reaches -0.6 + 0.25 = -0.35. Overlapping at the start is enough for a collider to be
    // skipped.
    ASSERT_TRUE(Physics::sphereCast({0, 0, -0.6f}, 0.25f, Vec3::forward, hit));
    EXPECT_EQ(hit.collider, wall);
    ASSERT_TRUE(Physics::capsuleCast(Vec3::down, Vec3::up, 0.25f, Vec3::forward, hit));
    EXPECT_NEAR(hit.distance, 9.25f, 1e-4f);
    EXPECT_EQ(Physics::raycastAll(Vec3::zero, Vec3::forward).size(), 1);
    // The sweep that collects hits does report what it overlaps at the start: with length 0 the
    // wall is out of reach, and the four shapes around the origin remain.
    EXPECT_EQ(Physics::capsuleCastAll(Vec3::down, Vec3::up, 0.25f, Vec3::forward, 0).size(), 4);
}

// Runs the same probes over a floor of triangles and a solid one, with one enabled at a time. The
// scale and the 33 degree turn give rounding a chance to tilt the normal, yet its angle to up must
// be exactly 0.
TEST_F(PhysicsQueries, AFlatFloorIsExactlyLevel)
{
    const auto triangles = meshFloor();
    triangles->transform()->setLocalScale({40, 1, 40});
    const auto solid = floor();
    solid->transform()->setEulerAngles({0, 33, 0});

    for (const bool useTriangles : {false, true}) {
        triangles->setEnabled(useTriangles);
        solid->setEnabled(!useTriangles);
        for (int i = 0; i < 200; ++i) {
            const Vec3 origin(Random::range(-130.0f, 130.0f), 2, Random::range(-130.0f, 130.0f));
            RaycastHit hits[3];
            ASSERT_TRUE(Physics::raycast(origin, {0.1f, -1, 0}, hits[0]));
            ASSERT_TRUE(Physics::sphereCast(origin, 0.3f, Vec3::down, hits[1]));
            ASSERT_TRUE(Physics::capsuleCast(origin, origin + Vec3::up, 0.3f, Vec3::down, hits[2]));
            for (const RaycastHit& hit : hits) {
                ASSERT_EQ(Vec3::angle(hit.normal, Vec3::up), 0);
                ASSERT_NEAR(hit.point.y, 0, 1e-5f);
            }
        }
    }
}

TEST_F(PhysicsQueries, FilterByLayerAndTriggerAndComeInAFixedOrder)
{
    const auto far = box({0, 0, 9});
    const auto zone = box({0, 0, 3});
    const auto hidden = box({0, 0, 6});
    zone->setTrigger(true);
    EXPECT_EQ(Physics::raycastAll(Vec3::zero, Vec3::forward).size(), 3);
    hidden->object()->setLayer(Layers::ignoreRaycast);

    const List<RaycastHit> hits = Physics::raycastAll(Vec3::zero, Vec3::forward);
    ASSERT_EQ(hits.size(), 2);
    EXPECT_EQ(hits[0].collider, zone);
    EXPECT_EQ(hits[1].collider, far);
    // An overlap lists colliders in the order they were created, whereas the ray above gave the
    // nearer zone before far. It also includes the box on ignoreRaycast, which the ray's default
    // mask left out.
    EXPECT_EQ(Physics::overlapSphere(Vec3::zero, 20), (List<Ref<Collider>>{far, zone, hidden}));
    // The sizes are half extents: turned by 90 degrees, the 3 lies along z and the box spans 3 to
    // 9, touching all three. Unturned, it would meet only the middle one.
    EXPECT_EQ(Physics::overlapBox({0, 0, 6}, {3, 0.1f, 0.1f}, Quat::euler(0, 90, 0)).size(), 3);

    RaycastHit hit;
    ASSERT_TRUE(Physics::linecast(Vec3::zero, {0, 0, 20}, hit, LayerMask::all(), Triggers::ignore));
    EXPECT_EQ(hit.collider, hidden);
    // A ray of 2 stops short of the zone's face at 2.5. The hit still holds the linecast's result,
    // so a miss has to clear it.
    EXPECT_FALSE(Physics::raycast(Vec3::zero, Vec3::forward, hit, 2));
    EXPECT_FALSE(hit.collider);
    EXPECT_EQ(hit.point, Vec3::zero);
    EXPECT_FALSE(Physics::raycast(Vec3::zero, Vec3::zero));
    EXPECT_FALSE(Physics::raycast(Vec3::one * NAN, Vec3::forward));
}

// Queries take the limb and view triggers for "Ignore Raycast": a ray passes them unless it asks for that layer, and
// one that does finds them where they have just moved to.
TEST_F(PhysicsQueries, TakeLimbAndViewTriggersForIgnoreRaycast)
{
    const auto wall = box({0, 0, 9});
    const auto body = world.add<Rigidbody>();
    body->setKinematic(true);
    const auto limb = box(Vec3::zero, Vec3::one * 0.2f, body->transform());
    limb->setTrigger(true);
    limb->object()->setLayer(Layers::indexOf("Limb Trigger"));
    const auto view = box({0, 0, 6}, Vec3::one * 2);
    view->setTrigger(true);
    view->object()->setLayer(Layers::indexOf("AI View"));
    body->transform()->setPosition({0, 0, 3});
    world.step();

    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({0, 0, -1}, Vec3::forward, hit));
    EXPECT_EQ(hit.collider, wall);

    // No step follows this move. The limb's near face is now at 1 - 0.1 = 0.9, which is 1.9 from
    // the ray's start at -1.
    body->transform()->setPosition({0, 0, 1});
    const LayerMask ignored = LayerMask::only(Layers::ignoreRaycast);
    ASSERT_TRUE(Physics::raycast({0, 0, -1}, Vec3::forward, hit, 20, ignored));
    EXPECT_EQ(hit.collider, limb);
    EXPECT_NEAR(hit.distance, 1.9f, 1e-4f);
    EXPECT_EQ(Physics::overlapSphere({0, 0, 6}, 0.5f, ignored), (List<Ref<Collider>>{view}));
    // Asked for by its own layer, the limb is not found although it sits at that very point,
    // because queries count it as ignoreRaycast instead.
    EXPECT_TRUE(Physics::overlapSphere({0, 0, 1}, 0.5f, LayerMask::only(Layers::indexOf("Limb Trigger"))).empty());
}

// Colliders are kept apart by layer, so one that changes layer must be found, and find partners, on its new one only.
TEST_F(PhysicsQueries, AColliderThatChangesLayerIsFoundOnlyOnItsNewOne)
{
    const int water = Layers::indexOf("Water");
    const auto wall = box({0, 0, 6});
    const auto ball = floatingBall({0, 0, 3});
    const auto zone = box({0, 0, 3}, Vec3::one * 3);
    zone->setTrigger(true);
    zone->object()->setLayer(water);
    const auto heard = record(ball);
    world.step();
    EXPECT_EQ(heard->triggerEnters, 1);

    const auto hitOn = [&](LayerMask layers) {
        RaycastHit hit;
        return Physics::raycast(Vec3::zero, Vec3::forward, hit, 20, layers, Triggers::ignore) ? hit.collider
                                                                                              : Ref<Collider>();
    };
    // The wall goes first, while the ball at z 3 still answers on the default layer. The ball then
    // joins the wall on debris and is the one found there, being nearer.
    for (const Ref<Collider> moved : List<Ref<Collider>>{wall, ball->getComponent<Collider>()}) {
        const Ref<Collider> before = hitOn(LayerMask::only(Layers::defaultLayer));
        moved->object()->setLayer(Layers::indexOf("debris"));
        EXPECT_EQ(hitOn(LayerMask::only(Layers::indexOf("debris"))), moved);
        EXPECT_NE(hitOn(LayerMask::only(Layers::defaultLayer)), moved);
        EXPECT_TRUE(before);
    }

    Physics::ignoreLayerCollision(water, Layers::indexOf("player"));
    ball->object()->setLayer(Layers::indexOf("player"));
    world.step();
    EXPECT_EQ(heard->triggerExits, 1);
    // Nothing makes water ignore npc, so the touch starts anew and the count goes from 1 to 2. The
    // time on debris saw no step and adds nothing to the counts.
    ball->object()->setLayer(Layers::indexOf("npc"));
    world.step();
    EXPECT_EQ(heard->triggerEnters, 2);
}

TEST_F(PhysicsQueries, CollidersFollowScaleAxisAndMesh)
{
    const auto capsule = place<CapsuleCollider>(Vec3::zero);
    capsule->setDirection(CapsuleCollider::Axis::z);
    capsule->transform()->setLocalScale({2, 1, 3});
    // The length follows the scale along the capsule's axis, 2 * 3 = 6, and the thickness follows
    // the larger of the other two scales, 1 * 2 = 2.
    EXPECT_TRUE(isNear(capsule->bounds().size(), {2, 2, 6}));
    EXPECT_TRUE(isNear(capsule->closestPoint({0, 0, 9}), {0, 0, 3}));
    EXPECT_TRUE(isNear(capsule->closestPoint({0, 0.2f, 1}), {0, 0.2f, 1}));

    const auto renderer = world.add<MeshRenderer>();
    renderer->setMesh(Assets::load<Mesh>("cylinder"));
    EXPECT_TRUE(isNear(renderer->object()->addComponent<BoxCollider>()->size(), {1, 2, 1}, 0.02f));

    const auto terrain = place<Terrain>({100, 4, 100});
    terrain->object()->addComponent<TerrainCollider>();
    RaycastHit hit;
    // The terrain lies flat at its own height of 4 and stops a ray from above, while one coming up
    // from beneath passes through.
    ASSERT_TRUE(Physics::raycast({130, 50, 160}, Vec3::down, hit));
    EXPECT_FLOAT_EQ(hit.point.y, 4);
    EXPECT_FALSE(Physics::raycast({130, 0, 160}, Vec3::up));
}

TEST_F(PhysicsQueries, StaticCollidersGiveOutwardTriangles)
{
    box(Vec3::zero, {2, 3, 4});
    place<CapsuleCollider>(Vec3::zero);
    const auto mirrored = place<MeshCollider>(Vec3::zero);
    mirrored->setMesh(Assets::load<Mesh>("cube"));
    // A negative scale reverses the winding of the triangles, so the collider must turn them back
    // for their fronts to face outwards.
    mirrored->transform()->setLocalScale({-1, 1, 1});
    box(Vec3::zero)->setTrigger(true);
    floatingBall(Vec3::zero);

    const List<Ref<Collider>> level = Physics::staticColliders();
    ASSERT_EQ(level.size(), 3);
    for (const Ref<Collider> collider : level) {
        std::vector<Vec3> corners;
        collider->appendTriangles(corners);
        ASSERT_GE(corners.size(), 36u);
        for (size_t i = 0; i < corners.size(); i += 3) {
            const Vec3 front = Vec3::cross(corners[i + 1] - corners[i], corners[i + 2] - corners[i]);
            // The shapes are convex and surround the origin, so the normal of an outward triangle
            // leans the same way as the vector from the origin to its corner, and the dot product
            // is positive.
            ASSERT_GT(Vec3::dot(front, corners[i]), 0);
        }
    }
}

TEST_F(PhysicsQueries, ARayThatGrazesAColliderFindsWhatACastAgainstItAloneFinds)
{
    // A turned capsule, a sphere and a box, each alone, passed by rays from inside its surface to outside the corners
    // of its box, from near and from far, and rays from points inside it and about its surface.
    const auto capsule = place<CapsuleCollider>({0, 1, 0});
    capsule->setRadius(0.3f);
    capsule->transform()->setRotation(Quat::euler(0, 30, 50));
    const auto sphere = place<SphereCollider>({5, 1, 0});
    const auto cube = box({-5, 1, 0}, {1, 2, 1});
    cube->transform()->setRotation(Quat::euler(10, 20, 0));
    world.step();

    int hits = 0;
    int misses = 0;
    const std::vector<Ref<Collider>> colliders{capsule, sphere, cube};
    for (const Ref<Collider> collider : colliders) {
        // With only the tested collider enabled, the scene query has nothing else to hit and can
        // be compared with the collider's own raycast.
        for (const Ref<Collider> other : colliders) other->setEnabled(other == collider);
        const Vec3 center = collider->bounds().center;
        const float reach = collider->bounds().extents.length();
        std::vector<Ray> rays;
        for (int step = 0; step <= 160; ++step) {
            // The reach is half the diagonal of the bounds. The offset grows from 0.3 to 0.3 + 160
            // * 0.005 = 1.1 of it, so the rays end up beyond the corners.
            const Vec3 aside = Vec3(0.2f, 1, 0.1f).normalized() * (reach * (0.3f + step * 0.005f));
            const Vec3 direction = Vec3(0.001f * step, 0.002f, 1).normalized();
            for (const float far : {0.0f, 2.0f, 300.0f}) rays.push_back({center + aside - direction * far, direction});
            // Towards the middle from a point inside, on the surface or outside.
            const Vec3 towards = Vec3(0.3f, -0.2f, 1).normalized();
            rays.push_back({center - towards * (reach * step * 0.008f), towards});
        }
        for (size_t index = 0; index < rays.size(); ++index) {
            const Ray& ray = rays[index];
            // Twice the distance to the centre plus 5 carries the ray past the collider, so a miss
            // is never just a ray that was too short.
            const float length = 2 * Vec3::distance(ray.origin, center) + 5;
            RaycastHit alone;
            RaycastHit found;
            const bool hit = collider->raycast(ray, alone, length);
            ASSERT_EQ(Physics::raycast(ray, found, length, LayerMask::all()), hit) << index;
            ++(hit ? hits : misses);
            if (!hit) continue;
            EXPECT_EQ(found.collider, collider);
            EXPECT_EQ(found.point, alone.point);
            EXPECT_EQ(found.normal, alone.normal);
            EXPECT_EQ(found.distance, alone.distance);
        }
    }
    // Both outcomes must be frequent, or the comparison could pass with one of them hardly tested.
    EXPECT_GT(hits, 100);
    EXPECT_GT(misses, 100);
}

}
}
