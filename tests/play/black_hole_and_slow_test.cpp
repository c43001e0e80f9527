// In the powers depot, by real input: the black hole and the slowing shot, put on the wheel with the slot editor and
// fired at the raiders by the back wall.
#include "abilities/powers/otherPowers.h"
#include "abilities/powers/projectiles/blackHoleProjectile.h"
#include "abilities/powers/wheel/powerSlotElement.h"
#include "abilities/powers/wheel/powersListManager.h"
#include "abilities/slow/slowObjectsColor.h"
#include "damage/health/health.h"
#include "support/PlaySession.h"
#include "support/testing.h"

namespace Torvane {

namespace {

// Each test enters the depot, puts one power on the wheel's first slot through the slot editor,
// fires it with the mouse and then watches what it does to Raider 2. The fixture shares the
// player's powers component and its wheel manager, so the helpers and the tests read the same
// state that the input changes. The order matters: firing uses whichever power is current, so the
// slot has to be filled and chosen first. Readings taken before the shot are the baseline for the
// checks after it.
const std::string depot = "Powers Depot";

class PlayDarkPowers : public testing::Test, public PlaySession {
protected:
    // The session base is built before the members, so the player can be used here. The wheel is
    // read through the powers, which must therefore stay declared ahead of it.
    PlayDarkPowers() : powers(player->getComponent<otherPowers>()), wheel(powers->powersManager) {}

    void enter()
    {
        goTo(depot, {0, 0, 2}, 180);
        world.run(0.6s);
    }

    Vec3 inDepot(Vec3 local) const { return findObject(depot)->transform()->transformPoint(local); }
    Ref<SceneObject> raider(int number) const { return findObject("Raider " + std::to_string(number) + "/Character"); }

    /// In the slot editor, drags the power from the list onto the first slot, shuts the editor, and takes it by 1.
    void putOnTheFirstSlot(std::string_view name)
    {
        user.press(KeyCode::End);
        world.run(0.3s);
        user.moveMouseTo(TestUser::centreOf("Power Wheel/List"));
        user.scroll(-20);
        // Lets the scroll take effect before the icon positions are read below, as the drag starts
        // and ends at those points.
        world.step(3);
        Ref<SceneObject> entry;
        // The entry stays null when no name matches, which the assertion below reports before
        // anything is dereferenced.
        for (const auto& candidate : wheel->powersListElements)
            if (candidate->name() == name) entry = candidate;
        ASSERT_TRUE(entry) << name << " is in the editor's list";
        const Vec3 from = entry->getComponent<powerSlotElement>()->slotInfo->powerIcon->transform()->position();
        const Vec3 to = wheel->powerSlotInfoList[0]->powerIcon->transform()->position();
        user.drag({from.x, from.y}, {to.x, to.y});
        world.step(3);
        user.press(KeyCode::End);
        world.run(0.3s);
        user.press(KeyCode::Alpha1);
        world.step(2);
        ASSERT_EQ(powers->currentPowerName, name);
    }

    void fire()
    {
        // The right button stays down across the shot and is let go only after two steps.
        user.keyDown(KeyCode::Mouse1);
        world.run(0.3s);
        user.press(KeyCode::Mouse0);
        world.step(2);
        user.keyUp(KeyCode::Mouse1);
    }

    Ref<otherPowers> powers;
    Ref<powersListManager> wheel;
};

}

TEST_F(PlayDarkPowers, TheSlowingShotRunsARaiderAtAFifthOfHisSpeedTintedThenLetsHimGo)
{
    enter();
    putOnTheFirstSlot("Slow");
    const Ref<playerController> target = raider(2)->getComponent<playerController>();
    const float ownSpeed = target->animSpeedMultiplier;
    ASSERT_TRUE(aimAt(raider(2)->transform()->position() + Vec3(0, 1.2f, 0)));
    const float energy = powers->getCurrentEnergyAmount();
    fire();
    // The colour component on the raider is the sign that the shot has landed, so the speed and
    // energy are checked only after it appears.
    ASSERT_TRUE(world.runUntil([&] { return static_cast<bool>(raider(2)->getComponent<slowObjectsColor>()); }, 1s));
    EXPECT_FLOAT_EQ(powers->getCurrentEnergyAmount(), energy - 15);
    // An absolute multiplier, whatever his own was: it is a fifth of his speed when that is 1.
    EXPECT_FLOAT_EQ(target->animSpeedMultiplier, 0.2f);
    world.run(1.2s);
    TestUser::screenshot("powers_slow.png");
    // With the 1.2 s above this makes 6.2 s since the tint was seen, just past the six seconds.
    world.run(5s);
    EXPECT_FLOAT_EQ(target->animSpeedMultiplier, ownSpeed) << "after its six seconds";
    EXPECT_FALSE(raider(2)->getComponent<slowObjectsColor>());
    EXPECT_TRUE(world.takeFaults().empty());
}

TEST_F(PlayDarkPowers, TheBlackHoleOpensBeforeTheRaidersDrawsThemInAndThrowsThemOutHurt)
{
    enter();
    putOnTheFirstSlot("Black Hole");
    const Ref<health> hurt = raider(2)->getComponent<health>();
    const float full = hurt->getCurrentHealthAmount();
    ASSERT_TRUE(aimAt(inDepot({0, 0.5f, -4})));
    fire();

    Ref<blackHoleProjectile> hole;
    ASSERT_TRUE(world.runUntil(
        [&] {
            // Looked up afresh on each poll, since the projectile may not exist yet; the null
            // check comes before its flag is read.
            hole = findInScene<blackHoleProjectile>();
            return hole && hole->objectsStored;
        },
        4s))
        << "a second after the shot it stops and opens, and gathers what is near";
    EXPECT_TRUE(hole->elementsToAbsorve.contains(raider(2))) << "the raiders are drawn in";
    world.run(1.5s);
    TestUser::screenshot("powers_black_hole.png");
    ASSERT_TRUE(world.runUntil([&] { return hole && hole->blackHoleCloseActivated; }, 5s));
    world.run(0.3s);
    EXPECT_LT(hurt->getCurrentHealthAmount(), full) << "hurt while held and as thrown out";
    // The reference is not looked up again here: it turns false by itself once the projectile is
    // destroyed.
    ASSERT_TRUE(world.runUntil([&] { return !hole; }, 5s)) << "it ends";
    EXPECT_TRUE(world.takeFaults().empty());
}

}
