#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Draws the tyre marks of every car and motorbike of the scene as one mesh in world coordinates. Sections live in
/// a ring of `maxMarks`, so the oldest marks disappear as new ones are laid; the mesh is rebuilt in the late update
/// of a frame that added any.
class skidsManager : public Component {
public:
    /// One point of a strip.
    struct markSection {
        Vec3 position;  ///< Lifted off the ground by `groundOffset`.
        Vec3 normal;
        Vec4 tangent;  ///< The strip's side direction, and 1.
        Vec3 positionLeft;
        Vec3 positionRight;
        float intensity = 0;  ///< 0..1, kept in the colour's alpha.
        int lastIndex = 0;  ///< Mark number of the previous section of the strip; -1 starts a strip.
    };

    // Settings
    bool skidsEnabled = true;
    int maxMarks = 1000;  ///< Sections kept.
    float markWidth = 0.3f;
    float groundOffset = 0.02f;  ///< Lift along the ground normal.
    float minDistance = 0.1f;  ///< Kept for designers; nothing reads it.
    Ref<SceneObject> originalMesh;  ///< Shows the marks; it has a mesh renderer.

    // State
    List<Shared<markSection>> skidmarks;
    bool updated = false;
    int numMarks = 0;  ///< Sections ever added: the next mark number.
    Ref<Mesh> currentMesh;

    /// Adds one section and returns its mark number, or -1 when nothing was added. Pass the last result for the
    /// same wheel as `lastIndex` (-1 when it was not slipping) to lengthen its strip.
    int AddSkidMark(Vec3 pos, Vec3 normal, float intensity, int lastIndex);
    void setSkidsEnabledState(bool state) { skidsEnabled = state; }

protected:
    void onStart() override;
    void onLateUpdate() override;
    void onDestroy() override;

private:
    void rebuildMesh();
};

}
