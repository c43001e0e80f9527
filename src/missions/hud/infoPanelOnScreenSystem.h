#pragma once
#include "platform/gameplay.h"

namespace Torvane {

/// A hint for whoever stands in this trigger: which key climbs, what a sign says, a picture. It hangs over a point of
/// the scene that it follows on the screen, or at a fixed place of the HUD; each player's
/// `playerInfoPanelOnScreenSystem` shows it in the panel kind that it names.
class infoPanelOnScreenSystem : public Component {
public:
    bool infoPanelEnabled = true;
    bool showPanelInfoOnlyFirstTime = false;  ///< Switch the trigger off once the last visitor has left.
    List<Tag> tagsToCheck;  ///< The bodies that count as players: one of these tags, on one of these layers.
    LayerMask layermaskToCheck;
    Ref<Transform> objectToFollow;  ///< This object when none is set at the first visit.

    // What the panel shows
    bool usePanelNameText = false;
    std::string panelNameText;  ///< A title.
    bool setImageOnPanel = false;
    Ref<Texture> imageOnPanel;
    std::string panelName = "Default";  ///< The panel kind in the player's list.
    std::string panelNameExplanation = "The panel kinds are Little, Default, Big, Large and Extra Large";
    std::string explanation = "The text may name an action's key where it says -ACTION NAME-";
    std::string panelOnScreenText;
    std::string includedActionNameOnText;  ///< The action whose key replaces the placeholder.

    // Where it hangs
    Vec3 panelOffset;  ///< Metres, in the world's axes, from the followed point.
    bool useFixedPanelPosition = false;  ///< At the panel kind's place on the HUD.
    bool useSeparatedTransformForEveryView = false;  ///< Follow another point in first person.
    Ref<Transform> transformForThirdPerson;
    Ref<Transform> transformForFirstPerson;

    // For the design-time drawing
    bool showGizmo = false;
    Color gizmoLabelColor{0, 1, 0, 1};
    Color gizmoColor{1, 1, 1, 1};
    float gizmoRadius = 0.3f;

    // State
    List<Ref<SceneObject>> playerFoundList;  ///< The player bodies inside now.
    Ref<SceneObject> currentPlayer;  ///< The last to enter; none while the trigger is empty.

    void checkTriggerInfo(Ref<Collider> col, bool isEnter);
    void enableOrdisablePanelInfoFromPlayer(Ref<SceneObject> playerToCheck, bool enablePanel);
    /// Hides the hint from everyone inside, and switches the trigger off for good.
    void disablePanelText();
    /// Hides the hint from everyone inside; the trigger stays on.
    void disablePanelInfoFromAllPlayersRemotely();

protected:
    void onTriggerEnter(Ref<Collider> other) override { checkTriggerInfo(other, true); }
    void onTriggerExit(Ref<Collider> other) override { checkTriggerInfo(other, false); }

private:
    void hideFromPlayersInside();
};

}
