#pragma once
#include "inventory/pickups/pickUpElementInfo.h"

namespace Torvane {

/// On an icon template: the widgets of one pickup's screen icon.
class pickUpIcon : public Component {
public:
    pickUpIconInfo pickUpElementInfo;
};

}
