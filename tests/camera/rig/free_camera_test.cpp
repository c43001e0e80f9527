/*
 * Runs the player's camera rig in a live scene and checks how it turns, changes view, avoids walls
 * and ceilings, aims, leans, zooms, and is handed from one character to another. Each test makes
 * its own bench, sometimes one per case, acts through keys and mouse or by direct calls, and
 * compares the rig's fields or the resulting view. Where timing matters, the same input is played
 * at several frame rates. A state is switched by name at once while the view may glide after it,
 * so names are often checked right after an input and poses after a wait.
 */
#include <functional>

#include "abilities/powers/otherPowers.h"
#include "camera/effects/playerCullingSystem.h"
#include "camera/rig/CameraBench.h"
#include "platform/app/AllocationCounter.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {

TEST(FreeCamera, TheMouseTurnsItWithinThePitchLimits)
{
    for (const double framesPerSecond : {30, 60, 144}) {
        SCOPED_TRACE(framesPerSecond);
        // The frame rate is fixed while a bench is built, so each rate needs a new one.
        CameraBench bench(framesPerSecond);

        bench.sweepMouse({200, 0});
        const float yaw = bench.viewYaw();
        EXPECT_GT(yaw, 10);
        // Half a second without input shows that the view does not drift once the mouse is still.
        bench.world.run(0.5s);
        EXPECT_NEAR(bench.viewYaw(), yaw, 0.1f);

        // Far more movement than the limits allow, so the view has to come to rest on one of them.
        // Negative y raises the pitch to yLimits.y, and positive y lowers it to yLimits.x.
        bench.sweepMouse({0, -3000});
        EXPECT_NEAR(bench.viewPitch(), bench.rig->currentState->yLimits.y, 0.5f);
        bench.sweepMouse({0, 3000});
        EXPECT_NEAR(bench.viewPitch(), bench.rig->currentState->yLimits.x, 0.5f);
    }
}

TEST(FreeCamera, EveryLookInputTurnsItAsFarAtAnyFrameRate)
{
    // A frame at a few frames a second runs several physics steps, one at 144 often none: each turn must be taken
    // once, and none lost.
    struct Case {
        const char* name;
        std::function<void(CameraBench&)> look;  ///< Two seconds of input.
    };
    const auto mouseSteps = [](CameraBench& bench) {
        for (int step = 0; step < 10; ++step) {
            bench.user.moveMouseBy({4, 0});
            bench.world.run(0.2s);
        }
    };
    const Case cases[] = {
        {"mouse steps", mouseSteps},
        {"mouse steps under still camera noise",
         [&](CameraBench& bench) {
             // With the amount at zero the noise stays switched on but still, so the mouse steps
             // pass through it without being disturbed.
             bench.rig->cameraNoiseStateList[0]->noiseAmount = Vec2::zero;
             bench.rig->setCameraNoiseState("Unsteady Aim");
             mouseSteps(bench);
         }},
        {"shot kicks",
         [](CameraBench& bench) {
             for (int shot = 0; shot < 4; ++shot) {
                 bench.rig->setShotCameraNoise({0.5f, 0});
                 bench.world.run(0.5s);
             }
         }},
    };
    for (const Case& look : cases) {
        SCOPED_TRACE(look.name);
        std::vector<float> turns;
        // The run at 60 comes first because the others are compared with it. At 4.5 frames a
        // second one frame lasts about 0.22 s, longer than the 0.2 s between two mouse steps, so
        // input and frames do not pair up.
        for (const double framesPerSecond : {60.0, 144.0, 30.0, 6.0, 4.5}) {
            SCOPED_TRACE(framesPerSecond);
            CameraBench bench(framesPerSecond);
            const float before = bench.viewYaw();
            look.look(bench);
            // Lets any smoothing finish, so that whole turns are compared and not how far each had
            // got.
            bench.world.run(2s);
            turns.push_back(bench.viewYaw() - before);
            // Without this, a look that was ignored at every rate would pass, since 0 equals 0.
            EXPECT_GT(turns.back(), 1);
            EXPECT_NEAR(turns.back(), turns.front(), 0.05f * turns.front());
        }
    }
}

TEST(FreeCamera, AHeldStickTurnsItAsFastAtAnyFrameRate)
{
    std::vector<float> speeds;
    for (const double framesPerSecond : {60.0, 144.0, 30.0, 6.0, 4.5}) {
        SCOPED_TRACE(framesPerSecond);
        CameraBench bench(framesPerSecond);
        bench.user.plugInGamepad();
        bench.user.moveRightStick({0.5f, 0});
        // The first second lets the turn reach its steady speed and is left out of the
        // measurement.
        bench.world.run(1s);

        const float yawBefore = bench.viewYaw();
        const float timeBefore = Time::now();
        bench.world.run(2s);
        // Divides by the time the clock really moved, since a run is made of whole frames. The
        // turn has to stay under 180 degrees in that time, or the difference would wrap round.
        speeds.push_back(Math::deltaAngle(yawBefore, bench.viewYaw()) / (Time::now() - timeBefore));
        EXPECT_GT(speeds.back(), 5);
        EXPECT_NEAR(speeds.back(), speeds.front(), 0.05f * speeds.front());
    }
}

TEST(FreeCamera, SwitchesBetweenThirdAndFirstPerson)
{
    CameraBench bench;
    const Ref<SceneObject> body = bench.player->characterMeshGameObject;

    bench.user.press(changeViewKey);
    bench.world.run(1s);
    EXPECT_EQ(bench.rig->currentStateName, "First Person");
    EXPECT_TRUE(bench.rig->isCameraPlacedInFirstPerson());
    EXPECT_FALSE(body->activeSelf());
    EXPECT_TRUE(bench.rig->cameraReticleGameObject->activeInHierarchy());

    // Crouching changes the state within the view in use, and the change of view that follows
    // keeps the crouch.
    bench.user.press(KeyCode::C);
    EXPECT_EQ(bench.rig->currentStateName, "First Person Crouch");

    bench.user.press(changeViewKey);
    bench.world.run(1s);
    EXPECT_EQ(bench.rig->currentStateName, "Third Person Crouch");
    EXPECT_GT(bench.viewDistance(), 2);
    EXPECT_TRUE(body->activeSelf());
    EXPECT_FALSE(bench.rig->cameraReticleGameObject->activeInHierarchy());
}

