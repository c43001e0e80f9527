#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class mapCreator;

/// Cuts a simple polygon into triangles by clipping ears.
class TVN_Triangulator_Utils {
public:
    List<Vec2> m_points;

    explicit TVN_Triangulator_Utils(List<Vec2> points) : m_points(std::move(points)) {}

    /// Three indexes into the points per triangle.
    List<int> Triangulate() const;

private:
    float Area() const;
    bool Snip(int u, int v, int w, int n, const std::vector<int>& V) const;
    static bool InsideTriangle(Vec2 A, Vec2 B, Vec2 C, Vec2 P);
};

/// One part of a floor's map: a flat tile drawn from its outline, perhaps a 3D block, and its name labels. A part may
/// start undiscovered and be revealed when the player walks into it.
class mapTileBuilder : public Component {
public:
    Ref<Transform> mapPartParent;
    int mapPartBuildingIndex = 0;
    int mapPartFloorIndex = 0;
    int mapPartIndex = 0;
    List<Ref<Transform>> verticesPosition;  ///< The outline, in ring order, in the part's own plane.
    List<Ref<SceneObject>> eventTriggerList;
    List<Ref<SceneObject>> extraMapPartsToActive;
    Ref<mapCreator> mapManager;
    float mapPartRendererOffset = 0;  ///< Metres the drawn floor stands in front of the part's plane, along its -z.
    Vec2 newPositionOffset;  ///< Metres from the last vertex at which a new one is added, less one on each axis.
    bool mapPartEnabled = true;  ///< Discovered.
    bool useOtherColorIfMapPartDisabled = false;
    Color colorIfMapPartDisabled;
    bool showGizmo = true;
    bool showEnabledTrigger = true;
    bool showVerticesDistance = false;
    Color mapPartMaterialColor = Color::white;
    Vec3 cubeGizmoScale{1, 1, 1};
    Color gizmoLabelColor = Color::white;
    Color mapLinesColor{1, 0.92156863f, 0.015686275f, 1};
    bool useHandleForVertex = false;
    float handleRadius = 0.1f;
    bool showVertexHandles = false;
    List<Ref<SceneObject>> textMeshList;
    Vec3 center;  ///< Mean world position of the vertices.
    std::string mapPartName;
    std::string internalName;
    bool generate3dMapPartMesh = false;
    bool onlyUse3dMapPartMesh = false;
    bool generate3dMeshesShowGizmo = false;
    Ref<SceneObject> mapPart3dGameObject;
    Vec3 mapPart3dOffset;
    float mapPart3dHeight = 1;  ///< Metres that the part's 3D block rises above its outline.
    bool mapPart3dMeshCreated = false;
    Ref<SceneObject> mapTileRenderer;
    Ref<Mesh> mapTileMeshFilter;
    bool mapTileCreated = false;
    Ref<MeshRenderer> mainMeshRenderer;
    Ref<SceneObject> eventTriggerParent;
    Ref<SceneObject> textMeshParent;
    Ref<MeshRenderer> mapPart3dMeshRenderer;
    Color originalMapPart3dMeshRendererColor;
    Vec3 current3dOffset;

    void createMapTileElement();
    void calculateMapTileMesh();
    void generateMapPart3dMesh(float meshHeight);
    void enableMapPart();
    void disableMapPart();
    void enableOrDisableTextMesh(bool state);
    void enableOrDisableMapPart3dMesh(bool state);
    void enableOrDisableEventTriggerList(bool state);
    void setWallRendererMaterialColor(Color newColor);
    void set3dMapPartMaterialColor(Color newColor);
    void setOriginal3dMapPartMaterialColor() { set3dMapPartMaterialColor(originalMapPart3dMeshRendererColor); }
    void updateMapPart3dMeshPosition(Vec3 offset);
    void removeMapPart3dMesh();
    void setMapPartEnabledState(bool state) { mapPartEnabled = state; }
    void setGenerate3dMapPartMeshState(bool state) { generate3dMapPartMesh = state; }

    // Design time
    void setInternalName(std::string newName) { internalName = std::move(newName); }
    void renameMapPart();
    void setMapManager(Ref<mapCreator> newMapManager) { mapManager = newMapManager; }
    void setMapPartParent(Ref<Transform> newParent) { mapPartParent = newParent; }
    void setMapPartBuildingIndex(int value) { mapPartBuildingIndex = value; }
    void setMapPartFlooorIndex(int value) { mapPartFloorIndex = value; }
    void setMapPartIndex(int value) { mapPartIndex = value; }
    /// Takes the vertices from the part's children that carry nothing but their transform, in child order, and stores
    /// their centre.
    void getVerticesFromChildren();
    void removeMapTileRenderer();
    /// A new vertex after vertex insertAtIndex, or after the last one when it is negative.
    void addNewVertex(int insertAtIndex);
    void removeVertex(int vertexIndex);
    void removeAllVertex();
    void renameAllVertex();
    void reverVertexOrder() { verticesPosition.reverse(); }
    void setRandomMapPartColor();
    /// A trigger that reveals the part when the player first walks into it; the part starts undiscovered.
    void addEventTriggerToActive();
    void removeEventTrigger(int triggerIndex);
    void removeAllEventTriggers();
    /// A name label from the label template, one unit in front of the part's centre.
    void addMapPartTextMesh();
    void removeTextMesh(int textMeshIndex);
    void removeAllTextMesh();
    void setMapPartEnabledStateFromEditor(bool state) { setMapPartEnabledState(state); }
    void setGenerate3dMapPartMeshStateFromEditor(bool state) { setGenerate3dMapPartMeshState(state); }
    void generateMapPart3dMeshFromEditor() { generateMapPart3dMesh(mapPart3dHeight); }
    void removeMapPart3dMeshFromEditor() { removeMapPart3dMesh(); }
    void updateMapPart3dMeshPositionFromEditor() { updateMapPart3dMeshPosition(mapPart3dOffset); }

protected:
    void onDestroy() override;

private:
    int mapLayerIndex() const;

    // What the part made at run time; it goes with the part, or when the part makes another in its place.
    Ref<Mesh> madeTileMesh;
    Ref<Material> madeTileMaterial;
    Ref<Mesh> made3dMesh;
    Ref<Material> made3dMaterial;
};

}
