#pragma once
#include "core/audio/AudioElement.h"
#include "platform/gameplay.h"

namespace Torvane {

class mapCreator;
class mapObjectInformation;
class setGravity;

/// A station of quick travel: walked into, it is activated and put on the map; chosen on the map, it takes the
/// traveller to its arrival point.
class quickTravelStationSystem : public Component {
public:
    Ref<Transform> quickTravelTransform;  ///< Arrival point and facing.
    LayerMask layer;  ///< What the traveller is put down on.
    float maxDistanceToCheck = 4;
    std::string animationName;
    Ref<AudioClip> enterAudioSound;
    AudioElement enterAudioElement;
    bool stationActivated = false;
    bool activateAtStart = false;
    bool setGravityDirection = false;
    bool callEventOnTeleport = false;
    Event<> eventOnTeleport;
    bool callEventOnEveryTeleport = false;
    Ref<setGravity> setGravityManager;
    Ref<AudioSource> audioSource;
    Ref<ClipPlayer> stationAnimation;
    Ref<mapObjectInformation> mapObjectInformationManager;
    Ref<mapCreator> mapCreatorManager;
    bool eventCalled = false;
    RaycastHit hit;

    void InitializeAudioElements();
    void activateStation();
    void travelToThisStation(Ref<Transform> currentPlayer);

protected:
    void onStart() override;
    void onTriggerEnter(Ref<Collider> other) override;
};

}
