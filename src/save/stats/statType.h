#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// Receives a stat's notifications in place of the stat's event lists.
class statType : public Component {
public:
    virtual void eventToInitializeStat(float newValue) {}
    virtual void eventToIncreaseStat(float newValue) {}
    virtual void eventToUseStat(float newValue) {}
    virtual void eventToAddAmount(float newValue) {}
    virtual void eventToInitializeBoolStat(bool newValue) {}
    virtual void eventToActivateBoolStat(bool newValue) {}
    virtual void eventToInitializeStatOnComponent() {}
    virtual void eventToInitializeBoolStatOnComponent() {}

    /// Takes a new amount without calling back; wire a stat's update event to it.
    virtual void updateStatAmountWithoutUpdatingStatManager(int statId, float amount) {}
};

/// Mirrors a stat as a whole number.
class generalStatComponent : public statType {
public:
    int currentStatAmount = 0;

    void eventToInitializeStat(float newValue) override { currentStatAmount = static_cast<int>(newValue); }
    void eventToIncreaseStat(float newValue) override { currentStatAmount += static_cast<int>(newValue); }
    void eventToUseStat(float newValue) override { currentStatAmount -= static_cast<int>(newValue); }
    void eventToAddAmount(float newValue) override { eventToIncreaseStat(newValue); }
    void updateStatAmountWithoutUpdatingStatManager(int statId, float amount) override
    {
        eventToInitializeStat(amount);
    }
};

/// A character's persuasion, as a whole number.
class persuasionSystem : public statType {
public:
    int currentPersuasionAmount = 0;

    void eventToInitializeStat(float newValue) override { currentPersuasionAmount = static_cast<int>(newValue); }
    void eventToIncreaseStat(float newValue) override { currentPersuasionAmount += static_cast<int>(newValue); }
    void eventToUseStat(float newValue) override { currentPersuasionAmount -= static_cast<int>(newValue); }
    void eventToAddAmount(float newValue) override { eventToIncreaseStat(newValue); }
};

/// Mirrors a stat of either kind as it is; a starting point for new stat types.
class templateStatTypeComponent : public statType {
public:
    float currentStatAmount = 0;
    bool currentStateBoolValue = false;

    void eventToInitializeStat(float newValue) override { currentStatAmount = newValue; }
    void eventToIncreaseStat(float newValue) override { currentStatAmount += newValue; }
    void eventToUseStat(float newValue) override { currentStatAmount -= newValue; }
    void eventToAddAmount(float newValue) override { currentStatAmount += newValue; }
    void eventToInitializeBoolStat(bool newValue) override { currentStateBoolValue = newValue; }
    void eventToActivateBoolStat(bool newValue) override { currentStateBoolValue = newValue; }
    void updateStatAmountWithoutUpdatingStatManager(int statId, float amount) override { currentStatAmount = amount; }
};

}
