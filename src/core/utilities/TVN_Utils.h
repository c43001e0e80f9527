#pragma once
#include "core/utilities/objects.h"

// Nearly everything includes this header, so it only forward-declares.

namespace Torvane {

class artificialObjectGravity;
class buildPlayer;
class meleeWeaponsGrabbedManager;
class playerCamera;
class playerController;
class prefabsManager;
class weaponObjectInfo;
struct craftObjectInTimeSimpleInfo;

/// Stateless helpers for all of gameplay.
///
/// Scene-wide components are searched for at every call, so keep a result that is needed often. Where the character
/// or component that an operation needs is missing, it does nothing and gives an empty result, unless it says
/// otherwise.
class TVN_Utils {
public:
    /// For comparing with a swipe's direction by dot product.
    struct swipeDirections {
        static constexpr Vec2 up{0, 1};
        static constexpr Vec2 down{0, -1};
        static constexpr Vec2 right{1, 0};
        static constexpr Vec2 left{-1, 0};
    };

    /// The arguments of `activateBrainWashOnCharacter`.
    struct BrainWash {
        std::string factionToConfigure;
        std::string newTag;
        bool setNewName = false;
        std::string newName;  ///< For the health bar. When empty, only its side changes.
        bool AIIsFriend = false;
        bool followPartnerOnTriggerEnabled = false;
        bool setPlayerAsPartner = false;
        Ref<SceneObject> newPartner;
        bool useRemoteEvents = false;
        List<std::string> remoteEventNameList;
    };

    /// The arguments of `createInventoryWeaponAmmo`.
    struct WeaponAmmo {
        std::string weaponName;
        std::string ammoName;
        std::string ammoCategoryName;
        Ref<SceneObject> mesh;
        Ref<Texture> icon;
        std::string description;
        int amountPerPickup = 0;
    };

    // Time and sound

    /// Not a time but a factor: multiply the frame time by it to keep real speed in slow motion.
    static float getCurrentDeltaTime();

    /// The same for forces, taken from the physics step.
    static float getCurrentScaleTime();

    /// Makes the source follow the time scale.
    static void checkAudioSourcePitch(Ref<AudioSource> audioSourceToCheck);

    /// Slow motion for some seconds. Without a duration it stays on, or goes off at a scale of 1.
    static void activateTimeBulletXSeconds(float timeBulletDuration, float timeScale);

    // Geometry

    static float distance(Vec3 positionA, Vec3 positionB) { return Vec3::distance(positionA, positionB); }

    /// Degrees between the two lines, 0 to 90: opposite vectors give 0.
    static float getAngle(Vec3 v1, Vec3 v2);

    static Vec3 ClampMagnitude(Vec3 v, float max, float min);
    static float Abs(float f) { return Math::abs(f); }

    /// The launch velocity of an arc to the target, or (-1, -1, -1) when there is nothing to aim at.
    static Vec3 getParableSpeed(Vec3 origin, Vec3 target, Vec3 cameraDirection, Ref<Transform> cameraDirectoinTransform,
                                bool objectiveFoundOnRaycast, bool useMaxDistanceWhenNoSurfaceFound,
                                float maxDistanceWhenNoSurfaceFound);

    static Vec2 getScreenResolution();

    // Scene look-ups

    static Ref<SceneObject> findMainPlayerOnScene();
    static Ref<Transform> findMainPlayerTransformOnScene();
    static Ref<playerCamera> findMainPlayerCameraOnScene();
    static Ref<Camera> findMainPlayerCameraComponentOnScene();
    static Ref<Transform> findMainPlayerCameraTransformOnScene();

    /// Fits a panel that was made during play to its player's part of the screen.
    static void updateCanvasValuesByPlayer(Ref<SceneObject> playerControllerGameObject,
                                           Ref<SceneObject> pauseManagerObject, Ref<SceneObject> newCanvasPanel);

    /// The save folder.
    static std::string getMainDataPath();

    static float getCharacterRadius(Ref<Transform> characterToCheck);
    static List<Ref<Collider>> getCharacterExtraColliderList(Ref<Transform> characterToCheck);
    static void removeNullGameObjectsFromList(List<Ref<SceneObject>>& objects);

    /// In the order of the hierarchy, those on inactive objects too.
    template <class T> static List<Ref<T>> FindObjectsOfTypeAll()
    {
        List<Ref<T>> found;
        for (Ref<SceneObject> root : rootObjects()) found.addAll(root->getComponentsInChildren<T>(Inactive::include));
        return found;
    }

