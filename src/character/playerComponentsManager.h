/*
 * Keeps one typed Ref for each component a character can have and hands it out through a const
 * getter, with no search, check or other logic in between. There are no setters: entries are
 * written from outside through the public fields and read back through the getters. The members
 * stand in groups, the fields of a group first and then its getters in the same order. A getter
 * returns an empty Ref as readily as a filled one, so testing the result is the caller's job.
 */
#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class AIPatrolSystem;
class bodyMountPointsSystem;
class buildPlayer;
class cameraCaptureSystem;
class characterFactionManager;
class characterPropertiesSystem;
class characterToReceiveOrders;
class climbLedgeSystem;
class closeCombatSystem;
class craftingSystem;
class craftingUISystem;
class currencySystem;
class customCharacterControllerManager;
class damageHitReactionSystem;
class damageInScreen;
class damageScreenSystem;
class dialogSystem;
class examineObjectSystemPlayerManagement;
class externalControllerBehavior;
class findObjectivesSystem;
class flySystem;
class footStepManager;
class friendListManager;
class grabbedObjectMeleeAttackSystem;
class grabObjects;
class grapplingHookTargetsSystem;
class gravitySystem;
class gravityWallRunSystem;
class headBob;
class headTrack;
// The declaration has to stay inside the namespace, where it names Torvane::health. Placed above
// it, the same line would declare a different class, ::health, and Ref<health> would no longer
// match a component defined in Torvane.
class health;
class hideCharacterFixedPlaceSystemPlayerManagement;
class IKSystem;
class inventoryBankUISystem;
class inventoryCharacterCustomizationSystem;
class inventoryManager;
class inventoryWeightManager;
class jetpackSystem;
class mapSystem;
class meleeWeaponsGrabbedManager;
class menuPause;
class objectiveLogSystem;
class objectiveStationUISystem;
class objectsStatsSystem;
class objectToAttractWithGrapplingHook;
class otherPowers;
class overrideElementControlSystem;
class overrideInputManager;
class oxygenSystem;
class padlockSystemPlayerManagement;
class paragliderSystem;
class pickUpsScreenInfo;
class playerAbilitiesSystem;
class playerActionSystem;
class playerCamera;
class playerController;
class playerExperienceSystem;
class playerHUDManager;
class playerInfoPanelOnScreenSystem;
class playerInputManager;
class playerLadderSystem;
class playerNavMeshSystem;
class playerOptionsEditorSystem;
class playerScreenObjectivesSystem;
class playerSkillsSystem;
class playerStatesManager;
class playerStatsSystem;
class playerTutorialSystem;
class playerWeaponsManager;
class projectilesOnCharacterBodyManager;
class puzzleSystemPlayerManagement;
class ragdollActivator;
class remoteEventSystem;
class remotePlayerNavmeshOverride;
class saveGameSystem;
class setTransparentSurfaces;
class showGameInfoHud;
class staminaSystem;
class switchCompanionSystem;
class travelStationUISystem;
class TVNConditionSystem;
class usingDevicesSystem;
class vendorUISystem;
class weaponsAttachmentUIManager;

/// The registry of one character's components, on the object that carries its controller and its collider. Whoever
/// meets a character looks this up once and reaches everything else through it.
///
/// The character's template fills the entries, and they never change in play. An empty one means that the character
/// has no such component. Nearly everything includes this header, so it includes nothing in turn.
class playerComponentsManager : public Component {
public:
    // Body and movement
    Ref<playerController> mainPlayerController;
    // A field can't simply be named after its type. Ref<health> health, for instance, would change
    // what the name health means inside the class, which the language does not allow. The main
    // prefix avoids that, and a new entry likewise needs a name that differs from the types used
    // here.
    Ref<playerInputManager> mainPlayerInputManager;
    Ref<playerStatesManager> mainPlayerStatesManager;
    // No field has an initializer and the class declares no constructor, so an entry that nobody
    // fills is left in Ref's own default state. Code that builds such an object by hand must fill
    // the entries it relies on, since nothing here looks for a missing component.
    Ref<playerActionSystem> mainPlayerActionSystem;
    Ref<gravitySystem> mainGravitySystem;
    Ref<IKSystem> mainIKSystem;
    Ref<headTrack> mainHeadTrack;
    Ref<footStepManager> mainFootStepManager;
    Ref<ragdollActivator> mainRagdollActivator;
    Ref<bodyMountPointsSystem> mainBodyMountPointsSystem;
    Ref<characterPropertiesSystem> mainCharacterPropertiesSystem;
    Ref<remoteEventSystem> mainRemoteEventSystem;
    Ref<TVNConditionSystem> mainTVNConditionSystem;
    Ref<switchCompanionSystem> mainSwitchCompanionSystem;
    Ref<buildPlayer> mainBuildPlayer;

