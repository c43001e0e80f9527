#pragma once
#include "core/audio/AudioElement.h"

namespace Torvane {

class destroyGameObject;

/// A projectile's impact sound: plays where the shot hit, stays behind when the projectile moves on, and goes away
/// when the sound has ended.
class projectileImpactSystem : public Component {
public:
    Ref<AudioSource> mainAudioSource;
    Ref<destroyGameObject> mainDestroyGameObject;

    void activateImpactElements(Vec3 position, AudioElement& impactSoundEffect);
    void changeDestroyForSetActiveFunction(bool state);
    void setSendObjectToPoolSystemToDisableState(bool state);

private:
    Ref<destroyGameObject> findDestroyGameObject();
};

}
