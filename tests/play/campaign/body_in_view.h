#pragma once
#include "support/testing.h"

// How much of the view the player's own body takes up while a level is played.

namespace Torvane::campaign {

/// Every `every` seconds of game time, draws the main camera's view small with the player's body and again without it,
/// and counts the share of the view's pixels that differ: his body and what he holds, as far as they show through the
/// close camera's fade. Keeps the worst moment, and with `pictures` saves the view of each moment above `pictureAbove`
/// there, named by the time.
class BodyInView : public Component {
public:
    float every = 0.25f;  ///< Seconds of game time between looks.
    float worst = 0;  ///< The largest share of the view, 0 to 1.
    float worstAt = 0;  ///< Game time of it.
    Vec3 worstWhere;  ///< Where the player stood then.
    float pictureAbove = 0.3f;
    std::string pictures;  ///< A folder and a prefix for the pictures; none when empty.

    /// The share now, 0 to 1.
    static float shareNow();

protected:
    void onUpdate() override;

private:
    float next_ = 0;
};

}
