// A humanoid made in Blender, its bones along the limbs in an A and named as Blender's meta-rig names them, plays the
// game's clips as the game's own figure does.
#include "platform/animation/Humanoid.h"

#include "platform/animation/animationProbes.h"
#include "platform/assets/loading.h"
#include "support/testing.h"
#include <cstring>

namespace Torvane {
namespace {

constexpr std::string_view metarigAvatar = "avatars/blender_metarig";

/// The avatar of the Blender model, less the lines of the bones named.
std::string metarigAvatarWithout(std::initializer_list<std::string_view> bones)
{
    std::string kept;
    for (const std::string_view line : Strings::split(Assets::readFile(fmt::format("{}.yaml", metarigAvatar)), '\n')) {
        const bool dropped = std::ranges::any_of(bones, [&](std::string_view bone) {
            return line.find(fmt::format("[{},", bone)) != std::string_view::npos;
        });
        if (!dropped) kept += fmt::format("{}\n", line);
    }
    return kept;
}

/// What another tool would name a bone of the Blender model: with a prefix, and a space for each underscore.
std::string prefixed(std::string_view name)
{
    std::string spaced(name);
    std::ranges::replace(spaced, '_', ' ');
    return fmt::format("mixamorig:{}", spaced);
}

/// The Blender model with every name in its file prefixed so.
std::string prefixedMetarigModel()
{
    const std::string file = Assets::readFile("models/characters/metarig_humanoid.glb");
    const auto word = [&](size_t at) {
        uint32_t value = 0;
        std::memcpy(&value, file.data() + at, sizeof value);
        return value;
    };
    const uint32_t jsonLength = word(12);
    std::string json = file.substr(20, jsonLength);
    constexpr std::string_view key = R"("name":")";
    for (size_t at = json.find(key); at != std::string::npos; at = json.find(key, at + 1)) {
        const size_t start = at + key.size();
        const size_t end = json.find('"', start);
        const std::string renamed = prefixed(std::string_view(json).substr(start, end - start));
        json.replace(start, end - start, renamed);
    }
    json.resize((json.size() + 3) / 4 * 4, ' ');

    const std::string binary = file.substr(20 + jsonLength);
    std::string out = file.substr(0, 12);
    const auto putWord = [&](size_t at, uint32_t value) { std::memcpy(out.data() + at, &value, sizeof value); };
    putWord(8, static_cast<uint32_t>(12 + 8 + json.size() + binary.size()));
    out += std::string(8, '\0');
    putWord(12, static_cast<uint32_t>(json.size()));
    out.replace(16, 4, "JSON");
    return out + json + binary;
}

/// The avatar of the Blender model for its prefixed names, written as they stand, without quotes.
std::string prefixedMetarigAvatar()
{
    std::string avatar;
    for (const std::string_view line : Strings::split(Assets::readFile(fmt::format("{}.yaml", metarigAvatar)), '\n')) {
        const size_t comma = line.find(", ");
        if (!line.starts_with("  - [") || comma == std::string_view::npos) {
            avatar += fmt::format("{}\n", line);
            continue;
        }
        const size_t close = line.find(']', comma);
        avatar += fmt::format("{}, {}]\n", line.substr(0, comma), prefixed(line.substr(comma + 2, close - comma - 2)));
    }
    return avatar;
}

/// The same clips, played on the game's figure and on the model from Blender, side by side.
class Retargeting : public testing::Test {
protected:
    explicit Retargeting(std::string_view model = "models/characters/metarig_humanoid.glb",
                         std::string_view avatar = metarigAvatar)
    {
        figure = world.build<Animator>(R"(
            model: models/characters/hero.glb
            position: [-2, 0, 0]
            components:
              Animator: {controller: animators/walker, applyRootMotion: true})");
        metarig = world.build<Animator>(fmt::format(R"(
            model: {}
            position: [2, 0, 0]
            components:
              Animator: {{controller: animators/walker, applyRootMotion: true, avatar: {}}})",
                                                    model, avatar));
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

