/*
 * Declares the pickup kind that offers a named attachment for a named weapon; its check keeps the
 * weapons manager it asked.
 */
#pragma once
#include "inventory/pickups/pickupType.h"

namespace Torvane {

class playerWeaponsManager;

/// An attachment for a weapon the player carries.
class weaponAttachmentPickup : public pickupType {
public:
    std::string weaponName;
    std::string attachmentName;
    Ref<playerWeaponsManager> weaponsManager;

    void setAttachmentName(std::string newName) { attachmentName = newName; }

    bool checkIfCanBePicked() override;
    void confirmTakePickup() override;
};

}
