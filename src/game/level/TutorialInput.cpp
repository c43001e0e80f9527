#include "game/level/TutorialInput.h"

#include "character/playerComponentsManager.h"
#include "game/GamePlayManager.h"
#include "input/player/playerInputManager.h"
#include "input/touch/tutorialSteps.h"
#include "inventory/manager/inventoryManager.h"
#include "ui/menus/menuPause.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"
#include "weapons/firearms/presentation/IKWeaponSystem.h"

namespace Torvane {

namespace {

constexpr int weaponStep = 1;
constexpr int aimStep = 2;
constexpr int numberKeys = 10;

}

bool TutorialInput::usingTouch() const
{
    return !playerInput || playerInput->isUsingTouchControls();
}

bool TutorialInput::paused() const
{
    // The player's own actions do not reach the game under the pause menu, nor under the level's pause panel, and
    // the keys that this reads for them must not either: they would start time again with the menu still shown.
    const Ref<GamePlayManager> game = GamePlayManager::Instance;
    if (game && game->pause_panel && game->pause_panel->activeInHierarchy()) return true;
    const auto components = playerInput->object()->getComponent<playerComponentsManager>();
    const Ref<menuPause> menu = components ? components->getPauseManager() : nullptr;
    return menu && menu->isGamePaused();
}

void TutorialInput::holdTheAimZoneWhileTheWeaponComesUp()
{
    const Ref<GamePlayManager> game = GamePlayManager::Instance;
    if (!game || game->tutorialCount != aimStep || Preferences::getInt("tutorial", 0) != 0) return;
    if (!game->colliderobj.hasIndex(aimStep) || !game->colliderobj[aimStep]) return;
    const Ref<SceneObject> zone = game->colliderobj[aimStep];
    if (!zone->activeInHierarchy()) return;

    // On its way, the weapon does not aim until the hands are where it aims from, as the aim itself asks. One who has
    // put it away again is stopped as he is, and not left on the mark untaught.
    const Ref<playerWeaponsManager> weapons =
        game->playercontroller ? game->playercontroller->getComponent<playerWeaponsManager>() : nullptr;
    const bool handsOnIt =
        weapons && weapons->currentIKWeapon && weapons->currentIKWeapon->isWeaponHandsOnPositionToAim();
    // Weapons mode comes on with the press, a frame or more before the draw itself starts moving the weapon.
    const bool comingUp = weapons && (weapons->currentWeaponIsMoving() || weapons->weaponsAreMoving() ||
                                      ((weapons->isUsingWeapons() || weapons->isPlayerCarringWeapon()) && !handsOnIt));
    // Switched on again with the player already inside it, the trigger meets him at the next physics step.
    for (const Ref<Collider>& trigger : zone->getComponents<Collider>())
        if (trigger->isTrigger()) trigger->setEnabled(!comingUp);
}

void TutorialInput::passTheDrawStepWithTheWeaponInHand()
{
    const Ref<GamePlayManager> game = GamePlayManager::Instance;
    if (!game || game->tutorialCount != weaponStep || Preferences::getInt("tutorial", 0) != 0) return;
    if (Time::scale() != 0 || !game->inventorymanager || !playerInput || paused()) return;
    if (!game->tutorialobjs.hasIndex(weaponStep) || !game->tutorialobjs[weaponStep] ||
        !game->tutorialobjs[weaponStep]->activeInHierarchy())
        return;

    // Drawn, on its way into the hands, or asked for by a draw that the stopped time holds back, as the touch controls'
    // Draw button does: the hint would tell him to draw what he holds, and its key would put it away and leave him to
    // learn to aim and shoot with empty hands. The step is his already; no slot is chosen, so the weapon stays as it
    // is.
    const Ref<playerWeaponsManager> weapons =
        game->playercontroller ? game->playercontroller->getComponent<playerWeaponsManager>() : nullptr;
    if (weapons && (weapons->isPlayerCarringWeapon() || weapons->currentWeaponIsMoving() || weapons->isUsingWeapons()))
        game->inventorymanager->selectWeaponByPressingSlotWeapon(nullptr);
}

void TutorialInput::onUpdate()
{
    holdTheAimZoneWhileTheWeaponComesUp();
    passTheDrawStepWithTheWeaponInHand();
    if (usingTouch() || Preferences::getInt("tutorial", 0) != 0 || paused()) return;

    if (playerInput->getPlayerRawMovementAxis().length() >= moveThreshold) TutorialSteps::stickDragged();
    if (playerInput->checkNumberInput(numberKeys) >= 0) WeaponPressed();
}

void TutorialInput::WeaponPressed()
{
    const Ref<GamePlayManager> game = GamePlayManager::Instance;
    if (usingTouch() || !game || game->tutorialCount != weaponStep || !game->inventorymanager) return;
    // Only while the step's hint is up: in any other level the number keys choose from the bar as always.
    if (!game->tutorialobjs.hasIndex(weaponStep) || !game->tutorialobjs[weaponStep] ||
        !game->tutorialobjs[weaponStep]->activeInHierarchy())
        return;

    // The slot that the level starts with, if the scene names one; the press itself is what the step waits for.
    Ref<SceneObject> slot;
    if (game->weaponcontent && game->weaponcontent->transform()->childCount() > 1)
        slot = game->weaponcontent->transform()->child(1)->object();
    game->inventorymanager->selectWeaponByPressingSlotWeapon(slot);
}

void TutorialInput::GameResumed()
{
    const Ref<GamePlayManager> game = GamePlayManager::Instance;
    if (!game || Preferences::getInt("tutorial", 0) != 0) return;
    // The draw and aim zones stop time as they show their step's hint; the hint is up only while the step waits.
    const int step = game->tutorialCount;
    if (step != weaponStep && step != aimStep) return;
    if (!game->tutorialobjs.hasIndex(step) || !game->tutorialobjs[step] ||
        !game->tutorialobjs[step]->activeInHierarchy())
        return;
    Time::setScale(0);
}

void TutorialInput::AimPressed()
{
    if (!usingTouch()) TutorialSteps::buttonPressed("Aim");
}

void TutorialInput::ShootPressed()
{
    if (!usingTouch()) TutorialSteps::buttonPressed("Shoot");
}

}
