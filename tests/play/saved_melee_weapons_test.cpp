// The melee weapons taken at the Training Ground's melee station, saved through its pause menu and loaded after a
// quit: the roster comes back with the same weapons and the same one current, and a new game starts without any.
#include "grab_gravity/grab/grabObjects.h"
#include "melee/armed/combat/grabbedObjectMeleeAttackSystem.h"
#include "melee/armed/meleeWeaponsGrabbedManager.h"
#include "missions/tutorials/playerTutorialSystem.h"
#include "save/records/persistanceWeaponInfo.h"
#include "support/PauseMenuPlay.h"
#include "support/PlaySession.h"
#include "support/testing.h"

using namespace Torvane;

namespace {

class SavedMeleeWeapons : public testing::Test {
protected:
    Ref<meleeWeaponsGrabbedManager> roster() const { return play->player->getComponent<meleeWeaponsGrabbedManager>(); }
    Ref<grabbedObjectMeleeAttackSystem> melee() const
    {
        return play->player->getComponent<grabbedObjectMeleeAttackSystem>();
    }

    /// Into the first slot through the pause menu, then a new launch of the game and that slot loaded.
    void saveQuitAndLoad()
    {
        menus.pause(false);
        menus.saveInFirstSlot();
        menus.quitAndLoadFirstSlot("Training Ground", false);
        play->player = findInScene<playerController>();
    }

    bool holding(std::string_view weaponName) const
    {
        return melee()->carryingObject && melee()->getCurrentMeleeWeaponName() == weaponName;
    }

    /// Loaded by the station's sign, the player has its tutorial open: a new launch shows them again. A key closes it.
    void closeTheStationsTutorial()
    {
        const auto tutorial = findObject("Tutorials/Melee", Inactive::include);
        if (!tutorial || !tutorial->activeInHierarchy()) return;
        play->world.run(0.6s);
        play->user.press(KeyCode::Space);
        play->world.run(0.5s);
    }

    void takeTheWeapon(std::string_view weaponName)
    {
        const auto hands = play->player->getComponent<grabObjects>();
        play->goTo("Melee Station", weaponName == "Sword" ? Vec3{-5.2f, 0, 0.2f} : Vec3{-4.8f, 0, 3.0f},
                   weaponName == "Sword" ? 0 : 180);
        ASSERT_TRUE(play->world.runUntil(
            [&] {
                return hands->currentPhysicalObjectToGrabFound &&
                       hands->currentPhysicalObjectToGrabFound->name() == weaponName;
            },
            1s));
        play->user.press(KeyCode::B);
        ASSERT_TRUE(play->world.runUntil([&] { return holding(weaponName); }, 1s));
        play->world.run(0.5s);
    }

    void sheathe()
    {
        play->user.press(KeyCode::F12);
        ASSERT_TRUE(play->world.runUntil([&] { return !melee()->carryingObject; }, 1s));
        play->world.run(1s);
    }

    /// The roster's weapons, by name.
    List<std::string> kept() const
    {
        List<std::string> names;
        for (const auto& entry : roster()->meleeWeaponGrabbedInfoList) names.add(entry->Name);
        return names;
    }

    List<Shared<persistanceMeleeWeaponListBySaveSlotInfo>> meleeFile() const
    {
        List<Shared<persistanceMeleeWeaponListBySaveSlotInfo>> slots;
        RecordFile::load(play->world.dataFolder() + "/Save/Melee Weapons 3-01.txt", slots);
        return slots;
    }

    std::unique_ptr<PlaySession> play = std::make_unique<PlaySession>();
    PauseMenuPlay menus{play->world, play->user};
};

}

TEST_F(SavedMeleeWeapons, TheSwordAndTheAxeTakenAreLoadedWithTheAxeStillCurrent)
{
    takeTheWeapon("Sword");
    sheathe();
    takeTheWeapon("Axe");
    ASSERT_EQ(kept(), (List<std::string>{"Sword", "Axe"}));
    const int current = roster()->currentWeaponIndex;
    saveQuitAndLoad();

    const auto slots = meleeFile();
    ASSERT_EQ(slots.size(), 1);
    EXPECT_EQ(slots[0]->saveNumber, 0);
    EXPECT_EQ(kept(), (List<std::string>{"Sword", "Axe"}));
    EXPECT_EQ(roster()->currentWeaponIndex, current);
    for (const auto& entry : roster()->meleeWeaponGrabbedInfoList) {
        EXPECT_TRUE(entry->weaponStored) << entry->Name;
        EXPECT_TRUE(entry->weaponMesh && entry->weaponMesh->activeSelf()) << entry->Name << " hangs on the body";
    }
    closeTheStationsTutorial();
    TestUser::screenshot("melee_loaded.png");
    play->user.press(KeyCode::F12);
    EXPECT_TRUE(play->world.runUntil([&] { return holding("Axe"); }, 2s)) << "Sheathe Weapon draws the axe again";
    play->world.run(0.5s);
    TestUser::screenshot("melee_loaded_drawn.png");
    play->user.press(KeyCode::Alpha1);
    EXPECT_TRUE(play->world.runUntil([&] { return holding("Sword"); }, 2s)) << "and 1 the sword";

    // A new game, with the file there, starts with none taken, and takes one as before.
    play->world.restart();
    play->world.loadScene("Training Ground");
    findInScene<playerTutorialSystem>()->setTutorialsEnabledState(false);
    play->world.run(0.6s);
    play->player = findInScene<playerController>();
    EXPECT_TRUE(kept().empty());
    takeTheWeapon("Axe");
    EXPECT_EQ(kept(), (List<std::string>{"Axe"}));
}
