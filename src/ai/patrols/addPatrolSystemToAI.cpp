/*
 * Equips a character with a patrol by finding its registry and brain from the tool's object, then
 * joining a route and a patrol component to them. One entry point creates both and refuses a
 * character that already has a patrol, another gives an existing patrol a route, and the third
 * switches the patrol on or off. The route and patrol found or made are remembered on the tool, so
 * later calls use them again.
 */
#include "ai/patrols/addPatrolSystemToAI.h"

#include "ai/brain/findObjectivesSystem.h"
#include "ai/navigation/AINavMesh.h"
#include "ai/patrols/AIPatrolSystem.h"
#include "ai/patrols/AIWayPointPatrol.h"
#include "character/playerComponentsManager.h"

namespace Torvane {

namespace {

/// New routes are put this far ahead of the character.
constexpr float newRouteDistance = 6;

// Looks on the tool's own object first, then below it, inactive children included. The result may
// be null, and the callers go on without a registry.
Ref<playerComponentsManager> registryOf(const Component& tool)
{
    if (const auto registry = tool.getComponent<playerComponentsManager>()) return registry;
    return tool.getComponentInChildren<playerComponentsManager>(Inactive::include);
}

/// The character's brain, through which it drives its patrol.
Ref<findObjectivesSystem> brainOf(const Component& tool, const Ref<playerComponentsManager>& registry)
{
    // The brain recorded in the registry comes first, then one below the registry, then one below
    // the tool. All three can fail, which gives null.
    if (registry && registry->getFindObjectivesSystem()) return registry->getFindObjectivesSystem();
    if (registry)
        if (const auto brain = registry->getComponentInChildren<findObjectivesSystem>(Inactive::include)) return brain;
    return tool.getComponentInChildren<findObjectivesSystem>(Inactive::include);
}

/// Hands the route and the patrol to each other, the character, its navigation, its registry and its brain.
void link(Ref<AIPatrolSystem> patrol, Ref<AIWayPointPatrol> route, Ref<playerComponentsManager> registry,
          Ref<findObjectivesSystem> brain)
{
    patrol->patrolPath = route;
    // Without a registry the patrol keeps the character and navigation it had; where those are
    // unset, its onStart takes its own object and the navigation found there.
    if (registry) {
        patrol->AICharacter = registry->transform();
        patrol->mainAINavmesh = registry->getComponent<AINavMesh>();
        registry->mainAIPatrolSystem = patrol;
    }
    if (brain) brain->AIPatrolManager = patrol;
}

}

void addPatrolSystemToAI::addPatrolSystem()
{
    const auto route = useUniversalPatrolPrefab ? universalPatrolPrefab : patrolPrefab;
    if (!route) {
        Log::info("There is no patrol template set on {}", path());
        return;
    }
    const auto registry = registryOf(*this);
    const auto brain = brainOf(*this, registry);
    // Checked before anything is created, so a refused call leaves no new route in the scene.
    if ((brain && brain->AIPatrolManager) || (registry && registry->mainAIPatrolSystem)) {
        Log::info("WARNING: patrol system already configured on this AI");
        return;
    }

    // The distance runs along the world's forward axis, so the way the character faces makes no
    // difference.
    const auto routeObject = instantiate(route, transform()->position() + Vec3::forward * newRouteDistance, Quat{});
    routeObject->setName("AI Waypoint Patrol");
    mainAIWaypointPatrol = routeObject->getComponentInChildren<AIWayPointPatrol>(Inactive::include);
    mainAIPatrolSystem = routeObject->getComponentInChildren<AIPatrolSystem>(Inactive::include);
    // A template with no patrol component of its own gets one on the tool's object.
    if (!mainAIPatrolSystem) mainAIPatrolSystem = object()->addComponent<AIPatrolSystem>();
    link(mainAIPatrolSystem, mainAIWaypointPatrol, registry, brain);
    // A paused patrol would skip choosing its first waypoint when it starts.
    mainAIPatrolSystem->paused = false;

    Log::info("Patrol system added to AI");
    Log::info("Adding patrol to AI");
}

void addPatrolSystemToAI::assignAIWaypointPatrol()
{
    // A route already set is kept; the template is used only when there is none.
    if (!mainAIWaypointPatrol && universalPatrolPrefab) {
        const auto routeObject =
            instantiate(universalPatrolPrefab, transform()->position() + Vec3::forward * newRouteDistance, Quat{});
        routeObject->setName("AI Waypoint Patrol");
        mainAIWaypointPatrol = routeObject->getComponentInChildren<AIWayPointPatrol>(Inactive::include);
    }
    const auto registry = registryOf(*this);
    const auto brain = brainOf(*this, registry);
    if (!mainAIPatrolSystem && brain) mainAIPatrolSystem = brain->AIPatrolManager;
    if (!mainAIPatrolSystem && registry) mainAIPatrolSystem = registry->mainAIPatrolSystem;
    // A route created above stays remembered even when no patrol is found, so the next call links
    // that one and creates no second.
    if (!mainAIPatrolSystem || !mainAIWaypointPatrol) return;

    link(mainAIPatrolSystem, mainAIWaypointPatrol, registry, brain);
    Log::info("Adding patrol to AI");
}

void addPatrolSystemToAI::enableOrdisablePatrolOnAI(bool state)
{
    // Nothing remembered yet: the brain's patrol is preferred to the registry's.
    if (!mainAIPatrolSystem) {
        const auto registry = registryOf(*this);
        if (const auto brain = brainOf(*this, registry)) mainAIPatrolSystem = brain->AIPatrolManager;
        if (!mainAIPatrolSystem && registry) mainAIPatrolSystem = registry->mainAIPatrolSystem;
    }
    if (!mainAIPatrolSystem) return;

    mainAIPatrolSystem->paused = !state;
    // This switches the whole object that carries the patrol, with everything else on it. After
    // addPatrolSystem has added the component itself, that is the tool's own object.
    mainAIPatrolSystem->object()->setActive(state);
    Log::info("Adding patrol to AI");
}

}
