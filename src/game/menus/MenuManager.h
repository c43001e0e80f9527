#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// The home menu: Play, settings, the store links and the music switch.
class MenuManager : public Component {
public:
    Ref<SceneObject> menu_panel;
    Ref<SceneObject> settings_panel;
    Ref<SceneObject> loading_panel;
    bool musictoggle = false;  ///< On while the menu has switched the music off.

    void QualityChecks();
    void PlayBtn();
    void SettingBtn();
    void SettingBackBtn();
    void RateusBtn();
    void MoreGamesBtn();
    void MusicToggle();

protected:
    void onStart() override;
};

}
