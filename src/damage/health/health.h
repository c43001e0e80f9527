#pragma once
#include "core/events/eventParameters.h"
#include "damage/health/healthManagement.h"
#include "platform/physics/queries/RaycastHit.h"

namespace Torvane {

class characterDamageReceiver;
class damageHitReactionSystem;
class damageInScreen;
class decalManager;
class healthBarManagementSystem;
class inventoryCharacterCustomizationSystem;
class playerStatsSystem;
class ragdollActivator;
class shieldSystem;

/// The health of a character or a destructible object. A hit passes the block, the shield, the damage types and the
/// weak spots, in that order, before it counts; at zero the object dies, and stays dead until it is resurrected.
class health : public healthManagement {
public:
    using weakSpot = healthWeakSpot;

    struct damageTypeInfo {
        std::string Name;
        int damageTypeID = 0;
        bool damageTypeEnabled = true;

        /// Above 0, the damage divided by this is taken off; below 0, the damage times one more than this is added.
        float damageTypeResistance = 1;
        bool avoidDamageTypeIfBlockDamageActive = false;
        bool obtainHealthOnDamageType = false;
        float healthMultiplierOnDamageType = 0;
        bool disableDamageReactionOnDamageType = false;
        bool stopDamageCheckIfHealthObtained = false;
        bool useEventOnObtainHealthOnDamageType = false;
        Event<> eventOnObtainHealthOnDamageType;
        bool useEventOnDamageType = false;
        Event<> eventOnDamageType;
    };

    /// Fires for a survived hit of at most `damageRecived`.
    struct damageFunctionInfo {
        std::string Name;
        Event<> damageFunctionCall;
        float damageRecived = 0;
    };

    /// Fires when damage leaves the health below a value, or healing leaves it at or above it.
    struct eventOnHealthValue {
        std::string Name;
        bool eventEnabled = true;
        Event<> eventToCall;
        bool useEventOnDamageReceived = true;  ///< Otherwise on healing.
        float minDamageToReceive = 0;  ///< The value.
        bool callEventOnce = false;
        bool eventActivated = false;
        bool useDamagePercentage = false;
    };

    /// The bar that floats over the object.
    struct enemySettings {
        bool useHealthSlider = true;
        Ref<SceneObject> enemyHealthSlider;  ///< Its template; without one there is no bar.
        Vec3 sliderOffset{0, 1, 0};  ///< Metres from the object, in world axes, at which its bar floats.
        bool useRaycastToCheckVisible = false;
        LayerMask layer;  ///< The ground that the scorch mark is put on.
        std::string enemyName;
        std::string allyName;
        Color enemySliderColor = Color::red;
        Color allySliderColor = Color::green;
        Color nameTextColor = Color::black;
        bool removeHealthBarSliderOnDeath = true;
        bool healthBarSliderActiveOnStart = false;
    };

    struct advancedSettingsClass {
        bool notHuman = false;  ///< Weak spots do not multiply, though they may still kill.
        bool useWeakSpots = false;
        List<Shared<weakSpot>> weakSpots;
        bool useHealthAmountOnSpotEnabled = true;
        bool haveRagdoll = false;
        bool allowPushCharacterOnExplosions = true;
        bool activateRagdollOnDamageReceived = true;
        float minDamageToEnableRagdoll = 0;  ///< Health points that a single hit must take for the ragdoll to come on.
        bool ragdollCanReceiveDamageOnImpact = false;
        Event<> ragdollEvent;
        // Drawing of the weak spots in the scene editor; with `showGizmo` the nearest spot is also named in the log.
        bool showGizmo = false;
        int labelTextSize = 5;
        Color gizmoLabelColor = Color::white;
        float alphaColor = 1;
        float gizmoRadius = 0.3f;
    };

    /// A projectile that has hit. One taken from a pool again is on a new flight, and hits anew.
    struct receivedProjectile {
        Ref<SceneObject> projectile;
        int flight = 0;

        bool operator==(const receivedProjectile&) const = default;
    };

    // ---- What every frame reads, first: a crowd's men each read it anew every frame ----

