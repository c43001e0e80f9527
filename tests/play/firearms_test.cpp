// The shooting range, played by keyboard and mouse in both views: drawing, aiming, firing, reloading, changing,
// holstering, dropping and taking a gun back, with the targets and the ammunition checked after each step.
#include "ai/navigation/AIHealtSliderInfo.h"
#include "camera/rig/playerCamera.h"
#include "character/actions/playerActionSystem.h"
#include "core/utilities/TVN_Utils.h"
#include "damage/applying/applyDamage.h"
#include "damage/display/playerHealthBarManagementSystem.h"
#include "damage/health/health.h"
#include "inventory/manager/inventoryManager.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/LineRenderer.h"
#include "platform/ui/graphics/RawImage.h"
#include "platform/ui/text/Text.h"
#include "play/campaign/crowding.h"
#include "play/campaign/steering.h"
#include "support/PlaySession.h"
#include "support/testing.h"
#include "weapons/firearms/firing/firearm/playerWeaponSystem.h"
#include "weapons/firearms/firing/launchTrayectory.h"
#include "weapons/firearms/firing/weaponShellSystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"
#include "weapons/firearms/presentation/IKWeaponSystem.h"

namespace Torvane {

namespace {

constexpr int rangeLot = 7;

class PlayFirearms : public testing::Test, public PlaySession {
protected:
    PlayFirearms()
    {
        // Stop the targets' health from coming back while they are counted.
        for (const char* name : {"Near Target", "Middle Target", "Far Target"}) {
            const Ref<health> target = findObject(name)->getComponent<health>();
            target->regenerateHealth = false;
        }
    }

    Ref<playerWeaponsManager> hub = player->getComponent<playerWeaponsManager>();
    Ref<health> nearTarget = findObject("Near Target")->getComponent<health>();

    Ref<playerWeaponSystem> gun(std::string_view name) { return hub->getWeaponSystemByName(name); }
    std::string current() const { return hub->getCurrentWeaponName(); }
    bool settled() const { return !hub->currentWeaponIsMoving() && !hub->weaponsAreMoving(); }
    bool drawn() const { return hub->isPlayerCarringWeapon() && settled(); }

    // Faces the near target from the firing line, 6 m away.
    void standAtTheLine() { goTo(rangeLot, {-4.5f, 0, -8}); }

    void switchView()
    {
        user.press(KeyCode::V);
        world.run(0.8s);
    }

    void draw()
    {
        user.press(KeyCode::H);
        ASSERT_TRUE(world.runUntil([&] { return drawn(); }, 3s)) << current();
    }

    // Pictures for a person to look at, when TORVANE_SCREENSHOTS names a folder.
    static void snap(const std::string& name)
    {
        if (const char* folder = std::getenv("TORVANE_SCREENSHOTS"))
            TestUser::screenshot(std::string(folder) + "/" + name + ".png");
    }