TEST(FreeCamera, FullBodyAwarenessRidesOnTheHeadOfAVisibleBody)
{
    CameraBench bench;
    // This only makes the mode available; the view key then enters it in place of first person.
    bench.rig->setFullBodyAwarenessEnabled(true);

    bench.user.press(changeViewKey);
    bench.world.run(0.5s);
    // The rig does not count this as first person, although the eye is at the head, so the body
    // has to stay visible.
    EXPECT_FALSE(bench.rig->firstPersonActive);
    EXPECT_TRUE(bench.player->characterMeshGameObject->activeSelf());
    EXPECT_LT(Vec3::distance(bench.view->position(), bench.player->transform()->findDescendant("Head")->position()),
              0.3f);

    bench.user.press(changeViewKey);
    EXPECT_EQ(bench.rig->currentStateName, "Third Person");
}

TEST(FreeCamera, NeverShowsTheInsideOfAWall)
{
    CameraBench bench;
    // The inner faces lie at z = -1.4 and x = 1.1, and the ceiling's underside at y = 2.2, so the
    // camera is hemmed in behind, to one side and above.
    bench.addBox({0, 2, -1.5f}, {12, 4, 0.2f});
    bench.addBox({1.2f, 2, 0}, {0.2f, 4, 12});
    bench.addBox({0, 2.3f, 0}, {12, 0.2f, 12});
    // The camera's own collision layers, so the checks look for the same obstacles that it avoids.
    const LayerMask walls = bench.rig->settings.layer;

    // Backing into the corner while looking all round, up and down, and changing shoulders.
    bench.user.keyDown(KeyCode::S);
    // 900 frames are 15 s at the bench's usual 60. Aiming starts at frame 300, the shoulder
    // changes at 450 and the aim ends at 600, so each change happens while he is pressed into the
    // corner.
    for (int frame = 0; frame < 900; ++frame) {
        if (frame == 300) bench.rig->activateAiming();
        if (frame == 450) bench.rig->setAimModeSide(true);
        if (frame == 600) bench.rig->deactivateAiming();
        // No sideways turn for the first 60 frames, so that he backs up to the wall first. The
        // sine swings the look up and down about once every 107 frames (2 pi times 17).
        bench.user.moveMouseBy({frame < 60 ? 0.f : 35.f, 40 * Math::sin(static_cast<float>(frame) / 17)});

        const Vec3 eye = bench.view->position();
        // The corners of the near plane lie farther from the eye than its distance: with a 60
        // degree view at 16:9, about 1.55 times as far. A wall inside a radius of 1.6 times could
        // therefore be cut open.
        ASSERT_FALSE(Physics::checkSphere(eye, 1.6f * bench.rig->mainCamera->nearPlane, walls)) << frame;
        // An eye clear of every wall could still be on the far side of one, so the line from the
        // character to it must be free as well.
        ASSERT_FALSE(Physics::linecast(bench.player->transform()->position() + Vec3::up, eye, walls)) << frame;
    }
}

TEST(FreeCamera, SnapsInFrontOfAWallAndGlidesBackOut)
{
    CameraBench bench;
    const float distance = bench.viewDistance();

    const Ref<SceneObject> wall = bench.addBox({0, 2, -1.5f}, {10, 4, 0.2f});
    bench.world.step();
    // The wall's near face is at z = -1.4, and the eye must be in front of it after a single step.
    // Easing inwards would show the inside of the wall on the way.
    EXPECT_GT(bench.view->position().z, -1.3f);

    // A trigger is no obstacle to the camera, so this takes the wall away while keeping the
    // object.
    wall->getComponent<Collider>()->setTrigger(true);
    bench.world.step();
    // One frame later the camera is still more than 1 short of its distance: the way out is eased,
    // unlike the way in.
    EXPECT_LT(bench.viewDistance(), distance - 1);
    bench.world.run(1s);
    EXPECT_NEAR(bench.viewDistance(), distance, 0.02f);
}

TEST(FreeCamera, AWallAtTheCharactersBackThinsHimOutUntilTheViewMovesAway)
{
    CameraBench bench;
    const auto culling = bench.rig->getComponent<playerCullingSystem>();
    ASSERT_TRUE(culling);
    ASSERT_FALSE(culling->rendererParts.empty());
    const Ref<Renderer> body = culling->rendererParts[0];
    const Ref<Shader> ownShader = body->sharedMaterial()->shader();
    const auto transparency = [&] { return body->sharedMaterial()->getFloat("_TransparentAmount"); };
    const auto seeThrough = [&] { return body->sharedMaterial()->shader() == culling->cullingShader; };

    // Close behind him the camera snaps up to his head.
    const Ref<SceneObject> wall = bench.addBox({0, 2, -0.6f}, {10, 4, 0.2f});
    bench.world.run(1s);
    ASSERT_LT(bench.viewDistance(), 0.5f);
    EXPECT_TRUE(seeThrough());
    EXPECT_LT(transparency(), 0.5f);

    // The first-person view hides the head its own way.
    bench.user.press(changeViewKey);
    bench.world.run(1s);
    EXPECT_FALSE(seeThrough());

    bench.user.press(changeViewKey);
    bench.world.run(1s);
    // The wall never moved, so returning to third person has to thin him out again.
    EXPECT_TRUE(seeThrough());

    wall->getComponent<Collider>()->setTrigger(true);
    // Time enough for the camera to glide out and for the body to fade back in.
    bench.world.run(2s);
    EXPECT_FALSE(seeThrough());
    EXPECT_NEAR(transparency(), 1, 0.02f);
}

