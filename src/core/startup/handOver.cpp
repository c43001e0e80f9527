/*
 * Carries the player from one scene to the next through preference keys. The leaving scene writes
 * the slot's values and then loads the target; on start, the new scene checks that the keys are
 * meant for it, places player and camera, respawns a vehicle if one was being driven, and clears
 * the keys. Reading must be finished before clearing, since the keys are the only link between the
 * two sides. The Arrival record holds the place worked out once for player, camera and vehicle
 * alike.
 */
#include "camera/rig/playerCamera.h"
#include "core/startup/gameManager.h"
#include "core/startup/handOverKeys.h"
#include "core/startup/prefabsManager.h"
#include "core/utilities/TVN_Utils.h"
#include "save/records/saveStationInfo.h"
#include "save/scene/elementOnSceneHelper.h"
#include "save/scene/levelManagerIngame.h"
#include "save/scene/savedValues.h"
#include "vehicles/seats/IKDrivingSystem.h"
#include "vehicles/seats/TVNRiderSocketSystem.h"
#include "vehicles/seats/TVNSimpleRiderSystem.h"

namespace Torvane {

namespace keys = handOverKeys;

// The position matters even when placePlayer is false, because a vehicle is still respawned there.
// spawnPointFound makes the camera follow the spawn point instead of its saved rotation.
struct gameManager::Arrival {
    Vec3 position;
    Quat rotation;
    bool placePlayer = false;
    bool spawnPointFound = false;
};

namespace {

constexpr float secondsBeforeCleanUp = 0.3f;
constexpr float playerRayHeight = 1;
constexpr float vehicleRayHeight = 3;
constexpr float stepAsideForVehicle = 4;

bool isSet(std::string_view key)
{
    return Preferences::getInt(key) == 1;
}

Vec3 readVector(const keys::VectorKeys& key)
{
    return {Preferences::getFloat(key[0]), Preferences::getFloat(key[1]), Preferences::getFloat(key[2])};
}

/// One that is not finite everywhere is left out, and so is not read on arrival.
void writeVector(const keys::VectorKeys& key, Vec3 value)
{
    // One bad axis drops all three keys: for NaN, 1, 2 nothing is stored, and values left from an
    // earlier hand-over go too. A reader thus finds a whole vector or none.
    const bool finite = std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z);
    for (int axis = 0; axis < 3; ++axis) {
        if (finite)
            Preferences::setFloat(key[axis], value[axis]);
        else
            Preferences::remove(key[axis]);
    }
}

bool hasVector(const keys::VectorKeys& key)
{
    return Preferences::has(key[0]) && Preferences::has(key[1]) && Preferences::has(key[2]);
}

Ref<Transform> findSpawnPoint(int levelManagerID)
{
    // The first trigger with the ID decides. Its transform may be unset, which the caller treats
    // as no spawn point.
    for (Ref<levelManagerIngame> trigger : findAllInScene<levelManagerIngame>())
        if (trigger->levelManagerID == levelManagerID) return trigger->spawPlayerPositionTransform;
    return nullptr;
}

/// Returns the rider system, when it is a mount's.
Ref<TVNSimpleRiderSystem> seatPlayer(Ref<SceneObject> player, Ref<SceneObject> vehicle)
{
    // Driving seats take precedence, and null is returned because there is no rider system to
    // search later.
    if (const auto seats = vehicle->getComponent<IKDrivingSystem>()) {
        seats->setPlayerToStartGameOnThisVehicle(player);
        return nullptr;
    }

    auto rider = vehicle->getComponentInChildren<TVNSimpleRiderSystem>();
    if (!rider) {
        // A socket can point to a rider system that is not among the vehicle's children, so it is
        // followed only after the direct search fails.
        if (const auto socket = vehicle->getComponentInChildren<TVNRiderSocketSystem>())
            rider = componentOf<TVNSimpleRiderSystem>(socket->riderSystem);
    }
    if (rider) rider->setPlayerToStartGameOnThisVehicle(player);
    return rider;
}

// Ties the new vehicle to its saved state by scene and element ID. Both are read from the
// preferences here, so this has to happen before the hand-over is cleared.
void restoreSavedElement(Ref<SceneObject> vehicle, Ref<TVNSimpleRiderSystem> rider)
{
    auto element = vehicle->getComponentInChildren<elementOnSceneHelper>();
    if (!element && rider) element = rider->getComponentInChildren<elementOnSceneHelper>();
    if (!element) return;

    element->setNewInstantiatedElementOnSceneManagerIngameWithInfo();
    element->setStatsSearchingByInfo(Preferences::getInt(keys::vehicleElementScene),
                                     Preferences::getInt(keys::vehicleElementID));
}

}

// Leaving

