/*
 * Runs the skills menu: it shows categories and slots, tracks the selection and carries out
 * purchases. A slot knows its skill only by two indices, filled in by `assignSkillsToSlots` and
 * resolved through `skillOf`. Pressing a category selects its first slot, and pressing a slot
 * decides whether the confirm panel appears. Confirming buys through `playerSkillsManager`, takes
 * the price from `playerExperienceManager`, then refreshes the widgets and unlocks follow-up
 * slots. These steps share the current category and slot, so a category must be selected before
 * slots are unlocked.
 */
#include "save/skills/playerSkillsUISystem.h"

#include "save/experience/playerExperienceSystem.h"
#include "ui/localization/skillsLocalizationManager.h"

namespace Torvane {

namespace {

using Skill = playerSkillsSystem::skillInfo;

std::string translated(const std::string& text)
{
    return skillsLocalizationManager::translate(text);
}

// The index alone counts the levels owned until the last one is bought, where it stops. With three
// levels, index 2 reads 2/3, and the same index on a complete skill reads 3/3.
void showLevelText(const skillSlotPanelInfo& widgets, const Skill& skill)
{
    const int levelsOwned = skill.currentSkillLevel + (skill.skillComplete ? 1 : 0);
    widgets.slotSkillAmountText->setText(fmt::format("{}/{}", levelsOwned, skill.skillLevelInfoList.size()));
}

/// A list that has just been shown takes two frames to settle.
Routine afterListHasSettled(std::function<void()> scrollToTop)
{
    // The callback was taken by value, so it lives in the routine's own frame across both waits.
    co_await Wait::endOfFrame();
    co_await Wait::endOfFrame();
    scrollToTop();
}

}

void playerSkillsUISystem::openOrCloseSkillsMenu(bool state)
{
    skillsMenuOpened = state;
    skillsMenuPanel->setActive(state);
    previousSkillUIInfo = nullptr;

    if (!state) {
        showConfirmPanel(false);
        eventOnSkillMenuClosed();
        return;
    }

    // Brings the slots in line with the skills before the first category is selected, as skills
    // may have changed while the menu was closed.
    updateSkillSlots();
    if (!skillUICategoryInfoList.empty()) checkSkillCategoryPressed(skillUICategoryInfoList.first()->categorySlot);
    eventOnSkillMenuOpened();
    resetScroll(categoryScrollBar);
    resetScrollRectTransfrom(categoryListContent, categoryScrollRect);
}

void playerSkillsUISystem::checkSkillCategoryPressed(Ref<SceneObject> categorySlot)
{
    // Forgetting the last slot makes the next press count as a first one, even on the same slot.
    previousSkillUIInfo = nullptr;
    for (const auto& category : skillUICategoryInfoList) {
        const bool pressed = category->categorySlot == categorySlot;
        category->categorySkillPanel->setActive(pressed);
        if (pressed) currentSkillUICategoryInfo = category;
    }

    // Selecting a slot below would also clear the old marker, but an empty category selects none,
    // and the marker would stay on.
    hideSelectionMarker();
    if (currentSkillUICategoryInfo && !currentSkillUICategoryInfo->skillUIInfoList.empty())
        checkSkillPressed(currentSkillUICategoryInfo->skillUIInfoList.first()->widgets().skillSlot);
    // Selecting the first slot may have opened the panel when no double press is required. Closing
    // it here means that changing category never offers a purchase by itself.
    showConfirmPanel(false);
}

// Ignores objects that are no slot. The confirm panel opens only for an unlocked, incomplete skill
// and, if the double press is required, only on a repeated press.
void playerSkillsUISystem::checkSkillPressed(Ref<SceneObject> skillSlot)
{
    const Shared<skillUIInfo> slot = findSlot(skillSlot);
    if (!slot) return;

    showConfirmPanel(false);
    // Works through `currentSkillUIInfo`, so it must run before the new slot replaces the old one
    // there.
    hideSelectionMarker();
    currentSkillUIInfo = slot;
    currentSkillSlotPanelInfo = slot->widgets();
    currentSkillInfo = skillOf(*slot);
    updateCurrentSkillInfo();

    // Stores this slot and compares it with the one before. Pressing A, A counts as repeated the
    // second time; A, B, A does not. The automatic selection on opening a category counts as the
    // first press.
    const bool repeated = std::exchange(previousSkillUIInfo, slot) == slot;
    currentSkillSlotPanelInfo.slotPressedIcon->setActive(true);

    const bool onOffer = currentSkillInfo && currentSkillInfo->skillUnlocked && !currentSkillInfo->skillComplete;
    if (!onOffer || (useDoublePressToShowIncreaseSkillButtonEnabled && !repeated)) return;

    showConfirmPanel(true);
    confirmUseSkillPointsPanel->setPosition(currentSkillSlotPanelInfo.confirmUseSkillPointsPanelPosition->position());
}

// Makes one purchase for the selected slot, at full price. The panel closes whatever the result.
void playerSkillsUISystem::confirmUseSkillPointsOnCurrentSkillSlot()
{
    const Shared<skillUIInfo> slot = currentSkillUIInfo;
    if (!slot) return;

    const int price = playerSkillsManager->useSkillPoints(slot->categorySkillIndex, slot->skillIndex,
                                                          playerExperienceManager->totalExperiencePoints, false);
    if (showDebugPrint) Log::info(toText(price));

    // A slot without a skill also gets `refused`, so the skill is looked up again to keep that
    // case from raising the event for too few points.
    currentSkillInfo = skillOf(*slot);
    if (currentSkillInfo && price == playerSkillsSystem::refused)
        eventOnNotEnoughSkillPoints();
    else if (currentSkillInfo)
        finishPurchase(*currentSkillInfo, price);
    showConfirmPanel(false);
}

void playerSkillsUISystem::finishPurchase(const Skill& skill, int price)
{
    // Deducts first, so that the refresh below shows the points that remain.
    playerExperienceManager->useSkillPoints(price);

    currentSkillSlotPanelInfo = currentSkillUIInfo->widgets();
    currentSkillSlotPanelInfo.slotActive->setActive(true);
    currentSkillSlotPanelInfo.slotUnlocked->setActive(false);
    if (skill.useSkillLevel && skill.skillActive) showLevelText(currentSkillSlotPanelInfo, skill);

    // Needs the skill's state after the purchase, because its conditions look at the new level
    // index and at completion.
    unlockFollowUps(*currentSkillUIInfo, skill);
    updateCurrentSkillInfo();
    eventOnSkillPointsUsed();
}

// Runs after each purchase. For a skill with levels, a minimum of 2 is met once the skill and two
// levels are bought, since the index is then 2. Skills without levels skip the minimum.
void playerSkillsUISystem::unlockFollowUps(const skillUIInfo& slot, const Skill& skill)
{
    if (showDebugPrint) Log::info("try unlock {}", toText(slot.unlockOtherSkillSlots));
    if (!slot.unlockOtherSkillSlots || (slot.unlockWhenCurrentSlotIsComplete && !skill.skillComplete)) return;
    if (skill.useSkillLevel && slot.useMinSkillLevelToUnlock && skill.currentSkillLevel < slot.minSkillLevelToUnlock)
        return;

    // Only slots of the current category are searched, so names from other categories have no
    // effect here.
    const auto& neighbours = currentSkillUICategoryInfo->skillUIInfoList;
    for (int index = 0; index < neighbours.size(); ++index)
        if (slot.skillNameListToUnlock.contains(neighbours[index]->Name)) unlockSkillSlot(index);
}

// The index counts within the current category. Both the widgets and the skill are changed, so
// that the next `updateSkillSlots` shows the same state.
void playerSkillsUISystem::unlockSkillSlot(int skillSlotIndex)
{
    if (!currentSkillUICategoryInfo || !currentSkillUICategoryInfo->skillUIInfoList.hasIndex(skillSlotIndex)) {
        Log::warning("WARNING: the skills menu has no slot {} in its current category to unlock", skillSlotIndex);
        return;
    }
    const skillUIInfo& slot = *currentSkillUICategoryInfo->skillUIInfoList[skillSlotIndex];
    // The shared panel info now refers to the unlocked slot, no longer to the one bought. Code
    // that runs after this must go through `currentSkillUIInfo` to reach the selected slot.
    currentSkillSlotPanelInfo = slot.widgets();
    currentSkillSlotPanelInfo.slotLocked->setActive(false);
    currentSkillSlotPanelInfo.slotUnlocked->setActive(true);
    playerSkillsManager->unlockSkillSlotByName(slot.Name);
    if (showDebugPrint) Log::info("unlock {}", slot.Name);
}

// Presses and confirms each slot once, as a player would, so points are spent and a purchase may
// be refused. Locked slots are tried too, since confirming does not check the lock. A skill with
// three levels moves one step per call and needs four.
void playerSkillsUISystem::activateAllSkills(int listIndex)
{
    if (!skillUICategoryInfoList.hasIndex(listIndex)) {
        Log::warning("WARNING: the skills menu has no category {} to activate", listIndex);
        return;
    }
    const Shared<skillUICategoryInfo> category = skillUICategoryInfoList[listIndex];
    checkSkillCategoryPressed(category->categorySlot);
    for (const auto& slot : category->skillUIInfoList) {
        checkSkillPressed(slot->widgets().skillSlot);
        confirmUseSkillPointsOnCurrentSkillSlot();
    }
    if (showDebugPrint) Log::info("All skills on category {} activated", category->Name);
}

void playerSkillsUISystem::updateSkillSlots()
{
    for (const auto& category : skillUICategoryInfoList) {
        for (const auto& slot : category->skillUIInfoList) {
            const Shared<Skill> skill = skillOf(*slot);
            if (!skill && showDebugPrint)
                Log::info("skill with category and index {} {} not found", slot->categorySkillIndex, slot->skillIndex);
            // Slots of locked or missing skills keep their widgets as they are; nothing here puts
            // a lock back.
            if (!skill || !skill->skillUnlocked) continue;

            currentSkillSlotPanelInfo = slot->widgets();
            currentSkillSlotPanelInfo.slotLocked->setActive(false);
            (skill->skillActive ? currentSkillSlotPanelInfo.slotActive : currentSkillSlotPanelInfo.slotUnlocked)
                ->setActive(true);
            if (skill->useSkillLevel) showLevelText(currentSkillSlotPanelInfo, *skill);
        }
    }
}

// Needs a selected category and slot. The category name is shown even if the slot has no skill.
void playerSkillsUISystem::updateCurrentSkillInfo()
{
    if (!currentSkillUICategoryInfo || !currentSkillUIInfo) return;
    currentSkillCategoryNameText->setText(translated(currentSkillUICategoryInfo->Name));

    const Shared<Skill> skill = skillOf(*currentSkillUIInfo);
    if (!skill) return;

    // The real name comes from the slot, not from the skill, and stays hidden until the unlock
    // unless `showLockedSkillName` is set.
    const bool nameShown = showLockedSkillName || skill->skillUnlocked;
    currentSkillNameText->setText(translated(nameShown ? currentSkillUIInfo->Name : lockedSkillNameToShow));
    showDescriptions(*skill);
    currentSkillPointsText->setText(toText(playerExperienceManager->getSkillPointsAmount()));
    showPrice(*skill);
}

void playerSkillsUISystem::showDescriptions(const Skill& skill)
{
    // The index points at the next level to buy, so the text describes what is still to come; on a
    // complete skill it is the last level.
    const auto level = skill.levelAt(skill.currentSkillLevel);
    if (!showLockedSkillDescription && !skill.skillUnlocked) {
        const std::string hidden = translated(lockedSkillDescriptionToShow);
        currentSkillDescriptionText->setText(hidden);
        // The placeholder appears a second time only if there is a level text to hide; otherwise
        // the line stays empty.
        currentSkillLevelDescriptionText->setText(level && !level->skillLevelDescription.empty() ? hidden : "");
        return;
    }

    currentSkillDescriptionText->setText(translated(skill.skillDescription));
    if (level)
        currentSkillLevelDescriptionText->setText(translated(level->skillLevelDescription));
    else if (!skill.useSkillLevel)
        currentSkillLevelDescriptionText->setText("");
}

void playerSkillsUISystem::showPrice(const Skill& skill)
{
    if (skill.skillComplete)
        requiredSkillPointsText->setText("");
    else if (!skill.useSkillLevel)
        requiredSkillPointsText->setText(toText(skill.neededSkillPoints));
    else if (const auto level = skill.levelAt(skill.currentSkillLevel))
        requiredSkillPointsText->setText(toText(level->neededSkillPoints));
}

void playerSkillsUISystem::resetScroll(Ref<Scrollbar> scrollBarToReset)
{
    // The lambda copies the reference because it runs two frames later, when this function's
    // parameter is gone. The value 1 is the top of the list.
    if (scrollBarToReset) startRoutine(afterListHasSettled([=] { scrollBarToReset->setValue(1); }));
}

void playerSkillsUISystem::resetScrollRectTransfrom(Ref<RectTransform> listContent, Ref<ScrollView> scrollRectToReset)
{
    if (!listContent || !scrollRectToReset) return;
    // Lays the list out at once, so the position set later applies to its current content.
    Layout::rebuildNow(listContent);
    startRoutine(afterListHasSettled([=] { scrollRectToReset->setVerticalNormalizedPosition(1); }));
}

// Must run again whenever categories or skills are added, removed or reordered, since slots keep
// positions and not names. A name without a match stores -1, for which `skillOf` answers empty.
void playerSkillsUISystem::assignSkillsToSlots()
{
    for (const auto& category : skillUICategoryInfoList) {
        for (const auto& slot : category->skillUIInfoList) {
            slot->categorySkillIndex = playerSkillsManager->getCategoryIndex(category->Name);
            slot->skillIndex = playerSkillsManager->getSkillIndex(category->Name, slot->Name);
            if (!showDebugPrint) continue;

            if (skillOf(*slot))
                Log::info("Assigned skill {} {} {}", slot->Name, slot->categorySkillIndex, slot->skillIndex);
            else
                Log::warning(
                    "WARNING: the skill slot with the name {} hasn't found the skill configured. Make sure it exists",
                    slot->Name);
        }
    }
    if (showDebugPrint) Log::info("All skills assigned to every slot");
}

// Renames the scene objects only. The slot's `Name`, which is used to find the skill, stays the
// same.
void playerSkillsUISystem::assignSkillsNamesToSlots(int listIndex)
{
    for (const auto& slot : skillUICategoryInfoList[listIndex]->skillUIInfoList)
        slot->widgets().skillSlot->setName(skillSlotsName + slot->Name);
    if (showDebugPrint) Log::info("All skills names assigned to every slot");
}

Shared<Skill> playerSkillsUISystem::skillOf(const skillUIInfo& slot) const
{
    return playerSkillsManager->getSkillInfoByIndex(slot.categorySkillIndex, slot.skillIndex);
}

// Compares the scene object itself and searches every category, not just the one on display.
Shared<playerSkillsUISystem::skillUIInfo> playerSkillsUISystem::findSlot(Ref<SceneObject> button) const
{
    for (const auto& category : skillUICategoryInfoList)
        for (const auto& slot : category->skillUIInfoList)
            if (slot->widgets().skillSlot == button) return slot;
    return nullptr;
}

void playerSkillsUISystem::showConfirmPanel(bool state)
{
    confirmUseSkillPointsPanel->object()->setActive(state);
}

void playerSkillsUISystem::hideSelectionMarker()
{
    // Nothing is selected until the first slot is pressed, so there may be no marker to hide.
    if (currentSkillUIInfo) currentSkillUIInfo->widgets().slotPressedIcon->setActive(false);
}

}
