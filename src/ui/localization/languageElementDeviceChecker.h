#pragma once
#include "ui/localization/languageElementChecker.h"

namespace Torvane {

class deviceStringAction;

/// Gives a device its name (`textContent`) and its action (`extraTextContent`) in each language.
class languageElementDeviceChecker : public languageElementChecker {
public:
    Ref<deviceStringAction> mainDeviceStringAction;

    using languageElementChecker::updateLanguageOnElement;
    void updateLanguageOnElement(std::string currentLanguage) override;
};

}
