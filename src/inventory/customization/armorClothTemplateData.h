#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// One effect of an armor or cloth piece, or of a full set: a stat raised or switched, a skill unlocked, a damage
/// type changed, an ability switched on, remote events sent.
struct armorClothStatsInfo {
    std::string Name;  ///< The stat, for stat effects.
    bool statIsAmount = true;  ///< A numeric stat; off: a true/false stat.
    float statAmount = 0;
    bool useStatMultiplier = false;  ///< Add the stat's value times the distance of `statAmount` from 1.
    bool useRandomRange = false;
    Vec2 randomRange;  ///< Lowest and highest amount, both included, rounded to a whole number.
    bool newBoolState = false;
    bool activateAbility = false;
    std::string abilityToActivateName;
    bool unlockSkill = false;
    std::string skillNameToUnlock;
    bool setDamageTypeState = false;
    std::string damageTypeName;
    bool damageTypeState = false;
    bool increaseDamageType = false;
    float extraDamageType = 0;
    bool setObtainHealthOnDamageType = false;
    bool obtainHealthOnDamageType = false;
    bool useRemoteEvent = false;
    List<std::string> remoteEventNameListOnEquip;
    List<std::string> remoteEventNameListOnUnequip;
};

/// What one piece grants while it is worn.
class armorClothPieceTemplate : public Asset {
public:
    std::string Name;  ///< The piece's inventory object name.
    std::string fullSetName;  ///< For the reader only.
    int ID = 0;
    List<Shared<armorClothStatsInfo>> armorClothStatsInfoList;
};

/// Every piece's effects.
class armorClothPieceTemplateData : public Asset {
public:
    std::string Name;
    int ID = 0;
    List<Ref<armorClothPieceTemplate>> armorClothPieceTemplateList;
};

/// A full set: its bonus is added while every piece of it is worn.
class fullArmorClothTemplate : public Asset {
public:
    std::string Name;
    int ID = 0;
    List<std::string> fullArmorPiecesList;
    List<Shared<armorClothStatsInfo>> armorClothStatsInfoList;  ///< The set's bonus.
};

/// Every full set, the first complete one in this order giving its bonus.
class fullArmorClothTemplateData : public Asset {
public:
    std::string Name;
    int ID = 0;
    List<Ref<fullArmorClothTemplate>> fullArmorClothTemplateList;
};

}
