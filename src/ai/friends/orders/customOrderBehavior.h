#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// The code behind one order of the friend list. `character` is the friend that takes the order, `orderOwner` the
/// player who gives it. A kind either acts on the friend at once or supplies the transform sent with the order.
class customOrderBehavior : public Component {
public:
    bool orderEnabled = true;
    bool showDebugPrint = false;

    virtual void activateOrder(Ref<Transform> character) {}
    virtual void activateOrder(Ref<Transform> character, Ref<Transform> orderOwner) {}
    virtual Ref<Transform> getCustomTarget(Ref<Transform> character, Ref<Transform> orderOwner) { return nullptr; }
    virtual bool checkConditionToShowOrderButton(Ref<Transform> character) { return false; }
};

}
