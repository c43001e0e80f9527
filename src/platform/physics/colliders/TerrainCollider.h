#pragma once
#include "platform/physics/colliders/MeshCollider.h"

namespace Torvane {

/// The height field of the Terrain on its object. After the terrain is rebuilt, `setMesh(nullptr)` takes it anew.
class TerrainCollider : public MeshCollider {};

}
