#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Turns every object below it tagged "moving" round a centre.
class solarSystem : public Component {
public:
    Ref<SceneObject> sun;
    float speed = 0;  ///< Degrees a second.
    bool useDistance = false;  ///< Farther bodies turn slower: `speed` at 20 units, half of it at 40.
    List<Ref<Transform>> planets;

protected:
    void onStart() override;
    void onUpdate() override;
};

}