    // The getters return the Ref by value. A caller that reassigns what it received changes its
    // own copy and not the entry, yet calls made through that copy still act on this character's
    // component. The const covers only the registry: a const playerComponentsManager still hands
    // out a Ref<playerController>, not a Ref<const playerController>.
    Ref<playerController> getPlayerController() const { return mainPlayerController; }
    // Bodies written inside the class are implicitly inline, so many files can include them
    // without duplicate definitions at link time. The price is that a change to a field or getter
    // rebuilds all those files, and an object file left over from an older field order would read
    // the wrong entry.
    Ref<playerInputManager> getPlayerInputManager() const { return mainPlayerInputManager; }
    Ref<playerStatesManager> getPlayerStatesManager() const { return mainPlayerStatesManager; }
    Ref<playerActionSystem> getPlayerActionSystem() const { return mainPlayerActionSystem; }
    Ref<gravitySystem> getGravitySystem() const { return mainGravitySystem; }
    Ref<IKSystem> getIKSystem() const { return mainIKSystem; }
    Ref<headTrack> getHeadTrack() const { return mainHeadTrack; }
    Ref<footStepManager> getFootStepManager() const { return mainFootStepManager; }
    Ref<ragdollActivator> getRagdollActivator() const { return mainRagdollActivator; }
    Ref<bodyMountPointsSystem> getBodyMountPointsSystem() const { return mainBodyMountPointsSystem; }
    Ref<characterPropertiesSystem> getCharacterPropertiesSystem() const { return mainCharacterPropertiesSystem; }
    Ref<remoteEventSystem> getRemoteEventSystem() const { return mainRemoteEventSystem; }
    Ref<TVNConditionSystem> getTVNConditionSystem() const { return mainTVNConditionSystem; }
    Ref<switchCompanionSystem> getSwitchCompanionSystem() const { return mainSwitchCompanionSystem; }
    Ref<buildPlayer> getBuildPlayer() const { return mainBuildPlayer; }

    // Camera
    Ref<playerCamera> mainPlayerCamera;
    // Entries are independent of their neighbours. Nothing here ensures that a character with
    // mainPlayerCamera also has mainHeadBob, so code that needs both has to test both.
    Ref<headBob> mainHeadBob;
    Ref<setTransparentSurfaces> mainSetTransparentSurfaces;
    Ref<cameraCaptureSystem> mainCameraCaptureSystem;

    Ref<playerCamera> getPlayerCamera() const { return mainPlayerCamera; }
    Ref<headBob> getHeadBob() const { return mainHeadBob; }
    Ref<setTransparentSurfaces> getSetTransparentSurfaces() const { return mainSetTransparentSurfaces; }
    Ref<cameraCaptureSystem> getCameraCaptureSystem() const { return mainCameraCaptureSystem; }

    // Health and damage
    Ref<health> mainHealth;
    Ref<damageHitReactionSystem> mainDamageHitReactionSystem;
    Ref<damageInScreen> mainDamageInScreen;
    Ref<damageScreenSystem> mainDamageScreenSystem;

    Ref<health> getHealth() const { return mainHealth; }
    Ref<damageHitReactionSystem> getDamageHitReactionSystem() const { return mainDamageHitReactionSystem; }
    Ref<damageInScreen> getDamageInScreen() const { return mainDamageInScreen; }
    Ref<damageScreenSystem> getDamageScreenSystem() const { return mainDamageScreenSystem; }

