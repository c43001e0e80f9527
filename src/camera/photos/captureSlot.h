#pragma once
#include "camera/photos/cameraCaptureSystem.h"

namespace Torvane {

/// One slot of the photo gallery; a copy of the slot template carries its own record.
class captureSlot : public Component {
public:
    cameraCaptureSystem::captureButtonInfo captureInfo;
};

}
