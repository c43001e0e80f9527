#pragma once
#include "platform/physics/colliders/Collider.h"

/// What holds for the whole physical world.
namespace Torvane::Physics {

/// Metres a second squared, for bodies that use gravity. It starts as 9.81 downwards.
Vec3 gravity();
void setGravity(Vec3 gravity);

/// Stops, or lets again, two colliders touch and trigger each other. It lasts through deactivation, until it is undone
/// or either is destroyed. A missing collider is passed over.
void ignoreCollision(Ref<Collider> first, Ref<Collider> second, bool ignore = true);
bool ignoresCollision(Ref<Collider> first, Ref<Collider> second);
/// Makes room for the collider to ignore that many others in all, so that ignoring them allocates nothing.
void makeRoomToIgnore(Ref<Collider> collider, int count);

/// The same for two layers. The matrix starts as assets/project.yaml gives it. Queries are not affected.
void ignoreLayerCollision(int firstLayer, int secondLayer, bool ignore = true);
bool ignoresLayerCollision(int firstLayer, int secondLayer);

}