    /// One entry for each root up to the first that has a `T`, active or not. Only the last entry can be set.
    template <class T> static List<Ref<T>> FindObjectOfTypeAll()
    {
        List<Ref<T>> found;
        for (Ref<SceneObject> root : rootObjects()) {
            found.add(root->getComponentInChildren<T>(Inactive::include));
            if (found.last()) break;
        }
        return found;
    }

    // Shared managers; see `mainManagerAdministrator`

    /// Makes sure that the manager of that name stands in the scene.
    static void instantiateMainManagerOnSceneWithType(std::string_view mainManagerName, const ClassInfo& typeToSearch);

    /// The same; the manager can also be told to register itself as the instance of its class.
    static void instantiateMainManagerOnSceneWithTypeOnApplicationPlaying(std::string_view mainManagerName,
                                                                          const ClassInfo& typeToSearch,
                                                                          bool callGetComponentInstance);

    /// Makes sure of a manager and then looks it up.
    template <class T> static Ref<T> findOrCreateMainManager(std::string_view mainManagerName)
    {
        instantiateMainManagerOnSceneWithType(mainManagerName, classOf<T>());
        return findInScene<T>();
    }

    static void addAllMainManagersToScene();

    /// The catalogue's template of that name, not a copy of it.
    static Ref<SceneObject> spawnObjectFromPrefabsManager(std::string_view objectToSpawnName);

    // Scene loading

    /// Loads a scene by build index; through the loading screen when that is wanted, unless the scene at the loading
    /// screen's index is checked and found to have another name.
    static void loadScene(int newSceneIndex, bool useLoadScreen, int loadScreenScene,
                          std::string_view sceneToLoadAsyncPrefsName, bool useLastSceneIndexAsLoadScreen,
                          bool checkLoadingScreenSceneConfigured, std::string_view loadingScreenSceneName);

    /// `loadScene` with the six settings that the caller holds under those same names.
    template <class Settings> static void loadScene(int newSceneIndex, const Settings& settings)
    {
        loadScene(newSceneIndex, settings.useLoadScreen, settings.loadScreenScene, settings.sceneToLoadAsyncPrefsName,
                  settings.useLastSceneIndexAsLoadScreen, settings.checkLoadingScreenSceneConfigured,
                  settings.loadingScreenSceneName);
    }

    static std::string getSceneNameFromIndex(int sceneIndex);

    // Input devices

    /// These switch the on-screen panels of the player with that `playerID` to the device's layout.
    static void eventOnPressingKeyboardInput(int controllerNumber);
    static void eventOnPressingGamepadInput(int controllerNumber);

    /// Clears the selected widget, and selects the new one for a gamepad to navigate from.
    static void setSelectedGameObjectOnUI(bool ignoreCheckGamepad, bool isUsingGamepad, Ref<SceneObject> newGameObject,
                                          bool showDebugPrint);

    // Pausing characters. A request of a lower priority than the pause in force is ignored.

    static void pauseOrResumeCharacter(bool state, Ref<playerController> currentPlayerController,
                                       int pauseCharacterPriority);
    static void pauseOrResumeAIOnScene(bool state, int pauseCharacterPriority);
    static void pauseOrResumeEnemyAIOnScene(bool state, std::string playerFactionName, int pauseCharacterPriority);

    /// Freezes every body in its pose, whatever the priorities, and leaves navigation alone.
    static void pauseOrResumeAllCharactersScene(bool state);

    // Grabbing

    /// Makes whoever holds the object drop it.
    static void checkDropObject(Ref<SceneObject> objectToDrop);
    static void dropObject(Ref<SceneObject> currentPlayer, Ref<SceneObject> objectToDrop);
    static void dropObject(Ref<SceneObject> currentPlayer);

    /// True for a character that cannot grab.
    static bool checkIfObjectCanBePlaced(Ref<SceneObject> currentPlayer, Ref<SceneObject> objectToDrop);
    static void dropObjectIfNotGrabbedPhysically(Ref<SceneObject> currentPlayer, bool dropIfGrabbedPhysicallyWithIK);

    /// Puts the carried object away for an action, or takes it back.
    static void checkIfKeepGrabbedObjectDuringAction(Ref<SceneObject> currentPlayer,
                                                     bool keepGrabbedObjectOnActionIfNotDropped,
                                                     bool keepGrabbedObject);
    static void disableKeepGrabbedObjectStateAfterAction(Ref<SceneObject> currentPlayer);
    static void grabPhysicalObjectExternally(Ref<SceneObject> currentPlayer, Ref<SceneObject> objectToGrab);

