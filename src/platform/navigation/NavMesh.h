#pragma once
#include "platform/navigation/NavArea.h"
#include "platform/navigation/NavPath.h"

/// Questions about where one can walk, answered inside the call. The mesh is built from the colliders that have no
/// body and are no triggers, when it is first needed.
namespace Torvane::NavMesh {

/// True for a complete or a partial path.
bool calculatePath(Vec3 from, Vec3 to, NavPath& path, int areaMask = allNavAreas);

/// The nearest point of the mesh within `maxDistance`. A miss zeroes `hit`.
bool samplePosition(Vec3 position, NavHit& hit, float maxDistance, int areaMask = allNavAreas);

/// Has the mesh follow colliders that were moved, added or removed. Only the tiles that changed are built again.
void invalidate();

}
