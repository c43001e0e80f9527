/*
 * Saves the state of player components to a file, clears or changes the live state, loads it again
 * and checks what comes back and what is left out. The inventory, blendshape and melee tests call
 * a component's save and load directly, with a slot, a player and a path. The home menu test goes
 * through the slot system instead and listens to the events that report whether a save was found.
 */
#include "core/startup/gameManager.h"
#include "inventory/customization/characterCustomizationBlendshapesHelper.h"
#include "inventory/manager/inventoryManager.h"
#include "melee/armed/meleeWeaponsGrabbedManager.h"
#include "save/components/saveMeleeWeaponsInfo.h"
#include "save/components/savePlayerBlendshapesInfo.h"
#include "save/components/savePlayerInventoryInfo.h"
#include "save/slots/saveGameInfoHelper.h"
#include "save/slots/saveGameSystem.h"
#include "support/EventCount.h"
#include "support/testing.h"

using namespace Torvane;

TEST(SavedInventory, KeepsWhatIsHeldAndAHomeMenuStartIsTakenOnce)
{
    TestWorld world;
    const std::string path = world.dataFolder() + "/Inventory.txt";
    // The save below goes to slot 0 for player 1. The later load asks for slot 5, the number set
    // here, and player 2, so it matches the entry by neither and can get the rope only as a home
    // menu start.
    const auto save = world.build<savePlayerInventoryInfo>(R"(
        components:
          inventoryManager: {inventorySlotAmount: 12}
          savePlayerInventoryInfo: {mainInventoryManager: ., gameSavedOnHomeMenu: true, saveNumberToIgnoreSaveLoadInfo: 5}
    )");
    auto& items = save->mainInventoryManager->inventoryList;
    items.add(share(inventoryInfo{.Name = "Rope", .amount = 2}));
    // An entry with amount 0 stands for a free place. Two entries go in and one is expected in the
    // file, while the 12 places are saved as a number of their own.
    items.add(share(inventoryInfo{.Name = "Empty Slot", .amount = 0}));
    ASSERT_TRUE(save->saveGame(0, 1, path, false));

    List<Shared<persistanceInventoryListBySaveSlotInfo>> slots;
    ASSERT_TRUE(RecordFile::load(path, slots));
    ASSERT_EQ(slots.size(), 1);
    EXPECT_TRUE(slots[0]->gameSavedOnHomeMenu);
    const auto& saved = slots[0]->playerInventoryList[0];
    EXPECT_EQ(saved->inventorySlotAmount, 12);
    ASSERT_EQ(saved->inventoryObjectList.size(), 1);
    EXPECT_EQ(saved->inventoryObjectList[0]->Name, "Rope");
    EXPECT_EQ(saved->inventoryObjectList[0]->projectilesInMagazine, -1);

    // A new game into slot 5 takes the starting inventory made on the home menu, whoever the player, and uses it up.
    save->loadGame(5, 2, path, false);
    ASSERT_EQ(save->persistanceInfoList.size(), 1);
    EXPECT_EQ(save->persistanceInfoList[0]->Name, "Rope");
    EXPECT_TRUE(save->mainInventoryManager->isLoadingGame);
    // The list still holds the entry read earlier. Finding it empty now shows that the load above
    // rewrote the file, and that reading a file replaces the list's contents instead of adding to
    // them.
    ASSERT_TRUE(RecordFile::load(path, slots));
    EXPECT_TRUE(slots.empty());
    EXPECT_TRUE(world.logged("REMOVE SLOT FROM INITIAL INVENTORY ON NEW GAME"));
}

TEST(SavedBlendshapes, AreHandedBackWithTheAccessories)
{
    TestWorld world;
    const std::string path = world.dataFolder() + "/Blendshapes.txt";
    const auto save = world.build<savePlayerBlendshapesInfo>(R"(
        components:
          characterCustomizationBlendshapesHelper:
            temporalBlendshapeInfoList: [{Name: Jaw, blendShapeValue: 0.7}]
            temporalCurrentAccessoriesList: [Cap]
          savePlayerBlendshapesInfo: {mainCharacterCustomizationBlendshapesHelper: .}
    )");
    ASSERT_TRUE(save->saveGame(0, 1, path, false));

    const auto helper = save->mainCharacterCustomizationBlendshapesHelper;
    // With both lists emptied, the values checked below can come only from the file.
    helper->temporalBlendshapeInfoList->clear();
    helper->temporalCurrentAccessoriesList->clear();
    save->loadGame(0, 1, path, false);
    ASSERT_EQ(helper->temporalBlendshapeInfoList->size(), 1);
    EXPECT_EQ((*helper->temporalBlendshapeInfoList)[0]->blendShapeValue, 0.7f);
    EXPECT_EQ(*helper->temporalCurrentAccessoriesList, List<std::string>({"Cap"}));

    save->loadGame(3, 1, path, false);  // A slot never saved hands nothing over.
    // The one entry is left from the load of slot 0: an unsaved slot neither clears the list nor
    // adds to it.
    EXPECT_EQ(helper->temporalBlendshapeInfoList->size(), 1);
}

