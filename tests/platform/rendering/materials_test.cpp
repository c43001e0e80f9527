/*
 * Checks who shares a material and what it remembers: asking a renderer for its material gives it
 * an instance of its own, and values outlast a change of shader.
 */
#include "support/testing.h"

namespace Torvane {

namespace {

constexpr const char* redCube = R"(
    components:
      MeshRenderer:
        mesh: cube
        materials: [{type: Material, color: [1, 0, 0], floats: [[_Glossiness, 0.8]]}]
)";

}

TEST(Materials, EachRendererChangesOnlyItsOwnInstance)
{
    TestWorld world;
    const auto first = world.build<MeshRenderer>(redCube);
    const auto untouched = instantiate(first->object())->getComponent<MeshRenderer>();
    // The first copy was made before this change and stays red; the second, made after it, takes
    // green and misses the later blue.
    first->material()->setColor(Color::green);
    const auto copy = instantiate(first->object())->getComponent<MeshRenderer>();
    first->material()->setColor(Color::blue);
    // Handed over by reference, this instance must outlive the renderer that made it.
    untouched->setMaterialAt(1, first->material());

    destroy(first->object());
    world.step(2);

    EXPECT_EQ(untouched->sharedMaterial(0)->color(), Color::red);
    EXPECT_EQ(untouched->sharedMaterial(1)->color(), Color::blue);
    EXPECT_EQ(copy->sharedMaterial()->color(), Color::green);
}

TEST(Materials, SwappingShadersKeepsValues)
{
    TestWorld world;
    const Ref<Material> material = world.build<MeshRenderer>(redCube)->material();
    const Ref<Shader> original = material->shader();

    material->setShader(Shader::find("Sprites/Default"));
    // The sprite shader has no such property, yet the value 0.8 is kept and counts again once the
    // first shader is back.
    EXPECT_FALSE(material->hasProperty("_Glossiness"));
    EXPECT_EQ(material->getColor("_TintColor"), Color::white);

    material->setShader(original);
    EXPECT_FLOAT_EQ(material->getFloat(Shader::propertyId("_Glossiness")), 0.8f);
    EXPECT_EQ(Shader::find("Legacy Shaders/Transparent/Diffuse"), Assets::load<Shader>("transparent"));
    EXPECT_FALSE(Shader::find("no such shader"));
}

}
