#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class cameraEffect;
class extraCameraEffectSystem;

/// Filters the picture of the camera beside it through one effect of a named list, which the player can switch on
/// and off and cycle through.
class cameraEffectSystem : public ImageEffect {
public:
    struct cameraEffectInfo {
        std::string Name;
        bool activeAsMainCameraEffect = false;  ///< Comes back whenever the main effects are checked.
        Ref<cameraEffect> mainCameraEffect;
        Event<> eventToEnableEffect;
        Event<> eventToDisableEffect;
    };

    // Settings
    bool cameraEffectEnabled = true;
    bool renderEffectActive = true;  ///< The pass applies the effect.
    bool startWithCameraEffectActive = false;
    bool cameraEffectChangeDisabled = false;  ///< Only the switch at start is allowed.
    int currentCameraEffectIndex = 0;
    bool renderExtraCameras = false;
    List<Ref<extraCameraEffectSystem>> extraCameraEffectSystemList;  ///< Follow the on and off state.
    List<Shared<cameraEffectInfo>> cameraEffectInfoList;
    Ref<Camera> mainCamera;  ///< The scene's main camera, taken on first use.

    // State
    bool cameraEffectActive = false;
    Ref<cameraEffect> currentCameraEffect;
    bool cameraEffectAtStartConfigured = false;

    void setCameraEffectActiveState(bool state);
    void enableOrDisableCameraEffectActive();
    void inputEnableOrDisableCameraEffectActive();
    void setNextCameraEffect();
    void inputSetNextCameraEffect();
    void setPreviousCameraEffect();
    void inputSetPreviousCameraEffect();
    void setCameraEffectByName(const std::string& cameraStateName);
    void setMainCameraEffectByName(const std::string& cameraStateName);
    void disableMainCameraEffectActiveState(const std::string& cameraStateName);
    void setIfCurrentCameraEffectRemainActive(bool state);
    void checkIfMainCameraEffectsAreActive();
    bool canUseCameraEffect() const;
    void setCurrentCameraEffect(Ref<cameraEffect> effect) { currentCameraEffect = effect; }

    /// The current effect's pass, for the picture of another camera.
    void extraRenderImage(Ref<RenderTexture> source, Ref<RenderTexture> destination, Ref<Camera> camera);

    void onRenderImage(Ref<RenderTexture> source, Ref<RenderTexture> destination) override;

protected:
    void onStart() override;

private:
    bool canRenderCurrentEffect() const;
    void moveCameraEffectIndex(int step);
};

}
