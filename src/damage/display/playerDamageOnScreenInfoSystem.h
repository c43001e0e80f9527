#pragma once
#include "damage/display/damageOnScreenInfoSystem.h"
#include "ui/hud/HudProjection.h"

namespace Torvane {

/// One player's floating numbers. Each target has a marker that follows it on screen, and its numbers pop up from
/// there, rise, fall and go. Lengths are in the canvas's units.
class playerDamageOnScreenInfoSystem : public Component {
public:
    using targetInfo = damageOnScreenInfoSystem::targetInfo;

    bool showDamageActive = true;
    bool placeMarkAboveDamagedTargets = false;
    bool useCanvasGroupOnIcons = false;
    std::string mainManagerName = "Damage On Screen Info Manager";
    std::string mainPanelName = "Damage On Screen Info";

    // Motion
    bool useRandomDirection = false;  ///< Fly off any way, and do not fall.
    bool useProjectileDirection = false;
    float movementSpeed = 0;  ///< Canvas units a second at which a number moves.
    float movementAmount = 0;  ///< How far a number rises.
    float maxRadiusToInstantiate = 0;  ///< Canvas units from the target's point within which a number appears.
    float downMovementAmount = 2;  ///< How far it then falls, as a multiple of that.
    bool checkDistanceToTarget = false;  ///< Move less for far targets.
    float distanceMultiplierAmount = 0;

    // Looks
    std::string criticalDamageText = "CRITICAL!";
    bool useRandomColor = false;
    float randomColorAlpha = 0;
    Color damageColor = Color::red;
    Color healColor = Color::green;
    Ref<SceneObject> damageNumberTargetParent;  ///< The marker's template.
    Ref<SceneObject> damageNumberText;  ///< The number's template.

    // Neighbours
    Ref<SceneObject> playerGameObject;
    Ref<Transform> damageNumberParent;  ///< Found by `mainPanelName` when empty.
    Ref<Camera> mainCamera;
    Ref<playerCamera> mainPlayerCamera;
    Ref<damageOnScreenInfoSystem> damageOnScreenInfoManager;

    // State
    bool showDamagePaused = false;
    int damageOnScreenId = 0;
    bool mainPanelParentChecked = false;
    List<Shared<targetInfo>> targetInfoList;

    void addNewTarget(const targetInfo& registered);
    void setDamageInfo(int objectID, const damageOnScreenInfoSystem::amountInfo& change);
    void removeElementFromList(int objectID);

    /// Also has the registry remove it for the other players.
    void removeElementFromListByPlayer(int objectID);
    void pauseOrResumeShowDamage(bool state) { showDamagePaused = state; }
    Vec2 getRandomDirection() const { return {Random::range(-1.0f, 1.0f), Random::range(-1.0f, 1.0f)}; }

protected:
    void onCreate() override;
    void onPhysicsStep() override;

private:
    Shared<targetInfo> findTarget(int objectID) const;
    Shared<damageOnScreenInfoSystem::damageNumberInfo> addNumber(targetInfo& target, const std::string& text,
                                                                 Color color);
    void startMotion(const targetInfo& target, damageOnScreenInfoSystem::damageNumberInfo& number, bool isDamage,
                     Vec2 direction);
    Routine moveNumber(Ref<RectTransform> number, Ref<Transform> target, bool isDamage, Vec2 direction);
    Routine moveTowards(Ref<RectTransform> number, Vec2 goal) const;
    bool stepTowards(Ref<RectTransform> number, Vec2 goal) const;
    void follow(targetInfo& target);
    void setMarkerState(targetInfo& target, bool state);
};

}
