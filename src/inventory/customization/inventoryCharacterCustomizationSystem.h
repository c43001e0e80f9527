#pragma once
#include <map>

#include "inventory/customization/armorClothTemplateData.h"

namespace Torvane {

class characterAspectCustomizationTemplate;
class characterAspectCustomizationUISystem;
class characterCustomizationManager;
class headTrack;
class health;
class inventoryManager;
class inventoryQuickAccessSlotsSystem;
class menuPause;
class playerAbilitiesSystem;
class playerSkillsSystem;
class playerStatsSystem;
class remoteEventSystem;

/// Turns the armor and cloth that a character equips from its inventory into meshes on its body and into changes of
/// its stats, skills, abilities and damage resistances; one piece is worn in each category (a body slot).
///
/// A full set's bonus is added on top while every piece of it is worn. Each worn piece can keep its durability here,
/// worn down by hits on the body parts linked to its category and handed to the inventory when it asks. The component
/// can also dress the character in an initial outfit, drop a worn piece, and open a view in which the camera looks
/// at the character and the player turns it.
///
/// The meshes are switched by the customization manager, through the aspect menu when the character has an
/// inventory. Files: `inventoryCharacterCustomizationSystem.cpp` (start-up, equipping, effects),
/// `armorClothDurability.cpp`, `armorClothDropping.cpp` and `customizationView.cpp`.
class inventoryCharacterCustomizationSystem : public Component {
public:
    /// An amount added to a numeric stat, so that exactly this amount is taken back.
    struct temporalStatValue {
        std::string Name;  ///< The stat.
        std::string objectName;  ///< The piece whose effect added it; for a set, the piece that completed it.
        bool isFullSetActive = false;  ///< Added by a set's bonus.
        float statValue = 0;
    };

    /// A named outfit to dress in at start.
    struct initialArmorClothInfo {
        std::string Name;
        List<std::string> initialArmorClothPieceList;
    };

    // Settings
    bool characterCustomizationEnabled = true;  ///< Off: only tells the pause menu that the aspect menu is unusable.
    Vec3 cameraPositionOffset;  ///< Camera position relative to the character while the view is open.
    Vec3 cameraEulerOffset;  ///< Its rotation, Euler degrees.
    std::string characterCustomizationMenuName = "Character Aspect Customization Menu";  ///< The pause menu's panel.
    std::string regularInventoryPanelName = "Default";
    std::string customizationInventoryPanelName = "Armor-Cloth Customization";
    List<std::string> currentCategoryListToUseActive;  ///< The categories the quick-access bar takes in the view.
    bool rotateCharacterEnabled = true;
    float characterRotationSpeed = 10;
    bool setUnscaledTimeOnAnimator = false;
    bool setNewAnimatorIdle = false;
    int animatorIdle = 0;
    bool setInitialArmorClothPieceList = false;  ///< Dress in an initial outfit shortly after start.
    std::string initialArmorClothPieceListName;
    List<Shared<initialArmorClothInfo>> initialArmorClothInfoList;
    bool useCharacterAspectCustomizationTemplate = false;  ///< Take the initial outfit from an aspect template.
    Ref<characterAspectCustomizationTemplate> initialCharacterAspectCustomizationTemplate;
    bool useRandomCharacterAspectCustomizationTemplate = false;
    List<Ref<characterAspectCustomizationTemplate>> characterAspectCustomizationTemplateList;
    /// Pieces come from the inventory and meshes are switched through the aspect menu; off: the manager directly.
    bool useInventoryManager = true;
    bool dropArmorClothPiecesExternallyEnabled = true;
    bool instantiatePiecesDroppedExternallyEnabled = true;  ///< A dropped piece lies in the world.
    bool addForceToDroppedObject = false;
    ForceMode forceModeForDroppedObject = ForceMode::impulse;
    float forceAmountToDroppedObject = 0;
    bool upgradeAbilitiesEnabled = true;
    bool upgradeStatsEnabled = true;
    bool upgradeSkillsEnabled = true;
    bool upgradeDamageResistanceValuesEnabled = true;
    bool useEventOnDurabilityAffectedEnabled = false;  ///< Fire the manager's body-part event on a hit.
    bool storeDurabilityValuesOfPiecesEnabled = true;
    bool showDebugPrint = false;
    bool keepAllCharacterMeshesDisabledActive = false;  ///< The body meshes are hidden in first person.
    Ref<armorClothPieceTemplateData> mainArmorClothPieceTemplateData;
    Ref<fullArmorClothTemplateData> mainFullArmorClothTemplateData;
    Event<> eventOnOpenMenu;
    Event<> eventOnCloseMenu;

