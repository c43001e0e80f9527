#pragma once
#include "platform/core.h"

namespace Torvane {

/// Shines while enabled. The brightest directional light is the sun, which alone casts shadows; a scene without
/// any gets a warm afternoon one. Of the point and spot lights in view, each camera takes the nearest few.
class Light : public Component {
public:
    enum class Kind { directional, point, spot };

    Kind kind = Kind::point;
    Color color = Color::white;
    float intensity = 1;  ///< 1 is full sunlight.
    float range = 10;  ///< Metres; not for the sun.
    float spotAngle = 45;  ///< Degrees across the whole cone.
    float shadowStrength = 1;

protected:
    void onEnable() override;
    void onDisable() override;
};

}
