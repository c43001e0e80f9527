/*
 * Restores normal time, initialises progress analytics, then waits five real seconds in a routine
 * before loading the main menu.
 */
#include "game/menus/Loading.h"

namespace Torvane {

void Loading::onStart()
{
    Time::setScale(1);
    Services::progressAnalytics().initialize();
    LoadLevelASync();
}

void Loading::LoadLevelASync()
{
    startRoutine(waitThenLoad());
}

Routine Loading::waitThenLoad()
{
    co_await Wait::realSeconds(5);
    Scenes::load("MainMenu");
}

}
