/*
 * Chains each per-world state into one list as it is constructed, for `resetAll` to restore; none
 * is ever unlinked.
 */
#include "platform/base/PerWorld.h"

namespace Torvane {
namespace {

PerWorldBase* firstRegistered = nullptr;

}

PerWorldBase::PerWorldBase() : next_(std::exchange(firstRegistered, this)) {}

void PerWorldBase::resetAll()
{
    for (PerWorldBase* state = firstRegistered; state; state = state->next_) state->reset();
}

}
