#include "character/ragdoll/ragdollActivator.h"
#include "core/startup/gameManager.h"
#include "save/records/saveStationInfo.h"
#include "save/scene/checkpointElement.h"
#include "save/scene/checkpointSystem.h"
#include "support/PlaySession.h"
#include "support/testing.h"

using namespace Torvane;

TEST(Checkpoints, ADeadPlayerContinuesAtTheLastGateWalkedThrough)
{
    PlaySession play;
    play.world.run(0.5s);  // The gates open a second after the start.
    play.goTo(10, {0, 0, 4});
    const auto checkpoints = findInScene<checkpointSystem>();
    ASSERT_TRUE(checkpoints->thereIsLastCheckpoint());
    EXPECT_EQ(checkpoints->currentCheckpointElement->object()->name(), "Checkpoint 2");

    play.goTo(10, {-6, 0, 8});
    play.player->getComponent<ragdollActivator>()->die(Vec3::zero);
    ASSERT_TRUE(play.world.runUntil([] { return static_cast<bool>(findObject("Die Menu")); }));
    play.user.click("Retry Buttons/Continue");
    play.world.run(1s);

    const Vec3 gate = findObject("Lots/Lot 10/Checkpoint 2")->transform()->position();
    EXPECT_TRUE(isNear(play.player->transform()->position(), gate, 0.3f));
}

namespace {

/// The checkpoint records in the game's save list, in slot order.
List<Shared<saveStationInfo>> checkpointSaves()
{
    List<Shared<saveStationInfo>> saves;
    for (const auto& slot : findInScene<gameManager>()->getCurrentSaveList())
        if (slot && slot->isCheckpointSave) saves.add(slot);
    return saves;
}

}

// Lot 10's two gates, the first reached by a body tagged as the player that has none of a character's parts, as a
// stray prop might be.
TEST(Checkpoints, AGateFirstFoundByAPropSavesNothingAndOneThatSavesOnEveryEntryCountsAgain)
{
    PlaySession play;
    play.world.run(1.2s);  // The gates open a second after the start.
    const auto checkpoints = findInScene<checkpointSystem>();
    const auto first = findObject("Lots/Lot 10/Checkpoint 1")->getComponent<checkpointElement>();
    const auto second = findObject("Lots/Lot 10/Checkpoint 2")->getComponent<checkpointElement>();
    for (const auto rule :
         {checkpointSystem::deathLoadCheckpoint::reloadScene, checkpointSystem::deathLoadCheckpoint::respawn,
          checkpointSystem::deathLoadCheckpoint::none}) {
        checkpoints->deathLoackCheckpointType = rule;
        EXPECT_FALSE(checkpoints->checkCheckpointStateOnCharacterGetUp(nullptr, play.player->object()))
            << "before any checkpoint the ragdoll gets up its own way";
    }
    checkpoints->deathLoackCheckpointType = checkpointSystem::deathLoadCheckpoint::respawn;

    const Vec3 gate = first->transform()->position();
    const Ref<SceneObject> prop = play.world.build(fmt::format(R"(
        name: Prop
        tag: Player
        position: [{}, {}, {}]
        components:
          CapsuleCollider: {{center: [0, 0.9, 0], radius: 0.3, height: 1.8}}
          Rigidbody: {{isKinematic: true}}
    )",
                                                               gate.x + 30, gate.y, gate.z));
    play.world.step(2);
    prop->transform()->setPosition(gate);
    play.world.run(0.2s);
    EXPECT_TRUE(first->checkpointAlreadyFound);
    EXPECT_FALSE(checkpoints->thereIsLastCheckpoint());
    EXPECT_TRUE(checkpointSaves().empty());
    destroy(prop);

    play.goTo(10, {0, 0, -6});
    play.world.run(0.3s);
    EXPECT_FALSE(checkpoints->thereIsLastCheckpoint()) << "found once, it never saves again";
    EXPECT_TRUE(checkpointSaves().empty());

    // Saving on every entry: through the first, the second and the first again, each the last one reached.
    first->saveInEveryTriggerEnter = true;
    for (const auto& gateReached : {first, second, first}) {
        play.goTo(10, gateReached == first ? Vec3{0, 0, -10} : Vec3{0, 0, 0});
        play.world.run(0.3s);
        play.goTo(10, gateReached->transform()->localPosition());
        play.world.run(0.3s);
        EXPECT_EQ(checkpoints->currentCheckpointElement, gateReached);
        const auto saves = checkpointSaves();
        ASSERT_EQ(saves.size(), 1);
        EXPECT_EQ(saves[0]->checkpointID, gateReached->checkpointID);
    }
}