    bool dead = false;
    bool initialized = false;
    bool damageFromAttackersReceived = false;
    bool useShield = false;
    bool regenerateHealth = false;
    bool constantRegenerate = false;  ///< Otherwise in steps.
    bool resurrectAfterDelayEnabled = false;
    bool pauseResurrectAfterDelay = false;
    float lastDamageTime = 0;
    float regenerateTime = 0;  ///< Seconds without damage before it begins, and between steps.
    Ref<shieldSystem> mainShieldSystem;

    // ---- Taking damage and dying (damage.cpp) ----

    float healthAmount = 100;  ///< Health points now, and at the start.
    float maxHealthAmount = 100;  ///< At 0, it becomes what `healthAmount` is at the start.
    bool objectIsCharacter = true;
    bool receiveDamageEvenDead = false;
    bool generalDamageMultiplerEnabled = true;
    bool generalDamageMultiplerActive = false;
    float generalDamageMultiplier = 1;
    bool useDamageTypeCheck = false;
    List<Shared<damageTypeInfo>> damageTypeInfoList;
    bool checkOnlyDamageTypesOnDamageReceived = false;
    bool ignoreIfCharacterDrivingOnDamageReceiver = false;  ///< A driver is otherwise safe.
    Ref<SceneObject> damageTemplate;  ///< Particles, played at each hit.
    Ref<SceneObject> scorchMarkTemplate;  ///< A hidden child, left on the ground at death.
    advancedSettingsClass advancedSettings;
    bool showDamageReceivedDebugInfo = false;

    bool useEventOnDamageEnabled = true;
    Event<> eventOnDamage;
    bool useEventOnDamageWithAmount = false;
    eventParameters::eventToCallWithAmount eventOnDamageWithAmount;
    bool useEventOnDamageWithAttacker = false;
    eventParameters::eventToCallWithGameObject eventOnDamageWithAttacker;
    bool useExtraDamageFunctions = false;
    List<Shared<damageFunctionInfo>> extraDamageFunctionList;
    bool useEventWithAttackerOnDeath = false;
    eventParameters::eventToCallWithGameObject eventWithAttackerOnDeath;
    Event<> deadFuncionCall;
    bool useExtraDeadFunctions = false;
    float delayInExtraDeadFunctions = 0;
    Event<> extraDeadFunctionCall;

    float lastTimeDead = 0;
    bool receivingDamageAfterDeath = false;
    float currentCriticalDamageProbability = 0;  ///< The last roll; exactly 1 marks a critical hit.
    List<receivedProjectile> damageFromAttackersReceivedList;
    bool driving = false;
    bool drivingRemotely = false;
    float originalGeneralDamageMultiplier = 0;
    Ref<ParticleSystem> damageEffect;

    void setDamage(const damageInfo& damage);
    bool isDead() const override { return dead; }
    float getLastDamageTime() const { return lastDamageTime; }
    void callExtraDeadFunctions() { startRoutine(fireExtraDeadFunctionsAfterDelay()); }

    void setGeneralDamageMultiplerActiveState(bool state);
    void setGeneralDamageMultiplierValue(float newValue) { generalDamageMultiplier = newValue; }
    void setOriginalDamageMultiplierValue() { generalDamageMultiplier = originalGeneralDamageMultiplier; }
    void enableOrDisableDamageTypeInfo(std::string_view damageTypeName, bool state);
    void increaseDamageTypeInfo(std::string_view damageTypeName, float extraValue);
    void setObtainHealthOnDamageTypeState(std::string_view damageTypeName, bool state);
    void setUseEventOnDamageEnabledState(bool state) { useEventOnDamageEnabled = state; }
    void setDrivingState(bool state) { driving = state; }
    void setDrivingRemotelyState(bool state) { drivingRemotely = state; }
    void setIgnoreIfCharacterDrivingOnDamageReceiverState(bool state)
    {
        ignoreIfCharacterDrivingOnDamageReceiver = state;
    }

    // ---- Neighbours ----

