/*
 * Gives each listed manager one object in the scene, taking over what already stands there before
 * copying a template. Creation registers the instance and then adds the entries flagged for it;
 * later requests come in by name or by type. Both ways record their result in
 * `mainManagerOnScene`, and while that reference holds, no second copy is made for the entry.
 * Grouping under a common parent is a separate step that works on managers already recorded.
 */
#include "core/startup/mainManagerAdministrator.h"

#include "core/utilities/objects.h"

namespace Torvane {

namespace {

constexpr const char* managersParentName = "Main Managers Prefabs";

Ref<SceneObject> createManager(Ref<SceneObject> prefab)
{
    return instantiateWithName(prefab, Vec3::zero, Quat::identity);
}

// The manager may be an object or a component of any class, so the method is reached through its
// name as text. The compiler will not notice if a manager renames it.
void tellToRegister(Ref<SceneMember> manager)
{
    manager->callByName("getComponentInstance");
}

}

void mainManagerAdministrator::onCreate()
{
    // Comes before the loop, so that `Instance()` is already set while the managers are being
    // made.
    getComponentInstance();

    for (const auto& manager : mainManagerInfoList)
        if (manager->spawnManagerOnAwakeEnabled) addMainManagerToScene(manager->Name);
}

void mainManagerAdministrator::getComponentInstance()
{
    // A repeated call from the registered administrator takes the second branch and changes
    // nothing.
    if (mainManagerAdministratorInstance && mainManagerAdministratorInstance != this)
        destroy(object());
    else
        mainManagerAdministratorInstance = this;
}

void mainManagerAdministrator::addMainManagerToScene(std::string_view managerName)
{
    const auto manager = mainManagerInfoList.findByName(managerName);
    // An unknown name, a manager already recorded and an entry without a template all end here
    // without a message.
    if (!manager || manager->mainManagerOnScene || !manager->mainManagerPrefab) return;

    // Compares with the template's object name, which may differ from the entry's `Name`.
    const Ref<SceneObject> existing = findObject(manager->mainManagerPrefab->name());
    manager->mainManagerOnScene = existing ? existing : createManager(manager->mainManagerPrefab);
    if (showDebugPrint) Log::info("Main Manager {} added on scene", managerName);
}

void mainManagerAdministrator::addMainManagerToSceneWithType(std::string_view managerName,
                                                             const ClassInfo& typeToSearch,
                                                             bool callGetComponentInstance)
{
    const auto manager = mainManagerInfoList.findByName(managerName);
    if (!manager) return;

    // Three sources are tried in order: the recorded manager, a component of the class in the
    // scene, then the template. The first that exists is used, and it is told to register only if
    // the caller asked for that.
    if (manager->mainManagerOnScene) {
        if (!callGetComponentInstance) return;
        Log::info("sending message to manager on scene {}", manager->mainManagerOnScene->name());
        tellToRegister(manager->mainManagerOnScene);
    } else if (const auto existing = findInScene(typeToSearch)) {
        manager->mainManagerOnScene = existing;
        if (showDebugPrint) {
            Log::info(existing->name());
            Log::info("Main Manager {} located on scene", managerName);
        }
        if (callGetComponentInstance) tellToRegister(existing);
    } else if (manager->mainManagerPrefab) {
        manager->mainManagerOnScene = createManager(manager->mainManagerPrefab);
        if (callGetComponentInstance) tellToRegister(manager->mainManagerOnScene);
        if (showDebugPrint) Log::info("Main Manager {} added on scene", managerName);
    }
}

void mainManagerAdministrator::addAllMainManagersToScene()
{
    for (const auto& manager : mainManagerInfoList) addMainManagerToScene(manager->Name);
    // Runs after the loop because entries without a manager on scene are skipped there.
    setMainManagersOnParent();
}

void mainManagerAdministrator::setSpawnManagerOnAwakeEnabledStateByName(std::string_view managerName, bool state)
{
    if (const auto manager = mainManagerInfoList.findByName(managerName)) manager->spawnManagerOnAwakeEnabled = state;
}

void mainManagerAdministrator::setSpawnManagerOnAwakeEnabledByName(std::string_view managerName)
{
    setSpawnManagerOnAwakeEnabledStateByName(managerName, true);
}

void mainManagerAdministrator::setSpawnManagerOnAwakeDisableddByName(std::string_view managerName)
{
    setSpawnManagerOnAwakeEnabledStateByName(managerName, false);
}

void mainManagerAdministrator::setMainManagersOnParent()
{
    if (!placeManagersInParent) return;

    if (!managersParent) {
        // Reusing an object of that name keeps a lost `managersParent` reference from leading to a
        // second parent.
        const Ref<SceneObject> existing = findObject(managersParentName);
        managersParent = (existing ? existing : createObject(managersParentName))->transform();
    }
    managersParentFound = true;

    for (const auto& manager : mainManagerInfoList) {
        if (!manager->mainManagerOnScene || !manager->mainManagerPrefab) continue;
        // Looks the object up by the template's name, since `mainManagerOnScene` may hold a
        // component. A manager that was taken over by type under another name is therefore not
        // moved.
        if (const auto found = findObject(manager->mainManagerPrefab->name()))
            found->transform()->setParent(managersParent);
    }
}

}
