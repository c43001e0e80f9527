/*
 * Checks which shader outlineObjectSystem leaves on a crate's material as outlining and seeing
 * through are switched on and off in different orders. Both states share that one material: seeing
 * through covers an outline, and ending it must uncover whatever was due beneath. Each test starts
 * from a fresh crate and compares the material's shader with those the fixture looked up
 * beforehand.
 */
#include "grab_gravity/outline/outlineObjectSystem.h"
#include "support/testing.h"

namespace Torvane {
namespace {

class Outline : public testing::Test {
protected:
    TestWorld world;
    // The initializers run in the order of declaration: the object needs the world, the renderer
    // needs the object, and the crate's own shader has to be noted before a test changes it.
    Ref<outlineObjectSystem> outline = world.build<outlineObjectSystem>(R"(
        extends: city/crate
        components: {outlineObjectSystem: {}}
    )");
    Ref<Renderer> renderer = outline->getComponentInChildren<Renderer>();
    Ref<Shader> own = renderer->material()->shader();
    Ref<Shader> outlineShader = Shader::find("outline");
    Ref<Shader> seeThrough = Shader::find("transparent");
};

TEST_F(Outline, ItComesOffWhenItsLastUserLetsGo)
{
    outline->setOutlineState(true, outlineShader, 0.05f, Color::white, nullptr);
    EXPECT_TRUE(renderer->material()->shader() == outlineShader);
    outline->setOutlineState(true, outlineShader, 0.05f, Color::white, nullptr);  // Changes nothing.
    // One switch-off is enough after two equal requests, so the repeat was not counted as another
    // user. The crate's shader returns although none is passed here.
    outline->setOutlineState(false, nullptr, 0, Color::white, nullptr);
    EXPECT_FALSE(outline->isOutlineActive());
    EXPECT_TRUE(renderer->material()->shader() == own);
}

TEST_F(Outline, SeeingThroughEndsOnTheOutlineWhenItIsStillOn)
{
    outline->setOutlineState(true, outlineShader, 0.05f, Color::white, nullptr);
    outline->setTransparencyState(true, seeThrough, 0.3f);
    EXPECT_TRUE(renderer->material()->shader() == seeThrough);
    EXPECT_FLOAT_EQ(renderer->material()->color().a, 0.3f);
    outline->setTransparencyState(false, nullptr, 0);
    EXPECT_TRUE(renderer->material()->shader() == outlineShader);
}

// The outline that comes back after seeing through is applied as it was first: the object's own shader and values
// in place of the caller's when it has them.
TEST_F(Outline, SeeingThroughEndsOnTheObjectsOwnOutlineShaderAndValues)
{
    const Ref<Shader> ownOutline = Shader::find("unlit");
    outline->useCustomShader = true;
    outline->customShader = ownOutline;
    outline->useCustomOutlineValues = true;
    outline->setOutlineState(true, outlineShader, 0.05f, Color::white, nullptr);
    ASSERT_TRUE(renderer->material()->shader() == ownOutline);

    outline->setTransparencyState(true, seeThrough, 0.3f);
    outline->setTransparencyState(false, nullptr, 0);
    EXPECT_TRUE(renderer->material()->shader() == ownOutline);
    // The width has to be the object's own, not the 0.05 that the caller passed.
    EXPECT_FLOAT_EQ(renderer->material()->getFloat(Shader::propertyId("_Outline")), outline->customOutlineWidth);
}

TEST_F(Outline, RemovingTheUsersLeavesTheObjectsOwnShadersForGood)
{
    outline->setOutlineState(true, outlineShader, 0.05f, Color::white, nullptr);
    outline->disableOutlineAndRemoveUsers();
    EXPECT_TRUE(renderer->material()->shader() == own);
    // Both requests after the removal have to be ignored, or the material would end on one of
    // their shaders.
    outline->setOutlineState(true, outlineShader, 0.05f, Color::white, nullptr);
    outline->setTransparencyState(true, seeThrough, 0.3f);
    EXPECT_TRUE(renderer->material()->shader() == own);
}

TEST_F(Outline, RemovingTheUsersWhileOnlySeeingThroughGivesTheObjectsOwnShadersBack)
{
    outline->setTransparencyState(true, seeThrough, 0.3f);
    ASSERT_TRUE(renderer->material()->shader() == seeThrough);
    // No outline is on here, so the removal has to restore the shaders even when only seeing
    // through had replaced them.
    outline->disableOutlineAndRemoveUsers();
    EXPECT_TRUE(renderer->material()->shader() == own);
    EXPECT_FALSE(outline->isOutlineActive());
}

TEST_F(Outline, TheTemporaryOutlineLastsItsTimeEvenWhilePaused)
{
    world.setTimeScale(0);
    outline->enableCustomOutlineStateTemporaly();
    EXPECT_TRUE(outline->isOutlineActive());
    // World time stands still, so the timer has to run on unscaled time. The two checks, at 1.9 s
    // and 2.1 s, place its end around two seconds.
    world.run(1.9s);
    EXPECT_TRUE(outline->isOutlineActive());
    world.run(0.2s);
    EXPECT_FALSE(outline->isOutlineActive());
}

}
}
