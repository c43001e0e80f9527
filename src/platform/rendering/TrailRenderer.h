#pragma once
#include "platform/rendering/Renderer.h"

namespace Torvane {

/// A ribbon left behind a moving object. "Start" is the end at the object. Switching it off clears it.
class TrailRenderer : public Renderer {
public:
    float time = 0.5f;  ///< Seconds of game time that a point lasts.
    float minVertexDistance = 0.1f;  ///< Metres the object moves before the trail takes another point.
    bool emitting = true;
    float startWidth = 0.1f;  ///< Metres, at the newest point.
    float endWidth = 0;  ///< Metres, at the oldest point.
    Color startColor = Color::white;
    Color endColor{1, 1, 1, 0};

    /// Forgets the path, as after a teleport.
    void clear() { points_.clear(); }
    int positionCount() const { return int(points_.size()); }

    Bounds bounds() const override;

protected:
    void onLateUpdate() override;
    void onEnable() override;
    void onDisable() override;
    Ref<Material> defaultMaterial() const override;
    void submit(RenderQueue& queue) override;

private:
    struct Point {
        Vec3 position;
        float born = 0;
    };

    void dropOldPoints();

    std::vector<Point> points_;  ///< Oldest first.
};

}
