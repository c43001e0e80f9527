#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// One player's registry of HUD widgets in named groups, so that gameplay reaches them without scene references.
class showGameInfoHud : public Component {
public:
    enum class elementType { Text, Slider, Panel };

    struct rectTransformInfo {
        std::string name;
        Ref<RectTransform> rectTransform;
        elementType hudElementyType = elementType::Text;  ///< A note for designers; look-ups ignore it.
    };

    struct hudElementInfo {
        std::string name;
        Ref<SceneObject> hudParent;
        bool spawnPanelPrefab = false;  ///< Make `hudParent` from the template when it is first asked for.
        Ref<SceneObject> panelPrefabToSpawn;
        bool setPanelMainParent = false;
        Ref<Transform> panelMainParent;
        List<Shared<rectTransformInfo>> rectTransformList;
    };

    List<Shared<hudElementInfo>> hudElements;
    Shared<hudElementInfo> currentHudElementInfo;  ///< The last group a search looked at.
    Shared<rectTransformInfo> currentRectTransformInfo;  ///< The last element a search looked at.

    /// The first element of that name in any group of that name.
    Ref<SceneObject> getHudElement(std::string_view parentName, std::string_view elementName);

    /// In the order of the groups and their elements, not of the names.
    List<Ref<SceneObject>> getHudElements(std::string_view parentName, const List<std::string>& elementNames);

    /// The object under which a group's widgets go.
    Ref<SceneObject> getHudElementParent(std::string_view parentName);
};

}
