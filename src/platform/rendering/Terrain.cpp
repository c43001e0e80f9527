/*
 * Builds a ground mesh with a grid of vertices from a height map, and colours it by blending
 * layers. `rebuild` runs on creation and must be called again after a setting changes, whereas
 * `heightAt` reads the map and size directly.
 */
#include "platform/rendering/Terrain.h"

namespace Torvane {

float Terrain::heightAt(Vec3 position) const
{
    const Vec3 origin = transform()->position();
    // The whole part picks the cell and the fraction blends its four corners. On a map 101 pixels
    // wide over 100 metres, 25.5 metres along falls halfway between columns 25 and 26.
    const Vec2 cell = Rect(origin.xz(), size.xz()).normalizedPoint(position.xz()) * lastVertex();
    const int column = int(cell.x);
    const int row = int(cell.y);
    const float near = Math::lerp(localHeight(column, row), localHeight(column + 1, row), cell.x - column);
    const float far = Math::lerp(localHeight(column, row + 1), localHeight(column + 1, row + 1), cell.x - column);
    return origin.y + Math::lerp(near, far, cell.y - row);
}

float Terrain::layerWeight(int column, int row, int layer) const
{
    if (layer < 0 || layer >= layerCount()) return 0;
    if (!weightMap) return layer == 0 ? 1 : 0;
    return weightMap->pixel(column, row).toVec4()[layer];
}

void Terrain::rebuild()
{
    const Vec2 last = lastVertex();
    const int columns = int(last.x) + 1;
    ground_.clear();
    MeshData& data = ground_.edit();
    for (int row = 0; row <= int(last.y); ++row) {
        for (int column = 0; column < columns; ++column) {
            const Vec2 uv(column / last.x, row / last.y);
            const int vertex = int(data.vertices.size());
            data.vertices.push_back({uv.x * size.x, localHeight(column, row), uv.y * size.z});
            data.uvs.push_back(uv);
            data.colors.push_back(colorAt(uv));
            if (row == 0 || column == 0) continue;

            // Each vertex past the first row and column closes the cell before it. With 3 columns,
            // vertex 4 has 1 behind it and adds the triangles 0, 3, 4 and 0, 4, 1.
            const int behind = vertex - columns;
            data.triangles.insert(data.triangles.end(), {behind - 1, vertex - 1, vertex, behind - 1, vertex, behind});
        }
    }
    data.recalculateNormals();
    setMesh(&ground_);
}

void Terrain::onCreate()
{
    MeshRenderer::onCreate();
    rebuild();
}

Vec2 Terrain::lastVertex() const
{
    // At least 1 each way, so a missing or one-pixel map still gives a cell and `rebuild` never
    // divides by zero.
    return heightMap ? Vec2::max(heightMap->size() - Vec2::one, Vec2::one) : Vec2::one;
}

float Terrain::localHeight(int column, int row) const
{
    return heightMap ? heightMap->pixel(column, row).r * size.y : 0;
}

Color Terrain::colorAt(Vec2 normalized) const
{
    // At the far edge this is one past the last column, which `pixel` clamps.
    const int column = int(normalized.x * weightMapWidth());
    const int row = int(normalized.y * weightMapHeight());
    Color sum = Color::clear;
    for (int layer = 0; layer < layerCount(); ++layer)
        sum += layerColors[layer].withAlpha(1) * layerWeight(column, row, layer);
    // Alpha has gathered the total weight, so weights of 0.5 and 0.25 are divided by 0.75. Without
    // any weight the ground is gray.
    return sum.a > 0 ? sum / sum.a : Color::gray;
}

}
