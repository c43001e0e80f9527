// The melee roster at the melee station: a weapon taken from the table is kept, Sheathe Weapon hangs it on the back and
// draws it again, and the number keys change between the weapons kept, by keyboard, gamepad and finger.
#include "camera/effects/playerCullingSystem.h"
#include "damage/applying/applyDamage.h"
#include "damage/health/health.h"
#include "grab_gravity/grab/grabObjects.h"
#include "inventory/manager/inventoryManager.h"
#include "melee/abilities/airAttackToLandSystem.h"
#include "melee/abilities/perfectDodgeSystem.h"
#include "melee/armed/combat/grabbedObjectMeleeAttackSystem.h"
#include "melee/armed/meleeWeaponsGrabbedManager.h"
#include "melee/armed/throwing/meleeCombatThrowReturnWeaponSystem.h"
#include "melee/surfaces/meleeAttackSurfaceInfo.h"
#include "movement/modes/bulletTimeFiringSystem.h"
#include "platform/app/AllocationCounter.h"
#include "support/PlaySession.h"
#include "support/testing.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {

namespace {

// Drives the player at the melee station by scripted key, stick and finger input, runs the world
// until a component's state shows the step is done, and then checks that state directly. One
// shared base holds the components under test and the step sequences; two thin fixtures add the
// test framework, and the second asks for a phone session. The sequences take the press as a
// callback, so keyboard, gamepad and touch go through the same checks. Order matters: a weapon has
// to be in the hand before it can be sheathed or thrown, and a thrown one passes through release,
// flight, landing, return and catch, each awaited by its own flag.
constexpr std::string_view station = "Melee Station";

// Not a testing::Test itself, so that each fixture can join it with the framework's base and
// choose the kind of session. The sequences that use ASSERT macros return void because those
// macros need it; a failed ASSERT leaves only the helper, and the test that called it goes on to
// its next line.
class RosterAtTheStation : public PlaySession {
protected:
    explicit RosterAtTheStation(bool phone = false) : PlaySession(60, phone) {}

    // These initialisers run in the order written, after PlaySession's constructor, so the player
    // and the scene must be in place by the time that constructor ends.
    Ref<grabObjects> hands = player->getComponent<grabObjects>();
    Ref<grabbedObjectMeleeAttackSystem> melee = player->getComponent<grabbedObjectMeleeAttackSystem>();
    Ref<meleeWeaponsGrabbedManager> roster = player->getComponent<meleeWeaponsGrabbedManager>();
    Ref<meleeCombatThrowReturnWeaponSystem> throwing = player->getComponent<meleeCombatThrowReturnWeaponSystem>();
    // Tests read a hit from healthAmount being below maxHealthAmount, which works only while the
    // dummy starts the test unhurt.
    Ref<health> dummy = findObject("Melee Station/Middle Dummy")->getComponent<health>();

    /// Facing the middle dummy from 4 m.
    void aimAtTheDummy()
    {
        // In the station's frame a heading of 180 looks towards smaller z. With the dummy 4 m away
        // from z = 2, the tests that start from z = 4 stand 6 m from it.
        goTo(station, {5, 0, 2}, 180);
        world.run(0.5s);
    }

    /// Throws the axe in the hand at the dummy, and calls it back, by the press given; true once it is in the hand.
    void throwAndCallBack(const std::function<void()>& press)
    {
        // Taken while the axe is still in the hand, so that its flight can be followed without
        // asking for the current weapon again.
        const Ref<Transform> axe = melee->currentMeleeWeapon->transform();
        press();
        // Both flags are awaited because the throw takes time to get under way: the first says
        // that the throw has begun, the second that it has gone on to its next stage.
        ASSERT_TRUE(
            world.runUntil([&] { return throwing->objectThrown && throwing->continueObjecThrowActivated; }, 1s));
        // The result is left unchecked on purpose: the wait only gets the axe clear of the player
        // for the picture, and an axe that stops short of 2 m merely lets the second run out.
        world.runUntil([&] { return Vec3::distance(axe->position(), player->transform()->position()) > 2; }, 1s);
        TestUser::screenshot("melee_thrown.png");
        ASSERT_TRUE(world.runUntil([&] { return !throwing->objectThrownTravellingToTarget; }, 3s));
        EXPECT_TRUE(throwing->surfaceDetected) << "it lands in the dummy";
        EXPECT_LT(dummy->healthAmount, dummy->maxHealthAmount);
        // Heights are flattened on both sides, so an axe stuck high in the dummy is judged by its
        // distance over the ground alone.
        EXPECT_LT(Vec3::distance(axe->position().withY(0), dummy->transform()->position().withY(0)), 1.5f);
        world.run(0.3s);
        // The same press now means a call back, because the axe is out of the hand.
        press();
        ASSERT_TRUE(world.runUntil([&] { return throwing->returningThrownObject; }, 1s));
        // objectThrown stays true while the axe flies, sticks and returns, and turns false at the
        // catch. That makes it the sign to wait for here, rather than the end of the return flag.
        ASSERT_TRUE(world.runUntil([&] { return !throwing->objectThrown; }, 4s));
        EXPECT_TRUE(holding("Axe"));
        // The point compared is 1 m above the player's own position, about the height of a hand,
        // with 1 m of slack for the pose.
        EXPECT_LT(Vec3::distance(axe->position(), player->transform()->position() + Vec3{0, 1, 0}), 1.0f)
            << "back in the hand";
        world.run(0.2s);
        TestUser::screenshot("melee_caught.png");
    }

    /// Throws the axe at the dummy by the throw's press, and teleports to it by the teleport's: the player arrives by
    /// the dummy and catches the axe there.
    void throwAndTeleport(const std::function<void()>& pressThrow, const std::function<void()>& pressTeleport)
    {
        pressThrow();
        ASSERT_TRUE(world.runUntil([&] { return throwing->continueObjecThrowActivated; }, 1s));
        ASSERT_TRUE(world.runUntil([&] { return !throwing->objectThrownTravellingToTarget; }, 3s));
        // The teleport is asked for only once the axe is fixed to a surface; going on without that
        // would test a different case.
        ASSERT_TRUE(throwing->isAttachedToSurface) << "stuck in the dummy";
        world.run(0.2s);
        // Measured after the landing and just before the press, so that only the teleport can
        // account for the distance lost.
        const float before = Vec3::distance(player->transform()->position(), dummy->transform()->position());
        pressTeleport();
        ASSERT_TRUE(world.runUntil([&] { return throwing->teleportInProcess; }, 0.5s));
        world.run(0.15s);
        TestUser::screenshot("melee_teleporting.png");
        ASSERT_TRUE(world.runUntil([&] { return !throwing->teleportInProcess; }, 3s));
        // The player must come at least 1.5 m nearer. From 6 m away, for instance, he has to end
        // less than 4.5 m from the dummy.
        EXPECT_LT(Vec3::distance(player->transform()->position(), dummy->transform()->position()), before - 1.5f)
            << "carried up to the dummy";
        // No press is made for this: the teleport itself has to bring the axe back to the hand.
        ASSERT_TRUE(world.runUntil([&] { return !throwing->objectThrown; }, 3s)) << "and the axe called back there";
        EXPECT_TRUE(holding("Axe"));
        EXPECT_FALSE(player->getComponent<playerWeaponsManager>()->isPlayerCarringWeapon()) << "no gun drawn";
        world.run(0.3s);
        TestUser::screenshot("melee_teleported.png");
    }

