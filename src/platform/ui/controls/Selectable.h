#pragma once
#include "platform/ui/Widget.h"

namespace Torvane {

class Graphic;

/// The base of controls: widgets that show when they are hovered or pressed, and that a gamepad or the arrow keys can
/// move the selection to. They work at any time scale.
class Selectable : public Widget {
public:
    /// Its colour fades between the four below. Best a graphic of its own, laid over the control's background.
    Ref<Graphic> highlight;
    Color normalColor{1, 1, 1, 0};
    Color hoveredColor{1, 1, 1, 0.14f};  ///< Also while selected.
    Color pressedColor{1, 0.69f, 0.18f, 0.6f};
    Color disabledColor{0.07f, 0.09f, 0.12f, 0.65f};

    Ref<SceneObject> selectionMarker;  ///< Active only while the control is selected.
    bool navigable = true;  ///< Whether the selection can move here.
    bool firstSelected = false;  ///< Takes the selection when a direction is pressed and nothing has it.

    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable) { interactable_ = interactable; }

    /// Running, interactable, and in no canvas group that says otherwise.
    bool isUsable() const;

    void select();
    bool isSelected() const;

    /// What gamepad button A and the Return key do while it is selected.
    virtual void submit() {}

    /// Offered each step of the stick or the arrow keys while selected; true keeps the selection from moving.
    virtual bool consumeMove(Vec2 direction) { return false; }

    void onEnable() override;
    void onUpdate() override;
    void onDisable() override;
    void onPointerEnter(const PointerEvent& event) override;
    void onPointerExit(const PointerEvent& event) override;
    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;

protected:
    /// Looks pressed for a moment.
    void flash();

private:
    friend Reflection;

    Color stateColor() const;
    void showState(float blend);

    STORED bool interactable_ = true;
    int hoverCount_ = 0;
    int pressCount_ = 0;
};

}