// What the hand takes while the camera is pressed against him fades with him once the renderers are collected again,
// and what it lets go of is whole again. Collected again while he was thinned out, the renderers once left the old
// materials beside an emptied list of their own shaders, and the next switch read past its end.
TEST(FreeCamera, WhatHisHandTakesFadesWithHimAndWhatItLetsGoOfIsWholeAgain)
{
    CameraBench bench;
    const auto culling = bench.rig->getComponent<playerCullingSystem>();
    ASSERT_TRUE(culling);
    const Ref<Renderer> body = culling->rendererParts[0];
    const Ref<Transform> hand = bench.player->transform()->findDescendant("Right Hand Mount Point");
    ASSERT_TRUE(hand);
    // Built apart from the character, with its shader noted before he takes it, so that both the
    // change and the return can be seen.
    const Ref<SceneObject> held = bench.world.build("components: {MeshRenderer: {mesh: cube}}");
    const Ref<Shader> ownShader = held->getComponent<Renderer>()->sharedMaterial()->shader();
    const auto seeThrough = [&](const Ref<Renderer>& renderer) {
        return renderer->sharedMaterial()->shader() == culling->cullingShader;
    };

    bench.addBox({0, 2, -0.6f}, {10, 4, 0.2f});
    bench.world.run(1s);
    ASSERT_TRUE(seeThrough(body));

    held->transform()->setParent(hand);
    held->transform()->setLocalPosition(Vec3::zero);
    // Attaching the object does not by itself add it to the renderers that fade. They are
    // collected here, and again after he lets go.
    culling->storePlayerRenderer();
    bench.world.run(0.5s);
    EXPECT_TRUE(seeThrough(held->getComponent<Renderer>())) << "what he holds stays whole";
    EXPECT_TRUE(seeThrough(body));
    EXPECT_LT(held->getComponent<Renderer>()->sharedMaterial()->getFloat("_TransparentAmount"), 0.5f);

    held->transform()->setParent({});
    culling->storePlayerRenderer();
    bench.world.run(0.5s);
    EXPECT_EQ(held->getComponent<Renderer>()->sharedMaterial()->shader(), ownShader) << "what he let go of stays thin";
    EXPECT_TRUE(seeThrough(body));
    // The shaders may come out right even if something failed on the way, so the faults gathered
    // by the world are checked as well.
    EXPECT_TRUE(bench.world.takeFaults().empty());
}

TEST(FreeCamera, KeepsWhatItsWallAndCeilingChecksFound)
{
    CameraBench bench;
    playerCamera& rig = *bench.rig;
    const Ref<SceneObject> wall = bench.addBox({0, 2, -1.5f}, {10, 4, 0.2f});
    bench.world.step();

    ASSERT_TRUE(rig.collisionSurfaceFound);
    EXPECT_EQ(rig.hit.collider, wall->getComponent<Collider>());
    EXPECT_FLOAT_EQ(rig.collisionDistance, rig.hit.distance);
    EXPECT_NEAR(rig.directionFromPivotToCamera.length(), 1, 1e-5f);
    EXPECT_FLOAT_EQ(rig.distanceToCamPositionOffset, rig.currentState->camPositionOffset.length());
    // Rebuilds the camera's place from its parts: from the pivot along the direction for the
    // distance of the hit. The direction must have a length of 1, as checked above, or the
    // distance would be scaled by it. `cameraNewPosition` is the same point in the pivot's own
    // space.
    const Vec3 inFront = rig.pivotCameraPosition + rig.directionFromPivotToCamera * rig.collisionDistance;
    EXPECT_NEAR(Vec3::distance(rig.targetCameraPosition, inFront), 0, 1e-4f);
    EXPECT_NEAR(Vec3::distance(rig.cameraNewPosition, rig.pivotCameraTransform->inverseTransformPoint(inFront)), 0,
                1e-4f);

    wall->getComponent<Collider>()->setTrigger(true);
    bench.world.step();
    EXPECT_FALSE(rig.collisionSurfaceFound);
    // With nothing in the way, the place worked out is the one the camera really takes.
    EXPECT_NEAR(Vec3::distance(rig.mainCameraNewPosition, rig.mainCameraTransform->localPosition()), 0, 1e-5f);

    // The ceiling check starts above the root along its own up, however the root leans.
    rig.playerCameraTransform->setRotation(Quat::euler(0, 0, 90));
    bench.world.step();
    // After the roll of 90 degrees the root's up lies along the world's x axis, so an offset taken
    // along the world's up would miss the expected point.
    const Vec3 heightOffset = rig.playerCameraTransform->up() * rig.pivotCameraCollisionHeightOffset;
    EXPECT_NEAR(Vec3::distance(rig.cameraTransformPosition, rig.playerCameraTransform->position() + heightOffset), 0,
                1e-4f);
    EXPECT_NEAR(rig.distanceToPivotPositionOffset, Vec3::distance(rig.currentPivotPositionOffset, heightOffset), 1e-4f);
}

TEST(FreeCamera, ThePivotStopsJustShortOfACeiling)
{
    CameraBench bench;
    // Asks for a pivot 3 above the root, which the ceiling added next does not allow.
    bench.rig->configureCurrentLerpState({0, 3, 0}, {0, 0, -3});
    bench.addBox({0, 2.6f, 0}, {10, 0.2f, 10});

    bench.world.run(1s);
    // The underside is at 2.5, which is 2.6 less half the thickness of 0.2. The pivot stays below
    // it by the check distance and a gap of 0.05.
    EXPECT_NEAR(bench.rig->pivotCameraTransform->position().y, 2.5f - bench.rig->maxCheckDist - 0.05f, 0.03f);
}

