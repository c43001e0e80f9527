/*
 * Draws small scenes into a 160 by 90 picture and judges the renderer by the colours at chosen
 * places or by its counts of draw calls and triangles. Each test gets its own world and camera
 * from the fixture, adds shapes, and calls Display::capture(), which draws the frame. The
 * statistics are read after that call and tell of the frame just drawn. Two helpers feed the later
 * tests: an overlay that masks and clips itself, and an image effect that lets only red through.
 */
#include "platform/assets/loading.h"
#include "platform/rendering/Display.h"
#include "platform/rendering/RenderWorld.h"
#include "support/testing.h"

namespace Torvane {

namespace {

/// At fractions of the picture, from the bottom left.
Color colorAt(const Picture& picture, float x, float y)
{
    // The fractions must stay below 1: at 1 the index would be the width or height itself, one
    // past the last pixel.
    const uint8_t* bytes = picture.pixel(int(x * picture.width), int(y * picture.height));
    return Color::fromBytes(bytes[0], bytes[1], bytes[2]);
}

class Drawing : public testing::Test {
protected:
    Drawing()
    {
        // The overlay's quads and clip rectangle are given in pixels of exactly this size, so the
        // two have to change together.
        Screen::setResolution(160, 90, false);
        QualitySettings::setLevel(0);
        // Where nothing is drawn the picture shows the plain background colour, which the tests
        // expect to be black.
        camera->clear = Camera::Clear::color;
    }

    // The shader is set on the renderer's own material instance, so other shapes keep theirs.
    // Without a shader name the material stays as it came.
    Ref<MeshRenderer> addShape(const char* mesh, Vec3 position, const char* shader = nullptr, Color tint = Color::white)
    {
        const auto renderer = world.add<MeshRenderer>();
        renderer->transform()->setPosition(position);
        renderer->setMesh(Assets::load<Mesh>(mesh));
        renderer->tint = tint;
        if (shader) renderer->material()->setShader(Shader::find(shader));
        return renderer;
    }

