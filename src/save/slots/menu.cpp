/*
 * Builds the save menu's slots, fills them from the index, and keeps track of which one is chosen
 * and what may be done with it. A slot's position in saveGameListElements is its save number,
 * which ties together the widgets, the index records and the picture files, so the order of
 * building matters. Opening the menu refreshes the slots through loadStates; pressing one goes
 * through getSaveButtonSelected to changeButtonsColor, which sets the permissions along with the
 * colours. The indicator shown while saving is separate and runs either as a clip or as a fading
 * panel.
 */
#include "core/startup/gameManager.h"
#include "platform/storage/Journals.h"
#include "platform/ui/controls/Button.h"
#include "save/slots/saveGameSystem.h"
#include "ui/localization/UIElementsLocalizationManager.h"

namespace Torvane {

namespace {

void setText(Ref<Text> text, std::string_view value)
{
    if (text) text->setText(value);
}

// The colour goes to the Graphic beside the button; without one the button keeps its look.
void setButtonColor(Ref<Button> button, Color color)
{
    if (!button) return;
    if (const auto graphic = button->getComponent<Graphic>()) graphic->setColor(color);
}

std::string translated(std::string_view text)
{
    return UIElementsLocalizationManager::translate(text);
}

/// "Save 3": the number takes the place of the dash that an empty slot shows after the same word.
std::string slotNumberText(int number)
{
    // "Save -" loses its dash and keeps the space, so 3 gives "Save 3". A translation that does
    // not end in a dash gets a space instead, so that the number never touches the word.
    std::string label = translated("Save -");
    if (label.ends_with('-'))
        label.pop_back();
    else
        label += ' ';
    return label + std::to_string(number);
}

// Hours, minutes and seconds of two digits each: 93784 seconds are 26 h 3 min 4 s and show as
// "02:03:04".
std::string playTimeText(float seconds)
{
    // A damaged record's time, not a number or beyond any game's length, shows as none.
    constexpr float longest = 1e12f;
    // The range is settled before the conversion, because turning a float that is NaN or too large
    // for int64_t into one is undefined in C++. Negative times become 0.
    const float shown = std::isfinite(seconds) ? std::clamp(seconds, 0.0f, longest) : 0;
    const int64_t whole = static_cast<int64_t>(shown);
    const int64_t hours = (whole / 3600) % 24;  // Whole days are dropped.
    return fmt::format("{:02}:{:02}:{:02}", hours, (whole / 60) % 60, whole % 60);
}

}

// Building the slots

void saveGameSystem::buildSaveSlots()
{
    // The order fixes the save numbers: visible slots, then checkpoints, then the automatic load
    // slot. With 3 visible and 2 checkpoint slots they are 0 to 2, 3 to 4, and 5. Changing either
    // amount shifts the numbers after it, and saves already in the index keep their old ones.
    const int visibleSlots = gameManagerComponent ? std::max(gameManagerComponent->slotBySaveStation, 1) : 1;

    Ref<saveGameSlot> templateSlot;
    if (saveGameList) {
        if (saveMenu) saveMenu->setActive(true);
        templateSlot = saveGameList->getComponentInChildren<saveGameSlot>(Inactive::include);
    }
    // The slot found in the scene serves twice: it is slot 0 itself and the model for the others,
    // which is why the next loop starts at 1.
    slotPrefab = templateSlot ? templateSlot->object() : nullptr;
    saveGameListElements.add(templateSlot ? share(templateSlot->buttonInfo) : makeShared<buttonInfo>());

    for (int index = 1; index < visibleSlots; ++index) addSaveSlot(index);
    for (int index = 0; index < checkpointSlotsAmount; ++index) {
        addSaveSlot(saveGameListElements.size());
        // addSaveSlot appends exactly one entry on each of its paths, with or without a menu, so
        // last() is the slot just made.
        buttonInfo& slot = *saveGameListElements.last();
        slot.isCheckpointSave = true;
        if (slot.slotGameObject) slot.slotGameObject->setActive(false);
    }
    addSaveSlot(saveGameListElements.size());
    buttonInfo& autoLoad = *saveGameListElements.last();
    autoLoad.usedForAutoLoadSave = true;
    // Stays hidden for good as far as the menu goes: loadStates leaves out the slot with this flag
    // when it shows checkpoints.
    if (autoLoad.slotGameObject) autoLoad.slotGameObject->setActive(false);

    if (scrollBar) resetScroll(scrollBar);
    if (saveMenu) saveMenu->setActive(false);
}

// The index serves only for the object's name, where 1 becomes "Save Game Slot 2"; the slot's real
// number is its place at the end of the list, so callers must add slots in order.
void saveGameSystem::addSaveSlot(int index)
{
    // Without a menu the slots still exist, so that checkpoints and level changes can be saved.
    if (!slotPrefab) {
        saveGameListElements.add(makeShared<buttonInfo>());
        return;
    }

    const Ref<Transform> place = slotPrefab->transform();
    const Ref<SceneObject> slotObject = instantiate(slotPrefab, place->position(), place->rotation(), place->parent());
    slotObject->transform()->setLocalScale(Vec3::one);
    slotObject->setName("Save Game Slot " + std::to_string(index + 1));
    // Where a gamepad and the arrow keys start is the first slot alone.
    if (const Ref<Button> button = slotObject->getComponent<Button>()) button->firstSelected = false;
    const auto slot = slotObject->getComponent<saveGameSlot>();
    // A copy without the slot component still gets a blank entry, or the numbers of the slots
    // after it would move down by one.
    saveGameListElements.add(slot ? share(slot->buttonInfo) : makeShared<buttonInfo>());
}

// Filling them

void saveGameSystem::setEmptySlotTexts(buttonInfo& slot)
{
    if (slot.icon) slot.icon->setTexture(nullptr);
    setText(slot.chapterName, translated("Chapter -"));
    setText(slot.saveNumber, translated("Save -"));
    setText(slot.playTime, "--:--:--");
    setText(slot.saveDate, "--/--/--");
    setText(slot.saveHour, "--:--");
}

// Fills the slots that have a record and then gives the rest their empty texts. A record whose
// saveNumber has no slot, say 9 in a list of 6, matches nothing and is simply not shown.
void saveGameSystem::loadStates()
{
    List<bool> filled;
    filled.resize(saveGameListElements.size());
    const auto& slots = indexList();

    for (int index = 0; index < saveGameListElements.size(); ++index) {
        buttonInfo& button = *saveGameListElements[index];
        for (const auto& slot : slots) {
            if (slot->saveNumber != index) continue;
            updateSaveSlotContent(index, slot);
            button.infoAdded = true;
            filled[index] = true;
            // Checkpoint slots are hidden when built and appear here once they have a save; the
            // record and the slot must both be free of the automatic load flag.
            if (slot->isCheckpointSave && !slot->usedForAutoLoadSave && button.slotGameObject &&
                !button.usedForAutoLoadSave)
                button.slotGameObject->setActive(true);
        }
    }
    for (int index = 0; index < saveGameListElements.size(); ++index)
        if (!filled[index]) setEmptySlotTexts(*saveGameListElements[index]);
    // -1 stands for no failed save, so a message about an earlier failure goes away when the slots
    // are refreshed.
    updateSaveNotice(-1);
}

// A failed save goes before the general message about the folder, as it names the slot: number 2
// is shown as "Save 3". With neither to report, the text is emptied and its object switched off.
void saveGameSystem::updateSaveNotice(int failedSaveNumber)
{
    std::string notice;
    if (failedSaveNumber >= 0)
        notice = slotNumberText(failedSaveNumber + 1) + ": " + translated("not saved, the slot keeps its earlier save");
    else if (!currentSaveDataPath.empty() && Journals::isHeldBack(currentSaveDataPath))
        notice = translated("The save folder cannot be written, so the game cannot be saved.");
    setText(saveNotice, notice);
    if (saveNotice) saveNotice->object()->setActive(!notice.empty());
}

void saveGameSystem::updateSaveSlotContent(int saveSlotIndex, Shared<saveStationInfo> saveInfo)
{
    if (!saveGameListElements.hasIndex(saveSlotIndex) || !saveInfo) return;
    buttonInfo& slot = *saveGameListElements[saveSlotIndex];

    if (gameManagerComponent && gameManagerComponent->saveCameraCapture && slot.icon) {
        slot.icon->object()->setActive(true);
        if (const auto file = Files::read(capturePath(saveSlotIndex))) {
            const auto bytes = std::span(reinterpret_cast<const uint8_t*>(file->data()), file->size());
            if (const Ref<Texture> picture = Texture::decode(bytes)) {
                picture->setFilter(Texture::Filter::trilinear);
                // The old picture is fetched before the new one replaces it, and destroyed only if
                // it is listed in slotPictures, that is, decoded here. A texture that the scene
                // itself put on the icon is left alone.
                const Ref<Texture> previous = slot.icon->texture();
                if (previous && slotPictures.remove(previous)) destroy(previous);
                slotPictures.add(picture);
                slot.icon->setTexture(picture);
            } else {
                Log::warning("WARNING: the picture of slot {} in {} cannot be read; the slot shows none", saveSlotIndex,
                             capturePath(saveSlotIndex));
            }
        }
    }

    // Stored in English, as the scene names it; shown in the language chosen, as the scene's own signs are.
    setText(slot.chapterName, translated(saveInfo->chapterNumberAndName));
    setText(slot.playTime, playTimeText(saveInfo->playTime));
    setText(slot.saveNumber, slotNumberText(saveSlotIndex + 1));
    setText(slot.saveDate, saveInfo->saveDate.format("dd/MM/yy"));
    setText(slot.saveHour, saveInfo->saveDate.format("HH:mm"));
}

// Choosing

void saveGameSystem::getSaveButtonSelected(Ref<Button> button)
{
    // The test for a null button keeps such a call from matching a slot whose own button is not
    // set.
    currentButtonIndex = saveGameListElements.findIndex(
        [&](const Shared<buttonInfo>& slot) { return button && slot->button == button; });
    currentButton = currentButtonIndex >= 0 ? button : nullptr;
    if (currentButtonIndex < 0) {
        deselectSlot();
        return;
    }

    const buttonInfo& slot = *saveGameListElements[currentButtonIndex];
    // An empty slot can only be saved to. A filled checkpoint slot can be loaded, never saved to
    // from here, and deleted only if the setting allows it.
    const bool load = slot.infoAdded;
    const bool save = !slot.isCheckpointSave;
    const bool deleting = slot.infoAdded && (!slot.isCheckpointSave || checkpointSlotCanBeDeletedEnabled);
    changeButtonsColor(true, save, load, deleting);
}

void saveGameSystem::deselectSlot()
{
    const bool slotChosen = false;
    const bool canSaveThere = false;
    const bool canLoadThere = false;
    const bool canDeleteThere = false;
    changeButtonsColor(slotChosen, canSaveThere, canLoadThere, canDeleteThere);
}

// The colours only show what is allowed; the flags set here decide it, as loadGame and deleteGame
// return at once without theirs. Passing false for state also forgets the chosen slot.
void saveGameSystem::changeButtonsColor(bool state, bool save, bool load, bool delete_)
{
    setButtonColor(saveButton, save ? originalColor : disableButtonsColor);
    setButtonColor(loadButton, load ? originalColor : disableButtonsColor);
    setButtonColor(deleteButton, delete_ ? originalColor : disableButtonsColor);
    canSave = save;
    canLoad = load;
    canDelete = delete_;
    if (!state) {
        currentButton = nullptr;
        currentButtonIndex = -1;
    }
}

// Opening and closing

void saveGameSystem::activateSaveStation()
{
    if (!initialized) startGameSystem();
    // One call opens and the next closes, so the state is kept in usingSaveStation and must not be
    // changed without the menu.
    usingSaveStation = !usingSaveStation;

    // Null without a clip or a name for it; the station then opens and closes without moving.
    ClipState* animation =
        stationAnimation && !animationName.empty() ? &stationAnimation->state(animationName) : nullptr;
    if (usingSaveStation) {
        // The slots are filled before the menu appears, so that it does not show old contents.
        loadStates();
        if (saveMenu) saveMenu->setActive(true);
        if (animation) {
            animation->speed = 1;
            stationAnimation->play(animationName);
        }
        if (scrollBar) resetScroll(scrollBar);
    } else {
        if (saveMenu) saveMenu->setActive(false);
        if (animation) {
            // Closing plays the opening clip backwards. The time has to be put at the end as well,
            // since a negative speed from 0 has nothing to run through.
            animation->speed = -1;
            animation->time = animation->length();
            stationAnimation->play(animationName);
        }
        deselectSlot();
    }
}

void saveGameSystem::openSaveGameMenu()
{
    if (!initialized) startGameSystem();
    loadStates();
    deselectSlot();
    // The pose is taken anew, because the one recorded at start-up is out of date if the transform
    // has moved since.
    setSaveGameTransformInfo(saveStationPosition, true);
    if (scrollBar) resetScroll(scrollBar);
}

void saveGameSystem::resetScroll(Ref<Scrollbar> scrollBarToReset)
{
    startRoutine(resetScrollRoutine(scrollBarToReset));
}

// The bar is passed by value, since a coroutine keeps a reference parameter only as a reference,
// which could be dead after the first wait.
Routine saveGameSystem::resetScrollRoutine(Ref<Scrollbar> scrollBarToReset)
{
    // The layout places the slots during these frames.
    co_await Wait::endOfFrame();
    co_await Wait::endOfFrame();
    // Tested after the waits, because the bar may have gone in the meantime.
    if (scrollBarToReset) scrollBarToReset->setValue(1);
}

// The saving indicator

void saveGameSystem::playSavingGameAnimation()
{
    if (useCanvasGroupOnShowSavingGamePanel) {
        if (savingIcon) restart(savingPanelRoutine, showSavingGamePanelInfo());
        return;
    }
    if (!savingGameAnimation || savingGameAnimationName.empty()) return;
    // Stopped first, so that a clip still running from the save before starts over.
    savingGameAnimation->stop();
    savingGameAnimation->state(savingGameAnimationName).speed = animationSpeed;
    savingGameAnimation->play(savingGameAnimationName);
}

Routine saveGameSystem::showSavingGamePanelInfo()
{
    const Ref<CanvasGroup> group = savingIcon ? savingIcon->getComponent<CanvasGroup>() : nullptr;
    if (!group) {
        co_await Wait::nextFrame();
        co_return;
    }

    // A speed of zero or less shows and hides the icon at once, rather than never.
    const auto fadeTo = [this, group](float target) -> Routine {
        // The comparison can be exact because moveTowards does not overshoot and ends on the
        // target itself. At a speed of 2 and 0.1 s a frame the step is 0.2, so a full fade takes
        // about five frames.
        while (group->alpha() != target) {
            const float step = showSavingGamePanelFadeSpeed > 0 ? Time::delta() * showSavingGamePanelFadeSpeed : 1;
            group->setAlpha(Math::moveTowards(group->alpha(), target, step));
            if (group->alpha() != target) co_await Wait::nextFrame();
        }
    };

    savingIcon->setActive(true);
    // The fade begins at whatever alpha the group has now. It is awaited while fadeTo is in scope,
    // as a lambda coroutine reads its captures from the lambda object and must not outlive it.
    co_await fadeTo(1);
    co_await Wait::seconds(std::max(showSavingGamePanelDuration, 0.0f));
    co_await fadeTo(0);
    savingIcon->setActive(false);
    co_await Wait::nextFrame();
}

}
