#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class AINavMesh;
class findObjectivesSystem;

/// Draws AI characters to this object with a silent, forced noise, sent again and again; or singles out the
/// closest one and keeps calling it until it heads here.
class objectSignalForTargetToAI : public Component {
public:
    // Settings
    float rangeToDetectAI = 20;  ///< Radius of the noise.
    LayerMask layerDetection;
    bool activateDetectionAtStart = false;
    float sendDetectionSignalRate = 0;  ///< Seconds between signals while nobody is caught.
    bool checkToSendToSingleAI = false;
    bool disableSignalOnceAIReached = false;  ///< Stop once the caught character is within 0.5 units.
    int noiseID = -1;

    // State
    bool singleAIDetected = false;
    Ref<SceneObject> currentAIDetected;
    Ref<findObjectivesSystem> currentFindObjectivesSystem;
    Ref<AINavMesh> currentAINavMesh;

    void activateSignalWithRate();
    void stopCheckSignalRoutine();
    void checkToDetectAI();

protected:
    void onStart() override;

private:
    Routine checkSignal();
    RoutineHandle signalRoutine;
};

}
