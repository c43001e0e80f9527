// The archery range in Field 2 of the Fields, walked into through its gap and played by keyboard and mouse, gamepad and
// finger: the bow taken from its table with Grab, arrows taken with Use, an arrow drawn, loosed into a dummy where it
// sticks and taken back, and the arrow kinds changed.
#include "camera/rig/playerCamera.h"
#include "damage/health/health.h"
#include "damage/shields/shieldSystem.h"
#include "devices/interaction/usingDevicesSystem.h"
#include "grab_gravity/grab/grabObjects.h"
#include "input/player/playerInputManager.h"
#include "inventory/manager/inventoryManager.h"
#include "melee/armed/combat/grabbedObjectMeleeAttackSystem.h"
#include "melee/armed/meleeWeaponsGrabbedManager.h"
#include "platform/app/AllocationCounter.h"
#include "platform/ui/text/Text.h"
#include "play/campaign/crowding.h"
#include "support/FieldEntry.h"
#include "support/PlaySession.h"
#include "support/testing.h"
#include "weapons/bow/arrowManager.h"
#include "weapons/bow/bowSystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"
#include "weapons/projectiles/projectileSystem.h"
#include "weapons/projectiles/variants/arrowProjectile.h"

namespace Torvane {

namespace {

constexpr std::string_view range = "Archery Range";

class ArcheryRange : public PlaySession {
protected:
    explicit ArcheryRange(bool phone = false) : PlaySession(60, phone) {}

    Ref<grabObjects> hands = player->getComponent<grabObjects>();
    Ref<grabbedObjectMeleeAttackSystem> melee = player->getComponent<grabbedObjectMeleeAttackSystem>();
    Ref<playerInputManager> input = player->getComponent<playerInputManager>();
    Ref<inventoryManager> inventory = player->getComponent<inventoryManager>();
    Ref<bowSystem> bow = player->getComponent<bowSystem>();
    Ref<arrowManager> arrows = player->getComponent<arrowManager>();
    Ref<health> dummy = findObject("Archery Range/Archery Near Dummy")->getComponent<health>();

    int arrowsOf(std::string_view kind) const { return inventory->getInventoryObjectAmountByName(kind); }

    bool groupListens(std::string_view group) const
    {
        for (const auto& axes : input->multiAxesList)
            if (axes->axesName == group) return axes->currentlyActive;
        return false;
    }

    /// By the table, facing it, the bow within reach.
    void standByTheTable() { goTo(range, {-1.2f, 0, -9.4f}, 180); }

    /// Takes the arrows on the table, and the bow with Grab as each device gives it.
    void takeTheBowAndArrows(const std::function<void()>& pressGrab)
    {
        walkIntoField(*this, 2);
        standByTheTable();
        ASSERT_TRUE(world.runUntil(
            [&] {
                return hands->currentPhysicalObjectToGrabFound &&
                       hands->currentPhysicalObjectToGrabFound->name() == "Bow";
            },
            1s));
        world.run(1s);  // The arrows beside it are taken by walking up to them.
        pressGrab();
        ASSERT_TRUE(world.runUntil([&] { return bow->bowActive; }, 1s));
    }

    /// On the firing line, facing the near dummy.
    void faceTheNearDummy() { goTo(range, {-3.5f, 0, -9}, 0); }

    /// On the firing line, the near dummy a shoulder's width to the right, where the view's middle rests on it as the
    /// drawn bow looks over the right shoulder.
    void aimOverTheShoulderAtTheNearDummy() { goTo(range, {-3.5f - shoulder, 0, -9}, 0); }
    static constexpr float shoulder = 0.62f;  ///< The aim's framing, "Aim Right", to the right of the head.