    // Fighting
    Ref<playerWeaponsManager> mainPlayerWeaponsManager;
    Ref<weaponsAttachmentUIManager> mainWeaponsAttachmentUIManager;
    Ref<projectilesOnCharacterBodyManager> mainProjectilesOnCharacterBodyManager;
    Ref<closeCombatSystem> mainCloseCombatSystem;
    Ref<grabbedObjectMeleeAttackSystem> mainGrabbedObjectMeleeAttackSystem;
    Ref<meleeWeaponsGrabbedManager> mainMeleeWeaponsGrabbedManager;

    Ref<playerWeaponsManager> getPlayerWeaponsManager() const { return mainPlayerWeaponsManager; }
    Ref<weaponsAttachmentUIManager> getWeaponsAttachmentUIManager() const { return mainWeaponsAttachmentUIManager; }
    Ref<projectilesOnCharacterBodyManager> getProjectilesOnCharacterBodyManager() const
    {
        return mainProjectilesOnCharacterBodyManager;
    }
    Ref<closeCombatSystem> getCloseCombatSystem() const { return mainCloseCombatSystem; }
    Ref<grabbedObjectMeleeAttackSystem> getGrabbedObjectMeleeAttackSystem() const
    {
        return mainGrabbedObjectMeleeAttackSystem;
    }
    Ref<meleeWeaponsGrabbedManager> getMeleeWeaponsGrabbedManager() const { return mainMeleeWeaponsGrabbedManager; }

    // Ways of moving
    Ref<playerLadderSystem> mainPlayerLadderSystem;
    Ref<climbLedgeSystem> mainClimbLedgeSystem;
    Ref<jetpackSystem> mainJetpackSystem;
    Ref<flySystem> mainFlySystem;
    Ref<paragliderSystem> mainParagliderSystem;
    Ref<customCharacterControllerManager> mainCustomCharacterControllerManager;
    // The eight entries from here to freeClimbSystemBehavior share one type, so the compiler can't
    // notice when two are mixed up. If getSwimExternalControllerBehavior returned
    // railExternalControllerBehavior, it would still build and callers would silently get the
    // wrong behaviour. Check the field name by eye when adding or moving one of these, both here
    // and wherever the entries are filled.
    Ref<externalControllerBehavior> wallRunningExternalControllerBehavior;
    Ref<externalControllerBehavior> swimExternalControllerBehavior;
    Ref<externalControllerBehavior> slideExternalControllerBehavior;
    Ref<externalControllerBehavior> wallSlideJumpExteralControllerBehavior;
    Ref<externalControllerBehavior> railExternalControllerBehavior;
    Ref<externalControllerBehavior> walkOnBalanceExternaControllerBehavior;
    Ref<externalControllerBehavior> climbRopeExternaControllerBehavior;
    // To find all eight entries, search for the type externalControllerBehavior. A case-sensitive
    // search for ExternalControllerBehavior matches the names of only four of these fields, and
    // this one is not among them.
    Ref<externalControllerBehavior> freeClimbSystemBehavior;

