#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class noiseMeshSystem;

/// A list of noises that events make by name. The fields of each mean what they do in `noiseSystem`.
class customNoiseSystem : public Component {
public:
    struct noiseStateInfo {
        std::string Name;
        bool stateEnabled = true;
        bool useNoise = false;
        float noiseRadius = 0;
        float noiseExpandSpeed = 0;
        bool useNoiseDetection = false;
        LayerMask noiseDetectionLayer;
        bool showNoiseDetectionGizmo = false;
        float noiseDecibels = 1;
        bool forceNoiseDetection = false;
        int noiseID = -1;
        bool useNoiseEvent = false;
        Event<> noiseEvent;
    };

    List<Shared<noiseStateInfo>> noiseStateInfoList;
    bool useNoiseMesh = true;
    std::string mainNoiseMeshManagerName = "Noise Mesh Manager";
    Ref<Transform> noiseOriginTransform;  ///< Otherwise this object.

    // State
    Shared<noiseStateInfo> currentNoiseState;
    Ref<noiseMeshSystem> noiseMeshManager;
    bool noiseMeshManagerFound = false;

    /// Makes every enabled noise of that name.
    void setNoiseState(std::string stateName);

protected:
    void onStart() override;

private:
    void makeNoise(const noiseStateInfo& state);
};

}
