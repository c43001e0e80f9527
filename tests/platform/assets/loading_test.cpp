/*
 * Feeds small YAML assets to the loader and checks the objects, components, listeners and faults
 * that come of them. Assets are registered with addFile or given as text to world.build; a
 * template is then loaded as a pattern or spawned into the world, and its parts are looked up by
 * path. The scene tests also add to the project's shared list of scenes and must take their entry
 * out again.
 */
#include "platform/assets/Project.h"
#include "platform/assets/loading.h"
#include "platform/assets/stand_ins.h"
#include "platform/scene/probes.h"
#include "support/testing.h"

#include <filesystem>

namespace Torvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(AssetFiles, ValuesAndListenersAreReadByName)
{
    TestWorld world;
    Assets::addFile("settings/base.yaml", "{type: ProbeSettings, speed: 3, words: [a]}");
    Assets::addFile("settings/derived.yaml", "{extends: settings/base, words+: [b]}");
    // A listener without a value passes on what the event carries; one with a value, as in
    // DataProbe.take: 7, uses its own instead. A listener may also name a field, such as
    // limits.top, which is then assigned. Lamp#2 means the second child called Lamp, told from the
    // first by its layer: it has the root's, not UI.
    const auto probe = world.build<DataProbe>(R"(
        name: Root
        layer: player
        components:
          DataProbe:
            mood: friend
            offset: 2
            color: "#ff000080"
            mask: {except: [Default]}
            other: Lamp#2
            settings: settings/derived
            withNumber: [DataProbe.take, DataProbe.number, {DataProbe.take: word}, {DataProbe.take: 7}, DataProbe.limits.top, {DataProbe.limits.steps: 3}]
            withBoth: [DataProbe.takeBoth]
            withObject: [DataProbe.take]
        children:
          Lamp: {layer: UI}
          Lamp#2: {components: {DataProbe: {target: ..}}}
    )");
    probe->withNumber(0.5f);
    probe->withBoth(1, 2);
    probe->withObject(probe->other->target);

    // The asset says friend, but that word is reserved in C++, hence the trailing underscore.
    EXPECT_EQ(probe->mood, DataProbe::Mood::friend_);
    EXPECT_EQ(probe->offset, Vec3(2, 2, 2));
    EXPECT_NEAR(probe->color.a, 0.5, 0.01);
    EXPECT_EQ(probe->mask, ~LayerMask::only(Layers::defaultLayer));
    EXPECT_EQ(probe->other->name(), "Lamp");
    EXPECT_EQ(probe->other->object()->layer(), Layers::indexOf("player"));
    EXPECT_EQ(probe->settings->speed, 3);
    // The + in words+ appends to the base's list, so its a comes before the b.
    EXPECT_EQ(Strings::join(probe->settings->words, ""), "ab");
    EXPECT_EQ(probe->number, 0.5f);
    EXPECT_EQ(probe->limits.top, 0.5f);
    EXPECT_EQ(probe->limits.steps, 3);
    // The calls run in the order of the list. The form of take follows the value given: word
    // arrives as text, 7 as a float, and withObject passes the target of Lamp#2, whose .. is the
    // root.
    EXPECT_EQ(probe->text, "(float 0.5)(text word)(float 7)(1 2)(object Root)");
}

// A search starts below the asking object and takes the match with the fewest levels; if there is
// none, it moves outwards. Own has one X three levels down, under Deep, and one two levels down,
// under Shallow, so Shallow's wins, and the X beside Own is not considered. Asking has none below
// it and Inner holds no other, so Group's X is next.
TEST(AssetFiles, ANameLeadsToTheLeastDeepOfItsOwnThenOfTheNearestGroupFurtherOut)
{
    TestWorld world;
    const Ref<SceneObject> root = world.build(R"(
        name: Root
        children:
          X: {}
          Own:
            components: {DataProbe: {target: X}}
            children:
              Deep: {children: {Deeper: {children: {X: }}}}
              Shallow: {children: {X: }}
          Group:
            children:
              X: {}
              Inner: {children: {Asking: {components: {DataProbe: {target: X}}}}}
          Alone: {components: {DataProbe: {target: X}}, children: {Near: {children: {Far: {children: {X: }}}}}}
          Elsewhere: {components: {DataProbe: {target: X}}}
    )");
    const auto targetOf = [&](std::string_view path) {
        return root->transform()->find(path)->object()->getComponent<DataProbe>()->target->path();
    };
    EXPECT_EQ(targetOf("Own"), "Root/Own/Shallow/X");
    EXPECT_EQ(targetOf("Group/Inner/Asking"), "Root/Group/X");
    EXPECT_EQ(targetOf("Alone"), "Root/Alone/Near/Far/X");
    EXPECT_EQ(targetOf("Elsewhere"), "Root/X");
}

