/*
 * Builds locked cameras by hand, gives them to the rig and checks the view, pivot, aim and
 * steering that come out. The bench makes a camera as a chain of pivot, axis and position, and a
 * test then sets what it needs, mostly before the lock. The usual order is to place the player,
 * lock, let the world run until the smoothing settles, and only then act and compare. Rig and test
 * share the camera's settings, so a change made while it is locked takes effect in the following
 * frames.
 */
#include "camera/rig/CameraBench.h"

namespace Torvane {

namespace {

using cameraAxis = lockedCameraSystem::cameraAxis;

/// A bench with cameras of its own making.
class LockedBench : public CameraBench {
public:
    /// With its pivot at the origin, and every other setting at its default.
    Shared<cameraAxis> makeCamera(Vec3 position, float pitch = 0, float yaw = 0)
    {
        // Yaw sits on the axis and pitch on the position below it, so the two can be turned
        // separately. The pivot stays at the origin, which makes the axis' local position its
        // world position too, until something moves the pivot.
        const auto camera = makeShared<cameraAxis>();
        camera->lockedCameraPivot = createObject("Pivot")->transform();
        camera->axis = createObject("Axis", camera->lockedCameraPivot)->transform();
        camera->axis->setLocalPose(position, Quat::euler(0, yaw, 0));
        camera->cameraPosition = createObject("Position", camera->axis)->transform();
        camera->cameraPosition->setLocalEulerAngles({pitch, 0, 0});
        // The starting pose is recorded by hand and has to agree with the transforms set just
        // above.
        camera->originalCameraAxisLocalPosition = position;
        camera->originalCameraRotationX = pitch;
        camera->originalPivotRotationY = yaw;

        camera->pivot2_5d = createObject("Aim Pivot", camera->lockedCameraPivot)->transform();
        camera->pivot2_5d->setLocalPosition({0, 1.5f, 0});
        camera->lookDirection2_5d = createObject("Aim Point", camera->pivot2_5d)->transform();
        // Side view and top-down view share one aim pivot and aim point, so a test can switch on
        // either view without building more.
        camera->topDownPivot = camera->pivot2_5d;
        camera->topDownLookDirection = camera->lookDirection2_5d;
        return camera;
    }

    Shared<cameraAxis> makeSideCamera()
    {
        // Nine metres back and looking along +z, so the player's line runs along x and z is the
        // depth.
        const Shared<cameraAxis> camera = makeCamera({0, 2, -9});
        camera->followPlayerPosition = true;
        camera->use2_5dView = true;
        camera->moveInXAxisOn2_5d = true;
        return camera;
    }

    void lock(Shared<cameraAxis> camera) { rig->setCameraToFreeOrLocked(playerCamera::typeOfCamera::locked, camera); }
    void release(Shared<cameraAxis> exit) { rig->setCameraToFreeOrLocked(playerCamera::typeOfCamera::free, exit); }

    // Moves him at once, then runs the world for 0.2 seconds so that a following or turning camera
    // has caught up before the caller reads it.
    void putPlayerAt(Vec3 position, float yaw = 0)
    {
        player->transform()->setPose(position, Quat::euler(0, yaw, 0));
        world.run(0.2s);
    }

