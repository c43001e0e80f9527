#pragma once
#include "support/testing.h"

#include <optional>

// Where the HUD's widgets lie on the screen, and how much of one another they cover while a level is played.

namespace Torvane::campaign {

/// A widget's rectangle on the screen, in pixels.
struct Box {
    std::string name;
    Vec2 min, max;

    bool overlaps(const Box& other) const
    {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    float area() const { return (max.x - min.x) * (max.y - min.y); }
    /// The share of the smaller of the two that the other covers, 0 to 1.
    float coverWith(const Box& other) const;
};

Box boxOf(const Ref<SceneObject>& widget);
/// The same for a widget of any canvas, one drawn in the scene as a device's screen is among them; empty while any of
/// it is behind the view.
std::optional<Box> screenBoxOf(const Ref<SceneObject>& widget);
/// The square round a round widget, such as a marker's arrow, that it covers however it is turned.
Box roundBoxOf(const Ref<SceneObject>& widget);
/// Where a race gate's banner lies on the screen, in pixels; empty while any of it is behind the view.
std::optional<Box> bannerOnScreen(const Ref<SceneObject>& gate);

/// Counts, frame by frame, the race gates' markers on the screen, and names each marker or distance that lies over
/// its gate's banner, once, with the distance it was first seen there from.
class GateMarkersOverBanners : public Component {
public:
    int seen = 0;  ///< Frames of a gate's marker each, with its banner in view.
    std::vector<std::string> over;

protected:
    void onUpdate() override;
};
/// Adds the boxes of the shown texts under `under`, at any depth, that say something: damage numbers, say.
void addShownTexts(const Ref<Transform>& under, std::vector<Box>& boxes);

/// The name and health bar that a player's HUD shows over a target's head.
struct TargetLabel {
    std::string target;
    Box bar, name;  ///< The name's box is as wide as its words, about the middle of the text's box.

    bool meets(const TargetLabel& other) const
    {
        return name.overlaps(other.name) || name.overlaps(other.bar) || bar.overlaps(other.name) ||
               bar.overlaps(other.bar);
    }
};

/// The labels that the player's health bars show now, over whichever targets are on the screen.
std::vector<TargetLabel> shownTargetLabels(const Ref<SceneObject>& player);
/// What is wrong with the labels shown now, a line each: two over each other, or one under the minimap or the compass.
std::vector<std::string> crowdedTargetLabels(const Ref<SceneObject>& player);

/// Counts, frame by frame of game time, how the HUD's widgets crowd one another in the frame as it is drawn, once
/// every component has had its late update (whatever hides a widget in its own update, whichever ticks first):
/// - `badges`: the markers of two men side by side over each other, and `inLine` of one behind the other;
/// - `numbers`: a damage number over a marker, `numbersOnPanels` over a panel at the screen's border, and
///   `numbersOnNumbers` the digits of two numbers over each other;
/// - `pickups`: a pickup's icon under the weapons bar;
/// - `messages`: a goal's arrow at the border over a message under the aim;
/// - `markersUnderPanels`: a marker under a panel at the screen's border;
/// - `touch`: a marker over a touch button or the stick, which lie behind the HUD;
/// - `hints`: a marker, its distance or its arrow and a hint of the first level's tutorial over each other;
/// - `goals`: the marker, distance or arrow of a goal over those of another goal or over a man's marker;
/// - `panels`: one of the HUD's panels, the use prompt, a touch button or a button of a device's screen over another.
class HudCrowding : public Component {
public:
    struct Tally {
        float worst = 0;  ///< The largest share of the smaller widget covered, 0 to 1.
        std::string worstWhere;  ///< What lay over what then.
        float seconds = 0;  ///< Game time with any overlap of that kind.
        float longest = 0;  ///< The longest unbroken stretch of it.
        std::string longestWhere;
        float stretch = 0;
        std::string stretchWhere;

        void add(float cover, const std::string& where);
        void endFrame(bool overlapped, float delta);
        std::string text() const;
    };

    /// The kinds of overlap, one for each tally, in the order of the report.
    enum class Kind {
        badges,
        inLine,
        numbers,
        numbersOnPanels,
        numbersOnNumbers,
        pickups,
        messages,
        markersUnderPanels,
        touch,
        hints,
        goals,
        panels
    };
    static constexpr int kinds = 12;
    /// One widget over another in a frame: its kind, the share covered, and what lay over what.
    struct Overlap {
        Kind kind;
        float cover;
        std::string where;
    };

    Tally badges, inLine, numbers, numbersOnPanels, numbersOnNumbers, pickups, messages, markersUnderPanels, touch,
        hints, goals, panels;
    /// The distance to each man whose marker is on the screen, at each frame.
    std::vector<float> menDistances;

    /// One line per kind.
    std::string report() const;
    /// Every widget over another in the frame as it stands, a line each that names the kind and both widgets; empty
    /// when the HUD is clear.
    std::vector<std::string> overlapsNow() const;
    static std::string_view kindName(Kind kind);

    /// Adds the frame as it stands to the tallies; run once a frame, after the late updates.
    void countFrame();

protected:
    void onEnable() override;

private:
    /// The overlaps of the frame as it stands; adds the distance of each man whose marker is shown to `distances`.
    std::vector<Overlap> look(std::vector<float>* distances) const;
    /// The HUD's panels, the touch controls and the buttons of the devices' screens over one another.
    void lookAtPanels(std::vector<Overlap>& found) const;
    const Tally& tallyOf(Kind kind) const;
    Tally& tallyOf(Kind kind);
};

/// TORVANE_SCREEN ("2400x1080") sets the screen's size, before the scene is loaded.
void screenFromEnvironment();

/// With TORVANE_CROWDING, a tally that watches the running scene; otherwise none.
Ref<HudCrowding> crowdingFromEnvironment(TestWorld& world);

}
