// How the shipped guns sit in the player's hands: the hands on their grips and the muzzle along the aim, in both views.
#include "camera/rig/playerCamera.h"
#include "character/ik/IKSystem.h"
#include "damage/health/health.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/MeshRenderer.h"
#include "support/PlaySession.h"
#include "support/TestUser.h"
#include "support/testing.h"
#include "weapons/firearms/firing/firearm/playerWeaponSystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"
#include "weapons/firearms/presentation/IKWeaponSystem.h"
#include "weapons/firearms/presentation/weaponAnimatorSystem.h"

namespace Torvane {

namespace {

// Each test puts a gun into a known state through the weapons manager's own input calls, lets the
// simulated world run until the gun has settled, and then measures transforms against grips,
// sights and the camera. Tests on this fixture share one world and one spawned player, reached
// through hub, and most go through select or drawAndAim. Tests of pairs, layouts and models build
// their own world, and the sprint test plays the scene's player by keys. Order matters throughout:
// first the view, then enabling and choosing the gun, then drawing, then aiming, with time run
// after each change, since a pose measured too early is one still in motion.
class FirearmHolds : public testing::Test {
protected:
    // The scene must be loaded before the player is spawned into it. He stands at z -30, and the
    // tests that put a wall or a dummy before him place it by that figure.
    FirearmHolds()
    {
        world.loadScene("Training Ground");
        // With the scene's player inactive, the spawned one is left to answer the input and to own
        // the camera. The test for null lets a scene without such an object pass through.
        if (const Ref<SceneObject> scenePlayer = findObject("Player")) scenePlayer->setActive(false);
        hub = world.spawn<playerWeaponsManager>("tests/armed_player", {0, 0, -30});
        // The scene's own player is put away, so nothing loads this one's saved guns, which would seat them.
        hub->initializePlayerWeaponsValues();
        // Time for the guns and the camera to take their first poses before a test chooses a gun.
        world.run(0.8s);
    }

    // The callers dereference the result at once, so the name has to be one that the spawned
    // player carries.
    Ref<IKWeaponSystem> weapon(std::string_view name) { return hub->getIKWeaponSystem(name); }

    /// Puts the gun in hand away, chooses that one and draws it.
    void select(std::string_view name)
    {
        // inputDrawWeapon is a toggle: with a gun in hand it puts that gun away. The wait asks for
        // both conditions, because a gun can be out of the hand while it still travels to its
        // place on the body.
        if (hub->isPlayerCarringWeapon()) {
            hub->inputDrawWeapon();
            world.runUntil([&] { return !hub->isPlayerCarringWeapon() && !hub->currentWeaponIsMoving(); }, 3s);
        }
        // With false the gun is only chosen, and the caller draws it with inputDrawWeapon. The
        // tests that pass true wait for the gun to be carried without that call.
        hub->selectWeaponByName(name, false);
        world.run(0.5s);
    }

    // Leaves the gun aimed, so a test of the carried pose has to call setAimWeaponState(false) and
    // let time pass. It can be called for gun after gun, as select first puts away the last one.
    void drawAndAim(std::string_view name)
    {
        // Were the last gun still out, the toggle on the next line would put a gun away instead of
        // drawing one.
        select(name);
        hub->inputDrawWeapon();
        world.runUntil([&] { return hub->isPlayerCarringWeapon() && !hub->currentWeaponIsMoving(); }, 3s);
        hub->setAimWeaponState(true);
        world.run(1.2s);
    }

    /// Metres between a hand's bone and the grip it should hold.
    float handGap(const IKWeaponsPosition& hand) const
    {
        return Vec3::distance(hand.handTransform->position(), hand.position->position());
    }

    /// The middle of a hand's palm: halfway between the wrist's bone and the fingers' one.
    static Vec3 palm(const IKWeaponsPosition& hand)
    {
        const Ref<Transform> wrist = hand.handTransform;
        const Ref<Transform> fingers = wrist->findDescendant(hand.isRightHand() ? "RightFingers" : "LeftFingers");
        return (wrist->position() + fingers->position()) * 0.5f;
    }

    /// Degrees between the muzzle's axis and the line from the muzzle to what the camera looks at.
    float muzzleError(const IKWeaponSystem& gun) const
    {
        const Ref<Transform> muzzle = gun.weaponSystemManager->transform()->findDescendant("Muzzle");
        const Ref<Transform> camera = hub->getMainCameraTransform();
        // The muzzle sits beside the camera's axis, so it is measured toward a point 30 m out and
        // not against the camera's direction. A muzzle 0.2 m off the axis and parallel to it is
        // then about 0.4 degrees out, far inside the limits of 3 and 8 degrees used below.
        const Vec3 aimPoint = camera->position() + camera->forward() * 30;
        return Vec3::angle(muzzle->forward(), aimPoint - muzzle->position());
    }

