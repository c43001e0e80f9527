#pragma once
#include "core/events/eventParameters.h"

namespace Torvane {

class objectStatsInfoTemplate;

/// The named stats of something that a character owns. Events hand the values to the components that use them, and
/// collect them again before a save.
class objectStatsSystem : public Component {
public:
    struct statInfo {
        std::string Name;
        bool statIsAmount = true;
        float currentFloatValue = 0;
        eventParameters::eventToCallWithAmount eventToInitializeFloatStat;
        Event<> eventToGetFloatStat;  ///< Its listener answers by calling `setCurrentFloatValueToSave`.
        bool currentBoolState = false;
        eventParameters::eventToCallWithBool eventToInitializeBoolStat;
        Event<> eventToGetBoolStat;  ///< Its listener answers by calling `setCurrentBoolValueToSave`.
    };

    // Settings
    std::string objectName;  ///< The inventory object's name.
    bool useStats = false;
    float loadStatsDelay = 0;  ///< Seconds of game time.
    List<Shared<statInfo>> statInfoList;
    bool showDebugPrint = false;
    Ref<objectStatsInfoTemplate> mainObjectStatsInfoTemplate;

    // State
    bool characterLocated = false;
    Ref<SceneObject> mainCharacterGameObject;
    std::string currentStatNameToCheck;  ///< The stat whose value is expected next.

    // The owner
    void addObjectStatsToMainManager();
    void checkMainCharacterGameObject();
    void setMainCharacterGameObject(Ref<SceneObject> newObject) { mainCharacterGameObject = newObject; }

    /// Fires each stat's initialising event with its value. Elements on scene hand their stats out the same way.
    static void handOutStats(const List<Shared<statInfo>>& stats);
    /// Fires each stat's collecting event, naming the stat whose answer is expected.
    static void collectStats(const List<Shared<statInfo>>& stats, std::string& currentStatName);

    /// For subclasses that can find the owner by themselves; they store it in `mainCharacterGameObject`.
    virtual void getMainCharacterGameObject() {}

    // Handing the values out
    void checkStatsStateOnLoad();
    void setStatsOnLoadWithDelay() { startRoutine(setStatsOnLoadAfterDelay()); }
    void setStatsOnLoad();

    // Collecting them
    void checkEventOnStatsSave();
    void setCurrentStatNameToSave(std::string newValue) { currentStatNameToCheck = std::move(newValue); }
    void setCurrentFloatValueToSave(float newValue);
    void setCurrentBoolValueToSave(bool newValue);

private:
    Routine setStatsOnLoadAfterDelay();
    Shared<statInfo> expectedStat() const;
};

/// The stats of a melee weapon, whose owner is whoever carries it.
class objectStatsSystemOnMeleeWeapons : public objectStatsSystem {
public:
    void getMainCharacterGameObject() override;
};

}