    /// Jumps and attacks in the air by the presses given: the weapon's plunge drives the player down to the ground.
    void plungeFromAJump(const std::function<void()>& pressJump, const std::function<void()>& pressAttack)
    {
        const Ref<airAttackToLandSystem> plunge = player->getComponent<airAttackToLandSystem>();
        pressJump();
        // The attack must wait for real height, since the same press on the ground gives an
        // ordinary cut. This limit of 1 m and the 0.6 m at the end are world heights, so they suit
        // only a floor near height 0.
        ASSERT_TRUE(world.runUntil([&] { return player->transform()->position().y > 1.0f; }, 1s));
        pressAttack();
        ASSERT_TRUE(world.runUntil([&] { return plunge->attackLandingInProcess; }, 0.3s));
        // The landing flag alone would not tell which attack set it off; the name shows that it
        // was the weapon's own plunge.
        EXPECT_EQ(melee->currentAttackInfo->Name, "Plunge");
        world.run(0.1s);
        TestUser::screenshot("melee_plunge.png");
        EXPECT_LT(player->getRigidbody()->velocity().y, 0) << "driven down";
        // The end of the plunge and the low height are checked together, so a plunge that gave up
        // in mid-air would fail on the second.
        EXPECT_TRUE(world.runUntil([&] { return !plunge->attackLandingInProcess; }, 2s));
        EXPECT_LT(player->transform()->position().y, 0.6f);
    }

    /// A blow that meets a roll, made by the press given, in its first 0.4 s is a perfect dodge that slows the striker;
    /// one that meets it later lands.
    void dodgeInARoll(const std::function<void()>& pressRoll)
    {
        const Ref<perfectDodgeSystem> dodge = player->getComponent<perfectDodgeSystem>();
        const Ref<health> playerHealth = player->getComponent<health>();
        // With this shield off, a blow that lands is to show in healthAmount, which the
        // comparisons below rely on.
        playerHealth->useShield = false;
        // The blows name this character as their owner, which gives the dodge somebody to slow. It
        // is spawned here because the dummy is not a playerController to read the slowed animation
        // from.
        const Ref<playerController> striker = world.spawn<playerController>(
            "character/character", findObject(station)->transform()->position() + Vec3{0, 0, 6});
        striker->usedByAI = true;
        goTo(station, {5, 0, 2}, 180);
        world.run(3.5s);  // The cool-down counts from the start of the game.
        const auto blow = [&] {
            // The blow comes from ahead, its direction being the reverse of the player's forward.
            // It cannot be blocked, so a guard cannot be the reason why health stays the same.
            applyDamage::checkHealth({.objectToDamage = player->object(),
                                      .damageAmount = 10,
                                      .direction = player->transform()->forward() * -1,
                                      .position = player->transform()->position() + Vec3{0, 1.2f, 0},
                                      .projectileOwner = striker->object(),
                                      .damageCanBeBlocked = false});
        };

        blow();
        EXPECT_FALSE(dodge->perfectDodgeActive) << "standing, the blow lands";
        // Taken after the first blow, this is the baseline for both rolls: health must equal it
        // after the early one and be below it after the late one. The exact comparison also needs
        // health not to grow back in between.
        const float struck = playerHealth->healthAmount;

        world.run(1.5s);  // The flinch of that blow ends first: no roll starts during it.
        pressRoll();
        // 0.15 s into the roll is inside the 0.4 s in which a blow is dodged.
        world.run(0.15s);
        blow();
        EXPECT_EQ(playerHealth->healthAmount, struck) << "dodged";
        EXPECT_TRUE(dodge->perfectDodgeActive);
        EXPECT_NEAR(striker->animSpeedMultiplier, 0.2f, 0.001f) << "the striker is slowed";
        // Just longer than the 4 s that the slowed time lasts, so the flag is down before the
        // second roll.
        world.run(4.1s);
        EXPECT_FALSE(dodge->perfectDodgeActive);

        pressRoll();
        // 0.6 s is past the 0.4 s. By this blow about 4.7 s have gone by since the first dodge, so
        // it is the lateness, not the cool-down, that lets it land.
        world.run(0.6s);
        blow();
        EXPECT_LT(playerHealth->healthAmount, struck) << "late in the roll the blow lands";
    }

    /// Faces the dummy with the view's middle on it. The view looks over the shoulder: the player steps aside until
    /// its middle rests on the dummy.
    void putTheViewOnTheDummy()
    {
        aimAtTheDummy();
        const Ref<Transform> view = throwing->mainCameraTransform;
        // Aims 1 m above the dummy's base, so that the view's middle is brought onto its body and
        // not its foot.
        const Vec3 toDummy = (dummy->transform()->position() + Vec3{0, 1, 0}) - view->position();
        // Takes away the part of the vector that runs along the view and leaves the sideways miss;
        // forward must have length 1 for this. With forward (0, 0, -1) and toDummy (-0.5, 0.2,
        // -6), the dot product is 6 and the rest is (-0.5, 0.2, 0).
        const Vec3 aside = toDummy - view->forward() * Vec3::dot(toDummy, view->forward());
        // The camera follows the player, so moving him by the miss moves the view's line by as
        // much. The height is dropped to keep him on the ground: the example above becomes a step
        // of 0.5 m to one side.
        player->transform()->setPosition(player->transform()->position() + aside.withY(0));
        world.run(0.5s);
    }

    /// Faces the dummy with the view's middle on it, and holds the throw until the dummy is marked.
    void markTheDummyWithAHeldThrow()
    {
        // The key is still down when this returns. The caller has to let it go, and that release
        // is what sends the axe off.
        putTheViewOnTheDummy();
        user.keyDown(KeyCode::RightBracket);
        ASSERT_TRUE(world.runUntil([&] { return !throwing->locatedEnemies.empty(); }, 1.5s)) << "the dummy is marked";
    }

    // Stands the player where the named weapon can be reached. Only "Sword" has its own place
    // here; any other name goes to the axe's, so a third weapon would need a place of its own.
    void takeTheWeapon(std::string_view weaponName, const std::function<void()>& pressGrab)
    {
        goTo(station, weaponName == "Sword" ? Vec3{-5.2f, 0, 0.2f} : Vec3{-4.8f, 0, 3.0f},
             weaponName == "Sword" ? 0 : 180);
        // Waits until the hands have picked out this very weapon. A press before that could take
        // nothing, or a neighbour on the table. The null test comes first because there may be no
        // object found yet.
        ASSERT_TRUE(world.runUntil(
            [&] {
                return hands->currentPhysicalObjectToGrabFound &&
                       hands->currentPhysicalObjectToGrabFound->name() == weaponName;
            },
            1s));
        pressGrab();
        ASSERT_TRUE(world.runUntil([&] { return holding(weaponName); }, 1s));
        world.run(0.5s);
    }

    bool holding(std::string_view weaponName) const
    {
        // The name is asked for only when something is carried, so a name left from an earlier
        // weapon cannot count as holding it.
        return melee->carryingObject && melee->getCurrentMeleeWeaponName() == weaponName;
    }

    // Finds the first kept entry with this name, or gives an empty pointer if there is none. The
    // entry is shared rather than copied, so a test that holds on to it sees the roster's later
    // changes to it.
    Shared<meleeWeaponsGrabbedManager::meleeWeaponGrabbedInfo> entry(std::string_view weaponName) const
    {
        for (const auto& kept : roster->meleeWeaponGrabbedInfoList)
            if (kept->Name == weaponName) return kept;
        return {};
    }

    /// Sheathed: out of the hand, its instance put away, its copy hung on the back.
    void expectSheathed(std::string_view weaponName, bool copyShown = true)
    {
        const auto kept = entry(weaponName);
        ASSERT_TRUE(kept);
        // A sheathed weapon still belongs to the player, so carryingWeapon stays true while
        // isCurrentWeapon goes false. An unequipped one differs in having carryingWeapon false.
        EXPECT_TRUE(kept->carryingWeapon);
        EXPECT_FALSE(kept->isCurrentWeapon);
        EXPECT_FALSE(kept->weaponStored->activeSelf());
        ASSERT_TRUE(kept->weaponMesh);
        EXPECT_EQ(kept->weaponMesh->activeSelf(), copyShown);
        // In first person the copy is hidden, and where a hidden copy hangs is of no interest.
        if (!copyShown) return;
        // The middle of the back is taken as 1.3 m up and 0.2 m behind: for a player at the origin
        // facing +z, the point (0, 1.3, -0.2).
        const Vec3 back = player->transform()->position() + Vec3{0, 1.3f, 0} - player->transform()->forward() * 0.2f;
        EXPECT_LT(Vec3::distance(kept->weaponMesh->transform()->position(), back), 0.8f) << "hung on the back";
    }

