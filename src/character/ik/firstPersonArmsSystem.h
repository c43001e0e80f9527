#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class IKSystem;
class playerController;
class playerLadderSystem;
class playerWeaponsManager;

/// The character's own forearms in first person, where the body is hidden and no firearm brings arms of its own: they
/// hold what the arms' inverse kinematics holds in third person (the grips of a carried object or of a dragged one, the
/// hand entries of `IKSystem`), and take a ladder's rungs one after the other as the climb goes. Each arm hangs under
/// the view, its hand at the grip and turned as the grip is turned (on a rung, aimed from a shoulder that stays put in
/// the view's space), so one model fits every grip.
class firstPersonArmsSystem : public Component {
public:
    // Settings
    Ref<playerController> playerControllerManager;
    Ref<IKSystem> IKManager;  ///< Its carried-object hands give the grips.
    Ref<playerLadderSystem> ladderManager;
    Ref<playerWeaponsManager> weaponsManager;  ///< A firearm in the hands shows arms of its own.
    Ref<Transform> viewTransform;  ///< The first-person camera, under which the arms hang.
    /// Its hand closes round a bar along its x at its origin, palm down; the forearm runs back along -z.
    Ref<Transform> rightArm;
    Ref<Transform> leftArm;
    Vec3 rightShoulderOffset{0.28f, -0.42f, 0.05f};  ///< Metres in the view's space, from which the right arm reaches.
    Vec3 leftShoulderOffset{-0.28f, -0.42f, 0.05f};
    float maxReach = 1.4f;  ///< Metres from the shoulder: a grip further off is let go, and its arm hidden.
    float handMoveSpeed = 2.5f;  ///< m/s of a hand going over to its next rung.

    // Ladders: where the rungs are, in the frame of the ladder's trigger (the city's ladder has 13, from 0.2 m up)
    float firstRungHeight = 0.2f;  ///< Metres above the trigger's origin.
    float rungSpacing = 0.3f;  ///< Metres between rungs.
    int rungCount = 13;
    float rungHandSpacing = 0.17f;  ///< Metres either side of the ladder's middle at which a hand takes a rung.
    float highestRungAboveView = 0.15f;  ///< Metres above the view: the highest rung that a hand reaches for.
    float lowestRungBelowView = 0.5f;  ///< Metres below the view at which a hand lets its rung go for the next up.

    // State
    bool armsShown = false;
    bool holdingGrips = false;
    bool holdingRungs = false;
    int rightRung = -1;  ///< The rung that each hand holds, counted from the lowest; -1 for none.
    int leftRung = -1;
    Vec3 rightHandPosition;  ///< Where each hand is on the ladder, gliding to its rung.
    Vec3 leftHandPosition;

    /// Hides both arms at once, as a change of view or a drawn weapon does.
    void hideArms();

protected:
    void onLateUpdate() override;

private:
    bool armsMayShow() const;
    bool holdGrips();
    bool holdRungs();
    float rungHeight(int rung) const { return firstRungHeight + rungSpacing * static_cast<float>(rung); }
    int nextRung(int held, int other, float viewHeight) const;
    bool placeArm(Ref<Transform> arm, Vec3 shoulderOffset, Vec3 hand, Quat handRotation);
    void setArmShown(Ref<Transform> arm, bool shown);
};

}
