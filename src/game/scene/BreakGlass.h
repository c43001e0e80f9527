#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// A glass pane that shatters into one of its prepared broken copies.
class BreakGlass : public Component {
public:
    List<Ref<SceneObject>> BrokenGlassGO;
    Ref<SceneObject> BrokenGlassInstance;
    bool BreakSound = true;
    Ref<SceneObject> SoundEmitter;
    float SoundEmitterLifetime = 2;
    float ShardsLifetime = 3;  ///< 0 or less: the shards stay.
    float ShardMass = 0.5f;  ///< Kilograms of each shard.
    Ref<Material> ShardMaterial;
    bool BreakByVelocity = true;
    float BreakVelocity = 2;
    bool BreakByImpulse = false;
    float BreakImpulse = 2;
    bool BreakByClick = false;
    float SlowdownCoefficient = 0.6f;

    void BreakIt();

protected:
    void onPointerClick(const PointerEvent& event) override;
};

}
