#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class playerController;

/// Outlines an object that a player can use or grab, by giving every material of its renderers an outline shader,
/// or makes it see-through with a transparent one; the materials' own shaders come back afterwards. It keeps the
/// players that switched the outline on, and takes it off only when none is left.
class outlineObjectSystem : public Component {
public:
    bool useOutlineEnabled = true;  ///< Off: requests only record the state.
    std::string shaderOutlineWidthName = "_Outline";
    std::string shaderOutlineColorName = "_OutlineColor";
    bool useCustomOutlineValues = false;
    float customOutlineWidth = 0.05f;
    Color customOutlineColor{1, 0.92156863f, 0.015686275f, 1};
    bool useCustomShader = false;
    Ref<Shader> customShader;
    float customActiveDuration = 2;  ///< Seconds of real time.
    bool useTransparencyActive = true;
    bool useCustomTransparencyValues = false;
    float customAlphaTransparency = 0;
    Ref<SceneObject> meshParent;  ///< This object when empty.
    bool ignoreParticles = false;
    bool ignoreLineRenderer = false;
    bool useMeshesToIgnore = false;
    List<Ref<Transform>> meshesToIgnore;
    bool useCustomMeshList = false;
    List<Ref<Transform>> customMeshList;
    bool showDebugPrint = false;

    // State
    bool outlineActive = false;
    bool transparencyActive = false;
    bool outlineTemporaryActive = false;
    bool renderElementsStored = false;
    List<Ref<Renderer>> rendererParts;
    List<Ref<Shader>> originalShader;  ///< Of each material, renderer by renderer.
    Ref<Shader> currentOutlineShader;
    float currentOutlineWidht = 0;
    Color currentOutlieColor;
    List<Ref<Transform>> objectsToIgnoreChildren;
    bool meshesToIgnoreConfigured = false;
    List<Ref<playerController>> playerControllerList;

    void setOutlineState(bool state, Ref<Shader> shader, float width, Color color, Ref<playerController> player);
    void setTransparencyState(bool state, Ref<Shader> shader, float alpha);
    void enableCustomOutlineState();
    void disableCustomOutlineState();
    void enableCustomOutlineStateTemporaly();
    void stopUpdateTemporalStateCoroutine() { stopRoutine(temporaryCoroutine); }
    void disableOutlineAndRemoveUsers();
    bool isOutlineActive() const { return outlineActive; }
    bool isTransparencyActive() const { return transparencyActive; }
    Ref<SceneObject> getMeshParent();

private:
    void storeRenderElements();
    /// Puts the outline on every material, with the object's own shader and values in place of the given ones when it
    /// has them; the same when the outline comes back after seeing through.
    void applyOutline(Ref<Shader> shader, float width, Color color);
    void restoreShaders();
    Routine showTemporaryOutline();

    int outlineWidthId = -1;
    int outlineColorId = -1;
    RoutineHandle temporaryCoroutine;
};

}