    // Declared before hub, so it is ready when the constructor's body loads the scene, and it is
    // destroyed after hub.
    TestWorld world;
    Ref<playerWeaponsManager> hub;
};

}

// Both poses are measured with one draw: first aimed, then, after the aim is dropped, carried. The
// muzzle is checked only while aimed, and 8 degrees are allowed here against 3 in first person.
TEST_F(FirearmHolds, InThirdPersonTheHandsHoldTheGripsAndTheMuzzleFollowsTheAim)
{
    for (const char* name : {"Pistol", "Rifle"}) {
        drawAndAim(name);
        const IKWeaponSystem& gun = *weapon(name);
        for (const Shared<IKWeaponsPosition>& hand : gun.thirdPersonWeaponInfo->handsInfo)
            EXPECT_LT(handGap(*hand), 0.03f) << name << " " << hand->Name;
        EXPECT_LT(muzzleError(gun), 8.0f) << name;

        // The gun stays in hand; the next round's select puts it away.
        hub->setAimWeaponState(false);
        world.run(0.8s);
        for (const Shared<IKWeaponsPosition>& hand : gun.thirdPersonWeaponInfo->handsInfo)
            EXPECT_LT(handGap(*hand), 0.03f) << name << " " << hand->Name << " carried";
    }
}

// Measures the palm and not the wrist's bone. handGap compares one bone's position with its
// target, so a hand turned the wrong way about the wrist would pass it, while the palm also
// depends on where the fingers are.
TEST_F(FirearmHolds, InThirdPersonThePistolsGripIsInTheRightPalmWithTheLeftHandAgainstIt)
{
    drawAndAim("Pistol");
    const IKWeaponSystem& pistol = *weapon("Pistol");
    const Ref<Transform> grip = pistol.weaponSystemManager->transform()->findDescendant("Grip");
    // The right palm holds the grip, the left one lies against its other side.
    for (const bool aiming : {true, false}) {
        hub->setAimWeaponState(aiming);
        world.run(1s);
        for (const Shared<IKWeaponsPosition>& hand : pistol.thirdPersonWeaponInfo->handsInfo) {
            const float gap = Vec3::distance(palm(*hand), grip->position());
            EXPECT_LT(gap, hand->isRightHand() ? 0.04f : 0.055f) << hand->Name << " aiming " << aiming;
        }
    }
}

TEST_F(FirearmHolds, InThirdPersonTheLongGunsGripIsInTheRightPalmAndTheForegripOnTheLeft)
{
    // Every gun that shares the rifle's hold; the test player owns only some of them.
    for (const char* name :
         {"Rifle", "Shotgun", "Sniper Rifle", "Grenade Launcher", "Homing Launcher", "Laser Rifle"}) {
        // This comes before drawAndAim, which chooses the gun by name, so that the guns the player
        // does not own can be drawn as well.
        weapon(name)->setWeaponEnabledState(true);
        drawAndAim(name);
        const IKWeaponSystem& gun = *weapon(name);
        const Ref<Transform> body = gun.weaponSystemManager->transform();
        const Ref<Transform> grip = body->findDescendant("Grip");
        const Ref<Transform> foregrip = body->findDescendant("Foregrip");
        for (const bool aiming : {true, false}) {
            hub->setAimWeaponState(aiming);
            world.run(1s);
            for (const Shared<IKWeaponsPosition>& hand : gun.thirdPersonWeaponInfo->handsInfo) {
                // Both hands share the 4 cm limit here, unlike the pistol's, because each has a
                // grip of its own to close round.
                const Ref<Transform> held = hand->isRightHand() ? grip : foregrip;
                EXPECT_LT(Vec3::distance(palm(*hand), held->position()), 0.04f)
                    << name << " " << hand->Name << " aiming " << aiming;
            }
        }
    }
}

TEST_F(FirearmHolds, InFirstPersonTheSightLinesUpWithTheCameraAndTheArmsShow)
{
    // The view is changed before any gun is drawn, and a second is run, so that each gun is drawn
    // straight into its first-person pose.
    hub->playerCameraManager->changeCameraToThirdOrFirstView(true);
    world.run(1s);
    for (const char* name : {"Pistol", "Rifle"}) {
        drawAndAim(name);
        const IKWeaponSystem& gun = *weapon(name);
        // The sight could line up with no arms drawn at all, so their being shown is checked on
        // its own.
        EXPECT_TRUE(gun.firstPersonArms->activeInHierarchy()) << name;
        EXPECT_LT(muzzleError(gun), 3.0f) << name;

        // The sight is on the camera's axis, a hand's breadth below the eye at most.
        const Ref<Transform> camera = hub->getMainCameraTransform();
        // In the camera's space x is sideways, y is up and z is forward. A sight on the axis has x
        // and y near zero however far it is from the eye, so z is not checked.
        const Vec3 sight =
            camera->inverseTransformPoint(gun.weaponSystemManager->transform()->findDescendant("Sight")->position());
        EXPECT_NEAR(sight.x, 0, 0.01f) << name;
        EXPECT_NEAR(sight.y, 0, 0.02f) << name;
        hub->setAimWeaponState(false);
        world.run(0.6s);
    }
}

// The numbers are picked so that the reserve runs out before the magazine is full: three shells
// are fired and two are left, so the reload must end one short of ammoPerClip.
TEST_F(FirearmHolds, TheShotgunPumpsAndReloadsAShellAtATimeFromWhatIsLeft)
{
    hub->playerCameraManager->changeCameraToThirdOrFirstView(true);
    world.run(1s);
    drawAndAim("Shotgun");
    IKWeaponSystem& shotgun = *weapon("Shotgun");
    // A reference, so later reads see what firing and reloading have done to the counts.
    weaponInfo& settings = shotgun.weaponSystemManager->weaponSettings;
    ASSERT_TRUE(shotgun.mainWeaponAnimatorSystem->weaponInFirstPersonStateActive);

    settings.remainAmmo = 2;
    for (int shot = 0; shot < 3; ++shot) {
        // One press and release for each shell: held for two steps so that it is noticed, then 1.2
        // s for the pump before the next press.
        hub->inputHoldOrReleaseShootWeapon(true);
        world.step(2);
        hub->inputHoldOrReleaseShootWeapon(false);
        world.run(1.2s);
    }
    // A copy taken before the reload, to compare with afterwards. The assertion below it catches a
    // press that fired nothing or fired twice, either of which would spoil the count of shells put
    // in.
    const int loaded = settings.clipSize;
    ASSERT_EQ(loaded, settings.ammoPerClip - 3);

    hub->inputReloadWeapon();
    // Checked once early and once late: at 0.3 s the reload must still be going on, and 4 s later
    // both shells must be in and the animator done.
    world.run(0.3s);
    EXPECT_TRUE(shotgun.mainWeaponAnimatorSystem->reloadActive);
    world.run(4s);
    EXPECT_FALSE(shotgun.mainWeaponAnimatorSystem->reloadActive);
    EXPECT_EQ(settings.clipSize, loaded + 2) << "only the two shells in reserve go in";
    EXPECT_EQ(settings.remainAmmo, 0);
}

TEST_F(FirearmHolds, ADrawAlongTheKeepPathEndsInTheHandsAndAKeepPutsTheGunBackOnTheBody)
{
    // Turned off before the gun is chosen and drawn, so that the gun travels along its path
    // instead of jumping into the hand.
    hub->useQuickDrawWeapon = false;
    IKWeaponSystem& rifle = *weapon("Rifle");
    select("Rifle");

    hub->inputDrawWeapon();
    // Both conditions are needed: before the draw begins the gun is not moving either, and while
    // it travels it may already count as carried.
    ASSERT_TRUE(world.runUntil([&] { return rifle.carryingWeapon && !rifle.moving; }, 5s));
    world.run(0.5s);
    const Ref<Transform> gun = rifle.weaponTransform;
    // Local positions are compared, so the check does not depend on where the player stands or
    // which way he faces.
    EXPECT_TRUE(isNear(gun->localPosition(), rifle.thirdPersonWeaponInfo->walkPosition->localPosition(), 0.01f));
    for (const Shared<IKWeaponsPosition>& hand : rifle.thirdPersonWeaponInfo->handsInfo)
        EXPECT_LT(handGap(*hand), 0.03f) << hand->Name;

    hub->inputDrawWeapon();
    ASSERT_TRUE(world.runUntil([&] { return !rifle.carryingWeapon && !rifle.moving; }, 5s));
    // The parent is checked along with the position, since a local position near keepPosition's
    // means the right place on the body only under the right parent.
    EXPECT_EQ(gun->parent(), rifle.weaponSystemManager->weaponSettings.weaponParent);
    EXPECT_TRUE(isNear(gun->localPosition(), rifle.thirdPersonWeaponInfo->keepPosition->localPosition(), 0.01f));
}

TEST_F(FirearmHolds, AShotKicksTheGunBackAndItReturnsUnlessRecoilIsPaused)
{
    drawAndAim("Pistol");
    IKWeaponSystem& pistol = *weapon("Pistol");
    // The settled aim is the baseline for both halves of the test: the first shot must leave it by
    // more than 5 mm and come back, the second, with recoil paused, must stay within those 5 mm.
    const Vec3 aimed = pistol.weaponTransform->localPosition();

    pistol.startRecoil(true);
    // Only three steps, to catch the gun while it is kicked back; after 0.6 s more it must be at
    // rest again.
    world.step(3);
    EXPECT_TRUE(pistol.isWeaponOnRecoil());
    EXPECT_GT(Vec3::distance(pistol.weaponTransform->localPosition(), aimed), 0.005f);
    world.run(0.6s);
    EXPECT_FALSE(pistol.isWeaponOnRecoil());
    EXPECT_TRUE(isNear(pistol.weaponTransform->localPosition(), aimed, 0.005f));

    hub->pauseRecoilOnWeaponActive = true;
    pistol.startRecoil(true);
    world.step(3);
    EXPECT_FALSE(pistol.isWeaponOnRecoil());
    EXPECT_TRUE(isNear(pistol.weaponTransform->localPosition(), aimed, 0.005f));
}

TEST_F(FirearmHolds, AQuickKeepDuringAReloadEndsTheReload)
{
    drawAndAim("Rifle");
    IKWeaponSystem& rifle = *weapon("Rifle");
    rifle.weaponSystemManager->weaponSettings.clipSize = 10;
    hub->inputReloadWeapon();
    world.step(2);
    // Raised by hand, so that the flag is surely up when the gun is put away. Otherwise the check
    // that it is down could pass without the keep having cleared it.
    rifle.reloadingWeapon = true;

    // No time is run between this call and the checks, so the quick keep must do all its work
    // inside the call: end the reload in both systems, drop the carried state and hang the gun on
    // its parent.
    rifle.quickKeepWeaponThirdPerson();
    EXPECT_FALSE(rifle.reloadingWeapon);
    EXPECT_FALSE(rifle.weaponSystemManager->isWeaponReloading());
    EXPECT_FALSE(rifle.carryingWeapon);
    EXPECT_EQ(rifle.weaponTransform->parent(), rifle.weaponSystemManager->weaponSettings.weaponParent);
}

// This needs a player with two pistols, so it repeats the fixture's setting up with another
// template, in the same order.
TEST(FirearmPairs, TwoPistolsTakeOneHandEach)
{
    TestWorld world;
    world.loadScene("Training Ground");
    if (const Ref<SceneObject> scenePlayer = findObject("Player")) scenePlayer->setActive(false);
    const auto hub = world.spawn<playerWeaponsManager>("tests/two_pistol_player", {0, 0, -30});
    hub->initializePlayerWeaponsValues();
    world.run(0.8s);

    // The first name goes to the right hand and the second to the left, as the checks of
    // usingRightHandDualWeapon show.
    hub->changeDualWeapons("Pistol", "Second Pistol");
    world.run(3s);
    const Ref<IKWeaponSystem> right = hub->getIKWeaponSystem("Pistol");
    const Ref<IKWeaponSystem> left = hub->getIKWeaponSystem("Second Pistol");
    ASSERT_TRUE(right->carryingWeapon && left->carryingWeapon);
    EXPECT_TRUE(right->usingRightHandDualWeapon);
    EXPECT_FALSE(left->usingRightHandDualWeapon);
    for (const Ref<IKWeaponSystem>& gun : {right, left}) {
        // In a pair each gun has one holding hand, which dualInfo gives for the side the gun is
        // on. handsInfo, used for single guns, would bring in the other hand, busy with its own
        // pistol.
        const IKWeaponsPosition& hand =
            *gun->thirdPersonWeaponInfo->dualInfo(gun->usingRightHandDualWeapon).holdingHand();
        EXPECT_LT(Vec3::distance(hand.handTransform->position(), hand.position->position()), 0.03f)
            << gun->getWeaponSystemName();
    }
}

TEST(FirearmPairs, EachPistolOfAPairLiesInItsHandsPalmWithTheFingersRoundItsGrip)
{
    TestWorld world;
    world.loadScene("Training Ground");
    if (const Ref<SceneObject> scenePlayer = findObject("Player")) scenePlayer->setActive(false);
    const auto hub = world.spawn<playerWeaponsManager>("tests/two_pistol_player", {0, 0, -30});
    hub->initializePlayerWeaponsValues();
    world.run(0.8s);
    hub->changeDualWeapons("Pistol", "Second Pistol");
    world.run(3s);

    // The left hand holds its pistol as the right one holds its own: the palm on the grip, the fingers forward.
    for (const bool aiming : {true, false}) {
        hub->setAimWeaponState(aiming);
        world.run(1.2s);
        for (const char* name : {"Pistol", "Second Pistol"}) {
            const IKWeaponSystem& gun = *hub->getIKWeaponSystem(name);
            const IKWeaponsPosition& hand =
                *gun.thirdPersonWeaponInfo->dualInfo(gun.usingRightHandDualWeapon).holdingHand();
            const Ref<Transform> wrist = hand.handTransform;
            const Ref<Transform> fingers = wrist->findDescendant(hand.isRightHand() ? "RightFingers" : "LeftFingers");
            const Ref<Transform> grip = gun.weaponSystemManager->transform()->findDescendant("Grip");
            const Vec3 palm = (wrist->position() + fingers->position()) * 0.5f;
            EXPECT_LT(Vec3::distance(palm, grip->position()), 0.04f) << name << " aiming " << aiming;
            // The direction from wrist to fingers is turned into the grip's space, where z points
            // along the gun. A palm could be on the grip with the fingers pointing back or down;
            // the 30 degree limit rules that out.
            const Vec3 pointing = grip->inverseTransformDirection(fingers->position() - wrist->position());
            EXPECT_LT(Vec3::angle(pointing, {0, 0, 1}), 30.0f) << name << " aiming " << aiming;
        }
    }
}

TEST(FirearmPairs, InFirstPersonTheHandOnEachPistolIsInThePictureAloneOrInPairs)
{
    TestWorld world;
    world.loadScene("Training Ground");
    if (const Ref<SceneObject> scenePlayer = findObject("Player")) scenePlayer->setActive(false);
    const auto hub = world.spawn<playerWeaponsManager>("tests/two_pistol_player", {0, 0, -30});
    hub->initializePlayerWeaponsValues();
    world.run(0.8s);
    hub->playerCameraManager->changeCameraToThirdOrFirstView(true);
    world.run(1s);
    const Ref<Camera> weaponsCamera =
        hub->getMainCameraTransform()->findDescendant("Weapons Camera")->getComponent<Camera>();

    // The first-person arms' palm reaches 4.75 cm below the middle of the grip (art/weapons/arms.py): the whole hand
    // should be above the foot of the picture, not only the gun.
    const auto handInPicture = [&](const IKWeaponSystem& gun, std::string_view when) {
        const Ref<Transform> grip = gun.weaponSystemManager->transform()->findDescendant("Grip");
        // The offset is taken in the grip's space, so it tilts with the gun. In the picture's
        // coordinates 0 is the left edge or the foot and 1 the right edge or the top, so the
        // limits below keep the hand 5% from either side.
        const Vec3 palmFoot = weaponsCamera->worldToViewportPoint(grip->transformPoint({0, -0.0475f, 0}));
        EXPECT_GT(palmFoot.y, 0.0f) << gun.getWeaponSystemName() << " " << when;
        EXPECT_GT(palmFoot.x, 0.05f) << gun.getWeaponSystemName() << " " << when;
        EXPECT_LT(palmFoot.x, 0.95f) << gun.getWeaponSystemName() << " " << when;
    };
    hub->selectWeaponByName("Pistol", false);
    world.run(0.5s);
    hub->inputDrawWeapon();
    world.run(2s);
    ASSERT_TRUE(hub->isPlayerCarringWeapon());
    handInPicture(*hub->getIKWeaponSystem("Pistol"), "carried");

    // The pair is taken with the single pistol still in hand, so this also covers the change from
    // one gun to two.
    hub->changeDualWeapons("Pistol", "Second Pistol");
    world.run(3s);
    // Without this, a change that failed would leave one pistol out and the pair's check would say
    // little.
    ASSERT_TRUE(hub->usingDualWeapon);
    for (const char* name : {"Pistol", "Second Pistol"})
        handInPicture(*hub->getIKWeaponSystem(name), "carried as a pair");
}

TEST_F(FirearmHolds, InFirstPersonTheLongGunsAreCarriedWithTheirHandsInThePicture)
{
    hub->playerCameraManager->changeCameraToThirdOrFirstView(true);
    world.run(1s);
    const Ref<Camera> weaponsCamera =
        hub->getMainCameraTransform()->findDescendant("Weapons Camera")->getComponent<Camera>();

    // The middles of the first-person arms' palms, from the grips they close round (art/weapons/arms.py): every gun
    // shows the hand under its foregrip, and the launchers, whose grips lie close behind it, the one on the grip too.
    const Vec3 rightPalm{0.009f, -0.005f, -0.012f}, leftPalm{-0.021f, -0.04f, -0.012f};
    // Takes the palm's place as an offset in the space of the grip or foregrip, so one pair of
    // constants serves all six guns.
    const auto inPicture = [&](Ref<Transform> place, Vec3 palm, std::string_view what) {
        const Vec3 seen = weaponsCamera->worldToViewportPoint(place->transformPoint(palm));
        EXPECT_GT(seen.y, 0.1f) << what;
        EXPECT_GT(seen.x, 0.05f) << what;
        EXPECT_LT(seen.x, 0.95f) << what;
    };
    for (const char* name :
         {"Rifle", "Shotgun", "Sniper Rifle", "Grenade Launcher", "Homing Launcher", "Laser Rifle"}) {
        weapon(name)->setWeaponEnabledState(true);
        drawAndAim(name);
        hub->setAimWeaponState(false);
        world.run(1s);
        const Ref<Transform> body = weapon(name)->weaponSystemManager->transform();
        inPicture(body->findDescendant("Foregrip"), leftPalm, std::string(name) + " left hand");
        // Picks the Grenade Launcher and the Homing Launcher; for the other four guns only the
        // hand under the foregrip has to be seen.
        if (std::string_view(name).ends_with("Launcher"))
            inPicture(body->findDescendant("Grip"), rightPalm, std::string(name) + " right hand");
    }
}

TEST(FirearmPairs, InFirstPersonEachPistolOfAPairDipsAsItReloadsAndComesBack)
{
    TestWorld world;
    world.loadScene("Training Ground");
    if (const Ref<SceneObject> scenePlayer = findObject("Player")) scenePlayer->setActive(false);
    const auto hub = world.spawn<playerWeaponsManager>("tests/two_pistol_player", {0, 0, -30});
    hub->initializePlayerWeaponsValues();
    world.run(0.8s);
    hub->playerCameraManager->changeCameraToThirdOrFirstView(true);
    world.run(1s);
    hub->changeDualWeapons("Pistol", "Second Pistol");
    world.run(3s);
    ASSERT_TRUE(hub->usingDualWeapon);

    // What is followed for each pistol during the reload: its resting place and the lowest height
    // it has reached so far.
    struct Watched {
        Ref<IKWeaponSystem> gun;
        Ref<Transform> walk;
        float lowest;
    };
    std::vector<Watched> pair;
    for (const char* name : {"Pistol", "Second Pistol"}) {
        const Ref<IKWeaponSystem> gun = hub->getIKWeaponSystem(name);
        // Both magazines are left part empty so that both pistols reload. Each should end with 12,
        // which is 7 rounds more.
        gun->weaponSystemManager->weaponSettings.clipSize = 5;
        // The resting place comes from the pair's own settings for that hand, not from the single
        // gun's walkPosition.
        const Ref<Transform> walk = gun->firstPersonWeaponInfo->dualInfo(gun->usingRightHandDualWeapon).walkPosition;
        pair.push_back({gun, walk, walk->localPosition().y});
    }
    hub->inputReloadWeapon();
    // The condition also does the measuring: each time it is asked, it samples the height of both
    // pistols. It must therefore go through the whole pair and not stop at the first one still
    // reloading. The reload has to have begun by the first sample, or the wait ends at once with
    // no dip recorded.
    world.runUntil(
        [&] {
            bool reloading = false;
            for (Watched& each : pair) {
                each.lowest = std::min(each.lowest, each.gun->weaponTransform->localPosition().y);
                reloading =
                    reloading || each.gun->reloadingWeapon || each.gun->weaponSystemManager->isWeaponReloading();
            }
            return !reloading;
        },
        4s);
    world.run(0.5s);
    for (const Watched& each : pair) {
        const std::string name = each.gun->getWeaponSystemName();
        EXPECT_EQ(each.gun->weaponSystemManager->weaponSettings.clipSize, 12) << name;
        // A pistol resting at a height of -0.20 has to have been below -0.25 at some sample, and
        // be back within 1 cm of its rest half a second after the reload.
        EXPECT_LT(each.lowest, each.walk->localPosition().y - 0.05f) << name << ": the pistol dips out of the way";
        EXPECT_TRUE(isNear(each.gun->weaponTransform->localPosition(), each.walk->localPosition(), 0.01f)) << name;
    }
}

TEST_F(FirearmHolds, InFirstPersonTheGunStrikesWhatIsInFrontAndComesBack)
{
    hub->playerCameraManager->changeCameraToThirdOrFirstView(true);
    world.run(1s);
    // The dummy stands 1.1 m ahead of the player, within the blow's reach, and is turned to face
    // him.
    const auto dummy = world.spawn<health>("melee/training_dummy", {0, 0, -28.9f}, Quat::euler(0, 180, 0));
    drawAndAim("Rifle");
    hub->setAimWeaponState(false);
    world.run(0.6s);
    IKWeaponSystem& rifle = *weapon("Rifle");
    const Vec3 carried = rifle.weaponTransform->localPosition();

    hub->inputWeaponMeleeAttack();
    // One step is enough for the blow to count as begun. The hit must land within the next 0.3 s,
    // and 0.7 s after that the gun must be back where it was carried.
    world.step();
    EXPECT_TRUE(rifle.isMeleeAtacking());
    world.run(0.3s);
    EXPECT_LT(dummy->getCurrentHealthAmount(), 100);
    world.run(0.7s);
    EXPECT_FALSE(rifle.isMeleeAtacking());
    EXPECT_TRUE(isNear(rifle.weaponTransform->localPosition(), carried, 0.01f));
}

TEST_F(FirearmHolds, AimedAtAWallCloseByTheGunRisesAndCannotFireUntilTheWallIsGone)
{
    drawAndAim("Rifle");
    IKWeaponSystem& rifle = *weapon("Rifle");
    // Nothing may be detected before the wall is there, or the check after it is built would prove
    // nothing.
    ASSERT_FALSE(rifle.isWeaponSurfaceDetected());

    // A collider alone, 0.2 m thick with its middle 0.7 m ahead, so its near face is 0.6 m from
    // the player. It reaches from the ground to 3 m up.
    const auto wall = world.build("{position: [0, 1.5, -29.3], components: {BoxCollider: {size: [4, 3, 0.2]}}}");
    world.run(1s);
    EXPECT_TRUE(rifle.isWeaponSurfaceDetected());
    EXPECT_FALSE(rifle.weaponCanFire());
    // The aim is still on, yet the gun must have left its aimed pose for the one kept for
    // surfaces.
    EXPECT_TRUE(isNear(rifle.weaponTransform->localPosition(),
                       rifle.thirdPersonWeaponInfo->surfaceCollisionPosition->localPosition(), 0.01f));

    destroy(wall);
    world.run(1s);
    EXPECT_FALSE(rifle.isWeaponSurfaceDetected());
    EXPECT_TRUE(rifle.weaponCanFire());
}

TEST_F(FirearmHolds, InFirstPersonAGunHeldUpToAWallIsLoweredOutOfTheView)
{
    hub->playerCameraManager->changeCameraToThirdOrFirstView(true);
    world.run(1s);
    const Ref<Camera> weaponsCamera =
        hub->getMainCameraTransform()->findDescendant("Weapons Camera")->getComponent<Camera>();
    // Its near face is 0.45 m from the player, closer than in the third-person test. It is built
    // once before the loop, so each gun is drawn with the wall already there.
    const auto wall = world.build("{position: [0, 1.5, -29.45], components: {BoxCollider: {size: [4, 3, 0.2]}}}");
    for (const char* name :
         {"Pistol", "Rifle", "Shotgun", "Sniper Rifle", "Grenade Launcher", "Homing Launcher", "Laser Rifle"}) {
        weapon(name)->setWeaponEnabledState(true);
        drawAndAim(name);
        hub->setAimWeaponState(false);
        world.run(1s);
        IKWeaponSystem& gun = *weapon(name);
        // Stops the test when the wall was not noticed, since the muzzle's height would then tell
        // nothing of the lowered pose.
        ASSERT_TRUE(gun.isWeaponSurfaceDetected()) << name;

        // Its muzzle dipped under the middle of the picture, not raised across it in front of the eyes.
        const Ref<Transform> body = gun.weaponSystemManager->transform();
        EXPECT_LT(weaponsCamera->worldToViewportPoint(body->findDescendant("Muzzle")->position()).y, 0.35f) << name;
    }
    destroy(wall);
}

TEST_F(FirearmHolds, AQuickDrawKeepGunGoesStraightIntoTheDrawingHandAndBack)
{
    hub->useQuickDrawWeapon = false;
    IKWeaponSystem& rifle = *weapon("Rifle");
    // With the manager's quick draw off, it is the gun's own setting that must send it straight to
    // the hand. It is set before the gun is chosen and drawn.
    rifle.thirdPersonWeaponInfo->useQuickDrawKeepWeapon = true;
    select("Rifle");

    hub->inputDrawWeapon();
    ASSERT_TRUE(world.runUntil([&] { return rifle.carryingWeapon && !rifle.moving; }, 5s));
    world.run(0.5s);
    for (const Shared<IKWeaponsPosition>& hand : rifle.thirdPersonWeaponInfo->handsInfo)
        EXPECT_LT(handGap(*hand), 0.03f) << hand->Name;

    hub->inputDrawWeapon();
    ASSERT_TRUE(world.runUntil([&] { return !rifle.carryingWeapon && !rifle.moving; }, 5s));
    EXPECT_EQ(rifle.weaponTransform->parent(), rifle.weaponSystemManager->weaponSettings.weaponParent);
}

TEST_F(FirearmHolds, AFirstPersonReloadDipsTheGunAlongItsPathAndBringsItBack)
{
    hub->playerCameraManager->changeCameraToThirdOrFirstView(true);
    world.run(1s);
    // The rifle's hold, and the launchers' own carry over it.
    for (const char* name : {"Rifle", "Grenade Launcher", "Homing Launcher"}) {
        IKWeaponSystem& gun = *weapon(name);
        gun.setWeaponEnabledState(true);
        drawAndAim(name);
        hub->setAimWeaponState(false);
        world.run(0.8s);
        const Ref<Transform> walk = gun.firstPersonWeaponInfo->walkPosition;
        // An empty magazine, so that the reload has something to do whatever the gun's clip holds.
        gun.weaponSystemManager->weaponSettings.clipSize = 0;

        hub->inputReloadWeapon();
        float lowest = walk->localPosition().y;
        world.runUntil(
            [&] {
                // Sampled inside the wait's condition, because the dip is over by the time the
                // wait ends.
                lowest = std::min(lowest, gun.weaponTransform->localPosition().y);
                return !gun.reloadingWeapon;
            },
            5s);
        world.run(0.5s);
        EXPECT_LT(lowest, walk->localPosition().y - 0.05f) << name << ": the gun dips out of the way";
        EXPECT_TRUE(isNear(gun.weaponTransform->localPosition(), walk->localPosition(), 0.01f)) << name;
        // The rotation is checked too: a gun can be back in its place and still be tilted from the
        // dip.
        EXPECT_TRUE(isNear(gun.weaponTransform->localRotation(), walk->localRotation(), 3)) << name;
    }
}

TEST_F(FirearmHolds, UnderFullBodyAwarenessTheCarriedGunTakesItsHoldsPreset)
{
    drawAndAim("Rifle");
    // The offset compared below is the carried gun's, so the aim has to be off first.
    hub->setAimWeaponState(false);
    world.run(0.6s);
    IKWeaponSystem& rifle = *weapon("Rifle");
    const Ref<Transform> pivot = hub->getMainCameraTransform();

    hub->setFullBodyAwarenessActiveState(true, false, pivot);
    world.run(1s);
    ASSERT_TRUE(rifle.fullBodyAwarenessActive);
    EXPECT_TRUE(rifle.overrideFBAValuesForOffset);
    // FBAWalkPositionOffset is a position in itself, not a transform as walkPosition is, so it is
    // compared with the gun's local position directly.
    EXPECT_TRUE(
        isNear(rifle.weaponTransform->localPosition(), rifle.thirdPersonWeaponInfo->FBAWalkPositionOffset, 0.01f));

    // Switching back must undo it all: the gun returns to the ordinary carried place, with nothing
    // left of the preset.
    hub->setFullBodyAwarenessActiveState(false, false, pivot);
    world.run(1s);
    EXPECT_FALSE(rifle.fullBodyAwarenessActive);
    EXPECT_TRUE(isNear(rifle.weaponTransform->localPosition(),
                       rifle.thirdPersonWeaponInfo->walkPosition->localPosition(), 0.01f));
}

// Checks the layouts' figures alone, with no player, hands or movement, so the limit can be 2 mm
// where the tests in play allow 1 to 2 cm. When this passes and a first-person test fails, the
// fault lies in the motion and not in the measures.
TEST(FirearmLayouts, EveryGunsMeasuresPutItsSightOnTheAxisOfItsFirstPersonAim)
{
    TestWorld world;
    for (const char* gun :
         {"pistol", "rifle", "shotgun", "sniper_rifle", "grenade_launcher", "homing_launcher", "laser_rifle"}) {
        const auto presentation = world.spawn<IKWeaponSystem>(std::string("weapons/firearms/") + gun);
        world.step();
        const Ref<Transform> aim = presentation->firstPersonWeaponInfo->aimPosition;
        const Ref<Transform> firing = presentation->weaponSystemManager->transform();
        // The parent is set first, as the local pose on the next line counts from it. The gun then
        // stands exactly in its aimed pose without being drawn.
        firing->setParent(aim->parent());
        firing->setLocalPose(aim->localPosition(), aim->localRotation());

        // The first-person poses are in the camera's space, so the sight should sit on its axis.
        const Vec3 sight = aim->parent()->inverseTransformPoint(firing->findDescendant("Sight")->position());
        EXPECT_NEAR(sight.x, 0, 0.002f) << gun;
        EXPECT_NEAR(sight.y, 0, 0.002f) << gun;
        EXPECT_GT(sight.z, 0.1f) << gun;
        destroy(presentation->object());
    }
}

// Sprinting needs real keys and the scene's own player, so this builds on PlaySession, which
// supplies player, user, world and goTo, instead of the fixture above.
class FirearmSprint : public testing::Test, public PlaySession {};

TEST_F(FirearmSprint, InFirstPersonEveryGunStaysInThePictureWhileThePlayerSprints)
{
    const auto hub = player->getComponent<playerWeaponsManager>();
    hub->playerCameraManager->changeCameraToThirdOrFirstView(true);
    world.run(1s);
    const Ref<Camera> weaponsCamera =
        hub->getMainCameraTransform()->findDescendant("Weapons Camera")->getComponent<Camera>();
    for (const char* name :
         {"Pistol", "Rifle", "Shotgun", "Sniper Rifle", "Grenade Launcher", "Homing Launcher", "Laser Rifle"}) {
        IKWeaponSystem& gun = *hub->getIKWeaponSystem(name);
        gun.setWeaponEnabledState(true);
        // The last gun is put away by hand, as FirearmHolds' select is not at hand here.
        if (hub->isPlayerCarringWeapon()) {
            hub->inputDrawWeapon();
            world.runUntil([&] { return !hub->isPlayerCarringWeapon() && !hub->currentWeaponIsMoving(); }, 3s);
        }
        hub->selectWeaponByName(name, true);
        ASSERT_TRUE(world.runUntil([&] { return gun.carryingWeapon && !gun.moving; }, 4s)) << name;
        // Each gun's run starts again from the same place, so the player does not get farther
        // along the scene with every gun.
        goTo(1, {0, 0, 0});
        user.keyDown(KeyCode::LeftShift);
        user.keyDown(KeyCode::W);
        world.run(1.2s);
        // If he were only walking, the gun would be in its carried pose and the checks of the
        // picture would pass for the wrong reason.
        ASSERT_TRUE(player->running) << name;

        // Lowered and turned across the body, but in sight: the muzzle well above the foot of the picture, and the
        // pistol's hand on its grip.
        const Ref<Transform> body = gun.weaponSystemManager->transform();
        const Vec3 muzzle = weaponsCamera->worldToViewportPoint(body->findDescendant("Muzzle")->position());
        EXPECT_GT(muzzle.y, 0.1f) << name;
        EXPECT_GT(muzzle.x, 0.1f) << name;
        EXPECT_LT(muzzle.x, 0.9f) << name;
        if (std::string_view(name) == "Pistol")
            EXPECT_GT(weaponsCamera->worldToViewportPoint(body->findDescendant("Grip")->position()).y, 0.05f);
        // The keys are let go before the next round, so that the next gun is not drawn on the run.
        user.keyUp(KeyCode::LeftShift);
        user.keyUp(KeyCode::W);
        world.run(0.6s);
    }
}

TEST(FirearmLook, TheFirstPersonHandIsWiderThanTheGripItHolds)
{
    TestWorld world;
    // How far to each side a model reaches with the faces that cross the height of a closed hand in the back half of
    // the grip (the knuckles lie in front of it), in the space of the model's root.
    const auto sideways = [&](std::string_view model) {
        // Starts the wrong way round, left at 1 and right at -1, so that the first face found sets
        // both. If no face is found these values stay and the checks below fail, for the grip and
        // for the hands alike.
        std::pair<float, float> reach{1, -1};
        const Ref<SceneObject> built = world.build("model: " + std::string(model));
        for (const Ref<MeshRenderer>& part : built->getComponentsInChildren<MeshRenderer>()) {
            const MeshData& data = part->mesh()->data();
            for (size_t corner = 0; corner + 2 < data.triangles.size(); corner += 3) {
                Vec3 low = Vec3::one * 1e6f, high = Vec3::one * -1e6f;
                for (size_t i = corner; i < corner + 3; ++i) {
                    // From the part's space to the world's and on to the root's, so that parts
                    // placed or turned within the model are measured on one scale.
                    const Vec3 point = built->transform()->inverseTransformPoint(
                        part->transform()->transformPoint(data.vertices[data.triangles[i]]));
                    low = Vec3::min(low, point);
                    high = Vec3::max(high, point);
                }
                // In height and depth a face needs only to overlap the band, but sideways it must
                // lie wholly within 5 cm of the middle. A face from y 0.02 to 0.06 counts; one
                // that reaches x 0.06 does not.
                if (high.y > -0.04f && low.y < 0.03f && high.z > -0.045f && low.z < 0 && low.x > -0.05f &&
                    high.x < 0.05f)
                    reach = {std::min(reach.first, low.x), std::max(reach.second, high.x)};
            }
        }
        destroy(built);
        return reach;
    };
    // The grip is measured first and must reach at least 1 cm to each side, which shows that faces
    // of it were found before the hands are compared with it.
    const auto [gripLeft, gripRight] = sideways("models/weapons/pistol.glb");
    ASSERT_LT(gripLeft, -0.01f);
    ASSERT_GT(gripRight, 0.01f);

    // Seen from behind and above, as the camera sees it, no side of the grip shows through the hand.
    EXPECT_LT(sideways("models/weapons/arm_pistol_right.glb").first, gripLeft);
    // Each hand is checked on the side away from its own arm: the right hand's model to the left
    // of the grip, the left hand's to the right.
    EXPECT_GT(sideways("models/weapons/arm_pistol_left.glb").second, gripRight);
}

TEST(FirearmLook, AGunWithAGlassSightIsAimedThroughItsGlass)
{
    TestWorld world;
    // The glass of the art's palette, #6fa9cf; its faces, in the space of the model's root.
    const Color glass{0x6f / 255.0f, 0xa9 / 255.0f, 0xcf / 255.0f, 1};
    for (const char* model : {"rocket_launcher", "sniper_rifle"}) {
        const Ref<SceneObject> built = world.build("model: models/weapons/" + std::string(model) + ".glb");
        Vec3 sum = Vec3::zero;
        int count = 0;
        for (const Ref<MeshRenderer>& part : built->getComponentsInChildren<MeshRenderer>()) {
            const MeshData& data = part->mesh()->data();
            // Colours go with vertices by index. The second bound leaves out vertices without a
            // colour, and so the whole of a mesh that has none.
            for (size_t i = 0; i < data.vertices.size() && i < data.colors.size(); ++i) {
                const Color& color = data.colors[i];
                // The differences of the three channels are added up: 0.01 in each gives 0.03 and
                // passes, 0.03 in each gives 0.09 and does not. Alpha plays no part.
                if (Math::abs(color.r - glass.r) + Math::abs(color.g - glass.g) + Math::abs(color.b - glass.b) > 0.06f)
                    continue;
                sum += built->transform()->inverseTransformPoint(part->transform()->transformPoint(data.vertices[i]));
                ++count;
            }
        }
        // Stops before the division below when the model has no vertex of that colour.
        ASSERT_GT(count, 0) << model;
        const Vec3 lens = sum / static_cast<float>(count);
        const Vec3 sight =
            built->transform()->inverseTransformPoint(built->transform()->findDescendant("Sight")->position());
        // The eye, at the sight, looks along the gun through the middle of the glass.
        EXPECT_NEAR(sight.x, lens.x, 0.005f) << model;
        EXPECT_NEAR(sight.y, lens.y, 0.005f) << model;
        destroy(built);
    }
}

// Here the scene's own player is the one tested, as he is set up in play, so he is not put away
// and no other is spawned.
TEST(FirearmLook, TheScenesPlayerHoldsEveryGunWithBothHandsAndOverItsSight)
{
    TestWorld world;
    world.loadScene("Training Ground");
    world.run(1s);
    Ref<playerWeaponsManager> hub;
    // Gunmen carry the same manager, so the player's is told apart by usedByAI.
    for (const Ref<playerWeaponsManager>& candidate : findAllInScene<playerWeaponsManager>())
        if (!candidate->usedByAI) hub = candidate;
    // Every gun goes through both views: in third person the hands are measured against their
    // targets, in first person the sight against the camera's axis.
    for (const bool firstPerson : {false, true}) {
        hub->playerCameraManager->changeCameraToThirdOrFirstView(firstPerson);
        world.run(1s);
        for (const char* gunName :
             {"Pistol", "Rifle", "Shotgun", "Sniper Rifle", "Grenade Launcher", "Homing Launcher", "Laser Rifle"}) {
            IKWeaponSystem& gun = *hub->getIKWeaponSystem(gunName);
            gun.setWeaponEnabledState(true);
            if (hub->isPlayerCarringWeapon()) {
                hub->inputDrawWeapon();
                world.runUntil([&] { return !hub->isPlayerCarringWeapon() && !hub->currentWeaponIsMoving(); }, 3s);
            }
            hub->selectWeaponByName(gun.getWeaponSystemName(), true);
            world.runUntil([&] { return gun.carryingWeapon && !gun.moving; }, 4s);
            hub->setAimWeaponState(true);
            world.run(1.2s);
            const std::string name = gun.getWeaponSystemName();
            // Draws that ran out of time are caught here, before a gun still on the body is
            // measured.
            ASSERT_TRUE(gun.carryingWeapon) << name;
            if (firstPerson) {
                const Ref<Transform> camera = hub->getMainCameraTransform();
                const Vec3 sight = camera->inverseTransformPoint(
                    gun.weaponSystemManager->transform()->findDescendant("Sight")->position());
                EXPECT_NEAR(sight.x, 0, 0.01f) << name;
                EXPECT_NEAR(sight.y, 0, 0.02f) << name;
            } else {
                for (const Shared<IKWeaponsPosition>& hand : gun.thirdPersonWeaponInfo->handsInfo)
                    EXPECT_LT(Vec3::distance(hand->handTransform->position(), hand->position->position()), 0.03f)
                        << name << " " << hand->Name;
            }
            // The aim is dropped and given time to settle before the next round puts this gun
            // away.
            hub->setAimWeaponState(false);
            world.run(0.6s);
        }
    }
}

}
