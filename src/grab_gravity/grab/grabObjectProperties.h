#pragma once
#include "core/events/eventParameters.h"

namespace Torvane {

/// How grabbing tools treat one object: its weight against the grabber's strength, an extra hold distance, the mass
/// that a throw pushes, and events.
class grabObjectProperties : public Component {
public:
    // Weight
    bool objectUsesWeight = true;
    float objectWeight = 0;  ///< Kilograms, shown on the weight panel and compared with the grabber's strength.

    // Holding and throwing
    bool useExtraGrabDistance = false;
    float extraGrabDistance = 0;  ///< Metres added to the hold distance.
    bool useCustomMassToThrow = false;
    float customMassToThrow = 0;  ///< Kilograms that the throw pushes instead of the body's mass.
    float customObjectMassDividerOnThrow = 1;

    // Events
    bool useEventsOnGrabObject = false;
    Event<> eventOnGrabObject;
    bool useEventsOnDropObject = false;
    Event<> eventOnDropObject;
    bool useEventToSetPlayer = false;
    eventParameters::eventToCallWithGameObject eventToSetPlayer;  ///< With the grabbing character.

    Ref<Collider> mainTrigger;

    float getObjectWeight() const { return objectUsesWeight ? objectWeight : 0; }
    float getExtraGrabDistance() const { return useExtraGrabDistance ? extraGrabDistance : 0; }

    void checkEventsOnGrabObject()
    {
        if (useEventsOnGrabObject) eventOnGrabObject();
    }

    void checkEventsOnDropObject()
    {
        if (useEventsOnDropObject) eventOnDropObject();
    }

    void checkEventToSetPlayer(Ref<SceneObject> newPlayer)
    {
        if (useEventToSetPlayer) eventToSetPlayer(newPlayer);
    }

    Ref<Collider> getMainTrigger() const { return mainTrigger; }
};

}