// The ceiling is looked for from above the root. A pivot put lower than that would send the next look down, at the
// floor, and keep the view there after the ceiling had gone.
TEST(FreeCamera, ThePivotRisesAgainOnceALowCeilingIsGone)
{
    CameraBench bench;
    playerCamera& rig = *bench.rig;
    rig.configureCurrentLerpState({0, 3, 0}, {0, 0, -3});
    // The look upwards starts 1.2 above the root, still under the ceiling's underside at 2, so it
    // meets the ceiling from below.
    rig.pivotCameraCollisionHeightOffset = 1.2f;
    const Ref<SceneObject> ceiling = bench.addBox({0, 2.1f, 0}, {10, 0.2f, 10});

    bench.world.run(1s);
    EXPECT_TRUE(rig.pivotCollisionSurfaceFound);
    EXPECT_NEAR(rig.pivotCameraTransform->localPosition().y, 2 - rig.maxCheckDist - 0.05f, 0.03f);

    ceiling->getComponent<Collider>()->setTrigger(true);
    bench.world.run(2s);
    EXPECT_FALSE(rig.pivotCollisionSurfaceFound);
    // The height first asked for is still remembered and is reached again once nothing blocks it.
    EXPECT_NEAR(rig.pivotCameraTransform->localPosition().y, 3, 0.03f);
}

TEST(FreeCamera, AimStatesFollowTheShoulderTheCrouchAndTheWeapon)
{
    CameraBench bench;
    playerCamera& rig = *bench.rig;
    // The controller has to count as aiming too, so that the view key below changes the shoulder
    // and not the view.
    bench.player->enableOrDisableAiminig(true);
    rig.activateAiming();
    EXPECT_EQ(rig.currentStateName, "Aim Right");

    bench.user.press(changeViewKey);
    EXPECT_EQ(rig.currentStateName, "Aim Left");
    EXPECT_FALSE(rig.firstPersonActive);
    bench.user.press(KeyCode::X);
    EXPECT_EQ(rig.currentStateName, "Aim Right");
    // Goes back to the left shoulder, on which the state names below depend.
    bench.user.press(KeyCode::X);

    // The left side gets a state of its own, while the empty right one falls back to the usual
    // name. This covers standing only, so crouching below uses the usual left crouch state.
    rig.setUseCustomThirdPersonAimActiveState(true, "", "Move Away");
    rig.crouch(true);
    EXPECT_EQ(rig.currentStateName, "Aim Left Crouch");
    rig.crouch(false);
    EXPECT_EQ(rig.currentStateName, "Move Away");

    rig.deactivateAiming();
    rig.activateAiming();
    // Ending the aim dropped the special state but kept the shoulder, so the next aim is the usual
    // one on the left.
    EXPECT_EQ(rig.currentStateName, "Aim Left");

    // A name that matches nothing leaves the state in force untouched.
    rig.setCameraState("No Such State");
    EXPECT_EQ(rig.currentStateName, "Aim Left");
}

// Every state of the name is taken in list order: the later one is left in force, and a lean that the earlier one
// ends is not taken up again by the later.
TEST(FreeCamera, OfTwoStatesOfOneNameTheLaterIsUsedAndALeanThatTheEarlierEndsStaysEnded)
{
    CameraBench bench;
    playerCamera& rig = *bench.rig;
    // Made from copies, so the changes do not reach the state in use. The two differ in their z
    // offset, -2 and -3, which tells below which one was taken.
    const Shared<cameraStateInfo> earlier = rig.lerpState->copy();
    earlier->Name = "Twin";
    earlier->leanEnabled = false;
    earlier->camPositionOffset = {0, 0, -2};
    const Shared<cameraStateInfo> later = earlier->copy();
    later->leanEnabled = true;
    later->camPositionOffset = {0, 0, -3};
    rig.playerCameraStates.add(earlier);
    rig.playerCameraStates.add(later);

    rig.leanActive = true;
    rig.leanToRightActive = true;
    // Cleared first, so that finding it set afterwards proves that the switch to the state ended
    // the lean.
    rig.checkToRemoveMainCameraPivotFromLeanPivot = false;
    rig.setCameraState("Twin");

    EXPECT_EQ(rig.currentStateName, "Twin");
    EXPECT_FLOAT_EQ(rig.lerpState->camPositionOffset.z, -3);
    EXPECT_TRUE(rig.lerpState->leanEnabled);
    EXPECT_FALSE(rig.leanActive);
    EXPECT_TRUE(rig.checkToRemoveMainCameraPivotFromLeanPivot);
}

TEST(FreeCamera, ALeanStraightensUpInAStateThatDoesNotLean)
{
    CameraBench bench;
    bench.rig->activateAiming();
    bench.world.run(0.5s);
    // The key is held down to the end of the test, so the view straightens because of the state
    // and not because of a release.
    bench.user.keyDown(KeyCode::Period);
    bench.world.run(1s);
    // An x of 0.2 in the view's up means a tilt of about 11.5 degrees.
    EXPECT_GT(bench.view->up().x, 0.2f);

    bench.rig->deactivateAiming();
    bench.world.run(1.5s);
    EXPECT_NEAR(bench.view->up().x, 0, 0.005f);
    // A lean hangs the pivot under another parent; once it is over, the pivot must be back under
    // the root, or it would go on following the lean.
    EXPECT_EQ(bench.rig->pivotCameraTransform->parent(), bench.rig->playerCameraTransform);
}

