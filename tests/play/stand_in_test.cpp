// The humanoid made in Blender (art/blender/metarig_humanoid.py), in the player's place and a gunman's, played by
// keyboard and mouse, gamepad and touch in the Training Ground Stand-in scene.
#include "ai/brain/findObjectivesSystem.h"
#include "character/ragdoll/ragdollActivator.h"
#include "damage/health/health.h"
#include "support/PlaySession.h"
#include "support/testing.h"
#include "weapons/firearms/firing/firearm/playerWeaponSystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {

namespace {

constexpr std::string_view scene = "Training Ground Stand-in";

void snap(const std::string& name)
{
    TestUser::screenshot(name + ".png");
}

class StandIn : public testing::Test, public PlaySession {
protected:
    explicit StandIn(bool phone = false) : PlaySession(60, phone, scene) {}

    Ref<Animator> body() const { return player->animator; }
    Vec3 at() const { return player->playerTransform->position(); }
};

class PhoneStandIn : public StandIn {
protected:
    PhoneStandIn() : StandIn(true) {}
};

}

TEST_F(StandIn, TheBlenderBodyWalksRunsJumpsAndAimsByKeyboardAndMouse)
{
    // The model's own bones, found through the humanoid's names.
    ASSERT_EQ(body()->boneTransform(HumanBone::hips)->name(), "spine");
    ASSERT_EQ(body()->boneTransform(HumanBone::rightHand)->name(), "hand.R");
    expectUpright(*body());

    Vec3 start = at();
    user.keyDown(KeyCode::W);
    world.run(2s);
    EXPECT_GT(Vec3::distance(at(), start), 2.5f) << "walked";
    expectUpright(*body());
    snap("stand_in_running");
    user.keyDown(KeyCode::LeftShift);
    start = at();
    world.run(1s);
    const float sprinted = Vec3::distance(at(), start);
    EXPECT_GT(sprinted, 4.5f) << "sprinted";
    expectUpright(*body());
    user.keyUp(KeyCode::LeftShift);
    user.keyUp(KeyCode::W);
    world.run(1s);

    user.press(KeyCode::Space);
    ASSERT_TRUE(world.runUntil([&] { return !player->playerOnGround; }, 0.5s)) << "jumped";
    float highest = at().y;
    ASSERT_TRUE(world.runUntil(
        [&] {
            highest = std::max(highest, at().y);
            return player->playerOnGround;
        },
        3s));
    EXPECT_GT(highest, 0.4f);
    world.run(1s);
    expectUpright(*body());

    // The pistol drawn and aimed: the gun is in the right hand, as on the game's own figure.
    const Ref<playerWeaponsManager> weapons = player->getComponent<playerWeaponsManager>();
    user.press(KeyCode::H);
    ASSERT_TRUE(world.runUntil([&] { return weapons->isPlayerCarringWeapon(); }, 3s));
    world.run(1s);
    user.keyDown(KeyCode::Mouse1);
    ASSERT_TRUE(world.runUntil([&] { return weapons->aimingInThirdPerson; }, 3s));
    world.run(1s);
    const Ref<Transform> hand = body()->boneTransform(HumanBone::rightHand);
    const Ref<Transform> gun = weapons->getCurrentWeaponSystem()->transform();
    EXPECT_LT(Vec3::distance(gun->position(), hand->position()), 0.35f) << toText(gun->position());
    expectUpright(*body());
    snap("stand_in_aiming");
    user.keyUp(KeyCode::Mouse1);
    EXPECT_TRUE(world.takeFaults().empty());
}

TEST_F(StandIn, TheGamepadsStickWalksIt)
{
    user.plugInGamepad();
    const Vec3 start = at();
    user.moveLeftStick({0, 1});
    world.run(2s);
    user.moveLeftStick({});
    EXPECT_GT(Vec3::distance(at(), start), 2.5f);
    expectUpright(*body());
}

TEST_F(PhoneStandIn, TheTouchStickWalksIt)
{
    const Vec3 start = at();
    const Vec2 thumb{Screen::width() * 0.15f, Screen::height() * 0.3f};
    user.fingerDown(0, thumb);
    for (int frame = 1; frame <= 10; frame++) {
        user.fingerMove(0, thumb + Vec2{0, 90.0f * frame / 10});
        world.step();
    }
    world.run(2s);
    user.fingerUp(0);
    EXPECT_GT(Vec3::distance(at(), start), 2) << toText(at());
    expectUpright(*body());
}

