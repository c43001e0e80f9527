#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// A character's skills, bought with skill points.
class playerSkillsSystem : public Component {
public:
    // TODO(save): obtain the skill for free
    void getSkillByName(std::string_view skillName) {}
};

}
