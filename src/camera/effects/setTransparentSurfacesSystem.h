#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// The scene's list of surfaces made see-through for one or more players, and the fades between their own look and
/// the see-through one. A surface stays see-through while at least one player claims it.
class setTransparentSurfacesSystem : public Component {
public:
    struct materialInfo {
        Ref<Material> surfaceMaterial;
        RoutineHandle alphaBlendCoroutine;
        float originalAlphaColor = 1;  ///< Of the material's colour when the surface was added.
    };

    struct surfaceInfo {
        Ref<SceneObject> surfaceGameObject;
        List<Ref<Shader>> originalShader;  ///< One for each material.
        List<Shared<materialInfo>> materialInfoList;
        List<int> playerIDs;  ///< The players that claim it.
        int numberOfPlayersFound = 0;
        bool changingToTransparentActive = false;
        bool changingToOriginalActive = false;
        bool changingToOriginalTemporaly = false;
        int materialsAmount = 0;
        int currentMaterialsChangedAmount = 0;  ///< Materials whose fade has finished.
        Ref<Shader> customShader;  ///< The see-through shader of this surface.
    };

    // Settings
    bool checkSurfaceEnabled = true;
    Ref<Shader> transparentShader;  ///< When a player gives none of its own.
    float alphaBlendSpeed = 5;  ///< Alpha a second.
    float alphaTransparency = 0.2f;  ///< Of a see-through surface.
    bool useAlphaColor = true;  ///< Fade the colour's alpha; otherwise the float property below.
    std::string transparentAmountName = "_TransparentAmount";

    // State
    List<Shared<surfaceInfo>> surfaceInfoList;
    List<Ref<SceneObject>> surfaceGameObjectList;  ///< In the order of `surfaceInfoList`.
    int transparentAmountID = -1;

    bool listContainsSurface(Ref<SceneObject> surfaceToCheck) const;
    void addNewSurface(Ref<SceneObject> newSurface, Ref<Shader> customShader);
    void checkSurfaceToSetTransparentAgain(Ref<SceneObject> surfaceToCheck);
    void addPlayerIDToSurface(int playerID, Ref<SceneObject> surfaceToCheck);
    void removePlayerIDToSurface(int playerID, int surfaceIndex);
    void setSurfaceTransparent(Shared<surfaceInfo> currentSurfaceInfo);
    void setSurfaceToRegular(int surfaceIndex, bool removeSurfaceAtEnd);
    void changeSurfacesToTransparentOrRegularTemporaly(int playerID, int surfaceIndex, bool setTransparentSurface);
    void checkSurfacesToRemove();
    void setAlphaValue(Shared<surfaceInfo> currentSurfaceInfo, int materialIndex, Ref<Material> currentMaterial,
                       bool changingToTransparent, Ref<Shader> originalShader, float originalAlphaColor,
                       bool removeSurfaceAtEnd);

    /// The listed surface's index, or -1.
    int getSurfaceIndex(Ref<SceneObject> surfaceToCheck) const;

private:
    Routine fadeMaterial(Shared<surfaceInfo> currentSurfaceInfo, Ref<Material> currentMaterial,
                         bool changingToTransparent, Ref<Shader> originalShader, float originalAlphaColor,
                         bool removeSurfaceAtEnd);
    void finishMaterialFade(Shared<surfaceInfo> currentSurfaceInfo, bool changingToTransparent,
                            bool removeSurfaceAtEnd);
};

}
