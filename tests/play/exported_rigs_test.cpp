// Humanoids as other tools export them (art/blender/exported_rigs.py), in the player's place and a gunman's in the
// Training Ground Stand-in scene: a Blender rig whose hips hang under a root bone, and a character converted through
// FBX, its armature turned and scaled 0.01 and its names prefixed. Neither has the wardrobe's parts.
#include "ai/brain/findObjectivesSystem.h"
#include "character/ragdoll/ragdollActivator.h"
#include "damage/health/health.h"
#include "inventory/customization/characterAspectCustomizationUISystem.h"
#include "platform/animation/Humanoid.h"
#include "platform/assets/loading.h"
#include "support/PlaySession.h"
#include "support/testing.h"
#include "weapons/firearms/firing/firearm/playerWeaponSystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {

namespace {

struct ExportedBody {
    std::string_view name;
    std::string_view outfit;
    std::string_view avatar;
};

const ExportedBody exportedBodies[] = {
    {"Rooted", "rooted_rig", "avatars/blender_metarig"},
    {"Converted", "converted_rig", "avatars/converted_rig"},
};

constexpr std::string_view wardrobeWarning = "the wardrobe leaves them out";

class ExportedBodies : public testing::TestWithParam<ExportedBody>, public PlaySession {
protected:
    ExportedBodies()
        : PlaySession(60, false, "Training Ground Stand-in", [] {
              const ExportedBody& body = GetParam();
              Assets::addFile("templates/player/stand_in.yaml",
                              fmt::format("{{name: Player, extends: player/player, with: {{outfit: {}, avatar: {}}}}}",
                                          body.outfit, body.avatar));
              Assets::addFile(
                  "templates/ai/gunman_stand_in.yaml",
                  fmt::format("{{name: Gunman, extends: ai/fighting_gunman, with: {{outfit: {}, avatar: {}}}}}",
                              body.outfit, body.avatar));
          })
    {}

    /// Pushes the character over, so that he falls as a ragdoll where the camera looks, and waits until he has got up
    /// again.
    void knockDownAndWaitForHimToGetUp(const Ref<SceneObject>& character, std::string_view who, Vec3 push)
    {
        const Ref<ragdollActivator> ragdoll = character->getComponent<ragdollActivator>();
        ragdoll->pushCharacter(push);
        ASSERT_TRUE(world.runUntil([&] { return ragdoll->isRagdollActive(); }, 1s)) << who << " was never thrown";
        world.run(0.6s);
        TestUser::screenshot(snapName(fmt::format("{}_ragdoll", who)));
        ASSERT_TRUE(
            world.runUntil([&] { return ragdoll->currentState == ragdollActivator::ragdollState::animated; }, 12s))
            << who << " never got up";
        world.run(2.5s);
        TestUser::screenshot(snapName(fmt::format("{}_up", who)));
    }

    std::string snapName(std::string_view what) const
    {
        return fmt::format("exported_rig_{}_{}.png", GetParam().outfit, what);
    }
    Vec3 at() const { return player->playerTransform->position(); }
};

}

