/*
 * Checks that a tree of scene objects written out as a template reads back as an equal tree, that
 * objects know their template, and that saving keeps to the folder of templates. For the round
 * trip, writtenAndReadBack writes the text, adds it as an asset file and loads that by name; the
 * tests then compare both trees and look at the text and at what was left out. Each test makes its
 * TestWorld before it loads or builds anything.
 */
#include "platform/assets/TemplateFile.h"
#include "platform/assets/loading.h"
#include "platform/scene/probes.h"
#include "support/testing.h"

#include <filesystem>

namespace Torvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Writes a tree out and reads the file back as the template "written/<name>".
Ref<SceneObject> writtenAndReadBack(const SceneObject& original, std::string_view name, Assets::TemplateText& written)
{
    // Handed back through the parameter, so that the caller can look at the text and at what was
    // left out as well as at the copy.
    written = Assets::writeTemplate(original);
    // The file has to be added before it is loaded. "templates/written/gun.yaml" is loaded as
    // "written/gun", without the folder of templates and the extension.
    Assets::addFile(fmt::format("templates/written/{}.yaml", name), written.text);
    return Assets::loadTemplate(fmt::format("written/{}", name));
}

TEST(TemplateFiles, AShippedTemplateWrittenOutReadsBackAsTheSameTree)
{
    // A gun, a car, characters (one with the bones of a model from elsewhere) and the player with his HUD: models with
    // nodes moved and added to, skinned bodies, references across the tree and to other templates, listeners with and
    // without constants, records in lists, settings assets written in place.
    for (const char* path :
         {"weapons/firearms/rifle", "vehicles/saloon", "ai/gunman", "ai/gunman_stand_in", "player/player"}) {
        // A world for each path, so that the faults checked at the end of a round are its own.
        TestWorld world;
        const Ref<SceneObject> original = Assets::loadTemplate(path);
        ASSERT_TRUE(original) << path;

        Assets::TemplateText written;
        const Ref<SceneObject> copy = writtenAndReadBack(*original, "copy", written);
        ASSERT_TRUE(copy) << path;
        EXPECT_THAT(written.leftOut, IsEmpty()) << path;
        EXPECT_THAT(Assets::differencesBetween(*original, *copy), IsEmpty()) << path;
        // What a model makes is named by the model, not spelled out.
        EXPECT_THAT(written.text, HasSubstr("model: \"models/")) << path;
        EXPECT_THAT(world.takeFaults(), IsEmpty()) << path;
    }
}