TEST(SavedMeleeRoster, IsRebuiltByPositionInTheUsableWeaponsAndSkipsOnesThatAreGone)
{
    TestWorld world;
    const std::string path = world.dataFolder() + "/Melee.txt";
    // The usable weapons have positions 0 and 1. The axe points at 1 and is found again, while Old
    // points at 7, past the end, and is dropped with a line in the log.
    const auto save = world.build<saveMeleeWeaponsInfo>(R"(
        components:
          meleeWeaponsGrabbedManager:
            meleeWeaponsGrabbedManagerEnabled: true
            meleeWeaponPrefabInfoList: [{Name: Sword, weaponPrefabIndex: 0}, {Name: Axe, weaponPrefabIndex: 1}]
            meleeWeaponGrabbedInfoList: [{Name: Axe, weaponPrefabIndex: 1, isCurrentWeapon: true}, {Name: Old, weaponPrefabIndex: 7}]
          saveMeleeWeaponsInfo: {mainMeleeWeaponsGrabbedManager: .}
    )");
    ASSERT_TRUE(save->saveGame(0, 1, path, false));

    const auto roster = save->mainMeleeWeaponsGrabbedManager;
    roster->meleeWeaponGrabbedInfoList.clear();
    save->loadGame(0, 1, path, false);
    ASSERT_EQ(roster->meleeWeaponGrabbedInfoList.size(), 1);
    EXPECT_EQ(roster->meleeWeaponGrabbedInfoList[0]->Name, "Axe");
    EXPECT_TRUE(roster->meleeWeaponGrabbedInfoList[0]->carryingWeapon) << "his again, to draw";
    // The axe is alone in the rebuilt roster, at index 0 there, so a value of 1 tells the two
    // numberings apart.
    EXPECT_EQ(roster->currentWeaponIndex, 1) << "the axe's place in the usable weapons";
    EXPECT_TRUE(save->valuesInitializedOnLoad);
    EXPECT_TRUE(world.logged("no usable melee weapon at position 7"));

    // Kept in the inventory, the roster is not saved here.
    roster->storePickedWeaponsOnInventory = true;
    // Having nothing to write still counts as success. The single entry read back is the one saved
    // for slot 0, and slot 1 gets none.
    ASSERT_TRUE(save->saveGame(1, 1, path, false));
    List<Shared<persistanceMeleeWeaponListBySaveSlotInfo>> slots;
    ASSERT_TRUE(RecordFile::load(path, slots));
    EXPECT_EQ(slots.size(), 1);
}

TEST(HomeMenuSaves, TellWhetherThereIsAGameToContinueAndMarkTheStartingSlot)
{
    for (const bool saved : {false, true}) {
        TestWorld world;
        const Ref<SceneObject> root = world.build(R"(
            components:
              gameManager: {saveCameraCapture: false}
              saveGameSystem: {isPhysicalSaveStation: false}
              saveGameInfoHelper: {mainSaveGameSystem: .}
        )");
        const auto saves = root->getComponent<saveGameSystem>();
        if (saved) {
            saves->startGameSystem();
            saves->saveGameOnHiddenSlotIndex(2);
            saves->saveCurrentGame(0, false, false, -1, -1, false, true, true);
        }
        const auto helper = root->getComponent<saveGameInfoHelper>();
        // The counters must listen before the world steps, because the helper reports during those
        // steps and a later listener would miss it. Counting both events also shows that exactly
        // one of them fires, and only once.
        EventCount located(helper->eventOnGameSavesLocated);
        EventCount notLocated(helper->eventOnGameSavesNotLocated);
        world.step(2);
        EXPECT_EQ(located(), saved ? 1 : 0);
        EXPECT_EQ(notLocated(), saved ? 0 : 1);

        helper->storeSaveNumberOnPlayerPrefs(3);
        EXPECT_EQ(Preferences::getInt("saveNumber"), 3);
        helper->removeSaveNumberOnPlayerPrefs();
        // The key must be absent, not merely zero, because 0 is a slot number too.
        EXPECT_FALSE(Preferences::has("saveNumber"));
        EXPECT_FALSE(Preferences::has("Delete Player Prefs Active"));
    }
}