    /// Both stand, walk, and run turning, for 1.3 s each. The root motion carries them alike, scaled by the rig's hip
    /// height over the figure's, and the hips and feet are as high as the figure's for its size. Gives the largest
    /// angle seen between their bones.
    float playAlike(float rigHipsHeight)
    {
        constexpr float figureHipsHeight = 0.98f;
        const float scale = rigHipsHeight / figureHipsHeight;
        float largest = 0;
        for (const auto& [speed, turn] : {std::pair{0.0f, 0.0f}, {1.5f, 0.0f}, {4.2f, 0.6f}}) {
            SCOPED_TRACE(fmt::format("speed {} turn {}", speed, turn));
            for (const Ref<Animator>& animator : {figure, metarig}) {
                animator->setFloat("Speed", speed);
                animator->setFloat("Turn", turn);
            }
            world.run(1.3s);
            largest = std::max(largest, largestDifference());
            const Vec3 figureWent = (figure->transform()->position() - Vec3{-2, 0, 0}) * scale;
            const Vec3 rigWent = metarig->transform()->position() - Vec3{2, 0, 0};
            EXPECT_LT(Vec3::distance(figureWent, rigWent), 0.05f) << toText(figureWent) << toText(rigWent);
            if (speed > 0) EXPECT_GT(figureWent.length(), 1) << "the figure walked";
            for (const HumanBone bone : {HumanBone::hips, HumanBone::leftFoot, HumanBone::rightFoot}) {
                const float figureHeight = figure->boneTransform(bone)->position().y * scale;
                EXPECT_NEAR(metarig->boneTransform(bone)->position().y, figureHeight, 0.05f) << humanBoneName(bone);
            }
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

    // The model's hips stand as high as the figure's.
    playAlike(0.98f);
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
    // Built, it is refused with its file.
    EXPECT_THAT(world.takeFaults(),
                testing::ElementsAre(testing::StartsWith(
                    "models/characters/metarig_humanoid.glb cannot be a character: it has no bone")));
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

// Measured through the root bone, the rooted rig's hips are 0.95 m up; moved down onto the ground, the message gives
// their real height.
TEST(RetargetingFaults, HipsOnTheGroundAreRefusedWithTheirHeightOverTheModelsOrigin)
{
    TestWorld world;
    const Ref<Animator> animator = world.build<Animator>(fmt::format(R"(
        model: models/characters/rooted_rig.glb
        components:
          Animator: {{avatar: {}}}
        children:
          ./spine: {{position: [0, 0, 0.04]}})",
                                                                     metarigAvatar));
    EXPECT_EQ(humanoidFault(*animator), "its hips are 0.04 m over its origin");
    world.takeFaults();
}

// `--check-assets` refuses a model that cannot be mapped under a plain animator too, as a passer-by's, naming its
// file; a creature's animator, whose clips name a head but no hips, is no humanoid's.
TEST(RetargetingFaults, TheAssetCheckRefusesAModelUnderAPlainAnimatorThatCannotBeMapped)
{
    TestWorld world;
    Assets::addFile("templates/t/stroller.yaml", R"(
        children:
          Figure:
            model: models/characters/metarig_humanoid.glb
            components:
              Animator: {controller: animators/walker})");
    Assets::addFile("templates/t/mapped_stroller.yaml", fmt::format(R"(
        children:
          Figure:
            model: models/characters/metarig_humanoid.glb
            components:
              Animator: {{controller: animators/walker, avatar: {}}})",
                                                                    metarigAvatar));
    EXPECT_EQ(Assets::checkAll(), 1);
    EXPECT_THAT(world.takeFaults(),
                testing::ElementsAre(testing::StartsWith(
                    "models/characters/metarig_humanoid.glb cannot be a character: it has no bone for Hips ('Hips'")));
}

// A tool that prefixes every name and writes spaces in them ("mixamorig:upper arm.L") gives a model that maps, walks
// as the figure does, takes templates' children on its bones and makes a character.
TEST_F(Retargeting, AModelWhoseNamesHavePrefixesAndSpacesMapsAndPlays)
{
    Assets::addFile("models/characters/t_prefixed.glb", prefixedMetarigModel());
    Assets::addFile("avatars/t/prefixed.yaml", prefixedMetarigAvatar());
    metarig = world.build<Animator>(R"(
        model: models/characters/t_prefixed.glb
        position: [2, 0, 0]
        components:
          Animator: {controller: animators/walker, applyRootMotion: true, avatar: avatars/t/prefixed}
        children:
          ./RightHand:
            children:
              Grip: {position: [0.085, -0.03, 0]})");
    EXPECT_EQ(humanoidFault(*metarig), "");
    EXPECT_EQ(metarig->boneTransform(HumanBone::leftUpperArm)->name(), "mixamorig:upper arm.L");
    EXPECT_EQ(metarig->transform()->findDescendant("Grip")->parent(), metarig->boneTransform(HumanBone::rightHand));
    for (const Ref<Animator>& animator : {figure, metarig}) animator->setFloat("Speed", 1.5f);
    world.run(1.3s);
    EXPECT_LT(largestDifference(), 3);
    EXPECT_GT(Vec3::distance(metarig->transform()->position(), {2, 0, 0}), 1) << "it walked";

    Assets::addFile("templates/t/prefixed_gunman.yaml",
                    "{extends: ai/gunman, with: {outfit: t_prefixed, avatar: avatars/t/prefixed}}");
    const Ref<SceneObject> gunman = world.build("extends: t/prefixed_gunman");
    EXPECT_THAT(world.takeFaults(), testing::IsEmpty());
    const Ref<Animator> body = gunman->getComponentInChildren<Animator>();
    ASSERT_TRUE(body);
    EXPECT_EQ(body->boneTransform(HumanBone::hips)->name(), "mixamorig:spine");
}

// A rig may lack the chest, the neck and the shoulders. What a clip turns them by is not lost: the chest's goes to
// the spine, whose only child it is, the neck's to the head and a shoulder's to its upper arm, so that every bone
// that the rig has ends up turned as the figure's.
TEST(RetargetingMissingBones, TheTurnOfABoneThatTheRigLacksPassesToTheBoneThatTakesItsPlace)
{
    TestWorld world;
    Assets::addFile("clips/t/twist.yaml", R"(
twist:
  wrap: loop
  length: 1
  tracks:
    Spine:rotation: {0: [0, 10, 0]}
    Chest:rotation: {0: [10, 40, 0]}
    Neck:rotation: {0: [20, -15, 0]}
    RightShoulder:rotation: {0: [0, 0, 25]}
    LeftShoulder:rotation: {0: [0, 20, 0]}
    Head:rotation: {0: 0}
    LeftUpperArm:rotation: {0: 0}
    RightUpperArm:rotation: {0: 0}
    LeftLowerArm:rotation: {0: 0}
    RightLowerArm:rotation: {0: 0}
    LeftHand:rotation: {0: 0}
    RightHand:rotation: {0: 0}
)");
    Assets::addFile("animators/t/twist.yaml", "clips: clips/t/twist\nlayers: {Base: {states: {Twist: twist}}}");
    Assets::addFile("avatars/t/no_chest.yaml", metarigAvatarWithout({"chest"}));
    Assets::addFile("avatars/t/no_upper_bones.yaml",
                    metarigAvatarWithout({"chest", "neck", "leftShoulder", "rightShoulder"}));

    const auto make = [&](std::string_view model, std::string_view avatar) {
        const std::string avatarLine = avatar.empty() ? "" : fmt::format(", avatar: {}", avatar);
        return world.build<Animator>(fmt::format("{{model: models/characters/{}.glb, components: {{Animator: "
                                                 "{{controller: animators/t/twist{}}}}}}}",
                                                 model, avatarLine));
    };
    const Ref<Animator> figure = make("hero", "");
    const std::pair<std::string_view, Ref<Animator>> rigs[] = {
        {"all", make("metarig_humanoid", metarigAvatar)},
        {"no chest", make("metarig_humanoid", "avatars/t/no_chest")},
        {"no chest, neck or shoulders", make("metarig_humanoid", "avatars/t/no_upper_bones")},
    };
    ASSERT_FALSE(rigs[1].second->boneTransform(HumanBone::chest));
    ASSERT_FALSE(rigs[2].second->boneTransform(HumanBone::neck));

    // The head's own axes, taken at rest.
    const auto headAxes = [](const Animator& animator) { return boneAxes(animator, HumanBone::head); };
    const Quat figureHead = headAxes(*figure);
    std::vector<Quat> rigHeads;
    for (const auto& [name, animator] : rigs) rigHeads.push_back(headAxes(*animator));

    world.step(3);
    const auto headTurn = [](const Animator& animator, Quat axes) {
        return animator.transform()->rotation().inverse() * animator.boneTransform(HumanBone::head)->rotation() *
               axes.inverse();
    };
    const auto direction = [](const Animator& animator, HumanBone from, HumanBone to) {
        const Vec3 along = animator.boneTransform(to)->position() - animator.boneTransform(from)->position();
        return animator.transform()->inverseTransformDirection(along).normalized();
    };
    using enum HumanBone;
    constexpr std::pair<HumanBone, HumanBone> lines[] = {{leftUpperArm, rightUpperArm},
                                                         {leftUpperArm, leftLowerArm},
                                                         {rightUpperArm, rightLowerArm},
                                                         {leftLowerArm, leftHand},
                                                         {rightLowerArm, rightHand}};
    EXPECT_GT(Quat::angle(headTurn(*figure, figureHead), Quat::identity), 40) << "the clip turns the head";
    for (size_t rig = 0; rig < std::size(rigs); ++rig) {
        const auto& [name, animator] = rigs[rig];
        EXPECT_LT(Quat::angle(headTurn(*figure, figureHead), headTurn(*animator, rigHeads[rig])), 3) << name;
        for (const auto& [from, to] : lines) {
            // Where the rig has no shoulders, the upper arms turn by their turns where they are.
            if (from == leftUpperArm && to == rightUpperArm && !animator->boneTransform(leftShoulder)) continue;
            EXPECT_LT(Vec3::angle(direction(*figure, from, to), direction(*animator, from, to)), 3)
                << name << ": " << humanBoneName(from) << " to " << humanBoneName(to);
        }
    }
}

/// A rig as another tool writes it (art/blender/exported_rigs.py), beside the game's figure.
struct ExportedRig {
    std::string_view name;
    std::string_view model;
    std::string_view avatar;
    std::string_view hips;  ///< The model's name for the hips.
    float hipsHeight;  ///< Over the ground, in metres: the root motion is scaled by it over the figure's.
};

const ExportedRig exportedRigs[] = {
    // A root bone along the ground, turned -90 degrees about x, with the hips 0.95 m over it.
    {"Rooted", "models/characters/rooted_rig.glb", metarigAvatar, "spine", 0.95f},
    // An armature turned 90 degrees about x and scaled 0.01, its bones in centimetres and their names prefixed.
    {"Converted", "models/characters/converted_rig.glb", "avatars/converted_rig", "mixamorig:Hips", 1.0f},
};

class ExportedRigs : public Retargeting, public testing::WithParamInterface<ExportedRig> {
protected:
    ExportedRigs() : Retargeting(GetParam().model, GetParam().avatar) {}
};

// Whatever stands between the model and its hips, the rig is measured in the model's own axes, and plays the game's
// clips as the figure does: at rest, walking, running and turning, its bones point within 3 degrees of the figure's,
// and the root motion carries both alike.
TEST_P(ExportedRigs, PlayTheClipsAsTheFigureDoes)
{
    const ExportedRig& rig = GetParam();
    EXPECT_EQ(humanoidFault(*metarig), "");
    EXPECT_EQ(metarig->boneTransform(HumanBone::hips)->name(), rig.hips);
    // The bones are in metres, whatever the file's units.
    EXPECT_NEAR(metarig->boneTransform(HumanBone::hips)->localToWorld().lossyScale().x, 1, 1e-3f);

    const float largest = playAlike(rig.hipsHeight);
    // The hands and feet turned as the figure's too, roll and all.
    float largestTurn = 0;
    for (const LimbGoal goal : {LimbGoal::leftHand, LimbGoal::rightHand, LimbGoal::leftFoot, LimbGoal::rightFoot}) {
        const Quat figureGoal = figure->transform()->rotation().inverse() * figure->ikRotation(goal);
        const Quat rigGoal = metarig->transform()->rotation().inverse() * metarig->ikRotation(goal);
        largestTurn = std::max(largestTurn, Quat::angle(figureGoal, rigGoal));
    }
    EXPECT_LT(largestTurn, 3);
    Log::info("{} rig: its bones point within {:.3f} degrees of the figure's, its hands and feet turn within {:.3f}",
              rig.name, largest, largestTurn);
    EXPECT_THAT(world.takeFaults(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, ExportedRigs, testing::ValuesIn(exportedRigs),
                         [](const testing::TestParamInfo<ExportedRig>& info) { return std::string(info.param.name); });

}
}

namespace Torvane {

// A clip of the rig's own, made in Blender, moves its root bone a metre forward while turning it a quarter: the
// character goes and turns so, carried by root motion, and the bone itself stays at rest under the hips.
TEST(RetargetingRootBone, TheRootBonesMotionInTheRigsOwnClipIsTheCharactersRootMotion)
{
    TestWorld world;
    Assets::addFile("animators/t/stride.yaml",
                    "clips: models/characters/rooted_rig.glb\nlayers: {Base: {states: {Stride: stride}}}");
    const Ref<Animator> rig = world.build<Animator>(R"(
        model: models/characters/rooted_rig.glb
        components:
          Animator: {controller: animators/t/stride, applyRootMotion: true, avatar: avatars/blender_metarig})");
    const Ref<Transform> rootBone = rig->transform()->findDescendant("root");
    const Quat rootRest = rootBone->localRotation();
    world.run(1.2s);

    EXPECT_TRUE(isNear(rig->transform()->position(), {0, 0, 1}, 0.05f)) << toText(rig->transform()->position());
    EXPECT_NEAR(Math::abs(rig->transform()->eulerAngles().y - 180), 90, 2) << toText(rig->transform()->eulerAngles());
    EXPECT_TRUE(isNear(rootBone->localPosition(), Vec3::zero, 1e-4f));
    EXPECT_LT(Quat::angle(rootBone->localRotation(), rootRest), 0.1f);
    const Vec3 hips = rig->transform()->inverseTransformPoint(rig->boneTransform(HumanBone::hips)->position());
    EXPECT_TRUE(isNear(hips, {0, 0.95f, 0}, 0.01f)) << toText(hips);
}

}
