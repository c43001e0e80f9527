#include "core/utilities/TVN_Utils.h"
#include "devices/interaction/deviceStringAction.h"
#include "ui/localization/UIElementsLocalizationManager.h"
#include "ui/localization/languageCheckerUIElement.h"
#include "ui/localization/languageElementDeviceChecker.h"

namespace Torvane {

namespace {

/// Also the accented letters from à to þ: in UTF-8 they follow 0xC3, and lie 0x20 above their capitals.
std::string toCapitals(std::string_view text)
{
    std::string capitals = Strings::upper(text);
    for (size_t at = 1; at < capitals.size(); ++at) {
        const auto code = static_cast<unsigned char>(capitals[at]);
        const bool isSmallLetter = code >= 0xA0 && code <= 0xBE && code != 0xB7;
        if (capitals[at - 1] == '\xC3' && isSmallLetter) capitals[at] = static_cast<char>(code - 0x20);
    }
    return capitals;
}

}

void languageElementChecker::updateLanguageOnElement()
{
    updateLanguageOnElement(TVN_Utils::getCurrentLanguage());
}

Shared<languageElementChecker::UIElementLanguageInfo>
languageElementChecker::findLanguageInfo(std::string_view language) const
{
    return UIElementLanguageInfoList.find([&](const auto& entry) { return entry->language == language; });
}

void languageElementDeviceChecker::updateLanguageOnElement(std::string currentLanguage)
{
    const auto texts = findLanguageInfo(currentLanguage);
    if (!texts) return;

    mainDeviceStringAction->deviceName = texts->textContent;
    mainDeviceStringAction->setDeviceAction(texts->extraTextContent);
}

void languageCheckerUIElement::updateLanguageOnElement(std::string currentLanguage)
{
    if (!mainText) mainText = getComponentInChildren<Text>();
    if (!mainText) return;
    if (checkEmptyKey) settleKey();

    if (useLanguageLocalizationManager) {
        const std::string text = UIElementsLocalizationManager::GetLocalizedValue(localizationKey);
        mainText->setText(setFullTextWithCapsEnabled ? toCapitals(text) : text);
    } else {
        const auto texts = findLanguageInfo(currentLanguage);
        if (!texts) return;
        mainText->setText(texts->textContent);
    }
    if (showDebugPrint) Log::info("{} {}", currentLanguage, mainText->text());
}

/// Only once: later on, the widget shows a translation.
void languageCheckerUIElement::settleKey()
{
    if (!localizationKeyAssigned && localizationKey.empty()) localizationKey = mainText->text();
    localizationKeyAssigned = true;

    if (showDebugPrint) Log::info("{} {} {}", toText(localizationKeyAssigned), localizationKey, mainText->text());
}

}