    Ref<playerCamera> camera() const { return player->playerCameraManager.as<playerCamera>(); }
    bool shown(std::string_view reticle) const
    {
        const Ref<SceneObject> object = findObject(fmt::format("Custom Reticles/{}", reticle), Inactive::include);
        return object && object->activeInHierarchy();
    }
};

class PlayArcheryRange : public testing::Test, public ArcheryRange {};

class PhoneArcheryRange : public testing::Test, public ArcheryRange {
protected:
    PhoneArcheryRange() : ArcheryRange(true) {}

    void tap(const std::string& button)
    {
        user.fingerDown(2, TestUser::centreOf(button));
        world.run(0.05s);
        user.fingerUp(2);
    }
};

}

TEST_F(PlayArcheryRange, TheBowTakenWithGrabTakesTheGunsButtonsAndTheArrowsAreCountedAsTheyAreTaken)
{
    takeTheBowAndArrows([&] { user.press(KeyCode::B); });
    EXPECT_TRUE(groupListens("Bow"));
    EXPECT_FALSE(groupListens("Weapons"));
    EXPECT_EQ(arrowsOf("Regular Arrow"), 12);
    EXPECT_EQ(arrowsOf("Heavy Arrow"), 6);
    EXPECT_EQ(arrowsOf("Fire Arrow"), 4);
    EXPECT_TRUE(arrows->arrowInfoPanel->activeSelf());
    EXPECT_EQ(arrows->currentArrowAmount, 12);

    world.run(0.5s);
    user.press(KeyCode::B);
    ASSERT_TRUE(world.runUntil([&] { return !bow->bowActive; }, 1s));
    EXPECT_FALSE(groupListens("Bow"));
    EXPECT_TRUE(groupListens("Weapons"));
}

// From anywhere along the firing line, looking down the range, the three dummies' names and bars stand apart, and clear
// of the minimap and the compass: the middle and the far one's lay over each other from the bow's table.
TEST_F(PlayArcheryRange, TheDummiesNamesAndBarsStandApartFromAnywhereOnTheFiringLine)
{
    walkIntoField(*this, 2);
    for (const float behind : {-8.6f, -9.0f, -9.4f})
        for (float along = -5; along <= -1; along += 0.5f) {
            SCOPED_TRACE(fmt::format("{} m across the range, {} m down it", along, behind));
            goTo(range, {along, 0, behind}, 0);
            world.run(0.3s);
            EXPECT_EQ(campaign::shownTargetLabels(player->object()).size(), 3);
            EXPECT_THAT(campaign::crowdedTargetLabels(player->object()), testing::IsEmpty());
            if (along == -1.5f && behind == -9.4f) TestUser::screenshot("archery_dummies_labels.png");
        }
}

TEST_F(PlayArcheryRange, AnArrowDrawnAndLoosedSticksInTheDummyAndIsTakenBackWithUse)
{
    takeTheBowAndArrows([&] { user.press(KeyCode::B); });
    aimOverTheShoulderAtTheNearDummy();
    world.run(0.5s);

    user.keyDown(KeyCode::Mouse1);
    world.run(2s);
    EXPECT_TRUE(bow->bowLoadedActive);
    EXPECT_GT(bow->lastTimePullBow, 0) << "the string is drawn";
    EXPECT_TRUE(bow->positionToPlaceArrow->activeSelf()) << "the arrow lies on the string";
    TestUser::screenshot("archery_drawn.png");

    const float full = dummy->healthAmount;
    user.press(KeyCode::Mouse0);
    world.run(0.1s);
    TestUser::screenshot("archery_loosed.png");
    EXPECT_TRUE(world.runUntil([&] { return dummy->healthAmount < full; }, 2s));
    EXPECT_EQ(arrowsOf("Regular Arrow"), 11);
    user.keyUp(KeyCode::Mouse1);
    world.run(1s);
    TestUser::screenshot("archery_stuck.png");
    Ref<arrowProjectile> stuck;
    for (const auto& arrow : findAllInScene<arrowProjectile>())
        if (arrow->getComponent<projectileSystem>()->projectilePaused) stuck = arrow;
    ASSERT_TRUE(stuck) << "the arrow stays where it struck";

    // Walked up to the dummy, beside the arrow, Use takes the arrow back.
    const Vec3 at = findObject(range)->transform()->inverseTransformPoint(stuck->transform()->position());
    goTo(range, {at.x + 0.9f, 0, at.z}, -90);
    world.run(1s);
    TestUser::screenshot("archery_take_back.png");
    const Ref<Text> counted = arrows->arrowAmountText;
    EXPECT_EQ(counted->text(), "11");
    user.press(KeyCode::E);
    world.run(1.5s);
    EXPECT_EQ(arrowsOf("Regular Arrow"), 12);
    EXPECT_EQ(counted->text(), "12") << "the arrow panel did not count the arrow picked up";
    EXPECT_TRUE(player->getComponent<usingDevicesSystem>()->deviceList.empty()) << "nothing is left to take";
}

// The drawn bow showed nothing in the middle of the view, the archer's body stood over what he aimed at, and a loose
// 1.2 or 1.5 s into the draw shot nothing. The aim looks over the right shoulder, with a ring while the string is
// being drawn and a cross once an arrow can be loosed, which is as soon as the string is drawn.
TEST_F(PlayArcheryRange, TheDrawnBowLooksOverTheShoulderWithAReticleAndLoosesOnceTheStringIsDrawn)
{
    takeTheBowAndArrows([&] { user.press(KeyCode::B); });
    aimOverTheShoulderAtTheNearDummy();
    world.run(0.5s);
    EXPECT_FALSE(shown("Bow Drawing Reticle") || shown("Bow Ready Reticle")) << "a reticle before the aim";

    int left = arrowsOf("Regular Arrow");
    for (const float drawn : {1.2f, 1.5f, 2.5f}) {
        SCOPED_TRACE(fmt::format("loosed {} s into the draw", drawn));
        user.keyDown(KeyCode::Mouse1);
        world.run(0.4s);
        EXPECT_EQ(camera()->getCurrentStateName(), "Aim Right");
        EXPECT_TRUE(shown("Bow Drawing Reticle"));
        EXPECT_FALSE(shown("Bow Ready Reticle"));
        world.run(TestWorld::Seconds(drawn - 0.4f));
        EXPECT_TRUE(shown("Bow Ready Reticle")) << "no sign that the string is drawn";
        EXPECT_FALSE(shown("Bow Drawing Reticle"));
        if (drawn == 1.2f) TestUser::screenshot("archery_ready.png");

        const float before = dummy->healthAmount;
        user.press(KeyCode::Mouse0);
        EXPECT_TRUE(world.runUntil([&] { return dummy->healthAmount < before; }, 1.5s)) << "no arrow struck";
        EXPECT_EQ(arrowsOf("Regular Arrow"), --left);
        user.keyUp(KeyCode::Mouse1);
        world.run(0.3s);
        EXPECT_FALSE(shown("Bow Drawing Reticle") || shown("Bow Ready Reticle")) << "a reticle after the aim";
        EXPECT_EQ(camera()->getCurrentStateName(), "Third Person");
        world.run(4s);  // The dummy's health comes back between the arrows.
    }

    // An aim let go before the string is drawn leaves no reticle behind it.
    user.keyDown(KeyCode::Mouse1);
    world.run(0.5s);
    user.keyUp(KeyCode::Mouse1);
    world.run(1s);
    EXPECT_FALSE(shown("Bow Drawing Reticle") || shown("Bow Ready Reticle")) << "a reticle after a short aim";
}

// Arrows loosed one after another into the same dummy each strike it: the arrows after the first once stopped in
// mid-air, each at the reach of the one stuck before it, whose sphere for taking it back lay on a layer that arrows
// strike. So did those loosed at a shielded gunman, who then lost nothing.
TEST_F(PlayArcheryRange, EveryArrowLoosedIntoTheDummyStrikesItThoughOthersAreStuckInIt)
{
    takeTheBowAndArrows([&] { user.press(KeyCode::B); });
    aimOverTheShoulderAtTheNearDummy();
    world.run(0.5s);
    for (int shot = 1; shot <= 3; ++shot) {
        SCOPED_TRACE(fmt::format("arrow {}", shot));
        user.keyDown(KeyCode::Mouse1);
        world.run(2s);
        const float before = dummy->healthAmount;
        user.press(KeyCode::Mouse0);
        EXPECT_TRUE(world.runUntil([&] { return dummy->healthAmount < before; }, 1.5s)) << "the arrow fell short";
        user.keyUp(KeyCode::Mouse1);
        world.run(4s);  // The dummy's health comes back between the arrows.
    }
    int stuckInTheDummy = 0;
    for (const auto& arrow : findAllInScene<arrowProjectile>())
        if (arrow->transform()->parent() && arrow->transform()->parent()->object()->name() == "Archery Near Dummy")
            ++stuckInTheDummy;
    EXPECT_EQ(stuckInTheDummy, 3);
}

TEST_F(PlayArcheryRange, TheBowIsKeptWithTheMeleeWeaponsAndANumberKeyTakesOnlyTheBladeOrTheBow)
{
    const Ref<meleeWeaponsGrabbedManager> roster = player->getComponent<meleeWeaponsGrabbedManager>();
    const Ref<playerWeaponsManager> guns = player->getComponent<playerWeaponsManager>();
    takeTheBowAndArrows([&] { user.press(KeyCode::B); });
    ASSERT_EQ(roster->getCurrentNumberOfWeaponsAvailable(), 1);

    user.press(KeyCode::F12);
    ASSERT_TRUE(world.runUntil([&] { return !melee->carryingObject; }, 1s));
    EXPECT_FALSE(bow->bowActive) << "slung on the back";
    EXPECT_FALSE(groupListens("Bow"));
    world.run(1s);
    user.press(KeyCode::F12);
    EXPECT_TRUE(world.runUntil([&] { return bow->bowActive; }, 1s)) << "drawn again";

    // Slung again, the bow waits on the back while the sword is taken at the melee station: it comes second.
    world.run(1s);
    user.press(KeyCode::F12);
    ASSERT_TRUE(world.runUntil([&] { return !bow->bowActive; }, 1s));
    world.run(1s);
    goTo("Melee Station", {-5.2f, 0, 0.2f});
    ASSERT_TRUE(world.runUntil(
        [&] {
            return hands->currentPhysicalObjectToGrabFound &&
                   hands->currentPhysicalObjectToGrabFound->name() == "Sword";
        },
        1s));
    user.press(KeyCode::B);
    ASSERT_TRUE(world.runUntil([&] { return melee->carryingObject; }, 1s));
    ASSERT_EQ(roster->getCurrentNumberOfWeaponsAvailable(), 2);
    world.run(1s);

    const std::string gun = guns->getCurrentWeaponName();
    user.press(KeyCode::Alpha1);
    EXPECT_TRUE(world.runUntil([&] { return bow->bowActive; }, 2s)) << "1: the first weapon kept";
    EXPECT_TRUE(groupListens("Bow"));
    world.run(1s);
    user.press(KeyCode::Alpha2);
    EXPECT_TRUE(world.runUntil([&] { return !bow->bowActive && melee->carryingObject; }, 2s)) << "2: the sword";
    world.run(1s);
    EXPECT_EQ(melee->currentMeleeWeapon->name(), "Sword");
    EXPECT_EQ(guns->getCurrentWeaponName(), gun) << "the bar's gun on the same key stays as it was";
    EXPECT_FALSE(guns->isPlayerCarringWeapon());
}

TEST_F(PlayArcheryRange, ReloadWhileNotAimingChangesTheArrowKindInTurn)
{
    takeTheBowAndArrows([&] { user.press(KeyCode::B); });
    EXPECT_EQ(bow->currentBowWeaponID, 0);
    for (const auto& [id, name] : {std::pair{1, "Heavy Arrow"}, {2, "Fire Arrow"}, {0, "Regular Arrow"}}) {
        user.press(KeyCode::R);
        world.run(0.2s);
        EXPECT_EQ(bow->currentBowWeaponID, id);
        EXPECT_EQ(arrows->currentArrowInventoryObjectName, name);
    }
}

TEST_F(PlayArcheryRange, AGamepadDrawsWithTheLeftTriggerLoosesWithTheRightAndChangesTheArrowWithX)
{
    user.plugInGamepad();
    world.run(0.6s);
    takeTheBowAndArrows([&] { user.press(GamepadButton::Y); });
    aimOverTheShoulderAtTheNearDummy();
    world.run(0.5s);

    user.moveAxis(GamepadAxis::LeftTrigger, 1);
    world.run(2s);
    EXPECT_TRUE(bow->bowLoadedActive);
    const float full = dummy->healthAmount;
    user.moveAxis(GamepadAxis::RightTrigger, 1);
    world.run(0.05s);
    user.moveAxis(GamepadAxis::RightTrigger, 0);
    EXPECT_TRUE(world.runUntil([&] { return dummy->healthAmount < full; }, 2s));
    EXPECT_EQ(arrowsOf("Regular Arrow"), 11);
    user.moveAxis(GamepadAxis::LeftTrigger, 0);
    world.run(0.5s);
    EXPECT_FALSE(bow->bowLoadedActive);

    user.press(GamepadButton::X);
    world.run(0.2s);
    EXPECT_EQ(bow->currentBowWeaponID, 1);
}

TEST_F(PlayArcheryRange, ASteadyFrameOfHoldingTheBowDrawnAllocatesNothing)
{
    takeTheBowAndArrows([&] { user.press(KeyCode::B); });
    faceTheNearDummy();
    user.keyDown(KeyCode::Mouse1);
    world.run(2s);
    ASSERT_GT(bow->lastTimePullBow, 0);
    {
        AllocationCounter counter;
        world.run(0.25s);
        EXPECT_EQ(counter.count(), 0);
    }
    user.keyUp(KeyCode::Mouse1);
}

TEST_F(PhoneArcheryRange, TheGrabButtonTakesTheBowAndTheGunsAimAndShootButtonsDrawAndLoose)
{
    takeTheBowAndArrows([&] { tap("Touch Buttons/On Foot/Grab"); });
    aimOverTheShoulderAtTheNearDummy();
    world.run(0.5s);

    user.fingerDown(1, TestUser::centreOf("Touch Buttons/Weapons/Aim"));
    world.run(2s);
    EXPECT_TRUE(bow->bowLoadedActive);
    const float full = dummy->healthAmount;
    tap("Touch Buttons/Weapons/Shoot");
    EXPECT_TRUE(world.runUntil([&] { return dummy->healthAmount < full; }, 2s));
    user.fingerUp(1);
    world.run(0.5s);

    tap("Touch Buttons/Weapons/Reload");
    world.run(0.2s);
    EXPECT_EQ(bow->currentBowWeaponID, 1);
}

TEST_F(PlayArcheryRange, InFirstPersonTheBowDrawsAndLoosesIntoTheDummyToo)
{
    takeTheBowAndArrows([&] { user.press(KeyCode::B); });
    faceTheNearDummy();
    user.press(KeyCode::V);
    world.run(0.8s);
    ASSERT_TRUE(player->isPlayerOnFirstPerson());

    user.keyDown(KeyCode::Mouse1);
    world.run(2s);
    EXPECT_TRUE(bow->bowLoadedActive);
    TestUser::screenshot("archery_first_person.png");
    const float full = dummy->healthAmount;
    user.press(KeyCode::Mouse0);
    EXPECT_TRUE(world.runUntil([&] { return dummy->healthAmount < full; }, 2s));
    user.keyUp(KeyCode::Mouse1);
}

}
