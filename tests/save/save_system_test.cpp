/*
 * Runs the save system in a small world built from scene text, then checks the two traces a save
 * leaves: the slot index written to the data folder and the icon shown meanwhile. Both tests build
 * their world through one function, which also starts the system, so the slot list is ready before
 * anything is saved.
 */
#include "core/startup/gameManager.h"
#include "save/slots/saveGameSystem.h"
#include "support/testing.h"

using namespace Torvane;

namespace {

/// A save system without a menu or a player, beside a game manager that shows three slots.
Ref<saveGameSystem> buildSaveSystem(TestWorld& world)
{
    const Ref<SceneObject> root = world.build(R"(
        components:
          gameManager: {slotBySaveStation: 3, saveCameraCapture: false}
          saveGameSystem: {isPhysicalSaveStation: false, savingIcon: Icon, useSavingIcon: true}
        children:
          Icon: {active: false, components: {CanvasGroup: {alpha: 0}}}
    )");
    const auto saves = root->getComponent<saveGameSystem>();
    // Started by hand, since the slot test reads the list before the world has run a step.
    saves->startGameSystem();
    return saves;
}

}

TEST(SaveSystem, MenuSlotsComeFirstThenTheCheckpointSlotThenTheTravelSlot)
{
    TestWorld world;
    const auto saves = buildSaveSystem(world);
    // Three menu slots are numbered 0 to 2, which puts the checkpoint slot at 3 and the travel
    // slot at 4, the numbers expected in the index below.
    ASSERT_EQ(saves->saveGameListElements.size(), 5);
    EXPECT_TRUE(saves->saveGameListElements[3]->isCheckpointSave);
    EXPECT_TRUE(saves->saveGameListElements[4]->usedForAutoLoadSave);

    saves->saveGameCheckpoint(nullptr, 1, 0, false, false, false);
    saves->saveGameCheckpoint(nullptr, 2, 1, true, true, false);

    List<Shared<saveStationInfo>> slots;
    ASSERT_TRUE(RecordFile::load(world.dataFolder() + "/Save/Save State 3-01.txt", slots));
    ASSERT_EQ(slots.size(), 2);
    EXPECT_EQ(slots[0]->saveNumber, 3);
    EXPECT_EQ(slots[1]->saveNumber, 4);
    EXPECT_EQ(slots[1]->saveStationScene, 1);
    EXPECT_TRUE(slots[1]->usedForAutoLoadSave);
}

TEST(SaveSystem, TheSavingIconFadesInAndOutAndEndsEvenWithoutAFadeSpeed)
{
    struct Case {
        float speed;
        float shownAfter;
        float goneAfter;
    };
    for (const Case& test : {Case{5, 0.1f, 3.6f}, Case{0, 0.05f, 3.2f}}) {
        TestWorld world;
        const auto saves = buildSaveSystem(world);
        saves->showSavingGamePanelFadeSpeed = test.speed;
        const auto icon = saves->savingIcon;
        saves->playSavingGameAnimation();

        world.run(TestWorld::Seconds(test.shownAfter));
        EXPECT_TRUE(icon->activeSelf()) << "speed " << test.speed;
        // Time runs on from the first check, so only the difference is added: at speed 5, 0.1 and
        // then 3.5 seconds make 3.6.
        world.run(TestWorld::Seconds(test.goneAfter - test.shownAfter));
        EXPECT_FALSE(icon->activeSelf()) << "speed " << test.speed;
        EXPECT_EQ(icon->getComponent<CanvasGroup>()->alpha(), 0);
    }
}
