#include "platform/assets/loading.h"
#include "platform/rendering/Model.h"
#include "platform/rendering/SkinnedMeshRenderer.h"
#include "platform/scene/internal/Runtime.h"
#include "support/testing.h"

namespace Torvane {

namespace {

/// One anticlockwise triangle, (0,0,0) (1,0,0) (0,1,0), on a node at x = 2.
std::string triangleFile(int vertexCount = 3, std::string_view children = "")
{
    // The data holds 36 bytes, three vertices of 12. A larger count claims more than is there, and
    // the children may name the node itself or one that does not exist, so the same text also
    // makes the damaged files. Doubled braces are single ones after formatting.
    return fmt::format(R"({{"asset": {{"version": "2.0"}},
        "nodes": [{{"name": "Sail", "mesh": 0, "translation": [2, 0, 0], "children": [{}]}}],
        "meshes": [{{"primitives": [{{"attributes": {{"POSITION": 0}}}}]}}],
        "accessors": [{{"bufferView": 0, "componentType": 5126, "count": {}, "type": "VEC3"}}],
        "bufferViews": [{{"buffer": 0, "byteLength": 36}}],
        "buffers": [{{"byteLength": 36,
            "uri": "data:application/octet-stream;base64,AAAAAAAAAAAAAAAAAACAPwAAAAAAAAAAAAAAAAAAgD8AAAAA"}}]}})",
                       children, vertexCount);
}

// Packs three bytes at a time into 24 bits and writes them as four digits of six bits each, the
// highest first. Bytes past the end count as zero, and digits that would hold nothing of the input
// become '='. One byte left over gives two digits and two signs; two give three digits and one
// sign.
std::string base64(std::span<const uint8_t> bytes)
{
    constexpr std::string_view digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (size_t first = 0; first < bytes.size(); first += 3) {
        uint32_t group = 0;
        for (size_t index = 0; index < 3; ++index)
            group = group << 8 | (first + index < bytes.size() ? bytes[first + index] : 0);
        for (size_t index = 0; index < 4; ++index)
            text += first + index <= bytes.size() ? digits[group >> (18 - 6 * index) & 63] : '=';
    }
    return text;
}

// Adds the numbers as they lie in memory. glTF wants the lowest byte first, so this holds on
// little-endian machines. Callers name the type, since a bare 0 or 255 would otherwise be written
// as a four-byte int.
template <class Number> void append(std::vector<uint8_t>& bytes, std::initializer_list<Number> numbers)
{
    for (Number number : numbers) {
        const auto* start = reinterpret_cast<const uint8_t*>(&number);
        bytes.insert(bytes.end(), start, start + sizeof number);
    }
}

}

