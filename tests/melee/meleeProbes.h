#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Takes the reports that a hit trigger sends its owner by name.
class hitReportReceiver : public Component {
public:
    List<int> damageReports;
    List<Ref<SceneObject>> noDamageReports;

    void setDamageDetectedOnTriggerById(int triggerId) { damageReports.add(triggerId); }
    void setNoDamageDetectedOnTriggerById(Ref<SceneObject> objectDetected) { noDamageReports.add(objectDetected); }
};

}
