#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class playerController;
class vehicleInterface;

/// Keeps the widgets that follow things in the world from being drawn under or over the HUD's panels that it names.
/// It sits on their layer: each of its children, a marker over a man or a goal say, whose rectangle or a shown part of
/// it meets a panel that shows is faded out by a canvas group of its own, and faded in again once it is clear. The
/// markers are placed in the physics steps, and again as the HUD comes back from a pause or a popup: it looks after
/// the steps, in the update, and once more in the late update, before the frame is drawn.
class HiddenUnderPanels : public Component {
public:
    List<Ref<RectTransform>> panels;  ///< The minimap's square, say.
    /// Its children are groups that follow a thing each, and their own children are the widgets: the damage numbers
    /// rising over each target from the anchor that follows it, which its own system shows and hides. Such a widget,
    /// made and destroyed in play, is hidden by switching its graphic off rather than by a canvas group of its own.
    bool widgetsAreGrandchildren = false;
    /// While he drives, the settings panel of his vehicle, which stands on the vehicle's own canvas under the HUD,
    /// counts among the panels.
    Ref<playerController> driver;

    /// Whether the widget, one of the layer's children, is kept from the screen now.
    bool isHidden(const Ref<Transform>& widget) const;

protected:
    void onUpdate() override { apply(); }
    void onLateUpdate() override { apply(); }
    void onDisable() override;

private:
    void apply();
    void apply(const Ref<Transform>& widget);
    bool liesUnderAPanel(const Transform& widget) const;
    /// The settings panel's frame of the vehicle that the driver drives, while it shows; none otherwise.
    Ref<RectTransform> drivenVehiclesSettings();

    Ref<SceneObject> vehicleSeen_;  ///< The vehicle whose settings panel `settings_` is.
    Ref<vehicleInterface> settings_;
    Ref<RectTransform> settingsFrame_;  ///< Kept while `apply` runs.
};

}