    bool useDamageHitReaction = false;
    Ref<damageHitReactionSystem> mainDamageHitReactionSystem;
    Ref<ragdollActivator> ragdollManager;
    Ref<damageInScreen> damageInScreenManager;
    Ref<playerStatsSystem> playerStatsManager;
    std::string healthStatName = "Current Health";
    std::string maxHealthStatName = "Max Health";
    bool sendInfoToCharacterCustomizationOnDamageEnabled = false;
    Ref<inventoryCharacterCustomizationSystem> mainInventoryCharacterCustomizationSystem;

    // Noted at the start: until then, no number is shown and no stat written.
    bool damageInScreeLocated = false;
    bool hasPlayerStatsManager = false;

    Ref<ragdollActivator> getMainRagdollActivator() const { return ragdollManager; }

    /// Missing unless the settings say that there is a ragdoll.
    Ref<ragdollActivator> usableRagdoll() const { return advancedSettings.haveRagdoll ? ragdollManager : nullptr; }

    // ---- Shield and block (health.cpp) ----

    // `useShield` and `mainShieldSystem` lie at the front, with what every frame reads.
    bool useEventOnDamageShield = false;
    Event<> eventOnDamageShield;
    bool useEventOnDamageShieldWithAttacker = false;
    eventParameters::eventToCallWithGameObject eventOnDamageShieldWithAttacker;
    bool useEventsOnDamageBlocked = false;
    eventParameters::eventToCallWithAmount eventOnDamageBlocked;

    bool originalUseShieldState = false;
    float maxShieldAmount = 0;
    bool blockDamageActive = false;
    float blockDamageProtectionAmount = 0;  ///< The share of a blocked hit that is stopped, 0 to 1.
    bool useMaxBlockRangeAngle = false;
    float maxBlockRangeAngle = 0;  ///< The whole width of the guarded arc, in degrees.
    bool damageBlocked = false;  ///< The last hit was reduced, but not stopped.
    bool damageCompletelyBlocked = false;

    void setShieldState(bool state);
    void setOriginalUseShieldState() { setShieldState(originalUseShieldState); }
    void setUseShieldState(bool state) { useShield = state; }
    void setShield(float amount);
    Ref<shieldSystem> getShieldSystem() const { return mainShieldSystem; }
    bool isUseShieldActive() const override { return useShield; }
    float getCurrentShieldAmount() const override;

    void setBlockDamageActiveState(bool state) override { blockDamageActive = state; }
    void setBlockDamageProtectionAmount(float newValue) override
    {
        blockDamageProtectionAmount = std::min(newValue, 1.0f);
    }
    void setBlockDamageRangleAngleState(bool useMaxBlockRangeAngleValue, float maxBlockRangeAngleValue) override;
    void setHitReactionBlockIDValue(int newBlockID) override;
    void setIgnoreParryActiveState(bool state) override;
    void setDamageReactionPausedState(bool state);

    // ---- The point that others aim at (health.cpp) ----

    bool placeToShootActive = true;
    Ref<Transform> placeToShoot;  ///< Made at the start when missing.
    Vec3 originalPlaceToShootPosition;

    Ref<Transform> getPlaceToShoot() const { return placeToShoot; }

    /// True lowers it by a unit, for crouching.
    void changePlaceToShootPosition(bool state) override { setPlaceToShootPositionOffset(state ? 1 : 0); }
    void setPlaceToShootPositionOffset(float newValue) override;
    void setPlaceToShootLocalPosition(Vec3 newValue) override;

    // ---- Healing (healing.cpp) ----

    float regenerateSpeed = 0;  ///< Points a second.
    // `regenerateHealth`, `constantRegenerate` and `regenerateTime` lie at the front, with what every frame reads.
    float regenerateAmount = 0;  ///< Points a step.
    bool useEventOnHealthValueList = false;
    List<Shared<eventOnHealthValue>> eventOnHealthValueList;
    Shared<eventOnHealthValue> currentEventOnHealthValue;  ///< The entry last looked at.
    eventParameters::eventToCallWithAmount eventToSendCurrentHealthAmount;

    float auxHealthAmount = 0;  ///< The health with what pickups have promised to add.
    float lastIncreaseMaxHealthAmount = 0;

