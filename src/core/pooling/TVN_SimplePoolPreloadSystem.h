#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Fills pools before the first frame, so that the first fight does not have to.
class TVN_SimplePoolPreloadSystem : public Component {
public:
    struct poolObjectPreloadInfo {
        Ref<SceneObject> prefabObject;
        int objectAmount = 0;  ///< Copies of the prefab made ready in its pool.
    };

    bool preloadObjectsEnabled = true;
    List<Shared<poolObjectPreloadInfo>> poolObjectPreloadInfoList;

protected:
    void onStart() override;
};

}