TEST(Models, ReadEachTypeOfNumberThatTheirArraysHold)
{
    // Positions as floats with room between them, texture coordinates as normalized shorts, colours as normalized
    // bytes without alpha, and indices as bytes.
    std::vector<uint8_t> buffer;
    // Each vertex takes 16 bytes: three floats and a -1 that the stride of 16 must skip. The three
    // make the 48 bytes of the first view.
    for (float x : {1.0f, 2.0f, 3.0f}) append<float>(buffer, {x, x + 10, x + 20, -1});
    append<uint16_t>(buffer, {0, 65535, 32768, 0, 65535, 16384});
    // Nine bytes of colour, red, green and blue, are followed by the indices 0, 1, 2, which the
    // last accessor finds at offset 9 of the same view. With 48 + 12 before them the buffer comes
    // to 72 bytes.
    append<uint8_t>(buffer, {255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 1, 2});
    const std::string file = fmt::format(R"({{"asset": {{"version": "2.0"}}, "nodes": [{{"mesh": 0}}],
        "meshes": [{{"primitives": [{{"attributes": {{"POSITION": 0, "TEXCOORD_0": 1, "COLOR_0": 2}}, "indices": 3}}]}}],
        "accessors": [
            {{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"}},
            {{"bufferView": 1, "componentType": 5123, "normalized": true, "count": 3, "type": "VEC2"}},
            {{"bufferView": 2, "componentType": 5121, "normalized": true, "count": 3, "type": "VEC3"}},
            {{"bufferView": 2, "byteOffset": 9, "componentType": 5121, "count": 3, "type": "SCALAR"}}],
        "bufferViews": [{{"buffer": 0, "byteLength": 48, "byteStride": 16}},
            {{"buffer": 0, "byteOffset": 48, "byteLength": 12}}, {{"buffer": 0, "byteOffset": 60, "byteLength": 12}}],
        "buffers": [{{"byteLength": 72, "uri": "data:application/octet-stream;base64,{}"}}]}})",
                                         base64(buffer));

    TestWorld world;
    Assets::addFile("models/numbers.gltf", file);
    const MeshData& mesh = Assets::load<Mesh>("models/numbers.gltf")->data();
    EXPECT_TRUE(world.takeFaults().empty());
    ASSERT_EQ(mesh.triangles.size(), 3);
    ASSERT_EQ(mesh.uvs.size(), 3);
    ASSERT_EQ(mesh.colors.size(), 3);

    // Mirrored, the triangle is wound the other way: its corners are the file's first, third and second vertex.
    const int order[] = {0, 2, 1};
    // The loader counts v from the other end: the file's first vertex has v = 65535, which is 1,
    // and comes out as 1 - 1 = 0.
    const Vec2 uvs[] = {{0, 0}, {32768 / 65535.0f, 1}, {1, 1 - 16384 / 65535.0f}};
    for (int corner = 0; corner < 3; ++corner) {
        const int original = order[corner];
        // Looked up through the index list, so the test holds whatever order the loader stores the
        // vertices in.
        const int vertex = mesh.triangles[corner];
        // Only x changes its sign: the file's second vertex (2, 12, 22) becomes (-2, 12, 22).
        EXPECT_EQ(mesh.vertices[vertex], Vec3(-1.0f - original, 11.0f + original, 21.0f + original)) << corner;
        EXPECT_NEAR(mesh.uvs[vertex].x, uvs[original].x, 1e-6f) << corner;
        EXPECT_NEAR(mesh.uvs[vertex].y, uvs[original].y, 1e-6f) << corner;
        const Vec4 color = mesh.colors[vertex].toVec4();
        // Vertex 0 is red, 1 green and 2 blue, so the channel with the vertex's own number is
        // full. The file gives no alpha, which must be filled in as 1.
        EXPECT_NEAR(color[original], 1, 1e-6f) << corner;
        EXPECT_EQ(color[(original + 1) % 3], 0) << corner;
        EXPECT_EQ(color.w, 1) << corner;
    }

    // A number that is not finite spoils the file.
    std::vector<uint8_t> spoilt = buffer;
    const float infinite = std::numeric_limits<float>::infinity();
    // The second vertex begins at byte 16, so byte 20 is its y.
    std::memcpy(&spoilt[20], &infinite, sizeof infinite);
    std::string damaged = file;
    // Both buffers are equally long and so are their texts, so the lengths written elsewhere in
    // the file still hold.
    damaged.replace(damaged.find(base64(buffer)), base64(buffer).size(), base64(spoilt));
    Assets::addFile("models/infinite.gltf", damaged);
    Assets::load<Mesh>("models/infinite.gltf");
    EXPECT_THAT(world.takeFaults(), testing::ElementsAre(testing::HasSubstr("not finite")));
}

TEST(Models, AreMirroredAndKeepTheirFronts)
{
    TestWorld world;
    Assets::addFile("models/sail.gltf", triangleFile());
    const auto sail = world.build<MeshRenderer>("model: models/sail.gltf");

    EXPECT_EQ(sail->name(), "Sail");
    // The triangle reaches from x = 2 to 3 in the file; mirrored, its centre lies at -2.5.
    EXPECT_EQ(sail->bounds().center, Vec3(-2.5f, 0.5f, 0));
    // The file has no normals, so this one is worked out from the winding. Mirroring x without
    // also turning the winding round would make it point backwards.
    EXPECT_EQ(sail->mesh()->data().normals[0], Vec3::forward);
    // The mesh loaded by the file's path has the node's offset of 2 worked into it, so both ways
    // of loading agree on the place.
    EXPECT_EQ(Assets::load<Mesh>("models/sail.gltf")->bounds().center, sail->bounds().center);
}