    /// Heals, and shows the number.
    void getHealth(float amount);
    void addHealth(float amount);
    void setHealthAmountOnMaxValue() { addHealth(maxHealthAmount - healthAmount); }
    void clampHealthAmountToMaxHealth();
    void checkLastIncreaseMaxHealthAmount();
    void increaseMaxHealthAmount(float newAmount);
    void increaseMaxHealthAmountByMultiplier(float amountMultiplier);
    float getCurrentHealthAmount() const override { return healthAmount; }
    float getMaxHealthAmount() const { return maxHealthAmount; }

    /// Reserves and answers as much of a pickup's amount as there is room for.
    float getHealthAmountToPick(float amount);
    float getHealthAmountToLimit() const { return maxHealthAmount - auxHealthAmount; }
    float getAuxHealthAmount() const { return auxHealthAmount; }
    void addAuxHealthAmount(float amount) { auxHealthAmount += amount; }

    void setRegenerateHealthState(bool state) { regenerateHealth = state; }
    void setConstantRegenerateState(bool state) { constantRegenerate = state; }
    void increaseRegenerateAmount(float newValue) { regenerateAmount += newValue; }
    void increaseRegenerateAmountByMultiplier(float newValue) { regenerateAmount *= newValue; }

    // For the stats' events. None of these writes a stat.
    void initializeHealthAmount(float newValue) { healthAmount = newValue; }
    void initializeMaxHealthAmount(float newValue) { maxHealthAmount = newValue; }
    void initializeRegenerateAmount(float newValue) { regenerateAmount = newValue; }
    void addHealthWithoutUpdatingStatManager(int statId, float amount)
    {
        updateHealthAmountWithoutUpdatingStatManager(statId, healthAmount + amount);
    }
    void updateHealthAmountWithoutUpdatingStatManager(int statId, float amount)
    {
        healTo(amount, &health::updateSliderInternally);
    }
    void updateMaxHealthAmountWithoutUpdatingStatManager(int statId, float newAmount);
    void updateRegenerateAmountWithoutUpdatingStatManager(int statId, float newAmount) { regenerateAmount = newAmount; }
    void updateSliderWithoutUpdatingStatManager(int statId, float value) { updateSliderInternally(value); }

    void updatePlayerStatsManagerValue();
    void updatePlayerStatesManagerMaxHealthValue();
    void activateEventToSendCurrentHealthAmount() { eventToSendCurrentHealthAmount(healthAmount); }
    void checkEventOnHealthValueList(bool receivingDamage);
    void setEventOnHealthValueEnabledState(bool state, std::string_view stateName);
    void setEventOnHealthValueEnabledState(std::string_view stateName)
    {
        setEventOnHealthValueEnabledState(true, stateName);
    }
    void setEventOnHealthValueDisabledState(std::string_view stateName)
    {
        setEventOnHealthValueEnabledState(false, stateName);
    }
    void setEventOnHealthValueEnabledStateFromEditor(std::string_view stateName)
    {
        setEventOnHealthValueEnabledState(stateName);
    }
    void setEventOnHealthValueDisabledStateFromEditor(std::string_view stateName)
    {
        setEventOnHealthValueDisabledState(stateName);
    }

    // ---- Damage over time, invincibility, sedation and impacts (conditions.cpp) ----

    bool invincible = false;  ///< Of no help while damage over time runs.
    bool useEventsOnInvincibleStateChange = false;
    Event<> eventOnInvicibleOn;
    Event<> eventOnInvicibleOff;
    bool useEventOnDamageReceivedWithTemporalInvincibility = false;
    /// Seconds after the invincibility starts within which a hit counts as dodged.
    float maxDelayBetweenDamageReceivedAndInvincibilityStateActive = 0;
    Event<> eventOnDamageReceivedWithTemporalInvincibility;
    bool sendAttackerOnEventDamageReceivedWithTemporalInvincibility = false;
    eventParameters::eventToCallWithGameObject eventToSendAttackerOnDamageReceivedWithTemporalInvincibility;

