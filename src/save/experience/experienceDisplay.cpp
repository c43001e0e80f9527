/*
 * Shows the player's experience on screen: the bar and level label, the stat lines of the menu,
 * the level-up panel and the texts that fly towards the bar. The experience counters are read here
 * and not changed, so a new value appears only after the matching update call. The timed parts are
 * routines that wait and then hide or destroy what was shown. Opening the menu moves the bar's
 * panel into it, and closing moves it out again.
 */
#include "save/experience/playerExperienceSystem.h"

#include "camera/rig/playerCamera.h"
#include "character/controller/playerController.h"
#include "core/audio/AudioPlayer.h"
#include "save/stats/playerStatsSystem.h"
#include "ui/hud/HudProjection.h"
#include "ui/menus/menuPause.h"

namespace Torvane {

void playerExperienceSystem::updateExperienceInfo()
{
    // With 50 gathered in a level that needs 200, the bar stands at 50 of 200. When the level has
    // no record the bar stays as it was, but the label is still written.
    if (const Shared<levelInfo> level = levelNumbered(currentLevel); level && experienceSlider) {
        experienceSlider->setMaxValue(static_cast<float>(level->experienceRequiredToNextLevel));
        experienceSlider->setValue(static_cast<float>(currentLevelExperienceAmount));
    }
    if (levelText) levelText->setText(extraTextOnLevelNumber + toText(currentLevel));
}

void playerExperienceSystem::updateStatsInfo()
{
    for (const auto& line : statUIInfoList) {
        const std::string value = line->statIsAmount ? toText(playerStatsManager->getStatValue(line->Name))
                                                     : toText(playerStatsManager->getBoolStatValue(line->Name));
        line->statAmountText->setText(line->extraTextAtStart + value + line->extraTextAtEnd);
    }
}

void playerExperienceSystem::showSliderPanel(bool state)
{
    if (experienceSliderPanel) experienceSliderPanel->setActive(state);
}

// With hideExperienceSliderAfterTime on, the gains, the timer and the menu decide about the panel,
// so switching the HUD leaves it alone.
void playerExperienceSystem::enableOrDisableHUD(bool state)
{
    if (!hideExperienceSliderAfterTime) showSliderPanel(state);
}

Routine playerExperienceSystem::hideSliderAfterAWhile()
{
    co_await Wait::seconds(timeToHideExperienceSlider);
    showSliderPanel(false);
}

Routine playerExperienceSystem::showLevelUpPanelForAWhile()
{
    // Played before the panel check, so a level-up is heard even where there is no panel.
    AudioPlayer::PlayOneShot(levelUpAudioElement, object());
    if (!levelUpPanel) co_return;

    levelUpPanel->setActive(true);
    levelUpText->setText(extraTextOnNewLevelNumber + toText(currentLevel));
    co_await Wait::seconds(timeToShowLevelUpPanel);
    levelUpPanel->setActive(false);
}

void playerExperienceSystem::showFloatingText(int amount, Vec3 source)
{
    const Ref<SceneObject> copy = instantiate(experienceTextPrefab, {.parent = experienceTextParent});
    copy->transform()->setLocalScale(Vec3::one);
    copy->setActive(true);

    experienceObtainedInfo& text = copy->getComponent<experienceObtainedInfoPanel>()->experienceObtainedInfo;
    const HudProjection hud(*playerCameraManager);
    const HudProjection::Point point = hud.project(source);
    if (point.onScreen)
        hud.place(*text.experienceObtainedRectTransform, point);
    else
        hud.placeAtEdge(*text.experienceObtainedRectTransform, point, experienceAmountTextOffset);

    text.experienceAmountText->setText(toText(amount) + XPExtraString);
    text.experienceAmount = amount;
    // The handle is kept on the copy, so several floating texts can move at once, each with its
    // own routine.
    text.moveExperienceTextPanel = startRoutine(moveFloatingText(text.experienceObtainedRectTransform));
}

Routine playerExperienceSystem::moveFloatingText(Ref<RectTransform> text)
{
    constexpr float closeEnough = 0.01f;
    constexpr float overtime = 1;

    co_await Wait::seconds(experienceTextMovementDelay);

    const float distance = Vec3::distance(text->position(), experienceSlider->transform()->position());
    // A distance of 300 at a speed of 150 takes 2 seconds. A speed of 0 gives a duration of 0, and
    // the lerp below then uses 1 and jumps straight to the target.
    const float duration = experienceTextMovementSpeed > 0 ? distance / experienceTextMovementSpeed : 0;
    const Vec3 target(experienceTextTargetPosition->position().xy());

    float elapsed = 0;
    for (bool reached = false; !reached;) {
        elapsed += Time::delta();
        // Each step starts from the present position, not the first one, so it covers a growing
        // share of the way that is left.
        text->setPosition(Vec3::lerp(Vec3(text->position().xy()), target, duration > 0 ? elapsed / duration : 1));
        reached = Math::abs(text->position().y - target.y) < closeEnough || elapsed > duration + overtime;
        co_await Wait::nextFrame();
    }
    destroy(text->object());
}

void playerExperienceSystem::inputOpenOrCloseObjectiveMenu()
{
    if (experienceMenuActive && !pauseManager->openOrClosePlayerOpenMenuByNamePaused)
        openOrCloseExperienceMenu(!experienceMenuOpened);
}

void playerExperienceSystem::openOrCloseExperienceMenu(bool state)
{
    const playerController& character = *playerControllerManager;
    // An active player menu blocks opening this one, but not closing it.
    if (character.playerMenuActive && !experienceMenuOpened) return;
    if ((character.usingDevice && !character.driving) || pauseManager->isGamePaused()) return;

    // Set only after the checks, so a refused call leaves the next toggle unchanged.
    experienceMenuOpened = state;
    pauseManager->openOrClosePlayerMenu(state, experienceMenuGameObject->transform(), true);
    pauseManager->setIngameMenuOpenedState("Experience System", state, true);
    pauseManager->enableOrDisablePlayerMenu(state, true, false);
    experienceMenuGameObject->setActive(state);

    if (state) updateStatsInfo();
    experienceSliderPanel->transform()->setParent(state ? experienceSliderParentInsideMenu
                                                        : experienceSliderParentOutsideMenu);
    if (hideExperienceSliderAfterTime) showSliderPanel(state);
    (state ? eventOnExperienceMenuOpened : eventOnExperienceMenuClosed)();
    // Must follow setParent: the position is relative to the new parent, and zero puts the panel
    // at that parent's origin.
    experienceSliderPanel->transform()->setLocalPosition(Vec3::zero);
}

}