    Ref<playerLadderSystem> getPlayerLadderSystem() const { return mainPlayerLadderSystem; }
    Ref<climbLedgeSystem> getClimbLedgeSystem() const { return mainClimbLedgeSystem; }
    Ref<jetpackSystem> getJetpackSystem() const { return mainJetpackSystem; }
    Ref<flySystem> getFlySystem() const { return mainFlySystem; }
    Ref<paragliderSystem> getParagliderSystem() const { return mainParagliderSystem; }
    Ref<customCharacterControllerManager> getCustomCharacterControllerManager() const
    {
        return mainCustomCharacterControllerManager;
    }
    Ref<externalControllerBehavior> getWallRunningExternalControllerBehavior() const
    {
        return wallRunningExternalControllerBehavior;
    }
    Ref<externalControllerBehavior> getSwimExternalControllerBehavior() const { return swimExternalControllerBehavior; }
    Ref<externalControllerBehavior> getSlideExternalControllerBehavior() const
    {
        return slideExternalControllerBehavior;
    }
    Ref<externalControllerBehavior> getWallSlideJumpExteralControllerBehavior() const
    {
        return wallSlideJumpExteralControllerBehavior;
    }
    Ref<externalControllerBehavior> getRailExternalControllerBehavior() const { return railExternalControllerBehavior; }
    Ref<externalControllerBehavior> getWalkOnBalanceExternaControllerBehavior() const
    {
        return walkOnBalanceExternaControllerBehavior;
    }
    Ref<externalControllerBehavior> getClimbRopeExternaControllerBehavior() const
    {
        return climbRopeExternaControllerBehavior;
    }
    // The getter's name can't be worked out from its field, which is freeClimbSystemBehavior. The
    // return type is that of the seven behaviours above, so code that handles whichever behaviour
    // is in use can hold any of them in one Ref<externalControllerBehavior>.
    Ref<externalControllerBehavior> getFreeClimbExternalControllerBehavior() const { return freeClimbSystemBehavior; }

    // Abilities and powers
    Ref<playerAbilitiesSystem> mainPlayerAbilitiesSystem;
    Ref<otherPowers> mainOtherPowers;
    Ref<grabObjects> mainGrabObjects;
    Ref<staminaSystem> mainStaminaSystem;
    Ref<oxygenSystem> mainOxygenSystem;
    Ref<grapplingHookTargetsSystem> mainGrapplingHookTargetsSystem;
    Ref<objectToAttractWithGrapplingHook> mainObjectToAttractWithGrapplingHook;
    Ref<gravityWallRunSystem> mainGravityWallRunSystem;

    Ref<playerAbilitiesSystem> getPlayerAbilitiesSystem() const { return mainPlayerAbilitiesSystem; }
    Ref<otherPowers> getOtherPowers() const { return mainOtherPowers; }
    Ref<grabObjects> getGrabObjects() const { return mainGrabObjects; }
    Ref<staminaSystem> getStaminaSystem() const { return mainStaminaSystem; }
    Ref<oxygenSystem> getOxygenSystem() const { return mainOxygenSystem; }
    Ref<grapplingHookTargetsSystem> getGrapplingHookTargetsSystem() const { return mainGrapplingHookTargetsSystem; }
    Ref<objectToAttractWithGrapplingHook> getObjectToAttractWithGrapplingHook() const
    {
        return mainObjectToAttractWithGrapplingHook;
    }
    Ref<gravityWallRunSystem> getGravityWallRunSystem() const { return mainGravityWallRunSystem; }

    // Inventory and trade
    Ref<inventoryManager> mainInventoryManager;
    Ref<inventoryWeightManager> mainInventoryWeightManager;
    Ref<currencySystem> mainCurrencySystem;
    Ref<inventoryBankUISystem> mainInventoryBankUISystem;
    Ref<vendorUISystem> mainVendorUISystem;
    // This entry and mainCraftingUISystem are filled separately. On one character
    // getCraftingSystem() may give a filled Ref while getCraftingUISystem() gives an empty one, so
    // a test of the first says nothing about the second.
    Ref<craftingSystem> mainCraftingSystem;
    Ref<craftingUISystem> mainCraftingUISystem;
    Ref<inventoryCharacterCustomizationSystem> mainInventoryCharacterCustomizationSystem;
    Ref<pickUpsScreenInfo> mainPickUpsScreenInfo;

