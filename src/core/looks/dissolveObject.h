#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Burns a character, a vehicle or a physical object away with a dissolve shader, and then removes it.
class dissolveObject : public Component {
public:
    enum class typeObjectFound { vehicle, regularObject, npc };

    // Timing, in seconds of game time from the activation
    bool dissolveObjectEnabled = true;
    float timeToDestroyObject = 0.9f;
    float dissolveDelay = 0;
    float dissolveSpeed = 0.2f;  ///< Amount a second; at 1 nothing is left.

    // The look, and the shader's names for it
    Ref<Shader> shaderToApply;
    Ref<Texture> dissolveTexture;
    Color dissolveColor = Color::clear;
    float dissolveColorAlpha = 0;
    std::string dissolveShaderFieldName = "_Amount";
    std::string dissolveShaderTextureFieldName = "_DissolveTexture";
    std::string dissolveShaderColorFieldName = "_DissolveColor";
    std::string dissolveShaderAlphaColorFieldName = "_DissolveColorAlpha";

    bool useGameObjectList = false;
    List<Ref<SceneObject>> gameObjectList;  ///< These dissolve in the object's place, and are destroyed with it.

    // State
    float currentFadeValue = 0;
    Ref<SceneObject> objectToDissolve;
    bool objectToDissolveFound = false;
    typeObjectFound currentTypeObjectFound = typeObjectFound::vehicle;
    float lastTimeDissolveActivated = 0;
    List<Ref<Renderer>> rendererParts;  ///< Those that dissolve; the amount is written to each of their materials.
    List<Ref<Shader>> originalShader;  ///< Of each material of `materialList`.
    List<Ref<Material>> materialList;

    void activateDissolve(Ref<SceneObject> newOjectToDissolve);

    /// Puts the shaders back if the delay has passed. The amount is kept.
    void cancelDissolve();
    void stopDissolveCoroutine() { stopRoutine(dissolveCoroutine); }
    void setDissolveObjectEnabledState(bool state) { dissolveObjectEnabled = state; }

private:
    void recogniseObject();
    void storeRenderElements();
    void applyShaderBelow(Ref<SceneObject> root);
    bool hasElapsed(float seconds) const { return Time::now() > lastTimeDissolveActivated + seconds; }
    Routine dissolve();
    void growAmount();
    void removeObject() const;

    RoutineHandle dissolveCoroutine;
};

}
