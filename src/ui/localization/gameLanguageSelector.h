#pragma once
#include "core/events/eventParameters.h"

namespace Torvane {

/// Holds the scene's language, and on a change has the tables read again and the texts on screen refreshed.
class gameLanguageSelector : public Component {
public:
    // Settings
    bool languageSelectionEnabled = true;
    List<std::string> languageNameList;  ///< Named as the tables' columns are.
    std::string currentLanguage = "English";
    bool updateElementsOnLanguageChange = true;
    bool checkLanguageActive = true;  ///< Whether gameplay translates its texts at all.
    bool showDebugPrint = false;

    // Settings: offering the device's language, shortly after the start
    bool checkSystemLanguageOnStart = false;
    eventParameters::eventToCallWithString eventOnLanguageCheckAtStart;
    bool updateUIDropDownOnLanguageOnStart = false;
    Ref<Dropdown> languageDropDown;

    // State
    bool languageUpdatedBySettings = false;
    /// `checkLanguageActive` of the last selector to be created.
    static inline PerWorld<bool> checkLanguageActiveValue;

    static bool isCheckLanguageActive() { return *checkLanguageActiveValue; }

    /// Changes the language, and everything that shows it.
    void setGameLanguage(std::string languageSelected);
    void updateLocalizationFile();

    // Plain access, with no refresh
    void setCurrentLanguage(std::string language) { currentLanguage = language; }
    std::string getCurrentLanguage() const { return currentLanguage; }
    void setCurrentLanguageFromEditor(std::string language) { currentLanguage = language; }

    // The languages on offer
    const List<std::string>& getCurrentLanguageList() const { return languageNameList; }
    void addLanguage(std::string newName) { languageNameList.addOnce(newName); }
    void removeLanguage(std::string newName) { languageNameList.remove(newName); }
    void setNewLanguageList(const List<std::string>& newNameList) { languageNameList = newNameList; }
    void updateLanguageDropDown();

protected:
    void onCreate() override;
    void onStart() override;

private:
    Routine offerSystemLanguage();
    void selectInDropDown(const std::string& language);
};

}
