/*
 * Forwards a further camera's picture to the shared effect system, passing on the main camera, and
 * does nothing while that camera is missing or disabled.
 */
#include "camera/effects/screen/extraCameraEffectSystem.h"

#include "camera/effects/screen/cameraEffectSystem.h"

namespace Torvane {

void extraCameraEffectSystem::onRenderImage(Ref<RenderTexture> source, Ref<RenderTexture> destination)
{
    if (!maincameraEffectSystem || !maincameraEffectSystem->renderEffectActive) return;

    if (!mainCamera) mainCamera = Camera::main();
    if (!mainCamera || !mainCamera->enabled()) return;
    maincameraEffectSystem->extraRenderImage(source, destination, mainCamera);
}

}
