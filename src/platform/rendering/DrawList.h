#pragma once
#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Torvane {

class Camera;
class Material;
class Texture;

struct DrawVertex {
    Vec3 position;  ///< Pixels from the bottom left in an overlay, world space otherwise.
    Vec2 uv;  ///< (0, 0) is the texture's bottom left.
    Color color;
};

/// What triangles do to the shaped mask. Changing the mask draws no colour, and skips transparent texels.
enum class MaskAction {
    None,
    Push,  ///< Where the mask is at `maskDepth`, raises it by one.
    Pop,  ///< Where the mask is at `maskDepth`, lowers it by one.
};

/// How triangles are drawn. Consecutive triangles with equal states cost one draw call.
struct DrawState {
    const Texture* texture = nullptr;  ///< None: the material's own, or white.
    const Material* material = nullptr;  ///< None: unlit and blended. The shader "blur" blurs what is behind.
    bool depthTest = true;  ///< Hidden by nearer things in the scene. Overlays ignore it.
    bool clipped = false;
    Rect clip;  ///< Pixels from the bottom left of the screen.
    int maskDepth = 0;  ///< How many pushed masks the triangles lie inside.
    MaskAction maskAction = MaskAction::None;

    bool operator==(const DrawState&) const = default;
};

/// Textured triangles made afresh for each picture and drawn in the order given: widgets, text, lines, particles.
class DrawList {
public:
    struct Batch {
        DrawState state;
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
    };

    struct Group {
        Vec3 position;
        int sortingOrder = 0;
        uint32_t firstBatch = 0;
        uint32_t batchCount = 0;
    };

    /// In the world, what follows is sorted as one among the transparent things: by order, then far to near.
    void beginGroup(const Vec3& position, int sortingOrder = 0);
    void setState(const DrawState& state) { state_ = state; }

    /// The corners go around the quad.
    void addQuad(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, const DrawVertex& d);
    void addTriangle(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c);
    /// The indices count from the first of `vertices`.
    void addTriangles(std::span<const DrawVertex> vertices, std::span<const uint32_t> indices);
    void clear();

    const std::vector<DrawVertex>& vertices() const { return vertices_; }
    const std::vector<uint32_t>& indices() const { return indices_; }
    const std::vector<Batch>& batches() const { return batches_; }
    const std::vector<Group>& groups() const { return groups_; }

private:
    Batch& currentBatch();

    DrawState state_;
    std::vector<DrawVertex> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<Batch> batches_;
    std::vector<Group> groups_;
};

/// A service that draws through draw lists; see `RenderWorld::addDrawSource`. It is only asked when a picture is made.
class DrawSource {
public:
    virtual ~DrawSource() = default;

    /// Once for each camera. Begin a group for each thing, and skip layers that `camera.sees(layer)` denies.
    virtual void drawInWorld(const Camera&, DrawList&) {}
    /// Once, on top of all cameras.
    virtual void drawOverlay(DrawList&) {}
};

}
