// A humanoid made in Blender, its bones along the limbs in an A and named as Blender's meta-rig names them, plays the
// game's clips as the game's own figure does.
#include "platform/animation/Humanoid.h"
#include "platform/animation/animationProbes.h"
#include "platform/assets/loading.h"
#include "support/testing.h"

namespace Torvane {
namespace {

constexpr std::string_view metarigAvatar = "avatars/blender_metarig";

/// The same clips, played on the game's figure and on the model from Blender, side by side.
class Retargeting : public testing::Test {
protected:
    Retargeting()
    {
        figure = world.build<Animator>(R"(
            model: models/characters/hero.glb
            position: [-2, 0, 0]
            components:
              Animator: {controller: animators/walker, applyRootMotion: true})");
        metarig = world.build<Animator>(fmt::format(R"(
            model: models/characters/metarig_humanoid.glb
            position: [2, 0, 0]
            components:
              Animator: {{controller: animators/walker, applyRootMotion: true, avatar: {}}})",
                                                    metarigAvatar));
    }

    /// Where the bone points, towards the one that gives its direction, in the character's own axes.
    static Vec3 direction(const Animator& animator, HumanBone from, HumanBone to)
    {
        const Vec3 along = animator.boneTransform(to)->position() - animator.boneTransform(from)->position();
        return animator.transform()->inverseTransformDirection(along).normalized();
    }

    /// The largest angle, in degrees, between the two bodies' bones.
    float largestDifference() const
    {
        float largest = 0;
        for (int index = 0; index < humanBoneCount; ++index) {
            const auto bone = static_cast<HumanBone>(index);
            const std::optional<HumanBone> next = directionBone(bone);
            if (!next || !metarig->boneTransform(bone) || !metarig->boneTransform(*next)) continue;
            const float angle = Vec3::angle(direction(*figure, bone, *next), direction(*metarig, bone, *next));
            EXPECT_LT(angle, 3) << humanBoneName(bone);
            largest = std::max(largest, angle);
        }
        return largest;
    }

    TestWorld world;
    Ref<Animator> figure;
    Ref<Animator> metarig;
};

TEST_F(Retargeting, EveryBonePointsAsTheFiguresDoesAtRestWalkingAndTurning)
{
    EXPECT_EQ(boneAxes(*figure, HumanBone::leftUpperArm), Quat::identity);
    EXPECT_NE(boneAxes(*metarig, HumanBone::leftUpperArm), Quat::identity);
    EXPECT_EQ(humanoidFault(*metarig), "");

    for (const auto& [speed, turn] : {std::pair{0.0f, 0.0f}, {1.5f, 0.0f}, {4.2f, 0.6f}}) {
        SCOPED_TRACE(fmt::format("speed {} turn {}", speed, turn));
        for (const Ref<Animator>& animator : {figure, metarig}) {
            animator->setFloat("Speed", speed);
            animator->setFloat("Turn", turn);
        }
        world.run(1.3s);
        largestDifference();
        // The root motion carries both alike: the model's hips stand as high as the figure's.
        const Vec3 figureWent = figure->transform()->position() - Vec3{-2, 0, 0};
        const Vec3 metarigWent = metarig->transform()->position() - Vec3{2, 0, 0};
        EXPECT_LT(Vec3::distance(figureWent, metarigWent), 0.05f) << toText(figureWent) << toText(metarigWent);
        if (speed > 0) EXPECT_GT(figureWent.length(), 1) << "the figure walked";
    }
}

TEST_F(Retargeting, HandsAndFeetAreGoalsInTheHumanoidsAxesAndInverseKinematicsPlacesThem)
{
    const Quat figureHand = boneAxes(*figure, HumanBone::rightHand);
    const Quat metarigHand = boneAxes(*metarig, HumanBone::rightHand);
    world.step(10);
    for (const LimbGoal goal : {LimbGoal::leftHand, LimbGoal::rightHand, LimbGoal::leftFoot, LimbGoal::rightFoot}) {
        const Quat figureGoal = figure->transform()->rotation().inverse() * figure->ikRotation(goal);
        const Quat metarigGoal = metarig->transform()->rotation().inverse() * metarig->ikRotation(goal);
        EXPECT_LT(Quat::angle(figureGoal, metarigGoal), 3) << static_cast<int>(goal);
    }

    // A goal ahead of the chest, the palm down: both hands go there and turn so.
    for (const Ref<Animator>& animator : {figure, metarig}) {
        const Vec3 target = animator->transform()->transformPoint({0.15f, 1.3f, 0.4f});
        const Quat palmDown = animator->transform()->rotation();
        animator->object()->getOrAddComponent<InverseKinematicsProbe>()->action = [animator, target, palmDown] {
            animator->setIKPosition(LimbGoal::rightHand, target);
            animator->setIKPositionWeight(LimbGoal::rightHand, 1);
            animator->setIKRotation(LimbGoal::rightHand, palmDown);
            animator->setIKRotationWeight(LimbGoal::rightHand, 1);
        };
        animator->setFloat("Speed", 0);
    }
    world.step(2);
    for (const auto& [animator, axes] : {std::pair{figure, figureHand}, {metarig, metarigHand}}) {
        const Vec3 target = animator->transform()->transformPoint({0.15f, 1.3f, 0.4f});
        const Ref<Transform> hand = animator->boneTransform(HumanBone::rightHand);
        EXPECT_LT(Vec3::distance(hand->position(), target), 0.01f);
        const Quat asHumanoid = hand->rotation() * axes.inverse();
        EXPECT_LT(Quat::angle(asHumanoid * Quat::euler(0, 90, 0), animator->transform()->rotation()), 1);
    }
}

TEST_F(Retargeting, TemplatesReachTheBonesByTheHumanoidsNamesAndPoseInItsAxes)
{
    const Ref<SceneObject> body = world.build(fmt::format(R"(
        model: models/characters/metarig_humanoid.glb
        components:
          Animator: {{avatar: {}}}
        children:
          ./RightHand:
            children:
              Grip: {{position: [0.085, -0.03, 0], rotation: [0, 0, 30]}}
          ./LeftFoot: {{layer: ragdoll}})",
                                                          metarigAvatar));
    const Ref<Animator> animator = body->getComponent<Animator>();
    const Ref<Transform> hand = animator->boneTransform(HumanBone::rightHand);
    const Ref<Transform> grip = body->transform()->findDescendant("Grip");
    ASSERT_TRUE(grip);
    EXPECT_EQ(grip->parent(), hand);
    EXPECT_EQ(hand->name(), "hand.R");
    EXPECT_EQ(animator->boneTransform(HumanBone::leftFoot)->object()->layer(), Layers::indexOf("ragdoll"));

