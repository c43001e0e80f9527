#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// A switchboard of interface elements, which events turn on and off by name.
class TVNUIManager : public Component {
public:
    struct UIElementInfo {
        std::string Name;
        bool useMoreNameTagsToSearch = false;
        List<std::string> moreNameTagsToSearchList;
        bool elementActive = true;
        Ref<SceneObject> UIGameObject;
        Event<> eventToEnableUIGameObject;
        Event<> envetToDisableUIGameObject;
    };

    bool managerEnabled = true;
    List<Shared<UIElementInfo>> UIElementInfoList;

    void enableOrDisableUIElement(std::string objectName, bool state);
    void enableUIElement(std::string objectName) { enableOrDisableUIElement(objectName, true); }
    void disableUIElement(std::string objectName) { enableOrDisableUIElement(objectName, false); }
    void enableOrDisableAllUIElement(bool state);
    void enableAllUIElement() { enableOrDisableAllUIElement(true); }
    void disableAllUIElement() { enableOrDisableAllUIElement(false); }

    // Design time: finding elements by a part of their name or of their search words, in any case
    std::string objectSearcherName;
    List<std::string> objectSearchResultList;
    bool searchObjectsActive = false;

    void showObjectsBySearchName();
    void clearObjectsSearcResultList();
};

}