    TestWorld world;
    // Declared after the world because its initializer uses it; members are initialized in the
    // order of their declaration.
    Ref<Camera> camera = world.add<Camera>();
};

/// A white screen, cut down to its left half by a mask and to its lower half by a clip rectangle.
struct MaskedOverlay : System, DrawSource {
    void drawOverlay(DrawList& list) override
    {
        const auto fill = [&](const DrawState& state, Vec2 size) {
            const auto corner = [&](float x, float y) { return DrawVertex{Vec3(size * Vec2(x, y)), {}, Color::white}; };
            list.setState(state);
            list.addQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
        };
        // The first quad is 80 of the 160 pixels wide and raises the mask to depth 1 over the left
        // half. The second covers the whole screen but is drawn at that depth and clipped to the
        // lower 45 rows, so only the lower left quarter turns white.
        fill({.maskAction = MaskAction::Push}, {80, 90});
        fill({.clipped = true, .clip = {0, 0, 160, 45}, .maskDepth = 1}, {160, 90});
    }
};

struct KeepRed : ImageEffect {
    void onRenderImage(Ref<RenderTexture> source, Ref<RenderTexture> destination) override
    {
        const Ref<Material> filter = Material::create(Shader::find("copy"));
        // The tint multiplies the copied picture: white (1, 1, 1) comes out as (1, 0, 0).
        filter->setColor("_TintColor", Color::red);
        Graphics::blit(source, destination, filter);
    }
};

}

TEST_F(Drawing, ShowsFrontFacesTheRightWayRoundEvenWhenMirrored)
{
    addShape("quad", {1, 0.5f, 2}, "unlit", Color::red);
    // A negative scale on one axis turns the winding round, so without a correction this quad
    // would be culled as a back face. The third quad really does show its back and must leave the
    // background black.
    addShape("quad", {-1, 0.5f, 2}, "unlit", Color::green)->transform()->setLocalScale({-1, 1, 1});
    addShape("quad", {1, -0.5f, 2}, "unlit")->transform()->setEulerAngles({0, 180, 0});

    const Picture picture = Display::capture();
    EXPECT_EQ(colorAt(picture, 0.75f, 0.7f), Color::red);
    EXPECT_EQ(colorAt(picture, 0.25f, 0.7f), Color::green);
    EXPECT_EQ(colorAt(picture, 0.75f, 0.3f), Color::black);
}

TEST_F(Drawing, CopiesAreOneCallAndWhatIsOutOfViewIsNone)
{
    // Leaves the counts below to the view alone, with no second drawing into a shadow map.
    camera->drawShadows = false;
    for (int index = 0; index < 50; ++index) {
        // The cubes differ in place and tint only, which must not split them into several calls.
        // The spheres lie behind the camera and must add nothing.
        addShape("cube", {0, 0, 5.0f + index}, nullptr, Color::fromHsv(index / 50.0f, 1, 1));
        addShape("sphere", {0, 0, -5.0f - index});
    }
    Display::capture();
    EXPECT_EQ(Display::stats().drawCalls, 1);
    EXPECT_EQ(Display::stats().triangles, 50 * 12);
}

TEST_F(Drawing, ACasterOutOfViewStillShadesTheGround)
{
    world.build("{rotation: [90, 0, 0], components: {Light: {kind: directional}}}");
    camera->transform()->setPose({0, 3, 0}, Quat::euler(90, 0, 0));
    addShape("plane", Vec3::zero);
    // The cube hangs at 20 m, above the camera that looks straight down from 3 m, so it is out of
    // view while its shadow falls on the middle of the picture.
    addShape("cube", {0, 20, 0});

    const Picture picture = Display::capture();
    EXPECT_LT(colorAt(picture, 0.5f, 0.5f).r, colorAt(picture, 0.9f, 0.5f).r - 0.2f);
}

TEST_F(Drawing, OnlyCastersWhoseShadowsMayBeSeenAreDrawnIntoTheShadowMap)
{
    // The sun is high behind the camera, a little to its left; shadows end 32 m out at this quality.
    world.build("{rotation: [50, 30, 0], components: {Light: {kind: directional}}}");
    camera->transform()->setPose({0, 2, 0}, Quat::euler(20, 0, 0));
    addShape("plane", {0, 0, 5});
    Display::capture();
    // The ground's own triangles, in whatever passes it is drawn, are taken off each count below
    // so that the cube's remain.
    const int ground = Display::stats().triangles;

    struct Case {
        const char* where;
        Vec3 position;
        int triangles;  ///< A cube's 12 for each of the view and the shadow map that it is drawn in.
    };
    const Case cases[] = {
        {"in sight and in the shadows' reach", {0, 0.5f, 8}, 24},
        {"in sight, past the shadows' reach", {0, 0.5f, 40}, 12},
        {"high behind the camera, its shadow in sight", {0, 10, -4}, 12},
        {"out of sight to one side, as its shadow is", {-30, 0.5f, 10}, 0},
        {"low behind the camera, as its shadow is", {0, 0.5f, -6}, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.where);
        const Ref<MeshRenderer> cube = addShape("cube", test.position);
        Display::capture();
        EXPECT_EQ(Display::stats().triangles - ground, test.triangles);
        // Hidden again, or the next case would count this cube as well.
        cube->object()->setActive(false);
    }
}

TEST_F(Drawing, CamerasKeepToTheirOrderViewportLayersAndEffects)
{
    const auto inset = world.build<Camera>(
        "components: {Camera: {depth: 1, viewport: [0.5, 0, 0.5, 1], clear: color, backgroundColor: [1, 1, 1]}}");
    // With no layers to see, the inset shows its white background alone, which the effect then
    // turns red.
    inset->cullingMask = {};
    inset->object()->addComponent<KeepRed>();
    addShape("quad", {0, 0, 0.2f}, "unlit", Color::blue);

    const Picture picture = Display::capture();
    EXPECT_EQ(colorAt(picture, 0.25f, 0.5f), Color::blue);
    EXPECT_EQ(colorAt(picture, 0.75f, 0.5f), Color::red);
    // Captured by itself, the main camera has no inset over its right half, so the quad is blue
    // there too.
    EXPECT_EQ(colorAt(camera->capture(8, 8), 0.75f, 0.5f), Color::blue);
}

TEST_F(Drawing, OverlaysAreMaskedAndClipped)
{
    RenderWorld::current().addDrawSource(&World::current().system<MaskedOverlay>());

    const Picture picture = Display::capture();
    EXPECT_EQ(colorAt(picture, 0.25f, 0.25f), Color::white);
    EXPECT_EQ(colorAt(picture, 0.75f, 0.25f), Color::black);
    EXPECT_EQ(colorAt(picture, 0.25f, 0.75f), Color::black);
}

TEST_F(Drawing, CarriesOnInANewContext)
{
    addShape("cube", {0, 0, 3});
    const Picture before = Display::capture();
    Display::releaseContext();
    // The picture must come out the same to the byte, so all that the old context held has to be
    // made again from what the program keeps.
    EXPECT_EQ(Display::capture().bytes, before.bytes);
}

TEST_F(Drawing, EveryShaderCompiles)
{
    const Ref<Material> material = addShape("cube", {0, 0, 3})->material();
    for (const std::string& file : Assets::list("shaders", ".glsl")) {
        material->setShader(Shader::find(file));
        // A shader is put to use by drawing with it. One that does not compile shows up in the
        // log, hence the single check after the loop.
        Display::capture();
    }
    EXPECT_FALSE(world.logged("does not compile"));
}

}