void gameManager::getPlayerPrefsInfo(Shared<saveStationInfo> slot)
{
    Preferences::setInt(keys::loadingGame, 1);
    // The arriving scene compares this with its own index to tell whether the hand-over is meant
    // for it.
    Preferences::setInt(keys::sceneIndex, slot->saveStationScene);
    Preferences::setInt(keys::saveNumber, slot->saveNumber);
    Preferences::setInt(keys::saveStationId, slot->id);

    writeVector(keys::position, {slot->saveStationPositionX, slot->saveStationPositionY, slot->saveStationPositionZ});
    writeVector(keys::rotation, {slot->saveStationRotationX, slot->saveStationRotationY, slot->saveStationRotationZ});
    if (slot->useRaycastToPlacePlayer) Preferences::setInt(keys::useRaycastToPlacePlayer, 1);

    Preferences::setInt(keys::useCameraOrientation, slot->usePlayerCameraOrientation);
    writeVector(keys::cameraRotation,
                {slot->playerCameraRotationX, slot->playerCameraRotationY, slot->playerCameraRotationZ});
    Preferences::setFloat(keys::cameraPitch, slot->playerCameraPivotRotationX);

    Preferences::setInt(keys::changingScene, slot->savingGameToChangeScene);
    Preferences::setInt(keys::levelManagerID, slot->checkpointID);

    Preferences::setInt(keys::isPlayerDriving, slot->isPlayerDriving);
    // The vehicle keys are read only when isPlayerDriving is 1, so a player on foot needs none.
    if (slot->isPlayerDriving) {
        Preferences::setString(keys::vehicleName, slot->currentVehicleName);
        Preferences::setInt(keys::vehicleElementScene, slot->currentVehicleElementScene);
        Preferences::setInt(keys::vehicleElementID, slot->currentVehicleElementID);
    }

    // Comes last, as the next scene reads the slot number as early as its creation.
    TVN_Utils::loadScene(slot->saveStationScene, *this);
}

// Arriving

void gameManager::onStart()
{
    setCurrentPersistentDataPath();

    // A hand-over that can't be applied here is still cleared, so that it does not act on a later
    // scene.
    if (!loadEnabled || !mainPlayerGameObject) {
        deletePlayerPrefsOnLoad();
        return;
    }
    if (handOverIsForAnotherScene()) {
        Log::warning("WARNING: the load of scene {} was left unfinished; this scene starts as it is",
                     Preferences::getInt(keys::sceneIndex));
        deletePlayerPrefsOnLoad();
    }

    // Read ahead of the clearing below, which may wipe every preference. Without the key, the
    // scene keeps its own chapter.
    chapterInfo = Preferences::getString(keys::chapterInfo, chapterInfo);
    if (isSet(keys::loadingGame)) {
        applyHandOver();
        deletePlayerPrefsOnLoad();
    }
    startRoutine(checkDeletePlayerPrefsActive());
}

// A missing scene key means that nothing is pending. With 4 stored and scene 2 active the result
// is true, and checkGameInfoToLoad then ignores the stored slot as well.
bool gameManager::handOverIsForAnotherScene()
{
    return Preferences::has(keys::sceneIndex) && Preferences::getInt(keys::sceneIndex) != Scenes::activeIndex();
}

void gameManager::applyHandOver()
{
    const Arrival arrival = readArrival();
    if (arrival.placePlayer) mainPlayerGameObject->transform()->setPose(arrival.position, arrival.rotation);

    const bool restoreCamera =
        !arrival.spawnPointFound && isSet(keys::useCameraOrientation) && hasVector(keys::cameraRotation);
    // restoreCameraOrientation also sets the pivot's pitch, so that takes effect even if the rig
    // itself is not placed. In the other case the rig turns the way the player does.
    const Quat cameraRotation = restoreCamera ? restoreCameraOrientation() : arrival.rotation;
    if (arrival.placePlayer && mainPlayerCameraGameObject)
        mainPlayerCameraGameObject->transform()->setPose(arrival.position, cameraRotation);

    if (isSet(keys::isPlayerDriving)) respawnVehicle(arrival);
}

gameManager::Arrival gameManager::readArrival() const
{
    Arrival arrival;
    if (isSet(keys::changingScene)) {
        // Each route has its own switch: this one for a change of scene, loadPlayerPositionEnabled
        // for a saved place.
        arrival.placePlayer = loadPlayerPositionOnSceneChangeEnabled;
        if (const auto spawnPoint = findSpawnPoint(Preferences::getInt(keys::levelManagerID))) {
            arrival.position = spawnPoint->position();
            arrival.rotation = spawnPoint->rotation();
            arrival.spawnPointFound = true;
        }
    } else {
        // The saved place is kept with placing switched off, for the vehicle stands there all the same; only a
        // place that is missing or lies outside the scene gives way to where the scene put the player.
        bool placeRefused = !hasVector(keys::position);
        arrival.position = readVector(keys::position);
        if (!placeRefused && !savedValues::SceneBounds().holds(arrival.position)) {
            Log::warning("WARNING: the place {} of slot {} in {}{}.txt lies outside the scene; the player starts where "
                         "the scene puts him",
                         toText(arrival.position), Preferences::getInt(keys::saveNumber), getDataPath(), getDataName());
            placeRefused = true;
        }
        arrival.placePlayer = loadPlayerPositionEnabled && !placeRefused;
        arrival.rotation = hasVector(keys::rotation) ? Quat::euler(readVector(keys::rotation))
                                                     : mainPlayerGameObject->transform()->rotation();
        if (placeRefused) arrival.position = mainPlayerGameObject->transform()->position();
    }

    // Starting 1 above the point lets the ray find ground that lies level with it or slightly
    // higher. A saved height of 5 over ground at 4.8 casts from 6 and yields 4.8; with no hit the
    // place stands.
    if (isSet(keys::useRaycastToPlacePlayer))
        arrival.position = groundBelow(arrival.position + Vec3::up * playerRayHeight).value_or(arrival.position);
    return arrival;
}

