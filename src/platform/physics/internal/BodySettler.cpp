#include "platform/physics/internal/BodySettler.h"

#include "platform/base/Prefetch.h"
#include "platform/base/Workers.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/physics/internal/simulation/Body.h"

namespace Torvane {

void BodySettler::settle()
{
    const int count = static_cast<int>(bodies_.size());
    const int grain = count <= bodiesAlone ? bodiesAlone : bodiesTogether;
    // A body's settings come from its own fields, and its centre and inertia from its own pose and the shapes of its
    // own colliders, none of which another body's settling reads or writes; nothing else in the step reads them
    // before all are settled.
    // Each range asks for its next bodies some turns ahead: first the `Rigidbody`, then the simulated body that it
    // leads to, which the settling reads and writes nearly all of.
    Workers::shared().forRanges(count, grain, [&](int begin, int end) {
        for (int index = begin; index < end; ++index) {
            if (index + rigidbodiesAhead < end) prefetchObject(bodies_[index + rigidbodiesAhead]);
            if (index + bodiesAhead < end) prefetchObject(bodies_[index + bodiesAhead]->body_.get());
            bodies_[index]->applySettings();
        }
    });
    bodies_.clear();
}

}
