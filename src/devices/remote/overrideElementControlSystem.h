#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Takes remote control of another object.
class overrideElementControlSystem : public Component {
public:
    // State
    List<Ref<SceneObject>> temporalObjectList;  ///< Objects that another system controls through this one for a while.

    // TODO(devices): start controlling the object remotely; whether control started
    bool overrideElementControl(Ref<SceneObject> objectToControl) { return false; }
    // TODO(devices): end the current remote control, unless stopping is paused
    void inputStopOverrideControl() {}
    /// Kept without duplicates.
    void addNewTemporalObject(Ref<SceneObject> newObject)
    {
        if (newObject && !checkIfTemporalObjectOnList(newObject)) temporalObjectList.add(newObject);
    }
    void removeNewTemporalObject(Ref<SceneObject> newObject) { temporalObjectList.remove(newObject); }
    bool checkIfTemporalObjectOnList(Ref<SceneObject> newObject) const
    {
        return temporalObjectList.contains(newObject);
    }
    // TODO(devices): give the control back
    void stopOverride() {}
};

}
