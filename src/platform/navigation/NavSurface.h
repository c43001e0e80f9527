#pragma once
#include "platform/math/Vec3.h"
#include "platform/navigation/NavMeshSettings.h"
#include "platform/navigation/NavSource.h"
#include "platform/scene/Layers.h"

namespace Torvane {

/// Says where and how the navigation mesh is built, and has it built before the first frame and not in the middle of
/// play. The first active one counts; a scene with none gets these defaults about the origin.
class NavSurface : public NavSource {
public:
    static constexpr Vec3 defaultSize{500, 200, 500};

    Vec3 size = defaultSize;  ///< Of the box, centred on this object, that is covered. Building time grows with it.
    LayerMask layers = LayerMask::all();  ///< Of the colliders that count.
    NavMeshSettings settings;

protected:
    void onStart() override;
};

}