    bool canBeSedated = true;
    bool awakeOnDamageIfSedated = false;
    bool useEventOnSedate = false;
    Event<> sedateStartEvent;
    Event<> sedateEndEvent;

    bool receiveDamageFromCollisionsEnabled = false;
    float minTimeToReceiveDamageOnImpact = 0;
    float minVelocityToReceiveDamageOnImpact = 0;
    float receiveDamageOnImpactMultiplier = 0;

    bool receivingDamageOverTimeActive = false;
    bool originalInvincibleValue = false;
    bool temporalInvincibilityActive = false;
    bool checkEventsOnTemporalInvincibilityActive = false;
    float lastTimeCheckEventsOnTemporalInvincibilityActive = 0;
    bool sedateActive = false;
    bool sedateUntilReceiveDamageState = false;
    float currentSedateDuration = 0;
    float lastTimeDamageOnImpact = 0;

    /// Takes the place of any that is running.
    void setDamageTargetOverTimeState(const damageOverTimeInfo& damage);
    void setDamageTargetOverTimeToDeath(float damageOverTimeAmount);
    void stopDamageOverTime();

    void setInvincibleState(bool state);
    void checkEventsOnInvicibleStateChange(bool state);
    void setInvincibleStateDuration(float invincibleDuration);
    void setInvincibleStateDurationWithoutDisableDamageOverTime(float invincibleDuration);
    void stopSetInvincibleStateDurationRoutine() { stopRoutine(invincibilityRoutine); }
    void setCheckEventsOnTemporalInvincibilityActiveState(bool state);

    void sedateCharacter(const sedationInfo& sedation);
    void sedateCharacter(float sedateDuration);
    void sedateCharacterUntilReceiveDamage(float sedateDuration);
    float getCurrentSedateDuration() const { return currentSedateDuration; }

    /// The ragdoll keeps the time, and reports here.
    void setSedateState(bool state);

    void setImpactReceivedInfo(Vec3 impactVelocity);
    void setRagdollImpactReceivedInfo(Vec3 impactVelocity, Ref<Collider> impactCollider);
    bool canRagdollReceiveDamageOnImpact() const { return advancedSettings.ragdollCanReceiveDamageOnImpact; }
    bool isReceiveDamageFromCollisionsEnabled() const { return receiveDamageFromCollisionsEnabled; }

    // ---- Damage on request, and resurrection (requests.cpp) ----

    Event<> resurrectFunctionCall;
    float resurrectDelay = 0;  ///< Seconds after death.
    Event<> eventToResurrectAfterDelay;  ///< Fires every frame until a listener has brought the object back.
    Ref<Transform> debugDamageSourceTransform;

    /// Past the shield.
    void takeHealth(float damageAmount);
    void TakeDamage(float damage) { takeHealth(damage); }
    void takeConstantDamage(float damageAmount);
    void takeConstantDamageWithoutShield(float damageAmount);
    void damageSpot(int elementIndex, float damageAmount);
    void takeDamageFromDebugDamageSourceTransform(float damageAmount);
    void killByButton() { takeHealth(healthAmount); }
    void killCharacter() { killByButton(); }
    void killCharacter(Vec3 fromDirection, Vec3 damagePos, Ref<SceneObject> attacker, Ref<SceneObject> projectile,
                       bool damageConstant);
    void killCharacterIfCurrentlyDrivingVehicle() override;
    void explodeVehicleIfCharacterCurrentlyDriving() override;

    void resurrect();
    void resurrectFromExternalCall();
    void setResurrectAfterDelayEnabledState(bool state) { resurrectAfterDelayEnabled = state; }
    void setResurrectAfterDelayEnabledStateFromEditor(bool state) { setResurrectAfterDelayEnabledState(state); }
    void setPauseResurrectCheckState(bool state);
    void checkIfEnabledStateCanChange(bool state);
    void pushFullCharacter();
    void pushCharacterWithoutForce();

    // ---- The object's own slider, and its floating bar (healthDisplay.cpp) ----

