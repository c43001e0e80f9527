/*
 * Records the body's velocity in each physics step and, on hitting a pane, sets the velocity to
 * that record times the pane's coefficient, then breaks the pane if the speed or impulse suffices.
 */
#include "game/scene/GlassBreaker.h"
#include "game/scene/BreakGlass.h"

namespace Torvane {

void GlassBreaker::onPhysicsStep()
{
    if (const Ref<Rigidbody> body = getComponent<Rigidbody>()) vel = body->velocity();
}

void GlassBreaker::onCollisionEnter(const Collision& collision)
{
    const Ref<SceneObject> other = collision.object();
    const Ref<BreakGlass> pane = other ? other->getComponent<BreakGlass>() : nullptr;
    if (!pane) return;
    g = pane;
    const Ref<Rigidbody> body = getComponent<Rigidbody>();
    if (body) body->setVelocity(vel * pane->SlowdownCoefficient);
    const float speed = collision.relativeVelocity.length();
    if (pane->BreakByVelocity && speed >= pane->BreakVelocity) {
        pane->BreakIt();
        return;
    }
    // Mass 0.5 at speed 4 gives 2, which just meets the default `BreakImpulse`.
    if (pane->BreakByImpulse && body && speed * body->mass() >= pane->BreakImpulse) pane->BreakIt();
}

}
