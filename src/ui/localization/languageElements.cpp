/*
 * Puts texts in the current language, either from the table of interface texts or from a list kept
 * on the element. A call without a language asks `TVN_Utils` for the current one and goes on to
 * the virtual overload. There the interface element finds its widget, settles its key, translates
 * and shows the result, in that order, since the key may have to come from the widget before a
 * translation replaces it.
 */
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
        // é is 0xC3 0xA9 and becomes 0xC3 0x89, É. 0xB7 is left out because it is the division
        // sign, and 0xBF because the capital of ÿ does not follow 0xC3.
        const bool isSmallLetter = code >= 0xA0 && code <= 0xBE && code != 0xB7;
        if (capitals[at - 1] == '\xC3' && isSmallLetter) capitals[at] = static_cast<char>(code - 0x20);
    }
    return capitals;
}

/// Each line by itself.
std::string translateLines(std::string_view text)
{
    List<std::string> lines;
    for (const std::string& line : Strings::split(text, '\n'))
        lines.add(UIElementsLocalizationManager::GetLocalizedValue(line));
    return Strings::join(lines, "\n");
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
    // A language that the list lacks leaves the device's name and action as they were.
    if (!texts) return;

    mainDeviceStringAction->deviceName = texts->textContent;
    mainDeviceStringAction->setDeviceAction(texts->extraTextContent);
}

void languageCheckerUIElement::updateLanguageOnElement(std::string currentLanguage)
{
    if (!findText()) return;
    if (checkEmptyKey) settleKey();

    if (useLanguageLocalizationManager) {
        const std::string text = translateLines(localizationKey);
        showText(setFullTextWithCapsEnabled ? toCapitals(text) : text);
    } else {
        const auto texts = findLanguageInfo(currentLanguage);
        if (!texts) return;
        // A text from the element's own list is shown whole, with neither the split into lines nor
        // the capitals.
        showText(texts->textContent);
    }
    if (showDebugPrint) Log::info("{} {}", currentLanguage, shownText());
}

void languageCheckerUIElement::showKeyed(const Ref<Text>& text, std::string_view key)
{
    text->setText(key);
    const Ref<languageCheckerUIElement> checker = text->getComponent<languageCheckerUIElement>();
    if (!checker) return;
    checker->localizationKey = key;
    // Marks even an empty key as settled, so that `settleKey` does not look for another in the
    // widget.
    checker->localizationKeyAssigned = true;
    checker->updateLanguageOnElement();
}

/// Only once: later on, the widget shows a translation.
void languageCheckerUIElement::settleKey()
{
    // A key from the settings wins over the widget's text. A widget that is empty at first keeps
    // an empty key, since the flag is set either way.
    if (!localizationKeyAssigned && localizationKey.empty()) localizationKey = shownText();
    localizationKeyAssigned = true;

    if (showDebugPrint) Log::info("{} {} {}", toText(localizationKeyAssigned), localizationKey, shownText());
}

bool languageCheckerUIElement::findText()
{
    if (!mainText) mainText = getComponentInChildren<Text>();
    if (!mainText && !mainTextMesh) mainTextMesh = getComponentInChildren<TextMesh>();
    return mainText || mainTextMesh;
}

std::string languageCheckerUIElement::shownText() const
{
    // Relies on `findText` having returned true: without a `mainText`, there must be a mesh.
    return mainText ? mainText->text() : mainTextMesh->text();
}

void languageCheckerUIElement::showText(std::string_view text)
{
    if (mainText)
        mainText->setText(text);
    else
        mainTextMesh->setText(text);
}

}
