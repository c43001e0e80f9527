#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Fades a structure out, making it passable, and back in, over two seconds each way.
class openStructure : public Component {
public:
    // Settings
    List<Ref<SceneObject>> objectsToFade;  ///< Each with a renderer and a collider.
    Ref<Shader> transparent;
    Ref<Shader> normalShader;

    // State
    bool activate = false;
    bool changed = false;  ///< The transparent shader is on.
    int option = 1;  ///< +1 fades in, -1 fades out.

    void changeStructureState();

protected:
    void onUpdate() override;

private:
    void finishFade();
};

}