// Each LifeProbe calls increase on the DataProbe it was bound to, so the counts tell which one the
// lookup chose: 1 where a single caller reached it, 0 where it was passed over. The asking object
// itself is the nearest place, which is why Alone calls its own component. Elsewhere has none at
// or below it and reaches the root's.
TEST(AssetFiles, AComponentWithoutAPathIsTheLeastDeepOfItsClassOwnThenFurtherOut)
{
    TestWorld world;
    const Ref<SceneObject> root = world.build(R"(
        name: Root
        components: {DataProbe: }
        children:
          Own:
            components: {LifeProbe: {whenCreated: [DataProbe.increase]}}
            children:
              Deep: {children: {Deeper: {components: {DataProbe: }}}}
              Shallow: {components: {DataProbe: }}
          Group:
            children:
              Holder: {components: {DataProbe: }}
              Inner: {children: {Asking: {components: {LifeProbe: {whenCreated: [DataProbe.increase]}}}}}
          Alone: {components: {LifeProbe: {whenCreated: [DataProbe.increase]}, DataProbe: {other: auto}}}
          Elsewhere: {components: {LifeProbe: {whenCreated: [DataProbe.increase]}}}
    )");
    const auto countOf = [&](std::string_view path) {
        const Ref<Transform> found = path.empty() ? root->transform() : root->transform()->find(path);
        return found->object()->getComponent<DataProbe>()->count;
    };
    EXPECT_EQ(countOf("Own/Shallow"), 1);
    EXPECT_EQ(countOf("Own/Deep/Deeper"), 0);
    EXPECT_EQ(countOf("Group/Holder"), 1);
    EXPECT_EQ(countOf("Alone"), 1);
    EXPECT_EQ(countOf(""), 1);
    const Ref<DataProbe> alone = root->transform()->find("Alone")->object()->getComponent<DataProbe>();
    // The word auto finds the nearest component too, which here is the one that holds the field.
    EXPECT_EQ(alone->other, alone);
}

// countParts leaves its count in text. The 2 expected stands for the DataProbe on the object
// itself and the one on Part, without Spare, which is switched off.
TEST(AssetFiles, BakeCallsSeeTheirObjectAsItStandsAloneWhateverItsGroup)
{
    TestWorld world;
    Assets::addFile("templates/t/whole.yaml", R"(
        components: {DataProbe: }
        children:
          Part: {components: {DataProbe: }}
          Spare: {active: false, components: {DataProbe: }}
        bake: [DataProbe.countParts]
    )");

    // Under a group that is off, its own parts are still found, and only its own switched-off part is passed over.
    const Ref<SceneObject> group = world.build(R"(
        active: false
        children: {Whole: {extends: t/whole}}
    )");
    const Ref<Transform> whole = group->transform()->find("Whole");
    EXPECT_EQ(whole->getComponent<DataProbe>()->text, "(parts 2)");
    EXPECT_FALSE(whole->object()->activeInHierarchy());
    EXPECT_FALSE(whole->find("Part")->object()->activeInHierarchy());

    group->setActive(true);
    EXPECT_TRUE(whole->find("Part")->object()->activeInHierarchy());
    EXPECT_FALSE(whole->find("Spare")->object()->activeInHierarchy());

    // Switched off itself, it bakes as though it were on, and stays off.
    const Ref<SceneObject> off = world.build("{extends: t/whole, active: false}");
    EXPECT_EQ(off->getComponent<DataProbe>()->text, "(parts 2)");
    EXPECT_FALSE(off->activeSelf());
    EXPECT_FALSE(off->transform()->find("Part")->object()->activeInHierarchy());
}

