#pragma once
#include "platform/gameplay.h"
#include "platform/math/Color.h"

namespace Torvane {

class slowObject;

/// Added to an object while it is slowed: it sends the speed change by method name to the object and its children,
/// tints its materials, fades them back over the last fifth of the time, restores the speed and removes itself.
class slowObjectsColor : public Component {
public:
    /// One material of one renderer.
    struct rendererPartsInfo {
        Ref<Renderer> rendererPart;
        int materialIndex = 0;
        Color originalColor;  ///< Before the slow down.
        Color targetColor;
    };

    // State
    Color slowColor;
    bool useSlowObjectColor = false;
    float slowValue = 0;  ///< Speed factor.
    float slowDownDuration = 0;  ///< Seconds.
    float timer = 0;
    bool changeToSlow = true;
    bool changeToNormal = false;
    Ref<slowObject> slowObjectComponent;
    Ref<SceneObject> objectToCallFunction;
    bool colorsStored = false;
    List<rendererPartsInfo> rendererPartsList;

    std::string normalVelocityFunctionName = "setNormalVelocity";
    std::string reducedVelocityFunctionName = "setReducedVelocity";
    std::string canMoveAIFunctionName = "setCanMoveAIState";
    std::string overrideAnimationSpeedFunctionName = "setOverrideAnimationSpeedActiveState";

    /// Starts, or restarts, the slow down.
    void startSlowObject(bool useSlowObjectColorValue, Color newSlowColor, float newSlowValue,
                         float newSlowDownDuration, Ref<slowObject> newSlowObjectComponent);

    /// Takes or adds the component on the object, and starts it.
    static void slowDown(Ref<SceneObject> target, bool useColor, Color color, float value, float duration,
                         Ref<slowObject> slowComponent);

protected:
    void onUpdate() override;

private:
    void storeColors();
    void returnToNormal();
    /// Below this factor AI characters also stop moving, and their animation speed is held.
    static constexpr float stopFactor = 0.09f;
};

}
