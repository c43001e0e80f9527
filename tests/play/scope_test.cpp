// Looking through a scope, played by keyboard and mouse: in first person the scope's picture alone fills the screen,
// with nothing of the gun drawn over it, and the gun comes back when the aim is let go; in third person the scope
// looks past the player and his rifle.
#include "camera/rig/playerCamera.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/Renderer.h"
#include "support/PlaySession.h"
#include "support/Sightlines.h"
#include "support/testing.h"
#include "weapons/firearms/attachments/weaponAttachmentSystem.h"
#include "weapons/firearms/firing/firearm/playerWeaponSystem.h"
#include "weapons/firearms/firing/simpleSniperSightSystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"
#include "weapons/firearms/presentation/IKWeaponSystem.h"

namespace Torvane {

namespace {

// Plays the sniper scope in first and third person, and the rifle's scope attachment put on and
// taken off. Each test draws a weapon, aims with the right mouse button, and compares the sight's
// state with what the cameras really draw. Tests begin in first person, because the fixture's
// constructor switches the view, and each change is waited for through the weapon manager's or the
// sight's own flags before the next key is pressed.
constexpr int rangeLot = 7;

class PlayScope : public testing::Test, public PlaySession {
protected:
    PlayScope()
    {
        goTo(rangeLot, {-4.5f, 0, -8});
        // V switches between the views; the third person test presses it once more to go back.
        user.press(KeyCode::V);
        world.run(0.8s);
    }

    // These are set after the PlaySession base is built, so the player exists, and before the
    // constructor's body runs.
    Ref<playerWeaponsManager> hub = player->getComponent<playerWeaponsManager>();
    Ref<simpleSniperSightSystem> sight = player->getComponent<simpleSniperSightSystem>();

    // The current weapon's name alone is not enough to wait for, as the weapon may still be moving
    // into the hands.
    bool drawn() const { return hub->isPlayerCarringWeapon() && !hub->currentWeaponIsMoving(); }

    /// The parts of that gun that some camera now draws.
    int partsDrawn(std::string_view name) const
    {
        const Ref<playerWeaponSystem> gun = hub->getWeaponSystemByName(name);
        int drawnParts = 0;
        for (const Ref<Camera>& camera : findAllInScene<Camera>()) {
            // A camera with a target texture draws into that texture and not straight onto the
            // screen, so it does not count.
            if (!camera->isActiveAndEnabled() || camera->targetTexture) continue;
            // A part counts once for each camera that sees its layer, so two cameras seeing five
            // parts give 10. Only zero or more than zero means anything to the tests.
            for (const Ref<Renderer>& part : gun->getComponentsInChildren<Renderer>())
                drawnParts += part->isActiveAndEnabled() && camera->sees(part->object()->layer());
        }
        return drawnParts;
    }

