// On a phone the fists' buttons show while no gun is drawn and the gun's own while one is; the buttons that draw and
// change guns stay throughout.
#include "support/PlaySession.h"
#include "support/testing.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {

namespace {

class PhoneFightButtons : public testing::Test, public PlaySession {
protected:
    PhoneFightButtons() : PlaySession(60, true) {}

    /// Each of the fists' buttons and of the gun's own is shown exactly as `fists` and `gun` say; the buttons that
    /// draw and change guns are shown.
    void expectButtons(bool fists, bool gun, const std::string& when)
    {
        for (const char* name : {"Punch", "Kick", "Block"})
            EXPECT_EQ(
                findObject(std::string("Touch Buttons/Close Combat/") + name, Inactive::include)->activeInHierarchy(),
                fists)
                << name << " " << when;
        for (const char* name : {"Shoot", "Aim", "Reload"})
            EXPECT_EQ(findObject(std::string("Touch Buttons/Weapons/") + name, Inactive::include)->activeInHierarchy(),
                      gun)
                << name << " " << when;
        for (const char* name : {"Draw Weapon", "Next Weapon"})
            EXPECT_TRUE(
                findObject(std::string("Touch Buttons/Weapons/") + name, Inactive::include)->activeInHierarchy())
                << name << " " << when;
    }

    bool settled() const { return !hub->currentWeaponIsMoving() && !hub->weaponsAreMoving() && !hub->changingWeapon; }

    Ref<playerWeaponsManager> hub = player->getComponent<playerWeaponsManager>();
};

}

TEST_F(PhoneFightButtons, TheFistsButtonsGiveWayToTheGunsWhileOneIsDrawn)
{
    expectButtons(true, false, "before a gun is drawn");

    user.click("Touch Buttons/Weapons/Draw Weapon");
    ASSERT_TRUE(world.runUntil([&] { return hub->isPlayerCarringWeapon() && settled(); }, 3s));
    expectButtons(false, true, "with the pistol drawn");

    user.click("Touch Buttons/Weapons/Next Weapon");
    ASSERT_TRUE(world.runUntil(
        [&] { return hub->getCurrentWeaponName() == "Rifle" && hub->isPlayerCarringWeapon() && settled(); }, 4s));
    expectButtons(false, true, "with the rifle drawn in its place");

    user.click("Touch Buttons/Weapons/Draw Weapon");
    ASSERT_TRUE(world.runUntil([&] { return !hub->isUsingWeapons() && settled(); }, 4s));
    expectButtons(true, false, "with the rifle put away");
    EXPECT_TRUE(world.takeFaults().empty());
}

}
