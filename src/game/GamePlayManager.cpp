#include "game/GamePlayManager.h"

#include "character/controller/playerController.h"
#include "character/states/playerStatesManager.h"
#include "damage/health/health.h"
#include "game/FirebaseInitialize.h"
#include "game/LevelHandler.h"
#include "game/ads/AdmobAdsManager.h"
#include "game/ads/AdsManager.h"
#include "input/components/touchButtonEventSystem.h"
#include "input/touch/touchButtonListener.h"
#include "input/touch/touchJoystick.h"
#include "inventory/manager/inventoryManager.h"
#include "inventory/quick_access/inventoryQuickAccessSlotsSystem.h"
#include "ui/localization/languageCheckerUIElement.h"
#include "vehicles/manager/vehicleHUDManager.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {

namespace {

constexpr std::string_view gameplayScene = "AI to hide and get on vehicles Demo";
constexpr std::string_view homeScene = "MainMenu";

/// Levels up to this index close their objective popup by themselves.
constexpr int lastLevelWithTimedPopup = 9;

void setActiveIfSet(const Ref<SceneObject>& object, bool state)
{
    if (object) object->setActive(state);
}

}

namespace LevelEvents {

void started(int levelNumber)
{
    const std::string n = std::to_string(levelNumber);
    if (FirebaseInitialize::Instance) FirebaseInitialize::Instance->SetEvent("level_started_" + n);
    Services::progressAnalytics().customEvent("level_started" + n);
    Services::progressAnalytics().progressionEvent(Progression::started, "levelstart", n);
}

void completed(int levelNumber)
{
    const std::string n = std::to_string(levelNumber);
    if (FirebaseInitialize::Instance) FirebaseInitialize::Instance->SetEvent("level_completed_" + n);
    Services::progressAnalytics().customEvent("level_completed" + n);
    Services::progressAnalytics().progressionEvent(Progression::completed, "levelcompleted", n);
}

}

int GamePlayManager::levelCount() const
{
    if (levelsmode.empty() || !levelsmode[0]) return 0;
    return levelsmode[0]->transform()->childCount();
}

void GamePlayManager::onCreate()
{
    Instance = this;
    setActiveIfSet(loading_panel, false);
    Time::setScale(1);
    setActiveIfSet(HUD_element, false);
    setActiveIfSet(touch_panel, false);

    if (!istesting) {
        if (const Ref<AdsManager> ads = AdsManager::Instance) {
            ads->HideBigBannnerAll();
            ads->ShowBannerAll();
        }
        levelno = Preferences::getInt("LevelSelected", 0, 0, std::max(levelCount() - 1, 0));
    }
    if (levelCount() == 0) {
        Log::warning("The campaign has no levels to start");
        return;
    }
    // A stored level that this scene does not have starts the first one.
    if (levelno < 0 || levelno >= levelCount()) levelno = 0;

    const Ref<SceneObject> group = levelsmode[0]->transform()->child(levelno)->object();
    group->setActive(true);
    lh = group->getComponent<LevelHandler>();
    setActiveIfSet(lh->level_env, true);

    if (lh->starttutorial) {
        setActiveIfSet(lh->start_cutscene, true);
        if (lh->simplemode)
            setPlayerMode("Simple Mode");
        else if (lh->combatmode)
            setPlayerMode("Combat");
        callAfter(lh->start_cut_time, "StopStartCutscene");
    } else {
        setActiveIfSet(player, true);
        setActiveIfSet(HUD_element, true);
        if (lh->levelincar) {
            lh->vhm->transform()->parent()->object()->setActive(true);
        } else {
            placePlayer();
            if (lh->simplemode)
                setPlayerMode("Simple Mode");
            else if (lh->combatmode)
                setPlayerMode("Combat");
            else {
                Log::info(" fire moede");
                callAfter(0.5f, "EnableWeaponOnStart");
            }
        }
        showObjectivePopup();
    }
    placePlayer();
    LevelEvents::started(levelno + 1);
}

void GamePlayManager::onStart()
{
    // The game grants no reward, but listens, so that the ads can report one.
    if (const Ref<AdmobAdsManager> ads = AdmobAdsManager::Instance) {
        ads->OnRewardedInterstitialCompleted.addListener(this, [] {});
        ads->OnRewardedVideoCompleted.addListener(this, [] {});
    }
}

void GamePlayManager::placePlayer()
{
    if (!player || !lh->player_pos) return;
    player->transform()->setPose(lh->player_pos->position(), lh->player_pos->rotation());
}

void GamePlayManager::setPlayerMode(const std::string& modeName)
{
    if (playercontroller)
        if (const Ref<playerStatesManager> states = playercontroller->getComponent<playerStatesManager>())
            states->defaultPlayersModeName = modeName;
    if (inventorymanager) inventorymanager->inventoryEnabled = false;
}

void GamePlayManager::showObjectivePopup()
{
    setActiveIfSet(objectivescreen, true);
    if (levelno <= lastLevelWithTimedPopup) callAfter(5, "DisableObjectivePopup");
    if (objective_text) showObjectiveText();
}