    // Weapons

    /// Sheathes the melee weapon, or drops it if it cannot be sheathed.
    static void keepMeleeWeaponGrabbed(Ref<SceneObject> currentPlayer);
    static void drawMeleeWeaponGrabbed(Ref<SceneObject> currentPlayer);
    static void drawMeleeWeaponGrabbedCheckingAnimationDelay(Ref<SceneObject> currentPlayer);
    static void enableOrDisableMeleeWeaponMeshActiveState(Ref<SceneObject> currentPlayer, bool state);
    static Ref<weaponObjectInfo> getMeleeWeaponObjectInfo(std::string weaponName,
                                                          Ref<meleeWeaponsGrabbedManager> manager);
    static void enableOrDisableFireWeaponMeshActiveState(Ref<SceneObject> currentPlayer, bool state);

    /// Tells whether it switched the inverse kinematics off.
    static bool enableOrDisableIKOnWeaponsDuringAction(Ref<SceneObject> currentPlayer, bool state);

    // Devices

    /// Has the character use a device or take a pickup at once, from wherever it stands.
    static void useObjectExternally(Ref<SceneObject> currentPlayer, Ref<SceneObject> objectToUse);

    // Abilities, skills and stats

    /// Enabling also obtains the skills of the same names.
    static void enableOrDisableAbilityGroupByName(Ref<Transform> characterTransform, bool state,
                                                  const List<std::string>& abilityNameList);
    static void activateAbilityByName(Ref<Transform> characterTransform, std::string abilityName,
                                      bool abilityIsTemporallyActivated);
    static bool checkIfAbilitiesOnUseOrCooldown(Ref<Transform> characterTransform, std::string_view abilityName);

    /// These obtain skills without spending points. They never take one away.
    static void setUnlockStateOnSkillList(Ref<Transform> characterTransform, const List<std::string>& skillNameList,
                                          bool state);
    static void setUnlockStateOnSkill(Ref<Transform> characterTransform, std::string skillName, bool state);

    /// Applies rewards. `StatInfo` is `objectExperienceSystem::statInfo`, which cannot be forward-declared.
    template <class StatInfo>
    static void increaseStatsByList(Ref<Transform> characterTransform, bool state, const List<Shared<StatInfo>>& stats)
    {
        for (const auto& stat : stats) {
            if (stat->statIsAmount)
                increaseStat(characterTransform, stat->Name,
                             stat->useRandomRange ? drawWholeAmount(stat->randomRange) : stat->statExtraValue);
            else
                setBoolStat(characterTransform, stat->Name, stat->newBoolState);
        }
    }

    /// -1 when there is no such stat.
    static float getStateValueByName(std::string_view statNameToShow, Ref<SceneObject> playerGameobject);

    // Inventory and crafting

    /// -1 when the character has none.
    static float getInventoryObjectAmountByName(std::string_view objectNameToShow, Ref<SceneObject> playerGameobject);

    static void addNewBlueprintsUnlockedElement(Ref<SceneObject> currentPlayer,
                                                std::string newBlueprintsUnlockedElement);
    static void addNewBlueprintsUnlockedList(Ref<SceneObject> currentPlayer,
                                             const List<std::string>& craftingRecipesList);
    static void setBlueprintsUnlockedListValue(Ref<SceneObject> currentPlayer, const List<std::string>& newList);
    static const List<std::string>& getBlueprintsUnlockedListValue(Ref<SceneObject> currentPlayer);
    static bool isUseOnlyBlueprintsUnlockedActive(Ref<SceneObject> currentPlayer);
    static void setUseOnlyBlueprintsUnlockedState(Ref<SceneObject> currentPlayer, bool state);
    static bool anyObjectToCraftInTimeActive(Ref<SceneObject> currentPlayer);
    static List<Shared<craftObjectInTimeSimpleInfo>> getCraftObjectInTimeInfoList(Ref<SceneObject> currentPlayer);
    static void setCraftObjectInTimeInfoList(Ref<SceneObject> currentPlayer,
                                             const List<Shared<craftObjectInTimeSimpleInfo>>& newList);
    static List<std::string> getObjectCategoriesToCraftAvailableAtAnyMomentValue(Ref<SceneObject> currentPlayer);
    static void setObjectCategoriesToCraftAvailableAtAnyMomentValue(Ref<SceneObject> currentPlayer,
                                                                    const List<std::string>& newList);

