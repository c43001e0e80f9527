/*
 * Puts sound and clock back to normal as the title scene starts, then handles requests by screen
 * name, handing the list and the nested-screen flag to `menuScreens`.
 */
#include "ui/menus/homeMenu.h"

#include "core/utilities/TVN_Utils.h"
#include "ui/menus/menuScreens.h"

namespace Torvane {

void homeMenu::onStart()
{
    if (useInitialUIElementSelected) {
        const bool ignoreCheckGamepad = false, isUsingGamepad = true, logSelection = false;
        TVN_Utils::setSelectedGameObjectOnUI(ignoreCheckGamepad, isUsingGamepad, initialUIElementSelected,
                                             logSelection);
    }

    // The game may have been left from its pause menu.
    AudioListener::setPaused(false);
    Time::setScale(1);
}

void homeMenu::onUpdate()
{
    // Passes true rather than toggling, so pressing Escape on the main screen asks for it again
    // instead of closing it.
    if (Input::keyDown(KeyCode::Escape)) openOrClosePauseMenuByName(mainMenuName, true);
}

void homeMenu::openOrClosePauseMenuByName(std::string menuName, bool state)
{
    // A name that is not in the list changes nothing.
    if (const auto screen = submenuInfoList.findByName(menuName))
        menuScreens::show(submenuInfoList, screen, state, subMenuActive);
}

void homeMenu::disableMenuList()
{
    menuScreens::hideAll(submenuInfoList);
}

void homeMenu::loadScene(int sceneNumber)
{
    // Passes itself along because it carries the loading-screen settings.
    TVN_Utils::loadScene(sceneNumber, *this);
}

void homeMenu::confirmExit()
{
    Application::quit();
}

}
