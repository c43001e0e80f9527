/*
 * Bakes the ragdoll and character builders into small test worlds and checks what they leave
 * behind: bodies, joints, masses, settings and warnings in the log. The methods named under bake
 * run while the world builds the object, so a test reads their results straight after the build,
 * or calls further methods to go on from there. The tests that build a ragdoll share the dummy
 * model, which their expected lengths and heights belong to. Other tests cover placing objects on
 * a surface and finding entries by name.
 */
#include "character/builders/characterSettingsTemplate.h"
#include "character/builders/genericRagdollBuilder.h"
#include "character/builders/placeObjectInCameraEditorPositionSystem.h"
#include "character/builders/ragdollBuilder.h"
#include "character/builders/selectObjectManager.h"
#include "support/testing.h"

namespace Torvane {

namespace {

TEST(BodyBuilders, ARebuiltRagdollHasElevenPartsOfTheRightSizeAndMass)
{
    TestWorld world;
    const auto builder = world.build<ragdollBuilder>(R"(
        model: models/characters/dummy.glb
        components:
          Animator: {}
          ragdollBuilder: {animator: ., totalMass: 10}
        bake: [ragdollBuilder.createRagdoll, ragdollBuilder.createRagdoll]
    )");

    // The bake builds the ragdoll twice, so 22 bodies here would mean that the second build had
    // not cleared away the first. Ten joints are enough to tie eleven bodies into one tree, since
    // the root has no parent to hang on.
    EXPECT_EQ(builder->getComponentsInChildren<Rigidbody>().size(), 11);
    EXPECT_EQ(builder->getComponentsInChildren<Collider>().size(), 11);
    EXPECT_EQ(builder->getComponentsInChildren<CharacterJoint>().size(), 10);
    EXPECT_FLOAT_EQ(builder->pelvis->getComponent<Rigidbody>()->mass(), 2);
    // As built, with no activator to put them to rest, its parts are bodies that fall.
    for (const Ref<Rigidbody> part : builder->getComponentsInChildren<Rigidbody>()) EXPECT_FALSE(part->isKinematic());

    const auto thigh = builder->leftHips->getComponent<CapsuleCollider>();
    // The capsule hangs from the hip: its centre lies half its height down the thigh, 0.42 / 2 =
    // 0.21, and its radius is a fifth of the height, 0.42 * 0.2 = 0.084.
    EXPECT_NEAR(thigh->height(), 0.42f, 0.001f);
    EXPECT_NEAR(thigh->center().y, -0.21f, 0.001f);
    EXPECT_NEAR(thigh->radius(), 0.084f, 0.001f);
    const auto forearm = builder->rightElbow->getComponent<CapsuleCollider>();
    EXPECT_NEAR(forearm->height(), 0.397f, 0.001f);
    // The right forearm's is the last capsule that the build measures.
    EXPECT_TRUE(builder->canBeCreated);
    // The distance may be negative where the limb runs against its axis, so just its size is
    // compared.
    EXPECT_NEAR(Math::abs(builder->distance), 0.397f, 0.001f);
    EXPECT_EQ(builder->direction, static_cast<int>(forearm->direction()));
    // The top of the pelvis's collider and the bottom of the middle spine's meet at a height of
    // 1.25, with neither a gap nor an overlap beyond the tolerance.
    EXPECT_NEAR(builder->pelvis->getComponent<Collider>()->bounds().max().y, 1.25f, 0.001f);
    EXPECT_NEAR(builder->middleSpine->getComponent<Collider>()->bounds().min().y, 1.25f, 0.001f);
}

TEST(BodyBuilders, AGenericRagdollWeighsItsTotalAndFallsInOnePiece)
{
    TestWorld world;
    world.spawn("city/ground");
    const auto builder = world.build<genericRagdollBuilder>(R"(
        model: models/characters/dummy.glb
        components:
          genericRagdollBuilder:
            {characterBody: ., setMassOnRagdoll: true, pelvis: Hips, middleSpine: Chest, head: Head,
             leftHips: LeftUpperLeg, leftKnee: LeftLowerLeg, rightHips: RightUpperLeg, rightKnee: RightLowerLeg,
             leftArm: LeftUpperArm, leftElbow: LeftLowerArm, rightArm: RightUpperArm, rightElbow: RightLowerArm}
        bake: [genericRagdollBuilder.buildRagdoll, genericRagdollBuilder.disableRagdollElements]
    )");
    EXPECT_NEAR(builder->rootBone->summedMass, 20, 0.001f);

    // The bake ended with the ragdoll's elements disabled, so the ragdoll has to be activated
    // before the push on the head can topple it.
    builder->activateRagdollState();
    builder->head->getComponent<Rigidbody>()->setVelocity({0, 0, 5});
    world.run(4s);
    // A low head shows that the body fell; a head still within 0.7 of the pelvis shows that the
    // joints held it together.
    EXPECT_LT(builder->head->position().y, 0.5f);
    EXPECT_LT(Vec3::distance(builder->head->position(), builder->pelvis->position()), 0.7f);
}

TEST(BodyBuilders, EachRagdollPartWeighsItsShareOfTheTotalOrTheWholeOfIt)
{
    for (const bool sameMass : {false, true}) {
        SCOPED_TRACE(sameMass ? "the same mass" : "shares");
        TestWorld world;
        const auto builder = world.build<ragdollBuilder>(fmt::format(R"(
            model: models/characters/dummy.glb
            components:
              Animator: {{}}
              ragdollBuilder: {{animator: ., totalMass: 10, setSameMassToEachBone: {}}}
            bake: [ragdollBuilder.createRagdoll]
        )",
                                                                     sameMass));

        // In the order of the parts: pelvis, thighs, shins, chest, upper arms, forearms, head.
        const float shares[] = {2, 0.9f, 0.9f, 0.8f, 0.8f, 1, 0.7f, 0.7f, 0.6f, 0.6f, 1};
        // The loop below indexes bones up to 10, so a wrong count has to end the test here.
        ASSERT_EQ(builder->bones.size(), 11);
        for (int part = 0; part < 11; ++part) {
            SCOPED_TRACE(builder->bones[part]->name);
            // As shares the parts add up to the total: 2 + 1.8 + 1.6 + 1 + 1.4 + 1.2 + 1 = 10.
            // With the same mass every part weighs the whole 10, which makes 110 for the body.
            const float expected = sameMass ? 10 : shares[part];
            EXPECT_FLOAT_EQ(builder->bones[part]->boneRigidbody->mass(), expected);
            EXPECT_FLOAT_EQ(builder->bones[part]->mass, expected);
        }
        EXPECT_EQ(builder->bones[1]->name, "left hips");
        EXPECT_EQ(builder->bones[4]->name, "right knee");
        EXPECT_EQ(builder->bones[5]->name, "middle Spine");
        EXPECT_EQ(builder->bonesTransforms[1], builder->leftHips);
        // The two lists differ in order: the middle spine is part 5 in bones but entry 9 in
        // bonesTransforms, so an index into one can't be used for the other.
        EXPECT_EQ(builder->bonesTransforms[9], builder->middleSpine);
    }
}

TEST(BodyBuilders, AGenericRagdollLaysOutItsJointsWithTheAxesStoredBeforeItsBuild)
{
    TestWorld world;
    const auto builder = world.build<genericRagdollBuilder>(R"(
        model: models/characters/dummy.glb
        components:
          genericRagdollBuilder:
            {characterBody: ., flipForward: true, pelvis: Hips, middleSpine: Chest, head: Head,
             leftHips: LeftUpperLeg, leftKnee: LeftLowerLeg, rightHips: RightUpperLeg, rightKnee: RightLowerLeg,
             leftArm: LeftUpperArm, leftElbow: LeftLowerArm, rightArm: RightUpperArm, rightElbow: RightLowerArm}
    )");
    // The swing axis is stored in the thigh's own space, so it is turned into world space to
    // compare two builds. The joint is looked up at each call so that it is the one the latest
    // build left.
    const auto swingOf = [&] {
        return builder->leftHips->transformDirection(builder->leftHips->getComponent<CharacterJoint>()->swingAxis());
    };

    // The first build turns the thigh about the stored forward, then keeps the flipped one for the next.
    builder->buildRagdoll();
    const Vec3 firstSwing = swingOf();
    // flipForward is already set, yet this build still uses the pelvis's plain forward.
    EXPECT_TRUE(isNear(builder->bones[1]->normalAxis, builder->pelvis->transformDirection(Vec3::forward), 1e-4f));
    builder->buildRagdoll();
    EXPECT_TRUE(isNear(swingOf(), -firstSwing, 1e-4f));
    EXPECT_EQ(builder->getComponentsInChildren<CharacterJoint>().size(), 10);
    EXPECT_EQ(builder->bones[1]->name, "Left Hips");
}

TEST(BodyBuilders, SettingsLoadFromATemplateAndNameTheAI)
{
    TestWorld world;
    const auto builder = world.build<buildPlayer>(R"(
        components:
          Light: {}
          buildPlayer:
            characterSettingsTemplateInfoList:
              - Name: guard
                template:
                  type: characterSettingsTemplate
                  settingsInfoCategoryList:
                    - {Name: MAIN, settingsInfoList: [{Name: range, useFloatValue: true, floatValue: 7}]}
            settingsInfoCategoryList:
              - Name: Main
                settingsInfoList:
                  - {Name: Range, useFloatValue: true, eventToSetFloatValue: [Light.range]}
                  - {Name: AI Is Enemy, useRegularValue: true, eventToEnableActiveValue: [Light.intensity: 5]}
                  - {Name: "Off", settingEnabled: false, useFloatValue: true, eventToSetFloatValue: [Light.range]}
    )");

    // Both enemy and neutral are asked for, and the name below shows that enemy wins. The template
    // is asked for as Guard but listed as guard, and its MAIN and range have to reach Main and
    // Range, so none of these matches may depend on case.
    builder->setCharacterValuesAndAdjustSettingsExternally(
        {.configuredAsEnemy = true, .configuredAsNeutral = true, .newTemplateNameToApply = "Guard"}, false, true,
        false);
    EXPECT_EQ(builder->name(), "AI Enemy Guard");
    EXPECT_EQ(builder->getComponent<Light>()->range, 7);
    EXPECT_EQ(builder->getComponent<Light>()->intensity, 5);

    builder->buildCharacter();
    EXPECT_FALSE(world.logged("not all bones"));
}

// A template whose categories have other names changes nothing, but the working copy is still made again; a
// disabled setting is passed over wherever it is applied from.
TEST(BodyBuilders, AnUnmatchedTemplateChangesNoSettingAndADisabledOneIsNeverApplied)
{
    TestWorld world;
    const auto builder = world.build<buildPlayer>(R"(
        components:
          Light: {range: 2}
          buildPlayer:
            newCharacterSettingsTemplate:
              type: characterSettingsTemplate
              settingsInfoCategoryList:
                - {Name: Other, settingsInfoList: [{Name: Range, useFloatValue: true, floatValue: 7}]}
            settingsInfoCategoryList:
              - Name: Main
                settingsInfoList:
                  - {Name: Range, useFloatValue: true, floatValue: 3, eventToSetFloatValue: [Light.range]}
                  - {Name: "Off", settingEnabled: false, useFloatValue: true, floatValue: 9,
                     eventToSetFloatValue: [Light.range]}
    )");

    builder->loadSettingsListFromFile();
    EXPECT_TRUE(world.logged("Settings list loaded from file"));
    EXPECT_EQ(builder->settingsInfoCategoryList[0]->settingsInfoList[0]->floatValue, 3);
    // The working copy is one flat list that holds the disabled setting too: index 0 is Range,
    // index 1 is Off.
    ASSERT_EQ(builder->temporalSettingsInfoList.size(), 2);

    builder->adjustSingleSettingsromEditor(1);
    // The message is logged for the disabled setting as well, so the unchanged range of 2 is what
    // tells that its 9 was not applied.
    EXPECT_TRUE(world.logged("Single Setting applied correctly for Off"));
    EXPECT_EQ(builder->getComponent<Light>()->range, 2);

    builder->adjustSettingsFromEditor();
    // Off comes after Range and drives the same event, so applying it would leave 9 here instead
    // of 3.
    EXPECT_EQ(builder->getComponent<Light>()->range, 3);

    builder->objectSearcherName = "RAN";
    builder->showObjectsBySearchName();
    // The search takes part of a name in either case: RAN finds Range, at index 0, and passes over
    // Off.
    EXPECT_EQ(builder->objectSearchResultList, List<int>{0});
}

// Each builder that lacks what it needs says so in its own words, and builds nothing.
TEST(BodyBuilders, ABuilderThatLacksItsModelOrBonesSaysWhatIsMissing)
{
    const std::string notAllCharacterBones = "WARNING: not all bones necessary for the new player has been found, "
                                             "assign them manually to make sure all of them are configured correctly";
    const std::string notAllRagdollBones =
        "WARNING: not all bones necessary for the ragdoll of the new player has been found, assign them manually on "
        "the top part to make sure all of them are configured correctly\n";
    // Every bone points at the builder's own object, so no bone is empty and the missing model is
    // what is left to report.
    const std::string allFifteenBones = "head: ., neck: ., chest: ., spine: ., hips: ., rightLowerArm: ., "
                                        "leftLowerArm: ., rightHand: ., leftHand: ., rightLowerLeg: ., "
                                        "leftLowerLeg: ., rightFoot: ., leftFoot: ., rightToes: ., leftToes: .";
    const struct {
        std::string components;
        std::string bake;
        std::vector<std::string> warnings;
    } cases[] = {
        {"buildPlayer: {}",
         "buildPlayer.buildCharacter",
         {"WARNING: There is not new character model to use, assign it on the inspector or select a valid model on "
          "the character creator window",
          notAllCharacterBones}},
        {"buildPlayer: {newCharacterModel: Unrigged}",
         "buildPlayer.buildCharacter",
         {"WARNING: There is no animator configured in the model assigned, make sure to check that the model rig is "
          "configured as humanoid and the model dropped in the scene has an animator component attached",
          notAllCharacterBones}},
        {"buildPlayer: {assignNewModelManually: true, " + allFifteenBones + "}",
         "buildPlayer.buildCharacter",
         {"WARNING: Assign the New Character Model in the inspector"}},
        {"ragdollBuilder: {}",
         "ragdollBuilder.getCharacterBonesFromEditor",
         {"WARNING: animator not assigned for the ragdoll builder\n", notAllRagdollBones}},
        {"{Animator: {}, ragdollBuilder: {animator: .}}", "ragdollBuilder.createRagdoll", {notAllRagdollBones}},
        {"genericRagdollBuilder: {}", "genericRagdollBuilder.buildRagdoll", {notAllRagdollBones}},
    };

    for (const auto& [components, bake, warnings] : cases) {
        SCOPED_TRACE(components);
        TestWorld world;
        // The components are written on one line after their key, where YAML takes a mapping only
        // in braces. So "buildPlayer: {}" gets a pair around it, and the entry that already has
        // one stays as it is.
        const std::string listed = components.starts_with("{") ? components : "{" + components + "}";
        const Ref<SceneObject> built = world.build(fmt::format(R"(
            children:
              Unrigged: {{}}
            components: {}
            bake: [{}]
        )",
                                                               listed, bake));
        for (const std::string& warning : warnings) EXPECT_TRUE(world.logged(warning)) << warning;
        // A warning alone would not show that the build stopped, so the log must also lack the
        // message of a started build and the object must have no collider.
        EXPECT_FALSE(world.logged("CREATING NEW CHARACTER"));
        EXPECT_EQ(built->getComponentsInChildren<Collider>().size(), 0);
    }
}

