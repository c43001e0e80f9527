#pragma once
#include "ui/localization/languageLocalizationManager.h"

namespace Torvane {

/// Translates the names, descriptions, places, rewards and steps of missions.
class missionLocalizationManager : public languageLocalizationManager {
public:
    static inline PerWorld<localizationTable> table;

    static std::string GetLocalizedValue(std::string_view key) { return table->GetLocalizedValue(key); }

    /// As above, but only while the language selector has translation on.
    static std::string translate(std::string_view text) { return table->translate(text); }

protected:
    localizationTable* classTable() override { return &*table; }
    void updateSystemElements() override;
};

}
