/*
 * Applies a character's named settings by firing their events, and keeps their values in step
 * between three places: the category lists, which are the character's own, the flat working copy,
 * and template assets. Records are matched between these by name, so a renamed setting no longer
 * receives its stored value. Loading a template writes into the category lists and then rebuilds
 * the working copy; applying the working copy writes back to the category lists and then fires the
 * events. For a new character, `adjustSettings` first brings the allegiance flags and the settings
 * into agreement, and only then fires.
 */
#include "character/builders/buildPlayer.h"
#include "character/builders/characterSettingsTemplate.h"
#include "core/utilities/TVN_Utils.h"

namespace Torvane {

namespace {

using Setting = buildPlayer::settingsInfo;

// Gives the list's own record, not a copy, or null when no name matches, so callers test the
// result before copying values.
template <class Record> Shared<Record> findIgnoringCase(const List<Shared<Record>>& records, std::string_view name)
{
    return records.find([&](const auto& record) { return Strings::equalIgnoringCase(record->Name, name); });
}

/// What is edited in the working copy.
void copyValues(const Setting& from, Setting& to)
{
    // The events of `to` are left alone, which lets a template's record, with no events of its
    // own, supply values to a setting that has them. The vector is not copied either.
    to.settingEnabled = from.settingEnabled;
    to.boolState = from.boolState;
    to.floatValue = from.floatValue;
    to.stringValue = from.stringValue;
    to.regularValue = from.regularValue;
}

/// What a template holds: the values, and which of them are in use.
void copyStoredValues(const Setting& from, Setting& to)
{
    copyValues(from, to);
    // These flags travel with the values, so loading a template can switch a value on or off for
    // the character. The vector's flag stays as the character has it.
    to.useBoolState = from.useBoolState;
    to.useFloatValue = from.useFloatValue;
    to.useStringValue = from.useStringValue;
    to.useRegularValue = from.useRegularValue;
}

// Fires once for each value in use, so a setting with both a bool and a float in use fires two
// events, the bool's first. It doesn't look at `settingEnabled`; the caller has to.
void applySetting(const Setting& setting)
{
    const auto report = [&](const auto& value) { Log::info("Setting {} set as {}", setting.Name, value); };

    if (setting.useBoolState) {
        setting.eventToSetBoolState(setting.boolState);
        report(setting.boolState);
    }
    if (setting.useFloatValue) {
        setting.eventToSetFloatValue(setting.floatValue);
        report(setting.floatValue);
    }
    if (setting.useStringValue) {
        setting.eventToSetStringValue(setting.stringValue);
        report(setting.stringValue);
    }
    if (setting.useVector3Value) {
        setting.eventToSetVector3Value(setting.vector3Value);
        report(toText(setting.vector3Value));
    }
    if (setting.useRegularValue) {
        (setting.regularValue ? setting.eventToEnableActiveValue : setting.eventToDisableActiveValue)();
        report(setting.regularValue);
    }
}

}

// ---- Applying ----

void buildPlayer::setCharacterSettingsStatus(const CharacterStatus& status)
{
    characterHasBeenPreInstantiatedOnEditor = status.characterHasBeenPreInstantiatedOnEditorValue;
    newCharacterIsAI = status.characterIsAI;
    newCharacterIsEnemy = status.configuredAsEnemy;
    newCharacterIsNeutral = status.configuredAsNeutral;
    templateNameToApply = status.newTemplateNameToApply;
    useTemplateList = status.useTemplateListValue;
}

void buildPlayer::setCharacterValuesAndAdjustSettingsExternally(const CharacterStatus& status,
                                                                bool characterIsPlayerType, bool hasWeapons,
                                                                bool characterIsInstantiated)
{
    // `adjustSettings` reads these fields to choose its path, so they must be in place before it
    // runs. The null model goes with applying settings alone, as no model is fitted here.
    setCharacterSettingsStatus(status);
    setCharacterVariables(characterIsPlayerType, hasWeapons, characterIsInstantiated, nullptr);
    adjustSettings();
}

void buildPlayer::adjustSettings()
{
    printHeading("APPLYING SETTINGS LIST TO NEW CHARACTER");

    if (useTemplateList) {
        Log::info("{}{}", buildPlayerType ? "Creating New Player Using Template " : "Creating New AI Using Template ",
                  templateNameToApply);
    }

    // Decides which side is right about allegiance. With a template, or for an AI that wasn't
    // placed beforehand, the flags win and are written into the settings. For a placed AI without
    // a template, the settings win and are read into the flags. A player without a template takes
    // neither path, and its settings fire as they stand.
    if (useTemplateList || (!buildPlayerType && !characterHasBeenPreInstantiatedOnEditor))
        writeAllegiance();
    else if (!buildPlayerType)
        readAllegiance();

    if (!buildPlayerType) {
        // Has to follow the step above, since `readAllegiance` can change both the flags and
        // `templateNameToApply`. An enemy with the type "Guard" becomes "AI Enemy Guard".
        object()->setName(fmt::format("AI {} {}", allegiance(), templateNameToApply));
        Log::info("Created new AI {} of type {}", allegiance(), templateNameToApply);
    }

    // Fires from the category lists, not from the working copy, so the events carry the allegiance
    // just written.
    for (const auto& category : settingsInfoCategoryList) adjustSettingsFromList(category->settingsInfoList);
}

// Enemy wins if both flags are set; with neither set the character is a friend.
std::string_view buildPlayer::allegiance() const
{
    if (newCharacterIsEnemy) return "Enemy";
    return newCharacterIsNeutral ? "Neutral" : "Friend";
}

void buildPlayer::writeAllegiance()
{
    if (!buildPlayerType) Log::info("New character is AI, adjusting its value as {}", allegiance());
    // Comes before the loop because loading a template overwrites the values in the settings; done
    // afterwards, it could undo the allegiance written below. A name that isn't in the list leaves
    // the settings as they are.
    setTemplateFromListAsCurrentToApplyByName(templateNameToApply);

    for (const auto& setting : allSettings()) {
        // `allSettings` hands out the character's own records, so this writes straight into the
        // category lists. Unlike the template lookup, the name must match here in case too.
        if (setting->Name == characterSettingToConfigureIfAIIsEnemy) setting->regularValue = newCharacterIsEnemy;
        if (setting->Name == characterSettingToConfigureIfAIIsNeutral) setting->regularValue = newCharacterIsNeutral;
        // Neutral characters have this switched off; for others the setting keeps the value that
        // it, or the template, already had. It lives in `boolState`, while the two above use
        // `regularValue`.
        if (setting->Name == characterSettingToConfigureFollowFactionPartnerOnTrigger && newCharacterIsNeutral)
            setting->boolState = false;
    }
    // With this cleared, a later `adjustSettings` on an AI writes the flags into the settings
    // again instead of reading them back.
    characterHasBeenPreInstantiatedOnEditor = false;
}

void buildPlayer::readAllegiance()
{
    // The reverse of `writeAllegiance`. A setting that isn't found leaves its flag, or the type
    // name, at the value given by the status.
    for (const auto& setting : allSettings()) {
        if (setting->Name == characterSettingToConfigureIfAIIsEnemy) newCharacterIsEnemy = setting->regularValue;
        if (setting->Name == characterSettingToConfigureIfAIIsNeutral) newCharacterIsNeutral = setting->regularValue;
        if (setting->Name == characterSettingToConfigureAIType) templateNameToApply = setting->stringValue;
    }
}

void buildPlayer::adjustSettingsFromList(const List<Shared<settingsInfo>>& settings)
{
    Log::info("\n\n");
    Log::info("Setting list applied to character: \n\n");
    for (const auto& setting : settings) {
        if (setting->settingEnabled) applySetting(*setting);
    }
    Log::info("Character Settings Applied\n\n\n");
}

List<Shared<buildPlayer::settingsInfo>> buildPlayer::allSettings() const
{
    List<Shared<settingsInfo>> settings;
    // The list is new but its records are shared: changing a record changes the character, while
    // adding to or clearing the list does not.
    for (const auto& category : settingsInfoCategoryList) settings.addAll(category->settingsInfoList);
    return settings;
}

// ---- The working copy ----

void buildPlayer::setTemporalSettingsInfoList()
{
    temporalSettingsInfoList.clear();
    // Each record is duplicated, so edits stay out of the character until applied. The duplicate
    // brings its events along, which is what lets the working copy be fired directly.
    for (const auto& setting : allSettings()) temporalSettingsInfoList.add(share(*setting));
}

void buildPlayer::adjustSettingsFromEditor()
{
    // Writes back before firing, so that the category lists hold what the events announce. The
    // flat copy has no categories, so a setting's name should be unique across all of them, not
    // just within its own.
    for (const auto& setting : allSettings()) {
        if (const auto edited = findIgnoringCase(temporalSettingsInfoList, setting->Name))
            copyValues(*edited, *setting);
    }
    adjustSettingsFromList(temporalSettingsInfoList);
    Log::info("Settings applied correctly");
}

void buildPlayer::adjustSingleSettingsromEditor(int currentIndex)
{
    if (!temporalSettingsInfoList.hasIndex(currentIndex)) {
        Log::warning("WARNING: there is no setting {} in the working copy", currentIndex);
        return;
    }

    const Shared<settingsInfo> edited = temporalSettingsInfoList[currentIndex];
    // If the character has no setting of this name, nothing is written or fired.
    const Shared<settingsInfo> setting = allSettings().findByName(edited->Name);
    if (!setting) return;

    copyValues(*edited, *setting);
    // Going through the list version keeps its check: a setting edited to be disabled has that
    // written back, but its events don't fire.
    adjustSettingsFromList({edited});
    Log::info("Single Setting applied correctly for {}", edited->Name);
}

void buildPlayer::showObjectsBySearchName()
{
    if (objectSearcherName.empty()) return;

    objectSearchResultList.clear();
    searchObjectsActive = true;

    const std::string wanted = Strings::lower(objectSearcherName);
    // Results are positions in the working copy, the same that `adjustSingleSettingsromEditor`
    // takes, so they hold only while that list keeps its order. Searching "Jump" among "Use Jump",
    // "AI Type" and "jump power" gives 0 and 2.
    for (int index = 0; index < temporalSettingsInfoList.size(); ++index) {
        if (Strings::contains(Strings::lower(temporalSettingsInfoList[index]->Name), wanted))
            objectSearchResultList.add(index);
    }
}

void buildPlayer::clearObjectsSearcResultList()
{
    objectSearchResultList.clear();
    objectSearcherName.clear();
    searchObjectsActive = false;
}

// ---- Templates ----

void buildPlayer::setTemplateFromListAsCurrentToApply(int templateIndex)
{
    if (!characterSettingsTemplateInfoList.hasIndex(templateIndex)) {
        Log::warning("WARNING: there is no character template {} in the list", templateIndex);
        return;
    }

    newCharacterSettingsTemplate = characterSettingsTemplateInfoList[templateIndex]->template_;
    if (newCharacterSettingsTemplate)
        Log::info("Adjusting template on character as {}", newCharacterSettingsTemplate->name());
    // Runs for an entry without a template too: the load then warns and leaves the settings
    // unchanged.
    loadSettingsListFromFile();
}

void buildPlayer::setTemplateFromListAsCurrentToApplyOnCharacterCreatorEditor(int templateIndex)
{
    setTemplateFromListAsCurrentToApply(templateIndex);
}

void buildPlayer::setTemplateFromListAsCurrentToApplyByName(std::string templateName)
{
    if (const auto entry = findIgnoringCase(characterSettingsTemplateInfoList, templateName))
        setTemplateFromListAsCurrentToApply(characterSettingsTemplateInfoList.indexOf(entry));
}

bool buildPlayer::checkTemplateAssigned() const
{
    if (!newCharacterSettingsTemplate)
        Log::warning("WARNING: no character template has been assigned in the character settings template field");
    return static_cast<bool>(newCharacterSettingsTemplate);
}

void buildPlayer::loadSettingsListFromFile()
{
    if (!checkTemplateAssigned()) return;

    // Only a warning: loading goes on, and whatever matches by name is still taken.
    if (newCharacterSettingsTemplate->characterTemplateID != characterTemplateID) {
        Log::warning("WARNING: The character template id don't match, make sure to use a compatible template with "
                     "this character ID, which is {}",
                     characterTemplateID);
    }

    // Walks the character's lists, not the template's, so a load never adds or removes settings.
    // Extra entries in the template are ignored, and settings it lacks keep their values. A
    // setting is looked up only inside the category of the same name.
    for (const auto& category : settingsInfoCategoryList) {
        const auto storedCategory =
            findIgnoringCase(newCharacterSettingsTemplate->settingsInfoCategoryList, category->Name);
        if (!storedCategory) continue;

        for (const auto& setting : category->settingsInfoList) {
            if (const auto stored = findIgnoringCase(storedCategory->settingsInfoList, setting->Name))
                copyStoredValues(*stored, *setting);
        }
    }

    // Replaces the working copy, so edits that weren't applied are dropped.
    setTemporalSettingsInfoList();
    Log::info("Settings list loaded from file");
}

void buildPlayer::saveSettingsListToFile()
{
    if (!checkTemplateAssigned()) return;

    characterSettingsTemplate& target = *newCharacterSettingsTemplate;
    target.characterTemplateID = characterTemplateID;
    // The template's lists are replaced whole, not merged. The source is the category lists, so
    // edits still waiting in the working copy are not saved.
    target.settingsInfoCategoryList.clear();

    for (const auto& category : settingsInfoCategoryList) {
        const auto storedCategory = share(settingsInfoCategory{.Name = category->Name});
        for (const auto& setting : category->settingsInfoList) {
            // A fresh record keeps the asset from sharing records with the character; otherwise
            // later changes to the character would alter the template.
            const auto stored = share(settingsInfo{.Name = setting->Name});
            copyStoredValues(*setting, *stored);
            storedCategory->settingsInfoList.add(stored);
        }
        target.settingsInfoCategoryList.add(storedCategory);
    }
    Log::info("Settings list saved to file");
}

void buildPlayer::createSettingsListTemplate()
{
    TVN_Utils::createSettingsListTemplate(*this);
}

}