// A listed object whose child the ray meets is stepped past pass after pass; with nothing beyond, the passes end at
// 201, which is said, and the objects stay on what the ray met.
TEST(BodyBuilders, PlacingOnNothingButTheirOwnObjectsEndsAfterItsPasses)
{
    TestWorld world;
    const auto placer = world.add<placeObjectInCameraEditorPositionSystem>();
    const Ref<SceneObject> stack = world.build(R"(
        position: [0, 4, 0]
        children:
          Lid: {position: [0, 0, 0], components: {BoxCollider: {size: [1, 1, 1]}}}
    )");

    placer->addObjectToList(stack);
    placer->setDefaultLayermask();
    placer->adjustToSurface({0, 9, 0}, Vec3::down);
    EXPECT_TRUE(world.logged("201"));
    // The Lid is a box of 1 centred at 4, so the ray from 9 meets its top at 4 + 0.5 = 4.5, and
    // that is where the stack's origin is put.
    EXPECT_NEAR(stack->transform()->position().y, 4.5f, 0.01f);
}

TEST(BodyBuilders, PlacedObjectsDoNotLandOnThemselves)
{
    TestWorld world;
    world.spawn("city/ground");
    const auto placer = world.add<placeObjectInCameraEditorPositionSystem>();
    const Ref<SceneObject> crate = world.spawn("city/crate", {0, 4, 0});

    placer->addObjectToList(crate);
    placer->setDefaultLayermask();
    placer->setOffsetFromRendererBound();
    placer->adjustToSurface({0, 9, 0}, Vec3::down);
    // The ray starts above the crate and would meet it, near 4, before the ground. A height of 0.5
    // shows that the listed crate was passed over and came down from there.
    EXPECT_NEAR(crate->transform()->position().y, 0.5f, 0.03f);
}

