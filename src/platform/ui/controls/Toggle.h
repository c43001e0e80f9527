#pragma once
#include "platform/ui/controls/Selectable.h"

namespace Torvane {

/// A check box.
class Toggle : public Selectable {
public:
    Ref<SceneObject> checkMark;  ///< Active while it is on.
    Event<bool> eventOnValueChanged;

    bool isOn() const { return isOn_; }

    /// Fires the event, only on a change.
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);

    void submit() override;
    void afterFieldWritten() override { setIsOnWithoutNotify(isOn_); }
    void onEnable() override;
    void onPointerClick(const PointerEvent& event) override { submit(); }

private:
    friend Reflection;

    STORED bool isOn_ = false;
};

}
