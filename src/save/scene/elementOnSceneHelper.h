#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class elementOnScene;

/// Leads from an object, such as a vehicle's body, to its element on scene.
class elementOnSceneHelper : public Component {
public:
    bool checkElementOnSceneEnabled = true;
    Ref<elementOnScene> mainElementOnScene;

    void setElementActiveStateToMainElementOnSceneManager(bool state);
    void setNewInstantiatedElementOnSceneManagerIngameWithInfo();
    void setElementActiveState(bool state);
    void setStatsSearchingByInfo(int currentElementScene, int currentElementID);
    int getElementScene() const;
    int getElementID() const;

private:
    bool linked() const;
};

}
