#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Holds the templates of the scene's shared managers, and makes each one when it is first asked for. A manager that
/// already stands in the scene is taken over. A second administrator destroys its own object.
class mainManagerAdministrator : public Component {
public:
    struct mainManagerInfo {
        std::string Name;  ///< What callers ask for.
        Ref<SceneObject> mainManagerPrefab;
        Ref<SceneMember> mainManagerOnScene;  ///< Its object, or the component that was found by type.
        bool spawnManagerOnAwakeEnabled = false;
        bool updatePrefabEnabled = true;  ///< For authoring tools.
        bool instantiateManagerLinkedToPrefabEnabled = true;  ///< For authoring tools.
    };

    // Settings
    bool placeManagersInParent = false;
    List<Shared<mainManagerInfo>> mainManagerInfoList;
    std::string explanation = "Lists the shared managers. Each is added to the scene when something first needs it.";
    bool showDebugPrint = false;
    Ref<Transform> managersParent;

    // State
    bool managersParentFound = false;

    static Ref<mainManagerAdministrator> Instance() { return mainManagerAdministratorInstance; }
    void getComponentInstance();

    /// Takes an object that is named like the template for the manager.
    void addMainManagerToScene(std::string_view managerName);

    /// Takes any active component of the class for the manager.
    void addMainManagerToSceneWithType(std::string_view managerName, const ClassInfo& typeToSearch,
                                       bool callGetComponentInstance);
    void addAllMainManagersToScene();

    void setSpawnManagerOnAwakeEnabledStateByName(std::string_view managerName, bool state);
    void setSpawnManagerOnAwakeEnabledByName(std::string_view managerName);
    void setSpawnManagerOnAwakeDisableddByName(std::string_view managerName);

    void setMainManagersOnParent();
    void setMainManagersOnParentFromEditor() { setMainManagersOnParent(); }

protected:
    void onCreate() override;

private:
    static inline Ref<mainManagerAdministrator> mainManagerAdministratorInstance;
};

}