    Ref<Slider> healthSlider;
    Ref<Text> healthSliderText;
    bool useCircleHealthSlider = false;
    Ref<Image> circleHealthSlider;
    bool hideHealthSliderWhenNotDamageReceived = false;
    float timeToHideHealthSliderAfterDamage = 0;
    Ref<RectTransform> mainHealthSliderParent;
    Ref<RectTransform> hiddenHealthSliderParent;
    Ref<RectTransform> mainHealthSliderTransform;
    float lastTimeHideHealthSliderChecked = 0;

    enemySettings settings;
    bool setHealthBarAsNotVisibleAtStart = false;
    bool useHealthSlideInfoOnScreen = false;  ///< In the player's fixed panel, in place of a floating bar.
    Tag enemyTag = "enemy";
    std::string mainManagerName = "Health Bar Manager";

    Ref<healthBarManagementSystem> healthBarManager;
    int currentID = 0;
    std::string originalTag;
    std::string characterName;
    bool hasHealthSlider = false;  ///< Of either kind.
    bool useMainHealthSlider = false;
    bool useHealthbarManager = false;
    bool healthSliderRemoved = false;
    bool playerMenuActive = false;

    void initializeHealthBar();
    void removeHealthSlider();
    int getHealthID() const { return currentID; }

    /// Also writes the stat.
    void updateSlider(float value);
    void updateSliderInternally(float value);
    void updateSliderMaxValue(float newMaxValue);
    void updateSliderOffset(float value) override;
    void updateOriginalSliderOffset() override { updateSliderOffset(settings.sliderOffset.y); }

    void setSliderInfo(std::string shownName, Color color);
    void updateNameWithAlly() { setSliderInfo(settings.allyName, settings.allySliderColor); }
    void updateNameWithEnemy() { setSliderInfo(settings.enemyName, settings.enemySliderColor); }
    void hacked() { updateNameWithAlly(); }
    void setAllyNewNameIngame(std::string_view newName) { settings.allyName = newName; }
    void setEnemyNewNameIngame(std::string_view newName) { settings.enemyName = newName; }
    void setAllyNewName(std::string_view newName) { setAllyNewNameIngame(newName); }
    void setEnemyNewName(std::string_view newName) { setEnemyNewNameIngame(newName); }
    const std::string& getCharacterName() const { return characterName; }

    void setSliderVisibleState(bool state);
    void setSliderVisibleStateForPlayer(Ref<SceneObject> player, bool state);
    void setSliderLocatedState(bool state);
    void setSliderLocatedState(Ref<SceneObject> player, bool state);

    void checkSetHealthSliderParent(bool setOnMainParent);
    void checkHideHealthSliderParent();
    void stopCheckHideHealthSliderRoutine() { stopRoutine(hideSliderRoutine); }
    void setPlayerMenuActiveState(bool state) override { playerMenuActive = state; }
    bool isPlayerMenuActive() const { return playerMenuActive; }

    /// Waits for so much game time, or until a player menu opens, and then for one more frame.
    Routine waitUntilSliderIsIdle(float seconds);

    // ---- Weak spots and body parts (weakSpots.cpp) ----

    bool checkDamageReceiverOnChildrenTransform = false;  ///< Adopt every body part below, at the start.
    bool showWeakSpotsInScannerMode = false;
    Ref<SceneObject> weakSpotMesh;
    float weakSpotMeshAlphaValue = 0;
    List<Ref<Transform>> customTransformListDamageReceiver;
    std::string mainDecalManagerName = "Decal Manager";
    /// Entry of the decal manager's list that marks where this object is hit.
    int impactDecalIndex = 0;

    /// The spot of the hit being taken, or a spot of no effect when it hit none, or needed none to kill.
    Shared<weakSpot> currentWeakSpot;
    int lastWeakSpotIndex = -1;  ///< The spot nearest to the hit being taken; -1 between hits.

    Ref<characterDamageReceiver> mainDamageReceiver;
    List<Ref<characterDamageReceiver>> damageReceiverList;
    List<Ref<characterDamageReceiver>> customDamageReceiverList;
    Ref<decalManager> impactDecalManager;
    List<std::string> impactDecalList;

