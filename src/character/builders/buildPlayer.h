#pragma once
#include "core/events/eventParameters.h"

namespace Torvane {

class characterSettingsTemplate;
class playerComponentsManager;
class upperBodyRotationSystem;
class mapSystem;
class playerController;
class playerCamera;
class ragdollBuilder;
class gravitySystem;
class headTrack;
class IKSystem;
class playerWeaponsManager;
class ragdollActivator;
class IKFootSystem;
class bodyMountPointsSystem;

/// Fits a humanoid model into a character at design time: it wires the model's bones into the character's components
/// and builds the ragdoll. It sits on the character's wrapper, and also holds named settings, which set many values at
/// once through their events.
class buildPlayer : public Component {
public:
    /// One named setting. Applying it fires the event of each value in use.
    struct settingsInfo {
        std::string Name;
        bool settingEnabled = true;
        bool useBoolState = false;
        bool boolState = false;
        eventParameters::eventToCallWithBool eventToSetBoolState;
        bool useFloatValue = false;
        float floatValue = 0;
        eventParameters::eventToCallWithAmount eventToSetFloatValue;
        bool useStringValue = false;
        std::string stringValue;
        eventParameters::eventToCallWithString eventToSetStringValue;
        bool useVector3Value = false;
        Vec3 vector3Value;
        eventParameters::eventToCallWithVector3 eventToSetVector3Value;
        bool useRegularValue = false;
        bool regularValue = false;  ///< Chooses between the next two.
        Event<> eventToEnableActiveValue;
        Event<> eventToDisableActiveValue;
        bool useFieldExplanation = false;
        std::string fieldExplanation;
    };

    struct settingsInfoCategory {
        std::string Name;
        List<Shared<settingsInfo>> settingsInfoList;
    };

    struct characterSettingsTemplateInfo {
        std::string Name;
        Ref<characterSettingsTemplate> template_;
    };

    /// A designer's note of what goes on which bone.
    struct characterBodyElements {
        std::string Name;
        Ref<SceneObject> elementObject;
        HumanBone mainBoneToPlaceElement = HumanBone::hips;
        HumanBone alternativeBoneToPlaceElement = HumanBone::hips;
    };

    // ---- Building (buildPlayer.cpp) ----

    Ref<SceneObject> player;  ///< The character's main object.
    Ref<SceneObject> grabPhysicalObject;
    Ref<SceneObject> currentCharacterModel;  ///< Destroyed by a build.
    Ref<SceneObject> newCharacterModel;  ///< Needs an animator of its own, which the build switches off.
    bool buildPlayerType = false;  ///< A player, not an AI.
    bool hasWeaponsEnabled = false;
    bool applyCharacterSettingsOnManualBuild = false;
    bool isInstantiated = false;
    LayerMask layerToPlaceNPC;
    std::string explanation = "Set the new character model, then call buildCharacterByButton.";
    List<Shared<characterBodyElements>> characterBodyElementsList;
    Event<> eventOnCreatePlayer;

    // The new model's bones: read from it unless assigned by hand, and cleared by the build
    bool assignNewModelManually = false;
    Ref<Transform> head;
    Ref<Transform> neck;
    Ref<Transform> chest;
    Ref<Transform> spine;
    Ref<Transform> hips;
    Ref<Transform> rightLowerArm;
    Ref<Transform> leftLowerArm;
    Ref<Transform> rightHand;
    Ref<Transform> leftHand;
    Ref<Transform> rightLowerLeg;
    Ref<Transform> leftLowerLeg;
    Ref<Transform> rightFoot;
    Ref<Transform> leftFoot;
    Ref<Transform> rightToes;
    Ref<Transform> leftToes;

    static constexpr int boneCount = 15;

    /// Does nothing while the game is playing.
    void buildCharacter();

    /// Builds, but leaves the settings unapplied unless `applyCharacterSettingsOnManualBuild`.
    void buildCharacterByButton();
    void setCharacterVariables(bool characterIsPlayerType, bool hasWeapons, bool characterIsInstantiated,
                               Ref<SceneObject> newModel);

    /// In the order of the fields above.
    void setCharacterBones(const List<Ref<Transform>>& newBones);

    /// Drops a character just made from a template where the editor's view looks, onto `layerToPlaceNPC`. Without an
    /// editor's view, as in a bake, it stays where it was made.
    void placeCharacterInCameraPosition();

    // ---- Settings (characterSettings.cpp) ----

    List<Shared<settingsInfoCategory>> settingsInfoCategoryList;
    List<Shared<settingsInfo>> temporalSettingsInfoList;  ///< A flat working copy.
    std::string characterSettingToConfigureIfAIIsEnemy = "AI Is Enemy";
    std::string characterSettingToConfigureIfAIIsNeutral = "AI Is Neutral";
    std::string characterSettingToConfigureFollowFactionPartnerOnTrigger = "Follow Faction Partner On Trigger";
    std::string characterSettingToConfigureAIType = "AI Type";