    // Calling straight through the result, as in getInventoryManager()->, leaves no room to test
    // for an empty entry. Keep the Ref in a local variable, test it, and then call through it.
    Ref<inventoryManager> getInventoryManager() const { return mainInventoryManager; }
    Ref<inventoryWeightManager> getInventoryWeightManager() const { return mainInventoryWeightManager; }
    Ref<currencySystem> getCurrencySystem() const { return mainCurrencySystem; }
    Ref<inventoryBankUISystem> getInventoryBankUISystem() const { return mainInventoryBankUISystem; }
    Ref<vendorUISystem> getVendorUISystem() const { return mainVendorUISystem; }
    Ref<craftingSystem> getCraftingSystem() const { return mainCraftingSystem; }
    Ref<craftingUISystem> getCraftingUISystem() const { return mainCraftingUISystem; }
    Ref<inventoryCharacterCustomizationSystem> getInventoryCharacterCustomizationSystem() const
    {
        return mainInventoryCharacterCustomizationSystem;
    }
    Ref<pickUpsScreenInfo> getPickUpsScreenInfo() const { return mainPickUpsScreenInfo; }

    // Devices and vehicles
    Ref<usingDevicesSystem> mainUsingDevicesSystem;
    Ref<overrideElementControlSystem> mainOverrideElementControlSystem;
    Ref<overrideInputManager> mainOverrideInputManager;
    Ref<examineObjectSystemPlayerManagement> mainExamineObjectSystemPlayerManagement;
    Ref<puzzleSystemPlayerManagement> mainPuzzleSystemPlayerManagement;
    Ref<padlockSystemPlayerManagement> mainPadlockSystemPlayerManagement;
    Ref<playerHUDManager> mainPlayerHUDManager;

    // As the entries stay the same in play, a component may fetch a Ref once during its setup and
    // keep it. Fetching it before the entries are filled yields an empty copy that does not catch
    // up later, because the getter returns a value and not a reference to the field.
    Ref<usingDevicesSystem> getUsingDevicesSystem() const { return mainUsingDevicesSystem; }
    Ref<overrideElementControlSystem> getOverrideElementControlSystem() const
    {
        return mainOverrideElementControlSystem;
    }
    Ref<overrideInputManager> getOverrideInputManager() const { return mainOverrideInputManager; }
    Ref<examineObjectSystemPlayerManagement> getExamineObjectSystemPlayerManagement() const
    {
        return mainExamineObjectSystemPlayerManagement;
    }
    Ref<puzzleSystemPlayerManagement> getPuzzleSystemPlayerManagement() const
    {
        return mainPuzzleSystemPlayerManagement;
    }
    Ref<padlockSystemPlayerManagement> getPadlockSystemPlayerManagement() const
    {
        return mainPadlockSystemPlayerManagement;
    }
    Ref<playerHUDManager> getPlayerHUDManager() const { return mainPlayerHUDManager; }

    // AI, friends and navigation
    Ref<findObjectivesSystem> mainFindObjectivesSystem;
    Ref<characterFactionManager> mainCharacterFactionManager;
    Ref<characterToReceiveOrders> mainCharacterToReceiveOrders;
    Ref<AIPatrolSystem> mainAIPatrolSystem;
    Ref<friendListManager> mainFriendListManager;
    Ref<playerNavMeshSystem> mainPlayerNavMeshSystem;
    // Mind the capitals: this name has Navmesh, while mainPlayerNavMeshSystem above has NavMesh.
    // The getters repeat the difference, so a case-sensitive search for one form misses the other.
    Ref<remotePlayerNavmeshOverride> mainRemotePlayerNavmeshOverride;
    Ref<hideCharacterFixedPlaceSystemPlayerManagement> mainHideCharacterFixedPlaceSystemPlayerManagement;

    Ref<findObjectivesSystem> getFindObjectivesSystem() const { return mainFindObjectivesSystem; }
    Ref<characterFactionManager> getCharacterFactionManager() const { return mainCharacterFactionManager; }
    Ref<characterToReceiveOrders> getCharacterToReceiveOrders() const { return mainCharacterToReceiveOrders; }
    Ref<AIPatrolSystem> getAIPatrolSystem() const { return mainAIPatrolSystem; }
    Ref<friendListManager> getFriendListManager() const { return mainFriendListManager; }
    Ref<playerNavMeshSystem> getPlayerNavMeshSystem() const { return mainPlayerNavMeshSystem; }
    Ref<remotePlayerNavmeshOverride> getRemotePlayerNavmeshOverride() const { return mainRemotePlayerNavmeshOverride; }
    Ref<hideCharacterFixedPlaceSystemPlayerManagement> getHideCharacterFixedPlaceSystemPlayerManagement() const
    {
        return mainHideCharacterFixedPlaceSystemPlayerManagement;
    }

