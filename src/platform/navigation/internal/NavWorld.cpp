/*
 * Gathers the static colliders' triangles and the enabled links into one NavGeometry, has the tile
 * set build a mesh from it and points the shared path finder at that mesh. Building is lazy:
 * loading a scene or calling invalidate() only clears a flag, and the next finder() call does the
 * work.
 */
#include "platform/navigation/internal/NavWorld.h"

#include "platform/navigation/navigation.h"
#include "platform/physics/physics.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/search.h"

namespace Torvane {

namespace {

template <class T> List<Ref<T>> findRunning()
{
    List<Ref<T>> components = findAllInScene<T>();
    components.removeIf([](Ref<T> component) { return !component->enabled(); });
    return components;
}

// A disabled modifier is passed over, so an enabled one found after it still applies.
Ref<NavModifier> modifierOf(const Collider& collider)
{
    return collider.getComponentsInParent<NavModifier>().find(
        [](Ref<NavModifier> modifier) { return modifier->enabled(); });
}

void addColliders(NavGeometry& geometry, LayerMask layers)
{
    std::vector<Vec3> corners;
    for (Ref<Collider> collider : Physics::staticColliders(layers)) {
        const Ref<NavModifier> modifier = modifierOf(*collider);
        if (modifier && modifier->ignore) continue;

        corners.clear();
        collider->appendTriangles(corners);
        const NavArea area = modifier ? modifier->area : NavArea::walkable;
        // Three corners make a triangle and an incomplete last one is dropped: seven corners give
        // triangles at 0 and 3.
        for (size_t first = 0; first + 2 < corners.size(); first += 3) {
            geometry.triangles.push_back({{corners[first], corners[first + 1], corners[first + 2]}, area});
        }
    }
}

void addLinks(NavGeometry& geometry)
{
    for (Ref<OffMeshLink> link : findRunning<OffMeshLink>()) {
        if (!link->end) continue;

        const Ref<Transform> start = link->start ? link->start : link->transform();
        geometry.links.push_back({start->position(), link->end->position(), link->bidirectional, link->area});
    }
}

}

NavWorld::NavWorld()
{
    Scenes::sceneLoaded().addListener(nullptr, [this](int) { invalidate(); });
}

void NavWorld::buildIfNeeded()
{
    if (upToDate_) return;

    const List<Ref<NavSurface>> surfaces = findRunning<NavSurface>();
    // Only the first enabled surface counts. Without one, the region has the default size around
    // the origin, and all layers and default settings apply.
    const Ref<NavSurface> surface = surfaces.empty() ? nullptr : surfaces.first();
    const Bounds region =
        surface ? Bounds(surface->transform()->position(), surface->size) : Bounds(Vec3::zero, NavSurface::defaultSize);

    NavGeometry geometry;
    addColliders(geometry, surface ? surface->layers : LayerMask::all());
    addLinks(geometry);

    tiles_.update(geometry, region, surface ? surface->settings : NavMeshSettings());
    // The update has replaced the mesh object, so the finder must be attached again before its
    // next query.
    finder_.attach(tiles_.mesh());
    upToDate_ = true;
    ++version_;
}

PathFinder& NavWorld::finder(int areaMask)
{
    buildIfNeeded();
    // The mask stays on the shared finder until the next call, so users with different masks must
    // each ask for the finder again.
    finder_.setAreaMask(areaMask);
    return finder_;
}

}
