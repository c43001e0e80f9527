#include "ai/signals/objectSignalForTargetToAI.h"
namespace Torvane {
void objectSignalForTargetToAI::activateSignalWithRate() { }
void objectSignalForTargetToAI::stopCheckSignalRoutine() { }
void objectSignalForTargetToAI::checkToDetectAI() { }
void objectSignalForTargetToAI::onStart() { }
Routine objectSignalForTargetToAI::checkSignal() { co_return; }
}