    void fire(int shots)
    {
        for (int shot = 0; shot < shots; ++shot) {
            user.press(KeyCode::Mouse0);
            world.run(0.35s);
        }
    }
};

}

TEST_F(PlayFirearms, InFirstPersonEveryStepOfAGunWorksAndTheAmmunitionAddsUp)
{
    standAtTheLine();
    switchView();
    ASSERT_TRUE(hub->firstPersonActive);

    draw();
    EXPECT_TRUE(hub->carryingWeaponInFirstPerson);
    EXPECT_EQ(current(), "Pistol");
    EXPECT_TRUE(hub->weaponsHUD->activeSelf());

    // Three single shots land on the target under the reticle and leave the clip three short.
    playerWeaponSystem& pistol = *gun("Pistol");
    const int reserve = pistol.weaponSettings.remainAmmo;
    const float before = nearTarget->healthAmount;
    fire(3);
    EXPECT_EQ(pistol.getWeaponClipSize(), 9);
    EXPECT_LT(nearTarget->healthAmount, before - 2 * pistol.weaponSettings.projectileDamage + 1);
    EXPECT_EQ(hub->currentWeaponAmmoText->text(), "9/" + toText(reserve));

    // A reload takes three rounds from the reserve.
    user.press(KeyCode::R);
    ASSERT_TRUE(world.runUntil([&] { return !pistol.reloading && pistol.getWeaponClipSize() == 12; }, 4s));
    EXPECT_EQ(pistol.weaponSettings.remainAmmo, reserve - 3);

    // The wheel changes to the gun on the next key, the rifle, which fires while the button is held. The number keys
    // and Q belong to the quick-access bar, which holds no guns here.
    user.scroll(1);
    ASSERT_TRUE(world.runUntil([&] { return current() == "Rifle" && drawn(); }, 4s)) << current();
    playerWeaponSystem& rifle = *gun("Rifle");
    const float beforeBurst = nearTarget->healthAmount;
    user.hold(KeyCode::Mouse0, 0.6s);
    const int fired = rifle.weaponSettings.ammoPerClip - rifle.getWeaponClipSize();
    EXPECT_GE(fired, 3);
    EXPECT_LT(nearTarget->healthAmount, beforeBurst);

    // The next one, then holstered.
    user.scroll(1);
    ASSERT_TRUE(world.runUntil([&] { return current() == "Shotgun" && drawn(); }, 4s)) << current();
    user.press(KeyCode::H);
    ASSERT_TRUE(world.runUntil([&] { return !hub->isUsingWeapons() && settled(); }, 3s));

    // Dropped, the shotgun leaves its pickup and is no longer owned; taken back, it is owned again.
    draw();
    user.press(KeyCode::Backspace);
    world.run(0.5s);
    EXPECT_FALSE(hub->getIKWeaponSystem("Shotgun")->weaponEnabled);
    ASSERT_TRUE(hub->getLastWeaponDroppedObject());
    // The guns live in the inventory: the shotgun leaves it, and taken back by hand it is stored and then equipped.
    const Ref<inventoryManager> inventory = player->getComponent<inventoryManager>();
    EXPECT_EQ(inventory->getInventoryObjectAmountByName("Shotgun"), -1);
    const Vec3 shotgunLying = hub->getLastWeaponDroppedObject()->transform()->position();
    player->playerTransform->setPose(shotgunLying - player->playerTransform->forward() * 0.6f,
                                     player->playerTransform->rotation());
    ASSERT_TRUE(world.runUntil([&] { return settled(); }, 3s));
    world.run(0.5s);
    user.press(KeyCode::E);
    EXPECT_TRUE(world.runUntil([&] { return inventory->getInventoryObjectAmountByName("Shotgun") == 1; }, 3s));
    inventory->equipObjectByName("Shotgun");
    EXPECT_TRUE(hub->getIKWeaponSystem("Shotgun")->weaponEnabled);
    standAtTheLine();

    // The pistol drops as the pistol pickup, which the player takes back by hand.
    ASSERT_TRUE(world.runUntil([&] { return current() == "Sniper Rifle" && drawn(); }, 4s)) << current();
    for (const char* previous : {"Shotgun", "Rifle", "Pistol"}) {
        user.scroll(-1);
        ASSERT_TRUE(world.runUntil([&] { return current() == previous && drawn(); }, 4s)) << current();
    }
    user.press(KeyCode::Backspace);
    world.run(1s);
    ASSERT_FALSE(hub->getIKWeaponSystem("Pistol")->weaponEnabled);
    const Ref<SceneObject> dropped = hub->getLastWeaponDroppedObject();
    ASSERT_TRUE(dropped);
    const Vec3 lying = dropped->transform()->position();
    player->playerTransform->setPose(lying - player->playerTransform->forward() * 0.6f,
                                     player->playerTransform->rotation());
    ASSERT_TRUE(world.runUntil([&] { return settled(); }, 3s));
    world.run(0.5s);
    // Taken back, it waits in the inventory until it is equipped there.
    user.press(KeyCode::E);
    EXPECT_TRUE(world.runUntil([&] { return inventory->getInventoryObjectAmountByName("Pistol") == 1; }, 3s));
    inventory->equipObjectByName("Pistol");
    EXPECT_TRUE(hub->getIKWeaponSystem("Pistol")->weaponEnabled);

    snap("firearms_first_person");
    EXPECT_TRUE(world.takeFaults().empty());
}

TEST_F(PlayFirearms, InThirdPersonAGunIsDrawnAimedFiredChangedAndHolstered)
{
    // Half a metre to the left, so that the over-the-shoulder reticle is on the near target.
    goTo(rangeLot, {-5, 0, -8});
    ASSERT_FALSE(hub->firstPersonActive);

    draw();
    EXPECT_TRUE(hub->carryingWeaponInThirdPerson);

    // Aiming waits for the hands to be on the gun; a press before that is not kept.
    ASSERT_TRUE(world.runUntil([&] { return hub->currentIKWeapon->isWeaponHandsOnPositionToAim(); }, 2s));
    user.keyDown(KeyCode::Mouse1);
    ASSERT_TRUE(world.runUntil([&] { return hub->aimingInThirdPerson; }, 2s));
    world.run(0.5s);
    // Whatever lies under the reticle is what the shots hit.
    const Ref<Transform> view = hub->getMainCameraTransform();
    RaycastHit underReticle;
    ASSERT_TRUE(Physics::raycast(view->position(), view->forward(), underReticle, 50));
    const Ref<health> target = underReticle.collider->getComponentInParent<health>();
    ASSERT_EQ(target, nearTarget) << underReticle.collider->path();
    playerWeaponSystem& pistol = *gun("Pistol");
    const float before = nearTarget->healthAmount;
    fire(2);
    EXPECT_EQ(pistol.getWeaponClipSize(), 10);
    EXPECT_LT(nearTarget->healthAmount, before);
    snap("firearms_third_person");
    user.keyUp(KeyCode::Mouse1);
    world.run(0.5s);
    EXPECT_FALSE(hub->aimingInThirdPerson);

    user.scroll(1);
    ASSERT_TRUE(world.runUntil([&] { return current() == "Rifle" && drawn(); }, 4s)) << current();
    user.press(KeyCode::H);
    ASSERT_TRUE(world.runUntil([&] { return !hub->isUsingWeapons() && settled(); }, 3s));
    EXPECT_TRUE(world.takeFaults().empty());
}

// Each round kicks the gun and shakes the view, and the view settles again once the burst is over: a long burst of the
// rifle, its whole magazine, leaves it on the target, not on the sky.
TEST_F(PlayFirearms, ALongBurstOfTheRifleLeavesTheViewOnTheTarget)
{
    standAtTheLine();
    draw();
    user.press(KeyCode::Alpha2);
    ASSERT_TRUE(world.runUntil([&] { return current() == "Rifle" && drawn(); }, 4s)) << current();
    world.run(0.5s);
    const Ref<Transform> view = hub->getMainCameraTransform();
    const auto elevation = [&] { return Math::asin(Math::clamp(view->forward().y, -1.0f, 1.0f)) * Math::radToDeg; };
    const float before = elevation();

    user.keyDown(KeyCode::Mouse0);
    ASSERT_TRUE(world.runUntil([&] { return gun("Rifle")->getWeaponClipSize() == 0; }, 5s));
    user.keyUp(KeyCode::Mouse0);
    world.run(1.5s);
    snap("rifle_after_burst");
    EXPECT_NEAR(elevation(), before, 1) << "the burst left the view up";
    EXPECT_TRUE(world.takeFaults().empty());
}

// A spent case weighs a few grams: each gun throws it clear of the ejector at a few metres a second, not at the speed
// of a round, which would harm whatever it hits (a car takes damage from a collision that fast).
TEST_F(PlayFirearms, EachGunThrowsItsSpentCasesOutAtAFewMetresASecond)
{
    standAtTheLine();
    switchView();
    draw();
    for (const char* name : {"Pistol", "Rifle", "Shotgun"}) {
        ASSERT_TRUE(world.runUntil([&] { return current() == name && drawn(); }, 4s)) << current();
        playerWeaponSystem& firearm = *gun(name);
        const int loaded = firearm.getWeaponClipSize();
        float fastest = 0;
        user.keyDown(KeyCode::Mouse0);
        for (int frame = 0; frame < 40; ++frame) {
            world.step();
            for (const Ref<weaponShellSystem>& shell : findAllInScene<weaponShellSystem>())
                if (shell->mainRigidbody) fastest = Math::max(fastest, shell->mainRigidbody->velocity().length());
        }
        user.keyUp(KeyCode::Mouse0);
        EXPECT_LT(firearm.getWeaponClipSize(), loaded) << name << " did not fire";
        EXPECT_LT(fastest, 8) << name;
        EXPECT_GT(fastest, 0.5f) << name;
        user.scroll(1);
    }
}

// The homing launcher locks on to the target under the reticle while the trigger is held, and its rocket strikes it
// when the trigger is let go.
TEST_F(PlayFirearms, TheHomingLauncherLocksOnToATargetAndItsRocketStrikesIt)
{
    goTo(rangeLot, {-5, 0, -8});
    user.press(KeyCode::Alpha6);
    world.run(0.2s);
    draw();
    ASSERT_EQ(current(), "Homing Launcher");
    ASSERT_TRUE(world.runUntil([&] { return hub->currentIKWeapon->isWeaponHandsOnPositionToAim(); }, 2s));
    user.keyDown(KeyCode::Mouse1);
    ASSERT_TRUE(world.runUntil([&] { return hub->aimingInThirdPerson; }, 2s));
    world.run(0.5s);

    playerWeaponSystem& launcher = *gun("Homing Launcher");
    const int loaded = launcher.getWeaponClipSize();
    user.keyDown(KeyCode::Mouse0);
    ASSERT_TRUE(world.runUntil([&] { return !launcher.locatedEnemies.empty(); }, 2s)) << "nothing locked on";
    EXPECT_EQ(launcher.locatedEnemies[0]->transform()->parent()->object(), nearTarget->object());
    user.keyUp(KeyCode::Mouse0);
    ASSERT_TRUE(world.runUntil([&] { return nearTarget->healthAmount < 100; }, 3s));
    EXPECT_EQ(launcher.getWeaponClipSize(), loaded - 1);
    user.keyUp(KeyCode::Mouse1);
}

// A target refills by itself in a few steps, each with its one green number, not a number a frame piled over its
// bar; knocked down to nothing, it stands again whole and takes the next shots.
TEST_F(PlayFirearms, AHurtTargetRefillsInAFewNumberedStepsAndStandsAgainWhenKnockedDown)
{
    nearTarget->regenerateHealth = true;
    goTo(rangeLot, {-5, 0, -8});
    draw();
    ASSERT_TRUE(world.runUntil([&] { return hub->currentIKWeapon->isWeaponHandsOnPositionToAim(); }, 2s));
    user.keyDown(KeyCode::Mouse1);
    ASSERT_TRUE(world.runUntil([&] { return hub->aimingInThirdPerson; }, 2s));
    world.run(0.5s);
    fire(2);
    ASSERT_LT(nearTarget->healthAmount, 100);

    // The heal numbers are the green ones among the HUD's damage numbers.
    const Ref<SceneObject> numbers = findObject("Damage Numbers");
    ASSERT_TRUE(numbers);
    const auto healNumbersShown = [&] {
        int shown = 0;
        for (const Ref<Text>& number : numbers->getComponentsInChildren<Text>())
            if (!number->text().empty() && number->color().g > 0.9f && number->color().r < 0.1f) ++shown;
        return shown;
    };
    int most = 0;
    ASSERT_TRUE(world.runUntil(
        [&] {
            most = std::max(most, healNumbersShown());
            return nearTarget->healthAmount >= 100;
        },
        10s));
    // The last step's number rises for a moment after it.
    for (int frame = 0; frame < 20; ++frame) {
        world.step();
        most = std::max(most, healNumbersShown());
    }
    EXPECT_GE(most, 1);
    EXPECT_LE(most, 2);

    // Knocked down, it comes back whole and is hit again.
    nearTarget->healthAmount = 1;
    fire(1);
    ASSERT_TRUE(nearTarget->dead);
    ASSERT_TRUE(world.runUntil([&] { return !nearTarget->dead; }, 6s));
    EXPECT_EQ(nearTarget->healthAmount, 100);
    fire(1);
    EXPECT_LT(nearTarget->healthAmount, 100);
    user.keyUp(KeyCode::Mouse1);
}

// From anywhere along the firing line, looking down the range, the three targets' names and bars stand apart: each
// target's is clear of the others', and of the minimap and the compass over the top of the screen.
TEST_F(PlayFirearms, TheTargetsNamesAndBarsStandApartFromAnywhereOnTheFiringLine)
{
    for (const float behind : {-8.5f, -9.0f, -9.5f})
        for (float along = -6; along <= 6; along += 0.5f) {
            SCOPED_TRACE(fmt::format("{} m along the line, {} m from it", along, behind));
            goTo(rangeLot, {along, 0, behind});
            world.run(0.3s);
            EXPECT_GE(campaign::shownTargetLabels(player->object()).size(), 2);
            EXPECT_THAT(campaign::crowdedTargetLabels(player->object()), testing::IsEmpty());
        }
}

// The range's two captions stand in front of a player at the firing line, on the backstop, and face him: a caption is
// read from its -z side, and one seen from behind reads backwards.
TEST_F(PlayFirearms, TheCaptionsFaceAPlayerAtTheFiringLine)
{
    standAtTheLine();
    const Vec3 eye = player->playerTransform->position() + Vec3(0, 1.6f, 0);
    const Vec3 ahead = player->playerTransform->forward();
    for (const char* name : {"Lot 7/Caption", "Lot 7/Attachments Caption"}) {
        const Ref<Transform> caption = findObject(name)->transform();
        const Vec3 toCaption = caption->position() - eye;
        EXPECT_GT(Vec3::dot(toCaption, ahead), 10) << name << " is not ahead of the line";
        EXPECT_LT(Vec3::dot(caption->forward(), -toCaption), 0) << name << " is seen from behind";
    }
}

// Aimed in third person, the grenade launcher shows its arc and the mark where it lands, drawn by the main camera: the
// weapons camera, which draws the gun's own layer, is off in that view.
TEST_F(PlayFirearms, TheGrenadeLaunchersArcAndLandingMarkShowWhileItIsAimed)
{
    standAtTheLine();
    user.press(KeyCode::Alpha5);
    world.run(0.2s);
    draw();
    ASSERT_EQ(current(), "Grenade Launcher");
    ASSERT_TRUE(world.runUntil([&] { return hub->currentIKWeapon->isWeaponHandsOnPositionToAim(); }, 2s));
    user.keyDown(KeyCode::Mouse1);
    ASSERT_TRUE(world.runUntil([&] { return hub->aimingInThirdPerson; }, 2s));
    world.run(0.5s);
    snap("grenade_launcher_arc");

    const Ref<launchTrayectory> arc = gun("Grenade Launcher")->parable;
    ASSERT_TRUE(arc && arc->parableEnabled);
    ASSERT_TRUE(arc->lineRenderer->enabled());
    ASSERT_TRUE(arc->targetPositionIcon->activeInHierarchy());
    const Camera& view = *hub->getMainCamera();
    EXPECT_TRUE(view.sees(arc->object()->layer())) << "the arc";
    EXPECT_TRUE(view.sees(arc->targetPositionIcon->layer())) << "the landing mark";
    user.keyUp(KeyCode::Mouse1);
}

// The ammunition panel names each gun on one line, the launchers' long names too, and the name starts clear of the
// gun's icon on its left.
TEST_F(PlayFirearms, ThePanelNamesEachGunOnOneLineClearOfItsIcon)
{
    standAtTheLine();
    draw();
    const auto leftAndRight = [](const RectTransform& widget) {
        const auto corners = widget.worldCorners();
        return std::pair{Math::min(corners[0].x, corners[2].x), Math::max(corners[0].x, corners[2].x)};
    };
    for (const char* name :
         {"Pistol", "Rifle", "Shotgun", "Sniper Rifle", "Grenade Launcher", "Homing Launcher", "Laser Rifle"}) {
        ASSERT_TRUE(world.runUntil([&] { return current() == name && drawn(); }, 4s)) << current();
        const Text& label = *hub->currentWeaponNameText;
        ASSERT_EQ(label.text(), name);
        const RectTransform& room = *label.rectTransform();
        const Vec2 wanted = label.preferredSize();
        EXPECT_LE(wanted.y, room.size().y) << name << " takes more than one line";

        // The name is aligned to the right of its rectangle; a canvas unit may be more than a pixel.
        const auto [left, right] = leftAndRight(room);
        const float textLeft = right - wanted.x * (right - left) / room.size().x;
        const float iconRight = leftAndRight(*hub->currentWeaponIcon->rectTransform()).second;
        EXPECT_GT(textLeft, iconRight) << name << " runs over the icon";
        user.scroll(1);
    }
}

// A round that hits a player who aims makes him flinch, but the gun stays up: he fires back as soon as it is over.
TEST_F(PlayFirearms, ARoundThatHitsThePlayerWhileHeAimsLeavesTheGunUp)
{
    goTo(rangeLot, {-5, 0, -8});
    draw();
    ASSERT_TRUE(world.runUntil([&] { return hub->currentIKWeapon->isWeaponHandsOnPositionToAim(); }, 2s));
    user.keyDown(KeyCode::Mouse1);
    ASSERT_TRUE(world.runUntil([&] { return hub->aimingInThirdPerson; }, 2s));
    world.run(0.5s);

    const Ref<health> own = player->getComponent<health>();
    const auto& actions = *player->getComponent<playerActionSystem>();
    const Vec3 chest = player->playerTransform->position() + player->playerTransform->up() * 1.3f;
    const Vec3 ahead = player->playerTransform->forward();
    bool flinched = false;
    // A burst from in front, as a gunman fires.
    for (int round = 0; round < 3; round++) {
        applyDamage::checkHealth({.objectToDamage = player->object(),
                                  .damageAmount = 2,
                                  .direction = -ahead,
                                  .position = chest + ahead * 0.3f,
                                  .searchClosestWeakSpot = true,
                                  .ignoreShield = true});
        world.step();
        flinched = flinched || actions.getCurrentActionName() == "Hit Front";
        world.run(0.3s);
        EXPECT_TRUE(hub->aimingInThirdPerson) << "round " << round;
    }
    EXPECT_TRUE(flinched) << "the hits played no flinch";
    EXPECT_LT(own->getCurrentHealthAmount(), own->getMaxHealthAmount());
    ASSERT_TRUE(world.runUntil([&] { return !player->actionActive; }, 1s));
    world.run(0.2s);
    playerWeaponSystem& pistol = *gun("Pistol");
    const int clip = pistol.getWeaponClipSize();
    fire(2);
    EXPECT_EQ(pistol.getWeaponClipSize(), clip - 2) << "the gun was not up again";
    user.keyUp(KeyCode::Mouse1);
    EXPECT_TRUE(world.takeFaults().empty());
}

namespace {

/// The range on a phone: the same scene, made after the world has been told that it is one.
class PlayFirearmsByTouch : public testing::Test {
protected:
    PlayFirearmsByTouch()
    {
        TestUser::usePhone();
        world.loadScene("Training Ground");
        hub = TVN_Utils::findMainPlayerOnScene()->getComponent<playerWeaponsManager>();
        world.run(0.6s);

        const Ref<Transform> lot = findObject("Lot " + std::to_string(rangeLot))->transform();
        const Vec3 place = lot->transformPoint({-5, 0, -8});
        hub->playerManager->playerTransform->setPose(place, lot->rotation());
        hub->playerManager->playerCameraTransform->setPose(place, lot->rotation());
        world.run(0.2s);
    }

