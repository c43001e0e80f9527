#include "platform/physics/internal/geometry/Convex.h"
#include "platform/physics/internal/geometry/Shape.h"
#include "platform/physics/internal/geometry/TriangleSurface.h"

#include "support/testing.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <cmath>

namespace Torvane {
namespace {

using Geometry::Convex;

btTransform randomPose(double spread)
{
    const btQuaternion turn(Random::range(-180.0f, 180.0f) * SIMD_RADS_PER_DEG,
                            Random::range(-180.0f, 180.0f) * SIMD_RADS_PER_DEG,
                            Random::range(-180.0f, 180.0f) * SIMD_RADS_PER_DEG);
    const btVector3 place(Random::range(-1.0f, 1.0f), Random::range(-1.0f, 1.0f), Random::range(-1.0f, 1.0f));
    return btTransform(turn, place * spread);
}

// Spheres, capsules and boxes are told apart from each other without the distance algorithm; both ways must agree.
TEST(PhysicsGeometry, ShortcutOverlapsAgreeWithTheDistanceAlgorithm)
{
    const btSphereShape ball(0.4);
    const btSphereShape wide(3);
    const btCapsuleShape pill(0.3, 1.4);
    const btCapsuleShape rod(0.05, 4);
    btBoxShape crate(btVector3(0.5, 1, 2));
    crate.setMargin(0);
    const std::vector<const btConvexShape*> shapes = {&ball, &wide, &pill, &rod, &crate};

    int overlapping = 0;
    int apart = 0;
    for (const btConvexShape* first : shapes) {
        for (const btConvexShape* second : shapes) {
            for (int trial = 0; trial < 400; ++trial) {
                const Convex a{first, randomPose(0.5)};
                const Convex b{second, randomPose(4)};
                const double distance = Geometry::gapBetween(a, b).distance;
                if (std::abs(distance) < 1e-6) continue;
                ASSERT_EQ(Geometry::overlap(a, b), distance < 0)
                    << first->getName() << " and " << second->getName() << " at a distance of " << distance;
                ++(distance < 0 ? overlapping : apart);
            }
        }
    }
    EXPECT_GT(overlapping, 1000);
    EXPECT_GT(apart, 1000);
}

TEST(PhysicsGeometry, RoundedShapesTouchingEndToEndOverlap)
{
    const btCapsuleShape pill(0.5, 2);
    const btSphereShape ball(0.5);
    const btTransform upright = btTransform::getIdentity();
    // The capsule reaches 1.5 up; a ball whose centre is 2 up just touches it, one a hair higher does not.
    EXPECT_TRUE(Geometry::overlap({&pill, upright}, {&ball, btTransform(btQuaternion::getIdentity(), {0, 2, 0})}));
    EXPECT_FALSE(Geometry::overlap({&pill, upright}, {&ball, btTransform(btQuaternion::getIdentity(), {0, 2.001, 0})}));
    // Side by side, parallel: the segments' nearest points are anywhere along them.
    const btTransform beside(btQuaternion::getIdentity(), {0.999, 0.7, 0});
    EXPECT_TRUE(Geometry::overlap({&pill, upright}, {&pill, beside}));
    EXPECT_FALSE(Geometry::overlap({&pill, upright}, {&pill, btTransform(btQuaternion::getIdentity(), {1.001, 0, 0})}));
}

// A trigger's sphere over a capsule is answered on its own, and must answer as the general test does, even where the
// two only just touch: spheres are placed on the capsule's surface, a hair in or out, all round it and past its ends.
TEST(PhysicsGeometry, ASphereOverACapsuleAnswersAsTheGeneralOverlapDoesToTheBit)
{
    const btCapsuleShape pill(0.3, 1.4);
    const btCapsuleShape rod(0.05, 4);
    const btSphereShape ball(0.4);
    const btSphereShape wide(3);
    int overlapping = 0;
    int apart = 0;
    for (const btCapsuleShape* capsule : {&pill, &rod}) {
        for (const btSphereShape* sphere : {&ball, &wide}) {
            for (int trial = 0; trial < 2000; ++trial) {
                const btTransform pose = randomPose(4);
                const btVector3 axis = pose.getBasis().getColumn(capsule->getUpAxis());
                const double along = Random::range(-1.3f, 1.3f) * capsule->getHalfHeight();
                const btVector3 onAxis =
                    pose.getOrigin() + axis * btClamped(along, -capsule->getHalfHeight(), capsule->getHalfHeight());
                btVector3 out =
                    btVector3(Random::range(-1.0f, 1.0f), Random::range(-1.0f, 1.0f), Random::range(-1.0f, 1.0f));
                if (std::abs(along) <= capsule->getHalfHeight()) out -= axis * out.dot(axis);
                if (out.fuzzyZero()) continue;
                const double hair = trial % 3 == 0 ? 0 : Random::range(-1.0f, 1.0f) * 1e-9;
                const btVector3 center =
                    onAxis + out.normalized() * (capsule->getRadius() + sphere->getRadius() + hair);
                const bool expected =
                    Geometry::overlap({sphere, btTransform(btQuaternion::getIdentity(), center)}, {capsule, pose});
                ASSERT_EQ(Geometry::sphereOverlapsCapsule(center, sphere->getRadius(), *capsule, pose), expected)
                    << "trial " << trial;
                ++(expected ? overlapping : apart);
            }
        }
    }
    EXPECT_GT(overlapping, 1000);
    EXPECT_GT(apart, 1000);
}

// Far inside the reach of a capsule's middle, or far beyond its reach and half length, the answer needs no nearest
// point; at those bounds, a hair either side, it must still be the general test's, in every direction from the middle.
TEST(PhysicsGeometry, ASphereNearTheBoundsOfTheClearCasesAnswersAsTheGeneralOverlapDoes)
{
    const btCapsuleShape pill(0.3, 1.4);
    const btCapsuleShape dot(0.2, 0);
    const btSphereShape view(16);
    const btSphereShape ball(0.4);
    const double hairs[] = {-1e-3, -2e-6, -1e-6, -5e-7, -1e-9, 0, 1e-9, 5e-7, 1e-6, 2e-6, 1e-3};
    int overlapping = 0;
    int apart = 0;
    for (const btCapsuleShape* capsule : {&pill, &dot}) {
        for (const btSphereShape* sphere : {&view, &ball}) {
            const double reach = sphere->getRadius() + capsule->getRadius();
            for (int trial = 0; trial < 300; ++trial) {
                const btTransform pose = randomPose(40);
                const btVector3 direction =
                    btVector3(Random::range(-1.0f, 1.0f), Random::range(-1.0f, 1.0f), Random::range(-1.0f, 1.0f));
                if (direction.fuzzyZero()) continue;
                for (const double bound : {reach, reach + capsule->getHalfHeight()}) {
                    for (const double hair : hairs) {
                        const btVector3 center = pose.getOrigin() + direction.normalized() * (bound + hair);
                        const bool expected = Geometry::overlap(
                            {sphere, btTransform(btQuaternion::getIdentity(), center)}, {capsule, pose});
                        ASSERT_EQ(Geometry::sphereOverlapsCapsule(center, sphere->getRadius(), *capsule, pose),
                                  expected)
                            << "trial " << trial << ", " << hair << " from " << bound;
                        ++(expected ? overlapping : apart);
                    }
                }
            }
        }
    }
    EXPECT_GT(overlapping, 1000);
    EXPECT_GT(apart, 1000);
}

// A solid over a surface overlaps it where any one of the triangles near it does, and the search stops at the first:
// it answers as the overlap of each triangle, all of them asked, does, over ground of many bumps, turned and moved.
TEST(PhysicsGeometry, ASolidOverlapsASurfaceWhereAnyOfItsTrianglesNearItDoes)
{
    constexpr int side = 24;
    std::vector<btVector3> vertices;
    for (int row = 0; row <= side; ++row) {
        for (int column = 0; column <= side; ++column)
            vertices.emplace_back(column - side / 2.0, 0.3 * std::sin(row * 1.3) * std::cos(column * 0.7),
                                  row - side / 2.0);
    }
    std::vector<int> indices;
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            const int corner = row * (side + 1) + column;
            indices.insert(indices.end(),
                           {corner, corner + side + 1, corner + 1, corner + 1, corner + side + 1, corner + side + 2});
        }
    }
    Geometry::Shape ground;
    ground.makeSurface(std::make_shared<Geometry::TriangleSurface>(vertices, indices));
    ground.pose = btTransform(btQuaternion(btVector3(0, 1, 0), 0.4), btVector3(1.5, -0.2, 0.7));

    const btSphereShape ball(0.25);
    const btSphereShape view(6);
    const btCapsuleShape pill(0.3, 1.2);
    btBoxShape crate(btVector3(0.4, 0.2, 0.9));
    crate.setMargin(0);
    int overlapping = 0;
    int apart = 0;
    for (const btConvexShape* shape : std::initializer_list<const btConvexShape*>{&ball, &view, &pill, &crate}) {
        for (int trial = 0; trial < 300; ++trial) {
            const Convex solid{shape, randomPose(9)};
            bool anyTriangle = false;
            ground.forEachPieceNear(Geometry::Aabb::around(solid), [&](const Convex& triangle) {
                anyTriangle = anyTriangle || Geometry::overlap(solid, triangle);
            });
            ASSERT_EQ(ground.overlaps(solid), anyTriangle) << "trial " << trial;
            (anyTriangle ? overlapping : apart)++;
        }
    }
    EXPECT_GT(overlapping, 100);
    EXPECT_GT(apart, 100);
}

}
}
