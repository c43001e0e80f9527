#pragma once
#include "grab_gravity/grab/grabObjects.h"

namespace Torvane {

class IKSystem;
class dragObjectSystem;

/// Lays the hands of whoever drags the object on its grips, the `rightIKHandPosition` and `leftIKHandPosition` of its
/// `dragObjectSystem`: the character's arm inverse kinematics takes them for as long as the drag lasts, as it takes a
/// carried object's grips, and in first person the view's own arms do (`firstPersonArmsSystem`). The grips hang under a
/// pivot at the object's middle, which turns with the object's quarter-turn snap so that they stay on the face that
/// looks at the character. The object's device calls it beside the drag, through its events.
class dragObjectHandsSystem : public Component {
public:
    // Settings
    Ref<dragObjectSystem> mainDragObjectSystem;
    Ref<Transform> gripsPivot;  ///< The parent of both grips; its forward is turned along the character's.

    // State
    bool handsPlaced = false;
    Ref<IKSystem> currentIKManager;
    List<Shared<grabObjects::handInfo>> handInfoList;  ///< The right hand, then the left; made at the first placing.

    /// The character whose hands go on the grips: its `IKSystem`.
    void setCurrentPlayer(Ref<SceneObject> newPlayer);
    void placeHands();
    void releaseHands();

    /// Whether the character's arms hold these grips now, and not a carried object's.
    bool handsOnGrips() const;

protected:
    void onUpdate() override;
    void onDisable() override { releaseHands(); }

private:
    void makeHandInfoList();
    void turnGripsToCharacter();
};

}
