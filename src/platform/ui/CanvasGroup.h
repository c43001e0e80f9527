#pragma once
#include "platform/core.h"

namespace Torvane {

/// Fades or locks its object's widgets and all those below it.
class CanvasGroup : public Component {
public:
    /// Multiplies the opacity. Widgets faded to 0 still catch pointers.
    float alpha() const { return alpha_; }
    void setAlpha(float alpha) { alpha_ = Math::clamp01(alpha); }

    /// While false, controls look disabled and do nothing.
    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable) { interactable_ = interactable; }

    /// While false, pointers pass through.
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void setBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }

private:
    friend Reflection;

    STORED float alpha_ = 1;
    STORED bool interactable_ = true;
    STORED bool blocksRaycasts_ = true;
};

}
