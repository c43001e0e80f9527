#pragma once
#include "core/audio/AudioElement.h"
#include "platform/gameplay.h"

namespace Torvane {

class LineRenderer;
class playerComponentsManager;
class screenObjectivesSystem;
class showGameInfoHud;

/// A route of points that the player must pass, in their order or in any, perhaps against a countdown on the HUD.
/// Each point is a child with a `mapObjectInformation` of type "Path Element", which gives it its marker; reaching the
/// marker reports the point here through `pointReached`. The route succeeds after its last point, and fails at a wrong
/// point of an ordered route or when the time runs out.
class waypointPlayerPathSystem : public Component {
public:
    struct wayPointInfo {
        std::string Name;  ///< The point's number.
        Ref<Transform> point;
        bool reached = false;
        float triggerRadius = 0;  ///< Copied from the route when the point was made; for the design-time tools.
    };

    // The route
    List<Shared<wayPointInfo>> wayPoints;  ///< In the order of the route.
    bool inOrder = false;  ///< The points must be passed in the list's order.
    bool showOneByOne = false;  ///< Only the next point has a marker; the order is checked too.

    // The countdown
    bool useTimer = false;
    float timerSpeed = 0;  ///< Seconds of countdown per second of game time.
    float minutesToComplete = 0;  ///< Minutes of the countdown, added to the seconds below.
    float secondsToComplete = 0;  ///< The countdown starts at these seconds plus the minutes.
    float extraTimePerPoint = 0;  ///< Seconds given for each point reached, but the last.
    int pointsReached = 0;

    // Sounds
    Ref<AudioClip> pathCompleteAudioSound;
    AudioElement pathCompleteAudioElement;
    Ref<AudioClip> pathUncompleteAudioSound;
    AudioElement pathUncompleteAudioElement;
    Ref<AudioClip> secondTimerSound;
    AudioElement secondTimerAudioElement;
    float secondSoundTimerLowerThan =
        0;  ///< The tick sounds in the last seconds: while the countdown is below this + 1.
    Ref<AudioClip> pointReachedSound;
    AudioElement pointReachedAudioElement;

    // The line through the points that remain, on an ordered route that shows them all
    bool useLineRenderer = false;
    Color lineRendererColor{1, 0.92156863f, 0.015686275f, 1};
    float lineRendererWidth = 0;  ///< Metres.

    std::string mainManagerName = "Screen Objectives Manager";  ///< Made when the scene lacks it.
    bool pathActive = false;

    Event<> eventOnPathComplete;
    Event<> eventOnPathIncomplete;

    // For the design-time tools
    bool showGizmo = false;
    Color gizmoLabelColor = Color::white;
    bool useRegularGizmoRadius = false;
    float gizmoRadius = 0;
    float triggerRadius = 0;  ///< Given to new points; they are laid three times this apart.
    bool showOffScreenIcon = false;  ///< These three are given to the map information of new points.
    bool showMapWindowIcon = false;
    bool showDistance = false;
    bool showInfoLabel = true;
    bool useHandleForVertex = false;
    float handleRadius = 0;
    Color handleGizmoColor = Color::white;
    bool showDoPositionHandles = false;

    // State
    List<Ref<SceneObject>> points;  ///< The points' objects, rebuilt at each start, whose markers a restart removes.
    int i = 0;
    int pointsNumber = 0;  ///< At the start.
    float totalSecondsTimer = 0;  ///< What is left of the countdown.
    Ref<Text> screenTimerText;  ///< The HUD's "Timer Text" of the group "Timer" when not set.
    Ref<AudioSource> audioSource;  ///< The player's "Timer Audio Source".
    Ref<LineRenderer> lineRenderer;
    Ref<screenObjectivesSystem> screenObjectivesManager;
    Ref<showGameInfoHud> gameInfoHudManager;
    Ref<SceneObject> currentUser;
    Ref<playerComponentsManager> mainPlayerComponentsManager;

    /// The device user names the player who uses the route's object.
    void setCurrentUser(Ref<SceneObject> user) { currentUser = user; }
    /// Starts the route, or starts it again from its first point.
    void resetPath();
    /// A point's marker was reached.
    void pointReached(Ref<Transform> point);
    /// Fails the route.
    void stopPath();
    /// The countdown as "01:15".
    std::string convertSeconds() const;
    void playAudioSourceShoot(AudioElement& clip);

    // Design-time tools: no effect while the game runs
    /// A child point three trigger radii beyond the last, along its forward axis, with its map information.
    void addNewWayPoint();
    void renamePoints();
    void updateComponent() {}

protected:
    void onStart() override;
    void onUpdate() override;

private:
    bool drawsLine() const { return inOrder && !showOneByOne && useLineRenderer; }
    void runCountdown();
    void updateLine();
    /// False for a point that the route does not count now.
    bool countPoint(Ref<Transform> point);
    void showPointMarker(int index);
    void setTimerTextShown(bool shown);
    void removeMarkers();

    std::string timerText_;  ///< Kept, so that the countdown's text is written without a new string.
};

}