    /// Until the weapon of that name is in the hand, through its draw animation.
    bool drawn(std::string_view weaponName)
    {
        // Gives the result back instead of asserting it, so that each test can add its own message
        // to the failure.
        return world.runUntil([&] { return holding(weaponName); }, 2s);
    }
};

// Leaves the phone setting at its default of false. The gamepad tests use this fixture too and
// plug the pad in themselves.
class PlayMeleeRoster : public testing::Test, public RosterAtTheStation {};

class PhoneMeleeRoster : public testing::Test, public RosterAtTheStation {
protected:
    PhoneMeleeRoster() : RosterAtTheStation(true) {}

    // Touches the middle of the button with the given path. The finger stays down while the world
    // runs for 0.05 s, so that the touch is seen before it is lifted.
    void tap(const std::string& button)
    {
        user.fingerDown(1, TestUser::centreOf(button));
        world.run(0.05s);
        user.fingerUp(1);
    }
};

}

TEST_F(PlayMeleeRoster, SheatheWeaponHangsTheSwordOnTheBackAndDrawsItAgain)
{
    takeTheWeapon("Sword", [&] { user.press(KeyCode::B); });
    ASSERT_TRUE(entry("Sword"));
    EXPECT_TRUE(entry("Sword")->isCurrentWeapon);

    // One key does both jobs: it puts away the weapon in the hand, and with empty hands draws the
    // one kept.
    user.press(KeyCode::F12);
    ASSERT_TRUE(world.runUntil([&] { return !melee->carryingObject; }, 1s));
    // carryingObject turning false tells only that the hand is empty; the extra second lets the
    // sheathing finish before the copy and the instance are checked.
    world.run(1s);
    expectSheathed("Sword");
    TestUser::screenshot("melee_sheathed.png");

    user.press(KeyCode::F12);
    EXPECT_TRUE(drawn("Sword"));
    world.run(1s);
    EXPECT_FALSE(entry("Sword")->weaponMesh->activeSelf()) << "the copy on the back goes with the draw";
    TestUser::screenshot("melee_drawn_again.png");
    // Sheathing and drawing must work on the one entry: a count of 2 would mean that the draw had
    // added the sword again.
    EXPECT_EQ(roster->getCurrentNumberOfWeaponsAvailable(), 1);
}

TEST_F(PlayMeleeRoster, ASwordMadeAgainForTheDrawTakesTheCopyOffTheBack)
{
    takeTheWeapon("Sword", [&] { user.press(KeyCode::B); });
    user.press(KeyCode::F12);
    ASSERT_TRUE(world.runUntil([&] { return !melee->carryingObject; }, 1s));
    world.run(1s);
    expectSheathed("Sword");
    // Held on to so that the same entry can be watched before and after its instance is replaced.
    const auto kept = entry("Sword");
    const Ref<SceneObject> lost = kept->weaponStored;
    destroy(lost);
    world.run(0.1s);
    // The reference must read as empty before the draw; otherwise the test would only draw the old
    // sword again.
    ASSERT_FALSE(kept->weaponStored);

    // Lets the roster make a new instance in place of the one destroyed.
    kept->canBeSpawnedInfiniteTimes = true;
    roster->setIgnoreUseDrawKeepWeaponAnimationState(true);  // No draw animation to take the copy away.
    user.press(KeyCode::F12);
    EXPECT_TRUE(drawn("Sword")) << "a new one is made";
    EXPECT_TRUE(kept->weaponStored);
    world.run(0.5s);
    EXPECT_FALSE(kept->weaponMesh->activeSelf()) << "no copy left on the back";
}

TEST_F(PlayMeleeRoster, TheNumberKeysChangeBetweenTheSwordAndTheAxeKept)
{
    takeTheWeapon("Sword", [&] { user.press(KeyCode::B); });
    // The sword goes onto the back before the axe is taken, which leaves two entries in the order
    // taken: the sword on key 1 and the axe on key 2.
    user.press(KeyCode::F12);
    ASSERT_TRUE(world.runUntil([&] { return !melee->carryingObject; }, 1s));
    world.run(1s);
    takeTheWeapon("Axe", [&] { user.press(KeyCode::B); });
    ASSERT_EQ(roster->getCurrentNumberOfWeaponsAvailable(), 2);

    user.press(KeyCode::Alpha1);
    EXPECT_TRUE(drawn("Sword")) << "1 draws the first weapon kept, once the axe is put away";
    world.run(0.3s);
    expectSheathed("Axe");

    user.press(KeyCode::Alpha2);
    EXPECT_TRUE(drawn("Axe"));
    world.run(0.3s);
    expectSheathed("Sword");

    // A number with no entry behind it must leave the hand alone; the full second gives a mistaken
    // sheathing time to show.
    user.press(KeyCode::Alpha3);
    world.run(1s);
    EXPECT_TRUE(holding("Axe")) << "no third weapon is kept";
}

TEST_F(PlayMeleeRoster, InFirstPersonTheSheathedSwordHidesItsCopyAndIsDrawnAgain)
{
    // The view is changed before the sword is taken, so the whole of the sheathing happens in
    // first person.
    user.press(KeyCode::V);
    world.run(0.5s);
    takeTheWeapon("Sword", [&] { user.press(KeyCode::B); });
    user.press(KeyCode::F12);
    ASSERT_TRUE(world.runUntil([&] { return !melee->carryingObject; }, 1s));
    world.run(1s);
    expectSheathed("Sword", false);
    user.press(KeyCode::F12);
    EXPECT_TRUE(drawn("Sword"));
}

TEST_F(PlayMeleeRoster, AGamepadSheathesAndDrawsTheAxeOnTheDPad)
{
    user.plugInGamepad();
    world.run(0.6s);
    takeTheWeapon("Axe", [&] { user.press(GamepadButton::Y); });
    // On this axis 1 is down. It has to go back to 0 after a moment, or the second push would be
    // no new press.
    const auto pushDown = [&] {
        user.moveAxis(GamepadAxis::DPadY, 1);
        world.run(0.05s);
        user.moveAxis(GamepadAxis::DPadY, 0);
    };
    pushDown();
    ASSERT_TRUE(world.runUntil([&] { return !melee->carryingObject; }, 1s));
    world.run(1s);
    expectSheathed("Axe");
    pushDown();
    EXPECT_TRUE(drawn("Axe"));
}

TEST_F(PhoneMeleeRoster, TheSheatheButtonPutsTheSwordAwayAndDrawsIt)
{
    takeTheWeapon("Sword", [&] { tap("Touch Buttons/On Foot/Grab"); });
    tap("Touch Buttons/Close Combat/Sheathe");
    ASSERT_TRUE(world.runUntil([&] { return !melee->carryingObject; }, 1s));
    world.run(1s);
    expectSheathed("Sword");
    tap("Touch Buttons/Close Combat/Sheathe");
    EXPECT_TRUE(drawn("Sword"));
}

