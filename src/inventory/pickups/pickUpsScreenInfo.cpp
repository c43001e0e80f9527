#include "inventory/pickups/pickUpsScreenInfo.h"

#include "character/controller/playerController.h"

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

void moveBy(Ref<RectTransform> rect, Vec2 offset)
{
    if (rect) rect->setAnchoredPosition(rect->anchoredPosition() + offset);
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

    const Ref<RectTransform> line = copyLine(originalText, pickupsInfoParent);
    const int length = static_cast<int>(info.size());
    if (adjustTextSizeDelta && length > charactersInTemplateWidth)
        line->setSizeDelta(line->sizeDelta() + Vec2{(length - charactersInTemplateWidth) * widthPerExtraCharacter, 0});

    moveBy(line, {offsetX, 0});
    if (adjustTextSizeDelta) moveBy(line, {textSizeDeltaOffsetMultiplier * line->sizeDelta().x * 0.5f, 0});
    if (const auto text = line->getComponent<Text>()) text->setText(info);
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
