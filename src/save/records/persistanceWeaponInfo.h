#pragma once
#include "platform/gameplay.h"

// The records of the firearms and melee files. Members are stored in the order declared here.

namespace Torvane {

struct persistanceAttachmentInfo {
    bool attachmentEnabled = false;
    bool attachmentActive = false;
};

/// One attachment place of a weapon, with its attachments in order.
struct persistanceWeaponAttachmentPlaceInfo {
    bool attachmentPlaceEnabled = false;
    List<Shared<persistanceAttachmentInfo>> attachmentList;
};

/// One firearm of the character.
struct persistanceWeaponInfo {
    std::string Name;
    int index = 0;  ///< Its position in the weapons hub's list.
    bool isWeaponEnabled = false;
    bool isCurrentWeapon = false;
    int remainingAmmo = 0;  ///< The spare rounds plus a full clip.
    bool weaponUsesAttachment = false;
    List<Shared<persistanceWeaponAttachmentPlaceInfo>> weaponAttachmentPlaceList;
};

struct persistanceWeaponListByPlayerInfo {
    int playerID = 0;
    List<Shared<persistanceWeaponInfo>> weaponList;
};

struct persistanceWeaponListBySaveSlotInfo {
    int saveNumber = 0;
    List<Shared<persistanceWeaponListByPlayerInfo>> playerWeaponList;
};

// A file of attachments alone has this shape; nothing writes one yet.

struct persistanceAttachmentWeaponInfo {
    bool attachmentEnabled = false;
    bool attachmentActive = false;
};

struct persistanceAttachmentWeaponPlaceInfo {
    bool attachmentPlaceEnabled = false;
    List<Shared<persistanceAttachmentWeaponInfo>> attachmentWeaponList;
};

struct persistanceAttachmentWeaponListByPlayerInfo {
    int playerID = 0;
    List<Shared<persistanceAttachmentWeaponPlaceInfo>> attachmentWeaponPlaceList;
};

struct persistanceWeaponAttachmentListBySaveSlotInfo {
    int saveNumber = 0;
    List<Shared<persistanceAttachmentWeaponListByPlayerInfo>> playerAttachmentWeaponList;
};

/// One entry of the melee roster.
struct persistanceMeleeInfo {
    int weaponActiveIndex = 0;  ///< Its position in the roster's list of usable weapons.
    bool isCurrentWeapon = false;
};

/// One player's melee roster.
struct persistanceMeleeWeaponInfo {
    int playerID = 0;
    List<Shared<persistanceMeleeInfo>> meleeList;
};

struct persistanceMeleeWeaponListBySaveSlotInfo {
    int saveNumber = 0;
    List<Shared<persistanceMeleeWeaponInfo>> meleeWeaponList;
};

}