    bool characterHasWeakSpotList() const { return advancedSettings.useWeakSpots; }
    bool checkIfWeakSpotListContainsTransform(Ref<Transform> transformToCheck) const;
    int getDecalImpactIndex() const { return impactDecalIndex; }

    /// -1 when there are none. A spot without a transform lies at the object's own position.
    int getClosesWeakSpotIndex(Vec3 collisionPosition) const;

    /// A distance of 0 is no limit.
    Vec3 getClosestWeakSpotPositionToPosition(Vec3 positionToCheck, const List<std::string>& weakListNameToCheck,
                                              bool checkWeakListName, float maxDistanceToBodyPart) const;
    bool checkIfDamagePositionIsCloseEnoughToWeakSpotByName(Vec3 collisionPosition,
                                                            const List<std::string>& weakSpotNameList,
                                                            float maxDistanceToWeakSpot) const;
    Ref<Transform> getTransformToAttachWeaponsByClosestPosition(Vec3 positionToCheck) const;
    void addWeakSpot(Ref<Transform> spotTransform, std::string spotName, float damageMultiplier, bool killedInOneShot);
    void activateAllEventsOnEmptyHealthAmountOnWeakSpotsList();
    void activateAllEventsOnDamageWeakSpotsList();

    // Designer's notes and switches of the component's page, stored with the object; the game reads none of them.
    std::string friendTag = "friend";
    float delayInDamageFunctions = 0;
    bool scorchMark = false;
    RaycastHit hit;
    std::string impactDecalName;
    bool useImpactSurface = false;
    bool addDamageReceiversToCustomTransformList = false;
    float healthAmountToTakeOnEditor = 0;
    float healthAmountToGiveOnEditor = 0;
    bool showSettings = false;
    bool showAdvancedSettings = false;
    bool showDamageDeadSettings = false;

    // Design time
    void setHumanoidWeaKSpots();
    void updateDamageReceivers();
    void resetWeakSpotDamageMultipliers();
    void addDamageReceiversToRagdoll();
    void removeDamageReceiversFromRagdoll();
    void setCustomTransformListDamageReceiver();
    void updateCharacterDamageReceiverOnObject();
    void addDamageReceiverToObject() { mainDamageReceiver = makeBodyPart(object()); }
    void getImpactListInfo();

    // ---- The same, under the names that `applyDamage` asks by ----