// A change of view while zoomed ends the zoom, and the view widens to the field of view of the state in force as the
// zoom ends, the third person's that was left: the first person's own is not sought.
TEST(FreeCamera, ZoomEndsWithAChangeOfViewWideningToTheViewItLeft)
{
    CameraBench bench;
    playerCamera& rig = *bench.rig;
    const float speed = rig.thirdPersonHorizontalRotationSpeed;
    // Noted before the view changes, since `currentState` belongs to another view afterwards.
    const float left = rig.currentState->initialFovValue;

    bench.user.press(zoomKey);
    bench.world.run(0.5s);
    EXPECT_EQ(rig.getMainCameraCurrentFov(), rig.currentState->minFovValue);
    EXPECT_LT(rig.currentHorizontalRotationSpeed, speed);

    bench.user.press(changeViewKey);
    bench.world.run(0.5s);
    EXPECT_FALSE(rig.isUsingZoom());
    // If the two views had the same width, the next check could not tell which of them the zoom
    // had returned to.
    ASSERT_NE(rig.currentState->initialFovValue, left);
    EXPECT_EQ(rig.getMainCameraCurrentFov(), left);
    EXPECT_EQ(rig.thirdPersonHorizontalRotationSpeed, speed);
}

// Zooming out gives back the start-up turning speeds of the view in use only: a zoom taken in third person and ended
// while the rig counts as first person leaves the third person's pair at the zoom's speeds.
TEST(FreeCamera, ZoomingOutGivesBackOnlyTheTurningSpeedsOfTheViewInUse)
{
    CameraBench bench;
    playerCamera& rig = *bench.rig;
    const Vec2 firstAtStart{rig.originalFirstPersonVerticalRotationSpeed,
                            rig.originalFirstPersonHorizontalRotationSpeed};
    const Vec2 thirdAtStart{rig.originalThirdPersonVerticalRotationSpeed,
                            rig.originalThirdPersonHorizontalRotationSpeed};
    const Vec2 thirdZoomed{rig.thirdPersonVerticalRotationSpeedZoomIn, rig.thirdPersonHorizontalRotationSpeedZoomIn};
    const auto first = [&] {
        return Vec2(rig.firstPersonVerticalRotationSpeed, rig.firstPersonHorizontalRotationSpeed);
    };
    const auto third = [&] {
        return Vec2(rig.thirdPersonVerticalRotationSpeed, rig.thirdPersonHorizontalRotationSpeed);
    };

    // Zooming in replaces the turning speeds of the view in use, here third person.
    rig.setZoom(true);
    EXPECT_EQ(third(), thirdZoomed);

    // Changes only the flag and leaves the state alone, so nothing but the choice between the two
    // pairs of speeds differs.
    rig.firstPersonActive = true;
    rig.setZoom(false);
    EXPECT_EQ(first(), firstAtStart);
    EXPECT_EQ(third(), thirdZoomed);

    rig.firstPersonActive = false;
    // Zooming out a second time still gives back the speeds, now those of third person, although
    // no zoom is in progress.
    rig.setZoom(false);
    EXPECT_EQ(third(), thirdAtStart);
}

TEST(FreeCamera, ZoomNarrowsTheViewAtItsSpeedAndSlowsTheTurning)
{
    CameraBench bench;
    playerCamera& rig = *bench.rig;
    rig.settings.zoomEnabled = true;
    const float wide = rig.currentState->initialFovValue;
    // Leaves room for twice the 12 degrees expected below, so the zoom cannot have finished after
    // a tenth of a second.
    ASSERT_GT(wide - rig.currentState->minFovValue, 24);

    // 120 degrees a second: a tenth of a second takes off 12, give or take a frame of 2.
    rig.inputZoom();
    bench.world.run(0.1s);
    EXPECT_NEAR(wide - rig.getMainCameraCurrentFov(), 12, 2.01f);
    EXPECT_TRUE(rig.isFOVChanging());
    EXPECT_EQ(rig.thirdPersonVerticalRotationSpeed, rig.thirdPersonVerticalRotationSpeedZoomIn);
    EXPECT_EQ(rig.thirdPersonHorizontalRotationSpeed, rig.thirdPersonHorizontalRotationSpeedZoomIn);

    // The same input ends the zoom, and the turning speeds go back to those of the start.
    rig.inputZoom();
    bench.world.run(1s);
    EXPECT_EQ(rig.getMainCameraCurrentFov(), wide);
    EXPECT_FALSE(rig.isFOVChanging());
    EXPECT_EQ(rig.thirdPersonVerticalRotationSpeed, rig.originalThirdPersonVerticalRotationSpeed);
    EXPECT_EQ(rig.thirdPersonHorizontalRotationSpeed, rig.originalThirdPersonHorizontalRotationSpeed);

    // Already there, the change ends at once.
    rig.setMainCameraFov(wide, 10);
    EXPECT_FALSE(rig.isFOVChanging());

    // Aiming in first person refuses the zoom, so the request has no effect.
    rig.playerControllerManager->aimingInFirstPerson = true;
    rig.setZoom(true);
    EXPECT_FALSE(rig.isUsingZoom());
}

TEST(FreeCamera, AFieldOfViewChangeWithAStartGoesThereFirst)
{
    CameraBench bench;
    playerCamera& rig = *bench.rig;
    const float wide = rig.getMainCameraCurrentFov();

    // The first pair goes 20 narrower and stays there; the second goes 10 narrower and then ends 5
    // wider than at the start. The least value must equal the start exactly, so it is neither
    // skipped nor passed.
    for (const auto& [start, end] : {std::pair{wide - 20, wide - 20}, {wide - 10, wide + 5}}) {
        float least = wide;
        rig.setMainCameraFovStartAndEnd(start, end, 100);
        // At 100 degrees a second the longer pair covers 10 and then 15 degrees, about a quarter
        // of a second, so 60 frames are ample.
        for (int frame = 0; frame < 60; ++frame) {
            bench.world.step();
            least = Math::min(least, rig.getMainCameraCurrentFov());
        }
        EXPECT_EQ(least, start);
        EXPECT_EQ(rig.getMainCameraCurrentFov(), end);
        EXPECT_FALSE(rig.isFOVChanging());
        // Restores the width at once, so the second pair sets out from the same view as the first.
        rig.quickChangeFovValue(wide);
    }
}