// The player in a plain body walks and runs, aims a pistol that sits in his hand, is thrown down as a ragdoll and gets
// up; the gunman in the same body spots him, fires, is thrown down and gets up. The wardrobe's parts, which the body
// lacks, are left out with one warning, and nothing is a fault.
TEST_P(ExportedBodies, PlayAsThePlayerAndAsAGunmanRagdollAndGetUp)
{
    const Ref<Animator> body = player->animator;
    EXPECT_EQ(humanoidFault(*body), "");
    EXPECT_EQ(world.timesLogged(wardrobeWarning), 1);
    expectUpright(*body);

    const Vec3 start = at();
    user.keyDown(KeyCode::W);
    world.run(2s);
    user.keyUp(KeyCode::W);
    EXPECT_GT(Vec3::distance(at(), start), 2.5f) << "walked";
    expectUpright(*body);
    TestUser::screenshot(snapName("walking"));

    const Ref<playerWeaponsManager> weapons = player->getComponent<playerWeaponsManager>();
    drawAndAim(KeyCode::Alpha1, "Pistol");
    world.run(1s);
    const Ref<Transform> hand = body->boneTransform(HumanBone::rightHand);
    const Ref<Transform> gun = weapons->getCurrentWeaponSystem()->transform();
    EXPECT_LT(Vec3::distance(gun->position(), hand->position()), 0.35f) << toText(gun->position());
    TestUser::screenshot(snapName("aiming"));
    user.keyUp(KeyCode::Mouse1);
    world.run(1s);

    // Looking at the ground ahead of him, he is pushed over onto it.
    const Vec3 ahead = player->playerTransform->forward();
    ASSERT_TRUE(aimAt(at() + ahead * 3));
    knockDownAndWaitForHimToGetUp(player->object(), "player", ahead * 4);
    expectUpright(*body);

    // Ten metres before the gunman, in his sight: he draws, aims and fires.
    const Ref<SceneObject> gunman = findObject("Stand-ins/Gunman/Character");
    const Ref<Animator> gunmanBody = gunman->getComponent<Animator>();
    const Ref<health> ownHealth = player->getComponent<health>();
    ownHealth->maxHealthAmount = ownHealth->healthAmount = 5000;
    const Ref<playerWeaponSystem> rifle = gunman->getComponent<playerWeaponsManager>()->getWeaponSystemByName("Rifle");
    goTo("Stand-ins/Gunman/Character", {0, 0, 10}, 180);
    ASSERT_TRUE(runUntilFired(*rifle, 10s)) << "he never fired";
    expectUpright(*gunmanBody);
    TestUser::screenshot(snapName("gunman_firing"));

    // Aimed at by the player, over whose shoulder the camera looks, he is pushed over away from him.
    drawAndAim(KeyCode::Alpha1, "Pistol");
    aimAt(gunmanBody->boneTransform(HumanBone::hips)->position());
    knockDownAndWaitForHimToGetUp(gunman, "gunman", gunman->transform()->forward() * -4);
    user.keyUp(KeyCode::Mouse1);
    ownHealth->healthAmount = ownHealth->maxHealthAmount;
    expectUpright(*gunmanBody);
    // At the wardrobe, its menu offers none of the parts nor the blend shapes that the body lacks.
    const Ref<Transform> garden = findObject("Dressing Wardrobe")->transform()->parent();
    player->playerTransform->setPose(garden->transformPoint({-10, 0, 2}), garden->rotation());
    player->playerCameraTransform->setPose(garden->transformPoint({-10, 0, 2}), garden->rotation());
    player->setPlayerVelocityToZero();
    world.run(0.5s);
    user.press(KeyCode::E);
    world.run(0.8s);
    const Ref<characterAspectCustomizationUISystem> menu =
        findInScene<characterAspectCustomizationUISystem>(Inactive::include);
    ASSERT_TRUE(menu->menuOpened);
    user.click("Aspect Menu/Window/Frame/Tabs/Hair");
    TestUser::screenshot(snapName("wardrobe_hair"));
    const Ref<Transform> frame = findObject("Aspect Menu/Window/Frame")->transform();
    for (const std::string_view option : {"Hair/Short Hair", "Hair/Ponytail", "Hair/Beard", "Looks/Dark Glasses",
                                          "Looks/Backpack", "Build/Heavy/Control", "Face/Smile/Control"}) {
        const Ref<Transform> control = frame->find(option);
        ASSERT_TRUE(control) << option;
        EXPECT_FALSE(control->object()->activeSelf()) << option;
    }
    user.click("Aspect Menu/Window/Frame/Close");
    world.run(0.5s);
    ASSERT_FALSE(menu->menuOpened);

    EXPECT_EQ(world.timesLogged(wardrobeWarning), 1);
    EXPECT_THAT(world.takeFaults(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, ExportedBodies, testing::ValuesIn(exportedBodies),
                         [](const testing::TestParamInfo<ExportedBody>& info) { return std::string(info.param.name); });

}
