#pragma once
#include "inventory/pickups/pickupType.h"

namespace Torvane {

/// Changes the finder's stats, or is stored.
class generalPickup : public pickupType {
public:
    /// One stat to change.
    struct statInfo {
        std::string Name;
        float amountToAdd = 0;
        bool useRemoteEvent = false;
        List<std::string> remoteEventList;
    };

    List<Shared<statInfo>> statInfoList;
    std::string pickupName;

    void setConsumableName(std::string newName) { pickupName = newName; }

    bool checkIfCanBePicked() override;
    void confirmTakePickup() override;
};

}
