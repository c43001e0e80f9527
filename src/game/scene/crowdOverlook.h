#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class Camera;
class crowdFight;

/// Shows a crowd's whole fight from where its camera looks down on it: keeping the camera's angle, it stands back
/// along its line of sight from the crowd's middle until both sides' rows, and the ground beyond them where the fight
/// spreads, lie inside the picture, however many the crowd holds. It frames them again whenever the picture's shape
/// changes.
class crowdOverlook : public Component {
public:
    // Settings
    Ref<crowdFight> crowd;
    Ref<Camera> view;  ///< The camera on this object when left empty.
    float spread = 8;  ///< Metres beyond the rows' ends and behind the last rows that the picture also holds.
    float standingHeight = 2;  ///< Metres: the heads of those at the edges are in the picture as well as their feet.
    float border = 0.03f;  ///< The share of the picture's width and height left clear at each of its edges.
    float closest = 5;  ///< Metres from the crowd's middle that the camera comes at the nearest.

    /// Moves the camera back or in until the crowd fills the picture but for its border.
    void frame();

protected:
    void onStart() override;
    void onUpdate() override;

private:
    /// Stands that far back from the crowd's middle along the line of sight, raised or lowered to have the crowd
    /// in the middle of the picture.
    void standBack(float distance);
    bool fits() const;

    std::array<Vec3, 8> corners{};
    float framedAspect = 0;
};

}
