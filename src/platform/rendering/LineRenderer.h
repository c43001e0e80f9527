#pragma once
#include "platform/rendering/Renderer.h"

namespace Torvane {

/// A ribbon through points that always faces the camera: beams, ropes, paths. Its texture runs once along it.
class LineRenderer : public Renderer {
public:
    /// The points the ribbon runs through, in metres, in world space unless `useWorldSpace` is off.
    List<Vec3> positions;
    bool useWorldSpace = true;  ///< Otherwise the points are in this object's space.
    bool loop = false;
    float startWidth = 0.1f;  ///< Metres, at the first point.
    float endWidth = 0.1f;  ///< Metres, at the last point.
    Color startColor = Color::white;
    Color endColor = Color::white;

    int positionCount() const { return positions.size(); }
    /// New points start at the origin.
    void setPositionCount(int count) { positions.resize(count); }
    Vec3 position(int index) const { return positions[index]; }
    void setPosition(int index, Vec3 position) { positions[index] = position; }

    Bounds bounds() const override;

protected:
    Ref<Material> defaultMaterial() const override;
    void submit(RenderQueue& queue) override;

private:
    Vec3 worldPosition(int index) const;
};

}