TEST(Models, ADamagedFileIsOneFaultAndAPlaceholder)
{
    // In turn: a file cut off after 5000 bytes, 300 vertices that would need 3600 bytes where
    // there are 36, a node that is its own child, and a child numbered 7 in a file of one node.
    const std::pair<std::string, std::string> files[] = {
        {"models/truncated.glb", Assets::readFile("models/characters/hero.glb").substr(0, 5000)},
        {"models/overrun.gltf", triangleFile(300)},
        {"models/cycle.gltf", triangleFile(3, "0")},
        {"models/stray_child.gltf", triangleFile(3, "7")},
    };
    for (const auto& [path, contents] : files) {
        TestWorld world;
        Assets::addFile(path, contents);
        // The object must still come with a renderer, so that whatever uses the model can go on.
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
    // With the bones where the file put them, skinning must give back the mesh at its own size.
    EXPECT_LT(Vec3::distance(atRest.size(), skin->mesh()->bounds().size()), 1e-3);

    // The other bones hang from the hips, so moving these by 5 m in world space has to carry the
    // whole skin by as much.
    hero->transform()->findDescendant("Hips")->translate({0, 0, 5}, Space::world);
    const Bounds moved = skin->bakeMesh()->bounds();
    EXPECT_NEAR(moved.center.z, atRest.center.z + 5, 1e-3);
    // The renderer's bounds have to follow the bones too; those of the resting mesh would lie 5 m
    // behind.
    EXPECT_TRUE(skin->bounds().contains(moved.min()) && skin->bounds().contains(moved.max()));
}

TEST(Models, OneNamedOverTheModelOfAnExtendedTemplateTakesItsPlace)
{
    TestWorld world;
    std::string jib = triangleFile();
    // The same triangle under another node name, so the child's name tells which of the two models
    // was built.
    jib.replace(jib.find("Sail"), 4, "Jib");
    Assets::addFile("models/sail.gltf", triangleFile());
    Assets::addFile("models/jib.gltf", jib);
    Assets::addFile("templates/t/boat.yaml", "children: {Mast: {model: models/sail.gltf, children: {Flag: }}}");
    Assets::addFile("templates/t/dinghy.yaml", "{extends: t/boat, children: {Mast: {model: models/jib.gltf}}}");

    // The second is copied from what the first kept.
    for (int build = 0; build < 2; ++build) {
        const auto mast = world.build("extends: t/dinghy")->transform()->find("Mast");
        // Three children would mean that the sail of the extended template had stayed beside the
        // jib.
        ASSERT_EQ(mast->childCount(), 2);
        EXPECT_EQ(mast->child(0)->name(), "Flag") << "what the template gave it besides the model stays";
        EXPECT_EQ(mast->child(1)->name(), "Jib");
    }

    // The locked door's leaf is only the locked one, not that one over the plain door's.
    const auto leaf = world.build("extends: devices/locked_door")->transform()->find("Hinge/Leaf");
    ASSERT_EQ(leaf->childCount(), 1);
    // The first vertex colour tells the two door leaves apart.
    const Color paint = leaf->child(0)->object()->getComponent<MeshRenderer>()->mesh()->data().colors.at(0);
    const Color locked = Assets::load<Mesh>("models/devices/door_leaf_locked.glb")->data().colors.at(0);
    const Color plain = Assets::load<Mesh>("models/devices/door_leaf.glb")->data().colors.at(0);
    EXPECT_NEAR(paint.r, locked.r, 0.01f);
    // Guards the check above: if both leaves were painted alike, it would pass with the wrong one.
    EXPECT_GT(Math::abs(locked.r - plain.r), 0.2f);
    EXPECT_TRUE(world.takeFaults().empty());
}

TEST(Meshes, PrimitivesAreWoundToFaceOutwards)
{
    TestWorld world;
    for (const char* name : {"cube", "sphere", "capsule", "cylinder", "quad", "plane"}) {
        const MeshData& given = Assets::load<Mesh>(name)->data();
        for (size_t first = 0; first < given.triangles.size(); first += 3) {
            const auto corner = [&](int index) { return given.vertices[given.triangles[first + index]]; };
            // For a triangle wound to face outwards, the cross product of its edges points to the
            // side of its normal.
            const Vec3 wound = Vec3::cross(corner(1) - corner(0), corner(2) - corner(0));
            // Triangles without area, whose cross product is zero, pass thanks to the small
            // negative limit.
            ASSERT_GT(Vec3::dot(wound, given.normals[given.triangles[first]]), -1e-6f) << name;
        }
    }
}

TEST(Pictures, SurvivePngAndRefuseDamage)
{
    TestWorld world;
    const Picture picture{1, 2, {10, 20, 30, 40, 50, 60, 70, 80}};
    // Encoded with true, the picture keeps its alpha bytes, 40 and 80, so all eight bytes come
    // back.
    EXPECT_EQ(Picture::decode(picture.encodePng(true))->bytes, picture.bytes);

    std::vector<uint8_t> file = picture.encodePng();
    // The pixel at (0, 1) is the second one stored, bytes 50, 60 and 70, so the rows keep their
    // order through the file.
    EXPECT_EQ(Texture::decode(file)->pixel(0, 1), Color::fromBytes(50, 60, 70));
    file.resize(file.size() / 2);
    EXPECT_FALSE(Texture::decode(file));
}

TEST(Textures, AreDecodedOnlyOnceTheirPixelsAreWanted)
{
    TestWorld world;
    const Picture picture{
        2, 3, {10, 20, 30, 255, 40, 50, 60, 255, 70, 80, 90, 255, 1, 2, 3, 255, 4, 5, 6, 255, 7, 8, 9, 255}};
    const std::vector<uint8_t> sound = picture.encodePng();
    const auto text = [](std::span<const uint8_t> bytes) { return std::string(bytes.begin(), bytes.end()); };
    Assets::addFile("icons/sound.png", text(sound));
    // A PNG gives its size in its first 24 bytes. Half the file still holds them, while ten bytes
    // end just after the 8-byte signature, before any size.
    Assets::addFile("icons/cut_short.png", text(std::span(sound).first(sound.size() / 2)));
    Assets::addFile("icons/headless.png", text(std::span(sound).first(10)));

    const Ref<Texture> decoded = Assets::load<Texture>("icons/sound.png");
    EXPECT_EQ(decoded->size(), Vec2(2, 3));
    EXPECT_EQ(decoded->picture().bytes, picture.bytes);
    EXPECT_EQ(Assets::load<Sprite>("icons/sound.png")->size(), Vec2(2, 3));

    // A file whose header is sound is taken at the size that it gives; the damage shows once it is decoded.
    const Ref<Texture> cutShort = Assets::load<Texture>("icons/cut_short.png");
    EXPECT_EQ(cutShort->size(), Vec2(2, 3));
    EXPECT_TRUE(world.takeFaults().empty());
    // Asking for a pixel is what sets off the decoding. It fails, so the pixel reads black, but
    // the size already given out must not change under its users.
    EXPECT_EQ(cutShort->pixel(0, 0), Color::black);
    EXPECT_EQ(cutShort->size(), Vec2(2, 3));
    EXPECT_THAT(world.takeFaults(), testing::ElementsAre(testing::HasSubstr("icons/cut_short.png is damaged")));
    // A second read must not report the same damage again.
    cutShort->pixel(1, 1);
    EXPECT_TRUE(world.takeFaults().empty());

    // The asset check decodes what it loaded.
    Assets::addFile("icons/cut_again.png", text(std::span(sound).first(sound.size() / 2)));
    // A new path is needed here, because the texture above has reported its damage already.
    Assets::load<Texture>("icons/cut_again.png");
    runtime().assets.checkLoaded();
    EXPECT_THAT(world.takeFaults(), testing::ElementsAre(testing::HasSubstr("icons/cut_again.png is damaged")));

    const Ref<Texture> headless = Assets::load<Texture>("icons/headless.png");
    // Without a size to go by, the texture takes that of the placeholder, 32 by 32.
    EXPECT_EQ(headless->size(), Vec2(32, 32));
    EXPECT_THAT(world.takeFaults(), testing::ElementsAre(testing::HasSubstr("icons/headless.png is damaged")));
}

}

