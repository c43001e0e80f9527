#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Names the parts of a mission's slot widget, at the root of its template, for the log and the station panel.
class objectiveMenuIconElement : public Component {
public:
    Ref<SceneObject> objectiveSlotObject;
    Ref<Text> objectiveNameText;
    Ref<Text> objectiveLocationText;
    Ref<Text> objectiveMinLevelText;  ///< The station panel's "Level: N".
    Ref<SceneObject> currentObjectiveIcon;  ///< The mission runs.
    Ref<SceneObject> objectiveCompletePanel;
    Ref<SceneObject> selectedObjectiveIcon;
    Ref<SceneObject> objectiveCompleteText;
    Ref<SceneObject> objectiveAcceptedText;
    Ref<SceneObject> getRewardsText;  ///< A reward waits to be collected at the station.
};

}
