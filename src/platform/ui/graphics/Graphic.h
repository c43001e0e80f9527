#pragma once
#include "platform/ui/Widget.h"

namespace Torvane {

class Material;
class WidgetPainter;

/// The base of widgets that draw something in their rectangle. An object has at most one.
class Graphic : public Widget {
public:
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    void setAlpha(float alpha) { color_.a = alpha; }

    /// Whether pointers can hit its rectangle, however transparent it is.
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool target) { raycastTarget_ = target; }

    /// Normally missing. With the shader "blur", it blurs what is behind by the material's "_Size".
    Ref<Material> material() const { return material_; }
    void setMaterial(Ref<Material> material) { material_ = material; }

    /// Draws it in its own space; see graphics/WidgetPainter.h.
    virtual void paint(WidgetPainter& painter) const = 0;

private:
    friend Reflection;

    STORED Color color_ = Color::white;
    STORED bool raycastTarget_ = true;
    STORED Ref<Material> material_;
};

}
