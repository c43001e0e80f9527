#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class hackTerminal;

/// Starts and stops a hack mini-game from a designer-wired event (on an enemy machine, say) and relays its results.
class enemyHackPanel : public Component {
public:
    Ref<SceneObject> hackPanel;  ///< Carries the `hackTerminal`.
    Ref<hackTerminal> hackTerinalManager;
    bool usingDevice = false;
    Event<> startHackFunction;
    Event<> correctHackedlyFunction;
    Event<> incorrectlyHackedFunction;

    void activateHackPanel(bool state);
    void setCorrectlyHackedState();
    void setIncorrectlyHackedState();
    /// Slides the panel back after a second, and stops offering the hack.
    void disablePanelHack();

protected:
    void onStart() override;
};

}