// A bake call that names a component and no member sets its fields after the calls before it, merging records and
// reaching by name the list entries that an earlier call made.
TEST(AssetFiles, ABakeCallNamingAComponentSetsItsFieldsAfterTheCallsBeforeIt)
{
    TestWorld world;
    Assets::addFile("templates/t/made.yaml", R"(
        components: {DataProbe: {limits: {top: 3}}}
        children: {Part: {components: {DataProbe: }}}
        bake:
          - {DataProbe.entries: [{Name: Made}, {Name: Other}]}
          - ".:DataProbe":
              entries[Made]: {amount: 7}
              limits: {steps: 2}
          - "Part:DataProbe": {text: set}
    )");
    // The first call makes both entries; the second finds Made by its Name and changes that one
    // alone, so Other keeps the amount of 5 that an entry starts with. The path before the colon
    // picks the object: a dot is the template's root, and Part is its child.
    const auto probe = world.spawn<DataProbe>("t/made");
    ASSERT_EQ(probe->entries.size(), 2);
    EXPECT_EQ(probe->entries[0]->amount, 7);
    EXPECT_EQ(probe->entries[1]->amount, 5);
    EXPECT_EQ(probe->limits.steps, 2);
    EXPECT_EQ(probe->limits.top, 3) << "the record is merged, not replaced";
    EXPECT_EQ(probe->transform()->find("Part")->getComponent<DataProbe>()->text, "set");

    // Before the call that makes the entry, there is none of that name.
    Assets::addFile("templates/t/early.yaml", R"(
        components: {DataProbe: }
        bake:
          - ".:DataProbe":
              entries[Made]: {amount: 7}
          - {DataProbe.entries: [{Name: Made}]}
    )");
    Assets::loadTemplate("t/early");
    EXPECT_THAT(world.takeFaults(), ElementsAre(HasSubstr("t/early.yaml:5: unknown entry 'Made'")));
}

