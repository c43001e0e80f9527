/*
 * Creates a render texture at least one pixel each way, hands it to camera and image, and destroys
 * it with the component.
 */
#include "game/scene/CameraFeed.h"

namespace Torvane {

void CameraFeed::onStart()
{
    if (!feedCamera || !screen) {
        Log::warning("CameraFeed {}: set both the camera and the screen that shows its picture", object()->name());
        return;
    }
    picture = RenderTexture::create(std::max(width, 1), std::max(height, 1));
    feedCamera->targetTexture = picture;
    screen->setTexture(picture);
}

void CameraFeed::onDestroy()
{
    if (picture) destroy(picture);
}

}
