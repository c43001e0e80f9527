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

    EXPECT_EQ(builder->getComponentsInChildren<Rigidbody>().size(), 11);
    EXPECT_EQ(builder->getComponentsInChildren<Collider>().size(), 11);
    EXPECT_EQ(builder->getComponentsInChildren<CharacterJoint>().size(), 10);
    EXPECT_FLOAT_EQ(builder->pelvis->getComponent<Rigidbody>()->mass(), 2);

    const auto thigh = builder->leftHips->getComponent<CapsuleCollider>();
    EXPECT_NEAR(thigh->height(), 0.42f, 0.001f);
    EXPECT_NEAR(thigh->center().y, -0.21f, 0.001f);
    EXPECT_NEAR(thigh->radius(), 0.084f, 0.001f);
    EXPECT_NEAR(builder->rightElbow->getComponent<CapsuleCollider>()->height(), 0.397f, 0.001f);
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

    builder->activateRagdollState();
    builder->head->getComponent<Rigidbody>()->setVelocity({0, 0, 5});
    world.run(4s);
    EXPECT_LT(builder->head->position().y, 0.5f);
    EXPECT_LT(Vec3::distance(builder->head->position(), builder->pelvis->position()), 0.7f);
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

    builder->setCharacterValuesAndAdjustSettingsExternally(
        {.configuredAsEnemy = true, .configuredAsNeutral = true, .newTemplateNameToApply = "Guard"}, false, true,
        false);
    EXPECT_EQ(builder->name(), "AI Enemy Guard");
    EXPECT_EQ(builder->getComponent<Light>()->range, 7);
    EXPECT_EQ(builder->getComponent<Light>()->intensity, 5);

    builder->buildCharacter();
    EXPECT_FALSE(world.logged("not all bones"));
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
    EXPECT_NEAR(crate->transform()->position().y, 0.5f, 0.03f);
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
    EXPECT_EQ(shortcuts->objectSearchResultList, (List<std::string>{"Left Hand", "Grip"}));
}

}

}
