#pragma once
#include "platform/gameplay.h"

#include <deque>

namespace Torvane {

class health;

/// Lines up two factions across a square and keeps their fight going: whoever falls low is healed, and whoever dies
/// anyway is made again in its place, while his body lies for a while where he fell. The preference "crowd" sets how
/// many there are in all.
class crowdFight : public Component {
public:
    // Settings
    Ref<SceneObject> firstSide;  ///< Made for the even places.
    Ref<SceneObject> secondSide;  ///< Made for the odd places.
    int defaultCount = 50;  ///< Unless the preference "crowd" says otherwise.
    /// The most that the preference may ask for. The Crowd scene's ground holds this many in their rows, with room for
    /// the fight to spread.
    int largestCount = 400;
    /// What each man takes, so that a crowd is refused that would not fit in half the machine's memory: a debug build
    /// measured 0.4 MB a man between the crowds of 50 and 200.
    float megabytesPerMan = 0.5f;
    int perRow = 10;  ///< Men in each row of a side, in a crowd of rowsSizedFor.
    /// A crowd bigger than this lengthens its rows by as much, so that it stands as deep and as close as this one and
    /// each man has as many others in sight; 0 keeps the rows perRow long however many there are.
    int rowsSizedFor = 50;
    float spacing = 2.5f;  ///< Metres between neighbours in a row, and between rows.
    float distanceBetweenSides = 10;
    float healBelow = 0.5f;  ///< A share of the most health.
    /// Seconds of game time that a dead man's body lies where he fell before it is cleared away. Without it the bodies
    /// of a long fight would pile up on the square, each with its ragdoll, and every frame would cost more.
    float bodyLyingSeconds = 5;

    int count() const;
    /// The largest crowd that this machine can run: `largestCount`, or fewer where its memory would not hold them.
    int largestCrowd() const;
    /// Men in each row of a side, for the crowd of this size.
    int rowLength(int total) const;
    /// Half the size of the ground that the rows of a crowd of this size stand on, in the crowd's own frame, from its
    /// middle: across the rows to their ends, and along the square to the last row of either side.
    Vec2 standingHalfSize(int total) const;
    /// Those made since the start, the first ones included.
    int madeCount() const { return made; }

protected:
    void onCreate() override;
    void onUpdate() override;

private:
    struct fighter {
        Ref<SceneObject> body;
        Ref<health> life;
        int place = 0;
    };

    /// A dead man's model, which his ragdoll took off him as he fell: it outlives the man who is made again.
    struct fallenBody {
        Ref<SceneObject> model;
        float clearedAt = 0;
    };

    fighter make(int place);
    void leaveBody(const fighter& dead);
    void clearBodies();

    std::vector<fighter> fighters;
    std::deque<fallenBody> bodies;  ///< In the order they fell, so the first is the first to go.
    int made = 0;
    int menInRow = 1;  ///< Fixed when the crowd is made, so that one made again stands where the first one stood.
};

}
