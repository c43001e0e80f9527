#pragma once
#include "ui/hud/HudProjection.h"

namespace Torvane {

class health;

/// Shows the player that they are being hurt: the screen reddens with the health lost, and each attacker gets an
/// arrow, or a marker while on screen. Wire the health's event with the attacker to one of the first two operations.
class damageScreenSystem : public Component {
public:
    /// One attacker's indicator.
    struct damageInfo {
        Ref<SceneObject> enemy;
        Ref<SceneObject> damageDirection;  ///< The arrow.
        Ref<SceneObject> damagePosition;  ///< The marker.
        Ref<RectTransform> damagePositionRectTransform;
        float woundTime = 0;
    };

    // Settings
    bool damageScreenEnabled = false;
    bool usedByAI = false;
    Color damageColor;
    float maxAlphaDamage = 0.6f;  ///< 0 to 1: the most opaque that the wound's colour gets.
    /// A second, the share of the way that the opacity follows the share of health lost.
    float fadeToDamageColorSpeed = 0;
    float fadeToTransparentSpeed = 0;  ///< Opacity a second.
    float timeToStartToHeal = 0;  ///< Seconds without a hit before the wound, or an indicator, goes.
    bool showDamageDirection = false;
    bool showDamagePositionWhenEnemyVisible = false;
    bool showAllDamageDirections = false;  ///< Without it there are no indicators.
    bool checkHealthAmountOnStart = false;

    // Widgets
    Ref<SceneObject> damageScreen;
    Ref<RawImage> damageImage;
    Ref<SceneObject> damageDirectionIcon;
    Ref<SceneObject> damagePositionIcon;

    // Neighbours
    Ref<SceneObject> playerGameObject;
    Ref<playerCamera> mainPlayerCamera;
    Ref<Camera> mainCamera;
    Ref<health> healtManager;

    // State
    List<Shared<damageInfo>> enemiesDamageList;
    bool wounding = false;
    bool healWounds = false;
    bool showDamageImage = false;
    bool noAttackerFound = false;
    float lastTimeWounded = 0;

    void setDamageDirectionWithDamageScreen(Ref<SceneObject> enemy) { setDamageDir(enemy, true); }
    void setDamageDirectionWithoutDamageScreen(Ref<SceneObject> enemy) { setDamageDir(enemy, false); }
    void setDamageDir(Ref<SceneObject> enemy, bool showDamageImageValue);

    /// Begins a wound if any health is missing.
    void checkHealthState();
    void setUsedByAIState(bool state) { usedByAI = state; }
    void setDamageScreenEnabledState(bool state) { damageScreenEnabled = state; }
    void setDamageScreenEnabledStateFromEditor(bool state) { setDamageScreenEnabledState(state); }

protected:
    void onStart() override;
    void onPhysicsStep() override;

private:
    void beginWound(bool withImage);
    void noteAttacker(Ref<SceneObject> enemy);
    void darken();
    void updateIndicators();
    void pointAt(const damageInfo& indicator, const HudProjection& hud);
    Quat arrowRotation(const HudProjection::Point& point) const;
    void checkEndOfWound();
    void fadeOut();
};

}