void GamePlayManager::showObjectiveText()
{
    showLevelObjective(objective_text, lh->objective);
}

void showLevelObjective(Ref<Text> line, const std::string& objective)
{
    line->setText(objective);
    const Ref<languageCheckerUIElement> checker = line->getComponent<languageCheckerUIElement>();
    if (!checker) return;

    checker->localizationKey = objective;
    checker->localizationKeyAssigned = true;
    checker->updateLanguageOnElement();
}

void GamePlayManager::StopStartCutscene()
{
    setActiveIfSet(player, true);
    setActiveIfSet(HUD_element, true);
    setActiveIfSet(lh->start_cutscene, false);
    if (lh->levelincar) {
        Log::info("if check");
        lh->vhm->transform()->parent()->object()->setActive(true);
    } else {
        placePlayer();
    }
    if (lh->shootingmode) {
        Log::info(" fire moede");
        callAfter(0.5f, "EnableWeaponOnStart");
    }
    setActiveIfSet(lh->enableenemy, true);
    showObjectivePopup();
}

void GamePlayManager::OKObjective()
{
    setActiveIfSet(HUD_element, true);
    setActiveIfSet(touch_panel, true);
    setActiveIfSet(objectivescreen, false);
    if (Preferences::getInt("tutorial", 0) == 0) {
        if (tutorialobjs.hasIndex(tutorialCount)) setActiveIfSet(tutorialobjs[tutorialCount], true);
        if (colliderobj.hasIndex(tutorialCount)) setActiveIfSet(colliderobj[tutorialCount], true);
    }
    if (!lh) return;
    if (lh->simplemode)
        setPlayerMode("Simple Mode");
    else if (lh->combatmode)
        setPlayerMode("Combat");
    else if (lh->shootingmode) {
        Log::info(" fire moede");
        callAfter(0.5f, "EnableWeaponOnStart");
    }
    if (lh->inbank) {
        Log::info(" fire moede");
        callAfter(0.2f, "EnableWeaponOnStart");
    }
}

void GamePlayManager::DisableObjectivePopup()
{
    if (objectivescreen && objectivescreen->activeSelf()) OKObjective();
}

void GamePlayManager::EnableWeaponOnStart()
{
    if (!inventorymanager || !weaponcontent || weaponcontent->transform()->childCount() < 2) return;
    startRoutine(pressStartWeaponSlot());
}

/// The start weapon's slot is pressed as a player presses it, and the bar takes no press from a player whom a panel
/// holds: the press made as the level starts would be lost under the objective popup, and the one made as the popup
/// closes would then only choose the gun, which takes a second press of its slot to come into the hands. So each
/// press waits for the popup to close, then until the bar takes a press: the player's hands free (the click on the
/// popup's OK may have thrown a punch), the weapons' delay after a reload over, and the bar's least time since its
/// last selection passed.
Routine GamePlayManager::pressStartWeaponSlot()
{
    while (objectivescreen && objectivescreen->activeInHierarchy()) co_await Wait::nextFrame();
    // Not for ever: one who is busy for longer has walked up to something, and is not to be handed a gun after it.
    constexpr float longestWait = 1.5f;
    const float givenUpAt = Time::unscaledNow() + longestWait;
    while (Time::unscaledNow() < givenUpAt && !startWeaponSlotTakesAPress()) co_await Wait::nextFrame();
    if (!inventorymanager || !weaponcontent || weaponcontent->transform()->childCount() < 2) co_return;
    inventorymanager->selectWeaponByPressingSlotWeapon(weaponcontent->transform()->child(1)->object());
}

bool GamePlayManager::startWeaponSlotTakesAPress() const
{
    if (!inventorymanager) return false;
    if (inventorymanager->playerIsBusy() || !inventorymanager->canUseInput()) return false;
    // The weapons take no change within half a second of their last reload, and the level starts as if they had
    // just been reloaded: a press made then, by a popup closed as soon as it showed, would choose nothing, and the
    // next one would only choose the gun.
    constexpr float changeDelayAfterReload = 0.5f;
    if (playercontroller)
        if (const Ref<playerWeaponsManager> weapons = playercontroller->getComponent<playerWeaponsManager>())
            if (Time::now() <= weapons->getLastTimeReload() + changeDelayAfterReload) return false;
    const Ref<inventoryQuickAccessSlotsSystem> bar = inventorymanager->mainInventoryQuickAccessSlotsSystem;
    return !bar || bar->lastTimeQuickAccessSlotSelected == 0 ||
           Time::now() >= bar->lastTimeQuickAccessSlotSelected + bar->minTimeToSelectQuickAccessSlot;
}

void GamePlayManager::INCar()
{
    lh->vhm->activateDevice();
}