    void setDamageWithHealthManagement(const damageInfo& damage) override { setDamage(damage); }
    void setDamageTargetOverTimeStateWithHealthManagement(const damageOverTimeInfo& damage) override
    {
        setDamageTargetOverTimeState(damage);
    }
    void removeDamagetTargetOverTimeStateWithHealthManagement() override { stopDamageOverTime(); }
    void sedateCharacterithHealthManagement(const sedationInfo& sedation) override { sedateCharacter(sedation); }
    void killCharacterWithHealthManagement(Ref<SceneObject> projectile, Vec3 direction, Vec3 position,
                                           Ref<SceneObject> attacker, bool damageConstant) override
    {
        killCharacter(direction, position, attacker, projectile, damageConstant);
    }
    void killCharacterWithHealthManagement() override { killByButton(); }
    bool checkIfDeadWithHealthManagement() const override { return dead; }
    bool checkIfMaxHealthWithHealthManagement() const override { return healthAmount >= maxHealthAmount; }
    float getCurrentHealthAmountWithHealthManagement() const override { return healthAmount; }
    float getMaxHealthAmountWithHealthManagement() const override { return maxHealthAmount; }
    float getAuxHealthAmountWithHealthManagement() const override { return auxHealthAmount; }
    void addAuxHealthAmountWithHealthManagement(float amount) override { addAuxHealthAmount(amount); }
    float getHealthAmountToPickWithHealthManagement(float amount) override { return getHealthAmountToPick(amount); }
    void setHealWithHealthManagement(float healAmount) override { getHealth(healAmount); }
    void setShieldWithHealthManagement(float shieldAmount) override { setShield(shieldAmount); }
    bool isCharacterWithHealthManagement() const override { return objectIsCharacter; }
    Ref<SceneObject> getCharacterOrVehicleWithHealthManagement() const override { return object(); }
    Ref<SceneObject> getCharacterWithHealthManagement() const override { return object(); }
    bool isCharacterInRagdollState() const override;
    Ref<Transform> getCharacterRootMotionTransform() const override;
    int getDecalImpactIndexWithHealthManagement() const override { return impactDecalIndex; }
    Ref<Transform> getPlaceToShootWithHealthManagement() const override { return placeToShoot; }
    Ref<SceneObject> getPlaceToShootObjectWithHealthManagement() const override
    {
        return placeToShoot ? placeToShoot->object() : nullptr;
    }
    bool characterHasWeakSpotListWithHealthManagement() const override { return characterHasWeakSpotList(); }
    List<Shared<weakSpot>> getCharacterWeakSpotListWithHealthManagement() const override
    {
        return advancedSettings.weakSpots;
    }
    bool checkIfWeakSpotListContainsTransformWithHealthManagement(Ref<Transform> transformToCheck) const override
    {
        return checkIfWeakSpotListContainsTransform(transformToCheck);
    }
    bool checkIfDamagePositionIsCloseEnoughToWeakSpotByNameWithHealthManagement(Vec3 position,
                                                                                const List<std::string>& names,
                                                                                float maxDistance) const override
    {
        return checkIfDamagePositionIsCloseEnoughToWeakSpotByName(position, names, maxDistance);
    }
    Vec3 getClosestWeakSpotPositionToPositionWithHealthManagement(Vec3 position, const List<std::string>& names,
                                                                  bool checkNames, float maxDistance) const override
    {
        return getClosestWeakSpotPositionToPosition(position, names, checkNames, maxDistance);
    }

protected:
    void onCreate() override
    {
        originalUseShieldState = useShield;
        spotOfNoEffect = share(weakSpot{});
    }
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    /// A hit on its way through `setDamage`.
    struct Hit {
        const damageInfo& request;
        float amount;
        bool causesReaction = true;
        Shared<weakSpot> spot;
    };

    bool acceptsHit(const damageInfo& damage);
    bool passesBlock(Hit& hit);
    bool isWithinBlockAngle(const damageInfo& damage) const;
    bool isFirstHitOfProjectile(const damageInfo& damage);
    bool passesShield(Hit& hit);
    bool passesDamageType(Hit& hit);
    bool applyDamageType(Hit& hit, const damageTypeInfo& type);
    void applyWeakSpot(Hit& hit);
    void rollForCriticalHit(const weakSpot& spot);
    void spendSpotPool(Hit& hit, weakSpot& spot);
    void loseHealth(Hit& hit);
    void noteHit(const Hit& hit);
    void reactToShieldHit(const Hit& hit);
    void reactToHealthHit(const Hit& hit);
    void survive(const Hit& hit);
    void playHitReaction(const Hit& hit);
    void fireWeakSpotEvent(const Hit& hit);
    void wakeIfSedated();
    void die(const damageInfo& damage);
    void leaveScorchMark();
    Routine fireExtraDeadFunctionsAfterDelay();

    void healTo(float amount, void (health::*show)(float));
    void regenerate();
    Routine sufferDamageOverTime(damageOverTimeInfo damage);
    Routine stayInvincible(float duration);
    damageInfo selfInflicted(float amount) const;

    void setUpOwnSlider();
    Routine showSliderUntilIdle();
    Ref<healthBarManagementSystem> registeredBarManager() const;
    void adoptBodyParts();
    void addScannerMesh(characterDamageReceiver& part);
    Ref<characterDamageReceiver> makeBodyPart(Ref<SceneObject> holder);
    Vec3 positionOf(const weakSpot& spot) const;

    /// What a hit that needs no weak spot has for one: every setting at its default, which changes nothing.
    Shared<weakSpot> spotOfNoEffect;

    RoutineHandle damageOverTimeRoutine;
    RoutineHandle invincibilityRoutine;
    RoutineHandle hideSliderRoutine;
};

}
