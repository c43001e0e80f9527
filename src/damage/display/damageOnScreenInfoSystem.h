#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class playerDamageOnScreenInfoSystem;

/// The scene's registry of floating numbers: it numbers the targets, and passes each amount on to every player.
class damageOnScreenInfoSystem : public Component {
public:
    struct damageNumberInfo {
        Ref<Text> damageNumberText;
        Ref<RectTransform> damageNumberRectTransform;
        RoutineHandle movementRoutine;
    };

    /// The registry keeps the first five members, and each player's display a copy of its own with the rest.
    struct targetInfo {
        std::string Name;
        Ref<Transform> target;
        Vec3 iconOffset;
        int ID = 0;
        bool removeDamageInScreenOnDeath = false;

        Ref<RectTransform> targetRectTransform;  ///< The marker that the numbers hang from.
        Ref<CanvasGroup> mainCanvasGroup;
        bool iconActive = false;
        bool isDead = false;
        bool containsNumberToShow = false;
        List<Shared<damageNumberInfo>> damageNumberInfoList;
        bool useIconOffset = false;  ///< The offset is not zero.
    };

    struct amountInfo {
        float amount = 0;
        bool isDamage = false;
        Vec3 direction;
        float healhtAmount = 0;  ///< What is left.
        float criticalDamageProbability = 0;  ///< Exactly 1 for a critical hit.
    };

    // Settings
    bool showDamageActive = true;

    // State
    List<Shared<targetInfo>> targetInfoList;
    List<Ref<playerDamageOnScreenInfoSystem>> playerDamageOnScreenInfoSystemList;
    int currentID = 0;  ///< The next one, for a target or a display.

    /// Answers the target's ID, or -1 while the registry is off.
    int addNewTarget(Ref<Transform> newTarget, bool removeDamageInScreenOnDeathValue, Vec3 iconOffset);

    /// A display that comes late is told of the targets so far.
    void addNewPlayer(Ref<playerDamageOnScreenInfoSystem> display);
    void setDamageInfo(int objectId, const amountInfo& change);
    void removeElementFromList(int objectId) { removeElementFromTargetListCalledByPlayer(objectId, nullptr); }
    void removeElementFromTargetListCalledByPlayer(int objectId, Ref<SceneObject> currentPlayer);
};

}