TEST(TemplateFiles, ChangesMadeAfterLoadingAreWrittenOverWhatTheModelMakes)
{
    TestWorld world;
    // "DataProbe#2" is the second DataProbe on its object. The listeners cover a call with a
    // number, one with a boolean and one with no constant.
    const Ref<SceneObject> gun = world.build(R"(
        name: Gun
        components:
          DataProbe:
            other: Firing:DataProbe#2
            withNumber: [{Firing:DataProbe#2.take: 4}, {Firing:SceneObject.setActive: true}, DataProbe.take]
        children:
          Firing:
            model: models/weapons/pistol.glb
            components:
              DataProbe: {}
              DataProbe#2: {mood: friend, text: "b \"c\"", entries: [{Name: a, where: ..}, {amount: 2}]}
    )");
    const Ref<Transform> mesh = gun->transform()->find("Firing");
    // Two children at least: the first is destroyed and the next one moved.
    ASSERT_TRUE(mesh && mesh->childCount() > 1);
    // The name is kept now, as the object is gone by the time the text is checked for its removal.
    const std::string gone = mesh->child(0)->name();
    destroyNow(mesh->child(0)->object());
    // The child that came second is the first by now, so this moves one that stays.
    mesh->child(0)->setLocalPosition({0, 0.25f, 0});
    createObject("Sight", mesh)->setTag("Player");
    // Made without a parent, so it lies outside the gun's tree.
    gun->getComponent<DataProbe>()->target = createObject("Elsewhere");

    Assets::TemplateText written;
    const Ref<SceneObject> copy = writtenAndReadBack(*gun, "gun", written);
    EXPECT_THAT(written.text, HasSubstr(fmt::format("{}: remove", gone)));
    EXPECT_THAT(Assets::differencesBetween(*gun, *copy), ElementsAre("Gun: DataProbe.target: Elsewhere and null"))
        << written.text;
    // A scene object outside the tree cannot be named by the file, and is said to be left out.
    ASSERT_EQ(written.leftOut.size(), 1u);
    EXPECT_THAT(written.leftOut[0], HasSubstr("Elsewhere, which lies outside the tree"));
    EXPECT_FALSE(copy->getComponent<DataProbe>()->target);
    // The reference leads to the copy's own second probe, not back into the original.
    EXPECT_EQ(copy->getComponent<DataProbe>()->other, copy->transform()->find("Firing")->getComponents<DataProbe>()[1]);
}

TEST(TemplateFiles, AnObjectKnowsTheTemplateThatItWasMadeFrom)
{
    TestWorld world;
    const Ref<SceneObject> pistol = Assets::loadTemplate("weapons/firearms/pistol");
    const Ref<SceneObject> built = world.build("{extends: weapons/firearms/pistol, children: {Extra: {}}}");
    const Ref<SceneObject> copy = instantiate(pistol);

    EXPECT_EQ(Assets::templateOf(*pistol), "weapons/firearms/pistol");
    EXPECT_EQ(Assets::templateOf(*built), "weapons/firearms/pistol");
    EXPECT_EQ(Assets::templateOf(*copy), "weapons/firearms/pistol");
    // The object of a nested template answers with that template, not with the one around it; one
    // spelled out in place, like Extra, answers with an empty name.
    EXPECT_EQ(Assets::templateOf(*built->transform()->find("Firing")->object()), "weapons/firearms/firing");
    EXPECT_EQ(Assets::templateOf(*built->transform()->find("Extra")->object()), "");
}

TEST(TemplateFiles, ANameOrFolderThatLeavesTheFolderOfTemplatesIsRefused)
{
    TestWorld world;
    const Ref<SceneObject> tree = world.build("name: Tree");
    const std::filesystem::path made = std::filesystem::path(Assets::madeFolder());
    // Names that climb, are empty or hold a separator, then folders that climb, are absolute, are
    // empty or climb with a backslash.
    const std::pair<const char*, const char*> refused[] = {
        {"weapons", "../escaped"},  {"weapons", ".."},   {"weapons", ""}, {"weapons", "a/b"},
        {"../..", "escaped"},       {"/tmp", "escaped"}, {"", "escaped"}, {"weapons/../..", "escaped"},
        {"weapons\\..", "escaped"},
    };
    for (const auto& [folder, name] : refused) {
        EXPECT_FALSE(Assets::saveTemplate(*tree, folder, name)) << folder << " " << name;
        EXPECT_TRUE(world.logged("was not written")) << folder << " " << name;
        // Otherwise the message of one case would satisfy the check of the next.
        world.forgetLog();
    }
    // Where two of the cases would end up if simply joined: "templates/weapons/../.." is the made
    // folder itself, and "../escaped" in weapons lands directly in templates.
    EXPECT_FALSE(std::filesystem::exists(made / "escaped.yaml"));
    EXPECT_FALSE(std::filesystem::exists(made / "templates/escaped.yaml"));

    const std::optional<std::string> path = Assets::saveTemplate(*tree, "tests/written", "tree");
    ASSERT_EQ(path, "tests/written/tree");
    EXPECT_TRUE(std::filesystem::exists(made / "templates/tests/written/tree.yaml"));
    EXPECT_EQ(Assets::loadTemplate(*path)->name(), "Tree");
}

}
}
