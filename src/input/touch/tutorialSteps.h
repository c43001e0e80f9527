#pragma once
#include <string_view>

/// The steps of the first-play tutorial that the touch controls complete. Each does nothing once the tutorial is
/// finished, at another step, or in a scene without a campaign.
namespace Torvane::TutorialSteps {

void stickDragged();
/// Only "Aim" and "Shoot" count.
void buttonPressed(std::string_view buttonName);

}