TEST_F(PlayMeleeRoster, AnEquipOfTheWeaponInTheHandLeavesTheNextPickedWeaponToReachTheInventory)
{
    takeTheWeapon("Sword", [&] { user.press(KeyCode::B); });
    // With this on, the pause flag matters: one left set by an equip would keep the next weapon
    // picked up from being stored.
    roster->storePickedWeaponsOnInventory = true;
    // Equipping what is already in the hand succeeds with nothing to do. That path has to leave
    // the pause flag clear just like the path that draws, checked further down.
    EXPECT_TRUE(roster->equipMeleeWeapon("Sword", false));
    EXPECT_FALSE(roster->equipMeleeWeaponPaused);

    user.press(KeyCode::F12);
    ASSERT_TRUE(world.runUntil([&] { return !melee->carryingObject; }, 1s));
    world.run(1s);
    // The call reports success as soon as the draw is accepted; the weapon reaches the hand later,
    // so drawn() is still needed.
    EXPECT_TRUE(roster->equipMeleeWeapon("Sword", false)) << "drawn from the roster";
    EXPECT_FALSE(roster->equipMeleeWeaponPaused);
    EXPECT_TRUE(drawn("Sword"));
}

TEST_F(PlayMeleeRoster, KeepingOnlyOneWeaponLetsTheSheathedSwordFallByThePlayerWhenTheAxeIsTaken)
{
    roster->storeOnlyOneWeapon = true;
    takeTheWeapon("Sword", [&] { user.press(KeyCode::B); });
    user.press(KeyCode::F12);
    ASSERT_TRUE(world.runUntil([&] { return !melee->carryingObject; }, 1s));
    world.run(1s);
    // Taken before the axe, because the sword's entry is gone from the list afterwards and could
    // not lead to the object any more.
    const Ref<SceneObject> sword = entry("Sword")->weaponStored;
    takeTheWeapon("Axe", [&] { user.press(KeyCode::B); });

    ASSERT_EQ(roster->meleeWeaponGrabbedInfoList.size(), 1);
    EXPECT_EQ(roster->meleeWeaponGrabbedInfoList[0]->Name, "Axe");
    EXPECT_EQ(roster->currentWeaponIndex, 0);
    EXPECT_EQ(roster->getCurrentNumberOfWeaponsAvailable(), 1);
    EXPECT_TRUE(sword->activeSelf()) << "back in the world";
    EXPECT_LT(Vec3::distance(sword->transform()->position(), player->transform()->position()), 3.0f);
}

TEST_F(PlayMeleeRoster, UnequippingTheMiddleOfThreeWeaponsSelectsTheHighestCarriedOne)
{
    // None of these has been picked up, so each equip has to make the weapon from its template.
    // The order gives the indices used below: sword 0, axe 1, shield 2.
    for (const char* name : {"Sword", "Axe", "Shield Only"}) ASSERT_TRUE(roster->equipMeleeWeapon(name, false));
    ASSERT_EQ(roster->getCurrentNumberOfWeaponsAvailable(), 3);
    EXPECT_FALSE(entry("Sword")->weaponStored->activeSelf()) << "made and put away, not drawn";

    EXPECT_TRUE(roster->unEquipMeleeWeapon("Axe", false));
    // With index 1 gone, 0 and 2 are still carried, and the higher is chosen. Taking away 2 then
    // leaves 0, and with none carried the index stays at 0.
    EXPECT_EQ(roster->currentWeaponIndex, 2);
    // The entry itself stays in the list, which is why it can still be looked up; only its carried
    // state changes.
    EXPECT_FALSE(entry("Axe")->carryingWeapon);
    EXPECT_FALSE(entry("Axe")->weaponStored->activeSelf());
    const Transform& hands = *roster->mainGrabObjects->transform();
    EXPECT_LT(Vec3::distance(entry("Axe")->weaponStored->transform()->position(),
                             hands.position() + hands.up() + hands.forward()),
              0.001f)
        << "1 up and 1 forward of the hands";

    // The second argument decides what becomes of the instance: true leaves it active in the
    // world, false keeps it inactive, as with the axe above.
    EXPECT_TRUE(roster->unEquipMeleeWeapon("Shield Only", true));
    EXPECT_EQ(roster->currentWeaponIndex, 0);
    EXPECT_TRUE(entry("Shield Only")->weaponStored->activeSelf()) << "dropped into the world";
    EXPECT_TRUE(roster->unEquipMeleeWeapon("Sword", false));
    EXPECT_EQ(roster->currentWeaponIndex, 0) << "none carried";
    // A name that was not kept is refused, not taken as already unequipped.
    EXPECT_FALSE(roster->unEquipMeleeWeapon("Bow", false));
}

// The lists are kept so short that chance has no say: with two templates and one ruled out a
// single choice is left, and with one template ruled out nothing can be drawn, so the hand stays
// empty.
TEST_F(PlayMeleeRoster, ARandomWeaponIsNeverThePreviousOne)
{
    struct Case {
        int templates;
        std::string previous;
        std::string drawn;
    };
    // A copy of the full list, put back at the start of each case, because the case before it may
    // have cut the roster's own list short.
    const auto templates = roster->meleeWeaponPrefabInfoList;
    for (const Case& c :
         {Case{2, "Sword", "Axe"}, Case{2, "Axe", "Sword"}, Case{1, "Sword", ""}, Case{1, "", "Sword"}}) {
        SCOPED_TRACE(c.previous + " of " + std::to_string(c.templates));
        roster->meleeWeaponPrefabInfoList = templates;
        // Cuts from the end, so a list of 2 keeps the sword and the axe and a list of 1 keeps only
        // the sword.
        while (roster->meleeWeaponPrefabInfoList.size() > c.templates)
            roster->meleeWeaponPrefabInfoList.removeAt(roster->meleeWeaponPrefabInfoList.size() - 1);
        roster->drawRandomWeaponFromPrefabList(c.previous);
        world.run(0.5s);
        EXPECT_EQ(melee->carryingObject ? melee->getCurrentMeleeWeaponName() : "", c.drawn);
        if (melee->carryingObject) {
            // Empties the hand for the next case, whose expected name would otherwise be mixed up
            // with this weapon.
            melee->dropMeleeWeaponsExternallyWithoutResult();
            world.run(0.5s);
        }
    }
}

TEST_F(PlayMeleeRoster, TheAxeThrownOnRightBracketSticksInTheDummyAndComesBackToTheHand)
{
    takeTheWeapon("Axe", [&] { user.press(KeyCode::B); });
    aimAtTheDummy();
    throwAndCallBack([&] { user.press(KeyCode::RightBracket); });
}

// With the view's middle on the dummy, the thrown axe homes in on the dummy's pad, the point that its marker names.
TEST_F(PlayMeleeRoster, TheAxeThrownWithTheViewOnTheDummyHomesInOnItsPad)
{
    takeTheWeapon("Axe", [&] { user.press(KeyCode::B); });
    putTheViewOnTheDummy();
    const Ref<Transform> pad = dummy->transform()->find("Body Spot");
    const Ref<Transform> axe = melee->currentMeleeWeapon->transform();
    user.press(KeyCode::RightBracket);
    ASSERT_TRUE(world.runUntil([&] { return throwing->objectThrown && throwing->continueObjecThrowActivated; }, 1s));
    // The target is checked right after the throw has begun, so a lucky hit without homing would
    // not pass for one.
    EXPECT_TRUE(throwing->objectToFollowFound);
    EXPECT_EQ(throwing->objectToFollow, pad);
    ASSERT_TRUE(world.runUntil([&] { return !throwing->objectThrownTravellingToTarget; }, 3s));
    EXPECT_TRUE(throwing->surfaceDetected) << "it lands in the dummy";
    EXPECT_LT(dummy->healthAmount, dummy->maxHealthAmount);
    EXPECT_LT(Vec3::distance(axe->position(), pad->position()), 1);
}

TEST_F(PlayMeleeRoster, InFirstPersonTheAxeIsThrownAndCalledBack)
{
    user.press(KeyCode::V);
    world.run(0.5s);
    takeTheWeapon("Axe", [&] { user.press(KeyCode::B); });
    aimAtTheDummy();
    throwAndCallBack([&] { user.press(KeyCode::RightBracket); });
}

