/*
 * Stores tyre marks as numbered sections in a ring and turns them into one mesh of quads. Mark
 * numbers keep growing, and the number modulo `maxMarks` gives the slot, so a section can name its
 * predecessor by number and rebuildMesh can tell whether that slot may have been reused.
 * AddSkidMark fills a slot and raises `updated`; the late update then rebuilds the mesh once,
 * however many sections came in. onStart has to run first, as it allocates the ring and the mesh.
 */
#include "vehicles/skids/skidsManager.h"

namespace Torvane {

void skidsManager::onStart()
{
    if (maxMarks < 1) {
        Log::warning("WARNING: the skid marks need a ring of at least one section; set maxMarks on " +
                     object()->name() + ".");
        maxMarks = 1;
    }
    skidmarks.clear();
    for (int index = 0; index < maxMarks; index++) skidmarks.add(makeShared<markSection>());

    currentMesh = Mesh::create();
    if (!originalMesh) {
        Log::warning("WARNING: assign the object that shows the skid marks to originalMesh on " + object()->name() +
                     ".");
        return;
    }
    if (auto renderer = originalMesh->getComponent<MeshRenderer>()) renderer->setMesh(currentMesh);

    // The mesh's coordinates are world coordinates.
    originalMesh->transform()->setParent(transform());
    originalMesh->transform()->setPosition(Vec3::zero);
    originalMesh->transform()->setRotation(Quat::identity);
}

void skidsManager::onDestroy()
{
    if (currentMesh) destroy(currentMesh);
}

int skidsManager::AddSkidMark(Vec3 pos, Vec3 normal, float intensity, int lastIndex)
{
    if (!skidsEnabled || skidmarks.empty()) return -1;

    intensity = Math::min(intensity, 1.0f);
    if (intensity < 0) return -1;

    markSection& section = *skidmarks[numMarks % maxMarks];
    section.intensity = intensity;
    section.normal = normal;
    section.position = pos + normal * groundOffset;
    section.lastIndex = lastIndex;

    // A strip's first section has no direction yet, so it gets its edges from the second. Edges
    // lie half of `markWidth` to either side, 0.15 each at the default 0.3.
    if (lastIndex != -1) {
        markSection& previous = *skidmarks[lastIndex % maxMarks];
        const Vec3 side = Vec3::cross(section.position - previous.position, normal).normalized();
        section.positionLeft = section.position + side * markWidth * 0.5f;
        section.positionRight = section.position - side * markWidth * 0.5f;
        section.tangent = Vec4(side.x, side.y, side.z, 1);

        // The first quad of a strip has no area.
        if (previous.lastIndex == -1) {
            previous.tangent = section.tangent;
            previous.positionLeft = section.positionLeft;
            previous.positionRight = section.positionRight;
        }
    }

    updated = true;
    return numMarks++;
}

void skidsManager::onLateUpdate()
{
    // Sections still pending when skids are switched off stay flagged and are drawn once skids are
    // on again.
    if (skidsEnabled && updated) rebuildMesh();
}

void skidsManager::rebuildMesh()
{
    updated = false;
    if (!currentMesh) return;
    currentMesh->clear();

    const int count = Math::min(maxMarks, numMarks);
    List<Vec3> vertices, normals;
    List<Color> colors;
    List<Vec2> uvs;
    List<int> triangles;
    for (int index = 0; index < count; index++) {
        const markSection& current = *skidmarks[index];
        // With `maxMarks` 1000 and `numMarks` 1005 the ring holds marks 5 to 1004; links to mark 5
        // or lower are skipped, so a quad does not stretch to an unrelated section.
        if (current.lastIndex == -1 || current.lastIndex <= numMarks - maxMarks) continue;
        const markSection& previous = *skidmarks[current.lastIndex % maxMarks];

        const int first = vertices.size();
        vertices.add(previous.positionLeft);
        vertices.add(previous.positionRight);
        vertices.add(current.positionLeft);
        vertices.add(current.positionRight);
        normals.add(previous.normal);
        normals.add(previous.normal);
        normals.add(current.normal);
        normals.add(current.normal);
        colors.add(Color(0, 0, 0, previous.intensity));
        colors.add(Color(0, 0, 0, previous.intensity));
        colors.add(Color(0, 0, 0, current.intensity));
        colors.add(Color(0, 0, 0, current.intensity));
        uvs.add(Vec2(0, 0));
        uvs.add(Vec2(1, 0));
        uvs.add(Vec2(0, 1));
        uvs.add(Vec2(1, 1));
        // Both triangles share the edge between corners 1 and 2 and wind the same way; with
        // `first` 4 this adds 4, 6, 5, 6, 7, 5.
        for (int corner : {0, 2, 1, 2, 3, 1}) triangles.add(first + corner);
    }

    // The mesh keeps no tangents: the strip's side direction stays in the sections.
    currentMesh->setVertices(vertices);
    currentMesh->setNormals(normals);
    currentMesh->setColors(colors);
    currentMesh->setUvs(uvs);
    currentMesh->setTriangles(triangles);
}

}
