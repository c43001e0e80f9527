#include "devices/lasers/setLaserRefractions.h"

#include "abilities/playerAbilitiesSystem.h"
#include "abilities/powers/playerShieldSystem.h"
#include "character/playerComponentsManager.h"

namespace Torvane {

void setLaserRefractions::getSliderValue(Ref<Slider> slider)
{
    if (!slider) return;
    // The limit drops the fraction, while the label shows the nearest whole number (halves away from zero), and
    // nothing for zero.
    if (currentPlayerShieldSystem) currentPlayerShieldSystem->setLaserRefractionLimit(Math::toInt(slider->value()));
    const int shown = Math::toInt(std::round(slider->value()));
    if (textValue) textValue->setText(shown == 0 ? std::string() : std::to_string(shown));
}

void setLaserRefractions::setCurrentPlayer(Ref<SceneObject> player)
{
    objectToChange = player;
    const auto components = player ? player->getComponent<playerComponentsManager>() : nullptr;
    const auto abilities = components ? components->getPlayerAbilitiesSystem() : nullptr;
    if (abilities) currentPlayerShieldSystem = abilities->getAbilityByName(shieldAbilityName).as<playerShieldSystem>();
}

}