TEST_F(PlayMeleeRoster, AGamepadThrowsTheAxeAndCallsItBackOnTheRightStick)
{
    user.plugInGamepad();
    world.run(0.6s);
    takeTheWeapon("Axe", [&] { user.press(GamepadButton::Y); });
    aimAtTheDummy();
    throwAndCallBack([&] { user.press(GamepadButton::RightStickClick); });
}

// The left stick's click is Sprint's: a run tapped on it with the axe in the hand keeps the axe there. The right one,
// whose dive-jump waits while a melee weapon is held, throws it and nothing else.
TEST_F(PlayMeleeRoster, AGamepadSprintsWithTheAxeInHandWithoutThrowingIt)
{
    const Ref<bulletTimeFiringSystem> dive = player->getComponent<bulletTimeFiringSystem>();
    user.plugInGamepad();
    world.run(0.6s);
    takeTheWeapon("Axe", [&] { user.press(GamepadButton::Y); });
    // Heading 0 turns his back on the dummy, which leaves free ground for the run.
    goTo(station, {5, 0, 2}, 0);
    world.run(0.5s);
    user.moveLeftStick({0, 1});
    world.run(0.5s);
    user.press(GamepadButton::LeftStickClick);
    world.run(0.5s);
    EXPECT_TRUE(player->running) << "a sprint tapped stays on";
    EXPECT_FALSE(throwing->objectThrown);
    EXPECT_TRUE(holding("Axe"));
    // He stops first, so the click that follows is tried from a stand and not in the middle of the
    // sprint.
    user.moveLeftStick(Vec2::zero);
    world.run(1s);

    user.press(GamepadButton::RightStickClick);
    EXPECT_TRUE(world.runUntil([&] { return throwing->objectThrown; }, 1s));
    EXPECT_FALSE(dive->movementActive) << "no dive beside the throw";
    // Gives the flight time to end before the second click, which has to count as the call back.
    world.run(2s);
    user.press(GamepadButton::RightStickClick);
    ASSERT_TRUE(world.runUntil([&] { return !throwing->objectThrown; }, 6s));
    EXPECT_TRUE(holding("Axe"));
    EXPECT_FALSE(dive->movementActive);

    // Put away, the weapon leaves the click to the dive again.
    user.moveAxis(GamepadAxis::DPadY, 1);
    world.run(0.05s);
    user.moveAxis(GamepadAxis::DPadY, 0);
    ASSERT_TRUE(world.runUntil([&] { return !melee->carryingObject; }, 2s));
    world.run(0.5s);
    user.press(GamepadButton::RightStickClick);
    EXPECT_TRUE(world.runUntil([&] { return dive->movementActive; }, 0.5s));
}

TEST_F(PhoneMeleeRoster, TheThrowButtonThrowsTheAxeAndCallsItBack)
{
    takeTheWeapon("Axe", [&] { tap("Touch Buttons/On Foot/Grab"); });
    aimAtTheDummy();
    throwAndCallBack([&] { tap("Touch Buttons/Close Combat/Throw Weapon"); });
}

TEST_F(PlayMeleeRoster, F11CarriesThePlayerToTheAxeStuckInTheDummy)
{
    takeTheWeapon("Axe", [&] { user.press(KeyCode::B); });
    goTo(station, {5, 0, 4}, 180);
    world.run(0.5s);
    throwAndTeleport([&] { user.press(KeyCode::RightBracket); }, [&] { user.press(KeyCode::F11); });
}

// With a wall at his back the camera presses against him and he fades, the axe in his hand with him; thrown, the axe
// is no longer his, and flies whole, and caught again it fades with him once more.
TEST_F(PlayMeleeRoster, TheAxeThrownFromAFadedHandFliesWholeAndFadesAgainInTheHand)
{
    takeTheWeapon("Axe", [&] { user.press(KeyCode::B); });
    aimAtTheDummy();
    const Ref<playerCullingSystem> fade = findInScene<playerCullingSystem>();
    const Ref<SceneObject> wall = createObject("Wall Behind");
    // The centre is 0.6 m behind him and 2 m up. With a box 4 m high the wall reaches from his
    // floor level to 4 m, so the camera can pass neither under nor easily over it.
    wall->transform()->setPosition(player->transform()->position() - player->transform()->forward() * 0.6f +
                                   Vec3{0, 2, 0});
    // Turned as he is, so that the box's thin side of 0.2 m lies along his line of sight and its
    // 10 m run across it.
    wall->transform()->setRotation(player->transform()->rotation());
    wall->addComponent<BoxCollider>()->setSize({10, 4, 0.2f});
    world.run(1s);

    const Ref<Transform> axe = melee->currentMeleeWeapon->transform();
    // Counts the axe as faded if even one material of one part has the fading shader. A false
    // result therefore says that the whole axe is drawn normally.
    const auto axeFaded = [&] {
        bool faded = false;
        for (const Ref<Renderer>& part : axe->object()->getComponentsInChildren<Renderer>())
            for (const Ref<Material>& material : part->materials())
                faded = faded || material->shader() == fade->cullingShader;
        return faded;
    };
    // Without this, an axe that is not faded later on would prove nothing.
    ASSERT_TRUE(fade->cullingActive) << "the camera is pressed against him";
    EXPECT_TRUE(axeFaded()) << "in the hand";

    user.press(KeyCode::RightBracket);
    ASSERT_TRUE(world.runUntil([&] { return throwing->objectThrown && throwing->continueObjecThrowActivated; }, 1s));
    ASSERT_TRUE(
        world.runUntil([&] { return Vec3::distance(axe->position(), player->transform()->position()) > 1.5f; }, 1s));
    // The player must still be faded while the axe is not: this shows that the axe left the fade
    // by being thrown, not because the fade had ended.
    EXPECT_TRUE(fade->cullingActive);
    EXPECT_FALSE(axeFaded()) << "in flight";
    TestUser::screenshot("melee_thrown_from_faded_hand.png");
    ASSERT_TRUE(world.runUntil([&] { return !throwing->objectThrownTravellingToTarget; }, 3s));
    EXPECT_FALSE(axeFaded()) << "stuck in the dummy";

    user.press(KeyCode::RightBracket);
    ASSERT_TRUE(world.runUntil([&] { return !throwing->objectThrown; }, 4s));
    world.run(0.2s);
    EXPECT_TRUE(holding("Axe"));
    EXPECT_TRUE(axeFaded()) << "back in the hand";
}

TEST_F(PlayMeleeRoster, AnOffsetOnTheDummyMakesTheTeleportEndThereRatherThanAtTheAxe)
{
    takeTheWeapon("Axe", [&] { user.press(KeyCode::B); });
    const Ref<meleeAttackSurfaceInfo> surface = dummy->getComponent<meleeAttackSurfaceInfo>();
    const Ref<SceneObject> offset = createObject("Landing Spot");
    // 2.5 m to the side is far enough to tell the two possible ends of the teleport apart: near
    // the spot, or near the axe in the dummy.
    const Vec3 spot = dummy->transform()->position() + dummy->transform()->right() * 2.5f;
    offset->transform()->setPosition(spot);
    // The flag and the transform are set together; the flag turns the offset on and the transform
    // says where it is.
    surface->useOffsetTransformOnWeaponThrow = true;
    surface->offsetTransformOnWeaponThrow = offset->transform();
    goTo(station, {5, 0, 4}, 180);
    world.run(0.5s);
    user.press(KeyCode::RightBracket);
    ASSERT_TRUE(world.runUntil([&] { return throwing->surfaceDetected; }, 3s));
    // The offset belongs to the dummy's surface, so the axe must have struck the dummy itself for
    // it to apply.
    ASSERT_EQ(throwing->surfaceDetecetedOnObjectThrown, dummy->object());
    world.run(0.2s);
    user.press(KeyCode::F11);
    ASSERT_TRUE(world.runUntil([&] { return throwing->teleportInProcess; }, 0.5s));
    ASSERT_TRUE(world.runUntil([&] { return !throwing->teleportInProcess; }, 3s));
    EXPECT_LT(Vec3::distance(player->transform()->position().withY(0), spot.withY(0)),
              throwing->minDistanceToStopTeleport + 1);
    EXPECT_GT(Vec3::distance(player->transform()->position().withY(0), dummy->transform()->position().withY(0)), 1.0f)
        << "beside the dummy, not at the axe";
}