TEST(FreeCamera, PullingInLeadsIntoFirstPersonAndOutAgain)
{
    CameraBench bench;
    playerCamera& rig = *bench.rig;

    // More notches than the way in needs; the spare ones must not throw the view out again.
    for (int notch = 0; notch < 12; ++notch) bench.user.press(KeyCode::Equals);
    EXPECT_TRUE(rig.firstPersonActive);

    for (int notch = 0; notch < 12; ++notch) bench.user.press(KeyCode::Minus);
    EXPECT_FALSE(rig.firstPersonActive);
    // The camera is behind the pivot at negative z, so taking the extra distance away moves it
    // farther out. The spare notches stop at that limit.
    EXPECT_FLOAT_EQ(rig.lerpState->camPositionOffset.z,
                    rig.lerpState->originalCamPositionOffset.z - rig.maxExtraDistanceOnThirdPerson);
}

TEST(FreeCamera, PullingInAsFarAsTheHeadLeavesFullBodyAwarenessAsItIs)
{
    CameraBench bench;
    playerCamera& rig = *bench.rig;
    // The wheel moves the camera only when this is on, so without it the test would prove nothing.
    ASSERT_TRUE(rig.moveCameraPositionWithMouseWheelActive);
    rig.setFullBodyAwarenessEnabled(true);
    rig.setFullBodyAwarenessActiveState(true);

    for (int notch = 0; notch < 12; ++notch) {
        rig.moveCameraCloserOrFartherFromPlayer(false);
        // Checked after every notch, since the mode could be lost at the moment the camera reaches
        // the head and not only at the end.
        EXPECT_TRUE(rig.fullBodyAwarenessActive) << notch;
    }
    EXPECT_EQ(rig.lerpState->camPositionOffset.z, 0);
}

TEST(FreeCamera, WheelBandsCanBeEnteredAgainFromEitherSide)
{
    CameraBench bench;
    playerCamera& rig = *bench.rig;
    rig.useCameraMouseWheelStates = true;
    // The camera starts in the far band, from 2 to 9, which is marked as current. The near band
    // ends at 1.99, so the two do not overlap.
    rig.cameraMouseWheelStatesList = {
        share(playerCamera::cameraMouseWheelStates{.cameraDistanceRange = {2, 9}, .isCurrentCameraState = true}),
        share(playerCamera::cameraMouseWheelStates{.cameraDistanceRange = {0, 1.99f}})};
    int wentFar = 0;
    int cameNear = 0;
    countCalls(rig.cameraMouseWheelStatesList[0]->eventFromBelowCameraState, wentFar);
    countCalls(rig.cameraMouseWheelStatesList[1]->eventFromAboveCameraState, cameNear);

    // Seven notches in, out, in and out again cross the border between the bands twice each way.
    // Each event has to fire at both crossings, so entering a band once does not use it up.
    for (const bool farther : {false, true, false, true})
        for (int notch = 0; notch < 7; ++notch) rig.moveCameraCloserOrFartherFromPlayer(farther);
    EXPECT_EQ(cameNear, 2);
    EXPECT_EQ(wentFar, 2);
}

TEST(FreeCamera, TurnsRoundAndSwingsBackBehindTheCharacter)
{
    CameraBench bench;
    bench.user.press(KeyCode::L);
    bench.world.run(1s);
    // A half turn may read as 180 or as -180, hence the absolute value.
    EXPECT_NEAR(Math::abs(bench.viewYaw()), 180, 1.5f);
    // The turn is over, so the player must have the camera back.
    EXPECT_TRUE(bench.rig->cameraCanBeUsed);

    bench.user.press(KeyCode::J);
    bench.world.run(1.5s);
    EXPECT_NEAR(bench.viewYaw(), 0, 1.5f);
}

TEST(FreeCamera, ATakenOverCharacterCarriesOnFromThePreviousCamera)
{
    CameraBench bench;
    // Turns the first view away from where a new rig would look, so that carrying on from it can
    // be told from starting afresh.
    bench.sweepMouse({200, -100});
    const Ref<playerCamera> other = bench.world.spawn<playerCamera>("player/player", {6, 0, 0});
    // The second rig begins as an AI's, with its camera off, as a character does before it is
    // taken over.
    other->enableAICamera();
    EXPECT_FALSE(other->mainCamera->enabled());

    // With no speed, the glide must still end.
    other->smoothCameraTransitionBetweenCharactersSpeed = 0;
    // The pose to start from is handed over before the rig is released from the AI.
    other->setPreviousCharacterControl(bench.player->object(), bench.view->position(), bench.view->rotation(), false);
    other->disableAICamera();
    bench.world.run(0.2s);
    EXPECT_TRUE(other->mainCamera->enabled());
    EXPECT_TRUE(other->cameraCanBeUsed);
    EXPECT_EQ(other->currentStateName, "Third Person");
    EXPECT_LT(Quat::angle(other->mainCamera->transform()->rotation(), bench.view->rotation()), 1);
}

TEST(FreeCamera, AnAIsRigTurnsToTheDirectionGivenAndIgnoresTheMouse)
{
    CameraBench bench;
    bench.rig->enableAICamera();
    const Vec3 direction(3, 1, -1);
    bench.rig->Rotate(direction);

    // This sweep would turn a player's rig far round. Spread over 200 frames, it also gives the
    // rig time to reach the direction asked for.
    bench.sweepMouse({-900, 300}, 200);
    EXPECT_LT(Vec3::angle(bench.rig->pivotCameraTransform->forward(), direction), 3);
}