    // AI characters

    /// Moves the character to another faction.
    static void activateBrainWashOnCharacter(Ref<SceneObject> currentCharacter, const BrainWash& brainWash);
    static void removeEnemiesFromNewFriendFaction(Ref<Transform> characterTransform);

    /// Every AI character forgets the target, as if it had left its view.
    static void removeTargetFromAIEnemyList(Ref<SceneObject> objectToRemove);
    static void setAICharacterOnVehicle(Ref<SceneObject> newVehicle, Ref<SceneObject> currentCharacter);
    static void getOffFromVehicleToDriverAI(Ref<Transform> currentCharacter);

    // Remote events; see `remoteEventSystem`

    static void activateRemoteEvent(std::string_view remoteEventName, Ref<SceneObject> objectToCheck);
    static void activateRemoteEvents(const List<std::string>& remoteEventNameList, Ref<SceneObject> objectToCheck);

    // Target icons and HUD panels

    static void addElementToPlayerScreenObjectivesManager(Ref<SceneObject> currentPlayer, Ref<SceneObject> placeToShoot,
                                                          std::string locatedEnemyIconName);
    static void removeElementToPlayerScreenObjectivesManager(Ref<SceneObject> currentPlayer,
                                                             Ref<SceneObject> objectToRemove);
    static void removeElementListToPlayerScreenObjectivesManager(Ref<SceneObject> currentPlayer,
                                                                 const List<Ref<Transform>>& targets);
    static Ref<SceneObject> getHudElementParent(Ref<SceneObject> playerGameObject, std::string mainPanelName);

    // The body

    static Ref<Transform> getMountPointTransformByName(std::string_view mountPointName,
                                                       Ref<Transform> characterTransform);
    static Ref<Transform> getHumanoBoneMountPointTransformByName(std::string_view mountPointName,
                                                                 Ref<Transform> characterTransform);

    /// While the player stands on a surface that can be walked all round, makes the object fall towards its centre.
    static void setGravityValueOnObjectFromPlayerValues(Ref<artificialObjectGravity> newArtificialObjectGravity,
                                                        Ref<SceneObject> currentPlayer,
                                                        float gravityForceForCircumnavigationOnProjectile);

    // The game's language

    /// "English" in a scene without a language selector.
    static std::string getCurrentLanguage();
    static void setCurrentLanguage(std::string newLanguage);
    static bool isUpdateElementsOnLanguageChangeActive();
    static List<std::string> getCurrentLanguageList();
    static void addLanguage(std::string newName);
    static void removeLanguage(std::string newName);

    // Design time

    /// The game always plays: there is no editor around it, and its bake calls ask as the game would.
    static bool isApplicationPlaying() { return true; }

    /// Gives nothing while the game runs.
    static Ref<prefabsManager> addPrefabsManagerToScene();

    /// The camera of an editor's scene view. There is none in the game, nor while bake calls run.
    static Ref<Camera> getCameraEditor() { return nullptr; }

    /// An editor's request to store a builder's settings lists as a new template in its template folder, under its
    /// template name and ID. The game has no editor to make the file, so nothing is written.
    static void createSettingsListTemplate(const buildPlayer& settingsSource) {}

    /// A ragdoll copy of a character that can be sliced. Gives nothing while the game runs.
    static Ref<SceneObject> createSliceRagdollPrefab(Ref<SceneObject> characterMesh, Ref<Material> sliceMaterial,
                                                     bool setTagOnSkeletonRigidbodies, std::string skeletonTag);

    /// A free-standing copy of a skinned piece, as a plain mesh with materials of its own.
    static Ref<SceneObject> createPieceMeshesObjectsFromSetByName(Ref<SceneObject> piece, std::string newName);

    /// Adds ammunition for a weapon to the list of all inventory objects.
    static void createInventoryWeaponAmmo(const WeaponAmmo& ammo);
    static bool checkIfInventoryObjectNameExits(std::string_view objectName);

private:
    static float drawWholeAmount(Vec2 range) { return Math::round(Random::range(range.x, range.y)); }
    static void increaseStat(Ref<Transform> character, std::string statName, float amount);
    static void setBoolStat(Ref<Transform> character, std::string statName, bool state);
};

}