    static void snap(const std::string& name)
    {
        // Pictures are taken only when the environment variable names a folder; otherwise this
        // does nothing.
        if (const char* folder = std::getenv("TORVANE_SCREENSHOTS"))
            TestUser::screenshot(std::string(folder) + "/" + name + ".png");
    }
};

}

TEST_F(PlayScope, TheSniperScopeShowsItsViewAloneAndGivesTheGunBack)
{
    ASSERT_TRUE(hub->firstPersonActive);
    user.press(KeyCode::H);
    ASSERT_TRUE(world.runUntil([&] { return drawn(); }, 3s));
    // One wheel step for each weapon, waiting until it is in hand, so that a step is not made
    // during the change before it.
    for (const char* next : {"Rifle", "Shotgun", "Sniper Rifle"}) {
        user.scroll(1);
        ASSERT_TRUE(world.runUntil([&] { return hub->getCurrentWeaponName() == next && drawn(); }, 4s));
    }
    // Without this count above zero, the zero expected while aiming would prove nothing.
    EXPECT_GT(partsDrawn("Sniper Rifle"), 0);

    user.keyDown(KeyCode::Mouse1);
    ASSERT_TRUE(world.runUntil([&] { return sight->sniperSightActive; }, 2s));
    // The sight's flag comes first; the field of view gets time to settle before it is compared,
    // to within half a degree.
    world.run(0.6s);
    EXPECT_TRUE(sight->sniperSightPanelObject->activeInHierarchy());
    EXPECT_EQ(hub->playerCameraManager->getCurrentStateName(), "Sniper Camera View First Person");
    EXPECT_NEAR(hub->playerCameraManager->getMainCameraCurrentFov(), sight->newCameraFovValue, 0.5f);
    EXPECT_EQ(partsDrawn("Sniper Rifle"), 0);
    snap("scope_first_person");

    user.keyUp(KeyCode::Mouse1);
    ASSERT_TRUE(world.runUntil([&] { return !sight->sniperSightActive; }, 2s));
    world.run(0.6s);
    EXPECT_FALSE(sight->sniperSightPanelObject->activeInHierarchy());
    EXPECT_GT(partsDrawn("Sniper Rifle"), 0);
    EXPECT_TRUE(world.takeFaults().empty());
}

TEST_F(PlayScope, TheSniperScopeInThirdPersonLooksPastThePlayerAndHisRifle)
{
    // Back to third person, since the constructor left the player in first.
    user.press(KeyCode::V);
    ASSERT_TRUE(world.runUntil([&] { return !hub->firstPersonActive; }, 2s));
    world.run(1s);
    user.press(KeyCode::H);
    ASSERT_TRUE(world.runUntil([&] { return drawn(); }, 3s));
    // The number key picks the sniper rifle directly, without stepping through the others.
    user.press(KeyCode::Alpha4);
    ASSERT_TRUE(world.runUntil([&] { return hub->getCurrentWeaponName() == "Sniper Rifle" && drawn(); }, 4s));
    world.run(1s);

    user.keyDown(KeyCode::Mouse1);
    ASSERT_TRUE(world.runUntil([&] { return sight->sniperSightActive; }, 2s));
    world.run(0.8s);
    ASSERT_EQ(hub->playerCameraManager->getCurrentStateName(), "Sniper Camera View Third Person");
    // The scope's circle is about as tall as the screen.
    EXPECT_EQ(Sightlines(*hub->playerCameraManager->getMainCamera(), *player->transform()).pointsMetWithin(0.48f), 0);
    snap("scope_third_person");
    user.keyUp(KeyCode::Mouse1);
    EXPECT_TRUE(world.takeFaults().empty());
}

TEST_F(PlayScope, TheRiflesScopeAttachmentLooksThroughItsScopeUntilItIsTakenOff)
{
    user.press(KeyCode::H);
    ASSERT_TRUE(world.runUntil([&] { return drawn(); }, 3s));
    user.scroll(1);
    ASSERT_TRUE(world.runUntil([&] { return hub->getCurrentWeaponName() == "Rifle" && drawn(); }, 4s));
    const Ref<weaponAttachmentSystem> attachments = hub->getIKWeaponSystem("Rifle")->getWeaponAttachmentSystem();

    // The scope, chosen in the editor by its number key.
    user.press(KeyCode::Y);
    // The attachment key is pressed only once the editor is open and its check of the places has
    // ended.
    ASSERT_TRUE(
        world.runUntil([&] { return attachments->editingAttachments && !attachments->chechAttachmentPlaces; }, 4s));
    user.press(KeyCode::Alpha1);
    world.run(0.2s);
    user.press(KeyCode::Y);
    // Both must end, the editing and the camera's way back, before the player can aim as usual.
    ASSERT_TRUE(world.runUntil([&] { return !hub->editingWeaponAttachments && !attachments->movingCamera; }, 4s));
    world.run(0.5s);
    ASSERT_TRUE(hub->getWeaponSystemByName("Rifle")->usingSight);

    // Aimed, it looks through the scope as the sniper rifle does; let go, the rifle's iron sights are back.
    user.keyDown(KeyCode::Mouse1);
    ASSERT_TRUE(world.runUntil([&] { return sight->sniperSightActive; }, 2s));
    world.run(0.6s);
    EXPECT_TRUE(sight->sniperSightPanelObject->activeInHierarchy());
    EXPECT_EQ(partsDrawn("Rifle"), 0);
    snap("rifle_scope_first_person");
    user.keyUp(KeyCode::Mouse1);
    ASSERT_TRUE(world.runUntil([&] { return !sight->sniperSightActive; }, 2s));
    EXPECT_GT(partsDrawn("Rifle"), 0);

    user.press(KeyCode::Y);
    ASSERT_TRUE(
        world.runUntil([&] { return attachments->editingAttachments && !attachments->chechAttachmentPlaces; }, 4s));
    // The same key that put the scope on takes it off.
    user.press(KeyCode::Alpha1);
    world.run(0.2s);
    user.press(KeyCode::Y);
    ASSERT_TRUE(world.runUntil([&] { return !hub->editingWeaponAttachments && !attachments->movingCamera; }, 4s));
    world.run(0.5s);
    user.keyDown(KeyCode::Mouse1);
    // The wait is for ordinary aiming, as the scope's flag is not expected to rise; the pause
    // after it gives the scope time to appear if it were still fitted.
    ASSERT_TRUE(world.runUntil([&] { return hub->aimingInFirstPerson && drawn(); }, 3s));
    world.run(0.6s);
    EXPECT_FALSE(sight->sniperSightActive);
    user.keyUp(KeyCode::Mouse1);
    EXPECT_TRUE(world.takeFaults().empty());
}

}
