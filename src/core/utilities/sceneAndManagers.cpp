/*
 * Reaches the managers, cameras and scenes that the running game shares. The player look-ups all
 * pass through one helper, which searches the scene afresh at every call and keeps no result, so
 * callers that ask often should hold on to the answer. Managers are added by way of the
 * mainManagerAdministrator in the scene, and without one no manager is added there. Scene loads
 * check their index against the build first, and may leave the wanted index in the preferences for
 * a loading screen to pick up.
 */
#include "core/events/remoteEventSystem.h"
#include "core/startup/gameManager.h"
#include "core/startup/mainManagerAdministrator.h"
#include "core/startup/playerCharactersManager.h"
#include "core/startup/prefabsManager.h"
#include "core/utilities/TVN_Utils.h"

namespace Torvane {

namespace {

// Both prefab calls below ask for the manager under this one name, so they cannot drift apart.
constexpr std::string_view catalogueName = "Prefabs Manager";

// Runs one const query of playerCharactersManager, given as a pointer to member, and takes its
// result type from that query. Without the manager the answer is null, so callers must test it.
template <class T> Ref<T> askPlayers(Ref<T> (playerCharactersManager::*query)() const)
{
    const auto players = findInScene<playerCharactersManager>();
    return players ? ((*players).*query)() : nullptr;
}

}

// Scene look-ups

Ref<SceneObject> TVN_Utils::findMainPlayerOnScene()
{
    return askPlayers(&playerCharactersManager::getMainPlayerGameObject);
}

Ref<Transform> TVN_Utils::findMainPlayerTransformOnScene()
{
    return askPlayers(&playerCharactersManager::getMainPlayerTransform);
}

Ref<playerCamera> TVN_Utils::findMainPlayerCameraOnScene()
{
    return askPlayers(&playerCharactersManager::getMainPlayerCamera);
}

Ref<Camera> TVN_Utils::findMainPlayerCameraComponentOnScene()
{
    return askPlayers(&playerCharactersManager::getMainPlayerCameraComponent);
}

Ref<Transform> TVN_Utils::findMainPlayerCameraTransformOnScene()
{
    return askPlayers(&playerCharactersManager::getMainPlayerCameraTransform);
}

void TVN_Utils::updateCanvasValuesByPlayer(Ref<SceneObject> playerControllerGameObject,
                                           Ref<SceneObject> pauseManagerObject, Ref<SceneObject> newCanvasPanel)
{
    if (const auto players = findInScene<playerCharactersManager>())
        players->updateCanvasValuesByPlayer(playerControllerGameObject, pauseManagerObject, newCanvasPanel);
}

std::string TVN_Utils::getMainDataPath()
{
    const auto game = findInScene<gameManager>();
    return game ? game->getDataPath() : "";
}

// Works on the caller's own list in place. Later entries move up, so indexes taken before the call
// no longer hold.
void TVN_Utils::removeNullGameObjectsFromList(List<Ref<SceneObject>>& objects)
{
    objects.removeIf([](Ref<SceneObject> object) { return !object; });
}

// Shared managers

void TVN_Utils::instantiateMainManagerOnSceneWithType(std::string_view mainManagerName, const ClassInfo& typeToSearch)
{
    // The last argument is the callGetComponentInstance flag of the method below, fixed to false
    // here.
    if (const auto administrator = findInScene<mainManagerAdministrator>())
        administrator->addMainManagerToSceneWithType(mainManagerName, typeToSearch, false);
}

void TVN_Utils::instantiateMainManagerOnSceneWithTypeOnApplicationPlaying(std::string_view mainManagerName,
                                                                          const ClassInfo& typeToSearch,
                                                                          bool callGetComponentInstance)
{
    // Outside play the work goes to the method above, and callGetComponentInstance has no effect.
    if (!isPlaying()) {
        instantiateMainManagerOnSceneWithType(mainManagerName, typeToSearch);
        return;
    }

    auto administrator = mainManagerAdministrator::Instance();
    // The search of the scene is the fallback for when Instance() has nothing to give.
    if (!administrator) administrator = findInScene<mainManagerAdministrator>();
    if (administrator)
        administrator->addMainManagerToSceneWithType(mainManagerName, typeToSearch, callGetComponentInstance);
}

void TVN_Utils::addAllMainManagersToScene()
{
    // Unlike the two methods above, which do nothing without an administrator, this one warns.
    if (const auto administrator = findInScene<mainManagerAdministrator>()) {
        administrator->addAllMainManagersToScene();
        return;
    }
    Log::warning("No Main Manager Administrator located, "
                 "make sure to drop the player prefab on the scene or create a new player character");
}

Ref<SceneObject> TVN_Utils::spawnObjectFromPrefabsManager(std::string_view objectToSpawnName)
{
    const auto catalogue = findOrCreateMainManager<prefabsManager>(catalogueName);
    return catalogue ? catalogue->getPrefabGameObject(objectToSpawnName) : nullptr;
}

Ref<prefabsManager> TVN_Utils::addPrefabsManagerToScene()
{
    // Null during play, even when the scene already holds the manager, so null does not mean that
    // none exists.
    return isPlaying() ? nullptr : findOrCreateMainManager<prefabsManager>(catalogueName);
}

// Scene loading

void TVN_Utils::loadScene(int newSceneIndex, bool useLoadScreen, int loadScreenScene,
                          std::string_view sceneToLoadAsyncPrefsName, bool useLastSceneIndexAsLoadScreen,
                          bool checkLoadingScreenSceneConfigured, std::string_view loadingScreenSceneName)
{
    // With 5 scenes in the build, a request for scene 2 that uses the last scene as loading screen
    // stores 2 in the preferences and loads scene 4. Without a loading screen, scene 2 loads at
    // once and the preferences stay untouched.
    int target = newSceneIndex;

    if (useLoadScreen) {
        // -1 in a build without scenes.
        const int loadingScreen = useLastSceneIndexAsLoadScreen ? Scenes::count() - 1 : loadScreenScene;

        // Only a scene of another name at that index is taken for something else than the loading screen.
        bool throughLoadingScreen = true;
        if (checkLoadingScreenSceneConfigured) {
            // An index outside the build gives an empty name, which passes the test below. The
            // range check before the load then keeps the target on the scene asked for.
            const std::string nameInBuild = getSceneNameFromIndex(loadingScreen);
            throughLoadingScreen = nameInBuild.empty() || nameInBuild == loadingScreenSceneName;
        }

        if (throughLoadingScreen) {
            // Must come before the load, since this entry is what carries the wanted index over to
            // the loading screen.
            Preferences::setInt(sceneToLoadAsyncPrefsName, newSceneIndex);
            // A loading screen that the build does not have cannot take over: the scene asked for loads directly.
            if (loadingScreen >= 0 && loadingScreen < Scenes::count()) target = loadingScreen;
        }
    }

    // An index outside the build loads nothing and reports nothing.
    if (target >= 0 && target < Scenes::count()) Scenes::load(target);
}

std::string TVN_Utils::getSceneNameFromIndex(int sceneIndex)
{
    return sceneIndex >= 0 && sceneIndex < Scenes::count() ? Scenes::nameOf(sceneIndex) : "";
}

// Input devices

void TVN_Utils::eventOnPressingKeyboardInput(int controllerNumber)
{
    // The first argument tells the device: true for the keyboard, false for the gamepad.
    playerCharactersManager::checkPanelsActiveOnGamepadOrKeyboard(true, controllerNumber);
}

void TVN_Utils::eventOnPressingGamepadInput(int controllerNumber)
{
    playerCharactersManager::checkPanelsActiveOnGamepadOrKeyboard(false, controllerNumber);
}

void TVN_Utils::setSelectedGameObjectOnUI(bool ignoreCheckGamepad, bool isUsingGamepad, Ref<SceneObject> newGameObject,
                                          bool showDebugPrint)
{
    // Clears the old selection first in every case, so a null newGameObject serves to deselect.
    Widgets::select(nullptr);

    if (!newGameObject) {
        if (showDebugPrint) Log::info("removing UI element as selected");
        return;
    }

    if (isUsingGamepad && !ignoreCheckGamepad) {
        Widgets::select(newGameObject);
        if (showDebugPrint) Log::info("enabling {}", newGameObject->name());
    }
    if (showDebugPrint) Log::info("setting new UI element as selected {}", newGameObject->name());
}

// Remote events

void TVN_Utils::activateRemoteEvent(std::string_view remoteEventName, Ref<SceneObject> objectToCheck)
{
    // componentOf copes with a null object, so an event aimed at nothing, or at an object without
    // a remoteEventSystem, is dropped silently.
    if (const auto table = componentOf<remoteEventSystem>(objectToCheck)) table->callRemoteEvent(remoteEventName);
}

void TVN_Utils::activateRemoteEvents(const List<std::string>& remoteEventNameList, Ref<SceneObject> objectToCheck)
{
    if (const auto table = componentOf<remoteEventSystem>(objectToCheck)) table->callRemoteEvents(remoteEventNameList);
}

}
