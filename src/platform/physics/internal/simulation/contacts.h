#pragma once
#include "platform/physics/internal/simulation/Pair.h"

namespace Torvane::Simulation {

/// Looks for the places where a solid pair touches now or will touch within the step.
void findContacts(Pair& pair, double step);

/// Readies the pair's contact points for the solver, and notes in `Pair::hasPoints` whether there are any. Call it when
/// `findContacts` has seen every pair, since a contact can be made needless by one with another collider.
void prepareContacts(Pair& pair, double step);

/// Whether a solved contact point counts as touching.
bool isTouching(const btManifoldPoint& point);
/// Whether a contact point counts as touching whatever the solver makes of it: it lies close enough already. The
/// solver changes only the points' impulses, so this can be asked before it runs.
bool isTouchingAtAnyImpulse(const btManifoldPoint& point);

}
