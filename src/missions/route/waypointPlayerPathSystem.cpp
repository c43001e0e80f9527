/*
 * Runs a route of points that a player has to reach, optionally in order and against a countdown.
 * resetPath checks the setup, clears the earlier run, places the markers and sets pathActive;
 * onUpdate then drives the timer and the line, while pointReached counts arrivals. The route ends
 * in pointReached when pointsReached equals pointsNumber, or in stopPath when time runs out or a
 * wrong point is reached in an ordered route. Outside play, addNewWayPoint and renamePoints build
 * and number the list.
 */
#include "missions/route/waypointPlayerPathSystem.h"

#include "character/playerComponentsManager.h"
#include "character/states/playerStatesManager.h"
#include "core/audio/AudioPlayer.h"
#include "core/utilities/TVN_Utils.h"
#include "missions/hud/countdownText.h"
#include "missions/hud/showGameInfoHud.h"
#include "missions/markers/screenObjectivesSystem.h"
#include "ui/map/mapObjectInformation.h"

namespace Torvane {

namespace {

/// The tick sounds in the first tenth of each second that it counts.
constexpr float tickLength = 0.1f;

void useClip(AudioElement& element, Ref<AudioClip> clip)
{
    if (clip) element.clip = clip;
}

}

void waypointPlayerPathSystem::onStart()
{
    useClip(pathCompleteAudioElement, pathCompleteAudioSound);
    useClip(pathUncompleteAudioElement, pathUncompleteAudioSound);
    useClip(secondTimerAudioElement, secondTimerSound);
    useClip(pointReachedAudioElement, pointReachedSound);

    // The line renderer exists only if drawsLine() holds here. resetPath, updateLine and stopPath
    // use it after the same test without a null check, so a line cannot be switched on later and
    // resetPath must not run before this.
    if (drawsLine()) {
        lineRenderer = object()->addComponent<LineRenderer>();
        const Ref<Material> material = Material::create(Shader::find("Sprites/Default"));
        material->setColor(lineRendererColor);
        lineRenderer->setMaterial(material);
        lineRenderer->startWidth = lineRendererWidth;
        lineRenderer->endWidth = lineRendererWidth;
        lineRenderer->startColor = lineRendererColor;
        lineRenderer->endColor = lineRendererColor;
        lineRenderer->setPositionCount(0);
        lineRenderer->setEnabled(false);
    }

    if (!screenObjectivesManager) {
        screenObjectivesManager = screenObjectivesSystem::Instance();
        // If the scene has no instance yet, one is requested and looked up again. The result may
        // still be null, which removeMarkers allows for.
        if (!screenObjectivesManager) {
            TVN_Utils::instantiateMainManagerOnSceneWithTypeOnApplicationPlaying(
                mainManagerName, classOf<screenObjectivesSystem>(), false);
            screenObjectivesManager = screenObjectivesSystem::Instance();
        }
    }
}

void waypointPlayerPathSystem::onUpdate()
{
    if (!pathActive) return;

    if (useTimer) runCountdown();
    // Tested again because runCountdown may have called stopPath, which has just switched the line
    // off.
    if (pathActive && drawsLine()) updateLine();
}

void waypointPlayerPathSystem::runCountdown()
{
    // At a timerSpeed of 2, a limit of 90 seconds is used up in 45 seconds of game time.
    totalSecondsTimer -= Time::delta() * timerSpeed;
    if (screenTimerText) writeCountdown(*screenTimerText, totalSecondsTimer);

    // The 1 makes the ticks begin a second early: with a threshold of 10 they start at 11 seconds
    // remaining. Within a second only the first tenth above the whole number qualifies, so 9.05
    // passes and 9.50 does not.
    const bool inLastSeconds = totalSecondsTimer - 1 <= secondSoundTimerLowerThan;
    if (secondTimerAudioElement.clip && inLastSeconds && std::fmod(totalSecondsTimer, 1.0f) < tickLength)
        playAudioSourceShoot(secondTimerAudioElement);

    if (totalSecondsTimer <= 0) stopPath();
}

void waypointPlayerPathSystem::updateLine()
{
    lineRenderer->startColor = lineRendererColor;
    lineRenderer->endColor = lineRendererColor;
    // The line starts at the next point. With five points taken in order and two reached, it has
    // three positions, and wayPoints[2] goes into slot 0.
    lineRenderer->setPositionCount(std::max(wayPoints.size() - pointsReached, 0));
    for (int index = pointsReached; index < wayPoints.size(); ++index) {
        const auto& entry = wayPoints[index];
        if (!entry->reached && entry->point) lineRenderer->setPosition(index - pointsReached, entry->point->position());
    }
}

std::string waypointPlayerPathSystem::convertSeconds() const
{
    return countdownText(totalSecondsTimer);
}

// Starts the route, or starts it over. Without a player or points it returns before the count,
// timer and markers are touched; a timer without speed only brings a warning.
void waypointPlayerPathSystem::resetPath()
{
    if (!currentUser) currentUser = TVN_Utils::findMainPlayerOnScene();
    if (!currentUser) {
        Log::warning("WARNING: the route {} has no player to run it; set one with setCurrentUser", object()->name());
        return;
    }

    if (wayPoints.empty()) {
        Log::warning("WARNING: the route {} has no points to run through", object()->name());
        return;
    }
    if (useTimer && timerSpeed <= 0)
        Log::warning("WARNING: the timer of the route {} has no speed, so its time never runs out", object()->name());

    mainPlayerComponentsManager = currentUser->getComponent<playerComponentsManager>();
    if (mainPlayerComponentsManager) {
        if (const auto states = mainPlayerComponentsManager->getPlayerStatesManager())
            audioSource = states->getAudioSourceElement("Timer Audio Source");
        gameInfoHudManager = mainPlayerComponentsManager->getGameInfoHudManager();
    }

    pointsReached = 0;
    pointsNumber = wayPoints.size();

    if (useTimer) {
        totalSecondsTimer = secondsToComplete + minutesToComplete * 60;
        if (!screenTimerText && gameInfoHudManager) {
            if (const Ref<SceneObject> element = gameInfoHudManager->getHudElement("Timer", "Timer Text"))
                screenTimerText = element->getComponent<Text>();
        }
        if (screenTimerText) {
            writeCountdown(*screenTimerText, totalSecondsTimer);
            setTimerTextShown(true);
        } else {
            Log::warning("WARNING: the HUD has no element Timer Text in its group Timer, so the route {} counts its "
                         "time without showing it",
                         object()->name());
        }
    }

    points.clear();
    for (const auto& entry : wayPoints) {
        entry->reached = false;
        if (entry->point) points.add(entry->point->object());
    }
    // Needs the list of points just rebuilt, and has to come before showPointMarker, since it
    // removes markers for the same objects that are about to get new ones.
    removeMarkers();

    if (showOneByOne) {
        showPointMarker(0);
    } else {
        for (int index = 0; index < wayPoints.size(); ++index) showPointMarker(index);
    }

    pathActive = true;
    if (drawsLine()) lineRenderer->setEnabled(true);
}

void waypointPlayerPathSystem::showPointMarker(int index)
{
    if (!wayPoints.hasIndex(index) || !wayPoints[index]->point) return;

    if (const auto onMap = wayPoints[index]->point->object()->getComponent<mapObjectInformation>())
        onMap->createMapIconInfo();
    else
        Log::warning("WARNING: the point {} of the route {} has no map information, so it has no marker",
                     wayPoints[index]->Name, object()->name());
}

void waypointPlayerPathSystem::pointReached(Ref<Transform> point)
{
    // A point that comes after the end would count towards a route that is not running.
    if (!pathActive || !countPoint(point)) return;

    // pointsReached already includes this point, so the last one adds no time: in a route of four,
    // points 1 to 3 do.
    if (useTimer && pointsReached < pointsNumber) totalSecondsTimer += extraTimePerPoint;
    if (pointReachedAudioElement.clip) playAudioSourceShoot(pointReachedAudioElement);

    if (pointsReached == pointsNumber) {
        eventOnPathComplete();
        pathActive = false;
        if (useTimer) setTimerTextShown(false);
        if (pathCompleteAudioElement.clip) playAudioSourceShoot(pathCompleteAudioElement);
    }
}

// Returns whether the point counted. In an ordered route, a point other than the expected one ends
// the run: after A in A, B, C, reaching C calls stopPath. In a free route, a point that is not in
// the list is ignored.
bool waypointPlayerPathSystem::countPoint(Ref<Transform> point)
{
    if (showOneByOne || inOrder) {
        if (!wayPoints.hasIndex(pointsReached)) return false;

        const auto& next = wayPoints[pointsReached];
        if (next->point != point) {
            stopPath();
            return false;
        }
        next->reached = true;
        ++pointsReached;
        if (showOneByOne && pointsReached < wayPoints.size()) showPointMarker(pointsReached);
        return true;
    }

    bool counted = false;
    // Goes through the whole list without stopping at a match, because entries may share a point;
    // each of them must count for pointsReached to get to pointsNumber.
    for (const auto& entry : wayPoints) {
        if (entry->point != point) continue;
        entry->reached = true;
        ++pointsReached;
        counted = true;
    }
    return counted;
}

void waypointPlayerPathSystem::stopPath()
{
    pathActive = false;
    if (useTimer) setTimerTextShown(false);
    removeMarkers();
    if (pathUncompleteAudioElement.clip) playAudioSourceShoot(pathUncompleteAudioElement);
    if (drawsLine()) lineRenderer->setEnabled(false);
    // Comes last, so that a listener may call resetPath at once; the new run's timer text, markers
    // and line would otherwise be removed by the steps above.
    eventOnPathIncomplete();
}

void waypointPlayerPathSystem::removeMarkers()
{
    if (screenObjectivesManager) screenObjectivesManager->removeGameObjectListFromList(points);
}

void waypointPlayerPathSystem::setTimerTextShown(bool shown)
{
    if (!screenTimerText) return;
    const Ref<SceneObject> text = screenTimerText->object();
    if (text->activeSelf() != shown) text->setActive(shown);
}

void waypointPlayerPathSystem::playAudioSourceShoot(AudioElement& clip)
{
    if (audioSource) clip.audioSource = audioSource;
    AudioPlayer::PlayOneShot(clip, object(), 1);
}

void waypointPlayerPathSystem::addNewWayPoint()
{
    if (isPlaying()) return;
    const int number = wayPoints.size() + 1;
    const Ref<SceneObject> pointObject = createObject(toText(number));
    // Parenting keeps the local pose, so it has to come before the position is set; afterwards it
    // would shift the point with the parent.
    pointObject->transform()->setParent(transform(), Keep::localPose);

    if (wayPoints.empty() || !wayPoints.last()->point) {
        pointObject->transform()->setPosition(transform()->position());
    } else {
        const Ref<Transform> last = wayPoints.last()->point;
        // Three radii keep neighbouring triggers apart: at a radius of 2 the new point lies 6
        // units ahead, leaving 2 between the two triggers.
        pointObject->transform()->setPosition(last->position() + last->forward() * (triggerRadius * 3));
    }

    wayPoints.add(
        share(wayPointInfo{.Name = toText(number), .point = pointObject->transform(), .triggerRadius = triggerRadius}));

    const auto onMap = pointObject->addComponent<mapObjectInformation>();
    onMap->setPathElementInfo(showOffScreenIcon, showMapWindowIcon, showDistance);
    // Stays disabled here; the marker is requested by showPointMarker once the route runs.
    onMap->setEnabled(false);
}

// Brings names back in line with list order. After removing 2 from 1, 2, 3, 4, addNewWayPoint
// would name its point 4 again, since it goes by the list's size. Arrivals are matched by
// transform, so renaming does not affect them.
void waypointPlayerPathSystem::renamePoints()
{
    if (isPlaying()) return;
    for (int index = 0; index < wayPoints.size(); ++index) {
        const std::string name = toText(index + 1);
        wayPoints[index]->Name = name;
        if (wayPoints[index]->point) wayPoints[index]->point->object()->setName(name);
    }
}

}