TEST_F(PlayMeleeRoster, AQuickThrowReachesTheSurfaceAimedAtInItsTimeAndCarriesThePlayerToIt)
{
    takeTheWeapon("Axe", [&] { user.press(KeyCode::B); });
    grabPhysicalObjectMeleeAttackSystem& axe = *melee->currentMeleeWeapon;
    axe.throwWeaponQuicklyAndTeleportIfSurfaceFound = true;
    axe.extraSpeedOnThrowWeaponQuicklyAndTeleport = 2;
    aimAtTheDummy();
    user.press(KeyCode::RightBracket);
    ASSERT_TRUE(world.runUntil([&] { return throwing->objectThrown; }, 0.5s));
    // The surface ahead is looked for in the course of the throw, so one more step is run before
    // its result is read.
    world.step();
    ASSERT_TRUE(throwing->surfaceToQuicklyTeleportLocated);
    const float distance = Vec3::distance(throwing->hitToQuicklyTeleport.point, player->transform()->position());
    const float mass = throwing->currentObjectRigidbody->mass();
    // The 2 is the extra speed set above, and the two must change together. As an example, 4 m
    // with a mass of 2 and a throw speed of 100 gives 4 / (2 * 100 * 2) * 0.93 = 0.0093 s.
    EXPECT_NEAR(throwing->timeToReachSurfaceOnQuickTeleport, distance / (mass * axe.throwSpeed * 2) * 0.93f, 1e-6f);

    // This time stays at 0 until the axe leaves the hand, so a value above 0 marks the release.
    ASSERT_TRUE(world.runUntil([&] { return throwing->lastTimeObjectThrown > 0; }, 1s));
    ASSERT_TRUE(world.runUntil([&] { return !throwing->objectThrownTravellingToTarget; }, 0.1s))
        << "its time to the surface is far below a physics step";
    EXPECT_EQ(throwing->surfaceDetecetedOnObjectThrown, throwing->hitToQuicklyTeleport.collider->object());
    EXPECT_TRUE(throwing->surfaceDetected);
    // No teleport key is pressed here: a quick throw that finds a surface has to start the
    // teleport by itself.
    EXPECT_TRUE(world.runUntil([&] { return throwing->teleportInProcess; }, 0.2s)) << "the teleport follows";
}

TEST_F(PlayMeleeRoster, AGamepadTeleportsToTheAxeOnTheDPadsRight)
{
    user.plugInGamepad();
    world.run(0.6s);
    takeTheWeapon("Axe", [&] { user.press(GamepadButton::Y); });
    goTo(station, {5, 0, 4}, 180);
    world.run(0.5s);
    throwAndTeleport([&] { user.press(GamepadButton::RightStickClick); },
                     [&] {
                         // On this axis 1 is right; it goes back to 0 so that the push counts as a
                         // single press.
                         user.moveAxis(GamepadAxis::DPadX, 1);
                         world.run(0.05s);
                         user.moveAxis(GamepadAxis::DPadX, 0);
                     });
}

TEST_F(PhoneMeleeRoster, TheTeleportButtonCarriesThePlayerToTheAxe)
{
    takeTheWeapon("Axe", [&] { tap("Touch Buttons/On Foot/Grab"); });
    goTo(station, {5, 0, 4}, 180);
    world.run(0.5s);
    throwAndTeleport([&] { tap("Touch Buttons/Close Combat/Throw Weapon"); },
                     [&] { tap("Touch Buttons/Close Combat/Weapon Teleport"); });
}

TEST_F(PlayMeleeRoster, AnAxeThrownAtNothingDropsAfterItsTimeInTheAirAndIsCalledBack)
{
    takeTheWeapon("Axe", [&] { user.press(KeyCode::B); });
    goTo(station, {5, 0, 2}, 0);
    world.run(0.5s);
    user.press(KeyCode::RightBracket);
    ASSERT_TRUE(world.runUntil([&] { return throwing->continueObjecThrowActivated; }, 1s));
    ASSERT_TRUE(world.runUntil([&] { return !throwing->objectThrownTravellingToTarget; }, 4s)) << "the flight ends";
    // Either end is accepted, since the axe may run out of time or meet some part of the scene on
    // its way down.
    EXPECT_TRUE(throwing->surfaceNotFound || throwing->surfaceDetected);
    user.press(KeyCode::RightBracket);
    EXPECT_TRUE(world.runUntil([&] { return !throwing->objectThrown; }, 6s));
    EXPECT_TRUE(holding("Axe"));
}

TEST_F(PlayMeleeRoster, AnAxeInFlightComesBackOnlyAfterSixTenthsOfASecondAndIsInFlightUntilCaught)
{
    takeTheWeapon("Axe", [&] { user.press(KeyCode::B); });
    melee->currentMeleeWeapon->throwSpeed = 300;  // About 6 m/s: it meets nothing in its first second.
    goTo(station, {5, 0, 2}, 0);
    world.run(0.5s);
    user.press(KeyCode::RightBracket);
    ASSERT_TRUE(world.runUntil([&] { return throwing->lastTimeObjectThrown > 0; }, 1s)) << "it leaves the hand";
    // The times below count from this release and not from the key press, because the throw takes
    // a while to let the axe go.
    const float released = throwing->lastTimeObjectThrown;

    ASSERT_TRUE(world.runUntil([&] { return Time::now() >= released + 0.5f; }, 1s));
    // Called directly and not by the key, so that only the time since the release can turn it
    // down.
    throwing->returnObject();
    world.run(0.05s);
    EXPECT_FALSE(throwing->returningThrownObject) << "half a second after the release is too soon";
    ASSERT_TRUE(world.runUntil([&] { return Time::now() >= released + 0.7f; }, 1s));
    ASSERT_TRUE(throwing->objectThrownTravellingToTarget) << "still in flight";
    throwing->returnObject();
    ASSERT_TRUE(world.runUntil([&] { return throwing->returningThrownObject; }, 0.5s));
    EXPECT_TRUE(throwing->objectThrownTravellingToTarget) << "called back in flight, it counts as flying until caught";
    // Asks for the sheathing past its input check, so that the refusal has to come from the state
    // of the throw.
    roster->drawOrKeepMeleeWeaponWithoutCheckingInputActive();
    EXPECT_TRUE(entry("Axe")->isCurrentWeapon) << "nothing sheathes it on its way back";
    ASSERT_TRUE(world.runUntil([&] { return !throwing->objectThrown; }, 4s));
    EXPECT_FALSE(throwing->objectThrownTravellingToTarget);
    EXPECT_TRUE(holding("Axe"));
}

TEST_F(PlayMeleeRoster, ASteadyFrameOfAThrowAndOfAReturnAllocatesNothing)
{
    takeTheWeapon("Axe", [&] { user.press(KeyCode::B); });
    goTo(station, {5, 0, 2}, 0);
    world.run(0.5s);
    user.press(KeyCode::RightBracket);
    ASSERT_TRUE(world.runUntil([&] { return throwing->continueObjecThrowActivated; }, 1s));
    // The start of a throw may allocate; the count begins only once the flight has become steady.
    // The return gets its own short wait further down for the same reason.
    world.run(0.6s);
    {
        // The braces limit the counter's life to the frames measured, so that the work between the
        // two parts is not under it.
        AllocationCounter counter;
        world.run(0.1s);
        EXPECT_EQ(counter.count(), 0) << "in flight";
    }
    ASSERT_TRUE(world.runUntil([&] { return !throwing->objectThrownTravellingToTarget; }, 4s));
    user.press(KeyCode::RightBracket);
    ASSERT_TRUE(world.runUntil([&] { return throwing->returningThrownObject; }, 1s));
    world.run(0.05s);
    {
        AllocationCounter counter;
        world.run(0.05s);
        EXPECT_EQ(counter.count(), 0) << "on the way back";
    }
}