    // The character's other parts
    Ref<inventoryManager> mainInventoryManager;
    Ref<inventoryQuickAccessSlotsSystem> mainInventoryQuickAccessSlotsSystem;
    Ref<menuPause> pauseManager;
    Ref<Transform> mainCameraTransform;
    Ref<Transform> mainCameraParent;
    Ref<Transform> playerTransform;
    Ref<headTrack> mainHeadTrack;
    Ref<remoteEventSystem> mainRemoteEventSystem;
    Ref<playerStatsSystem> mainPlayerStatsSystem;
    Ref<playerSkillsSystem> mainPlayerSkillsSystem;
    Ref<playerAbilitiesSystem> mainPlayerAbilitiesSystem;
    Ref<health> mainHealth;
    Ref<characterAspectCustomizationUISystem> mainCharacterAspectCustomizationUISystem;
    Ref<characterCustomizationManager> mainCharacterCustomizationManager;

    // State
    bool menuOpened = false;
    bool fullArmorClothActive = false;
    std::string currentFullArmorClothActiveName;
    Ref<fullArmorClothTemplate> currentFullArmorClothTemplate;
    bool mainCharacterAspectCustomizationUISystemAssigned = false;
    bool mainCharacterCustomizationManagerAssigned = false;
    bool rotationInputActive = false;
    Vec2 axisValues;
    List<std::string> currentPiecesList;  ///< The worn pieces, in the order they were put on.
    /// Durability of each worn piece, kept by name: -1 when the piece keeps none.
    std::map<std::string, float> currentPiecesDurabilityList;
    std::map<std::string, std::string> currentPiecesDictionaryList;  ///< Category to the piece worn in it.
    List<Shared<temporalStatValue>> temporalStatValueList;
    Ref<Transform> originalCameraParent;
    int previousIdleID = -1;  ///< -1: nothing to restore.
    bool previousKeepAllCharacterMeshesDisabledActiveValue = false;

    // Equipping
    bool equipObject(std::string objectName, std::string categoryName);
    bool unequipObject(std::string objectName, std::string categoryName);
    /// True when the piece was found and switched.
    bool equipOrUnequipObject(bool state, std::string objectName, std::string categoryName);

    // Dropping
    void dropArmorClothPieceByCategoryName(std::string categoryName);
    void dropArmorClothPieceByName(std::string pieceName);

    // Durability
    /// From the health component: `amount` is negative for wear.
    void addOrRemoveDurabilityAmountToObjectByCategoryName(std::string categoryName, float amount,
                                                           bool setAmountAsCurrentValue);
    void updateDurabilityAmountStateOnAllObjects();
    void updateDurabilityAmountStateOnObjectByName(std::string objectName);
    /// -1 when the piece is not worn or keeps no durability.
    float getDurabilityAmountStateOnObjectByName(std::string objectName) const;
    void initializeDurabilityValue(float newAmount, std::string objectName, int currentObjectIndex);
    void repairObjectFully(std::string objectName);

    // The view
    void openOrCloseCustomizationMenu(bool state);
    void inputSetRotationInputActive(bool state);
    void stopMenuCoroutineUpdate();
    /// True hides the body meshes.
    void checkCameraViewToFirstOrThirdPerson(bool state);

    void setNewArmorClothPieceTemplateData(Ref<armorClothPieceTemplateData> newData);
    void setNewFullArmorClothTemplateData(Ref<fullArmorClothTemplateData> newData);

    // Steps
    void checkAssignCharacterAspectCustomizationUISystem();
    void setInitialArmorClothList();
    void checkArmorClothPieceStatsValues(bool state, std::string objectName, std::string categoryName,
                                         bool applyEffects);
    void checkFullArmorClothState(bool state, std::string objectName);
    void configureStats(bool state, const List<Shared<armorClothStatsInfo>>& statsList, std::string objectName,
                        bool isFullSet);
    void addOrRemoveTemporalStatValueList(bool state, std::string statName, float statValue, std::string objectName,
                                          bool isFullSet);
    float getTemporalStatValue(std::string statName, std::string objectName, bool isFullSet) const;
    void setForceToDroppedObject(Ref<SceneObject> droppedObject);

    // Design time
    void setKeepAllCharacterMeshesDisabledActiveStateOnEditor(bool state);
    void setStoreDurabilityValuesOfPiecesEnabledValueOnEditor(bool state);
    void checkCameraViewToFirstOrThirdPersonOnEditor(bool state);
    void updateComponent() { Log::info("Update Character Customization"); }

protected:
    void onStart() override;

private:
    std::string categoryFromManager(const std::string& pieceName) const;
    bool alreadyWornOnManager(const std::string& pieceName) const;
    bool switchMesh(bool state, const std::string& pieceName, const std::string& categoryName);
    void pushDurability(const std::string& pieceName, float value);
    void dropWithoutInventory(const std::string& pieceName);
    void openView();
    void closeView();
    void setViewIdle(bool state);
    void setViewFirstPerson(bool state);

    Routine menuCoroutineUpdate();
    Routine setInitialArmorClothListAfterDelay();
    Routine checkFirstPersonMeshesAfterDelay();

    RoutineHandle menuCoroutine;
    RoutineHandle initialOutfitCoroutine;
    RoutineHandle firstPersonCoroutine;
};

}
