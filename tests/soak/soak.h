#pragma once
#include "support/TestUser.h"

#include <random>

namespace Torvane::soak {

/// How long and how hard to play. The defaults are the short run that every check makes; `tools/soak` sets the
/// long one through the environment.
struct Settings {
    uint64_t seed = 1;  ///< TORVANE_SOAK_SEED
    double seconds = 3;  ///< TORVANE_SOAK_SECONDS: simulated time in each scene.
    int restarts = 3;  ///< TORVANE_SOAK_RESTARTS: loads of each scene after its play, to watch the memory.
    std::string scene;  ///< TORVANE_SOAK_SCENE: only the scene of this name, when set.
    int shard = 0;  ///< TORVANE_SOAK_SHARD "k/n": only every n-th scene from the k-th, for runs side by side.
    int shards = 1;

    static Settings fromEnvironment();
};

/// A key pressed in a use of a place, held so long. The next press comes so long after this one, with this key still
/// down if it is held longer: the right button held for the left, say.
struct Press {
    KeyCode key;
    double held = 0.1;  ///< Seconds.
    double next = 0.5;  ///< Seconds to the next press, or to the use's end.
};

/// What a place is for where random presses seldom get to it: taken from a table, say, or needing a key held after
/// another. The player is set on the spot, facing as it does, and presses the keys there in their order.
struct Use {
    std::string spot;  ///< An object of the scene.
    List<Press> presses;
};

/// A scene to play: a level of the campaign, or a scene of its own.
struct Place {
    std::string name;  ///< The level's group, or the scene's name.
    std::string scene;
    int level = -1;  ///< The index in the level list; none for a scene of its own.
    bool phone = false;  ///< Played as on a phone, with the touch controls.
    std::string
        spot;  ///< An object of the scene where the player is set down at each start, facing as it does; or none.
    List<KeyCode> keys;  ///< The keys of what the place is for, pressed as often as all the others together.
    List<Use> uses;  ///< Each made now and then, among the random input.
};

/// The campaign's levels, from the level list of its scene.
List<Place> campaignLevels(TestWorld& world);

/// Those of the places that the settings' scene and shard choose. Every other place, by the seed, is played as on a
/// phone.
List<Place> chosen(const List<Place>& places, const Settings& settings);

/// Starts the place afresh in the world.
void start(TestWorld& world, const Place& place);

/// Sets the player back on the place's spot, facing as it does, unless he is driving or the place has none.
void backToTheSpot(const Place& place);

/// Plays like a careless user: keys, the mouse, fingers, two gamepads, menus, pausing, saving, dying, and getting in
/// and out of vehicles, all drawn from a seeded source of its own, so that the world's random source stays the game's.
class RandomPlayer {
public:
    RandomPlayer(TestWorld& world, uint64_t seed, List<KeyCode> placeKeys = {}, List<Use> placeUses = {});

    /// Posts this frame's input and runs the frame.
    void playFrame();

    /// What the player is doing, for a report.
    const std::string& doing() const { return doing_; }

    /// Whether he is making one of the place's uses, which a reset to the place's spot would cut short.
    bool usingThePlace() const { return usingPlace_ && frame_ < action_.frames; }

private:
    struct Action {
        std::string name;
        int frames = 1;
        std::function<void(int frame)> each;  ///< Called each frame with the count from 0.
        std::function<void()> end;
    };

    Action choose();
    Action walk();
    Action look();
    Action fight();
    Action pressKey();
    Action clickButton();
    Action touch();
    Action save();
    Action die();
    Action useVehicle();
    Action useGamepad();
    Action usePlace();
    Action click(const Ref<Button>& button, std::string name, int wait);

    int framesFor(double shortest, double longest);
    float between(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random_); }
    int below(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

    TestWorld& world_;
    std::mt19937_64 random_;
    List<KeyCode> placeKeys_;
    List<Use> placeUses_;
    Action action_;
    int frame_ = 0;
    std::string doing_;
    bool gamepadsPluggedIn_ = false;
    int nextUse_ = 0;  ///< The place's use whose turn is next.
    bool usingPlace_ = false;  ///< The action is one of the place's uses.
};

/// What went wrong in the world since the last look: a fault, a value that is not a number, or a character or vehicle
/// below the ground. Empty while all is well. `thorough` also looks at every object's place.
std::string lookForTrouble(TestWorld& world, bool thorough);

/// The bytes that the program has allocated and not yet freed.
std::size_t bytesInUse();

/// Plays the place for the settings' time, then restarts it the settings' number of times, in a world of its own
/// that nothing has loaded into yet. Gives the first problem with what repeats it, or nothing.
std::string soak(TestWorld& world, const Place& place, const Settings& settings);

/// What repeats a problem found in the place.
std::string repeatLine(const Place& place, const Settings& settings);

}
