/*
 * Fills in a body's settings from a designer's list of named values. Each entry's name is looked
 * up in a fixed table, and the row found calls one setter on the body. Nothing is reset first, so
 * settings that the list leaves out keep their values. Entries are applied in list order, so the
 * last of two with the same name wins.
 */
#include "movement/bodies/customCharacterControllerBaseBuilder.h"

#include "movement/bodies/customCharacterControllerBase.h"

namespace Torvane {

namespace {

using Body = customCharacterControllerBase;
using Setting = customCharacterControllerBaseBuilder::settingInfo;
using Apply = void (*)(Body&, const Setting&);

// Ties a name to the function that writes one setting. The lambdas capture nothing, so they
// convert to plain function pointers and the table can be `constexpr`. Each row reads one field of
// the entry, its float, bool, string or vector; a value put in another field is ignored, and the
// setter gets whatever the expected field holds.
struct NamedSetting {
    // The match is exact, case and spelling included, so renaming a row leaves lists that use the
    // old name without a match.
    std::string_view name;
    // Integer settings pass through the float field: 2.9 for "CombatTypeID" reaches the body as 2.
    Apply apply;
};

// Each by the name of its operation, without "set" and "Value".
constexpr NamedSetting namedSettings[] = {
    {"CapsuleColliderDirection", [](Body& b, const Setting& s) { b.setCapsuleColliderDirectionValue(s.floatValue); }},
    {"CustomActionCategoryID", [](Body& b, const Setting& s) { b.setCustomActionCategoryIDValue(s.floatValue); }},
    {"CombatTypeID", [](Body& b, const Setting& s) { b.setCombatTypeIDValue(s.floatValue); }},
    {"CapsuleColliderCenter", [](Body& b, const Setting& s) { b.setCapsuleColliderCenterValue(s.vector3Value); }},
    {"CapsuleColliderRadius", [](Body& b, const Setting& s) { b.setCapsuleColliderRadiusValue(s.floatValue); }},
    {"CapsuleColliderHeight", [](Body& b, const Setting& s) { b.setCapsuleColliderHeightValue(s.floatValue); }},
    {"PlaceToShootOffset", [](Body& b, const Setting& s) { b.setPlaceToShootOffsetValue(s.floatValue); }},
    {"CharactetPositionOffset", [](Body& b, const Setting& s) { b.setCharactetPositionOffsetValue(s.vector3Value); }},
    {"CharacterRotationOffset", [](Body& b, const Setting& s) { b.setCharacterRotationOffsetValue(s.vector3Value); }},
    {"UseRootMotion", [](Body& b, const Setting& s) { b.setUseRootMotionValue(s.boolValue); }},
    {"NoRootWalkMovementSpeed", [](Body& b, const Setting& s) { b.setNoRootWalkMovementSpeedValue(s.floatValue); }},
    {"NoRootRunMovementSpeed", [](Body& b, const Setting& s) { b.setNoRootRunMovementSpeedValue(s.floatValue); }},
    {"NoRootSprintMovementSpeed", [](Body& b, const Setting& s) { b.setNoRootSprintMovementSpeedValue(s.floatValue); }},
    {"NoRootCrouchMovementSpeed", [](Body& b, const Setting& s) { b.setNoRootCrouchMovementSpeedValue(s.floatValue); }},
    {"NoRootWalkStrafeMovementSpeed",
     [](Body& b, const Setting& s) { b.setNoRootWalkStrafeMovementSpeedValue(s.floatValue); }},
    {"NoRootRunStrafeMovementSpeed",
     [](Body& b, const Setting& s) { b.setNoRootRunStrafeMovementSpeedValue(s.floatValue); }},
    {"SetNewCameraStates", [](Body& b, const Setting& s) { b.setSetNewCameraStatesValue(s.boolValue); }},
    {"NewCameraStateThirdPerson",
     [](Body& b, const Setting& s) { b.setNewCameraStateThirdPersonValue(s.stringValue); }},
    {"NewCameraStateFirstPerson",
     [](Body& b, const Setting& s) { b.setNewCameraStateFirstPersonValue(s.stringValue); }},
    {"CharacterRadius", [](Body& b, const Setting& s) { b.setCharacterRadiusValue(s.floatValue); }},
    {"CustomRagdollInfoName", [](Body& b, const Setting& s) { b.setCustomRagdollInfoNameValue(s.stringValue); }},
    {"PlayerModeName", [](Body& b, const Setting& s) { b.setPlayerModeNameValue(s.stringValue); }},
    {"HealthBarOffset", [](Body& b, const Setting& s) { b.setHealthBarOffsetValue(s.floatValue); }},
    {"HiddenFromAIAttacks", [](Body& b, const Setting& s) { b.setHiddenFromAIAttacksValue(s.boolValue); }},
    {"SetAIValues", [](Body& b, const Setting& s) { b.setSetAIValuesValue(s.boolValue); }},
    {"MaxRandomTimeBetweenAttacks",
     [](Body& b, const Setting& s) { b.setMaxRandomTimeBetweenAttacksValue(s.floatValue); }},
    {"MinRandomTimeBetweenAttacks",
     [](Body& b, const Setting& s) { b.setMinRandomTimeBetweenAttacksValue(s.floatValue); }},
    {"NewMinDistanceToEnemyUsingCloseCombat",
     [](Body& b, const Setting& s) { b.setNewMinDistanceToEnemyUsingCloseCombatValue(s.floatValue); }},
    {"NewMinDistanceToCloseCombat",
     [](Body& b, const Setting& s) { b.setNewMinDistanceToCloseCombatValue(s.floatValue); }},
    {"RaycastPositionOffset", [](Body& b, const Setting& s) { b.setRaycastPositionOffsetValue(s.floatValue); }},
};

}

// Running this again with the same list gives the same settings, as each setter just assigns its
// value.
void customCharacterControllerBaseBuilder::buildCustomCharacterFromEditor()
{
    if (!mainCustomCharacterControllerBase) {
        Log::warning("WARNING: {} has no custom body to build; set mainCustomCharacterControllerBase", path());
        return;
    }

    for (const Shared<settingInfo>& setting : settingsInfoList) {
        // An empty slot in the list is passed over without a warning.
        if (!setting) continue;
        const auto named = std::ranges::find(namedSettings, setting->Name, &NamedSetting::name);
        // The end of the array means that no row matched; it has to be ruled out before `named` is
        // dereferenced.
        if (named == std::end(namedSettings)) {
            Log::warning("WARNING: {} has no body setting called {}", path(), setting->Name);
            // An unknown name costs just its own entry: with the second of three misspelt, the
            // first and third are still applied.
            continue;
        }
        named->apply(*mainCustomCharacterControllerBase, *setting);
    }
}

}
