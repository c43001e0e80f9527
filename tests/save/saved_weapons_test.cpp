/*
 * Round-trips a two-weapon player through a save file on disk. A small scene is built from text,
 * marked and saved, and the raw records are read back to check what was written. After the world
 * restarts, the same scene is built afresh and loaded from that file, so the test covers both the
 * file's contents and how ammunition is split again on loading.
 */
#include "save/components/savePlayerWeaponsInfo.h"
#include "support/testing.h"
#include "weapons/firearms/firing/firearm/playerWeaponSystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"
#include "weapons/firearms/presentation/IKWeaponSystem.h"

using namespace Torvane;

namespace {

struct Armoury {
    Ref<savePlayerWeaponsInfo> save;
    Ref<playerWeaponsManager> hub;
    // Pistol and rifle share one type, so swapping them in the braced return below would still
    // compile.
    Ref<playerWeaponSystem> pistol;
    Ref<playerWeaponSystem> rifle;
};

Armoury buildArmoury(TestWorld& world, bool saveAttachments)
{
    // The flag is spliced between two raw strings; the second starts with the line break that ends
    // the flag's line, and indentation carries the nesting.
    const Ref<SceneObject> root = world.build(std::string(R"(
        components:
          playerWeaponsManager:
            saveCurrentPlayerWeaponsToSaveFile: true
            loadCurrentPlayerWeaponsFromSaveFile: true
            saveWeaponAttachmentsInfoToSaveFile: )") +
                                              (saveAttachments ? "true" : "false") + R"(
            weaponsList: [Pistol:IKWeaponSystem, Rifle:IKWeaponSystem]
          savePlayerWeaponsInfo: {mainPlayerWeaponsManager: .}
        children:
          Pistol:
            components: {IKWeaponSystem: {weaponSystemManager: Pistol Firing:playerWeaponSystem}}
            children:
              Pistol Firing: {components: {playerWeaponSystem: {weaponSettings: {Name: Pistol, clipSize: 10, remainAmmo: 30}}}}
          Rifle:
            components: {IKWeaponSystem: {weaponSystemManager: Rifle Firing:playerWeaponSystem}}
            children:
              Rifle Firing: {components: {playerWeaponSystem: {weaponSettings: {Name: Rifle, clipSize: 12, remainAmmo: 2}}}}
    )");
    return {root->getComponent<savePlayerWeaponsInfo>(), root->getComponent<playerWeaponsManager>(),
            findObject("Pistol Firing")->getComponent<playerWeaponSystem>(),
            findObject("Rifle Firing")->getComponent<playerWeaponSystem>()};
}

}

TEST(SavedWeapons, AreSavedWithoutTheirAttachmentsAndNeverLoadANegativeReserve)
{
    TestWorld world;
    const std::string path = world.dataFolder() + "/Weapons 3-01.txt";
    {
        const Armoury armoury = buildArmoury(world, false);
        armoury.hub->weaponsList[0]->weaponEnabled = true;
        armoury.hub->weaponsList[0]->currentWeapon = true;
        ASSERT_TRUE(armoury.save->saveGame(0, 1, path, false));
    }

    List<Shared<persistanceWeaponListBySaveSlotInfo>> slots;
    ASSERT_TRUE(RecordFile::load(path, slots));
    const auto& weapons = slots[0]->playerWeaponList[0]->weaponList;
    ASSERT_EQ(weapons.size(), 2);
    EXPECT_EQ(weapons[0]->Name, "Pistol");
    // The magazine is counted in with the reserve: 10 + 30 here, and 12 + 2 for the rifle.
    EXPECT_EQ(weapons[0]->remainingAmmo, 40);
    EXPECT_TRUE(weapons[0]->isCurrentWeapon);
    EXPECT_EQ(weapons[1]->remainingAmmo, 14);
    EXPECT_FALSE(weapons[1]->weaponUsesAttachment);

    // The rifle comes back with a bigger magazine than the rounds that were saved.
    world.restart();
    const Armoury loaded = buildArmoury(world, false);
    // Set before loading, because the reserve is what remains of the saved total after the
    // magazine: 40 - 10 gives 30, while 14 - 20 would be -6 and must come back as 0.
    loaded.rifle->weaponSettings.clipSize = 20;
    loaded.save->loadGame(0, 1, path, false);
    EXPECT_EQ(loaded.pistol->weaponSettings.remainAmmo, 30);
    EXPECT_EQ(loaded.rifle->weaponSettings.remainAmmo, 0);
    // The scene text sets neither flag.
    EXPECT_TRUE(loaded.hub->weaponsList[0]->weaponEnabled);
    EXPECT_TRUE(loaded.hub->weaponsList[0]->currentWeapon);
    EXPECT_FALSE(loaded.hub->weaponsList[1]->weaponEnabled);
}
