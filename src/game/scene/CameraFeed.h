#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Gives a camera a picture of its own to draw into, and shows that picture on a raw image, as a monitor shows what a
/// camera elsewhere sees. The picture is made before the first frame and let go with the component.
class CameraFeed : public Component {
public:
    Ref<Camera> feedCamera;  ///< Draws into the picture instead of the screen.
    Ref<RawImage> screen;  ///< Shows the picture.
    int width = 320;  ///< Pixels.
    int height = 240;  ///< Pixels.

protected:
    void onStart() override;
    void onDestroy() override;

private:
    Ref<RenderTexture> picture;
};

}