TEST(Checkpoints, ARespawnOverAGapKeepsTheGatesHeightAndSwitchingOneOffWakesAllTheOthers)
{
    PlaySession play;
    play.world.run(1.2s);
    const auto checkpoints = findInScene<checkpointSystem>();
    const auto gate = findObject("Lots/Lot 10/Checkpoint 2")->getComponent<checkpointElement>();
    // Raised 4 m over the lot, out of the player's way.
    const Vec3 raised = gate->transform()->position() + Vec3::up * 4;
    gate->transform()->setPosition(raised);
    checkpoints->setCurrentCheckpointElement(gate->transform());
    ASSERT_EQ(checkpoints->currentCheckpointElement, gate);

    checkpoints->respawnPlayer(play.player->object());
    EXPECT_NEAR(play.player->transform()->position().y, raised.y - 4, 0.05f) << "dropped onto the ground below";
    checkpoints->layerToRespawn = LayerMask();
    checkpoints->respawnPlayer(play.player->object());
    EXPECT_TRUE(isNear(play.player->transform()->position(), raised, 0.01f)) << "no ground: the gate's own height";

    const auto& gates = checkpoints->checkPoinElementtList;
    gates[0]->object()->setActive(false);
    checkpoints->disableCheckPoint(gate->checkpointID);
    for (const auto& each : gates) EXPECT_EQ(each->object()->activeSelf(), each != gate) << each->object()->name();
}

// The design-time tool lays the gates out along the list: the first on the manager, each next one a unit in front of
// the last, numbered from 1. The offset belongs to the editor's view ray, so a gate placed by the list takes none.
TEST(Checkpoints, TheToolPlacesEachNewGateByTheListAndNumbersItFromOne)
{
    TestWorld world;
    const auto checkpoints = world.build<checkpointSystem>(R"(
        name: Checkpoints
        position: [2, 0, 0]
        components:
          checkpointSystem:
            {checkpointPrefab: Gate Template, checkpointsPositionOffset: [0, 1, 0], triggerScale: [3, 2, 1]}
        children:
          Gate Template:
            active: false
            components: {BoxCollider: {isTrigger: true}, checkpointElement: {}}
    )");
    checkpoints->addNewCheckpoint();
    checkpoints->addNewCheckpoint();

    ASSERT_EQ(checkpoints->checkPointList.size(), 2);
    ASSERT_EQ(checkpoints->checkPoinElementtList.size(), 2);
    const struct {
        const char* name;
        Vec3 position;
        int checkpointID;
    } gates[] = {{"Checkpoint 1", {2, 0, 0}, 1}, {"Checkpoint 2", {2, 0, 1}, 2}};
    for (int index = 0; index < 2; ++index) {
        const auto& gate = gates[index];
        const auto& element = checkpoints->checkPoinElementtList[index];
        EXPECT_EQ(element->object()->name(), gate.name);
        EXPECT_TRUE(isNear(element->transform()->position(), gate.position, 1e-4f)) << gate.name;
        EXPECT_EQ(element->checkpointID, gate.checkpointID);
        EXPECT_EQ(element->checkpointManager, checkpoints);
        EXPECT_EQ(element->transform()->parent(), checkpoints->transform());
        EXPECT_TRUE(isNear(element->getComponent<BoxCollider>()->size(), Vec3(3, 2, 1), 1e-4f)) << gate.name;
    }
    EXPECT_TRUE(world.takeFaults().empty());
}
