/*
 * Checks how movement modes take and give up the player's one active-behaviour name, and how the
 * behaviour manager follows them. A bare mode goes through the inherited start and report calls,
 * so the handover runs without any real movement. The first test walks two such modes through
 * starting, displacing and leaving. The second calls the manager directly and reads the lines it
 * logs.
 */
#include "character/states/playerStatesManager.h"
#include "input/player/playerInputManager.h"
#include "movement/externalControllerBehavior.h"
#include "movement/externalControllerBehaviorManager.h"
#include "support/PlaySession.h"
#include "support/testing.h"

namespace Torvane {
namespace {

class TestMode : public externalControllerBehavior {
public:
    void setActive(bool state)
    {
        // Leaving is reported unconditionally. Starting asks makeWayToStart first, and a refusal
        // means that nothing is reported.
        if (!state || makeWayToStart(*controller)) reportActiveState(*controller, state);
    }
    void disableExternalControllerState() override { setActive(false); }

    Ref<playerController> controller;
};

TEST(MovementModes, AModeDisplacesOnlyWhatItNamesAndTheManagerFollows)
{
    PlaySession play;
    const auto addMode = [&](const char* name) {
        const Ref<TestMode> mode = play.player->object()->addComponent<TestMode>();
        mode->behaviorName = name;
        mode->controller = play.player;
        return mode;
    };
    const Ref<TestMode> climb = addMode("Climb");
    const Ref<TestMode> swim = addMode("Swim");

    playerInputManager& input = *play.player->playerInput;
    const std::string group = input.multiAxesList.first()->axesName;
    play.player->mainExternalControllerBehaviorManager->externalControllerInfoList.add(
        share(externalControllerBehaviorManager::externalControllerInfo{
            .Name = "Climb",
            .customInputToPauseOnActionInfoList = {share(inputToPauseOnActionIfo{.inputName = group})}}));

    climb->setActive(true);
    EXPECT_FALSE(input.getPlayerInputMultiAxesState(group));
    // Being allowed to start beside Climb is not enough to take over: Swim does not list Climb
    // yet, so the name stays.
    swim->canBeActivatedIfOthersBehaviorsActive = true;
    swim->setActive(true);
    EXPECT_EQ(play.player->currentExternalControllerBehaviorName, "Climb");

    swim->listOfBehaviorToDisableOnActive = {"Climb"};
    swim->setActive(true);
    // Climb's leaving comes after Swim has taken over, so it must not clear the name Swim now
    // holds.
    climb->setActive(false);
    EXPECT_EQ(play.player->currentExternalControllerBehaviorName, "Swim");
    EXPECT_TRUE(input.getPlayerInputMultiAxesState(group));

    // Swim never reports its own end here; the states check has to end it.
    play.player->getComponent<playerStatesManager>()->checkPlayerStates();
    EXPECT_FALSE(play.player->externalControllBehaviorActive);
}

TEST(MovementModes, TheManagersDebugPrintNamesTheModeAndItsState)
{
    PlaySession play;
    externalControllerBehaviorManager& manager = *play.player->mainExternalControllerBehaviorManager;
    manager.externalControllerInfoList.add(share(
        externalControllerBehaviorManager::externalControllerInfo{.Name = "Climb", .keepMeleeWeaponGrabbed = false}));
    manager.showDebugPrint = true;
    manager.setExternalControllerActive("Climb");
    EXPECT_TRUE(play.world.logged("External Controller state  Climb True"));
    EXPECT_TRUE(play.world.logged("Climb state found"));
    manager.setExternalControllerDeactive("Climb");
    EXPECT_TRUE(play.world.logged("External Controller state  Climb False"));
}

}
}
