#include "platform/assets/loading.h"
#include "platform/rendering/Model.h"
#include "support/testing.h"

namespace Torvane {

namespace {

/// One anticlockwise triangle, (0,0,0) (1,0,0) (0,1,0), on a node at x = 2.
std::string triangleFile(int vertexCount = 3, std::string_view children = "")
{
    return fmt::format(R"({{"asset": {{"version": "2.0"}},
        "nodes": [{{"name": "Sail", "mesh": 0, "translation": [2, 0, 0], "children": [{}]}}],
        "meshes": [{{"primitives": [{{"attributes": {{"POSITION": 0}}}}]}}],
        "accessors": [{{"bufferView": 0, "componentType": 5126, "count": {}, "type": "VEC3"}}],
        "bufferViews": [{{"buffer": 0, "byteLength": 36}}],
        "buffers": [{{"byteLength": 36,
            "uri": "data:application/octet-stream;base64,AAAAAAAAAAAAAAAAAACAPwAAAAAAAAAAAAAAAAAAgD8AAAAA"}}]}})",
                       children, vertexCount);
}

}

TEST(Models, AreMirroredAndKeepTheirFronts)
{
    TestWorld world;
    Assets::addFile("models/sail.gltf", triangleFile());
    const auto sail = world.build<MeshRenderer>("model: models/sail.gltf");

    EXPECT_EQ(sail->name(), "Sail");
    EXPECT_EQ(sail->bounds().center, Vec3(-2.5f, 0.5f, 0));
    EXPECT_EQ(sail->mesh()->data().normals[0], Vec3::forward);
    EXPECT_EQ(Assets::load<Mesh>("models/sail.gltf")->bounds().center, sail->bounds().center);
}

TEST(Models, ADamagedFileIsOneFaultAndAPlaceholder)
{
    const std::pair<std::string, std::string> files[] = {
        {"models/truncated.glb", Assets::readFile("models/characters/hero.glb").substr(0, 5000)},
        {"models/overrun.gltf", triangleFile(300)},
        {"models/cycle.gltf", triangleFile(3, "0")},
        {"models/stray_child.gltf", triangleFile(3, "7")},
    };
    for (const auto& [path, contents] : files) {
        TestWorld world;
        Assets::addFile(path, contents);
        EXPECT_TRUE(world.build<MeshRenderer>("model: " + path));
        EXPECT_THAT(world.takeFaults(), testing::ElementsAre(testing::HasSubstr(path)));
    }
}

TEST(Models, TheSkinFollowsItsBones)
{
    TestWorld world;
    const Ref<SceneObject> hero = world.build("model: models/characters/hero.glb");
    const auto skin = hero->getComponentInChildren<SkinnedMeshRenderer>();
    const Bounds atRest = skin->bakeMesh()->bounds();
    EXPECT_LT(Vec3::distance(atRest.size(), skin->mesh()->bounds().size()), 1e-3);

    hero->transform()->findDescendant("Hips")->translate({0, 0, 5}, Space::world);
    const Bounds moved = skin->bakeMesh()->bounds();
    EXPECT_NEAR(moved.center.z, atRest.center.z + 5, 1e-3);
    EXPECT_TRUE(skin->bounds().contains(moved.min()) && skin->bounds().contains(moved.max()));
}

TEST(Meshes, PrimitivesAreWoundToFaceOutwards)
{
    TestWorld world;
    for (const char* name : {"cube", "sphere", "capsule", "cylinder", "quad", "plane"}) {
        const MeshData& given = Assets::load<Mesh>(name)->data();
        for (size_t first = 0; first < given.triangles.size(); first += 3) {
            const auto corner = [&](int index) { return given.vertices[given.triangles[first + index]]; };
            const Vec3 wound = Vec3::cross(corner(1) - corner(0), corner(2) - corner(0));
            ASSERT_GT(Vec3::dot(wound, given.normals[given.triangles[first]]), -1e-6f) << name;
        }
    }
}

TEST(Pictures, SurvivePngAndRefuseDamage)
{
    TestWorld world;
    const Picture picture{1, 2, {10, 20, 30, 40, 50, 60, 70, 80}};
    EXPECT_EQ(Picture::decode(picture.encodePng(true))->bytes, picture.bytes);

    std::vector<uint8_t> file = picture.encodePng();
    EXPECT_EQ(Texture::decode(file)->pixel(0, 1), Color::fromBytes(50, 60, 70));
    file.resize(file.size() / 2);
    EXPECT_FALSE(Texture::decode(file));
}

}