namespace Torvane {

// Exporters write a clip's loop flag in its extras as a boolean or as a number.
TEST(Models, AClipLoopsWhetherItsFlagIsABooleanOrANumber)
{
    std::vector<uint8_t> bytes;
    // The two key times take 8 bytes and the two translations after them 24, which are the two
    // views of the 32-byte buffer below.
    append<float>(bytes, {0, 1});
    append<float>(bytes, {0, 0, 0, 0, 1, 0});
    // A string is neither a boolean nor a number, so even "yes" does not make the clip loop.
    for (const auto& [flag, loops] :
         {std::pair{"true", true}, {"1", true}, {"1.0", true}, {"0", false}, {"false", false}, {"\"yes\"", false}}) {
        const std::string file = fmt::format(R"({{"asset": {{"version": "2.0"}}, "nodes": [{{"name": "Lid"}}],
            "animations": [{{"name": "open", "extras": {{"loop": {}}},
                "channels": [{{"sampler": 0, "target": {{"node": 0, "path": "translation"}}}}],
                "samplers": [{{"input": 0, "output": 1}}]}}],
            "accessors": [{{"bufferView": 0, "componentType": 5126, "count": 2, "type": "SCALAR"}},
                          {{"bufferView": 1, "componentType": 5126, "count": 2, "type": "VEC3"}}],
            "bufferViews": [{{"buffer": 0, "byteLength": 8}}, {{"buffer": 0, "byteOffset": 8, "byteLength": 24}}],
            "buffers": [{{"byteLength": 32, "uri": "data:application/octet-stream;base64,{}"}}]}})",
                                             flag, base64(bytes));
        const ModelData model = ModelData::readGltf({reinterpret_cast<const uint8_t*>(file.data()), file.size()}, "");
        ASSERT_EQ(model.animations.size(), 1u);
        EXPECT_EQ(model.animations[0].loop, loops) << flag;
    }
}

}