TEST(FreeCamera, WeightlessInTheAirAimingBringsThePitchBackOnlyWithoutAirLimits)
{
    struct Case {
        bool limitsInTheAir;
        bool aiming;
        bool aimingKept;
    };
    // The rows change one thing at a time from the first: without aiming, or with limits in the
    // air, the aim is not kept.
    for (const Case& c : {Case{false, true, true}, Case{false, false, false}, Case{true, true, false}}) {
        CameraBench bench;
        playerCamera& rig = *bench.rig;
        ASSERT_TRUE(rig.powersManager);
        rig.horizontalCameraLimitActiveOnAir = c.limitsInTheAir;
        rig.powersManager->aimingInThirdPerson = c.aiming;
        rig.setZeroGravityModeOnState(true);
        // Set after the switch to zero gravity and before the run, so that the frames below see
        // him in the air.
        rig.onGround = false;
        bench.world.run(0.05s);
        EXPECT_EQ(rig.currentlyAimingThirdPerson, c.aimingKept) << c.limitsInTheAir << c.aiming;
        // The remembered state has to agree with the current one after these few frames, so no
        // change is left waiting.
        EXPECT_EQ(rig.previouslyAimingThirdPerson, c.aimingKept) << c.limitsInTheAir << c.aiming;
    }
}

TEST(FreeCamera, StopsTurningWhileTheCharacterTurnsOntoASurface)
{
    CameraBench bench;
    // Starts a turn before the hold begins. What is left of it may still run out, which is why the
    // limit below is 10 and not 0.
    bench.user.moveMouseBy({30, 0});
    bench.rig->setCharacterRotatingToSurfaceState(true);

    // Without the hold a sweep of 200 already turns the view by more than 10 degrees, so this one
    // would show at once.
    bench.sweepMouse({300, 0});
    EXPECT_LT(bench.viewYaw(), 10);
}

TEST(FreeCamera, TheQuickTurnKeepsItsUpOnAWall)
{
    CameraBench bench;
    const Ref<Transform> root = bench.rig->playerCameraTransform;
    // Rolled by 90 degrees, as if standing on a wall, so a turn about the world's up would tip the
    // root over.
    root->setRotation(Quat::euler(0, 40, 90));
    const Quat before = root->rotation();

    bench.rig->setExtraRotationToCamera();
    bench.world.run(1s);
    EXPECT_LT(Vec3::angle(root->up(), before.up()), 1);
    // The turn covers half a circle; 178 allows for what remains of the glide after a second.
    EXPECT_GT(Vec3::angle(root->forward(), before.forward()), 178);
}

TEST(FreeCamera, ItsFrameAllocatesNothing)
{
    CameraBench bench;
    // An enemy to lock on to brings the following of a target into the measured frame.
    bench.addEnemy({3, 1, 8});
    bench.user.press(lockOnKey);
    // What is allocated only once, at the start or when locking on, has to be over before the
    // count begins.
    bench.world.run(0.5s);
    Component& rig = *bench.rig;

    const AllocationCounter allocations;
    // The three parts of a frame are called by hand, so the count covers the rig alone and not the
    // rest of the world.
    rig.onPhysicsStep();
    rig.onUpdate();
    rig.onLateUpdate();
    EXPECT_EQ(allocations.count(), 0);
}

TEST(FreeCamera, TheViewChangeWaitsForAFreeCharacterAndAsksOnlyForAnotherView)
{
    CameraBench bench;
    playerCamera& rig = *bench.rig;
    playerController& player = *bench.player;

    // Third person is in use already, so asking for it changes nothing.
    rig.changeCameraToThirdOrFirstView(false);
    EXPECT_EQ(rig.currentStateName, "Third Person");

    // Each entry holds the character busy when given true and lets him go when given false, hence
    // the reversed `canMove`.
    const std::function<void(bool)> holds[] = {
        [&](bool state) { player.setUsingSubMenuState(state); },
        [&](bool state) { player.setUsingDeviceState(state); },
        [&](bool state) { player.canMove = !state; },
        [&](bool state) { rig.weaponsManager->editingWeaponAttachments = state; },
    };
    for (const auto& hold : holds) {
        hold(true);
        bench.user.press(changeViewKey);
        EXPECT_FALSE(rig.firstPersonActive);
        // Released before the next one is tried, so each is shown to block the change by itself.
        hold(false);
    }

    rig.changeCameraToThirdOrFirstView(true);
    EXPECT_TRUE(rig.firstPersonActive);
    // A second request for first person must not switch back: the argument names a view and does
    // not toggle.
    rig.changeCameraToThirdOrFirstView(true);
    EXPECT_TRUE(rig.firstPersonActive);
    EXPECT_EQ(rig.currentStateName, "First Person");
}

TEST(FreeCamera, TheShoulderStaysWhileAimingOnlyToFireAndInFullBodyAwareness)
{
    CameraBench bench;
    playerCamera& rig = *bench.rig;
    bench.player->enableOrDisableAiminig(true);
    rig.activateAiming();
    ASSERT_EQ(rig.currentStateName, "Aim Right");

    // Each entry blocks the change of shoulder when given true, hence the reversed
    // `changeCameraSideActive`.
    const std::function<void(bool)> blocks[] = {
        [&](bool state) { rig.setAimingFromShootingState(state); },
        [&](bool state) { rig.setCheckToKeepAfterAimingFromShootingState(state); },
        [&](bool state) { rig.changeCameraSideActive = !state; },
    };
    for (const auto& block : blocks) {
        block(true);
        rig.changeAimSide();
        EXPECT_EQ(rig.currentStateName, "Aim Right");
        // The side itself has to stay as well, or the next aim would come up on the other
        // shoulder.
        EXPECT_EQ(rig.aimSide, playerCamera::sideToAim::Right);
        block(false);
    }
    // With all three released the same call works, so the refusals above came from the blocks.
    rig.changeAimSide();
    EXPECT_EQ(rig.currentStateName, "Aim Left");

    rig.setFullBodyAwarenessEnabled(true);
    rig.setFullBodyAwarenessActiveState(true);
    rig.weaponsManager->usingDualWeapon = true;
    rig.crouch(true);
    EXPECT_EQ(rig.currentStateName, "Full Body Awareness Crouch Dual Aim");
    // This state has no left or right form, so even a side passed in leaves the name as it is.
    rig.changeAimSide(1);
    EXPECT_EQ(rig.currentStateName, "Full Body Awareness Crouch Dual Aim");
}

