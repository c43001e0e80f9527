#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class playerCamera;

/// Makes the character see-through while the third-person camera is close to it, more so the closer it comes.
class playerCullingSystem : public Component {
public:
    // Settings
    bool cullingSystemEnabled = true;
    float minDistanceToApplyShader = 1;  ///< World units between `playerTransform` and the camera.
    float slerpCullingSpeed = 1;  ///< Fraction a second by which the transparency follows the distance.
    Ref<Shader> cullingShader;  ///< The see-through shader.
    std::string transparentAmountName = "_TransparentAmount";  ///< 1 is solid, lower is more see-through.
    bool setStippleSize = false;
    float stippleSize = 0;
    std::string stippleSizeName = "_StippleSize";

    List<Ref<SceneObject>> playerGameObjectList;  ///< Objects whose own renderer fades.
    List<Ref<SceneObject>> playerGameObjectWithChildList;  ///< Objects whose renderers fade with their children's.

    Ref<Transform> playerTransform;
    Ref<Transform> cameraTransform;
    Ref<playerCamera> mainPlayerCamera;

    bool pauseCullingState = false;

    // State
    List<Ref<Renderer>> rendererParts;
    List<Ref<Material>> materialList;
    List<Ref<Shader>> originalShader;  ///< Parallel to `materialList`.
    bool materialsStored = false;
    int materialsCount = 0;
    bool cullingActive = false;
    bool materialsChangedChecked = false;  ///< The shader state last applied.
    float cullingAmountToApply = 1;
    float currentDistance = 0;
    float currentCullingValue = 0;
    float previousCullingValue = 0;
    float previousStippleSize = -1;
    int transparentAmountID = 0;
    int stippleSizeID = 0;

    void setPauseCullingState(bool state) { pauseCullingState = state; }
    void setCullingSystemEnabledState(bool state) { cullingSystemEnabled = state; }

    /// Collects the listed objects' renderers afresh: what the character has taken into his hands since fades too.
    void storePlayerRenderer();
    /// Lets go of the renderers and of their materials, which get their own shaders back.
    void clearRendererList();

    // Design-time variants: nothing to mark as changed while the game runs.
    void storePlayerRendererFromEditor() { storePlayerRenderer(); }
    void clearRendererListFromEditor() { clearRendererList(); }
    void setCullingSystemEnabledStateFromEditor(bool state) { setCullingSystemEnabledState(state); }
    void updateComponent() {}

protected:
    void onStart() override;
    void onPhysicsStep() override;

private:
    void measureCulling();
    void storeMaterials();
    void applyShaders();
    void applyCullingValue();
};

}
