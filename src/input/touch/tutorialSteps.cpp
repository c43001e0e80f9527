/*
 * Moves the tutorial on when the stick is dragged or the aim and shoot buttons are pressed. Each
 * handler asks waitingAt for the campaign at its own step and gets null otherwise, so the calls
 * repeated in every frame of a drag have no further effect.
 */
#include "input/touch/tutorialSteps.h"

#include "game/GamePlayManager.h"
#include "input/showing.h"

namespace Torvane::TutorialSteps {
namespace {

constexpr int moveStep = 0;
constexpr int aimStep = 2;
constexpr int shootStep = 3;

/// The campaign, if its tutorial is waiting at that step.
Ref<GamePlayManager> waitingAt(int step)
{
    const Ref<GamePlayManager> game = GamePlayManager::Instance;
    return game && game->tutorialCount == step && Preferences::getInt("tutorial", 0) == 0 ? game : nullptr;
}

void show(const List<Ref<SceneObject>>& objects, int step, bool state)
{
    if (objects.hasIndex(step)) showIfPresent(objects[step], state);
}

void leaveStep(GamePlayManager& game)
{
    // The counter moves on while the old number is kept for hiding: at step 2 it becomes 3, and
    // the objects at index 2 are hidden.
    const int step = game.tutorialCount++;
    show(game.tutorialobjs, step, false);
    show(game.colliderobj, step, false);
}

void aimPressed()
{
    const Ref<GamePlayManager> game = waitingAt(aimStep);
    if (!game) return;

    Time::setScale(1);
    leaveStep(*game);
    show(game->tutorialobjs, shootStep, true);
}

void shootPressed()
{
    const Ref<GamePlayManager> game = waitingAt(shootStep);
    if (!game) return;

    // The counter stays at 3; the stored 1 is what makes waitingAt return null from now on.
    Preferences::setInt("tutorial", 1);
    show(game->tutorialobjs, shootStep, false);
}

}

void stickDragged()
{
    const Ref<GamePlayManager> game = waitingAt(moveStep);
    if (!game) return;

    leaveStep(*game);
    show(game->colliderobj, moveStep + 1, true);
}

void buttonPressed(std::string_view buttonName)
{
    if (buttonName == "Aim" || buttonName == "aim") aimPressed();
    if (buttonName == "Shoot" || buttonName == "shoot") shootPressed();
}

}
