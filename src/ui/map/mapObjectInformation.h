#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Puts its object on the map, and perhaps marks it on the screen.
class mapObjectInformation : public Component {
public:
    std::string typeName;
    bool callEventWhenPointReached = false;
    Event<> pointReachedEvent;

    void checkPointReachedEvent()
    {
        if (callEventWhenPointReached) pointReachedEvent();
    }

    // TODO(ui): take the icon off the map
    void removeMapObject() {}

    // TODO(ui): put the object on the map again with that icon type
    void addMapObject(std::string mapIconType) { typeName = mapIconType; }
    // TODO(ui): put the icon on the map again
    void createMapIconInfo() {}
};

}
