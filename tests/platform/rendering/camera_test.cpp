/*
 * Checks that a camera's conversions between world, viewport, screen and ray undo one another for
 * perspective, orthographic and part-screen cameras, and that a projection matrix set by hand
 * holds until it is reset.
 */
#include "support/testing.h"

namespace Torvane {

TEST(Camera, ProjectionsRoundTripWithSignedDepth)
{
    for (const char* lens : {"fieldOfView: 50", "orthographic: true", "viewport: [0.5, 0, 0.5, 0.5]"}) {
        SCOPED_TRACE(lens);
        TestWorld world;
        const auto camera = world.build<Camera>(
            fmt::format("{{position: [3, 2, 1], rotation: [20, 70, 0], components: {{Camera: {{{}}}}}}}", lens));
        const Vec3 point = camera->transform()->transformPoint({1, 0.5f, 8});

        const Vec3 onScreen = camera->worldToScreenPoint(point);
        EXPECT_GT(onScreen.x, camera->pixelRect().center().x);
        EXPECT_GT(onScreen.y, camera->pixelRect().center().y);
        EXPECT_NEAR(onScreen.z, 8, 1e-4);
        EXPECT_LT(Vec3::distance(camera->screenToWorldPoint(onScreen), point), 1e-3);

        const Ray ray = camera->screenPointToRay(onScreen.xy());
        EXPECT_LT(Vec3::distance(ray.pointAt(Vec3::distance(ray.origin, point)), point), 1e-3);
        // Depth is signed along the view axis: a point 3 m behind the camera gives -3, so callers
        // can tell it from one in front.
        EXPECT_NEAR(camera->worldToViewportPoint(camera->transform()->transformPoint({0, 0, -3})).z, -3, 1e-4);
    }
}

TEST(Camera, CustomProjectionHoldsUntilReset)
{
    TestWorld world;
    const auto camera = world.add<Camera>();
    camera->setProjectionMatrix(Mat4::orthographic(-2, 2, -2, 2, 0.1f, 100));
    // The matrix spans x from -2 to 2, so x = 1 lies at (1 + 2) / 4 = 0.75 of the width.
    EXPECT_NEAR(camera->worldToViewportPoint({1, 0, 50}).x, 0.75f, 1e-5);

    camera->resetProjectionMatrix();
    EXPECT_LT(camera->worldToViewportPoint({1, 0, 50}).x, 0.52f);
}

}