// Beside a barrel at the close combat lot, the player shoots it by the mouse; its blast throws him as a ragdoll, and
// he gets up and walks on.
TEST_F(StandIn, ABarrelThatThePlayerShootsBlowsHimIntoARagdollAndHeGetsUp)
{
    const Ref<ragdollActivator> ragdoll = player->getComponent<ragdollActivator>();
    const Ref<health> ownHealth = player->getComponent<health>();
    const Ref<Transform> barrel = findObject("Lot 6/Barrel")->transform();
    goTo(6, {6.5f, 0, 0.5f});
    world.run(0.5s);
    drawAndAim(KeyCode::Alpha1, "Pistol");
    const bool thrown = world.runUntil(
        [&] {
            if (barrel) aimAt(barrel->position());
            user.press(KeyCode::Mouse0);
            return ragdoll->isRagdollActive();
        },
        10s);
    user.keyUp(KeyCode::Mouse1);
    ASSERT_TRUE(thrown) << "the blast never threw him down";
    EXPECT_FALSE(ownHealth->isDead()) << "health left " << ownHealth->healthAmount;
    world.run(0.2s);
    snap("stand_in_player_thrown");
    world.run(1s);
    snap("stand_in_player_ragdoll");
    ASSERT_TRUE(world.runUntil([&] { return ragdoll->currentState == ragdollActivator::ragdollState::animated; }, 10s))
        << "he never got up";
    world.run(2.5s);
    expectUpright(*body());
    snap("stand_in_player_up");

    const Vec3 start = at();
    user.keyDown(KeyCode::S);
    world.run(2s);
    user.keyUp(KeyCode::S);
    EXPECT_GT(Vec3::distance(at(), start), 1.5f) << "walked back";
    expectUpright(*body());
    EXPECT_TRUE(world.takeFaults().empty());
}

TEST_F(StandIn, TheGunmanInTheSameBodyAimsAndFiresIsBlownDownGetsUpAndDies)
{
    const Ref<SceneObject> gunman = findObject("Stand-ins/Gunman/Character");
    const Ref<Animator> gunmanBody = gunman->getComponent<Animator>();
    ASSERT_EQ(gunmanBody->boneTransform(HumanBone::hips)->name(), "spine");
    // His mesh, a child of its armature beside the bones, is his body, which first person would hide; the player's
    // is the group of his parts.
    EXPECT_EQ(gunman->getComponent<playerController>()->getCharacterMeshGameObject()->name(), "Mannequin Body");
    EXPECT_EQ(player->getCharacterMeshGameObject()->name(), "Body");
    const Ref<health> ownHealth = player->getComponent<health>();
    const Ref<health> gunmanHealth = gunman->getComponent<health>();
    const Ref<playerWeaponSystem> rifle = gunman->getComponent<playerWeaponsManager>()->getWeaponSystemByName("Rifle");
    // His rounds hit, but the player outlasts them while he changes guns.
    ownHealth->maxHealthAmount = ownHealth->healthAmount = 5000;

    // Ten metres before him, in his sight: he draws, aims and fires.
    goTo("Stand-ins/Gunman/Character", {0, 0, 10}, 180);
    world.run(1s);
    snap("stand_in_gunman_spotting");
    ASSERT_TRUE(runUntilFired(*rifle, 10s)) << "he never fired";
    expectUpright(*gunmanBody);
    snap("stand_in_gunman_firing");

    // A grenade from the player's launcher, fired by the mouse onto the road at his feet, blows him into a ragdoll;
    // then he gets up.
    const Ref<ragdollActivator> ragdoll = gunman->getComponent<ragdollActivator>();
    drawAndAim(KeyCode::Alpha5, "Grenade Launcher");
    const Vec3 atHisFeet =
        gunman->transform()->position() + (at() - gunman->transform()->position()).normalized() * 1.5f;
    ASSERT_TRUE(aimAt(atHisFeet));
    user.press(KeyCode::Mouse0);
    ASSERT_TRUE(world.runUntil(
        [&] {
            ownHealth->healthAmount = ownHealth->maxHealthAmount;
            return ragdoll->isRagdollActive();
        },
        4s))
        << "the grenade never threw him down";
    EXPECT_FALSE(gunmanHealth->isDead()) << "health left " << gunmanHealth->healthAmount;
    world.run(0.6s);
    aimAt(gunmanBody->boneTransform(HumanBone::hips)->position());
    snap("stand_in_gunman_ragdoll");
    ASSERT_TRUE(world.runUntil(
        [&] {
            ownHealth->healthAmount = ownHealth->maxHealthAmount;
            return ragdoll->currentState == ragdollActivator::ragdollState::animated;
        },
        10s))
        << "he never got up";
    world.run(2.5s);
    expectUpright(*gunmanBody);
    aimAt(gunmanBody->boneTransform(HumanBone::hips)->position());
    snap("stand_in_gunman_up");
    user.keyUp(KeyCode::Mouse1);
    world.run(1s);  // the view back from the aim, before which a gun is not changed

    // Shot by the player's pistol, by the mouse, he falls dead as a ragdoll.
    drawAndAim(KeyCode::Alpha1, "Pistol");
    const bool died = world.runUntil(
        [&] {
            ownHealth->healthAmount = ownHealth->maxHealthAmount;
            aimAt(gunmanBody->boneTransform(HumanBone::chest)->position());
            user.press(KeyCode::Mouse0);
            return gunmanHealth->isDead();
        },
        30s);
    user.keyUp(KeyCode::Mouse1);
    ASSERT_TRUE(died) << "health left " << gunmanHealth->healthAmount;
    world.run(1.5s);
    EXPECT_TRUE(ragdoll->isRagdollActive() || ragdoll->currentState != ragdollActivator::ragdollState::animated);
    snap("stand_in_gunman_dead");
}

}