/// Pitches the pivot as it was saved, and returns the rig's saved rotation.
Quat gameManager::restoreCameraOrientation() const
{
    if (currentPlayerCamera) {
        const float pitch = Preferences::getFloat(keys::cameraPitch, 0, -360, 360);
        // The look angle is kept signed, so a saved 350 becomes -10, while the pivot takes 350,
        // which is the same rotation.
        currentPlayerCamera->lookAngle = {0, pitch > 180 ? pitch - 360 : pitch};
        if (const auto pivot = currentPlayerCamera->pivotCameraTransform)
            pivot->setLocalRotation(Quat::euler(pitch, 0, 0));
    }
    return Quat::euler(readVector(keys::cameraRotation));
}

void gameManager::respawnVehicle(const Arrival& arrival) const
{
    auto catalogue = findInScene<prefabsManager>();
    if (!catalogue) catalogue = TVN_Utils::addPrefabsManagerToScene();
    if (!catalogue) return;

    const std::string vehicleName = Preferences::getString(keys::vehicleName);
    const Ref<SceneObject> prefab = catalogue->getPrefabGameObject(vehicleName);
    // Tested before the player is moved aside, so without a prefab he stays on foot where he was
    // placed.
    if (!prefab) {
        Log::warning("WARNING: No prefab of the vehicle called {}"
                     " was found. Make sure a prefab with that name is configured in the prefabs manager",
                     vehicleName);
        return;
    }

    // Clears the spot before the vehicle appears there; seatPlayer then puts him on it.
    mainPlayerGameObject->transform()->setPosition(arrival.position + Vec3::right * stepAsideForVehicle);

    const Vec3 ground = groundBelow(arrival.position + Vec3::up * vehicleRayHeight).value_or(Vec3::zero);
    // The prefab's own offset lifts it off the ground: ground at 2 and an offset of 0.5 give a
    // height of 2.5.
    const Vec3 position = ground + Vec3::up * catalogue->getPrefabSpawnOffset(vehicleName);
    // Only the turn about the vertical axis is kept, so a tilted arrival rotation does not tip the
    // vehicle.
    const Quat heading = Quat::euler(0, arrival.rotation.eulerAngles().y, 0);
    const Ref<SceneObject> vehicle = instantiateWithName(prefab, position, heading);

    // The argument is evaluated first: the player is seated, and the rider system found on the way
    // is then searched for the saved element.
    restoreSavedElement(vehicle, seatPlayer(mainPlayerGameObject, vehicle));
}

// Casts straight down without a distance limit and hits only what is in layer. An empty result
// leaves the choice of a substitute to the caller.
std::optional<Vec3> gameManager::groundBelow(Vec3 point) const
{
    RaycastHit hit;
    if (!Physics::raycast(point, Vec3::down, hit, Math::infinity, layer)) return std::nullopt;
    return hit.point;
}

// Clearing

Routine gameManager::checkDeletePlayerPrefsActive()
{
    co_await Wait::seconds(secondsBeforeCleanUp);
    // The flag is read after the wait, so one set during the first 0.3 seconds counts too.
    if (isSet(keys::deleteAfterStart)) deletePlayerPrefsOnLoad();
}

void gameManager::deletePlayerPrefsOnLoad()
{
    if (deleteAllPlayerPrefsOnLoadEnabled) {
        Preferences::removeAll();
        return;
    }

    // With the full wipe switched off, only these keys go and other preferences survive. A key
    // added to the hand-over must be listed here too, or its value stays behind for the next load.
    for (std::string_view key : {keys::loadingGame,          keys::saveNumber,          keys::saveStationId,
                                 keys::position[0],          keys::position[1],         keys::position[2],
                                 keys::rotation[0],          keys::rotation[1],         keys::rotation[2],
                                 keys::useCameraOrientation, keys::cameraRotation[0],   keys::cameraRotation[1],
                                 keys::cameraRotation[2],    keys::cameraPitch,         keys::useRaycastToPlacePlayer,
                                 keys::changingScene,        keys::levelManagerID,      keys::isPlayerDriving,
                                 keys::vehicleName,          keys::vehicleElementScene, keys::vehicleElementID,
                                 keys::deleteAfterStart,     keys::sceneIndex})
        deletePlayerPrefByName(key);
}

}