    // Saving and progression
    Ref<saveGameSystem> mainSaveGameSystem;
    Ref<playerExperienceSystem> mainPlayerExperienceSystem;
    Ref<playerStatsSystem> mainPlayerStatsSystem;
    Ref<playerSkillsSystem> mainPlayerSkillsSystem;
    Ref<objectsStatsSystem> mainObjectsStatsSystem;
    Ref<travelStationUISystem> mainTravelStationUISystem;

    Ref<saveGameSystem> getSaveGameSystem() const { return mainSaveGameSystem; }
    Ref<playerExperienceSystem> getPlayerExperienceSystem() const { return mainPlayerExperienceSystem; }
    Ref<playerStatsSystem> getPlayerStatsSystem() const { return mainPlayerStatsSystem; }
    Ref<playerSkillsSystem> getPlayerSkillsSystem() const { return mainPlayerSkillsSystem; }
    Ref<objectsStatsSystem> getObjectsStatsSystem() const { return mainObjectsStatsSystem; }
    Ref<travelStationUISystem> getTravelStationUISystem() const { return mainTravelStationUISystem; }

    // Missions, dialog and menus
    Ref<objectiveLogSystem> mainObjectiveLogSystem;
    Ref<objectiveStationUISystem> mainObjectiveStationUISystem;
    Ref<playerScreenObjectivesSystem> mainPlayerScreenObjectivesSystem;
    Ref<playerInfoPanelOnScreenSystem> mainPlayerInfoPanelOnScreenSystem;
    Ref<playerTutorialSystem> mainPlayerTutorialSystem;
    // One of the fields without the main prefix. Its name also differs from its type,
    // showGameInfoHud, and the getter follows the field: getGameInfoHudManager.
    Ref<showGameInfoHud> gameInfoHudManager;
    Ref<dialogSystem> mainDialogSystem;
    // Field and getter speak of a pause manager, but the type is menuPause, and that is the class
    // whose header a caller needs.
    Ref<menuPause> mainPauseManager;
    Ref<mapSystem> mainMapSystem;
    Ref<playerOptionsEditorSystem> mainPlayerOptionsEditorSystem;

    Ref<objectiveLogSystem> getObjectiveLogSystem() const { return mainObjectiveLogSystem; }
    Ref<objectiveStationUISystem> getObjectiveStationUISystem() const { return mainObjectiveStationUISystem; }
    Ref<playerScreenObjectivesSystem> getPlayerScreenObjectivesSystem() const
    {
        return mainPlayerScreenObjectivesSystem;
    }
    Ref<playerInfoPanelOnScreenSystem> getPlayerInfoPanelOnScreenSystem() const
    {
        return mainPlayerInfoPanelOnScreenSystem;
    }
    Ref<playerTutorialSystem> getPlayerTutorialSystem() const { return mainPlayerTutorialSystem; }
    Ref<showGameInfoHud> getGameInfoHudManager() const { return gameInfoHudManager; }
    // This getter keeps the word Main, which the other getters drop when their field has it:
    // mainMapSystem is read through getMapSystem, but mainDialogSystem through
    // getMainDialogSystem.
    Ref<dialogSystem> getMainDialogSystem() const { return mainDialogSystem; }
    Ref<menuPause> getPauseManager() const { return mainPauseManager; }
    Ref<mapSystem> getMapSystem() const { return mainMapSystem; }
    // A new component takes three additions: a declaration in the sorted list at the top, a public
    // field in the fitting group, and a const getter at the matching place among that group's
    // getters. The character templates then have to fill the field, or the getter returns an empty
    // Ref for every character.
    Ref<playerOptionsEditorSystem> getPlayerOptionsEditorSystem() const { return mainPlayerOptionsEditorSystem; }
};

}
