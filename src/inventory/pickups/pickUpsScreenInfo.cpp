#include "inventory/pickups/pickUpsScreenInfo.h"

#include "character/controller/playerController.h"
#include "ui/localization/UIElementsLocalizationManager.h"
#include "ui/localization/gameLanguageSelector.h"
#include "ui/localization/inventoryLocalizationManager.h"

namespace Torvane {

namespace {

/// A copy of a template line inside the panel, where the template stands.
Ref<RectTransform> copyLine(Ref<SceneObject> original, Ref<Transform> parent)
{
    const Ref<SceneObject> copy = instantiate(original, {.parent = parent});
    copy->setActive(true);
    copy->transform()->setLocalScale(Vec3::one);
    const auto rect = copy->getComponent<RectTransform>();
    if (const auto source = original->getComponent<RectTransform>())
        rect->setAnchoredPosition(source->anchoredPosition());
    return rect;
}

/// Characters, not bytes: an accented letter is one character of the line's width.
int characterCount(std::string_view text)
{
    int count = 0;
    for (const char byte : text)
        if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80) count++;
    return count;
}

void moveBy(Ref<RectTransform> rect, Vec2 offset)
{
    if (rect) rect->setAnchoredPosition(rect->anchoredPosition() + offset);
}

/// Where the count after an item's name starts (" x 2" in "Health Kit x 2"); npos when it has none.
size_t countAt(std::string_view item)
{
    const size_t times = item.rfind(" x ");
    const bool counted = times != std::string_view::npos && times + 3 < item.size() &&
                         item.find_first_not_of("0123456789", times + 3) == std::string_view::npos;
    return counted ? times : std::string_view::npos;
}

/// The item's name in the chosen language, and a count after it ("Health Kit x 2") as it is.
std::string translatedItem(std::string_view item)
{
    const size_t times = countAt(item);
    const bool counted = times != std::string_view::npos;
    const std::string_view name = counted ? item.substr(0, times) : item;
    return inventoryLocalizationManager::GetLocalizedValue(name) + std::string(counted ? item.substr(times) : "");
}

/// A line in the chosen language. The pickups say what they took in English, the item's name and what became of it
/// ("Rifle Picked", "Health Kit x 2 Stored"), or the name and the count alone ("Ammo Pistol x 36", "Health x 50"): a
/// line that the HUD's table does not hold whole takes the table's wording of the ending, with the item's name from
/// the inventory's, and a count alone the item's name from the inventory's.
std::string translatedLine(const std::string& info)
{
    if (!gameLanguageSelector::isCheckLanguageActive() || info.empty()) return info;
    if (std::string whole = UIElementsLocalizationManager::GetLocalizedValue(info); whole != info) return whole;

    for (const std::string_view ending : {" Picked", " Stored"}) {
        if (!info.ends_with(ending) || info.size() == ending.size()) continue;
        const std::string wordingKey = "-NAME-" + std::string(ending);
        const std::string wording = UIElementsLocalizationManager::GetLocalizedValue(wordingKey);
        if (wording == wordingKey) return info;
        return Strings::replace(wording, "-NAME-",
                                translatedItem(std::string_view(info).substr(0, info.size() - ending.size())));
    }
    return countAt(info) != std::string::npos ? translatedItem(info) : info;
}

}

bool pickUpsScreenInfo::canShowInfo() const
{
    if (usedByAI || !pickUpScreenInfoEnabled) return false;
    if (mainPlayerController && mainPlayerController->isPlayerMenuActive()) return false;
    return originalText && pickupsInfoParent;
}

Ref<RectTransform> pickUpsScreenInfo::addTextLine(const std::string& info, float offsetX)
{
    constexpr int charactersInTemplateWidth = 12;
    constexpr float widthPerExtraCharacter = 20;

    // Measured as it reads on the screen, which may be longer than the English.
    const std::string shown = translatedLine(info);
    const Ref<RectTransform> line = copyLine(originalText, pickupsInfoParent);
    const int length = characterCount(shown);
    if (adjustTextSizeDelta && length > charactersInTemplateWidth)
        line->setSizeDelta(line->sizeDelta() + Vec2{(length - charactersInTemplateWidth) * widthPerExtraCharacter, 0});

    moveBy(line, {offsetX, 0});
    if (adjustTextSizeDelta) moveBy(line, {textSizeDeltaOffsetMultiplier * line->sizeDelta().x * 0.5f, 0});
    if (const auto text = line->getComponent<Text>()) text->setText(shown);
    return line;
}

void pickUpsScreenInfo::recieveInfo(std::string info)
{
    if (!canShowInfo()) return;

    const Ref<RectTransform> line = addTextLine(info, horizontalOffset);
    float offset = 0;
    if (!textList.empty()) {
        const auto& last = *textList.last();
        offset = last.verticalOffset + (last.hasIcon ? verticalIconOffset : verticalDistance);
    }
    moveBy(line, {0, offset});

    const auto record = makeShared<pickupScreenInfo>();
    record->pickupText = line;
    record->verticalOffset = offset;
    record->infoHeight = verticalDistance;
    textList.add(record);
    elementsStored = true;
    lastTexTime = Time::now();
}

void pickUpsScreenInfo::recieveInfo(std::string info, Ref<Texture> infoIcon)
{
    if (!canShowInfo()) return;
    if (!useIconsEnabled || !originalIcon) {
        recieveInfo(info);
        return;
    }

    const Ref<RectTransform> line = addTextLine(info, horizontalOffset - (iconHeight + horizontalIconOffset));
    const float offset = textList.empty() ? 0 : textList.last()->verticalOffset + verticalIconOffset;
    moveBy(line, {0, offset});

    const Ref<RectTransform> icon = copyLine(originalIcon, pickupsInfoParent);
    moveBy(icon, {horizontalIconOffset, offset});
    if (const auto image = icon->getComponent<RawImage>(); image && infoIcon) image->setTexture(infoIcon);

    const auto record = makeShared<pickupScreenInfo>();
    record->pickupText = line;
    record->hasIcon = true;
    record->pickupIcon = icon;
    record->verticalOffset = offset;
    record->infoHeight = verticalIconOffset;
    textList.add(record);
    elementsStored = true;
    lastTexTime = Time::now();
}

void pickUpsScreenInfo::onPhysicsStep()
{
    if (!pickUpScreenInfoEnabled || !elementsStored || textList.empty()) return;
    if (Time::now() <= lastTexTime + durationTimerPerText) return;

    const auto oldest = textList.first();
    heightToRemove = oldest->infoHeight;
    if (textList.size() > 1 && textList[1]->hasIcon && !oldest->hasIcon) heightToRemove = verticalIconOffset;

    if (oldest->pickupText) destroy(oldest->pickupText->object());
    if (oldest->pickupIcon) destroy(oldest->pickupIcon->object());
    textList.removeAt(0);
    if (textList.empty()) elementsStored = false;

    for (const auto& line : textList) {
        line->verticalOffset -= heightToRemove;
        moveBy(line->pickupText, {0, -heightToRemove});
        moveBy(line->pickupIcon, {0, -heightToRemove});
    }
    lastTexTime = Time::now();
}

void pickUpsScreenInfo::setPickUpScreenInfoEnabledFromEditor(bool state)
{
    pickUpScreenInfoEnabled = state;
}

void pickUpsScreenInfo::addTextFromEditor()
{
    recieveInfo(textToAddFromEditor);
}

void pickUpsScreenInfo::addTextAndIconFromEditor()
{
    recieveInfo(textToAddFromEditor, nullptr);
}

}
