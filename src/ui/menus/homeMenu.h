#pragma once
#include "ui/menus/menuPause.h"

namespace Torvane {

/// A title screen: shows one of its screens at a time, goes back to the main one on Escape, and starts scenes.
class homeMenu : public loadScreenUser {
public:
    // Settings
    bool useInitialUIElementSelected = false;
    Ref<SceneObject> initialUIElementSelected;
    std::string mainMenuName = "Main Menu";
    List<Shared<menuPause::submenuInfo>> submenuInfoList;

    // State
    bool subMenuActive = false;

    void openOrClosePauseMenuByName(std::string menuName, bool state);
    void openPauseMenuByName(std::string menuName) { openOrClosePauseMenuByName(menuName, true); }
    void closePauseMenuByName(std::string menuName) { openOrClosePauseMenuByName(menuName, false); }
    void disableMenuList();
    void enterSubMenu() { subMenuActive = true; }
    void exitSubMenu() { subMenuActive = false; }

    void loadScene(int sceneNumber);
    void confirmExit();

protected:
    void onStart() override;
    void onUpdate() override;
};

}
