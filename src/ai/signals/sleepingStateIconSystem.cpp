#include "ai/signals/sleepingStateIconSystem.h"
namespace Torvane {
void sleepingStateIconSystem::setSleepState(bool state) { }
void sleepingStateIconSystem::stopSleepRoutine() { }
void sleepingStateIconSystem::getComponents() { }
void sleepingStateIconSystem::updateSleepState() { }
Routine sleepingStateIconSystem::sleepRoutine() { co_return; }
}
