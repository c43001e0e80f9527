/*
 * Carries out what is asked of the crafting menu: making an object at once or over time, mending
 * one, or taking one apart. A request finds the blueprint by category and name, checks what is
 * held, takes the cost and hands out the result through mainCraftingSystem, then fills a message
 * and raises an event. Timed crafts wait in craftObjectInTimeInfoList, each with a routine that
 * counts down and then goes through createObjects, as an immediate creation does. That list can be
 * copied out to plain records and back, and restored crafts then start their clocks again.
 */
#include "inventory/crafting/craftingSystem.h"
#include "inventory/crafting/craftingWorkbenchSystem.h"
#include "inventory/crafting/menu/craftingUISystem.h"
#include "inventory/crafting/menu/internal/rows.h"

namespace Torvane {

using namespace craftingRows;

namespace {

// A restored craft waits this long, in game time, before its clock starts again.
constexpr float restoreDelay = 0.5f;

// The search goes on after the inserted value, so a value that itself contains the field is not
// replaced again and the loop ends.
void replaceAll(std::string& text, std::string_view field, std::string_view value)
{
    // An empty field would match at every position and the loop would never finish.
    if (field.empty()) return;
    for (size_t at = text.find(field); at != std::string::npos; at = text.find(field, at + value.size()))
        text.replace(at, field.size(), value);
}

// A timed craft's six values, between the menu's record and the save's.
template <class From, class To> void copyCraft(const From& from, To& to)
{
    // The time is that of one unit, not the time left, and neither the running routine nor the row
    // is copied. A craft read back therefore counts from its full time.
    to.objectName = from.objectName;
    to.objectCategoryName = from.objectCategoryName;
    to.amount = from.amount;
    to.timeToCraftObject = from.timeToCraftObject;
    to.objectCreatedOnWorkbench = from.objectCreatedOnWorkbench;
    to.workbenchID = from.workbenchID;
}

// A bench keeps what is made only in a box it has: without one the units go to the character, not nowhere.
bool keepsInItsBox(const Ref<craftingWorkbenchSystem>& bench)
{
    return bench && bench->storeCraftedObjectsOnInventoryBank && bench->mainInventoryBankSystem;
}

// Seconds with at most one decimal, the way a row counts down: "3", "2.9", "0.1".
std::string secondsText(float seconds)
{
    std::string text = toText(seconds, 1);
    if (text.ends_with(".0")) text.erase(text.size() - 2);
    return text;
}

}

// The message comes in by value, so the stored text keeps its fields for the next use. An amount
// of 3 puts " x 3" in the amount field, while 1 leaves nothing there.
std::string craftingUISystem::fillMessage(std::string message, std::string_view objectName,
                                          std::optional<int> amount) const
{
    replaceAll(message, objectNameField, objectName);
    // Only the messages that tell an amount fill its field; the others leave the text as the designer wrote it.
    if (amount) replaceAll(message, objectAmountField, *amount > 1 ? fmt::format(" x {}", *amount) : std::string());
    return message;
}

// Creating

bool craftingUISystem::canObjectBeCreated(std::string_view objectCategoryName, std::string_view objectName,
                                          int amountMultiplier, bool checkForStats)
{
    // Cleared on each check, so the flag speaks only of the latest one; confirmToCreate reads it
    // afterwards to choose between its two failure messages.
    unableToCreateObjectsFromStatsActive = false;
    const auto blueprint = getBlueprintByCategoryAndName(objectCategoryName, objectName);
    if (!blueprint || !mainCraftingSystem) return false;

    // Stats are judged before ingredients: when both fall short, the failure is told as one of
    // stats. The amount asked is that of one unit whatever the multiplier is, and createObjects
    // checks again before each unit.
    if (checkForStats && !ignoreStatsOnCraftObjectsEnabled && blueprint->checkStatsInfoToCraft)
        for (const auto& stat : blueprint->craftingStatInfoToCraftList) {
            // With useStatValue the stat pays statValueToUse, otherwise valueRequired is a
            // threshold that must only be reached.
            const int needed = stat->useStatValue ? stat->statValueToUse : stat->valueRequired;
            if (!checkIfStatValueAvailable(stat->statName, needed)) {
                unableToCreateObjectsFromStatsActive = true;
                return false;
            }
        }

    // Three units of a blueprint that asks for 2 of an ingredient need 6 held. A blueprint without
    // ingredients passes.
    for (const auto& ingredient : blueprint->craftingIngredientObjectInfoList)
        if (mainCraftingSystem->getInventoryObjectAmountByName(ingredient->Name) <
            amountMultiplier * ingredient->amountRequired)
            return false;
    return true;
}

// The time is written whenever the blueprint exists, even if the answer is false; with no
// blueprint the caller's value stays as it was.
bool craftingUISystem::isObjectCreatedInTime(std::string_view objectCategoryName, std::string_view objectName,
                                             float& timeToCraftObject) const
{
    const auto blueprint = getBlueprintByCategoryAndName(objectCategoryName, objectName);
    if (!blueprint) return false;
    timeToCraftObject = blueprint->timeToCraftObject;
    return blueprint->craftObjectInTime;
}

void craftingUISystem::confirmToCreate()
{
    // Two routes lead from here. A timed craft is only checked and queued, and its ingredients
    // stay in the inventory until the countdown ends; any other goes to createObjects, which
    // checks and pays unit by unit.
    if (!menuOpened) return;

    float craftTime = 0;
    // A selection without a blueprint also answers false here, and then fails inside
    // createObjects, so it ends in the same failure message.
    if (isObjectCreatedInTime(currentObjectCategorySelectedName, currentObjectSelectedName, craftTime)) {
        const bool possible = canObjectBeCreated(currentObjectCategorySelectedName, currentObjectSelectedName,
                                                 currentAmountToCreate, true);
        Log::info("Timed craft of {} x {} possible: {}", currentObjectSelectedName, currentAmountToCreate, possible);
        if (possible) {
            craftObjectInTime(craftTime);
            eventOnObjectCreated(
                fillMessage(messageOnObjectInProcess, currentObjectSelectedName, currentAmountToCreate));
            return;
        }
    } else if (createObjects(currentAmountToCreate, currentObjectCategorySelectedName, currentObjectSelectedName,
                             menuOpenedFromWorkbench, -1)) {
        eventOnObjectCreated(fillMessage(messageOnObjectCreated, currentObjectSelectedName, currentAmountToCreate));
        // Pressing the same row again redraws the ingredient counts, which the creation has just
        // lowered.
        checkButtonPressedWithoutCheckIfPreviouslyPressed(currentButtonObjectPressed);
        if (mainCraftingSystem) mainCraftingSystem->checkStateOnCraftObject();
        return;
    }
    // A creation that stops part way keeps the units it made and only tells that it failed.

    const std::string failure =
        unableToCreateObjectsFromStatsActive ? messageOnUnableToCreateObjectFromStats : messageOnUnableToCreateObject;
    // The flag still holds the result of the last canObjectBeCreated call, made either above or
    // inside createObjects.
    if (unableToCreateObjectsFromStatsActive) showObjectStatsInfo();
    eventOnObjectNotCreated(fillMessage(failure, currentObjectSelectedName));
}

// Makes the units one by one, each checked, paid for and delivered before the next. With
// ingredients for 2 out of 3 asked, two are delivered, createdUnits grows by 2 and the answer is
// false. The names are copies, so a selection that changes during the inventory calls does not
// alter what is made.
bool craftingUISystem::createObjects(int amountToCreate, std::string categoryName, std::string objectName,
                                     bool menuOpenedFromWorkbenchValue, int workbenchID)
{
    for (int pass = 0; pass < amountToCreate; pass++) {
        if (!canObjectBeCreated(categoryName, objectName, 1, true)) return false;

        // Needs no null check: canObjectBeCreated has just found this blueprint and
        // mainCraftingSystem.
        const auto blueprint = getBlueprintByCategoryAndName(categoryName, objectName);
        const int units = blueprint->amountObtained;
        for (const auto& ingredient : blueprint->craftingIngredientObjectInfoList)
            mainCraftingSystem->removeObjectAmountFromInventoryByName(ingredient->Name, ingredient->amountRequired);
        // Only stats with useStatValue are touched; the others were a threshold and cost nothing.
        if (!ignoreStatsOnCraftObjectsEnabled && blueprint->checkStatsInfoToCraft)
            for (const auto& stat : blueprint->craftingStatInfoToCraftList)
                if (stat->useStatValue) addOrRemovePlayerStatAmount(stat->statName, stat->statValueToUse);
        // Counts passes, not pieces: a blueprint with an amountObtained of 5 adds 1 here and
        // delivers 5.
        createdUnits++;

        // An ID of -1 stands for the bench the menu is open at. A timed craft brings the ID it
        // recorded instead, since by its end the menu may be closed or open at another bench.
        if (menuOpenedFromWorkbenchValue && workbenchID == -1) {
            if (keepsInItsBox(currentCraftingWorkbenchSystem)) {
                currentCraftingWorkbenchSystem->addInventoryObjectByName(objectName, units);
                continue;
            }
        } else if (menuOpenedFromWorkbenchValue) {
            bool stored = false;
            for (const auto& bench : findAllInScene<craftingWorkbenchSystem>())
                if (bench->getWorkbenchID() == workbenchID && keepsInItsBox(bench)) {
                    bench->addInventoryObjectByName(objectName, units);
                    stored = true;
                }
            // If no bench with that ID has a box to keep them, the units go to the character
            // below.
            if (stored) continue;
        }
        mainCraftingSystem->giveInventoryObjectToCharacter(objectName, units);
    }
    return true;
}

// Timed crafting

void craftingUISystem::craftObjectInTime(float timeToCraftObjectValue)
{
    // The record takes a copy of the selection, so another object can be selected while this one
    // is being made.
    const auto craft = makeShared<craftObjectInTimeInfo>();
    craft->objectName = currentObjectSelectedName;
    craft->objectCategoryName = currentObjectCategorySelectedName;
    craft->amount = currentAmountToCreate;
    craft->timeToCraftObject = timeToCraftObjectValue;
    // Away from a bench objectCreatedOnWorkbench is left alone, and createObjects ignores the ID
    // while that flag is false.
    if (menuOpenedFromWorkbench && currentCraftingWorkbenchSystem) {
        craft->objectCreatedOnWorkbench = true;
        craft->workbenchID = currentCraftingWorkbenchSystem->getWorkbenchID();
    }
    // Listed before its routine starts, because the routine takes the record off the list when it
    // ends.
    craftObjectInTimeInfoList.add(craft);
    restart(craft->craftCoroutine, craftInTimeRoutine(craft));
}

// Runs one craft from its countdown to its delivery. The record is held by value, so it stays
// alive across the waits even if it leaves the list meanwhile.
Routine craftingUISystem::craftInTimeRoutine(Shared<craftObjectInTimeInfo> craft)
{
    // One clock covers the whole amount: 4 units of 2.5 seconds take 10 and are all delivered at
    // the end. A negative time counts as zero.
    const float total = std::max(craft->timeToCraftObject * craft->amount, 0.0f);

    // A craft that finds no free row, as one restored before the menu was ever opened, runs on without one.
    const Ref<craftingObjectButtonInfo> row = currentCraftObjectInTimeInfoList.find(
        [](const Ref<craftingObjectButtonInfo>& entry) { return !entry->objectAssigned; });
    if (row) {
        showButton(row, true);
        // Marks the row as taken, so the search of the next craft passes over it until this one
        // frees it at its end.
        row->objectAssigned = true;
        row->objectName = craft->objectName;
        row->objectCategoryName = craft->objectCategoryName;
        setText(row->objectNameText, craft->objectName);
        if (row->objectImage && mainCraftingSystem)
            row->objectImage->setTexture(mainCraftingSystem->getInventoryObjectIconByName(craft->objectName));
        if (row->objectSlider) row->objectSlider->setMaxValue(total);
    }
    craft->currentCraftingObjectButtonInfo = row;

    float timeLeft = total;
    while (true) {
        // The frame's time comes off before anything is shown, so the row never displays zero or
        // less.
        timeLeft -= Time::delta();
        if (timeLeft <= 0) break;
        if (row) {
            setText(row->amountAvailableToCreateText, secondsText(timeLeft));
            if (row->objectSlider) row->objectSlider->setValueWithoutNotify(timeLeft);
        }
        co_await Wait::nextFrame();
    }
    // One more frame passes even when the total is zero, so a craft does not finish inside the
    // call that started it.
    co_await Wait::nextFrame();

    // createdUnits is shared by all creations. The difference belongs to this craft alone because
    // no wait stands between the two readings.
    const int before = createdUnits;
    // The cost is taken here, at the end. If a craft of 4 finds ingredients for only 2, two are
    // delivered and made becomes 2.
    createObjects(craft->amount, craft->objectCategoryName, craft->objectName, craft->objectCreatedOnWorkbench,
                  craft->workbenchID);
    // The ingredients may have gone since the craft began: only what was made is announced.
    const int made = createdUnits - before;
    // With the menu closed the units are still delivered, only without a message or a redraw.
    if (menuOpened) {
        if (made > 0)
            eventOnObjectCreated(fillMessage(messageOnObjectCreated, craft->objectName, made));
        else
            eventOnObjectNotCreated(fillMessage(messageOnUnableToCreateObject, craft->objectName));
        checkButtonPressedWithoutCheckIfPreviouslyPressed(currentButtonObjectPressed);
    }
    craftObjectInTimeInfoList.remove(craft);
    if (row) {
        showButton(row, false);
        row->objectAssigned = false;
    }
}

// Hands out fresh records, so changing them does not affect the running crafts.
List<Shared<craftObjectInTimeSimpleInfo>> craftingUISystem::getCraftObjectInTimeInfoList() const
{
    List<Shared<craftObjectInTimeSimpleInfo>> crafts;
    for (const auto& craft : craftObjectInTimeInfoList) {
        const auto record = makeShared<craftObjectInTimeSimpleInfo>();
        copyCraft(*craft, *record);
        crafts.add(record);
    }
    return crafts;
}

// Adds to the crafts already listed instead of replacing them, and skips null records. The new
// ones have no clock until the delayed restart gives them one.
void craftingUISystem::setCraftObjectInTimeInfoList(const List<Shared<craftObjectInTimeSimpleInfo>>& newList)
{
    for (const auto& record : newList) {
        if (!record) continue;
        const auto craft = makeShared<craftObjectInTimeInfo>();
        copyCraft(*record, *craft);
        craftObjectInTimeInfoList.add(craft);
    }
    restart(restoreCoroutine, restartCraftsAfterDelay());
}

Routine craftingUISystem::restartCraftsAfterDelay()
{
    // The loop after this wait walks a copy of the list, so a craft that is added or removed
    // meanwhile does not disturb it.
    co_await Wait::seconds(restoreDelay);
    // Only crafts without a clock start one: a craft already running keeps its own.
    for (const auto& craft : List<Shared<craftObjectInTimeInfo>>(craftObjectInTimeInfoList))
        if (!craft->craftCoroutine.isRunning()) restart(craft->craftCoroutine, craftInTimeRoutine(craft));
}

// Repairing

bool craftingUISystem::canObjectBeRepaired(std::string_view objectCategoryName, std::string_view objectName) const
{
    const auto blueprint = getBlueprintByCategoryAndName(objectCategoryName, objectName);
    if (!blueprint || !mainCraftingSystem) return false;
    // One ingredient that falls short is enough to refuse. An empty repair list asks for nothing,
    // so the object can be mended at no cost.
    return !blueprint->repairIngredientObjectInfoList.any([&](const Shared<craftingIngredientObjectInfo>& ingredient) {
        return mainCraftingSystem->getInventoryObjectAmountByName(ingredient->Name) < ingredient->amountRequired;
    });
}

bool craftingUISystem::activateRepairObject(std::string objectCategoryName, std::string objectName)
{
    // Passing this check also proves that mainCraftingSystem exists, which the lines below rely
    // on.
    if (!canObjectBeRepaired(objectCategoryName, objectName)) {
        eventOnObjectRepaired(fillMessage(messageOnUnableToRepairObject, currentObjectSelectedName));
        return false;
    }

    // The slot is held by its record: taking the cost may remove or move slots before it.
    const Shared<inventoryInfo> slot = mainCraftingSystem->getInventoryInfoByIndex(currentObjectSelectedIndex);
    // The selected index may be out of date, so the slot must still carry the expected name before
    // anything is paid.
    if (!slot || slot->Name != objectName) {
        Log::warning("WARNING: No {} in the inventory slot {} to repair", objectName, currentObjectSelectedIndex);
        return false;
    }
    // The cost is that of the object being mended, which both callers name.
    const auto blueprint = getBlueprintByCategoryAndName(objectCategoryName, objectName);
    if (blueprint)
        for (const auto& ingredient : blueprint->repairIngredientObjectInfoList)
            mainCraftingSystem->removeObjectAmountFromInventoryByName(ingredient->Name, ingredient->amountRequired);

    // The index is looked up again after paying: if the object was in slot 5 and the cost emptied
    // and removed slot 2, it is now in slot 4.
    const int slotIndex = mainCraftingSystem->getInventoryList().indexOf(slot);
    if (slotIndex < 0) {
        Log::warning("WARNING: The object to repair, {}, is no longer in the inventory", objectName);
        return false;
    }
    currentObjectSelectedIndex = slotIndex;
    if (!mainCraftingSystem->repairDurabilityObjectByIndex(slotIndex)) return false;

    // Told before the list is selected anew, because selectFirstCategoryPanel can press another
    // row and so change currentObjectSelectedName.
    eventOnObjectRepaired(fillMessage(messageOnObjectRepaired, currentObjectSelectedName));
    selectFirstCategoryPanel();
    mainCraftingSystem->checkStateOnCraftObject();
    return true;
}

void craftingUISystem::repairObject()
{
    // The broken flag is set by updateObjectPanelInfo for a row of the inventory list, and cleared
    // for one of the blueprint list.
    if (!currentObjectIsBroken || !currentButtonInfo || !currentButtonObjectPressed) return;
    activateRepairObject(currentButtonInfo->objectCategoryName, currentButtonInfo->objectName);
}

void craftingUISystem::repairObjectExternallyByIndex(int objectIndex)
{
    if (!mainCraftingSystem) return;
    const Shared<inventoryInfo> slot = mainCraftingSystem->getInventoryInfoByIndex(objectIndex);
    if (!slot) {
        Log::warning("WARNING: No inventory slot {} to repair", objectIndex);
        return;
    }
    if (showDebugPrint) Log::info("Repair of {} asked, broken: {}", slot->Name, slot->objectIsBroken);
    // Checked before the selection is overwritten, so asking for a sound object leaves the menu as
    // it was.
    if (!slot->objectIsBroken) return;

    // No row is pressed on this path, so the fields that activateRepairObject reads for its slot
    // and messages are set by hand.
    currentObjectIsBroken = true;
    currentObjectCategorySelectedName = slot->categoryName;
    currentObjectSelectedName = slot->Name;
    currentObjectSelectedIndex = objectIndex;
    const bool repaired = activateRepairObject(slot->categoryName, slot->Name);
    if (showDebugPrint) Log::info("Repair of {} done: {}", slot->Name, repaired);
    // Told of failures too, through the flag.
    mainCraftingSystem->updateUIAfterRepairingCurrentObjectSelectedOnInventoryMenu(repaired);
}

void craftingUISystem::repairCurrentObjectSelectedOnInventoryMenu()
{
    if (!mainCraftingSystem) return;
    const int index = mainCraftingSystem->getCurrentInventoryObjectIndex();
    if (index >= 0) repairObjectExternallyByIndex(index);
}

// Disassembling

void craftingUISystem::disassembleObject()
{
    if (!currentObjectCanbeDisassembled || !mainCraftingSystem) return;

    const Shared<inventoryInfo> slot = mainCraftingSystem->getInventoryInfoByIndex(currentObjectSelectedIndex);
    // The slot must still hold at least one of the selected object, or a different one would be
    // taken.
    if (!slot || slot->Name != currentObjectSelectedName || slot->amount <= 0) {
        Log::warning("WARNING: No {} in the inventory slot {} to take apart", currentObjectSelectedName,
                     currentObjectSelectedIndex);
        return;
    }
    mainCraftingSystem->removeObjectAmountFromInventoryByIndex(currentObjectSelectedIndex, 1);

    if (const auto blueprint =
            getBlueprintByCategoryAndName(currentObjectCategorySelectedName, currentObjectSelectedName)) {
        // A broken object yields its own list of parts, and nothing if that list is empty.
        const auto& parts = currentObjectIsBroken ? blueprint->brokenIngredientObjectInfoList
                                                  : blueprint->disassembleIngredientObjectInfoList;
        for (const auto& part : parts)
            mainCraftingSystem->giveInventoryObjectToCharacter(part->Name, part->amountRequired);
    }
    eventOnObjectDisassembled(fillMessage(messageOnObjectDisassembled, currentObjectSelectedName));

    // Either call refills its list and selects again, since the removal may have changed the
    // slots.
    if (showingInventoryList)
        showInventoryList();
    else
        showBlueprintList();
    mainCraftingSystem->checkStateOnCraftObject();
}

// Stats

std::string craftingUISystem::getCrafStatsString() const
{
    const auto blueprint = getBlueprintByCategoryAndName(currentObjectCategorySelectedName, currentObjectSelectedName);
    if (!blueprint) return {};
    // The leading line break lets the text follow a heading: one stat gives "\n -Strength: 5\n".
    // Only a missing blueprint gives an empty string.
    std::string text = "\n";
    for (const auto& stat : blueprint->craftingStatInfoToCraftList)
        text +=
            fmt::format(" -{}: {}\n", stat->statName, stat->useStatValue ? stat->statValueToUse : stat->valueRequired);
    return text;
}

void craftingUISystem::showObjectStatsInfo()
{
    std::string message = messageToShowObjectStats;
    const std::string stats = getCrafStatsString();
    if (!stats.empty()) replaceAll(message, objectStatsField, stats);
    if (!message.empty()) eventOnShowObjectStats(message);
}

bool craftingUISystem::checkIfStatValueAvailable(std::string_view statName, int statAmount) const
{
    // Without a crafting system no stat counts as available.
    return mainCraftingSystem && mainCraftingSystem->checkIfStatValueAvailable(statName, statAmount);
}

void craftingUISystem::addOrRemovePlayerStatAmount(std::string_view statName, int statAmount)
{
    if (mainCraftingSystem) mainCraftingSystem->addOrRemovePlayerStatAmount(statName, statAmount);
}

}