TEST_F(PlayMeleeRoster, ASecondPerfectDodgeInsideHalfASecondOrTheCoolDownIsIgnored)
{
    const Ref<perfectDodgeSystem> dodge = player->getComponent<perfectDodgeSystem>();
    world.run(3s);  // The cool-down counts from the start of the game.
    dodge->activatePerfectDodge();
    EXPECT_TRUE(dodge->perfectDodgeActive);
    // The time of the last dodge is the witness: an ignored call leaves it as it was. The calls
    // come at about 0, 0.3, 1.3 and 4.3 s, and only the first and the last may change it.
    const float first = dodge->lastTimePerfectDodgeActive;
    EXPECT_GE(dodge->AIPlayerControllerList.size(), 1) << "every character of the scene, the player among them";

    world.run(0.3s);
    dodge->activatePerfectDodge();
    EXPECT_EQ(dodge->lastTimePerfectDodgeActive, first) << "inside the window's first half second";
    world.run(1s);
    dodge->activatePerfectDodge();
    EXPECT_EQ(dodge->lastTimePerfectDodgeActive, first) << "inside the cool-down";
    world.run(3s);
    EXPECT_FALSE(dodge->perfectDodgeActive) << "the window closes after 4 s";
    dodge->activatePerfectDodge();
    EXPECT_GT(dodge->lastTimePerfectDodgeActive, first);
    EXPECT_TRUE(dodge->perfectDodgeActive);
}

TEST_F(PlayMeleeRoster, TheAirAttackPushesThePlayerDownFromAJumpUntilTheGroundIsNear)
{
    const Ref<airAttackToLandSystem> plunge = player->getComponent<airAttackToLandSystem>();
    goTo(station, {5, 0, 2}, 180);
    world.run(0.5s);
    // On the ground there is nothing to fall through, so this first call must end by itself
    // without hindering the one made in the air.
    plunge->activateAirAttackToLand();
    world.run(0.05s);
    EXPECT_FALSE(plunge->attackLandingInProcess) << "on the ground it ends at once";

    user.press(KeyCode::Space);
    ASSERT_TRUE(world.runUntil([&] { return player->transform()->position().y > 1.0f; }, 1s));
    plunge->activateAirAttackToLand();
    world.run(0.05s);
    EXPECT_TRUE(plunge->attackLandingInProcess);
    const Vec3 velocity = player->getRigidbody()->velocity();
    EXPECT_LT(velocity.y, 0) << "pushed down";
    EXPECT_TRUE(world.runUntil([&] { return !plunge->attackLandingInProcess; }, 2s));
    EXPECT_LT(player->transform()->position().y, 0.6f);
}

TEST_F(PlayMeleeRoster, ALightAttackInTheAirPlaysTheSwordsPlungeDownToTheGround)
{
    takeTheWeapon("Sword", [&] { user.press(KeyCode::B); });
    aimAtTheDummy();
    user.press(KeyCode::Mouse0);
    world.run(0.1s);
    EXPECT_FALSE(player->getComponent<airAttackToLandSystem>()->attackLandingInProcess)
        << "on the ground the light cut plays";
    EXPECT_EQ(melee->currentAttackInfo->attackType, "Light");
    // Lets the cut on the ground finish, so that it cannot swallow the jump or the attack in the
    // air.
    world.run(1s);
    plungeFromAJump([&] { user.press(KeyCode::Space); }, [&] { user.press(KeyCode::Mouse0); });
}

TEST_F(PlayMeleeRoster, AGamepadPlungesWithTheRightTriggerInAJump)
{
    user.plugInGamepad();
    world.run(0.6s);
    takeTheWeapon("Sword", [&] { user.press(GamepadButton::Y); });
    aimAtTheDummy();
    plungeFromAJump([&] { user.press(GamepadButton::A); },
                    [&] {
                        // The trigger is an axis, so a press is made of a pull to 1 and a return
                        // to 0.
                        user.moveAxis(GamepadAxis::RightTrigger, 1);
                        world.run(0.05s);
                        user.moveAxis(GamepadAxis::RightTrigger, 0);
                    });
}

TEST_F(PhoneMeleeRoster, PunchInAJumpPlungesWithTheSword)
{
    takeTheWeapon("Sword", [&] { tap("Touch Buttons/On Foot/Grab"); });
    aimAtTheDummy();
    plungeFromAJump([&] { tap("Touch Buttons/On Foot/Jump"); }, [&] { tap("Touch Buttons/Close Combat/Punch"); });
}

TEST_F(PlayMeleeRoster, ABlowThatMeetsARollInItsFirstPartIsAPerfectDodgeThatSlowsTheStriker)
{
    dodgeInARoll([&] { user.press(KeyCode::LeftControl); });
}

TEST_F(PlayMeleeRoster, AGamepadRollsOnTheRightBumperIntoAPerfectDodge)
{
    user.plugInGamepad();
    world.run(0.6s);
    dodgeInARoll([&] { user.press(GamepadButton::RightBumper); });
}

TEST_F(PhoneMeleeRoster, TheRollButtonMakesAPerfectDodge)
{
    dodgeInARoll([&] { tap("Touch Buttons/On Foot/Roll"); });
}

TEST_F(PlayMeleeRoster, APlungeWithNoLandingDistancePushesOnUntilItIsStopped)
{
    const Ref<airAttackToLandSystem> plunge = player->getComponent<airAttackToLandSystem>();
    // At 0 the ray that looks for the ground has no length, so even a player who stands on the
    // floor does not count as landed.
    plunge->minDistanceToDetectGround = 0;
    goTo(station, {5, 0, 2}, 180);
    world.run(0.5s);
    plunge->activateAirAttackToLand();
    // The wait is expected to fail, so it runs its whole second; after that only the explicit stop
    // can end the plunge.
    EXPECT_FALSE(world.runUntil([&] { return !plunge->attackLandingInProcess; }, 1s)) << "its ray finds nothing";
    plunge->stopActivateAirAttackToLandCoroutine();
    EXPECT_FALSE(plunge->attackLandingInProcess);
}

TEST_F(PlayMeleeRoster, TheShieldFromTheStandWearsOutOnItsFifthBlockAndIsPutDown)
{
    // Standing by the stand is enough to get the shield: no grab is pressed before it is awaited.
    goTo(station, {-5, 0, -1.4f}, 180);
    ASSERT_TRUE(world.runUntil([&] { return melee->carryingShield; }, 2s));
    EXPECT_EQ(roster->getCurrentShieldName(), "Shield");
    takeTheWeapon("Sword", [&] { user.press(KeyCode::B); });
    EXPECT_TRUE(melee->shieldActive);
    // This is the health component's own shield, apart from the one on the arm; with it off, only
    // the carried one takes part.
    player->getComponent<health>()->useShield = false;
    goTo(station, {5, 0, -0.9f}, 180);
    const Ref<Transform> body = player->transform();
    // Unlike the blow in the dodge tests, this one can be blocked. It strikes from ahead, 1.3 m up
    // and 0.3 m in front of the body, where the raised shield meets it.
    const auto blowFromAhead = [&] {
        applyDamage::checkHealth({.objectToDamage = player->object(),
                                  .damageAmount = 10,
                                  .direction = body->forward() * -1,
                                  .position = body->position() + Vec3{0, 1.3f, 0} + body->forward() * 0.3f,
                                  .projectileOwner = dummy->object(),
                                  .damageCanBeBlocked = true});
    };

    user.keyDown(KeyCode::Mouse1);
    world.run(0.5s);
    // Four blocks at 20 each with 20 left mean a durability of 100 at the start, so the fifth
    // block brings it to 0. The pause of 0.6 s keeps each blow apart from the next.
    for (int blow = 1; blow <= 4; ++blow) {
        blowFromAhead();
        world.run(0.6s);
    }
    EXPECT_NEAR(roster->getDurabilityAmountStateOnObjectShieldByName("Shield"), 20, 0.01f) << "four blocks of 20";
    EXPECT_TRUE(melee->carryingShield);
    blowFromAhead();
    world.run(0.3s);
    // The guard is let go only after the last blow, so all five fall on a raised shield.
    user.keyUp(KeyCode::Mouse1);
    EXPECT_FALSE(melee->carryingShield) << "worn out, it is put down";
    EXPECT_EQ(roster->getCurrentShieldName(), "");
    EXPECT_TRUE(holding("Sword"));
}

