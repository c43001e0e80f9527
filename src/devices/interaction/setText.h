#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// A text in the world that shows while the player is near: the object's text widget, with "|" for a new line.
class setText : public Component {
public:
    bool editingText = false;
    bool showGizmo = false;
    Ref<TextMesh> textMesh;
    Ref<Text> text;
    Ref<Renderer> mainMeshRenderer;

protected:
    void onStart() override;
    void onTriggerEnter(Ref<Collider> other) override;
    void onTriggerExit(Ref<Collider> other) override;
};

}
