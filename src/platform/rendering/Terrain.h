#pragma once
#include "platform/rendering/MeshRenderer.h"

namespace Torvane {

/// Rolling ground that stretches from its object along +x and +z, coloured by up to four layers.
class Terrain : public MeshRenderer {
public:
    static constexpr int maxLayers = 4;

    Vec3 size{100, 10, 100};  ///< Width, greatest height and length.
    Ref<Texture> heightMap;  ///< A vertex for each pixel, as high as it is red. None: flat.
    Ref<Texture> weightMap;  ///< Red, green, blue and alpha weigh the layers. None: all is the first layer.
    List<Color> layerColors{Color(0.42f, 0.6f, 0.3f)};

    /// The ground's height in the world under or over that point.
    float heightAt(Vec3 position) const;

    int layerCount() const { return std::min(layerColors.size(), maxLayers); }
    int weightMapWidth() const { return weightMap ? weightMap->width() : 1; }
    int weightMapHeight() const { return weightMap ? weightMap->height() : 1; }
    /// Columns run along x and rows along z; both are clamped to the map.
    float layerWeight(int column, int row, int layer) const;

    /// Makes the mesh anew from the settings, as happens on creation.
    void rebuild();

protected:
    void onCreate() override;

private:
    /// The height map's last column and row.
    Vec2 lastVertex() const;
    float localHeight(int column, int row) const;
    Color colorAt(Vec2 normalized) const;

    Mesh ground_;
};

}
