#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Named shortcuts to the parts of a character, for design-time tools, with a search over their names.
class selectObjectManager : public Component {
public:
    struct objectToSelectInfo {
        std::string Name;
        bool useMoreNameTagsToSearch = false;
        List<std::string> moreNameTagsToSearchList;
        Ref<SceneObject> objectToSelect;
        bool useComponentSelection = false;
        std::string componentSelectionCommand;
    };

    List<Shared<objectToSelectInfo>> objectToSelectInfoList;
    std::string explanation = "Press the o button on any of the below elements to select the object or component of "
                              "this character, using it as a shortcut to select directly the object on the hierarchy "
                              "without need to search manually for some element.";

    std::string objectSearcherName;
    List<std::string> objectSearchResultList;
    bool searchObjectsActive = false;

    /// Lists the shortcuts whose name or tags contain `objectSearcherName`, in any case.
    void showObjectsBySearchName();
    void clearObjectsSearcResultList();

    // The object for the tool to select; missing for a shortcut to a component
    Ref<SceneObject> selectObjectByName(std::string_view objectName) const;
    Ref<SceneObject> selectObjectByIndex(int index) const;
};

}