void GamePlayManager::LevelComplete()
{
    // Kills beyond the total, and a goal reached after them, win nothing more.
    if (won) return;
    won = true;

    Log::info("Level Complete");
    if (touchjoystick) {
        touchjoystick->touching = false;
        touchjoystick->hoveringJoystick = false;
        touchjoystick->touchingPreviously = false;
        touchjoystick->currentAxisValue = Vec2();
    }
    setActiveIfSet(HUd_panel, false);
    setActiveIfSet(touch_panel, false);
    if (!touchlistener.empty()) {
        for (const Ref<touchButtonListener>& button : touchlistener) {
            if (!button) continue;
            button->pressed = false;
            button->pressedDown = false;
            button->pressedUp = true;
        }
        if (!touchbutton.empty() && touchbutton[0]) touchbutton[0]->buttonPressed = false;
    }
    for (const Ref<AudioSource>& source : audiosources)
        if (source) source->setMute(true);
    keepPlayerFromHarm();
    letGoOfTheAim();
    startRoutine(completion());
}

void GamePlayManager::keepPlayerFromHarm()
{
    // A won level cannot be lost after all: the gang left standing, a turret or a burning wreck would otherwise kill
    // the player behind the completion panel, open the death menu over it and report the level failed.
    if (!playercontroller) return;
    if (const Ref<health> life = playercontroller->getComponent<health>()) {
        life->stopDamageOverTime();
        life->setInvincibleState(true);
    }
    const Ref<playerController> controller = playercontroller->getComponent<playerController>();
    const Ref<SceneObject> vehicle = controller ? controller->getCurrentVehicle() : nullptr;
    if (const Ref<vehicleHUDManager> hub = vehicle ? vehicle->getComponent<vehicleHUDManager>() : nullptr)
        hub->setInvencibleState(true);
}

void GamePlayManager::letGoOfTheAim()
{
    // As the touch buttons are let go above. The completion panel holds the view still, so an aim still held when it
    // shows would keep the view zoomed in over the player's shoulder behind it: the view goes back out before then.
    if (!playercontroller) return;
    const Ref<playerWeaponsManager> weapons = playercontroller->getComponent<playerWeaponsManager>();
    if (!weapons || !weapons->isAimingWeapons()) return;
    weapons->resetWeaponFiringAndAimingIfPlayerDisabled();
    weapons->setAimWeaponState(false);
}

Routine GamePlayManager::completion()
{
    if (!lh) co_return;
    if (lh->end_cutscene) {
        lh->end_cutscene->setActive(true);
        co_await Wait::realSeconds(lh->levelend_time + 3.0f);
        lh->end_cutscene->setActive(false);
    } else {
        co_await Wait::realSeconds(static_cast<float>(lh->levelend_time));
    }
    setActiveIfSet(complete_panel, true);
    Preferences::setInt("LevelUnlock", levelno + 1);
    if (scoretxt) scoretxt->setText(std::to_string(lh->score));
    if (diamond_txt) diamond_txt->setText(std::to_string(lh->diamond));
    LevelEvents::completed(levelno + 1);
    if (const Ref<AdsManager> ads = AdsManager::Instance) ads->ShowAdmobInterstitial();
}

void GamePlayManager::NextBtn()
{
    const int unlocked = Preferences::getInt("LevelUnlock", 0, 0, levelCount());
    Preferences::setInt("LevelSelected", unlocked < levelCount() ? unlocked : 0);
    setActiveIfSet(loading_panel, true);
    Scenes::load(gameplayScene);
    if (const Ref<AdsManager> ads = AdsManager::Instance) {
        ads->HideBannerAll();
        ads->ShowBigBannnerAll();
    }
}

void GamePlayManager::leaveLevel(std::string_view scene, bool interstitial)
{
    // Left from the pause panel, the home menu would otherwise open with time stopped, and its timed steps never end.
    Time::setScale(1);
    setActiveIfSet(loading_panel, true);
    if (const Ref<AdsManager> ads = AdsManager::Instance) {
        ads->HideBannerAll();
        ads->ShowBigBannnerAll();
        if (interstitial) ads->ShowAdmobInterstitial();
    }
    Scenes::load(scene);
}

void GamePlayManager::RestartBtn()
{
    leaveLevel(gameplayScene, true);
}

void GamePlayManager::HomeBtn()
{
    leaveLevel(homeScene, true);
}

void GamePlayManager::PauseBtn()
{
    Time::setScale(0);
    setActiveIfSet(pause_panel, true);
}

void GamePlayManager::ResumeBtn()
{
    Time::setScale(1);
    setActiveIfSet(pause_panel, false);
}

void GamePlayManager::NextTutorial()
{
    // At the last hint there is no next one: the press does nothing.
    if (tutorialCount + 1 >= tutorialobjs.size()) return;
    const int previous = tutorialCount++;
    setActiveIfSet(tutorialobjs[tutorialCount], true);
    if (colliderobj.hasIndex(tutorialCount)) setActiveIfSet(colliderobj[tutorialCount], true);
    setActiveIfSet(tutorialobjs[previous], false);
    if (colliderobj.hasIndex(previous)) setActiveIfSet(colliderobj[previous], false);
}

}
