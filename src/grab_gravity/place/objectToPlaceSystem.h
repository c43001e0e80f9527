#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class putObjectSystem;

/// The name by which sockets know an object. Every grabbing tool tells it when the object is taken and let go, so that
/// a socket that holds the object lets it out.
class objectToPlaceSystem : public Component {
public:
    bool objectToPlacedEnabled = true;  ///< Off once a socket keeps the object for good.
    bool objectCanCallPlacedEvent = true;
    bool objectCanCallRemovedEvent = true;
    std::string objectName;  ///< Matched exactly, letter case included.

    // State
    Ref<putObjectSystem> currentPutObjectSystem;  ///< The socket that holds it.
    bool objectInGrabbedState = false;
    bool objectPlaced = false;

    void setObjectInGrabbedState(bool state);

    const std::string& getObjectName() const { return objectName; }
    bool isObjectInGrabbedState() const { return objectInGrabbedState; }
    bool canObjectCanCallPlacedEvent() const { return objectCanCallPlacedEvent; }
    bool canObjectCanCallRemovedEvent() const { return objectCanCallRemovedEvent; }

    void assignPutObjectSystem(Ref<putObjectSystem> newSocket) { currentPutObjectSystem = newSocket; }
    void setObjectPlaceState(bool state) { objectPlaced = state; }
    void setObjectToPlacedEnabledState(bool state) { objectToPlacedEnabled = state; }
};

}