    // Call it with the camera already locked, since the aim starts from that camera's settings.
    // The cursor is set after the aim state, and the short run lets both take effect before
    // anything is read.
    void startAiming()
    {
        rig->setManualAimState(true);
        rig->setCurrentLockedCameraCursor(rig->mainCustomReticleParent);
        world.run(0.1s);
    }
};

}

TEST(LockedCamera, TakesTheViewAndGivesItBackAsItWas)
{
    LockedBench bench;
    bench.user.press(changeViewKey);
    bench.world.run(0.5s);
    // Read in first person, so the release has both a view and a field of view to bring back.
    const float firstPersonFov = bench.rig->getMainCameraCurrentFov();
    const Shared<cameraAxis> camera = bench.makeCamera({5, 4, -5}, 20, -45);
    camera->useDifferentCameraFov = true;
    camera->fovValue = 35;

    bench.lock(camera);
    bench.world.run(1s);
    EXPECT_LT(Vec3::distance(bench.view->position(), {5, 4, -5}), 0.01f);
    EXPECT_EQ(bench.rig->getMainCameraCurrentFov(), 35);
    EXPECT_FALSE(bench.rig->firstPersonActive);

    bench.release(camera);
    bench.world.run(1s);
    EXPECT_TRUE(bench.rig->isCameraPlacedInFirstPerson());
    // The view returns to first person but keeps the heading of the locked camera, -45, instead of
    // the one it had before the lock.
    EXPECT_NEAR(bench.viewYaw(), -45, 0.5f);
    EXPECT_EQ(bench.rig->getMainCameraCurrentFov(), firstPersonFov);
}

TEST(LockedCamera, RequestsDuringTheGlideBackAreSafe)
{
    LockedBench bench;
    bench.user.press(changeViewKey);
    const Shared<cameraAxis> camera = bench.makeCamera({5, 4, -5});
    camera->smoothCameraTransition = true;
    // At this speed the glide back is still under way after 0.6 seconds and over by 1.1.
    camera->cameraTransitionSpeed = 1;
    bench.lock(camera);
    bench.world.run(1.2s);

    bench.release(camera);
    bench.world.run(0.6s);
    EXPECT_FALSE(bench.rig->isCameraTypeFree());
    // A second release must not start the glide again: a fresh one would have only 0.5 seconds
    // left, less than the 0.6 just shown to be too short.
    bench.release(camera);
    bench.world.run(0.5s);
    EXPECT_TRUE(bench.rig->isCameraTypeFree());

    // Three requests with no frame between them: the last one wins, and the player's body has to
    // be visible again although the rig was in first person before.
    bench.lock(camera);
    bench.release(camera);
    bench.lock(camera);
    bench.world.run(1.2s);
    EXPECT_FALSE(bench.rig->isCameraTypeFree());
    EXPECT_TRUE(bench.player->characterMeshGameObject->activeSelf());

    // With a speed of 0 the release must still finish, here within three steps, and not wait for a
    // glide that makes no headway.
    camera->cameraTransitionSpeed = 0;
    bench.release(camera);
    bench.world.step(3);
    EXPECT_TRUE(bench.rig->isCameraTypeFree());
    EXPECT_TRUE(bench.rig->firstPersonActive);
}

TEST(LockedCamera, TheOldDirectionsHoldUntilTheStickIsLetGo)
{
    LockedBench bench;
    // The key goes down before the lock and stays down. The new camera looks along +x, yet W has
    // to go on meaning +z until it is let go.
    bench.user.keyDown(KeyCode::W);
    bench.world.run(0.5s);
    bench.lock(bench.makeCamera({-10, 4, 0}, 15, 90));
    bench.world.run(0.7s);
    EXPECT_GT(bench.player->transform()->forward().z, 0.95f);

    // After the key has been up for half a second, the next press is read from the locked camera,
    // so W now walks him along +x.
    bench.user.keyUp(KeyCode::W);
    bench.world.run(0.5s);
    bench.user.hold(KeyCode::W, 1s);
    EXPECT_GT(bench.player->transform()->forward().x, 0.95f);
}

TEST(LockedCamera, TheViewKeyTogglesATemporaryFreeView)
{
    LockedBench bench;
    const Shared<cameraAxis> first = bench.makeCamera({5, 4, -5});
    const Shared<cameraAxis> second = bench.makeCamera({-5, 3, 5});
    first->canChangeCameraToFreeViewByInput = true;
    second->canChangeCameraToFreeViewByInput = true;
    bench.lock(first);

    bench.user.press(changeViewKey);
    // A lock asked for during the temporary free view does not take the view, but it is
    // remembered: the next press of the key leads to the second camera, not back to the first.
    bench.lock(second);
    EXPECT_TRUE(bench.rig->isCameraTypeFree());

    bench.user.press(changeViewKey);
    EXPECT_LT(Vec3::distance(bench.view->position(), {-5, 3, 5}), 0.01f);
}

TEST(LockedCamera, LooksAtThePlayerOnEitherSideWithinItsLimits)
{
    LockedBench bench;
    const Shared<cameraAxis> camera = bench.makeCamera({0, 3, -5});
    camera->lookAtPlayerPosition = true;
    camera->lookAtPlayerPositionSpeed = 60;
    camera->useRotationLimits = true;
    camera->rotationLimitsY = {-60, 60};
    bench.lock(camera);

    // The camera stands 5 metres behind the player's line, so x = 5 gives 45 degrees. At x = -30
    // the angle would be about -80, and the limit holds it at -60.
    for (const auto& [x, yaw] : {std::pair{5.f, 45.f}, {-5.f, -45.f}, {-30.f, -60.f}}) {
        bench.putPlayerAt({x, 0, 0});
        EXPECT_NEAR(bench.viewYaw(), yaw, 0.5f) << x;
    }
}

// A pitch above 180 (looking up) is read as negative and held between the lower limit and level, whatever the upper
// limit; one below it is held within both limits.
TEST(LockedCamera, LooksUpNoHigherThanItsLowerPitchLimitAndDownNoLowerThanItsUpperOne)
{
    LockedBench bench;
    const Shared<cameraAxis> camera = bench.makeCamera({0, 3, -5});
    camera->lookAtPlayerPosition = true;
    camera->lookAtPlayerPositionSpeed = 60;
    camera->lookAtCustomTarget = true;
    camera->customTargetToLook = createObject("Look Target")->transform();
    camera->useRotationLimits = true;
    bench.lock(camera);

    /// Ahead of the camera, this many degrees below level.
    const auto below = [](float degrees) { return Vec3(0, 3 - 5 * Math::tan(degrees * Math::degToRad), 0); };
    // A target 5 degrees up stays at -5 although the upper limit is -10, since only the lower
    // limit and level bound it. A target 5 degrees down is held within both limits and ends at
    // -10, looking up.
    const struct {
        Vec2 limits;
        Vec3 target;
        float pitch;
    } cases[] = {
        {{-30, 20}, below(10), 10},  {{-30, 20}, below(-63), -30}, {{-30, 20}, below(78), 20},
        {{-30, -10}, below(-5), -5}, {{-30, -10}, below(5), -10},
    };
    for (const auto& [limits, target, pitch] : cases) {
        camera->rotationLimitsX = limits;
        camera->customTargetToLook->setPosition(target);
        bench.world.run(0.3s);
        EXPECT_NEAR(bench.viewPitch(), pitch, 0.5f) << toText(target);
    }
}

TEST(LockedCamera, TurnsByInputWithinItsRangeAndSpringsBack)
{
    LockedBench bench;
    const Shared<cameraAxis> camera = bench.makeCamera({0, 3, -5}, 10, 20);
    camera->cameraCanRotate = true;
    // The range counts from the camera's own yaw: 20 + 30 gives the 50 that the long sweep runs
    // into.
    camera->rangeAngleY = {-30, 30};
    camera->smoothRotation = true;
    camera->rotationSpeed = 30;
    camera->useSpringRotation = true;
    camera->springRotationDelay = 1;
    bench.lock(camera);

    bench.sweepMouse({2000, 0});
    EXPECT_NEAR(bench.viewYaw(), 50, 0.5f);
    // Just past the delay of 1 second, which leaves the spring 0.2 seconds to bring the view back
    // to 20.
    bench.world.run(1.2s);
    EXPECT_NEAR(bench.viewYaw(), 20, 0.5f);
}

TEST(LockedCamera, FollowsAlongItsWaypoints)
{
    LockedBench bench;
    const Shared<cameraAxis> camera = bench.makeCamera({0, 3, -5});
    camera->followPlayerPosition = true;
    camera->useWaypoints = true;
    for (const Vec3 point : {Vec3(0, 0, 0), Vec3(10, 0, 0), Vec3(10, 0, 10)}) {
        camera->waypointList.add(createObject("Waypoint")->transform());
        camera->waypointList.last()->setPosition(point);
    }
    bench.lock(camera);

    // The pivot takes the nearest point on the whole path. From (9, 0, 4) the first stretch is 4
    // metres away and the second only 1, so it sits at (10, 0, 4). A player beyond the last
    // waypoint leaves it at that waypoint.
    for (const auto& [player, pivot] : {std::pair{Vec3(7, 0, 1), Vec3(7, 0, 0)},
                                        {Vec3(9, 0, 4), Vec3(10, 0, 4)},
                                        {Vec3(8, 0, 20), Vec3(10, 0, 10)}}) {
        bench.putPlayerAt(player);
        EXPECT_LT(Vec3::distance(bench.rig->lockedCameraPivot->position(), pivot), 0.05f) << toText(player);
    }
}

TEST(LockedCamera, TheFocusBoxMovesOnlyWhenPushed)
{
    LockedBench bench;
    const Shared<cameraAxis> camera = bench.makeSideCamera();
    camera->useBoundToFollowPlayer = true;
    camera->widthBoundLeft = 2;
    camera->widthBoundRight = 2;
    camera->depthBoundFront = 1;
    camera->depthBoundBackward = 1;
    camera->heightBoundTop = 3;
    bench.lock(camera);
    // Lets the box settle around the player before he moves, so that the following positions are
    // measured from a known start.
    bench.world.run(0.1s);

    bench.putPlayerAt({1.5f, 0, 0});
    EXPECT_NEAR(bench.view->position().x, 0, 0.01f);
    bench.putPlayerAt({4, 0, 0});
    // His right edge pushes the right side of the box, which lies 2 metres from its centre. With a
    // radius of 0.3, for instance, the edge is at 4.3 and the centre at 2.3.
    EXPECT_NEAR(bench.view->position().x, 4 + bench.player->characterRadius - 2, 0.05f);
}

TEST(SideView, WalksThePlayerOntoItsLineAndLetsGoOfItAfterwards)
{
    LockedBench bench;
    const Shared<cameraAxis> camera = bench.makeSideCamera();
    camera->useDefaultZValue2_5d = true;
    // Two metres off the line at z = 0, so the rig has to walk him there first. His own movement
    // is switched off from the moment of the lock.
    bench.putPlayerAt({0, 0, 2});
    bench.lock(camera);
    EXPECT_FALSE(bench.player->canMove);

    bench.world.run(1.2s);
    // By now he has reached the line and steers again. D moves him along x while z stays at 0, and
    // the camera follows.
    bench.user.hold(KeyCode::D, 1s);
    EXPECT_NEAR(bench.player->transform()->position().z, 0, 0.05f);
    EXPECT_GT(bench.view->position().x, 1);

    bench.release(camera);
    bench.world.run(0.5s);
    // W would do nothing for z if the line still held him, so more than a metre of it shows he has
    // been let go.
    bench.user.hold(KeyCode::W, 1s);
    EXPECT_GT(bench.player->transform()->position().z, 1);
}

// The cursor stands over the aim point, and the rig keeps where on the screen, or on a camera's HUD, it put it.
TEST(SideView, TheCursorIsPlacedOverTheAimPointAndTheRigKeepsWhere)
{
    LockedBench bench;
    const Shared<cameraAxis> camera = bench.makeSideCamera();
    // Facing +x, along the line, so the aim point lies ahead of him and in view.
    bench.putPlayerAt(Vec3::zero, 90);
    bench.lock(camera);
    bench.startAiming();
    const Vec3 onScreen = bench.rig->mainCamera->worldToScreenPoint(bench.rig->pointTargetPosition);
    EXPECT_LT(Vec3::distance(bench.rig->screenPoint, onScreen), 0.01f);
    EXPECT_LT(Vec2::distance(bench.rig->currentLockedCameraCursor->position().xy(), onScreen.xy()), 0.01f);

    const Vec2 anchored = bench.rig->getIconPosition(bench.rig->pointTargetPosition);
    const Vec3 across = bench.rig->mainCamera->worldToViewportPoint(bench.rig->pointTargetPosition);
    EXPECT_LT(Vec3::distance(bench.rig->iconPositionViewPoint, across), 1e-4f);
    EXPECT_EQ(bench.rig->iconPosition2d, anchored);
    // Viewport coordinates run from 0 to 1 from the lower left corner, while the icon's position
    // counts from the canvas centre. On a canvas 1920 by 1080, (0.75, 0.5) becomes (1440, 540)
    // less (960, 540), so (480, 0).
    EXPECT_LT(
        Vec2::distance(anchored, across.xy() * bench.rig->mainCanvasSizeDelta - bench.rig->halfMainCanvasSizeDelta),
        0.01f);
}

TEST(SideView, TheAimSnapsToItsDirections)
{
    struct Case {
        int directions;
        float elevation;
        Vec2 snapped;
    };
    LockedBench bench;
    const Shared<cameraAxis> camera = bench.makeSideCamera();
    camera->clampAimDirections = true;
    bench.putPlayerAt(Vec3::zero, 90);
    bench.lock(camera);
    bench.startAiming();
    EXPECT_EQ(bench.rig->lookCameraDirection->localPosition().x, 3);

    // Elevations are measured from +x, the way he faces. Two directions ignore the height, so 80
    // degrees still gives level; four change over between 40 and 50; eight add the diagonals.
    for (const Case& test : {Case{2, 80, {3, 0}},
                             {4, 40, {3, 0}},
                             {4, 50, {0, 3}},
                             {8, 20, {3, 0}},
                             {8, 45, {3, 3}},
                             {8, -45, {3, -3}},
                             {8, 70, {0, 3}},
                             {8, 135, {-3, 3}}}) {
        bench.rig->numberOfAimDirections = test.directions;
        // Only the direction of this point counts, not its length of 2: the snapped point lies 3
        // metres out along each axis it uses.
        bench.rig->lookCameraDirection->setLocalPosition(Quat::euler(0, 0, test.elevation) * Vec3(2, 0, 0));
        // Half a second is enough for him to turn to an aim behind him. At 135 he ends up facing
        // -x, where the aim is 45 above level ahead, hence the diagonal (-3, 3).
        bench.world.run(0.5s);
        EXPECT_EQ(bench.rig->clampAimDirectionTransform->localPosition().xy(), test.snapped) << test.elevation;
    }

    // Before he turns to it: facing +x, an aim 135 degrees round is 45 above the level behind him. Its angle is -135,
    // past 60, so it snaps straight up, where a diagonal would point the other way; 140 is past 45 for four.
    for (const Case& test : {Case{8, 135, {0, 3}}, {8, -135, {0, -3}}, {4, 140, {0, 3}}, {2, 135, {3, 0}}}) {
        bench.rig->numberOfAimDirections = test.directions;
        // Turns him back to +x, as the cases before may have left him facing the other way. The
        // single step below then snaps the aim before he can turn.
        bench.rig->lookDirectionTransform->setLocalEulerAngles({0, 90, 0});
        bench.rig->lookCameraDirection->setLocalPosition(Quat::euler(0, 0, test.elevation) * Vec3(2, 0, 0));
        bench.world.step();
        EXPECT_EQ(bench.rig->clampAimDirectionTransform->localPosition().xy(), test.snapped) << test.elevation;
    }
}

TEST(TopDownView, ACursorShownWhileNotAimingKeepsTheDepthOfItsPoint)
{
    LockedBench bench;
    const Shared<cameraAxis> camera = bench.makeCamera({0, 14, -4}, 72);
    camera->followPlayerPosition = true;
    camera->useTopDownView = true;
    camera->showCameraCursorWhenNotAiming = true;
    bench.putPlayerAt(Vec3::zero);
    bench.lock(camera);
    bench.world.run(0.2s);
    bench.rig->setCurrentLockedCameraCursor(bench.rig->mainCustomReticleParent);
    bench.world.run(0.1s);

    const Vec3 screenPoint = bench.rig->mainCamera->worldToScreenPoint(bench.rig->lookCameraDirection->position());
    // A depth well away from zero gives the next check its meaning: the cursor must take over the
    // whole point, z included, not just its place on the screen.
    EXPECT_GT(screenPoint.z, 1);
    EXPECT_EQ(bench.rig->currentLockedCameraCursor->position(), screenPoint);
}

TEST(TopDownView, TheMouseMovesTheAimAndTheRigTurnsToIt)
{
    LockedBench bench;
    const Shared<cameraAxis> camera = bench.makeCamera({0, 14, -4}, 72);
    camera->followPlayerPosition = true;
    camera->useTopDownView = true;
    camera->use8DiagonalAim = true;
    bench.putPlayerAt(Vec3::zero, 30);
    bench.lock(camera);
    bench.startAiming();
    // A heading of 30 degrees is nearest to the diagonal between ahead and right, so the aim
    // starts in that corner of a rim 2 wide and 1.5 deep.
    EXPECT_EQ(bench.rig->lookCameraDirection->localPosition().xz(), Vec2(2, 1.5f));

    // Far more than the aim can travel, so it stops at the camera's left limit.
    bench.sweepMouse({-4000, 0});
    bench.world.run(0.5s);
    const Vec3 aim = bench.rig->pointTargetPosition - bench.player->transform()->position();
    EXPECT_NEAR(aim.x, camera->moveCameraLimitsXTopDown.x, 0.1f);
    // The aim point floats above the player's feet, so its height is dropped before the headings
    // are compared.
    EXPECT_LT(Vec3::angle(bench.rig->playerCameraTransform->forward(), aim.withY(0)), 3);
    // The ray has to run from the view through the aim point, so that what he aims at lies under
    // the cursor.
    EXPECT_LT(Vec3::angle(bench.rig->getCameraRaycastDirection().direction,
                          bench.rig->pointTargetPosition - bench.view->position()),
              0.5f);
}

// The heading and the extra turn are brought below 180 by one turn at most, not into -180 to 180.
TEST(TopDownView, EightWayAimStartsAtTheRimPointOfTheTurnedHeading)
{
    struct Case {
        float yaw, extraTurn;
        Vec2 start;
    };
    // 300 + 270 is 570, which one turn brings to 210 and no further; 10 - 250 is -240, already
    // below 180 and left alone. Both start straight back, at (0, -1.5).
    for (const Case test : {Case{30, 0, {2, 1.5f}}, {300, 270, {0, -1.5f}}, {10, -250, {0, -1.5f}}}) {
        SCOPED_TRACE(fmt::format("{} + {}", test.yaw, test.extraTurn));
        // A new bench for each case, because the rig remembers where the aim last started.
        LockedBench bench;
        const Shared<cameraAxis> camera = bench.makeCamera({0, 14, -4}, 72);
        camera->followPlayerPosition = true;
        camera->useTopDownView = true;
        camera->use8DiagonalAim = true;
        camera->extraTopDownYRotation = test.extraTurn;
        bench.putPlayerAt(Vec3::zero, test.yaw);
        bench.lock(camera);
        bench.startAiming();
        const Vec2 start = bench.rig->lookCameraDirection->localPosition().xz();
        EXPECT_NEAR(start.x, test.start.x, 0.01f);
        EXPECT_NEAR(start.y, test.start.y, 0.01f);
    }
}

// Exactly between two directions, the aim starts where it started the time before, though it went back since.
TEST(TopDownView, EightWayAimAtExactlyFortyFiveDegreesStartsWhereItLastStarted)
{
    LockedBench bench;
    const Shared<cameraAxis> camera = bench.makeCamera({0, 14, -4}, 72);
    camera->followPlayerPosition = true;
    camera->useTopDownView = true;
    camera->use8DiagonalAim = true;
    bench.putPlayerAt(Vec3::zero, 100);
    bench.lock(camera);
    bench.startAiming();
    // Heading 100 is nearest to straight right. This is the start that has to be remembered.
    EXPECT_EQ(bench.rig->lookCameraDirection->localPosition().xz(), Vec2(2, 0));

    bench.rig->setManualAimState(false);
    bench.world.run(0.2s);
    // The aim point must be back in the middle first; otherwise the last check could pass just
    // because nothing had moved.
    ASSERT_EQ(bench.rig->lookCameraDirection->localPosition().xz(), Vec2::zero);
    // Facing straight ahead, with the camera's extra turn making the heading 45 to the last bit.
    bench.putPlayerAt(Vec3::zero);
    camera->extraTopDownYRotation = 45;
    // Compared exactly on purpose: a sum off by its last bit would fall to one side of the
    // boundary and choose a direction of its own.
    ASSERT_EQ(bench.player->transform()->eulerAngles().y + camera->extraTopDownYRotation, 45);
    bench.startAiming();
    EXPECT_EQ(bench.rig->lookCameraDirection->localPosition().xz(), Vec2(2, 0));
}

TEST(TopDownView, AStrafingFighterWaitingForItsCursorKeepsTheCameraWhereItIs)
{
    LockedBench bench;
    const Shared<cameraAxis> camera = bench.makeCamera({0, 14, -4}, 72);
    camera->followPlayerPosition = true;
    camera->useTopDownView = true;
    camera->showCameraCursorWhenNotAiming = true;
    bench.putPlayerAt(Vec3::zero);
    bench.lock(camera);
    bench.world.run(0.2s);
    // The camera wants a cursor while he is not aiming, and now there is none: this is the waiting
    // state the test needs.
    bench.rig->setCurrentLockedCameraCursor(nullptr);
    bench.player->playerUsingMeleeWeapons = true;
    bench.player->lookAlwaysInCameraDirection = true;
    bench.world.step(2);
    ASSERT_TRUE(bench.player->isStrafeModeActive());
    const Quat held = bench.rig->playerCameraTransform->rotation();

    // The fighter turns back toward the camera's way over some frames; the camera does not follow him meanwhile.
    bench.player->transform()->setRotation(Quat::euler(0, 90, 0));
    bench.world.step();
    EXPECT_LT(Quat::angle(bench.rig->playerCameraTransform->rotation(), held), 0.5f);

    // Without a cursor to wait for, the camera takes the locked camera's turn.
    camera->showCameraCursorWhenNotAiming = false;
    bench.world.step();
    EXPECT_LT(
        Quat::angle(bench.rig->playerCameraTransform->rotation(), bench.rig->lockedMainCameraTransform->rotation()),
        0.5f);
}

TEST(LockedCamera, LockOnCyclesThroughTheTargetsNearestFirst)
{
    LockedBench bench;
    // Added first but chosen second, so distance decides and not the order of creation. From the
    // origin the two are about 6.7 and 4.3 metres away.
    const Ref<Transform> farther = bench.addEnemy({-6, 0.5f, 3});
    const Ref<Transform> nearer = bench.addEnemy({3, 0.5f, 3});
    bench.lock(bench.makeCamera({0, 8, -8}, 40));
    // Starting to aim under a locked camera is enough to lock on to the nearest target.
    bench.rig->setManualAimState(true);
    EXPECT_EQ(bench.rig->targetToLook, nearer);

    // Asking for a lock while one is held moves to the next target, and after the last it comes
    // round to the first.
    bench.rig->setLookAtTargetStateInput(true);
    EXPECT_EQ(bench.rig->targetToLook, farther);
    bench.rig->setLookAtTargetStateInput(true);
    EXPECT_EQ(bench.rig->targetToLook, nearer);
}

TEST(LockedCamera, FramesSeveralTargetsByTheirSpread)
{
    struct Case {
        bool sideView;
        bool widenView;
        Vec3 left, right;
        Vec3 goal;
        float fov;
    };
    LockedBench bench;
    const Ref<Transform> left = createObject("Left")->transform();
    const Ref<Transform> right = createObject("Right")->transform();
    playerCamera& rig = *bench.rig;
    rig.followingMultipleTargets = true;
    rig.multipleTargetsToFollowList = {left, right};
    rig.multipleTargetsYPositionSpeed = 20;

    // Half the box's floor diagonal times 0.5 above its centre, up to 30; a side view backs off by 30 times the
    // share of 20 metres that the targets span, and widens from 20 degrees by 50 times the share of 40.
    for (const Case& test : {Case{false, false, {-3, 0, 0}, {3, 0, 4}, {0, 0.5f * Math::sqrt(52.f) * 0.5f, 2}, 0},
                             {false, false, {-100, 1, 0}, {100, 1, 0}, {0, 30, 0}, 0},
                             {true, false, {-5, 1, 0}, {5, 1, 0}, {0, 3.5f, 15}, 0},
                             {true, true, {-5, 1, 0}, {5, 1, 0}, {0, 1, 15}, 32.5f},
                             {true, true, {-30, 1, 0}, {30, 1, 0}, {0, 1, 30}, 70}}) {
        bench.lock(test.sideView ? bench.makeSideCamera() : bench.makeCamera({0, 3, -5}));
        rig.useMultipleTargetFov = test.widenView;
        left->setPosition(test.left);
        right->setPosition(test.right);

        // No frame runs after the targets are placed, so this call must also bring the field of
        // view up to date. Targets 10 metres apart in a side view give 1 + 5 * 0.5 = 3.5 up and 30
        // * 10 / 20 = 15 back. When the view widens, the height stays at the centre's 1 and the
        // angle is 20 + 50 * 10 / 40 = 32.5. At 60 metres both shares stop at 1, giving 30 and 70.
        EXPECT_LT(Vec3::distance(rig.getPositionToLimit(true), test.goal), 0.001f) << toText(test.right);
        if (test.widenView) EXPECT_FLOAT_EQ(rig.getMainCameraCurrentFov(), test.fov) << toText(test.right);
        if (test.sideView) EXPECT_EQ(rig.multipleTargetsCurrentYPosition, 0) << toText(test.right);
    }
}

TEST(LockedCamera, ProjectsThePlayerOntoASegmentOfItsPath)
{
    const Vec3 start(0, 0, 0);
    const Vec3 end(4, 0, 0);
    // A player before the start or past the end gets that end point; between them only his x
    // counts here, so (1.5, 2, 3) lands on (1.5, 0, 0).
    for (const auto& [player, nearest] : {std::pair{Vec3(-1, 0, 2), start},
                                          {Vec3(5, 0, 1), end},
                                          {Vec3(1.5f, 2, 3), Vec3(1.5f, 0, 0)},
                                          {Vec3(4, 0, -1), end}})
        EXPECT_LT(Vec3::distance(playerCamera::projectOnSegment(start, end, player), nearest), 1e-5f) << toText(player);
    // A segment without length has no direction to project on, so its single point is returned.
    EXPECT_EQ(playerCamera::projectOnSegment(end, end, Vec3(1, 1, 1)), end);
}

TEST(LockedCamera, MovesAlongItsViewByTheZoomAndByThePlayersDistance)
{
    // The last field is the expected move along the view, negative for backward. Five zoom steps
    // are held at 3 and, being directly proportional, move the camera back to -3. Four metres
    // counted half give 2: backward when proportional, held at 1.5 by the backward limit, and
    // forward when not.
    struct Case {
        bool byZoom;
        int zoomSteps;
        bool directlyProportional;
        bool clampForward;
        float clampBackward;
        float forward;
    };
    LockedBench bench;
    const Ref<Transform> mark = createObject("Mark")->transform();

    // The player stands 4 metres from the mark, which counts half; the zoom may go from -1 to 3 steps of 1.
    for (const Case& test : {Case{true, 5, true, false, 0, -3},
                             {true, -4, true, false, 0, 1},
                             {true, 2, false, false, 0, 2},
                             {false, 0, true, false, 0, -2},
                             {false, 0, true, false, 1.5f, -1.5f},
                             {false, 0, false, false, 0, 2},
                             {false, 0, false, true, 0, 0}}) {
        bench.putPlayerAt({0, 0, 4});
        const Shared<cameraAxis> camera = bench.makeCamera({0, 3, -5});
        camera->cameraPosition->setLocalPosition({0, 0.5f, 0});
        // Moves are measured from this recorded position along the recorded forward, so the 0.5 of
        // height must survive in each case.
        camera->originalCameraLocalPosition = {0, 0.5f, 0};
        camera->originalCameraForward = Vec3::forward;
        camera->useZoomByMovingCamera = test.byZoom;
        camera->canUseZoom = true;
        camera->zoomCameraOffsets = {-1, 3};
        // Fast enough for the smoothing to arrive within the two steps run below.
        camera->zoomByMovingCameraSpeed = 1000;
        camera->zoomByMovingCameraDirectlyProportional = test.directlyProportional;
        camera->useDistanceToTransformToMoveCameraCloserOrFarther = !test.byZoom;
        camera->transformToCalculateDistance = mark;
        camera->cameraDistanceMultiplier = 0.5f;
        camera->moveCameraCloserOrFartherSpeed = 1000;
        camera->useDistanceDirectlyProportional = test.directlyProportional;
        camera->useClampCameraForwardDirection = test.clampForward;
        camera->useClampCameraBackwardDirection = test.clampBackward > 0;
        camera->clampCameraBackwardDirection = test.clampBackward;
        bench.lock(camera);
        // The zoom input acts on the camera in use, so it has to come after the lock. Each call is
        // one step, in or out by its sign.
        for (int step = 0; step < Math::abs(test.zoomSteps); ++step)
            bench.rig->inputMoveLockedCameraZoom(test.zoomSteps > 0);
        bench.world.step(2);

        EXPECT_LT(Vec3::distance(bench.rig->lockedCameraPosition->localPosition(), {0, 0.5f, test.forward}), 1e-4f)
            << test.byZoom << " " << test.zoomSteps << " " << test.clampBackward << " " << test.clampForward;
        bench.release(camera);
    }
}

TEST(LockedCamera, AFixedTurnArrivesWithinItsTime)
{
    LockedBench bench;
    const Shared<cameraAxis> camera = bench.makeCamera({0, 3, -5});
    camera->canRotateCameraHorizontally = true;
    camera->useFixedRotationAmount = true;
    camera->fixedRotationAmountToRight = 90;
    camera->fixedRotationAmountSpeed = 45;
    bench.lock(camera);
    bench.world.run(0.2s);

    // 90 degrees at 45 a second is due in 2 seconds.
    bench.rig->setLockedCameraRotationActiveToRight(true);
    // One frame starts the turn, so the flag can be seen on before the 2 seconds in which the turn
    // has to finish.
    bench.world.step();
    EXPECT_TRUE(bench.rig->rotatingLockedCameraFixedRotationAmountActive);
    bench.world.run(2s);
    EXPECT_FALSE(bench.rig->rotatingLockedCameraFixedRotationAmountActive);
    // Angles are read back from 0 to 360; the difference from 0 brings them into -180 to 180. View
    // and pivot both have to end at the full 90.
    EXPECT_NEAR(Math::deltaAngle(0, bench.rig->lockedMainCameraTransform->eulerAngles().y), 90, 0.2f);
    EXPECT_NEAR(Math::deltaAngle(0, bench.rig->lockedCameraPivot->eulerAngles().y), 90, 0.2f);
}

TEST(SideView, TiltsItsSteeringAndItsAimWithTheGravity)
{
    // The aim rolls by the opposite of the tilt throughout: 30 gives -30 and 120 gives -120,
    // written as 240 - 360. The steering does so for the small tilts, but 89 gives 89, 120 gives
    // 60 and upside down gives 0.
    struct Case {
        float tilt;
        float steeringRoll;
        float aimRoll;
    };
    LockedBench bench;
    bench.rig->setLockedMainCameraTransformRotation(Vec3(0.5f, 0.866f, 0).normalized());
    EXPECT_EQ(Math::deltaAngle(0, bench.rig->lockedMainCameraTransform->eulerAngles().z), 0) << "not while free";

    bench.lock(bench.makeSideCamera());
    bench.world.run(0.2s);
    // The tilt is the angle from the new up to the world's about +z; at 120 the new up is 30 degrees below +x.
    for (const Case& test :
         {Case{0, 0, 0}, {30, -30, -30}, {-30, 30, 30}, {89, 89, -89}, {120, 60, 240 - 360}, {180, 0, 180}}) {
        // The minus leans the new up toward +x for a positive tilt: 30 gives (0.5, 0.866, 0), the
        // same normal that had no effect while the camera was free.
        const Vec3 normal = Quat::euler(0, 0, -test.tilt) * Vec3::up;
        bench.rig->setLockedMainCameraTransformRotation(normal);
        EXPECT_NEAR(Math::deltaAngle(0, bench.rig->lockedMainCameraTransform->eulerAngles().z), test.steeringRoll,
                    0.05f)
            << test.tilt;
        EXPECT_NEAR(Math::deltaAngle(0, bench.rig->lookCameraParent->localEulerAngles().z), test.aimRoll, 0.05f)
            << test.tilt;
    }
}

TEST(SideView, KeepsTheDepthOfItsAxisThroughAGravityChange)
{
    // The field named depth is the index of the axis across the player's line: 2, for z, when he
    // moves along x, and 0, for x, when he moves along z. The tilt turns about that same axis.
    struct Case {
        bool moveInXAxis;
        Vec3 pivotLeftAt;
        int depth;
        Vec3 tilt;
    };
    for (const Case& test : {Case{true, {0, 0, 3}, 2, {0, 0, -30}}, Case{false, {3, 0, 0}, 0, {30, 0, 0}}}) {
        LockedBench bench;
        // A camera whose axis stands in the level on its own, under a pivot that an earlier camera left elsewhere:
        // the axis' depth under that pivot is not the one it had under its own.
        const Shared<cameraAxis> camera = bench.makeSideCamera();
        camera->moveInXAxisOn2_5d = test.moveInXAxis;
        camera->followPlayerPosition = false;
        camera->lockedCameraPivot = nullptr;
        bench.rig->lockedCameraPivot->setPosition(test.pivotLeftAt);
        bench.lock(camera);
        bench.world.run(0.2s);
        const Vec3 before = bench.rig->lockedCameraAxis->position();
        // Under the pivot left at z = 3, the axis at z = -9 has a local depth of -12, while the
        // camera recorded -9.
        const float depth = bench.rig->lockedCameraAxis->localPosition()[test.depth];
        // Unless the two depths differ, putting back the recorded one would go unnoticed and the
        // test would prove nothing.
        ASSERT_GT(Math::abs(depth - camera->originalCameraAxisLocalPosition[test.depth]), 1) << test.moveInXAxis;

        bench.rig->setLockedMainCameraTransformRotation(Quat::euler(test.tilt) * Vec3::up);
        bench.world.run(1s);
        EXPECT_NEAR(bench.rig->lockedCameraAxis->localPosition()[test.depth], depth, 1e-3f) << test.moveInXAxis;
        EXPECT_NEAR(bench.rig->lockedCameraAxis->position()[test.depth], before[test.depth], 1e-3f) << test.moveInXAxis;
    }
}

}