TEST(FreeCamera, AWeaponsOwnAimStatesFallBackToTheUsualNamesAndEndWithTheAimUnlessKept)
{
    CameraBench bench;
    playerCamera& rig = *bench.rig;
    // Empty names are filled in when they are set, so the fields already hold the usual ones
    // before he aims.
    rig.setUseCustomThirdPersonAimActiveState(true, "", "");
    EXPECT_EQ(rig.customDefaultThirdPersonAimRightStateName, "Aim Right");
    EXPECT_EQ(rig.customDefaultThirdPersonAimLeftStateName, "Aim Left");
    rig.setUseCustomThirdPersonAimCrouchActiveState(true, "", "");
    EXPECT_EQ(rig.customDefaultThirdPersonAimRightCrouchStateName, "Aim Right Crouch");
    EXPECT_EQ(rig.customDefaultThirdPersonAimLeftCrouchStateName, "Aim Left Crouch");

    // The kept states come first; the second pass sets them again and then shows them end with the
    // aim.
    for (const bool kept : {true, false}) {
        rig.setUseCustomThirdPersonAimActivePausedState(kept);
        rig.setUseCustomThirdPersonAimActiveState(true, "Move Away", "");
        rig.setUseCustomThirdPersonAimCrouchActiveState(true, "", "");
        rig.activateAiming();
        EXPECT_EQ(rig.currentStateName, "Move Away");
        rig.deactivateAiming();
        EXPECT_EQ(rig.useCustomThirdPersonAimActive, kept);
        EXPECT_EQ(rig.useCustomThirdPersonAimCrouchActive, kept);
        EXPECT_EQ(rig.currentStateName, "Third Person");
    }
}

TEST(FreeCamera, TheFarViewStandsACrouchingCharacterUpAndThenTogglesWithTheUsualView)
{
    CameraBench bench;
    playerCamera& rig = *bench.rig;
    rig.settings.moveAwayCameraEnabled = true;
    bench.player->crouch();
    ASSERT_TRUE(bench.player->crouching);

    // Called while he crouches, so the same call has to stand him up and switch to the far view.
    rig.inputMoveCamerAway();
    EXPECT_FALSE(bench.player->crouching);
    EXPECT_EQ(rig.currentStateName, "Move Away");
    rig.inputMoveCamerAway();
    EXPECT_EQ(rig.currentStateName, "Third Person");

    rig.changeCameraToThirdOrFirstView(true);
    // In first person the far view is refused and the state stays.
    rig.inputMoveCamerAway();
    EXPECT_EQ(rig.currentStateName, "First Person");
}

TEST(FreeCamera, ALeanNeedsAStateThatLeansButItsReleaseAlwaysSendsThePivotBack)
{
    CameraBench bench;
    playerCamera& rig = *bench.rig;
    ASSERT_FALSE(rig.currentState->leanEnabled);

    rig.enableOrDisableLeftLean(true);
    EXPECT_FALSE(rig.leanActive);
    EXPECT_FALSE(rig.leanToLeftActive);
    // Cleared so that the release below can be seen to set it, although no lean ever began.
    rig.checkToRemoveMainCameraPivotFromLeanPivot = false;
    rig.enableOrDisableLeftLean(false);
    EXPECT_TRUE(rig.checkToRemoveMainCameraPivotFromLeanPivot);
    // The release still goes through the left side's code and marks that side, even though the
    // press was refused.
    EXPECT_TRUE(rig.leanToLeftActive);
    EXPECT_FALSE(rig.leanToRightActive);
}

TEST(FreeCamera, AFirstPersonBandIsNotEnteredWhileTheViewMayNotChange)
{
    CameraBench bench;
    playerCamera& rig = *bench.rig;
    rig.useCameraMouseWheelStates = true;
    rig.cameraMouseWheelStatesList = {
        share(playerCamera::cameraMouseWheelStates{.cameraDistanceRange = {1, 9}, .isCurrentCameraState = true}),
        share(playerCamera::cameraMouseWheelStates{.cameraDistanceRange = {0, 0.99f}, .isFirstPerson = true})};

    for (const bool paused : {true, false}) {
        rig.setPausePlayerCameraViewChangeState(paused);
        EXPECT_EQ(rig.updateCurrentMousWheelCameraState(1), !paused);
        // A refused entry leaves the index where it was, at 0; only the accepted one moves it to
        // 1.
        EXPECT_EQ(rig.currentMouseWheelStateIndex, paused ? 0 : 1);
    }
    rig.setPausePlayerCameraViewChangeState(false);
    // Forbidding the change of view altogether refuses the band in the same way as the pause does.
    rig.enableOrDisableChangeCameraView(false);
    EXPECT_FALSE(rig.updateCurrentMousWheelCameraState(1));
    // Two bands have the indices 0 and 1, so 2 must be answered with false and not looked up.
    EXPECT_FALSE(rig.updateCurrentMousWheelCameraState(2)) << "no such band";
}

TEST(FreeCamera, WithoutBandsTheWheelPullsInFromAThirdOfAMetreToThePivotAndFirstPerson)
{
    CameraBench bench;
    playerCamera& rig = *bench.rig;
    // At 0.3 the camera is nearer than a third of a metre, so a single notch takes it the rest of
    // the way to 0 and into first person.
    rig.lerpState->originalCamPositionOffset.z = -0.3f;
    rig.lerpState->camPositionOffset.z = -0.3f;

    rig.moveCameraCloserOrFartherFromPlayer(false);
    EXPECT_EQ(rig.lerpState->camPositionOffset.z, 0);
    EXPECT_TRUE(rig.firstPersonActive);
}

}
