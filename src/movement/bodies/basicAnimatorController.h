#pragma once
#include "movement/bodies/animatorDrivenBody.h"

namespace Torvane {

/// A custom body that only turns what the controller passes on into its animator's parameters.
class basicAnimatorController : public animatorDrivenBody {
public:
    void setCharacterControllerActiveState(bool state) override;
    void updateCharacterControllerState() override;

    void initialiveValues() { initializeAnimatorIDs(); }

protected:
    void onStart() override;
};

}
