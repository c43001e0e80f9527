#include "game/menus/MenuManager.h"
#include "game/ads/AdsManager.h"
#include "game/menus/SoundManager.h"

namespace Torvane {

namespace {

constexpr std::string_view storePage = "https://torvane.example/store/torvane";
constexpr std::string_view developerPage = "https://torvane.example/store/developer";

/// Mesa's rasterisers for machines without a graphics processor.
bool drawsInSoftware(std::string_view graphicsDevice)
{
    return graphicsDevice.find("llvmpipe") != std::string_view::npos ||
           graphicsDevice.find("softpipe") != std::string_view::npos;
}

}

void MenuManager::onStart()
{
    if (menu_panel) menu_panel->setActive(true);
    if (settings_panel) settings_panel->setActive(false);
    if (loading_panel) loading_panel->setActive(false);
    // A level that was left from its pause menu went on first, and took the cursor back for the view: the menu is
    // worked by pointing.
    Cursor::setLockMode(CursorLockMode::None);
    Cursor::setVisible(true);
    QualityChecks();
    if (const Ref<AdsManager> ads = AdsManager::Instance) {
        ads->HideBigBannnerAll();
        ads->ShowBannerAll();
    }
}

void MenuManager::QualityChecks()
{
    // Drawn by the processor alone, even the lowest level of a phone's is slow: such a machine starts at the
    // lowest of each choice, which the options can raise.
    if (drawsInSoftware(Services::device().graphicsDevice())) {
        QualitySettings::setLevel(0);
        QualitySettings::setAntiAliasing(0);
        Log::info("Quality 0");
        return;
    }

    const int memory = Services::device().memoryMegabytes();
    if (memory <= 3072) {
        QualitySettings::setLevel(0);
        Log::info("Quality 0");
    } else if (memory <= 5120) {
        QualitySettings::setLevel(1);
        Log::info("Quality 1");
    } else if (memory >= 6144) {
        QualitySettings::setLevel(2);
        Log::info("Quality 2");
    }
}

void MenuManager::PlayBtn()
{
    loading_panel->setActive(true);
    menu_panel->setActive(false);
    if (const Ref<AdsManager> ads = AdsManager::Instance) {
        ads->HideBannerAll();
        ads->ShowBigBannnerAll();
        ads->ShowAdmobInterstitial();
    }
    Scenes::load("AI to hide and get on vehicles Demo");
}

void MenuManager::SettingBtn()
{
    menu_panel->setActive(false);
    settings_panel->setActive(true);
}

void MenuManager::SettingBackBtn()
{
    menu_panel->setActive(true);
    settings_panel->setActive(false);
}

void MenuManager::RateusBtn()
{
    Services::device().openLink(storePage);
}

void MenuManager::MoreGamesBtn()
{
    Services::device().openLink(developerPage);
}

void MenuManager::MusicToggle()
{
    if (musictoggle) {
        musictoggle = false;
        if (SoundManager::Instance) SoundManager::Instance->BGMusicUnPause();
        Log::info("PLay Music ");
    } else {
        musictoggle = true;
        if (SoundManager::Instance) SoundManager::Instance->BGMusicPause();
        Log::info("Stop Music ");
    }
}

}