// What an editor's view would place, or a template file that an editor would write, is asked for in a bake without a
// fault and changes nothing there.
TEST(BodyBuilders, WithoutAnEditorsViewTheBakeRequestsLeaveThingsWhereTheyAre)
{
    TestWorld world;
    world.spawn("city/ground");
    const Ref<SceneObject> tools = world.build(R"(
        position: [0, 3, 0]
        components:
          buildPlayer: {isInstantiated: true, layerToPlaceNPC: [Default]}
          placeObjectInCameraEditorPositionSystem: {objectsToMoveList: [Crate], layerToPlaceElements: [Default]}
        children:
          Crate: {position: [0, 1, 0], components: {BoxCollider: {size: [1, 1, 1]}}}
        bake:
          - buildPlayer.createSettingsListTemplate
          - buildPlayer.placeCharacterInCameraPosition
          - placeObjectInCameraEditorPositionSystem.moveObjects
    )");

    EXPECT_TRUE(isNear(tools->transform()->position(), Vec3(0, 3, 0)));
    EXPECT_TRUE(isNear(tools->transform()->find("Crate")->position(), Vec3(0, 4, 0)));
}

TEST(BodyBuilders, ShortcutsAreFoundOnceByNameOrTag)
{
    TestWorld world;
    const auto shortcuts = world.build<selectObjectManager>(R"(
        components:
          selectObjectManager:
            objectSearcherName: hand
            objectToSelectInfoList:
              - {Name: Left Hand}
              - {Name: Grip, useMoreNameTagsToSearch: true, moreNameTagsToSearchList: [Hand, handle]}
              - {Name: Foot, moreNameTagsToSearchList: [hand]}
    )");

    shortcuts->showObjectsBySearchName();
    // Left Hand matches by its name, in whatever case. Grip matches by two tags, Hand and handle,
    // but is listed once. Foot has the tag hand as well, yet it does not turn its tags on for the
    // search, so they are not looked at.
    EXPECT_EQ(shortcuts->objectSearchResultList, (List<std::string>{"Left Hand", "Grip"}));
}

}

}
