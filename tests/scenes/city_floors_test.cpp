#include "support/testing.h"

#include "platform/rendering/MeshRenderer.h"

namespace Torvane {
namespace {

/// The height of the highest drawn face under a point, searched from `from` down; minus infinity over none.
float drawnHeightUnder(const Ref<SceneObject>& root, Vec3 from)
{
    float highest = -Math::infinity;
    for (const Ref<MeshRenderer>& renderer : root->getComponentsInChildren<MeshRenderer>()) {
        if (!renderer->mesh()) continue;
        const MeshData& mesh = renderer->mesh()->data();
        const Mat4 toWorld = renderer->transform()->localToWorld();
        for (size_t first = 0; first + 2 < mesh.triangles.size(); first += 3) {
            const Vec3 a = toWorld.transformPoint(mesh.vertices[mesh.triangles[first]]);
            const Vec3 b = toWorld.transformPoint(mesh.vertices[mesh.triangles[first + 1]]);
            const Vec3 c = toWorld.transformPoint(mesh.vertices[mesh.triangles[first + 2]]);
            // Where the upright line through the point meets the triangle, if it does.
            const float area = (b.x - a.x) * (c.z - a.z) - (c.x - a.x) * (b.z - a.z);
            if (std::abs(area) < 1e-9f) continue;
            const float u = ((from.x - a.x) * (c.z - a.z) - (c.x - a.x) * (from.z - a.z)) / area;
            const float v = ((b.x - a.x) * (from.z - a.z) - (from.x - a.x) * (b.z - a.z)) / area;
            if (u < 0 || v < 0 || u + v > 1) continue;
            const float y = a.y + u * (b.y - a.y) + v * (c.y - a.y);
            if (y <= from.y) highest = std::max(highest, y);
        }
    }
    return highest;
}

// A floor walked on is the floor drawn: across the bank's hall, before the counter and behind it, the feet stand where
// the chequered stone is drawn, and not in a plinth drawn over it.
TEST(CityFloors, TheBanksHallIsDrawnWhereItIsWalkedOn)
{
    TestWorld world;
    world.spawn("city/ground");
    const Ref<SceneObject> bank = world.spawn("city/bank");
    for (const Vec3 place : {Vec3(-3, 0, 3.5f), Vec3(2.5f, 0, 4), Vec3(0, 0, 0), Vec3(-7, 0, -3.5f), Vec3(6, 0, -4)}) {
        SCOPED_TRACE(fmt::format("at ({}, {})", place.x, place.z));
        RaycastHit walked;
        ASSERT_TRUE(Physics::raycast(place + Vec3::up, Vec3::down, walked, 2));
        const float drawn = drawnHeightUnder(bank, place + Vec3(0, 1, 0));
        EXPECT_NEAR(drawn, walked.point.y, 0.05f) << "drawn at " << drawn << ", walked on at " << walked.point.y;
    }
}

}
}
