#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// A component whose variants can take its place on an object.
class StandInProbe : public Component {
public:
    float speed = 1;
};

class StandInVariant : public StandInProbe {
public:
    int extra = 0;
};

class OtherStandInVariant : public StandInProbe {};

}
