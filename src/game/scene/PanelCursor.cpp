#include "game/scene/PanelCursor.h"

#include "character/playerComponentsManager.h"
#include "core/utilities/TVN_Utils.h"
#include "platform/ui/controls/Button.h"
#include "ui/menus/menuPause.h"

namespace Torvane {

namespace {

/// The player menu goes with the panel's cursor, whatever the player is doing, and leaves movement as it is.
constexpr bool pausePlayerMovement = false;
constexpr bool ignoreActionActiveCheck = true;

}

void PanelCursor::onEnable()
{
    // As the scene starts, held from the next update on: by then the player's menus have started, and set the cursor
    // up for play. Shown later, as the objective is at the end of an opening cut-scene, it is held at once, so that
    // what comes with the free cursor, the level's Pause button, shows in the frame that shows the panel.
    waiting = true;
    if (Time::sinceSceneLoad() > 0) hold();
}

void PanelCursor::onUpdate()
{
    if (waiting) hold();
    covered = (pauseManager && (pauseManager->gamePaused || pauseManager->dead)) || shownUnderAnother();
}

bool PanelCursor::shownUnderAnother() const
{
    for (const Ref<PanelCursor>& panel : findAllInScene<PanelCursor>())
        if (panel != this && panel->holding && panel->heldFrame > heldFrame) return true;
    return false;
}

void PanelCursor::hold()
{
    if (!pauseManager)
        if (const Ref<SceneObject> player = TVN_Utils::findMainPlayerOnScene())
            if (const Ref<playerComponentsManager> parts = player->getComponent<playerComponentsManager>())
                pauseManager = parts->mainPauseManager;
    if (!pauseManager || !pauseManager->isActiveAndEnabled()) return;

    waiting = false;
    if (!anotherHolds(*this)) {
        pauseManager->enableOrDisablePlayerMenu(true, pausePlayerMovement, ignoreActionActiveCheck);
        // A click in play hides the cursor again, and the panel's buttons would never get theirs.
        pauseManager->setIgnoreHideCursorOnClickActiveState(true);
    }
    holding = true;
    heldFrame = Time::frameCount();
}

void PanelCursor::inputMenuBack()
{
    // The pause menu, or the death menu, opened over the panel takes the press for itself, the panel unseen under it;
    // the pause menu, shut by the same press before this is called, was open at the last update. So does the level's
    // pause panel opened over the objective popup.
    if (!holding || !backButton || covered) return;
    if (pauseManager && (pauseManager->gamePaused || pauseManager->dead)) return;
    backButton->click();
}

void PanelCursor::gameResumed()
{
    if (stopsTime && object()->activeInHierarchy()) Time::setScale(0);
}

void PanelCursor::onDisable()
{
    waiting = false;
    if (!std::exchange(holding, false)) return;
    // While the scene is taken down the player may already be gone.
    if (anotherHolds(*this) || !pauseManager || !pauseManager->isActiveAndEnabled()) return;
    pauseManager->setIgnoreHideCursorOnClickActiveState(false);
    pauseManager->enableOrDisablePlayerMenu(false, pausePlayerMovement, ignoreActionActiveCheck);
    // Play turns the view with the mouse, which needs the cursor held in the window.
    if (!Application::isPhone()) menuPause::setCursorLockState(true);
}

bool PanelCursor::anotherHolds(const PanelCursor& closing)
{
    for (const Ref<PanelCursor>& panel : findAllInScene<PanelCursor>())
        if (panel != &closing && panel->holding) return true;
    return false;
}

}