    TestWorld world;
    TestUser user{world};
    Ref<playerWeaponsManager> hub;
};

}

TEST_F(PlayFirearmsByTouch, TheWeaponButtonsDrawAimFireAndReload)
{
    user.click("Touch Buttons/Weapons/Draw Weapon");
    ASSERT_TRUE(world.runUntil([&] { return hub->isPlayerCarringWeapon() && !hub->currentWeaponIsMoving(); }, 3s));
    ASSERT_TRUE(world.runUntil([&] { return hub->currentIKWeapon->isWeaponHandsOnPositionToAim(); }, 2s));

    // Aim is tapped, and the gun stays up while the same thumb taps Shoot; a second tap on Aim lowers it.
    user.fingerDown(0, TestUser::centreOf("Touch Buttons/Weapons/Aim"));
    world.step();
    user.fingerUp(0);
    ASSERT_TRUE(world.runUntil([&] { return hub->aimingInThirdPerson; }, 2s));
    world.run(0.4s);
    playerWeaponSystem& pistol = *hub->getWeaponSystemByName("Pistol");
    const Vec2 shoot = TestUser::centreOf("Touch Buttons/Weapons/Shoot");
    for (int shot = 0; shot < 2; ++shot) {
        user.fingerDown(1, shoot);
        world.step();
        user.fingerUp(1);
        world.run(0.35s);
    }
    EXPECT_EQ(pistol.getWeaponClipSize(), 10);
    EXPECT_TRUE(hub->aimingInThirdPerson) << "the aim dropped with the thumb off its button";
    user.click("Touch Buttons/Weapons/Aim");
    world.run(0.5s);
    EXPECT_FALSE(hub->aimingInThirdPerson);

    user.click("Touch Buttons/Weapons/Reload");
    ASSERT_TRUE(world.runUntil([&] { return !pistol.reloading && pistol.getWeaponClipSize() == 12; }, 4s));

    EXPECT_TRUE(world.takeFaults().empty());
}

// Aiming is finer than the hip by the thumb as well: the same slide across the camera pad turns the view less with the
// aim tapped on.
TEST_F(PlayFirearmsByTouch, AimingTurnsTheViewLessThanTheHipForTheSameSlideOfTheThumb)
{
    user.click("Touch Buttons/Weapons/Draw Weapon");
    ASSERT_TRUE(world.runUntil([&] { return hub->isPlayerCarringWeapon() && !hub->currentWeaponIsMoving(); }, 3s));
    ASSERT_TRUE(world.runUntil([&] { return hub->currentIKWeapon->isWeaponHandsOnPositionToAim(); }, 2s));
    world.run(0.5s);

    const auto heading = [] {
        const Vec3 forward = Camera::main()->transform()->forward();
        return Math::atan2(forward.x, forward.z) * Math::radToDeg;
    };
    // Degrees turned for a thumb that slides 160 pixels to the right across the pad, in ten steps, and comes off.
    const auto turnForASlide = [&] {
        const float before = heading();
        Vec2 thumb = Vec2(Screen::size()) * campaign::padRest;
        user.fingerDown(2, thumb);
        world.step();
        for (int step = 0; step < 10; ++step) {
            thumb.x += 16;
            user.fingerMove(2, thumb);
            world.step();
        }
        user.fingerUp(2);
        world.run(0.6s);
        return Math::abs(Math::deltaAngle(before, heading()));
    };
    const float atTheHip = turnForASlide();
    user.click("Touch Buttons/Weapons/Aim");
    ASSERT_TRUE(world.runUntil([&] { return hub->aimingInThirdPerson; }, 2s));
    world.run(0.5s);
    const float aimed = turnForASlide();
    EXPECT_GT(atTheHip, 1) << "the view did not turn at all";
    EXPECT_LT(aimed, atTheHip * 0.8f) << aimed << " degrees aimed, " << atTheHip << " at the hip";
    EXPECT_TRUE(world.takeFaults().empty());
}

}
