#pragma once
#include "abilities/playerAbilitiesUISystem.h"

namespace Torvane {

class ScrollView;
class Scrollbar;

/// The in-game panel in which the player chooses which abilities the wheel shows: the abilities left off the wheel in
/// a scrolling list beside the wheel itself, and a slot dragged from one onto the other moves its ability across.
class playerAbilitiesUIEditorSystem : public Component {
public:
    // Settings
    float abilitiesWheelScale = 0.7f;  ///< Of the wheel while it stands in the panel.
    Ref<SceneObject> abilitiesUIEditorObject;
    Ref<ScrollView> fullAbilitiesUIEditorListScrollRect;
    Ref<Scrollbar> fullAbilitiesUIEditorScrollbar;
    Ref<Transform> fullAbilitiesUIEditorContent;
    Ref<Transform> fullAbilitiesPanelTransform;  ///< Dropped here, a slot leaves the wheel.
    Ref<Transform> currentWheelAbilitiesPanelBackgroundTransform;  ///< Dropped here, it joins the wheel.
    Ref<Transform> currentGridAbilitiesPanelBackgroundTransform;  ///< The same for the grid.
    Ref<Transform> mainAbilitiesWheelTransform;
    Ref<Transform> originalAbilitiesWheelParent;
    Ref<Transform> abilitiesWheelPosition;  ///< Where the wheel stands in the panel.
    Ref<SceneObject> abilityListElement;  ///< The list's slot template.
    bool showDebugPrint = false;
    Ref<playerAbilitiesUISystem> mainPlayerAbilitiesUISystem;
    Ref<playerAbilitiesSystem> mainPlayerAbilitiesSystem;

    // State
    bool abilitiesUIEditorActive = false;
    List<Shared<playerAbilitiesUISystem::abilitySlotInfo>> abilitySlotInfoList;  ///< The list's slots.
    List<Shared<playerAbilitiesUISystem::abilitySlotInfo>> wheelSlotInfoList;  ///< The wheel's, as a press began.
    bool fullAbilitiesUIEditorContentCreated = false;
    bool movingSlotFromFullAbilitiesPanel = false;
    bool movingSlotFromCurrentAbilitiesPanel = false;
    bool slotDroppedOnFullAbilitiesPanel = false;
    bool slotDroppedOnCurrentAbilitiesPanel = false;
    List<WidgetHit> captureRaycastResults;
    bool touchPlatform = false;
    bool touching = false;
    Vec3 currentTouchPosition;
    Ref<SceneObject> buttonToMove;  ///< The copy that follows the finger.
    Ref<RectTransform> buttonToMoveRectTransform;
    Shared<playerAbilitiesUISystem::abilitySlotInfo> currentSlotSelected;

    void openOrCloseAbilitiesUIEditor(bool state);
    void updateAbilitiesUIEditorValues();
    void resetScroll(Ref<Scrollbar> scrollBarToReset);
    void resetInventorySlotsRectTransform();

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void pickSlot(Vec2 touchPosition);
    void dropSlot(Vec2 touchPosition);
    void moveAbility(int abilityIndex, bool toWheel);
    void debugPrint(std::string_view message) const;
    Routine resetScrollAfterTwoFrames(Ref<Scrollbar> scrollBarToReset);
    Routine scrollToTopAfterTwoFrames();
    RoutineHandle resetScrollRoutine;
    RoutineHandle resetSlotsRoutine;
};

}
