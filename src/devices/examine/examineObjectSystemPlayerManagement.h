#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class examineObjectSystem;

/// On each character: the object it examines, events when an examination starts and ends, and the examine inputs
/// (zoom, reset, cancel, message) passed on to that object.
class examineObjectSystemPlayerManagement : public Component {
public:
    bool showDebugPrint = false;
    bool examiningObject = false;
    bool useEventsOnStateChange = false;
    Event<> evenOnStateEnabled;
    Event<> eventOnStateDisabled;
    Ref<examineObjectSystem> currentExanimeObject;
    float lastTimeExaminingObject = 0;

    void setExaminingObjectState(bool state);
    void examineObjectInputSetZoomValue(bool value);
    void examineObjectInputResetRotation();
    void examineObjectInputResetRotationAndPosition();
    void examineObjectInputCheckIfMessage();
    void examineObjectInputCancelExamine();
    void setcurrentExanimeObject(Ref<examineObjectSystem> newExamineObject) { currentExanimeObject = newExamineObject; }
};

}