namespace Torvane {

// What the validator of the format warns of in a skinned mesh: a node above it, or a transform of its own, which the
// format ignores. Every model that the art programs make, the player's parts among them, has its skins at the top of
// the file, each bent by bones of one skeleton; the game still finds the parts under their group, `Body`.
TEST(Models, OurArtHasItsSkinnedMeshesAtTheTopOfTheFileAsTheFormatAsks)
{
    TestWorld world;
    const std::string hero = Assets::locate("models/characters/hero.glb");
    // Cutting the known path off the hero's location leaves the folder that all the art lies in,
    // by which the loop tells the game's own files from others.
    const std::string artFolder = hero.substr(0, hero.size() - std::string_view("models/characters/hero.glb").size());
    int skinnedFiles = 0;
    for (const auto& [path, location] : Assets::listOnDisk("models", {".glb"})) {
        if (!location.starts_with(artFolder)) continue;  // a file of assets/ in its place, as another tool wrote it
        const std::string bytes = Assets::readFile(path);
        const ModelData model = ModelData::readGltf({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()},
                                                    location.substr(0, location.rfind('/')));
        bool skinned = false;
        for (const ModelNode& node : model.nodes) {
            // Only skinned nodes carry bones; the rest may have parents and transforms as they
            // like.
            if (node.bones.empty()) continue;
            skinned = true;
            // A parent below 0 means none. The message indexes the nodes with it, which is sound
            // because the text after the check is worked out only when the check fails, and the
            // parent is then 0 or more.
            EXPECT_LT(node.parent, 0) << path << ": " << node.name << " is under " << model.nodes[node.parent].name;
            EXPECT_TRUE(node.position == Vec3::zero && node.rotation == Quat::identity && node.scale == Vec3::one)
                << path << ": " << node.name << " has a transform of its own";
            // Climbs from a bone to the node above it that has no parent. Bones of one skeleton
            // all end at the same one.
            const auto top = [&](int at) {
                while (model.nodes[at].parent >= 0) at = model.nodes[at].parent;
                return at;
            };
            for (int bone : node.bones)
                EXPECT_EQ(top(bone), top(node.bones.front())) << path << ": " << node.name << "'s bones have two roots";
        }
        skinnedFiles += skinned;
    }
    // If the folder were worked out wrongly, the loop would skip each file and pass without
    // checking a thing.
    EXPECT_GT(skinnedFiles, 10);

    // The player's parts, each at the top of the file, are under `Body` in the game.
    const Ref<SceneObject> player = world.build("model: models/characters/player.glb");
    const Ref<Transform> head = player->transform()->find("Body/Base Head");
    ASSERT_TRUE(head);
    EXPECT_TRUE(head->getComponent<SkinnedMeshRenderer>());
    // Two steps up from the head is the player itself, so `Body` is its direct child and not
    // deeper.
    EXPECT_EQ(head->parent()->parent(), player->transform());
}

}
