#pragma once
#include "save/stats/objectStatsInfo.h"

namespace Torvane {

class objectStatsSystem;

/// Knows the stats of a character's objects, for the crafting menu.
class objectsStatsSystem : public Component {
public:
    // Settings
    bool objectsStatsSystemEnabled = true;
    List<Ref<objectStatsInfoTemplateData>> objectStatsInfoTemplateDataList;
    List<Shared<objectStatsInfo>> objectStatsInfoList;

    // State
    List<Ref<objectStatsSystem>> objectStatsSystemList;

    void addObjectStatsSystem(Ref<objectStatsSystem> newObjectStatsSystem);

    /// Empty for an object that is not registered or has no template.
    List<Shared<objectStatInfo>> getStatsFromObjectByName(std::string_view objectName) const;
    bool objectCanBeUpgraded(std::string_view objectName) const { return findObjectStats(objectName) != nullptr; }
    const List<Ref<objectStatsInfoTemplateData>>& getObjectStatsInfoTemplateDataList() const
    {
        return objectStatsInfoTemplateDataList;
    }

    /// Objects' stats cannot be raised from here; this only lets such wiring exist.
    void increaseStat(std::string_view statName, float statExtraValue) {}

    void setObjectsStatsSystemEnabledState(bool state) { objectsStatsSystemEnabled = state; }
    void setObjectsStatsSystemEnabledStateFromEditor(bool state) { setObjectsStatsSystemEnabledState(state); }

private:
    Ref<objectStatsSystem> findObjectStats(std::string_view objectName) const;
};

}
