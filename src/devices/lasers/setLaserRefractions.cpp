#include "devices/lasers/setLaserRefractions.h"

#include "abilities/playerAbilitiesSystem.h"
#include "abilities/powers/playerShieldSystem.h"
#include "character/playerComponentsManager.h"

namespace Torvane {

void setLaserRefractions::getSliderValue(Ref<Slider> slider)
{
    if (!slider) return;
    const int value = static_cast<int>(slider->value());
    if (currentPlayerShieldSystem) currentPlayerShieldSystem->setLaserRefractionLimit(value);
    // A whole number, and nothing for zero.
    if (textValue) textValue->setText(value == 0 ? std::string() : std::to_string(value));
}

void setLaserRefractions::setCurrentPlayer(Ref<SceneObject> player)
{
    objectToChange = player;
    const auto components = player ? player->getComponent<playerComponentsManager>() : nullptr;
    const auto abilities = components ? components->getPlayerAbilitiesSystem() : nullptr;
    if (abilities) currentPlayerShieldSystem = abilities->getAbilityByName(shieldAbilityName).as<playerShieldSystem>();
}

}
