#pragma once
#include "platform/gameplay.h"

#include "game/LevelHandler.h"

namespace Torvane {

class inventoryManager;
class touchButtonEventSystem;
class touchButtonListener;
class touchJoystick;

/// Runs the campaign's levels inside the gameplay scene, and the first-play tutorial.
class GamePlayManager : public Component {
public:
    static inline Ref<GamePlayManager> Instance;

    bool istesting = false;  ///< Keeps the scene's `levelno`, and leaves the banners alone at start.
    int levelno = 0;
    List<Ref<SceneObject>> levelsmode;  ///< The children of the first are the levels, in order.
    Ref<LevelHandler> lh;
    Ref<SceneObject> complete_panel;
    Ref<SceneObject> pause_panel;
    Ref<SceneObject> loading_panel;
    Ref<SceneObject> HUd_panel;
    Ref<SceneObject> touch_panel;
    Ref<Text> scoretxt;
    Ref<Text> diamond_txt;
    Ref<SceneObject> player;
    Ref<SceneObject> playercontroller;
    Ref<SceneObject> HUD_element;
    Ref<touchJoystick> touchjoystick;
    List<Ref<touchButtonListener>> touchlistener;
    List<Ref<touchButtonEventSystem>> touchbutton;
    List<Ref<SceneObject>> tutorialobjs;  ///< A hint for each tutorial step.
    List<Ref<SceneObject>> colliderobj;  ///< A zone for each tutorial step.
    int tutorialCount = 0;
    Ref<SceneObject> objectivescreen;
    Ref<Text> objective_text;
    Ref<SceneObject> weaponcontent;  ///< Its child 1 is the slot selected at level start.
    Ref<inventoryManager> inventorymanager;
    Ref<SceneObject> activate_btn;
    List<Ref<AudioSource>> audiosources;

    void StopStartCutscene();
    void OKObjective();
    void DisableObjectivePopup();
    void EnableWeaponOnStart();
    void INCar();
    void LevelComplete();
    void NextBtn();
    void RestartBtn();
    void HomeBtn();
    void PauseBtn();
    void ResumeBtn();
    void NextTutorial();
    void AimTutorial() {}
    void OnRewardedVideoCompleted() {}

    /// The number of levels: the children of the first level group.
    int levelCount() const;

    /// Whether this level's win has already run; a level is won once.
    bool levelWon() const { return won; }

protected:
    void onCreate() override;
    void onStart() override;

private:
    void setPlayerMode(const std::string& modeName);
    void placePlayer();
    void showObjectivePopup();
    void showObjectiveText();
    void keepPlayerFromHarm();
    void letGoOfTheAim();
    Routine completion();
    Routine pressStartWeaponSlot();
    bool startWeaponSlotTakesAPress() const;
    void leaveLevel(std::string_view scene, bool interstitial);

    bool won = false;
};

/// Shows a level's objective in the current language. The line's language checker keeps the objective as its key, so
/// that a language chosen later, as while the line waits under the pause menu, reaches it too.
void showLevelObjective(Ref<Text> line, const std::string& objective);

/// Reports level progress to both analytics services, with the level number from 1.
namespace LevelEvents {
void started(int levelNumber);
void completed(int levelNumber);
}

}