    // In the humanoid's axes, as the template wrote them.
    const Quat handAxes = hand->rotation() * boneAxes(*animator, HumanBone::rightHand).inverse();
    EXPECT_TRUE(isNear(handAxes.inverse() * (grip->position() - hand->position()), {0.085f, -0.03f, 0}, 1e-4f));
    EXPECT_LT(Quat::angle(handAxes.inverse() * grip->rotation(), Quat::euler(0, 0, 30)), 0.1f);
}

TEST(RetargetingFaults, ABoneTheAvatarMisnamesIsNamedWithTheNearestOfTheModelsBones)
{
    TestWorld world;
    const Ref<Animator> animator = world.build<Animator>(R"(
        model: models/characters/metarig_humanoid.glb
        components:
          Animator:
            avatar: {type: Avatar, bones: [[hips, spine], [spine, spine.001], [head, spine.006], [leftHand, hand.l]]})");
    const std::string fault = humanoidFault(*animator);
    EXPECT_THAT(fault, testing::HasSubstr("LeftHand ('hand.l'; did you mean 'hand.L'?)"));
    EXPECT_THAT(fault, testing::HasSubstr("RightUpperLeg ('RightUpperLeg'"));
    EXPECT_THAT(fault, testing::Not(testing::HasSubstr("Chest")));  // it may be missing
    EXPECT_THAT(fault, testing::Not(testing::HasSubstr("'metarig'")));  // the armature is no bone
}

TEST(RetargetingFaults, ACharacterOfAModelThatCannotBeMappedIsAFaultNamingItsFile)
{
    TestWorld world;
    Assets::addFile("templates/t/misnamed.yaml", R"(
        extends: ai/gunman
        with: {outfit: metarig_humanoid, avatar: {type: Avatar, bones: [[hips, spine]]}})");
    world.build("extends: t/misnamed");
    // The fragments that reach bones the avatar leaves out say so too, each at its line.
    EXPECT_THAT(world.takeFaults(),
                testing::Contains(testing::StartsWith(
                    "models/characters/metarig_humanoid.glb cannot be a character: it has no bone for")));
}

}
}
