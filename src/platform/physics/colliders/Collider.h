#pragma once
#include "platform/physics/colliders/PhysicMaterial.h"
#include "platform/physics/queries/RaycastHit.h"

namespace Torvane {

namespace Geometry {
class Shape;
}
namespace Simulation {
struct Proxy;
}

/// Gives an object a solid shape, or a trigger zone. It belongs to the nearest Rigidbody at or above its object;
/// with none it is static, though it may still be moved. Sizes follow the object's scale.
///
/// Switching it off ends its overlaps and contacts with no exit callback; switching it on reports them all anew.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    /// A trigger stops nothing, and reports what enters and leaves it.
    bool isTrigger() const { return isTrigger_; }
    void setTrigger(bool trigger);

    Ref<PhysicMaterial> material() const { return material_; }
    void setMaterial(Ref<PhysicMaterial> material);

    /// Missing for a static collider.
    Ref<Rigidbody> attachedRigidbody() const;

    /// In the world. While the collider is off, they have no size and lie at the object's position.
    Bounds bounds() const;
    Vec3 closestPointOnBounds(Vec3 position) const { return bounds().closestPoint(position); }

    /// The nearest point of the shape: the position itself when it is inside, or when the collider is off.
    Vec3 closestPoint(Vec3 position) const;

    /// A ray against this collider alone.
    bool raycast(Ray ray, RaycastHit& hit, float maxDistance) const;

    /// Adds the shape's surface in world space: three corners for each triangle, clockwise seen from outside.
    void appendTriangles(std::vector<Vec3>& corners) const;

    void afterFieldWritten() override;

    /// Spheres, capsules and boxes come from pools of their own, one for each size, so that a man's colliders lie
    /// together in the order in which he was made and the pass over his moved bones reads them on through memory.
    /// A block of another size comes from the heap.
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;

protected:
    /// Where the shape sits on its object, before scaling.
    struct LocalPose {
        Vec3 center;
        Quat rotation;
    };

    /// Makes the shape at a world scale. A trigger and the collider of a dynamic body must be convex.
    virtual LocalPose buildShape(Geometry::Shape& shape, Vec3 scale, bool mustBeConvex) const = 0;

    /// Changes a setting that `buildShape` reads.
    template <class T> void reshape(T& setting, const T& value)
    {
        if (setting == value) return;
        setting = value;
        noteShapeChanged();
    }
    void noteShapeChanged();

    void onEnable() override;
    void onDisable() override;
    void onTransformMoved() override;
    void onParentChanged() override;
    void onLayerChanged() override;

private:
    friend Reflection;
    friend class PhysicsWorld;
    friend class Rigidbody;

    /// Asks for a `synchronize` before the next query or step.
    void noteChanged();
    void noteBodyChanged();

    /// Brings the simulation's copy up to date.
    void synchronize();
    void joinBody(Ref<Rigidbody> body);
    bool updateShape();
    bool updatePose();

    /// The up-to-date copy; null while the collider is off or has no shape.
    const Simulation::Proxy* liveProxy() const;
    Simulation::Proxy& proxy();

    // What a move and the catching up read, together and beside the component's own flags: a moved skeleton tells
    // each of its colliders, and each one catches up at the next query or step.
    STORED bool isTrigger_ = false;
    bool pending_ : 1 = false;
    bool shapeChanged_ : 1 = true;
    bool bodyChanged_ : 1 = true;
    bool builtConvex_ : 1 = false;
    LocalPose localPose_;
    Vec3 builtScale_;
    std::unique_ptr<Simulation::Proxy> proxy_;

    STORED Ref<PhysicMaterial> material_;
    Ref<Rigidbody> body_;
};

}
