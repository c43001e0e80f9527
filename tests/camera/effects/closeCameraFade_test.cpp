#include "camera/effects/playerCullingSystem.h"
#include "support/testing.h"

namespace Torvane {
namespace {

/// A body whose renderers are collected at start, and a camera half a unit from it, inside the default threshold of 1.
struct FadeBench {
    TestWorld world;
    Ref<SceneObject> body;
    Ref<playerCullingSystem> fade;
    Ref<Material> material;
    PropertyId transparency = Shader::propertyId("_TransparentAmount");

    explicit FadeBench(float speed)
    {
        body = world.build("{components: {MeshRenderer: {mesh: cube, materials: [{type: Material, shader: lit}]}}}");
        material = body->getComponent<Renderer>()->materials()[0];
        material->setFloat(transparency, 0.7f);

        fade = world.add<playerCullingSystem>("Culling");
        fade->cullingShader = Shader::find("transparent");
        fade->slerpCullingSpeed = speed;
        fade->playerGameObjectList = {body};
        fade->playerTransform = body->transform();
        fade->cameraTransform = createObject("Camera")->transform();
        fade->cameraTransform->setPosition({0, 0, 0.5f});
    }

    void runUntilValueAbove(float value)
    {
        ASSERT_TRUE(world.runUntil([&] { return fade->currentCullingValue > value; }));
    }
};

// The value moves from 0 towards 0.5 and is written only once it has moved by more than 0.01 from the last value
// written, which is 0 at start: the first steps, of 0.5 x 0.02 x 0.5 = 0.005 each, leave the material as it was.
TEST(CloseCameraFade, AChangeOfAHundredthOrLessIsNotWrittenFromTheStart)
{
    FadeBench bench(0.5f);
    bench.runUntilValueAbove(0);
    EXPECT_EQ(bench.material->shader(), bench.fade->cullingShader);
    EXPECT_NEAR(bench.fade->currentCullingValue, 0.005f, 1e-5f);
    EXPECT_FLOAT_EQ(bench.material->getFloat(bench.transparency), 0.7f);
    EXPECT_EQ(bench.fade->previousCullingValue, 0);

    bench.runUntilValueAbove(0.0101f);
    EXPECT_FLOAT_EQ(bench.material->getFloat(bench.transparency), bench.fade->currentCullingValue);
    EXPECT_EQ(bench.fade->previousCullingValue, bench.fade->currentCullingValue);
}

}
}