// The base's own fields come first, then the fragments it includes, then the derived template, and
// the bake call last. The derived entries[Third] can only be reached because the fragment has
// already added that entry. The size of 4 given by the derived template reaches the base's offset
// and the fragment's 'Second ${size}' alike.
TEST(AssetFiles, ExtendingFragmentsParametersAndBakeCallsCompose)
{
    TestWorld world;
    Assets::addFile("templates/t/base.yaml", R"(
        parameters: {size: 1}
        components:
          DataProbe: {entries: [{Name: First}], offset: "${size}"}
          LifeProbe:
        children: {Arm: {children: {Hand: }}, Spare: }
        include: t/parts/*
        bake: [DataProbe.bake]
    )");
    Assets::addFile("templates/t/parts/b.yaml", "{components: {DataProbe: {entries+: [{Name: Third}]}}}");
    // This is added after b.yaml, but its entry comes out at index 1 and that of b at index 2:
    // fragments apply in the order of their names, not of their registration.
    Assets::addFile("templates/t/parts/a.yaml", "{components: {DataProbe: {entries+: ['Second ${size}']}}}");
    Assets::addFile("templates/t/derived.yaml", R"(
        extends: t/base
        with: {size: 4}
        components:
          DataProbe:
            entries[Third]: {amount: 9}
            other: Hand
            target: $t/derived//Arm
        children:
          ./Hand: {components: {DataProbe: }}
          Spare: remove
    )");

    // The loaded template is a pattern outside the scene: its LifeProbe records nothing even when
    // a frame passes, and a search of the scene does not find its DataProbe, inactive ones
    // included.
    const auto original = Assets::loadTemplate("t/derived")->getComponent<DataProbe>();
    world.step();
    EXPECT_TRUE(LifeProbe::journal->empty());
    EXPECT_FALSE(findInScene<DataProbe>(Inactive::include));

    const auto probe = world.spawn<DataProbe>("t/derived");
    EXPECT_EQ(probe->text, "(baked 3 false)");
    EXPECT_EQ(probe->entries[1]->Name, "Second 4");
    EXPECT_EQ(probe->entries[2]->amount, 9);
    EXPECT_EQ(probe->offset, Vec3(4, 4, 4));
    EXPECT_EQ(probe->other->path(), "derived/Arm/Hand");
    EXPECT_EQ(probe->transform()->childCount(), 1);
    // The copy's reference leads to its own Hand; if it still led to the original's, all copies
    // would share one object.
    EXPECT_FALSE(probe->other == original->other);
}

// Uses the templates seven times under one root, so that state shared between uses would show. The
// expected parts count the DataProbes that a use holds when it bakes: 1 for the plain ones, 2 for
// D, which adds one on Arm/Hand, and 2 for E and F, whose template adds Extra.
TEST(AssetFiles, EachUseOfATemplateIsItsOwnWithItsOwnOverridesFieldsAndBakeCalls)
{
    TestWorld world;
    Assets::addFile("templates/t/part.yaml", R"(
        parameters: {size: 1}
        layer: player
        components:
          DataProbe: {offset: "${size}", other: auto, target: Arm/Hand}
          BoxCollider#feet: {size: [1, 1, 1]}
        children: {Arm: {children: {Hand: }}, Spare: {active: false}}
        bake: [DataProbe.countParts]
    )");
    Assets::addFile("templates/t/whole.yaml", R"(
        extends: t/part
        with: {size: 2}
        children: {Extra: {components: {DataProbe: {target: ../Arm}}}}
    )");
    const Ref<SceneObject> root = world.build(R"(
        children:
          A: {extends: t/part}
          B: {extends: t/part, position: [1, 2, 3], components: {BoxCollider#feet: {center: [0, 1, 0]}}}
          C: {extends: t/part, with: {size: 4}}
          D: {extends: t/part, children: {Arm/Hand: {components: {DataProbe: }}}}
          E: {extends: t/whole}
          F: {extends: t/whole, layer: UI}
          Again: {children: {A: {extends: t/part}}}
    )");

    struct Expected {
        const char* path;
        float offset;
        const char* text;
    };
    const Expected cases[] = {{"A", 1, "(parts 1)"},      {"B", 1, "(parts 1)"}, {"C", 4, "(parts 1)"},
                              {"D", 1, "(parts 2)"},      {"E", 2, "(parts 2)"}, {"F", 2, "(parts 2)"},
                              {"Again/A", 1, "(parts 1)"}};
    for (const auto& [path, offset, text] : cases) {
        const Ref<Transform> use = root->transform()->find(path);
        ASSERT_TRUE(use) << path;
        const auto probe = use->object()->getComponent<DataProbe>();
        EXPECT_EQ(probe->offset, Vec3(offset, offset, offset)) << path;
        EXPECT_EQ(probe->text, text) << path;
        EXPECT_EQ(probe->other, probe) << path;
        EXPECT_EQ(probe->target, use->find("Arm/Hand")->object()) << path;
        EXPECT_FALSE(use->find("Spare")->object()->activeSelf()) << path;
        // Hand names no layer and takes that of the use, which is UI for F and player for the
        // rest.
        EXPECT_EQ(use->find("Arm/Hand")->object()->layer(), use->object()->layer()) << path;
        // B's labelled key changes the collider it inherits; taken as a new component, it would
        // make two.
        EXPECT_EQ(use->object()->getComponents<BoxCollider>().size(), 1) << path;
    }
    const auto partOf = [&](std::string_view path) { return root->transform()->find(path)->object(); };
    EXPECT_EQ(partOf("B")->getComponent<BoxCollider>()->center(), Vec3(0, 1, 0));
    EXPECT_EQ(partOf("A")->getComponent<BoxCollider>()->center(), Vec3::zero);
    EXPECT_EQ(partOf("B")->transform()->localPosition(), Vec3(1, 2, 3));
    EXPECT_EQ(partOf("A")->transform()->localPosition(), Vec3::zero);
    EXPECT_EQ(partOf("F")->layer(), Layers::indexOf("UI"));
    EXPECT_EQ(partOf("E")->layer(), Layers::indexOf("player"));
    EXPECT_EQ(partOf("F/Extra")->getComponent<DataProbe>()->target, partOf("F/Arm"));
    // One each in A, B, C and Again/A and two each in D, E and F make 10. The second search covers
    // the scene, so the same number there shows that the templates themselves are not part of it.
    EXPECT_EQ(root->getComponentsInChildren<DataProbe>(Inactive::include).size(), 10);
    EXPECT_EQ(findAllInScene<DataProbe>(Inactive::include).size(), 10);
}

TEST(AssetFiles, EachMistakeGivesOneMessageWithItsPlace)
{
    // Each text is a template with one mistake, beside a part of the message it must give. The two
    // far positions are finite floats, though their squares would overflow a float. The X under A
    // and the X under B lie equally deep, so neither is nearer and the name is ambiguous.
    const std::pair<const char*, const char*> cases[] = {
        {"components: {DataProb: }", "unknown component 'DataProb'; did you mean 'DataProbe'?"},
        {"components: {DataProbe: {numbr: 1}}", "field 'numbr'; did you mean 'number'?"},
        {"components: {DataProbe: {number: fast}}", "expected a number"},
        {"components: {DataProbe: {count: 1.5}}", "expected a whole number"},
        {"components: {DataProbe: {count: 99999999999}}", "out of range"},
        {"components: {DataProbe: {offset: [1, 2]}}", "expected 3 numbers"},
        {"components: {DataProbe: {mood: calmer}}", "did you mean 'calm'?"},
        {"components: {DataProbe: {wantedTag: player}}", "unknown tag 'player'; did you mean 'Player'?"},
        {"components: {DataProbe: {mask: [vehicles]}}", "unknown layer"},
        {"components: {DataProbe: {target: Nowhere}}", "unknown object 'Nowhere'"},
        {"components: {DataProbe: {settings: settings/none}}", "unknown asset"},
        {"components: {DataProbe: {plain: [DataProbe.increse]}}", "did you mean 'increase'?"},
        {"components: {DataProbe: {plain: [DataProbe.takeBoth]}}", "needs a value"},
        {"{components: {DataProbe: {target: X}}, children: {A: {children: {X: }}, B: {children: {X: }}}}", "could be"},
        {"postion: [0, 0, 0]", "did you mean 'position'?"},
        {"position: [1e30, 0, 0]", "lies more than 100000 m from its parent"},
        {"children: {Far: {position: [0, -3e38, 0]}}", "lies more than 100000 m from its parent"},
        {"{name: A, name: B}", "given twice"},
        {"children: {Inner: {extends: bad}}", "built from itself"},
        {"bake: [DataProbe.bake]", "no DataProbe anywhere near"},
        {"{components: {LifeProbe: {whenCreated: [DataProbe.bake]}}}", "no DataProbe anywhere near"},
        {"{components: {LifeProbe: {whenCreated: [DataProbe.bake]}}, children: {A: {components: {DataProbe: }}, B: "
         "{components: {DataProbe: }}}}",
         "'DataProbe' could be bad/A or bad/B"},
        {"children: }", "did not find expected"},
    };
    for (const auto& [text, message] : cases) {
        // Each case reuses the name bad and expects exactly one fault, which holds only if nothing
        // is left from the case before, hence a world for each.
        TestWorld world;
        Assets::addFile("templates/bad.yaml", fmt::format("# The mistake is on the next line.\n{}", text));
        Assets::loadTemplate("bad");
        EXPECT_THAT(world.takeFaults(), ElementsAre(AllOf(HasSubstr("templates/bad.yaml:2: "), HasSubstr(message))))
            << text;
    }
}

// A path or a child's key that ends in '?' names a part that not every model has: where it leads nowhere the field is
// left empty and the child passed over, with no fault; where it leads somewhere, it is as without the mark.
TEST(AssetFiles, APathMarkedAsOptionalMayLeadNowhere)
{
    TestWorld world;
    // Arm/Missing? leads nowhere, both as a target and as a child's key, and no object is made for
    // it. ../Hand? leads back to the asking object itself, and ./Arm/Hand? moves the Hand that is
    // already there.
    const Ref<SceneObject> root = world.build(R"(
        components: {DataProbe: {target: Arm/Missing?}}
        children:
          Arm: {children: {Hand: {components: {DataProbe: {target: ../Hand?}}}}}
          ./Arm/Missing?: {active: false}
          ./Arm/Hand?: {position: [0, 1, 0]})");
    EXPECT_THAT(world.takeFaults(), testing::IsEmpty());
    EXPECT_FALSE(root->getComponent<DataProbe>()->target);
    const Ref<Transform> hand = root->transform()->find("Arm/Hand");
    EXPECT_EQ(hand->getComponent<DataProbe>()->target, hand->object());
    EXPECT_EQ(hand->localPosition(), Vec3(0, 1, 0));
    EXPECT_FALSE(root->transform()->find("Arm/Missing"));

    // Unmarked, the same path is a mistake.
    world.build("components: {DataProbe: {target: Arm/Missing}}\nchildren: {Arm: }");
    EXPECT_THAT(world.takeFaults(), ElementsAre(HasSubstr("unknown object 'Missing'")));
}

TEST(AssetFiles, AFolderInPlaceOfAnAssetIsSaidToBeOneAndNoNameSuggestsItself)
{
    TestWorld world;
    const std::filesystem::path folder = std::filesystem::path(world.dataFolder()) / "assets";
    // This makes a folder with the name of an asset file, so the path exists and has the right
    // ending but holds no text to read.
    std::filesystem::create_directories(folder / "templates/stray.yaml");
    Assets::addFolder(folder);
    try {
        Assets::readFile("templates/stray.yaml");
        ADD_FAILURE() << "a folder was read as an asset";
    } catch (const Fault& fault) {
        EXPECT_THAT(fault.what(), HasSubstr("the asset 'templates/stray.yaml' is a folder, not a file"));
    }

    EXPECT_EQ(Strings::suggestion("crowd", {"crowd"}), "");
    // One added letter turns crowd into crowds, while clouds takes three changes, and crowd itself
    // is passed over.
    EXPECT_EQ(Strings::suggestion("crowd", {"crowd", "crowds", "clouds"}), "; did you mean 'crowds'?");
}

TEST(AssetFiles, AMistakeInATemplateThatOthersExtendIsCountedOnce)
{
    TestWorld world;
    Assets::addFile("templates/mistaken/base.yaml", "components: {DataProbe: {numbr: 1}}");
    Assets::addFile("templates/mistaken/left.yaml", "extends: mistaken/base");
    Assets::addFile("templates/mistaken/right.yaml", "extends: mistaken/base");
    // Three templates contain the field, one directly and two through extends, yet the count is 1
    // and the message names the base, where it is written.
    EXPECT_EQ(Assets::checkAll(), 1);
    EXPECT_THAT(world.takeFaults(), ElementsAre(HasSubstr("templates/mistaken/base.yaml:1: ")));
}

class SceneLoading : public testing::Test {
protected:
    // The world is a member and so exists before this body runs. The list of scenes belongs to the
    // project and outlasts a test, so the destructor takes off the last entry; a test that added
    // another scene and left it there would make it remove the wrong one.
    SceneLoading()
    {
        Project::get().scenes.push_back({"Probes", "probes"});
        Assets::addFile("scenes/probes.yaml", R"(
            children:
              First: {components: {LifeProbe: {whenCreated: [Second:DataProbe.increase]}}}
              Second: {components: {DataProbe: }}
        )");
    }
    ~SceneLoading() override { Project::get().scenes.pop_back(); }

    TestWorld world;
};

TEST_F(SceneLoading, TakesEffectAfterTheFrameAndSparesWhatIsKept)
{
    const Ref<SceneObject> old = createObject("Old");
    const auto kept = world.add<DataProbe>("Kept");
    Scenes::keepAcrossLoads(kept->object());
    kept->callAfter(0.5f, "increase");

    Scenes::load("Probes");
    EXPECT_TRUE(old);
    world.run(1s);
    EXPECT_FALSE(old);
    // The call set for half a second later survives the change of scene, and comes once within the
    // second that was run.
    EXPECT_EQ(kept->count, 1);
    EXPECT_EQ(findObject("/Second")->getComponent<DataProbe>()->count, 1);

    Scenes::load("Probe");
    world.step();
    EXPECT_THAT(world.takeFaults(), ElementsAre(HasSubstr("did you mean 'Probes'?")));
    // An unknown name costs a fault and leaves the active scene in place.
    EXPECT_EQ(Scenes::activeName(), "Probes");
}

TEST_F(SceneLoading, InTheBackgroundWaitsForLeaveToActivate)
{
    const Shared<SceneLoad> load = Scenes::loadInBackground("Probes");
    load->allowActivation = false;
    world.step(5);
    // Progress stands at 0.9 while activation is withheld, and after five frames the scene's
    // objects are still not to be found.
    EXPECT_EQ(load->progress, 0.9f);
    EXPECT_FALSE(findObject("First"));

    load->allowActivation = true;
    world.step();
    EXPECT_TRUE(load->isDone);
    EXPECT_TRUE(findObject("First"));
}

}
}

namespace Torvane {
namespace {

// A fragment written for a base class sets up the one variant that took its place; the base's own component, where
// there is one, comes first; a label adds a component of the base, and a labelled variant answers to its label alone.
TEST(AssetFiles, AKeyOfABaseClassSetsUpTheOneVariantThatTookItsPlace)
{
    TestWorld world;
    Assets::addFile("templates/t/variant.yaml", R"(
        components:
          StandInVariant: {extra: 2}
        children:
          Own:
            components:
              StandInProbe: {}
              StandInVariant: {}
          Labelled:
            components:
              StandInVariant#fast: {speed: 6}
        include: t/parts/*
    )");
    Assets::addFile("templates/t/parts/a.yaml", R"(
        components:
          StandInProbe: {speed: 3}
          StandInProbe#spare: {speed: 4}
        children:
          Own: {components: {StandInProbe: {speed: 5}}}
          Labelled: {components: {StandInProbe: {speed: 7}}}
    )");
    // On the root the variant stands alone, so the fragment's key gives it speed 3 while its own
    // extra of 2 stays, and #spare makes a second component. Own has both classes, so the base's
    // component takes the 5. Labelled's variant goes by fast, so the bare key passes it over and
    // adds a base component with 7.
    const Ref<SceneObject> made = world.spawn("t/variant");

    const auto onTheRoot = made->getComponents<StandInProbe>();
    ASSERT_EQ(onTheRoot.size(), 2);
    ASSERT_EQ(&onTheRoot[0]->classInfo(), &classOf<StandInVariant>());
    EXPECT_EQ(onTheRoot[0]->speed, 3);
    EXPECT_EQ(onTheRoot[0].as<StandInVariant>()->extra, 2);
    EXPECT_EQ(&onTheRoot[1]->classInfo(), &classOf<StandInProbe>());
    EXPECT_EQ(onTheRoot[1]->speed, 4);

    const auto own = made->transform()->find("Own")->object()->getComponents<StandInProbe>();
    ASSERT_EQ(own.size(), 2);
    EXPECT_EQ(&own[0]->classInfo(), &classOf<StandInProbe>());
    EXPECT_EQ(own[0]->speed, 5);
    // The variant is left alone and keeps the speed of 1 that it starts with.
    EXPECT_EQ(own[1]->speed, 1);

    const auto labelled = made->transform()->find("Labelled")->object()->getComponents<StandInProbe>();
    ASSERT_EQ(labelled.size(), 2);
    EXPECT_EQ(labelled[0]->speed, 6);
    EXPECT_EQ(&labelled[1]->classInfo(), &classOf<StandInProbe>());
    EXPECT_EQ(labelled[1]->speed, 7);
}

TEST(AssetFiles, AKeyOfABaseClassWhereTwoVariantsTookItsPlaceIsAnError)
{
    TestWorld world;
    Assets::addFile("templates/two.yaml", R"(components:
  StandInVariant: {}
  OtherStandInVariant: {}
  StandInProbe: {speed: 3})");
    Assets::loadTemplate("two");
    EXPECT_THAT(world.takeFaults(),
                ElementsAre(AllOf(HasSubstr("templates/two.yaml:4: "),
                                  HasSubstr("has both StandInVariant and OtherStandInVariant in the place of "
                                            "StandInProbe: write the one meant"))));
}

}
}
