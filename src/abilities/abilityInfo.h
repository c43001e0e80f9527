#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// One ability of a character's `playerAbilitiesSystem`, on an object of its own under the character; what it uses
/// (a firearm to throw with, the inventory it draws on, its messages) sits on that object's children.
class abilityInfo : public Component {
public:
    std::string Name;
};

}
