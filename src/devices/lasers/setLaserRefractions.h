#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class playerShieldSystem;

/// A settings slider for how many times the player's shield beam may bounce.
class setLaserRefractions : public Component {
public:
    Ref<Text> textValue;
    std::string shieldAbilityName = "Shield";
    Ref<SceneObject> objectToChange;  ///< The current player.
    Ref<playerShieldSystem> currentPlayerShieldSystem;

    void getSliderValue(Ref<Slider> slider);
    void setCurrentPlayer(Ref<SceneObject> player);
};

}