    Ref<characterSettingsTemplate> newCharacterSettingsTemplate;  ///< The one to load or save.
    List<Shared<characterSettingsTemplateInfo>> characterSettingsTemplateInfoList;
    std::string characterTemplateDataPath = "Assets/Torvane/Scriptable Objects/Character Templates Data";
    std::string characterTemplateName = "New Template";
    int characterTemplateID = 0;  ///< Templates that fit this character carry the same.

    // What kind of character is being made
    std::string templateNameToApply;
    bool newCharacterIsAI = false;
    bool newCharacterIsEnemy = false;
    bool newCharacterIsNeutral = false;
    bool useTemplateList = false;
    bool characterHasBeenPreInstantiatedOnEditor = false;  ///< Its settings already say what it is.
    bool ignoreApplyCharacterSettings = false;

    // Searching the working copy
    std::string objectSearcherName;
    List<int> objectSearchResultList;
    bool searchObjectsActive = false;

    struct CharacterStatus {
        bool characterHasBeenPreInstantiatedOnEditorValue = false;
        bool characterIsAI = false;
        bool configuredAsEnemy = false;
        bool configuredAsNeutral = false;
        std::string newTemplateNameToApply;
        bool useTemplateListValue = false;
    };

    void setCharacterSettingsStatus(const CharacterStatus& status);

    /// Applies the settings without building.
    void setCharacterValuesAndAdjustSettingsExternally(const CharacterStatus& status, bool characterIsPlayerType,
                                                       bool hasWeapons, bool characterIsInstantiated);
    void adjustSettings();

    // The working copy. Applying it also writes its values back.
    void setTemporalSettingsInfoList();
    void clearTemporalSettingsInfoList() { temporalSettingsInfoList.clear(); }
    void adjustSettingsFromEditor();
    void adjustSingleSettingsromEditor(int currentIndex);
    void showObjectsBySearchName();
    void clearObjectsSearcResultList();

    // Templates
    void setTemplateFromListAsCurrentToApply(int templateIndex);
    void setTemplateFromListAsCurrentToApplyOnCharacterCreatorEditor(int templateIndex);
    void setTemplateFromListAsCurrentToApplyByName(std::string templateName);
    void loadSettingsListFromFile();
    void saveSettingsListToFile();
    /// Asks for a new template of the current lists, named `characterTemplateName`, in `characterTemplateDataPath`.
    void createSettingsListTemplate();

private:
    std::array<Ref<Transform>*, boneCount> boneFields();
    static void printHeading(std::string_view heading);
    bool findModelAnimator();
    /// Whether the new model can carry the humanoid's clips; a fault, naming its file, where it cannot.
    bool checkHumanoid();
    /// The file that the new model comes from, or its object's path.
    std::string modelFileName() const;
    void getCharacterBones();
    void findSpineAndNeck();
    bool readyToBuild();
    /// Finds, through `player`, the components that the build wires.
    void findCharacterComponents();
    void fitModel();
    void wirePowersAndGravity();
    void wireRagdoll();
    void wireLimbs();
    void wireUpperBody();
    void wireOthers();
    void wireGrabbing();
    void wireCulling();
    void wireCustomization();
    void retireOldModel();
    Ref<SceneObject> bodyMeshObject() const;

    List<Shared<settingsInfo>> allSettings() const;
    std::string_view allegiance() const;
    void writeAllegiance();
    void readAllegiance();
    bool checkTemplateAssigned() const;
    static void adjustSettingsFromList(const List<Shared<settingsInfo>>& settings);

    // What a build works on: the new model's animator, the character's components and the body centre that the
    // model hangs from. They are kept from one build to the next.
    Ref<Transform> playerCOM;
    Ref<Animator> newModelAnimator;
    Ref<playerComponentsManager> currentPlayerComponentsManager;
    Ref<upperBodyRotationSystem> upperBodyRotationManager;
    Ref<mapSystem> mapSystemManager;
    Ref<SceneObject> playerCameraGameObject;  ///< The controller's camera object.
    Ref<playerController> playerControllerManager;
    Ref<playerCamera> playerCameraManager;
    Ref<ragdollBuilder> ragdollBuilderManager;
    Ref<gravitySystem> gravityManager;
    Ref<headTrack> headTrackManager;
    Ref<IKSystem> IKManager;
    Ref<playerWeaponsManager> weaponsManager;
    Ref<ragdollActivator> ragdollActivatorManager;
    Ref<IKFootSystem> IKFootManager;
    Ref<bodyMountPointsSystem> mainBodyMountPointsSystem;
    Ref<SkinnedMeshRenderer> currentSkinnedMeshRenderer;
};

}
