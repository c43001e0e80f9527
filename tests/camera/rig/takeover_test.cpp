// Taking a character over from the AI: which view its camera comes back in, and the rig's other small hooks.
#include "camera/rig/CameraBench.h"

namespace Torvane {

// Every row gets a fresh rig: the rules are set, the AI's view is applied, and disableAICamera
// then settles the view the player gets. With both always-rules on, the expected result is the
// opposite of the AI's view: third becomes first, and first becomes third.
TEST(CameraTakeOver, TheViewFollowsTheRigsRuleWhenThePlayerTakesTheCharacter)
{
    struct Case {
        const char* name;
        bool alwaysThird;
        bool alwaysFirst;
        bool previousView;
        // Matters only in the rows with previousView set; the others leave it false.
        bool previousInFirstPerson;
        bool inFirstPerson;  ///< This character's view while the AI ran it.
        bool endsInFirstPerson;
    };
    const Case cases[] = {
        {"always third, from first person", true, false, false, false, true, false},
        {"always third, from third person", true, false, false, false, false, false},
        {"always first, from third person", false, true, false, false, false, true},
        {"always first, from first person", false, true, false, false, true, true},
        {"third and then first, from third person", true, true, false, false, false, true},
        {"third and then first, from first person", true, true, false, false, true, false},
        {"the previous view, first, from third person", false, false, true, true, false, true},
        {"the previous view, first, from first person", false, false, true, true, true, true},
        {"the previous view, third, from first person", false, false, true, false, true, false},
        {"the previous view, third, from third person", false, false, true, false, false, false},
        {"no rule, from first person", false, false, false, false, true, true},
        {"no rule, from third person", false, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CameraBench bench;
        playerCamera& rig = *bench.rig;
        rig.setNewCharacterAlwaysInThirdPerson = c.alwaysThird;
        rig.setNewCharacterAlwaysInFirstPerson = c.alwaysFirst;
        rig.setNewCharacterAlwaysInPreviousCharacterView = c.previousView;

        // Going over to the AI camera leaves the rig in third person, so the row's own starting
        // view has to be applied after this call.
        rig.enableAICamera();
        EXPECT_FALSE(rig.firstPersonActive);
        EXPECT_EQ(rig.currentStateName, rig.defaultAICameraStateName);
        rig.changeCameraToThirdOrFirstView(c.inFirstPerson);
        ASSERT_EQ(rig.firstPersonActive, c.inFirstPerson);

        // The last argument is the previous character's view. It has to be in place before
        // disableAICamera, where the view is chosen.
        rig.setPreviousCharacterControl(nullptr, {}, Quat::identity, c.previousInFirstPerson);
        rig.disableAICamera();
        EXPECT_EQ(rig.firstPersonActive, c.endsInFirstPerson);
        EXPECT_TRUE(rig.mainCamera->enabled());
    }
}

TEST(CameraTakeOver, EndingAnOverrideGivesTheRigBackToTheAIAndItsStartOffset)
{
    CameraBench bench;
    playerCamera& rig = *bench.rig;
    rig.startOverride();
    EXPECT_FALSE(rig.usedByAI);

    // Stays null when no state carries the default name, which the assertion below catches before
    // the pointer is used.
    Shared<cameraStateInfo> start;
    for (const auto& state : rig.playerCameraStates)
        if (state->Name == rig.defaultStateName) start = state;
    ASSERT_TRUE(start);
    // A marker value, so the check after stopOverride shows that the offset was written back and
    // not just left alone.
    start->camPositionOffset = {5, 5, 5};
    rig.stopOverride();
    EXPECT_TRUE(rig.usedByAI);
    EXPECT_EQ(start->camPositionOffset, rig.offsetInitialPosition);
    EXPECT_EQ(rig.mainCameraTransform->localPosition(), rig.offsetInitialPosition);

    // Passing false puts cameraInitialPosition into the default state, a different field from the
    // one stopOverride restores.
    rig.setOverrideCameraPosition(false);
    EXPECT_EQ(start->camPositionOffset, rig.cameraInitialPosition);

    // Sets another near plane first, so the reset has something to undo.
    rig.setNewNearClipPlaneValue(0.3f);
    rig.setDefaultNearClipPlaneValue();
    EXPECT_FLOAT_EQ(rig.mainCamera->nearPlane, rig.defaultNearClipPlane);
}

}
