/*
 * Draws one part of the map from an outline of child vertex objects, as a flat tile and, when
 * switched on, as a block with height. Both shapes take their triangles from the ear-clipping code
 * at the top, which works on plain 2D points. createMapTileElement() builds the meshes and then
 * applies mapPartEnabled; enableMapPart() later reveals the part, called directly or through a
 * trigger made by addEventTriggerToActive(). The outline lives in verticesPosition, with its
 * middle in center, so getVerticesFromChildren() has to run after vertices move and before a block
 * is built. The design-time methods at the end edit that outline, the triggers and the labels.
 */
#include "ui/map/mapTileBuilder.h"

#include "core/events/eventTriggerSystem.h"
#include "platform/assets/loading.h"
#include "ui/map/internal/mapShown.h"
#include "ui/map/mapCreator.h"

namespace Torvane {

using mapShown::setState;

namespace {

/// The part's name label; its text is the scene's to set.
constexpr std::string_view labelTemplate = "ui/map/map_part_text_mesh";

}

// ---------------------------------------------------------------------------------------------------------------------
// Ear clipping

float TVN_Triangulator_Utils::Area() const
{
    // Shoelace sum over each edge from p to q, starting with the closing edge from the last point
    // to the first. The sign gives the direction: the square (0,0), (1,0), (1,1), (0,1) yields 1,
    // and the same points backwards yield -1. Triangulate() relies on that sign.
    const int n = m_points.size();
    float area = 0;
    for (int p = n - 1, q = 0; q < n; p = q++) {
        const Vec2 P = m_points[p];
        const Vec2 Q = m_points[q];
        area += P.x * Q.y - Q.x * P.y;
    }
    return area * 0.5f;
}

// Tests that P lies to the left of all three edges, which works only for a counter-clockwise A, B,
// C. Points exactly on an edge count as inside.
bool TVN_Triangulator_Utils::InsideTriangle(Vec2 A, Vec2 B, Vec2 C, Vec2 P)
{
    const auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
    return cross(C - B, P - B) >= 0 && cross(A - C, P - C) >= 0 && cross(B - A, P - A) >= 0;
}

// Decides whether the corner u, v, w can be cut off as an ear. The three arguments are positions
// in V, the list of points still uncut, and not indices into m_points.
bool TVN_Triangulator_Utils::Snip(int u, int v, int w, int n, const std::vector<int>& V) const
{
    const Vec2 A = m_points[V[u]];
    const Vec2 B = m_points[V[v]];
    const Vec2 C = m_points[V[w]];
    // This is twice the signed area of the corner. Comparing with the smallest positive float
    // rejects zero as well as negative values, so flat and inward-bending corners are never cut.
    if ((B.x - A.x) * (C.y - A.y) - (B.y - A.y) * (C.x - A.x) < std::numeric_limits<float>::denorm_min()) return false;
    // An ear must hold no other remaining point. The corners are skipped by position, so a second
    // point at the same place as a corner still blocks the cut.
    for (int p = 0; p < n; p++) {
        if (p == u || p == v || p == w) continue;
        if (InsideTriangle(A, B, C, m_points[V[p]])) return false;
    }
    return true;
}

// Returns three indices per triangle into the given points, n - 2 triangles for a simple outline
// and none for fewer than three points. The square 0, 1, 2, 3 listed counter-clockwise loses
// corner 3, 0, 1 first and then 1, 2, 3; reversed, the result is 3, 2, 1, 1, 0, 3.
List<int> TVN_Triangulator_Utils::Triangulate() const
{
    List<int> indices;
    const int n = m_points.size();
    if (n < 3) return indices;

    std::vector<int> V(n);
    const bool counterClockwise = Area() > 0;
    // Snip() accepts only counter-clockwise corners, so an outline listed clockwise is walked from
    // its end.
    for (int i = 0; i < n; i++) V[i] = counterClockwise ? i : n - 1 - i;

    int m = n;
    int budget = 2 * m;
    for (int v = m - 1; m > 2;) {
        // Every try uses up one unit and every cut refills the budget to twice the remaining
        // points. Two full rounds without an ear, as a self-crossing outline can cause, end the
        // search with the triangles found so far instead of looping forever.
        if (budget-- <= 0) return indices;

        int u = v;
        if (m <= u) u = 0;
        v = u + 1;
        if (m <= v) v = 0;
        int w = v + 1;
        if (m <= w) w = 0;

        if (Snip(u, v, w, m, V)) {
            indices.add(V[u]);
            indices.add(V[v]);
            indices.add(V[w]);
            // Closes the gap left by the ear's tip, keeping the order of the other points.
            for (int s = v, t = v + 1; t < m; s++, t++) V[s] = V[t];
            m--;
            budget = 2 * m;
        }
    }
    // Reversing the whole list also turns each triangle round, from counter-clockwise to
    // clockwise.
    indices.reverse();
    return indices;
}

// ---------------------------------------------------------------------------------------------------------------------
// The tile

int mapTileBuilder::mapLayerIndex() const
{
    // The object's own layer is the fallback when there is no manager, no layer name, or a name
    // that Layers does not know.
    if (!mapManager || mapManager->mapLayer.empty()) return object()->layer();
    const int layer = Layers::indexOf(mapManager->mapLayer);
    return layer >= 0 ? layer : object()->layer();
}

// Builds the meshes only while mapTileCreated is false, but applies the enabled state on every
// call. A disabled part either stays visible in colorIfMapPartDisabled without its labels or is
// hidden; its block is switched off in both cases.
void mapTileBuilder::createMapTileElement()
{
    if (!mapTileCreated) {
        calculateMapTileMesh();
        generateMapPart3dMesh(mapPart3dHeight);
        mapTileCreated = true;
    }
    if (!mapPartEnabled) {
        if (useOtherColorIfMapPartDisabled) {
            setWallRendererMaterialColor(colorIfMapPartDisabled);
            for (const auto& label : textMeshList) setState(label, false);
        } else {
            disableMapPart();
        }
        enableOrDisableMapPart3dMesh(false);
        return;
    }
    if (onlyUse3dMapPartMesh) setState(mapTileRenderer, false);
}

void mapTileBuilder::calculateMapTileMesh()
{
    List<Vec2> points;
    for (const auto& vertex : verticesPosition)
        if (vertex) {
            // Local x and y become the outline and depth is dropped, so the tile is flat in this
            // object's own plane. Missing vertices are left out before triangulating, and the mesh
            // is filled from the same points list, so the indices still match.
            const Vec3 local = transform()->inverseTransformPoint(vertex->position());
            points.add({local.x, local.y});
        }
    const List<int> triangles = TVN_Triangulator_Utils(points).Triangulate();

    List<Vec3> vertices;
    for (const Vec2 point : points) vertices.add({point.x, point.y, 0});
    const Ref<Mesh> mesh = Mesh::create();
    mesh->setVertices(vertices);
    mesh->setTriangles(triangles);
    mesh->recalculateNormals();
    if (madeTileMesh) destroy(madeTileMesh);
    madeTileMesh = mesh;

    // The renderer object and its material are made once and reused; a later call replaces just
    // the mesh and the colour.
    if (!mapTileRenderer) {
        mapTileRenderer = createObject("Map Tile Renderer");
        mapTileRenderer->transform()->setParent(transform());
        mapTileRenderer->setLayer(mapLayerIndex());
        mapTileRenderer->transform()->setLocalPosition({0, 0, -mapPartRendererOffset});
        mapTileRenderer->transform()->setLocalRotation(Quat::identity);
        mainMeshRenderer = mapTileRenderer->addComponent<MeshRenderer>();
        mainMeshRenderer->castShadows = Renderer::Shadows::off;
        if (mapManager && mapManager->floorMaterial) {
            if (madeTileMaterial) destroy(madeTileMaterial);
            // A copy per tile, because setWallRendererMaterialColor() writes into the material and
            // would otherwise recolour the manager's floorMaterial.
            madeTileMaterial = mapManager->floorMaterial->copy();
            mainMeshRenderer->setMaterial(madeTileMaterial);
        }
    }
    mapTileMeshFilter = mesh;
    mainMeshRenderer->setMesh(mesh);
    setWallRendererMaterialColor(mapPartMaterialColor);
    mapTileCreated = true;
}

void mapTileBuilder::generateMapPart3dMesh(float meshHeight)
{
    if (!mapManager) return;
    // Either this part or the manager may ask for a block, but generate3dMeshesActive must be on
    // in both cases.
    if (!(generate3dMapPartMesh || mapManager->generateFull3dMapMeshes) || !mapManager->generate3dMeshesActive) return;
    // The first two vertices are needed below to choose the direction of the outline.
    if (verticesPosition.size() < 2 || !verticesPosition[0] || !verticesPosition[1]) return;

    // The old block goes first, since removing it clears mapPart3dMeshCreated, which is then set
    // for the new one.
    removeMapPart3dMesh();
    mapPart3dMeshCreated = true;

    mapPart3dGameObject = createObject(object()->name() + " - 3d Mesh");
    mapPart3dGameObject->transform()->setParent(transform());
    mapPart3dGameObject->setLayer(mapLayerIndex());
    // Rotation and position are set before the vertices are converted below, because
    // inverseTransformPoint() depends on them. Without rotation, the base lies in the world's XZ
    // plane and the height runs along Y.
    mapPart3dGameObject->transform()->setRotation(Quat::identity);
    mapPart3dGameObject->transform()->setPosition(center + mapPart3dOffset);
    mapPart3dMeshRenderer = mapPart3dGameObject->addComponent<MeshRenderer>();
    mapPart3dMeshRenderer->castShadows = Renderer::Shadows::off;
    if (mapManager->mapPart3dMeshMaterial) {
        made3dMaterial = mapManager->mapPart3dMeshMaterial->copy();
        mapPart3dMeshRenderer->setMaterial(made3dMaterial);
        originalMapPart3dMeshRendererColor = mapManager->mapPart3dMeshMaterial->color();
    }

    // A vertex exactly at the center has no direction, so its angle is taken as 0.
    const auto angleToForward = [&](Vec3 vertex) {
        const Vec3 difference = center - vertex;
        return difference.lengthSquared() == 0 ? 0.f : Vec3::angle(difference, Vec3::forward);
    };
    // The walls wind in list order, so this comparison picks the order. With center at the origin,
    // vertex 0 at (0,0,-1) gives 0 degrees and vertex 1 at (1,0,0) gives 90, so the list is
    // reversed. The change is made in the member itself and lasts after this call.
    if (angleToForward(verticesPosition[0]->position()) < angleToForward(verticesPosition[1]->position()))
        verticesPosition.reverse();

    const Ref<Transform> block = mapPart3dGameObject->transform();
    List<Vec3> vertices;
    List<Vec2> bottom;
    List<Vec2> top;
    for (const auto& vertex : verticesPosition) {
        // A missing vertex takes the block's origin instead of being skipped, which keeps the
        // count equal to the outline's.
        const Vec3 b = vertex ? block->inverseTransformPoint(vertex->position()) : Vec3::zero;
        vertices.add(b);
        bottom.add({b.x, b.z});
    }
    const int n = vertices.size();
    // The vertex list doubles: the top copy of bottom vertex i sits at i + n. The walls and the
    // top face below depend on this layout.
    for (int i = 0; i < n; i++) {
        const Vec3 t = vertices[i] + Vec3(0, meshHeight, 0);
        vertices.add(t);
        top.add({t.x, t.z});
    }

    List<int> triangles;
    const List<int> bottomFace = TVN_Triangulator_Utils(bottom).Triangulate();
    for (int i = 0; i + 2 < bottomFace.size(); i += 3) {
        // Written back to front so that the bottom faces away from the top: 3, 2, 1 becomes 1, 2,
        // 3.
        triangles.add(bottomFace[i + 2]);
        triangles.add(bottomFace[i + 1]);
        triangles.add(bottomFace[i]);
    }
    for (int i = 0; i < n; i++) {
        // Each outline edge gets a wall of two triangles, and the last edge wraps to vertex 0.
        // With n = 4 and i = 3 they are 0, 3, 7 and 7, 4, 0.
        const int j = i + 1 < n ? i + 1 : 0;
        for (const int index : {j, i, n + i, n + i, n + j, j}) triangles.add(index);
    }
    for (const int index : TVN_Triangulator_Utils(top).Triangulate()) triangles.add(index + n);

    made3dMesh = Mesh::create();
    made3dMesh->setVertices(vertices);
    made3dMesh->setTriangles(triangles);
    made3dMesh->recalculateNormals();
    mapPart3dMeshRenderer->setMesh(made3dMesh);

    mapManager->addMapPart3dMeshToFloorParent(mapPart3dGameObject, object());
}

// Reveals a disabled part together with its map icon, labels, block and extra parts, and turns its
// triggers off. On a part already enabled it only reports the index to the manager.
void mapTileBuilder::enableMapPart()
{
    if (!mapPartEnabled) {
        if (!onlyUse3dMapPartMesh) setState(mapTileRenderer, true);
        enableOrDisableTextMesh(true);
        // Set before the extra parts are enabled, so two parts that list each other do not call
        // back and forth without end.
        mapPartEnabled = true;
        if (mapManager)
            mapManager->enableOrDisableSingleMapIconByMapPartIndex(mapPartBuildingIndex, mapPartIndex,
                                                                   mapPartFloorIndex, true);
        enableOrDisableEventTriggerList(false);
        for (const auto& part : extraMapPartsToActive)
            if (part)
                if (const auto tile = part->getComponent<mapTileBuilder>()) tile->enableMapPart();
        enableOrDisableMapPart3dMesh(true);
    }
    // Comes after the extra parts, which report their own indices in the same way, so this part's
    // index is the last one sent.
    if (mapManager) mapManager->setCurrentMapPartIndex(mapPartIndex);
}

// Hides the tile and labels only. The block is left alone, and createMapTileElement() switches it
// off separately.
void mapTileBuilder::disableMapPart()
{
    setState(mapTileRenderer, false);
    for (const auto& label : textMeshList) setState(label, false);
    mapPartEnabled = false;
}

void mapTileBuilder::enableOrDisableTextMesh(bool state)
{
    // A part without labels has nothing to switch, and keeps its tile's colour as it is.
    if (textMeshList.empty()) return;
    for (const auto& label : textMeshList) setState(label, state);
    if (useOtherColorIfMapPartDisabled)
        setWallRendererMaterialColor(state ? mapPartMaterialColor : colorIfMapPartDisabled);
}

void mapTileBuilder::enableOrDisableMapPart3dMesh(bool state)
{
    if (mapPart3dMeshCreated) setState(mapPart3dGameObject, state);
}

void mapTileBuilder::enableOrDisableEventTriggerList(bool state)
{
    for (const auto& trigger : eventTriggerList) setState(trigger, state);
}

void mapTileBuilder::setWallRendererMaterialColor(Color newColor)
{
    if (mainMeshRenderer)
        if (const auto material = mainMeshRenderer->material()) material->setColor(newColor);
}

void mapTileBuilder::set3dMapPartMaterialColor(Color newColor)
{
    if (mapPart3dMeshRenderer)
        if (const auto material = mapPart3dMeshRenderer->material()) material->setColor(newColor);
}

// The offset counts from center and replaces the earlier one, so calls do not add up: center
// (10,0,5) with offset (0,3,0) gives (10,3,5) however often it is called.
void mapTileBuilder::updateMapPart3dMeshPosition(Vec3 offset)
{
    if (mapPart3dMeshCreated && mapPart3dGameObject) mapPart3dGameObject->transform()->setPosition(center + offset);
}

void mapTileBuilder::removeMapPart3dMesh()
{
    // The mesh and material were created separately from the scene object, so they are destroyed
    // separately too.
    if (made3dMesh) destroy(made3dMesh);
    if (made3dMaterial) destroy(made3dMaterial);
    if (!mapPart3dGameObject) return;
    destroy(mapPart3dGameObject);
    mapPart3dGameObject = nullptr;
    mapPart3dMeshRenderer = nullptr;
    mapPart3dMeshCreated = false;
}

// ---------------------------------------------------------------------------------------------------------------------
// Design time

void mapTileBuilder::renameMapPart()
{
    // With internalName "A1" and mapPartName "Hall" the object is named "A1 (Hall)"; without a
    // part name it is just "A1".
    object()->setName(mapPartName.empty() ? internalName : internalName + " (" + mapPartName + ")");
}

// Rebuilds the outline from the children, in hierarchy order, taking those with at most one
// component. It also sets center to the average world position, or to this object's position if
// there are no vertices. Adding or removing a vertex does not update center by itself.
void mapTileBuilder::getVerticesFromChildren()
{
    verticesPosition.clear();
    for (int index = 0; index < transform()->childCount(); index++) {
        const Ref<Transform> child = transform()->child(index);
        if (child->object()->getComponents<Component>().size() <= 1) verticesPosition.add(child);
    }
    Vec3 sum;
    for (const auto& vertex : verticesPosition)
        if (vertex) sum += vertex->position();
    center = verticesPosition.empty() ? transform()->position() : sum / float(verticesPosition.size());
}

void mapTileBuilder::onDestroy()
{
    // Run-time assets last as long as the world, so each start of the level would leave its map behind.
    for (const Ref<Asset> made :
         std::initializer_list<Ref<Asset>>{madeTileMesh, madeTileMaterial, made3dMesh, made3dMaterial})
        if (made) destroy(made);
}

// Clearing mapTileRenderer makes calculateMapTileMesh() create a new renderer and material, and
// clearing mapTileCreated lets createMapTileElement() build again.
void mapTileBuilder::removeMapTileRenderer()
{
    if (madeTileMesh) destroy(madeTileMesh);
    if (madeTileMaterial) destroy(madeTileMaterial);
    if (mapTileRenderer) destroy(mapTileRenderer);
    mapTileRenderer = nullptr;
    mainMeshRenderer = nullptr;
    mapTileMeshFilter = nullptr;
    mapTileCreated = false;
}

// Inserts after the given index, or appends if the index is negative or past the end. With three
// vertices, addNewVertex(1) puts the new one at index 2 and the old third becomes "004". The new
// vertex stands one step from its neighbour in local space, or one step from the origin when there
// is none.
void mapTileBuilder::addNewVertex(int insertAtIndex)
{
    const Vec3 step{newPositionOffset.x + 1, newPositionOffset.y + 1, 0};
    const bool append = insertAtIndex < 0 || insertAtIndex >= verticesPosition.size();
    Vec3 at = step;
    if (append && !verticesPosition.empty() && verticesPosition.last())
        at = verticesPosition.last()->localPosition() + step;
    if (!append && verticesPosition[insertAtIndex]) at = verticesPosition[insertAtIndex]->localPosition() + step;

    const Ref<SceneObject> vertex = createObject("");
    vertex->transform()->setParent(transform());
    vertex->transform()->setLocalPosition(at);
    if (append) {
        verticesPosition.add(vertex->transform());
        char name[16];
        std::snprintf(name, sizeof name, "%03d", verticesPosition.size());
        vertex->setName(name);
        return;
    }
    // Keeps the hierarchy in the same order as the list, so getVerticesFromChildren() reads back
    // the same outline.
    if (verticesPosition[insertAtIndex])
        vertex->transform()->setSiblingIndex(verticesPosition[insertAtIndex]->siblingIndex() + 1);
    verticesPosition.insert(insertAtIndex + 1, vertex->transform());
    renameAllVertex();
}

// Ignores an index out of range. The remaining vertices keep their names until renameAllVertex()
// runs.
void mapTileBuilder::removeVertex(int vertexIndex)
{
    if (!verticesPosition.hasIndex(vertexIndex)) return;
    if (verticesPosition[vertexIndex]) destroy(verticesPosition[vertexIndex]->object());
    verticesPosition.removeAt(vertexIndex);
}

void mapTileBuilder::removeAllVertex()
{
    for (const auto& vertex : verticesPosition)
        if (vertex) destroy(vertex->object());
    verticesPosition.clear();
}

void mapTileBuilder::renameAllVertex()
{
    for (int index = 0; index < verticesPosition.size(); index++) {
        // A missing vertex still uses up its number, so names always match list positions: index 0
        // is "001".
        if (!verticesPosition[index]) continue;
        char name[16];
        std::snprintf(name, sizeof name, "%03d", index + 1);
        verticesPosition[index]->object()->setName(name);
    }
}

void mapTileBuilder::addEventTriggerToActive()
{
    // The part starts out disabled, because enableMapPart() reveals something only while this flag
    // is false.
    mapPartEnabled = false;
    if (eventTriggerList.empty() || !eventTriggerParent) {
        eventTriggerParent = createObject("Triggers Parent");
        eventTriggerParent->transform()->setParent(transform());
        eventTriggerParent->transform()->setLocalPosition(Vec3::zero);
        eventTriggerParent->transform()->setLocalRotation(Quat::identity);
    }

    const Ref<SceneObject> trigger =
        createObject("Map Part Enabled Trigger " + std::to_string(eventTriggerList.size() + 1));
    trigger->addComponent<BoxCollider>()->setTrigger(true);
    // The method is given by name as text, so renaming enableMapPart() means changing this string
    // too.
    trigger->addComponent<eventTriggerSystem>()->setSimpleFunctionByTag("enableMapPart", object(), "Player");
    trigger->transform()->setParent(eventTriggerParent->transform());
    // There is no editor view to aim at here, so the trigger stands at its parent's origin.
    trigger->transform()->setLocalPosition(Vec3::zero);
    trigger->transform()->setRotation(Quat::identity);
    // A zero scale means that none was set, and the trigger keeps its default size.
    if (mapManager && mapManager->mapPartEnabledTriggerScale != Vec3::zero)
        trigger->transform()->setLocalScale(mapManager->mapPartEnabledTriggerScale);
    trigger->setLayer(Layers::indexOf("Ignore Raycast"));
    eventTriggerList.add(trigger);
}

void mapTileBuilder::removeEventTrigger(int triggerIndex)
{
    if (!eventTriggerList.hasIndex(triggerIndex)) return;
    if (eventTriggerList[triggerIndex]) destroy(eventTriggerList[triggerIndex]);
    eventTriggerList.removeAt(triggerIndex);
    // The parent goes with the last trigger, and addEventTriggerToActive() makes a new one when
    // needed.
    if (eventTriggerList.empty() && eventTriggerParent) {
        destroy(eventTriggerParent);
        eventTriggerParent = nullptr;
    }
}

void mapTileBuilder::removeAllEventTriggers()
{
    while (!eventTriggerList.empty()) removeEventTrigger(eventTriggerList.size() - 1);
}

void mapTileBuilder::addMapPartTextMesh()
{
    // Checked before loading, so a missing template adds neither a label nor an empty parent.
    if (Assets::locate("templates/" + std::string(labelTemplate) + ".yaml").empty()) {
        Log::info("Prefab not found");
        return;
    }
    if (!textMeshParent) {
        textMeshParent = createObject("Text Mesh Parent");
        textMeshParent->transform()->setParent(transform());
        textMeshParent->transform()->setLocalPosition(Vec3::zero);
        textMeshParent->transform()->setLocalRotation(Quat::identity);
    }

    const Ref<SceneObject> label =
        instantiate(Assets::loadTemplate(labelTemplate), {.parent = textMeshParent->transform()});
    const Vec3 from = verticesPosition.empty() ? transform()->position() : center;
    // The label stands one unit along its own forward direction from the center, or from this
    // object if there are no vertices.
    label->transform()->setPosition(from + label->transform()->forward());
    textMeshList.add(label);
    label->setName("Map Part Text Mesh " + toPaddedText(textMeshList.size(), 3));
}

// Unlike the triggers' parent, textMeshParent stays when the last label is gone and is used again
// for the next one.
void mapTileBuilder::removeTextMesh(int textMeshIndex)
{
    if (!textMeshList.hasIndex(textMeshIndex)) return;
    if (textMeshList[textMeshIndex]) destroy(textMeshList[textMeshIndex]);
    textMeshList.removeAt(textMeshIndex);
}

void mapTileBuilder::removeAllTextMesh()
{
    while (!textMeshList.empty()) removeTextMesh(textMeshList.size() - 1);
}

// Changes only the stored colour, fully opaque; the tile shows it once the colour is next written
// to its material, as calculateMapTileMesh() does.
void mapTileBuilder::setRandomMapPartColor()
{
    mapPartMaterialColor = {Random::range(0.f, 1.f), Random::range(0.f, 1.f), Random::range(0.f, 1.f), 1};
}

}
