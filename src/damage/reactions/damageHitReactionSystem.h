#pragma once
#include "core/events/eventParameters.h"

namespace Torvane {

class playerActionSystem;

/// Chooses how a character takes a hit: by the side it came from, its damage, what the character holds, and whether
/// it was blocked, perhaps just in time. The `health` beside it reports the hits.
class damageHitReactionSystem : public Component {
public:
    enum class hitDamageDirection { front, backward, right, left, anyDirection };

    struct hitReactionInfo {
        std::string Name;
        bool reactionEnabled = true;

        // When it is chosen. Of those that suit, the one with the highest minimum wins.
        int damageReactionID = -1;
        std::string reactionCategory;
        float minAmountToReceiveDamage =
            0;  ///< Health points a hit must take at least; among those that qualify, the highest wins.
        hitDamageDirection damageDirection = hitDamageDirection::front;

        // Whether it then plays
        bool useProbabilityToActivateReaction = true;
        float probabilityToActivateReaction = 100;  ///< Percent.
        float minWaitTimeToPlayHitReactionAgain = 0;  ///< Seconds.
        bool setReactionDelayUntilNextReaction = false;  ///< Hold back other reactions for a while.
        float reactionDelayUntilNextReaction = 0;
        bool ignoreReactionDelayFromPreviousReaction = false;

        bool playHitAction = false;
        std::string hitActionName;
        std::string hitActionNameOnPerfectBlock;
        Event<> eventOnHit;

        // Blocking
        bool reactionOnBlock = false;
        /// With `reactionOnBlock`, the block of this number, as the weapon or shield sets it, is the one that plays it.
        int blockID = 0;
        bool useStaminaOnBlock = false;
        float staminaToUseMultiplier = 1;
        eventParameters::eventToCallWithAmount eventToUseStamina;

        // A perfect block is one raised just before the hit.
        bool canUsePerfectBlock = false;
        bool activateHitReactionOnPerfectBlock = false;  ///< Play the ordinary reaction all the same.
        float probabilityForPerfectBlock = 100;
        float maxTimeToPerfectBlock = 0.5f;  ///< Seconds after the block is raised within which a block is perfect.
        Event<> eventOnEnablePerfectBlock;
        Event<> eventOnDisablePerfectBlock;
        Event<> eventOnHitReactionOnPerfectBlock;

        // What a perfect block sends to the attacker
        bool checkObjectsToUseRemoteEventsOnDamage = false;
        LayerMask layerToUseRemoteEventsOnDamage;
        bool useRemoteEvent = false;
        List<std::string> remoteEventNameList;
        bool useRemoteEventToEnableParryInteraction = false;
        List<std::string> remoteEventToEnableParryInteractionNameList;

        float lastTimeHitReaction = 0;
    };

    /// A coarse event for how hard a hit was.
    struct damageStateInfo {
        std::string Name;
        bool damageStateEnabled = false;
        Vec2 damageStateRange;  ///< Both ends count.
        bool useAsDefaultState = false;
        Event<> eventOnDamageState;
    };

    // Settings
    bool hitReactionsEnabled = true;
    std::string defaultCategoryReaction = "Melee";
    float probabilityToActivateReactionMultiplier = 1;
    bool canChangeProbabilityMultiplierExternally = true;
    List<Shared<hitReactionInfo>> hitReactionInfoList;
    List<Shared<damageStateInfo>> damageStateInfoList;
    bool showDebugPrint = false;
    bool useMainEventOnHitReactionFound = false;
    Event<> mainEventOnHitReactionFound;
    Ref<Transform> playerControllerTransform;
    Ref<playerActionSystem> mainPlayerActionSystem;

    // State
    bool hitReactionActive = false;
    bool damageReactionPaused = false;
    bool ignoreParryActive = false;
    std::string currentReactionCategory;
    int currentBlockID = -1;  ///< -1 while not blocking.
    int currentBlockIDToCheck = -1;  ///< The index of the entry whose perfect-block window was opened.
    float lastTimeBlockActive = 0;  ///< When that was; 0 for none.
    Shared<hitReactionInfo> currentHitReactionInfo;
    hitDamageDirection currenthitDamageDirection = hitDamageDirection::front;
    float lastTimeHitReaction = 0;
    float currentReactionDelayUntilNextReaction = 0;

    // Hits. `objectBlocked` is the attacker.
    void checkDamageReceived(float damageReceived, Vec3 position, Ref<SceneObject> objectBlocked);
    void checkDamageBlocked(float damageReceived, float originalDamageAmount, Vec3 position, bool damageReduced,
                            Ref<SceneObject> objectBlocked);
    void checkDamageReceivedUnblockable(float damageReceived, Vec3 position, Ref<SceneObject> objectBlocked);
    void checkReactionToTriggerExternally(float damageReceived, Vec3 position, Ref<SceneObject> objectBlocked)
    {
        checkDamageReceived(damageReceived, position, objectBlocked);
    }

    // These work also while `hitReactionActive` is off.
    void checkDamageReceivedTemporally(float damageReceived, Vec3 position, Ref<SceneObject> objectBlocked)
    {
        activateDamageReactionByID(damageReceived, position, objectBlocked, -1);
    }
    void activateDamageReactionByID(float damageReceived, Vec3 position, Ref<SceneObject> objectBlocked,
                                    int damageReactionID);
    void checkDamageStateTemporally(float damageReceived, bool damageBlockedByShieldSystem);
    void activateHitReactionByIndex(int hitReactionIndex, float damageReceived, float originalDamageAmountReceived,
                                    bool unblockableDamage, Ref<SceneObject> objectBlocked);

    /// Raises a block, or with -1 lowers it.
    void setHitReactionBlockIDValue(int newBlockID);
    void setPerfectBlockDuration();
    void stopSetPerfectBlockDuration() { stopRoutine(perfectBlockRoutine); }

    void setHitReactionActiveState(bool state) { hitReactionActive = state; }
    bool getHitReactionActiveState() const { return hitReactionActive; }
    void setCurrentReactionCategory(std::string newCategory) { currentReactionCategory = std::move(newCategory); }
    void setNewProbabilityToActivateReactionMultiplierValue(float newValue);
    void setDamageReactionPausedState(bool state) { damageReactionPaused = state; }
    void setIgnoreParryActiveState(bool state) { ignoreParryActive = state; }

private:
    struct Hit {
        float damage;
        Vec3 position;
        Ref<SceneObject> attacker;
        int reactionID = -1;
        float requestedDamage = 0;
        bool blocking = false;
        bool reduced = false;
        bool unblockable = false;
    };

    void checkHitReaction(const Hit& hit);
    hitDamageDirection sideOf(Vec3 position) const;
    int chooseReaction(const Hit& hit) const;
    bool suits(const hitReactionInfo& reaction, const Hit& hit) const;
    bool mayPlayNow(hitReactionInfo& reaction);
    void tellAttackerOfPerfectBlock(const hitReactionInfo& reaction, Ref<SceneObject> attacker) const;
    void lowerBlock();
    Routine announcePerfectBlockWindow(Shared<hitReactionInfo> reaction);

    RoutineHandle perfectBlockRoutine;
};

}
