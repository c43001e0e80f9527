#pragma once
#include "platform/navigation/NavArea.h"
#include "platform/navigation/NavSource.h"
#include "platform/scene/Transform.h"

namespace Torvane {

/// A jump or drop that paths may take. Each end must lie on the ground, within a metre of the mesh, and the two at
/// most 25 m apart.
class OffMeshLink : public NavSource {
public:
    Ref<Transform> start;  ///< This object, when unset.
    Ref<Transform> end;
    bool bidirectional = true;
    NavArea area = NavArea::jump;
};

/// The link that an agent is crossing, in the direction of travel.
struct OffMeshLinkData {
    Vec3 startPosition;
    Vec3 endPosition;
};

}
