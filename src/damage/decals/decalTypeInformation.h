#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class decalManager;

/// Says which of the decal manager's surface types an object is made of.
class decalTypeInformation : public Component {
public:
    // Settings
    int impactDecalIndex = 0;
    std::string impactDecalName;
    bool parentScorchOnThisObject = false;  ///< For things that move without a body.
    bool decalSurfaceActive = true;
    std::string mainManagerName = "Decal Manager";
    List<std::string> impactDecalList;  ///< The names to choose from; `getImpactListInfo` fills it.

    // State
    Ref<decalManager> impactDecalManager;

    int getDecalImpactIndex() const { return decalSurfaceActive ? impactDecalIndex : -1; }
    bool isParentScorchOnThisObjectEnabled() const { return parentScorchOnThisObject; }
    void setDecalSurfaceActiveState(bool state) { decalSurfaceActive = state; }
    void setNewDecalType(std::string_view decalName);
    void getImpactListInfo();

private:
    void findManager();
};

}
