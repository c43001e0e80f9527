#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// One entry of the travel menu.
struct travelStationPanelInfo {
    Ref<SceneObject> panelGameObject;
    Ref<SceneObject> pressedPanelIcon;
    Ref<Text> panelText;
    int travelStationInfoIndex = 0;  ///< Its station's position in the station list.
};

/// On the template of the travel menu's entries.
class travelStationPanel : public Component {
public:
    Shared<travelStationPanelInfo> mainTravelStationPanelInfo = makeShared<travelStationPanelInfo>();
};

}