TEST_F(PlayMeleeRoster, AThrowHeldOverTheDummyMarksItAndTheAxeStrikesItAndComesBack)
{
    takeTheWeapon("Axe", [&] { user.press(KeyCode::B); });
    markTheDummyWithAHeldThrow();
    EXPECT_TRUE(melee->meleeAttackInputPaused) << "the hold keeps the cuts back";
    world.run(0.1s);
    TestUser::screenshot("melee_marked.png");
    user.keyUp(KeyCode::RightBracket);
    EXPECT_FALSE(melee->meleeAttackInputPaused);
    ASSERT_TRUE(world.runUntil([&] { return throwing->continueObjecThrowActivated; }, 1s));
    EXPECT_TRUE(throwing->targetListToTrackActive) << "a run over the one target marked";
    EXPECT_TRUE(world.runUntil([&] { return dummy->healthAmount < dummy->maxHealthAmount; }, 2s)) << "struck";
    // No second press is made: after the last marked target the axe is called back by itself.
    EXPECT_TRUE(world.runUntil([&] { return throwing->returningThrownObject; }, 2s)) << "and called back after it";
    EXPECT_TRUE(world.runUntil([&] { return !throwing->objectThrown; }, 4s));
    EXPECT_TRUE(throwing->temporalLocatedEnemies.empty()) << "its mark is gone";
    EXPECT_TRUE(holding("Axe"));
}

TEST_F(PlayMeleeRoster, AnAxeSentAfterAMarkedTargetFliesPastItsTimeInTheAirUntilItStrikesIt)
{
    takeTheWeapon("Axe", [&] { user.press(KeyCode::B); });
    grabPhysicalObjectMeleeAttackSystem& axe = *melee->currentMeleeWeapon;
    axe.followObjectOnThrowMeleeWeaponSpeed = 3;  // About 1.3 s to the dummy 4 m away.
    // Far shorter than the flight to the dummy, so a timed throw would end long before it arrived.
    axe.maxTimeOnAirIfNoSurfaceFound = 0.2f;
    // Turns off the other way of homing in, the one that follows what the view rests on, and
    // leaves the marked list as the axe's only guide.
    throwing->checkIfObjectToFollowOnThrowMeleeWeapon = false;
    markTheDummyWithAHeldThrow();
    user.keyUp(KeyCode::RightBracket);
    ASSERT_TRUE(world.runUntil([&] { return throwing->continueObjecThrowActivated; }, 1s));
    ASSERT_TRUE(world.runUntil([&] { return throwing->lastTimeObjectThrown > 0; }, 1s));
    const float released = throwing->lastTimeObjectThrown;
    // 0.5 s lies past the limit of 0.2 s and before the arrival at about 1.3 s, so an axe still
    // flying here has outlived its time in the air.
    ASSERT_TRUE(world.runUntil([&] { return Time::now() > released + 0.5f; }, 1s));
    EXPECT_TRUE(throwing->objectThrownTravellingToTarget) << "a run over marked targets is not timed";
    EXPECT_TRUE(world.runUntil([&] { return dummy->healthAmount < dummy->maxHealthAmount; }, 3s)) << "struck";
    EXPECT_FALSE(throwing->surfaceNotFound);
    EXPECT_TRUE(world.runUntil([&] { return !throwing->objectThrown; }, 6s)) << "and it comes back";
}

TEST_F(PlayMeleeRoster, AnAxeSentAfterAMarkedTargetThatIsDestroyedInFlightStillLands)
{
    takeTheWeapon("Axe", [&] { user.press(KeyCode::B); });
    melee->currentMeleeWeapon->followObjectOnThrowMeleeWeaponSpeed = 3;  // Slow, so that the target goes first.
    markTheDummyWithAHeldThrow();
    user.keyUp(KeyCode::RightBracket);
    ASSERT_TRUE(world.runUntil([&] { return throwing->continueObjecThrowActivated; }, 1s));
    EXPECT_TRUE(throwing->targetListToTrackActive);
    world.run(0.1s);
    // The dummy's health goes with it, so nothing after this line may read the dummy member.
    destroy(findObject("Melee Station/Middle Dummy"));
    EXPECT_TRUE(world.runUntil([&] { return !throwing->objectThrownTravellingToTarget; }, 4s))
        << "its time in the air ends the flight";
    EXPECT_TRUE(world.runUntil([&] { return !throwing->objectThrown; }, 6s)) << "and it comes back";
    EXPECT_FALSE(melee->meleeAttackInputPaused);
}

TEST_F(PlayMeleeRoster, AnAxeCalledBackWithNoSpeedIsInTheHandAtOnce)
{
    takeTheWeapon("Axe", [&] { user.press(KeyCode::B); });
    // Zero must mean at once, not a journey without end. Both the way back and the turning back
    // are set to it, so neither can delay the catch.
    melee->currentMeleeWeapon->returnSpeed = 0;
    melee->currentMeleeWeapon->resetObjectRotationSpeed = 0;
    aimAtTheDummy();
    user.press(KeyCode::RightBracket);
    ASSERT_TRUE(world.runUntil([&] { return throwing->surfaceDetected; }, 3s));
    user.press(KeyCode::RightBracket);
    EXPECT_TRUE(world.runUntil([&] { return !throwing->objectThrown; }, 0.3s));
    EXPECT_TRUE(holding("Axe"));
}

TEST_F(PlayMeleeRoster, AThrowLetGoWithinHalfASecondKeepsTheCutsAndTheGuardBackUntilTheCallBack)
{
    takeTheWeapon("Axe", [&] { user.press(KeyCode::B); });
    aimAtTheDummy();
    user.keyDown(KeyCode::RightBracket);
    // 0.1 s is well under the half second that separates a tap from a hold, yet long enough for
    // the press to take effect.
    world.run(0.1s);
    EXPECT_TRUE(melee->meleeAttackInputPaused) << "held, the throw keeps the cuts back";
    user.keyUp(KeyCode::RightBracket);
    ASSERT_TRUE(world.runUntil([&] { return throwing->continueObjecThrowActivated; }, 1s)) << "it is thrown";
    // This differs from a throw held until a target is marked, where letting go clears the pause
    // at once.
    EXPECT_TRUE(melee->meleeAttackInputPaused) << "let go at once, the hold's states stay";
    EXPECT_TRUE(melee->blockInputPaused);

    ASSERT_TRUE(world.runUntil([&] { return !throwing->objectThrownTravellingToTarget; }, 3s));
    world.run(0.3s);
    user.press(KeyCode::RightBracket);
    // Checked straight after the press and before the catch: it is the call back that frees the
    // cuts and the guard, not the axe's arrival.
    EXPECT_FALSE(melee->meleeAttackInputPaused) << "the call back frees them";
    EXPECT_FALSE(melee->blockInputPaused);
    ASSERT_TRUE(world.runUntil([&] { return !throwing->objectThrown; }, 4s));
    EXPECT_TRUE(holding("Axe"));
}

}
