#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// The base of components that change their content with the language. The selector reaches inactive ones too.
class languageElementChecker : public Component {
public:
    struct UIElementLanguageInfo {
        std::string language;
        std::string textContent;
        std::string extraTextContent;
    };

    List<Shared<UIElementLanguageInfo>> UIElementLanguageInfoList;

    /// For the current language.
    virtual void updateLanguageOnElement();
    virtual void updateLanguageOnElement(std::string currentLanguage) {}

protected:
    Shared<UIElementLanguageInfo> findLanguageInfo(std::string_view language) const;
};

}
