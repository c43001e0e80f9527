#include "camera/photos/remoteEventOnCameraCaptureSystem.h"
#include "core/events/eventObjectFoundOnCaptureSystem.h"
#include "support/testing.h"

namespace Torvane {

namespace {

/// A camera at the origin looking along +z at a post 5 m away, with a sign beside the line, out of the ray's way.
struct CaptureEvents {
    TestWorld world;
    Ref<remoteEventOnCameraCaptureSystem> detector = world.build<remoteEventOnCameraCaptureSystem>(R"(
        name: Photo Camera
        components:
          remoteEventOnCameraCaptureSystem: {layermaskToUse: [Default], maxRaycastDistance: 20, cameraTransform: .}
    )");
    Ref<SceneObject> post = target("Post", {0, 0, 5}, 1);
    Ref<SceneObject> sign = target("Sign", {0.8f, 0, 3}, 0.4f);
    Ref<SceneObject> parcel = world.build("name: Parcel");
    int postCaptured = 0;
    int signCaptured = 0;
    List<Ref<SceneObject>> sent;

    CaptureEvents()
    {
        events(post)->eventToCallOnCapture.addListener(nullptr, [this] { ++postCaptured; });
        events(sign)->eventToCallOnCapture.addListener(nullptr, [this] { ++signCaptured; });
        events(post)->eventToSendObject.addListener(nullptr, [this](Ref<SceneObject> object) { sent.add(object); });
        world.step();
    }

    Ref<SceneObject> target(const std::string& name, Vec3 position, float size)
    {
        const Ref<SceneObject> object = world.build(fmt::format(R"(
            name: {}
            components:
              BoxCollider: {{size: [{}, {}, {}]}}
              eventObjectFoundOnCaptureSystem: {{callEventMultipleTimes: true, useEventToSendObject: true}}
        )",
                                                                name, size, size, size));
        object->transform()->setPosition(position);
        return object;
    }

    static Ref<eventObjectFoundOnCaptureSystem> events(Ref<SceneObject> object)
    {
        return object->getComponent<eventObjectFoundOnCaptureSystem>();
    }
};

}

// A photo tells the first thing on the camera's line, and with the capsule what stands around that line too, which is
// sent the object named; out of reach, switched off or with no camera, nothing is told.
TEST(CaptureEvents, APhotoTellsWhatItShows)
{
    CaptureEvents scene;
    scene.detector->checkCapture();
    EXPECT_EQ(scene.postCaptured, 1);
    EXPECT_EQ(scene.signCaptured, 0) << "beside the line, and the capsule is off";
    EXPECT_TRUE(scene.sent.empty());

    scene.detector->useCapsuleRaycast = true;
    scene.detector->capsuleCastRadius = 1;
    scene.detector->sendObjectOnSurfaceDetected = true;
    scene.detector->objectToSendOnSurfaceDetected = scene.parcel;
    scene.detector->checkCapture();
    EXPECT_EQ(scene.signCaptured, 1);
    ASSERT_FALSE(scene.sent.empty());
    EXPECT_EQ(scene.sent[0], scene.parcel);
    const int postCaptured = scene.postCaptured;

    scene.detector->maxRaycastDistance = 3;
    scene.detector->checkCapture();
    scene.detector->maxRaycastDistance = 20;
    scene.detector->checkObjectFoundOnCaptureEnabled = false;
    scene.detector->checkCapture();
    scene.detector->checkObjectFoundOnCaptureEnabled = true;
    scene.detector->setNewCameraTransform(nullptr);
    scene.detector->checkCapture();
    EXPECT_EQ(scene.postCaptured, postCaptured);
    EXPECT_EQ(scene.signCaptured, 1);
}

}
