#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// A base for a shared manager that registers itself when `mainManagerAdministrator` tells it to.
class basicSingleManager : public Component {
public:
    virtual void getComponentInstance() {}
};

}
