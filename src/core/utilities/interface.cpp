/*
 * Connects callers to a player's screen markers and HUD panels, and to the game's language
 * settings. Markers and panels belong to one player and are found through that player's registry.
 * The language belongs to the whole game, so its selector is searched for in the scene at each
 * call and no copy is kept here.
 */
#include "core/utilities/TVN_Utils.h"
#include "core/utilities/internal/characterPart.h"
#include "missions/hud/showGameInfoHud.h"
#include "missions/markers/playerScreenObjectivesSystem.h"
#include "ui/localization/gameLanguageSelector.h"

namespace Torvane {

namespace {

Ref<playerScreenObjectivesSystem> iconsOf(Ref<SceneObject> player)
{
    return characterPart(player, &playerComponentsManager::mainPlayerScreenObjectivesSystem);
}

}

// Target icons and HUD panels

void TVN_Utils::addElementToPlayerScreenObjectivesManager(Ref<SceneObject> currentPlayer, Ref<SceneObject> placeToShoot,
                                                          std::string locatedEnemyIconName)
{
    const auto icons = iconsOf(currentPlayer);
    // A marker needs an object to point at, so a missing target is refused here before the
    // settings are built.
    if (!icons || !placeToShoot) return;

    // Callers choose just the icon; the other settings are the same for any marker added this way,
    // including being shown when the target is off screen.
    const screenObjectivesSystem::markerSettings marker{
        .objectiveIconName = std::move(locatedEnemyIconName),
        .radiusDistance = 0,
        .showOffScreen = true,
        .objectiveColor = Color::white,
        .removeCustomObjectiveColor = true,
    };
    icons->addElementToPlayerList(placeToShoot, marker, {.buildingIndex = -1});
}

void TVN_Utils::removeElementToPlayerScreenObjectivesManager(Ref<SceneObject> currentPlayer,
                                                             Ref<SceneObject> objectToRemove)
{
    if (const auto icons = iconsOf(currentPlayer)) icons->removeElementFromListByPlayer(objectToRemove);
}

void TVN_Utils::removeElementListToPlayerScreenObjectivesManager(Ref<SceneObject> currentPlayer,
                                                                 const List<Ref<Transform>>& targets)
{
    if (const auto icons = iconsOf(currentPlayer)) icons->removeElementListFromListByPlayer(targets);
}

Ref<SceneObject> TVN_Utils::getHudElementParent(Ref<SceneObject> playerGameObject, std::string mainPanelName)
{
    const auto hud = characterPart(playerGameObject, &playerComponentsManager::gameInfoHudManager);
    // Null can mean that the player has no HUD manager, so check the result before attaching
    // anything to it.
    return hud ? hud->getHudElementParent(mainPanelName) : nullptr;
}

// The game's language

std::string TVN_Utils::getCurrentLanguage()
{
    const auto selector = findInScene<gameLanguageSelector>();
    // English is the fallback for a scene without a selector, so callers get a usable language
    // name in that case too.
    return selector ? selector->currentLanguage : "English";
}

void TVN_Utils::setCurrentLanguage(std::string newLanguage)
{
    // Assigns the name as given, with no check against the language list. Without a selector the
    // new language is lost, and getCurrentLanguage goes on returning its fallback.
    if (const auto selector = findInScene<gameLanguageSelector>()) selector->currentLanguage = std::move(newLanguage);
}

bool TVN_Utils::isUpdateElementsOnLanguageChangeActive()
{
    const auto selector = findInScene<gameLanguageSelector>();
    return selector && selector->updateElementsOnLanguageChange;
}

List<std::string> TVN_Utils::getCurrentLanguageList()
{
    const auto selector = findInScene<gameLanguageSelector>();
    // An empty list can mean that there is no selector, not just that no languages are set up.
    if (!selector) return {};
    return selector->languageNameList;
}

void TVN_Utils::addLanguage(std::string newName)
{
    if (const auto selector = findInScene<gameLanguageSelector>()) selector->addLanguage(newName);
}

void TVN_Utils::removeLanguage(std::string newName)
{
    if (const auto selector = findInScene<gameLanguageSelector>()) selector->removeLanguage(newName);
}

}
