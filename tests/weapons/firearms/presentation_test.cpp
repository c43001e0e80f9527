// A firearm's presentation on a small weapon of its own: moves, offsets, hands, sway, its animator and its layouts.
#include "camera/rig/playerCamera.h"
#include "character/controller/playerController.h"
#include "core/events/remoteEventSystem.h"
#include "core/spline/BezierSpline.h"
#include "damage/health/health.h"
#include "inventory/durability/durabilityInfo.h"
#include "platform/rendering/SkinnedMeshRenderer.h"
#include "support/EventCount.h"
#include "support/testing.h"
#include "weapons/firearms/attachments/weaponAttachmentSystem.h"
#include "weapons/firearms/firing/firearm/playerWeaponSystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"
#include "weapons/firearms/presentation/IKWeaponSystem.h"
#include "weapons/firearms/presentation/weaponAnimatorSystem.h"
#include "weapons/firearms/presentation/weaponTransformInfoSystem.h"

namespace Torvane {

namespace {

// The presentation and its animator share the root object, and "." links them to it; the firing
// system sits on the child that is also the weapon's object. The magazine starts full at 5 with 20
// in reserve. "Walk Position" is not linked to a view here: tests that need it look it up by this
// name and assign it themselves.
constexpr std::string_view rifleYaml = R"(
name: Rifle
components:
  IKWeaponSystem:
    weaponObject: Rifle Weapon
    weaponSystemManager: Rifle Weapon
    mainWeaponAnimatorSystem: .
  weaponAnimatorSystem: {mainIKWeaponSystem: .}
children:
  Rifle Weapon:
    components:
      playerWeaponSystem: {weaponSettings: {Name: Rifle, ammoPerClip: 5, clipSize: 5, remainAmmo: 20, weaponMesh: Mesh}}
    children:
      Mesh: {}
  Walk Position: {position: [0.2, 1.2, 0.4]}
)";

class Presentation : public testing::Test {
protected:
    // The firing system and the animator are read from the presentation's own links rather than
    // searched for, so the tests work on the very objects that the weapon drives. The closing step
    // lets the components start before a test touches them.
    Presentation()
    {
        weapon = world.build<IKWeaponSystem>(rifleYaml);
        firing = weapon->weaponSystemManager;
        animator = weapon->mainWeaponAnimatorSystem;
        world.step();
    }

    // Adds a hand to the third-person record and returns the same shared object that the list
    // holds, so a test can change the hand and see what the weapon did to it. It has no grip,
    // follower or bone yet; a test that moves the weapon between hands has to supply them.
    Shared<IKWeaponsPosition> addHand(LimbGoal limb, bool draws)
    {
        auto hand = makeShared<IKWeaponsPosition>();
        hand->limb = limb;
        hand->usedToDrawWeapon = draws;
        weapon->thirdPersonWeaponInfo->handsInfo.add(hand);
        return hand;
    }

    TestWorld world;
    Ref<IKWeaponSystem> weapon;
    Ref<playerWeaponSystem> firing;
    Ref<weaponAnimatorSystem> animator;
};

}

// The speed is a share of the way per second, not a distance: at 2 the move lasts half a second,
// so it still runs at 0.3 s and is over at 0.6 s. A speed of 0 never advances that share, which is
// why such a move has to be stopped or replaced.
TEST_F(Presentation, AMoveGlidesAtItsRateAndOneOfNoSpeedHoldsItsStartUntilReplaced)
{
    const Vec3 target{0.2f, 1.2f, 0.4f};
    // The targets go in first, because the call that starts the move is given only a speed.
    weapon->weaponPositionTarget = target;
    weapon->weaponRotationTarget = Quat::euler(0, 30, 0);
    weapon->activateMoveWeaponToPositionRoutine(2);

    world.run(0.3s);
    EXPECT_TRUE(weapon->weaponMovement.isRunning());
    EXPECT_GT(Vec3::distance(weapon->weaponTransform->localPosition(), target), 0.01f);
    world.run(0.3s);
    EXPECT_FALSE(weapon->weaponMovement.isRunning());
    EXPECT_TRUE(isNear(weapon->weaponTransform->localPosition(), target));

    // A move of no speed never completes: the weapon stays where it started until another move takes over.
    weapon->weaponPositionTarget = Vec3::zero;
    weapon->weaponRotationTarget = Quat::identity;
    weapon->activateMoveWeaponToPositionRoutine(0);
    world.run(2s);
    EXPECT_TRUE(weapon->weaponMovement.isRunning());
    EXPECT_TRUE(isNear(weapon->weaponTransform->localPosition(), target));
    EXPECT_TRUE(isNear(weapon->weaponTransform->localRotation(), Quat::euler(0, 30, 0)));

    weapon->stopWeaponMovement();
    weapon->activateMoveWeaponToPositionRoutine(2);
    world.run(0.6s);
    EXPECT_FALSE(weapon->weaponMovement.isRunning());
    EXPECT_TRUE(isNear(weapon->weaponTransform->localPosition(), Vec3::zero));
}

// Outside full-body awareness nothing is loaded. For a pair the walk offset also serves as the aim
// offset, and the left weapon gets its x of 0.3 as -0.09 with y and z unchanged. The case outside
// the mode comes first, so its zeros show that nothing was loaded.
TEST_F(Presentation, FullBodyOffsetsLoadOnlyInThatModeAndMirrorTheLeftWeaponOfAPair)
{
    IKWeaponInfo& view = *weapon->thirdPersonWeaponInfo;
    view.FBAWalkPositionOffset = {0.3f, 1.5f, 0.2f};
    view.FBAAimPositionOffset = {0.1f, 1.4f, 0.3f};

    struct Case {
        bool fullBody, pair, rightHand;
        Vec3 walk, aim;
    };
    for (const Case& c : {Case{false, false, false, Vec3::zero, Vec3::zero},
                          Case{true, false, false, {0.3f, 1.5f, 0.2f}, {0.1f, 1.4f, 0.3f}},
                          Case{true, true, true, {0.3f, 1.5f, 0.2f}, {0.3f, 1.5f, 0.2f}},
                          Case{true, true, false, {-0.09f, 1.5f, 0.2f}, {-0.09f, 1.5f, 0.2f}}}) {
        weapon->fullBodyAwarenessActive = c.fullBody;
        weapon->usingDualWeapon = c.pair;
        weapon->usingRightHandDualWeapon = c.rightHand;
        weapon->checkIfAddFBAWalkPositionOffset();
        weapon->checkIfAddFBAAimPositionOffset();
        EXPECT_TRUE(isNear(weapon->currentFBAWalkPositionOffset, c.walk)) << c.fullBody << c.pair << c.rightHand;
        EXPECT_TRUE(isNear(weapon->currentFBAAimPositionOffset, c.aim)) << c.fullBody << c.pair << c.rightHand;
    }

    // An override replaces the pose target instead of adding to it.
    weapon->usingDualWeapon = false;
    weapon->currentWeapon = true;
    view.overrideFBAValuesForOffset = true;
    // A value that makes the two outcomes differ: replaced, the target is (0.3, 1.5, 0.2); added
    // to, it would be (5.3, 6.5, 5.2).
    weapon->weaponPositionTarget = {5, 5, 5};
    weapon->setCrouchStatetWeaponPosition(false);
    EXPECT_TRUE(isNear(weapon->weaponPositionTarget, view.FBAWalkPositionOffset));
}

// A weapon pushed back by a surface must not be pulled away by a change of stance. The crouch
// state and the offsets are still brought up to date, ready for when the surface is gone, but
// neither the pose target nor a move is touched.
TEST_F(Presentation, ACrouchChangeAgainstASurfaceLoadsItsOffsetsButKeepsTheSurfacePose)
{
    IKWeaponInfo& view = *weapon->thirdPersonWeaponInfo;
    view.FBAWalkPositionOffset = {0.3f, 1.5f, 0.2f};
    view.overrideFBAValuesForOffset = true;
    weapon->currentWeapon = true;
    weapon->fullBodyAwarenessActive = true;
    // Two recognisable values: the 9s remain where nothing is loaded, the 5s where the pose target
    // is left alone.
    const Vec3 stale{9, 9, 9};
    const Vec3 surfacePose{5, 5, 5};

    // Standing up in third person loads the walk offsets; crouching loads none.
    struct Case {
        bool crouch;
        Vec3 walkOffset;
        bool override;
    };
    for (const Case& c : {Case{false, {0.3f, 1.5f, 0.2f}, true}, Case{true, stale, false}}) {
        // All four are set again for each case, since the standing case before has overwritten the
        // offsets and the override flag.
        weapon->surfaceDetected = true;
        weapon->currentFBAWalkPositionOffset = stale;
        weapon->overrideFBAValuesForOffset = false;
        weapon->weaponPositionTarget = surfacePose;

        weapon->setCrouchStatetWeaponPosition(c.crouch);
        EXPECT_EQ(weapon->crouchingActive, c.crouch);
        EXPECT_TRUE(isNear(weapon->currentFBAWalkPositionOffset, c.walkOffset)) << c.crouch;
        EXPECT_EQ(weapon->overrideFBAValuesForOffset, c.override) << c.crouch;
        EXPECT_TRUE(isNear(weapon->weaponPositionTarget, surfacePose)) << c.crouch;
        EXPECT_FALSE(weapon->weaponMovement.isRunning()) << c.crouch;
    }
}

// Each preset has to write its complete set, whatever was there before. The flag and the walk
// rotation are therefore spoilt before each call, and the preset has to bring back true and zero.
// The collider scale belongs to the weapon, not to the view's record.
TEST_F(Presentation, TheRifleAndPistolPresetsWriteTheirOffsetsAndTheResetClearsThem)
{
    IKWeaponInfo& view = *weapon->thirdPersonWeaponInfo;
    struct Case {
        bool rifle;
        Vec3 walk, aim, crouchRecoil, colliderScale;
    };
    for (const Case& c :
         {Case{true, {0.22f, 1.499f, 0.255f}, {0.153f, 1.5f, 0.252f}, {0.22f, 1.46f, 0.2f}, {0.1f, 0.24f, 0.7f}},
          Case{false, {0.25f, 1.56f, 0.3f}, {0.154f, 1.515f, 0.252f}, {0.22f, 1.53f, 0.24f}, {0.1f, 0.24f, 0.31f}}}) {
        view.overrideFBAValuesForOffset = false;
        view.FBAWalkRotationOffset = {1, 2, 3};
        weapon->updateFBAValues(c.rifle);
        EXPECT_TRUE(isNear(view.FBAWalkPositionOffset, c.walk)) << c.rifle;
        EXPECT_TRUE(isNear(view.FBAAimPositionOffset, c.aim)) << c.rifle;
        EXPECT_TRUE(isNear(view.FBACrouchRecoilPositionOffset, c.crouchRecoil)) << c.rifle;
        // The same for both presets, unlike the positions above.
        EXPECT_TRUE(isNear(view.FBAJumpStartRotationOffset, {-9.5f, -20, 0})) << c.rifle;
        EXPECT_TRUE(isNear(view.FBAWalkRotationOffset, Vec3::zero)) << c.rifle;
        EXPECT_TRUE(isNear(weapon->extraColliderScaleOnFireWeaponOnFBA, c.colliderScale)) << c.rifle;
        EXPECT_TRUE(view.overrideFBAValuesForOffset) << c.rifle;
    }
    // The reset works on the view record's offsets; here they follow the pistol preset, the last
    // one applied.
    weapon->resetFBAValues();
    EXPECT_TRUE(isNear(view.FBAWalkPositionOffset, Vec3::zero));
    EXPECT_TRUE(isNear(view.FBAJumpStartRotationOffset, Vec3::zero));
}

// The pose to return to is picked when the recoil ends, from the state at that moment. The sight
// counts only together with aiming, so sight without aim goes to the walk pose. The weapon of a
// pair uses the walk pose of its own hand record, here the right one.
TEST_F(Presentation, AFirstPersonRecoilReturnsToTheAimSightWalkOrCrouchPose)
{
    IKWeaponInfo& view = *weapon->firstPersonWeaponInfo;
    // Each pose is an object with a telling name, so that the chosen one can be recognised by name
    // although they all lie at the same place.
    auto pose = [&](const char* name) { return createObject(name)->transform(); };
    view.aimPosition = pose("Aim");
    view.sightPosition = pose("Sight");
    view.walkPosition = pose("Walk");
    view.crouchPosition = pose("Crouch");
    view.useSightPosition = true;
    view.rightHandDualWeaopnInfo->walkPosition = pose("Pair Walk");
    view.endRecoilSpeed = 4;
    weapon->usingRightHandDualWeapon = true;

    struct Case {
        bool aiming, sight, crouching, pair;
        const char* expected;
    };
    for (const Case& c : {Case{true, false, false, false, "Aim"}, Case{true, true, false, false, "Sight"},
                          Case{false, true, false, false, "Walk"}, Case{false, false, true, false, "Crouch"},
                          Case{false, false, false, true, "Pair Walk"}}) {
        weapon->aiming = c.aiming;
        firing->usingSight = c.sight;
        weapon->crouchingActive = c.crouching;
        weapon->usingDualWeapon = c.pair;
        // No time runs between the cases, so each return replaces the one before while that is
        // still under way.
        weapon->endRecoil(false);
        ASSERT_TRUE(weapon->currentAimRecoilPositionTransform) << c.expected;
        EXPECT_EQ(weapon->currentAimRecoilPositionTransform->object()->name(), c.expected);
        EXPECT_TRUE(weapon->weaponOnRecoil) << c.expected;
        EXPECT_FLOAT_EQ(weapon->currentRecoilSpeed, 4) << c.expected;
    }
    // The return ends the recoil once it arrives.
    world.run(0.3s);
    EXPECT_FALSE(weapon->weaponOnRecoil);
}

namespace {

/// The small weapon with a bare weapons hub and a still character controller behind it, whose crouch a test sets.
class PresentationWithAHub : public Presentation {
protected:
    // The hub is given to both the presentation and the firing system, as each holds its own
    // reference. The controller is disabled, so nothing but a test changes its crouch. The
    // weapon's parent is set as well: it is where the weapon belongs whenever it is not in a hand.
    PresentationWithAHub()
    {
        hub = world.build<playerWeaponsManager>("{name: Hub, components: {Animator: {}, playerWeaponsManager: "
                                                "{playerManager: .}, playerController: {enabled: "
                                                "false, animator: .}}}");
        weapon->weaponsManager = hub;
        firing->weaponsManager = hub;
        firing->originalParent = weapon->transform();
        firing->weaponSettings.weaponParent = weapon->transform();
        weapon->currentWeapon = true;
    }

    /// A pose beside the weapon, under the weapon's parent.
    Ref<Transform> pose(const char* name, Vec3 position)
    {
        // Parented before it is placed, so that the position is read in the space of the weapon's
        // parent, the same space in which the weapon's local position is compared.
        const Ref<Transform> t = createObject(name)->transform();
        t->setParent(weapon->transform());
        t->setLocalPosition(position);
        return t;
    }

    // A hand with all that a change of grip needs: the grip on the weapon, the follower that the
    // hand is led by while it does not hold the weapon, and the hand's bone. The grip hangs under
    // the weapon's parent; the other two stand free in the scene.
    Shared<IKWeaponsPosition> addGrippingHand(LimbGoal limb, bool draws)
    {
        const Shared<IKWeaponsPosition> hand = addHand(limb, draws);
        hand->position = pose("Grip", {0, 0, 0.3f});
        hand->waypointFollower = createObject("Follower")->transform();
        hand->handTransform = createObject("Hand")->transform();
        return hand;
    }

    Vec3 weaponAt() const { return weapon->weaponTransform->localPosition(); }

    Ref<playerWeaponsManager> hub;
};

}

// Without full-body awareness the weapon lands on the bare walk pose. With it, standing adds the
// walk offset to the weapon's place, x 0.2 + 0.05 = 0.25, while crouching leaves the place alone
// and adds the crouch offset to the pose target: (5, 5, 5) becomes (5.1, 5.2, 5.3).
TEST_F(PresentationWithAHub, AQuickDrawPutsTheWeaponAtItsWalkPoseAndTouchesThePoseTargetOnlyForACrouchUnderFullBody)
{
    IKWeaponInfo& view = *weapon->thirdPersonWeaponInfo;
    view.walkPosition = weapon->transform()->find("Walk Position");
    view.FBACrouchPositionOffset = {0.1f, 0.2f, 0.3f};
    view.FBAWalkPositionOffset = {0.05f, 0, 0};
    const Vec3 walk{0.2f, 1.2f, 0.4f};
    const Vec3 earlierTarget{5, 5, 5};

    struct Case {
        bool fullBody, crouching;
        Vec3 weaponAt, target;
    };
    for (const Case& c : {Case{false, false, walk, earlierTarget}, Case{false, true, walk, earlierTarget},
                          Case{true, false, walk + Vec3(0.05f, 0, 0), earlierTarget},
                          Case{true, true, walk, earlierTarget + Vec3(0.1f, 0.2f, 0.3f)}}) {
        weapon->fullBodyAwarenessActive = c.fullBody;
        hub->playerManager->crouching = c.crouching;
        // Restored for each case, because the crouching one adds to it instead of replacing it.
        weapon->weaponPositionTarget = earlierTarget;
        // The results are read without stepping the world: a quick draw places the weapon within
        // the call.
        weapon->quickDrawWeaponThirdPerson();
        EXPECT_TRUE(weapon->carryingWeapon);
        EXPECT_TRUE(isNear(weapon->weaponTransform->localPosition(), c.weaponAt)) << c.fullBody << c.crouching;
        EXPECT_TRUE(isNear(weapon->weaponPositionTarget, c.target)) << c.fullBody << c.crouching;
    }
}

// The draws glide to poses of their own: the walk or crouch offsets alone after the waypoints, the walk pose with its
// offsets after the curve or into the hand; the pose target that the situational moves share stays as it was.
TEST_F(PresentationWithAHub, TheDrawsUnderFullBodyGlideToTheirOwnPosesAndLeaveThePoseTargetAlone)
{
    weapon->fullBodyAwarenessActive = true;
    IKWeaponInfo& view = *weapon->thirdPersonWeaponInfo;
    // The walk pose is at (0.2, 1.2, 0.4). The curve and the hand therefore end at (0.3, 1.4,
    // 0.7), but a draw by waypoints, which ends on the offset alone, at (0.1, 0.2, 0.3).
    view.walkPosition = weapon->transform()->find("Walk Position");
    view.FBAWalkPositionOffset = {0.1f, 0.2f, 0.3f};
    view.FBACrouchPositionOffset = {0.3f, 0.1f, 0.2f};
    view.drawWeaponMovementSpeed = 4;
    view.bezierDuration = 0.2f;
    const Vec3 walk{0.2f, 1.2f, 0.4f};
    // Far from all the end poses, so a draw that went through the shared target would show up at
    // once, in the weapon's place or in the target.
    const Vec3 earlierTarget{5, 5, 5};

    enum class Draw { waypoints, curve, intoTheHand };
    struct Case {
        Draw draw;
        bool crouching;
        Vec3 end;
    };
    for (const Case& c :
         {Case{Draw::waypoints, false, {0.1f, 0.2f, 0.3f}}, Case{Draw::waypoints, true, {0.3f, 0.1f, 0.2f}},
          Case{Draw::curve, false, walk + Vec3(0.1f, 0.2f, 0.3f)},
          Case{Draw::intoTheHand, false, walk + Vec3(0.1f, 0.2f, 0.3f)}}) {
        SCOPED_TRACE(static_cast<int>(c.draw));
        hub->playerManager->crouching = c.crouching;
        view.useBezierCurve = c.draw == Draw::curve;
        // The curve exists only in its own case; the other draws run without one.
        view.spline = c.draw == Draw::curve
                          ? world.build<BezierSpline>("components: {BezierSpline: {points: [[0, 0, 0], [0.1, 0, 0], "
                                                      "[0.1, 0, 0.1], [0, 0, 0.1]]}}")
                          : nullptr;
        // Undoes the draw before: the weapon counts as kept again and starts from its parent's
        // origin.
        weapon->carryingWeapon = false;
        weapon->weaponTransform->resetLocalPose();
        weapon->weaponPositionTarget = earlierTarget;
        if (c.draw == Draw::intoTheHand)
            weapon->placeWeaponDirectlyOnDrawHand(true);
        else
            weapon->drawOrKeepWeaponThirdPerson(true);
        // Far longer than any of the draws takes, so the checks see the end state whichever way
        // was taken.
        world.run(2s);
        EXPECT_FALSE(weapon->moving);
        EXPECT_TRUE(weapon->carryingWeapon);
        // A glide ends once within 0.01 of its pose.
        EXPECT_TRUE(isNear(weapon->weaponTransform->localPosition(), c.end, 0.01f));
        EXPECT_TRUE(isNear(weapon->weaponPositionTarget, earlierTarget));
    }
}

TEST_F(PresentationWithAHub, ALandingHoldsTheJumpEndPoseForItsDelayBeforeGoingBack)
{
    // At the default speeds of 3 the moves take a third of a second each; the hold is 0.4 s.
    IKWeaponInfo& view = *weapon->thirdPersonWeaponInfo;
    view.jumpEndPosition = pose("Jump End", {0, 1, 0});
    view.walkPosition = pose("Walk", {1, 1, 0});
    // The call stands for a landing. The time line from here is: on the jump-end pose at about
    // 0.33 s, let go at about 0.73 s, on the walk pose at about 1.07 s. The checks fall at 0.2,
    // 0.7, 0.8 and 1.2 s, between these points.
    weapon->setJumpStatetWeaponPosition(false, true);
    EXPECT_TRUE(weapon->jumpingOnProcess);
    EXPECT_TRUE(weapon->weaponInJumpEnd);

    world.run(0.2s);
    EXPECT_FALSE(isNear(weaponAt(), {0, 1, 0}));
    world.run(0.5s);
    EXPECT_TRUE(isNear(weaponAt(), {0, 1, 0}));
    EXPECT_TRUE(weapon->jumpingOnProcess) << "still held";
    world.run(0.1s);
    EXPECT_FALSE(weapon->jumpingOnProcess);
    EXPECT_FALSE(weapon->weaponInJumpEnd);
    world.run(0.4s);
    EXPECT_TRUE(isNear(weaponAt(), {1, 1, 0}));
}

// The keep walks through a reversed working list and not through the view's own path, which has to
// stay in order for the next keep. Were the path itself reversed, every second keep would visit it
// the wrong way round.
TEST_F(PresentationWithAHub, AKeepVisitsTheKeepPathLastToFirstAndLeavesThePathAsItIs)
{
    IKWeaponInfo& view = *weapon->thirdPersonWeaponInfo;
    const Ref<Transform> nearer = pose("Nearer", {0, 0, 0.2f});
    const Ref<Transform> further = pose("Further", {0, 0, 0.4f});
    view.keepPath = {nearer, further};
    view.keepPosition = pose("Keep", {0, 0, 0.6f});
    weapon->carryingWeapon = true;
    weapon->drawOrKeepWeaponThirdPerson(false);
    ASSERT_EQ(weapon->currentKeepPath.size(), 2u);
    EXPECT_EQ(weapon->currentKeepPath[0], further);
    EXPECT_EQ(view.keepPath[0], nearer);

    // From the weapon at 0 out to 0.4, back to 0.2, then on to the keep pose at 0.6.
    std::vector<float> stops;
    // The loop ends with the move, and after 300 frames at the latest, so a keep that never
    // finishes fails the test instead of hanging it.
    for (int frame = 0; frame < 300 && weapon->moving; ++frame) {
        world.step();
        const float depth = weaponAt().z;
        // Only the next stop due is looked for. The weapon passes 0.2 on its way out to 0.4, and
        // that passage must not count as the second stop.
        const float next = stops.size() == 0 ? 0.4f : stops.size() == 1 ? 0.2f : 0.6f;
        // A glide may end up to 0.01 short of its pose, so the margin is a little wider than that.
        if (stops.size() < 3 && std::abs(depth - next) < 0.011f) stops.push_back(next);
    }
    EXPECT_EQ(stops, (std::vector<float>{0.4f, 0.2f, 0.6f}));
    EXPECT_FALSE(weapon->moving);
    EXPECT_FALSE(weapon->carryingWeapon);
}

// A pause by the hub suppresses the recoil entirely: no state is set and the weapon does not stir.
// Otherwise the kick and the return together take 0.1 + 0.125 = 0.225 s, so the recoil is over at
// the check after 0.3 s.
TEST_F(PresentationWithAHub, ARecoilKicksBackAndReturnsUnlessTheHubPausesIt)
{
    IKWeaponInfo& view = *weapon->thirdPersonWeaponInfo;
    view.aimRecoilPosition = pose("Aim Recoil", {0, 0, -0.1f});
    view.aimPosition = pose("Aim", {0, 0, 0});

    hub->pauseRecoilOnWeaponActive = true;
    weapon->startRecoil(true);
    world.run(0.1s);
    EXPECT_FALSE(weapon->weaponOnRecoil);
    EXPECT_TRUE(isNear(weaponAt(), Vec3::zero));

    // Back at 5 × 2 a second (a tenth of a second), forward at 4 × 2 (an eighth).
    hub->pauseRecoilOnWeaponActive = false;
    weapon->startRecoil(true);
    EXPECT_TRUE(weapon->weaponOnRecoil);
    world.run(0.1s);
    EXPECT_TRUE(weapon->weaponOnRecoil);
    // Halfway back is enough here, since at 0.1 s the weapon is just about to turn round.
    EXPECT_LT(weaponAt().z, -0.05f);
    world.run(0.2s);
    EXPECT_FALSE(weapon->weaponOnRecoil);
    EXPECT_TRUE(isNear(weaponAt(), Vec3::zero));
}

// The random kick draws x across its range, y upwards only and z backwards only (and the turn x upwards only), added to
// the recoil pose; in first person while aiming it shrinks by the sway profile's aiming shares.
TEST_F(PresentationWithAHub, ARecoilsRandomKickKeepsToItsRangesAndShrinksWithTheAimSharesInFirstPerson)
{
    const Vec3 range{0.1f, 0.2f, 0.3f};
    const Vec3 turn{10, 20, 30};
    // Both views get the same figures, so a difference between the cases can come only from the
    // view and the aim.
    for (IKWeaponInfo* view : {&*weapon->thirdPersonWeaponInfo, &*weapon->firstPersonWeaponInfo}) {
        view->aimRecoilPosition = pose("Aim Recoil", {0, 0, -0.1f});
        // Aimed or not, the recoil starts from the same pose, which lets one expected value serve
        // all the cases.
        view->walkRecoilPosition = view->aimRecoilPosition;
        view->useExtraRandomRecoil = true;
        view->useExtraRandomRecoilPosition = true;
        view->extraRandomRecoilPosition = range;
        view->useExtraRandomRecoilRotation = true;
        view->extraRandomRecoilRotation = turn;
    }
    // The aiming shares are read from the sway record in use, so it has to be the one changed
    // here.
    weapon->currentSwayInfo = weapon->firstPersonSwayInfo;
    weapon->firstPersonSwayInfo->swayPositionPercentageAiming = 0.5f;
    weapon->firstPersonSwayInfo->swayRotationPercentageAiming = 0.25f;

    struct Case {
        bool thirdPerson, aiming;
        float positionShare, turnShare;
    };
    // Third person keeps the full ranges even while aiming, and so does first person without
    // aiming. Aiming in first person halves the kick, x from 0.1 to 0.05, and quarters the turn, y
    // from 20 to 5.
    for (const Case& c : {Case{true, true, 1, 1}, Case{false, false, 1, 1}, Case{false, true, 0.5f, 0.25f}}) {
        weapon->aiming = c.aiming;
        // Start beyond any possible kick, so that the first one replaces them.
        Vec3 least{1e9f, 1e9f, 1e9f}, most{-1e9f, -1e9f, -1e9f};
        // If the kicks are spread evenly, the chance that 200 of them all miss the outer tenth of
        // x is 0.9 to the power of 200, less than one in a billion. The test can therefore ask for
        // values near the ends of the range.
        for (int shot = 0; shot < 200; shot++) {
            weapon->startRecoil(c.thirdPerson);
            const Vec3 kick = weapon->recoilRandomPosition;
            EXPECT_TRUE(isNear(weapon->weaponPositionTarget, Vec3(0, 0, -0.1f) + kick));
            const Vec3 angles = weapon->recoilRandomRotation;
            EXPECT_TRUE(angles.x <= 0 && angles.x >= -turn.x * c.turnShare);
            EXPECT_LE(Math::abs(angles.y), turn.y * c.turnShare);
            EXPECT_LE(Math::abs(angles.z), turn.z * c.turnShare);
            least = Vec3::min(least, kick);
            most = Vec3::max(most, kick);
        }
        const Vec3 scaled = range * c.positionShare;
        EXPECT_GE(least.x, -scaled.x) << c.thirdPerson << c.aiming;
        // The bounds work in pairs: staying inside the range shows that the share is not too
        // large, and coming beyond 80 percent of it that it is not too small.
        EXPECT_LT(least.x, -scaled.x * 0.8f) << c.thirdPerson << c.aiming;
        EXPECT_GT(most.x, scaled.x * 0.8f) << c.thirdPerson << c.aiming;
        EXPECT_GE(least.y, 0) << c.thirdPerson << c.aiming;
        EXPECT_LE(most.y, scaled.y) << c.thirdPerson << c.aiming;
        EXPECT_GT(most.y, scaled.y * 0.8f) << c.thirdPerson << c.aiming;
        EXPECT_GE(least.z, -scaled.z) << c.thirdPerson << c.aiming;
        EXPECT_LT(least.z, -scaled.z * 0.8f) << c.thirdPerson << c.aiming;
        EXPECT_LE(most.z, 0) << c.thirdPerson << c.aiming;
        // The last shot's kick would otherwise still be running when the next case begins.
        weapon->stopWeaponMovement();
    }
}

// The run pose glides at the run speed; a crouch that the weapon does not ignore, or a first-person animator that walks
// and runs the weapon itself, takes the pose without a move.
TEST_F(PresentationWithAHub, TheRunPoseGlidesAtItsSpeedUnlessACrouchOrTheAnimatorTakesTheWeapon)
{
    // Both views are filled because the test changes from third to first person halfway. At a run
    // speed of 2 the way takes half a second.
    for (IKWeaponInfo* view : {&*weapon->thirdPersonWeaponInfo, &*weapon->firstPersonWeaponInfo}) {
        view->runPosition = pose("Run", {0, 0, 0.5f});
        view->walkPosition = pose("Walk", {0, 0, 0});
        view->runMovementSpeed = 2;
    }
    weapon->weaponTransform->setLocalPosition(Vec3::zero);

    weapon->walkOrRunWeaponPosition(true);
    EXPECT_TRUE(weapon->weaponInRunPosition);
    world.run(0.25s);
    EXPECT_NEAR(weaponAt().z, 0.25f, 0.03f) << "half way after a quarter of a second";
    world.run(0.35s);
    EXPECT_TRUE(isNear(weaponAt(), {0, 0, 0.5f}));
    weapon->walkOrRunWeaponPosition(false);
    world.run(0.6s);
    EXPECT_TRUE(isNear(weaponAt(), Vec3::zero));

    // The crouch counts only because the weapon is told not to ignore it. The pose target is still
    // set, but no move is started towards it.
    hub->playerManager->crouching = true;
    weapon->ignoreCrouchWhileWeaponActive = false;
    weapon->walkOrRunWeaponPosition(true);
    EXPECT_TRUE(isNear(weapon->weaponPositionTarget, {0, 0, 0.5f}));
    world.run(0.6s);
    EXPECT_TRUE(isNear(weaponAt(), Vec3::zero)) << "crouched, the run pose starts no move";
    // Standing again and walking brings the weapon's state back from running, so that the next
    // request is a real change.
    hub->playerManager->crouching = false;
    weapon->walkOrRunWeaponPosition(false);
    world.run(0.6s);

    hub->firstPersonActive = true;
    weapon->useWeaponAnimatorFirstPerson = true;
    ASSERT_FALSE(animator->useWalkRunExtraMovement);
    weapon->walkOrRunWeaponPosition(true);
    // The request has reached the animator, which now shows the run in place of the moved pose.
    EXPECT_TRUE(animator->runCurrentlyActive);
    world.run(0.6s);
    EXPECT_TRUE(isNear(weaponAt(), Vec3::zero)) << "the animator moves the weapon";
    EXPECT_TRUE(world.takeFaults().empty());
}

// A surface sends a first-person weapon carried lowered to its lowered pose when it has one, else to the surface pose;
// a third-person weapon goes to the surface pose and, when the surface is gone, back to its aim pose.
TEST_F(PresentationWithAHub, ASurfaceChoosesTheLoweredSurfaceOrAimPoseByViewAndCarry)
{
    // The poses lie apart and have names, and the test reads the name of the one chosen. Third
    // person also gets the walk pose, so that choosing the aim pose without a surface is a real
    // choice.
    for (IKWeaponInfo* view : {&*weapon->thirdPersonWeaponInfo, &*weapon->firstPersonWeaponInfo}) {
        view->surfaceCollisionPosition = pose("Surface", {0, -0.1f, 0});
        view->aimPosition = pose("Aim", {0, 0, 0.2f});
        view->walkPosition = pose("Walk", {0, 0, 0});
    }
    const Ref<Transform> lowered = pose("Lowered", {0, -0.3f, 0});

    struct Case {
        bool firstPerson, loweredCarry, hasLoweredPose, surface;
        const char* expected;
    };
    // Read by case: the lowered pose needs first person, a lowered carry, a pose to go to and a
    // surface, all at once. Take the pose away and the surface pose stands in; take the surface
    // away and first person returns to its walk pose, third person to its aim pose.
    for (const Case& c : {Case{true, true, true, true, "Lowered"}, Case{true, true, false, true, "Surface"},
                          Case{true, false, true, true, "Surface"}, Case{true, true, true, false, "Walk"},
                          Case{false, true, true, true, "Surface"}, Case{false, false, false, false, "Aim"}}) {
        hub->firstPersonActive = c.firstPerson;
        hub->carryWeaponInLowerPositionActive = c.loweredCarry;
        weapon->firstPersonWeaponInfo->lowerWeaponPosition = c.hasLoweredPose ? lowered : Ref<Transform>();
        weapon->walkOrSurfaceCollision(c.surface);
        EXPECT_EQ(weapon->surfaceDetected, c.surface);
        ASSERT_TRUE(weapon->currentCollisionPositionTransform) << c.expected;
        EXPECT_EQ(weapon->currentCollisionPositionTransform->object()->name(), c.expected);
        // It is enough that a move has started; no time runs in this test, and each choice
        // replaces the move before.
        EXPECT_TRUE(weapon->weaponMovement.isRunning()) << c.expected;
    }
    EXPECT_TRUE(world.takeFaults().empty());
}

// While an action plays, the weapon has to follow the animated hand, so it becomes a child of the
// hand's bone and the hand follows its own follower instead of the grip. The end reverses both and
// glides the weapon to the walk pose, which takes a quarter of a second at a speed of 4.
TEST_F(PresentationWithAHub, AnActionsPauseHangsTheWeaponOnTheHandAndItsEndGivesItBackToItsParent)
{
    const auto right = addGrippingHand(LimbGoal::rightHand, true);
    weapon->thirdPersonWeaponInfo->walkPosition = pose("Walk", {0.5f, 0, 0});
    weapon->thirdPersonWeaponInfo->aimMovementSpeed = 4;
    weapon->carryingWeapon = true;
    // Remembered before the pause, to check that the weapon returns to this parent and is not left
    // on the hand.
    const Ref<Transform> parent = weapon->weaponTransform->parent();

    weapon->enableOrDisableIKOnWeaponsDuringAction(false);
    EXPECT_TRUE(weapon->actionActive);
    EXPECT_EQ(weapon->weaponTransform->parent(), right->handTransform) << "no mount point: the hand bone";
    EXPECT_EQ(right->transformFollowByHand, right->waypointFollower);
    world.run(0.1s);
    // The target weight is at 0, so the grip no longer pulls the hand while the action moves it.
    EXPECT_FLOAT_EQ(right->targetValue, 0);

    weapon->enableOrDisableIKOnWeaponsDuringAction(true);
    EXPECT_FALSE(weapon->actionActive);
    EXPECT_EQ(weapon->weaponTransform->parent(), parent);
    EXPECT_EQ(right->transformFollowByHand, right->position);
    // The hand grips at once rather than blending in, because the weapon has already left the bone
    // and the hand must not lag behind it.
    EXPECT_FLOAT_EQ(right->HandIKWeight, 1);
    EXPECT_TRUE(weapon->moving);
    world.run(0.3s);
    EXPECT_FALSE(weapon->moving);
    EXPECT_TRUE(isNear(weaponAt(), {0.5f, 0, 0}));
    EXPECT_FLOAT_EQ(right->targetValue, 1);
}

// This keep has no fixed length; it waits until the weights of both hands have come down to 0. The
// fixture has nothing that blends the weights, so the test lowers them itself, one after the
// other, and finds the end in the step after the second.
TEST_F(PresentationWithAHub, AKeepIntoTheDrawingHandEndsInTheFirstFrameWithBothHandsLetGo)
{
    const auto left = addGrippingHand(LimbGoal::leftHand, false);
    const auto right = addGrippingHand(LimbGoal::rightHand, true);
    weapon->thirdPersonWeaponInfo->keepPosition = pose("Keep", {0, 0, 0.6f});
    weapon->carryingWeapon = true;
    left->HandIKWeight = right->HandIKWeight = 1;

    weapon->placeWeaponDirectlyOnDrawHand(false);
    EXPECT_FLOAT_EQ(left->targetValue, 0);
    EXPECT_FLOAT_EQ(right->targetValue, 0);
    // The targets are 0 but the weights still stand at 1, so the keep goes on however long it
    // waits.
    world.run(0.2s);
    EXPECT_TRUE(weapon->moving);
    right->HandIKWeight = 0;
    world.step();
    EXPECT_TRUE(weapon->moving);
    left->HandIKWeight = 0;
    world.step();
    EXPECT_FALSE(weapon->moving);
    EXPECT_FALSE(weapon->carryingWeapon);
    // The weapon is put on the keep pose without gliding, as it was in the hand until then.
    EXPECT_TRUE(isNear(weaponAt(), {0, 0, 0.6f}));
}

// The settings are written to the controller by a weapon that leads: a single one or the right of
// a pair. Kept, or drawn in first person, it writes zeros, which takes its own ids back. The left
// weapon of a pair, or a weapon whose hub ignores the settings, writes nothing at all.
TEST_F(PresentationWithAHub, OnlyASingleOrRightWeaponDrawnInThirdPersonAppliesItsAnimatorIdsAndTheHubCanForbidThem)
{
    playerController& controller = *hub->playerManager;
    hub->ignoreNewAnimatorWeaponIDSettings = false;
    weapon->setNewAnimatorWeaponID = true;
    weapon->newAnimatorWeaponID = 3;
    weapon->newAnimatorDualWeaponID = 7;
    weapon->setNewAnimatorCrouchID = true;
    weapon->newAnimatorCrouchID = 2;
    // Opposite to what the hub is given before each case, so that copying these two flags over is
    // visible.
    weapon->ignoreCrouchWhileWeaponActive = false;
    weapon->pivotPointRotationActive = false;

    struct Case {
        const char* name;
        bool ignoredByHub, pair, right, carrying, firstPerson;
        int weaponID;  ///< -1: left as it was
        bool usingNewID;
        int crouchID;
    };
    const Case cases[] = {
        {"single, drawn", false, false, false, true, false, 3, true, 2},
        {"right of a pair, drawn", false, true, true, true, false, 7, true, 2},
        {"left of a pair", false, true, false, true, false, -1, false, -1},
        {"kept", false, false, false, false, false, 0, false, 0},
        {"drawn in first person", false, false, false, true, true, 0, false, 0},
        {"hub ignores the settings", true, false, false, true, false, -1, false, -1},
    };
    for (const Case& c : cases) {
        // A value that no case writes, so -1 afterwards means that the weapon left the controller
        // alone.
        controller.currentWeaponID = controller.currentCrouchID = -1;
        controller.usingNewWeaponID = false;
        hub->ignoreCrouchWhileWeaponActive = hub->pivotPointRotationActiveOnCurrentWeapon = true;
        hub->ignoreNewAnimatorWeaponIDSettings = c.ignoredByHub;
        hub->firstPersonActive = c.firstPerson;
        weapon->usingDualWeapon = c.pair;
        weapon->usingRightHandDualWeapon = c.right;
        weapon->carrying = c.carrying;

        weapon->checkIfSetNewAnimatorWeaponID();
        EXPECT_EQ(controller.currentWeaponID, c.weaponID) << c.name;
        EXPECT_EQ(controller.usingNewWeaponID, c.usingNewID) << c.name;
        EXPECT_EQ(controller.currentCrouchID, c.crouchID) << c.name;
        // The hub's two flags are written in the same cases as the ids: they turn false where an
        // id was written and stay true where none was.
        const bool written = c.weaponID != -1;
        EXPECT_EQ(hub->ignoreCrouchWhileWeaponActive, !written) << c.name;
        EXPECT_EQ(hub->pivotPointRotationActiveOnCurrentWeapon, !written) << c.name;
    }
}

TEST_F(PresentationWithAHub, BeforeADrawTheWeaponJumpsToTheKeepPoseOnlyWhereItsHandRecordAsks)
{
    IKWeaponInfo& view = *weapon->thirdPersonWeaponInfo;
    view.keepPosition = pose("Keep", {0, 0, 0.6f});
    view.rightHandDualWeaopnInfo->keepPosition = pose("Right Keep", {0.3f, 0, 0.6f});
    // Compared later, to show that without a request not even the pose for the draw is chosen.
    const Ref<Transform> before = weapon->currentDrawPositionTransform;

    weapon->checkWeaponSidePosition();
    EXPECT_TRUE(isNear(weaponAt(), Vec3::zero)) << "no hand record asks";
    EXPECT_EQ(weapon->currentDrawPositionTransform, before);

    // A single weapon goes to the view's keep pose when either of its hand records asks.
    view.leftHandDualWeaponInfo->placeWeaponOnKeepPositionSideBeforeDraw = true;
    weapon->checkWeaponSidePosition();
    EXPECT_TRUE(isNear(weaponAt(), {0, 0, 0.6f}));
    EXPECT_EQ(weapon->currentDrawPositionTransform, view.keepPosition);

    // The right weapon of a pair asks its own hand record only, and goes to that record's keep pose.
    weapon->weaponTransform->setLocalPosition(Vec3::zero);
    weapon->usingDualWeapon = true;
    weapon->usingRightHandDualWeapon = true;
    // The left record's request is still standing from before and has no effect on the right
    // weapon, which stays at the origin.
    weapon->checkWeaponSidePosition();
    EXPECT_TRUE(isNear(weaponAt(), Vec3::zero));
    view.rightHandDualWeaopnInfo->placeWeaponOnKeepPositionSideBeforeDraw = true;
    weapon->checkWeaponSidePosition();
    EXPECT_TRUE(isNear(weaponAt(), {0.3f, 0, 0.6f}));
    EXPECT_EQ(weapon->currentDrawPositionTransform, view.rightHandDualWeaopnInfo->keepPosition);
}

// The weapon is marked as carried but is not actually out, so there is nothing to put away and no
// path is prepared. The flags left over from a surface, a run and a blow must still go, or the
// next draw would start with them.
TEST_F(PresentationWithAHub, AKeepOfAWeaponNeitherDrawnNorMovingMovesNothingButStillResetsItsStates)
{
    // With a waypoint at hand, an empty working path shows that the keep stopped before copying
    // it.
    weapon->thirdPersonWeaponInfo->keepPath = {pose("Waypoint", {0, 0, 0.2f})};
    weapon->surfaceDetected = weapon->weaponInRunPosition = weapon->meleeAtacking = true;
    weapon->carrying = true;

    weapon->drawOrKeepWeaponThirdPerson(false);
    EXPECT_FALSE(weapon->carrying);
    EXPECT_FALSE(weapon->moving);
    EXPECT_TRUE(weapon->currentKeepPath.empty());
    EXPECT_FALSE(weapon->surfaceDetected || weapon->weaponInRunPosition || weapon->meleeAtacking);
    world.run(0.3s);
    EXPECT_TRUE(isNear(weaponAt(), Vec3::zero));
}

TEST_F(PresentationWithAHub, AnAimWhileTheHubPausesAimMovementSetsThePoseTargetAndResetsTheStatesButMovesNothing)
{
    IKWeaponInfo& view = *weapon->thirdPersonWeaponInfo;
    view.aimPosition = pose("Aim", {0.1f, 0.2f, 0.3f});
    view.aimMovementSpeed = 4;
    weapon->carrying = weapon->carryingWeapon = true;
    hub->pauseWeaponAimMovementActive = true;
    // Three states that an aim has to end, whether or not the weapon may move.
    weapon->weaponInRunPosition = weapon->playerRunning = weapon->meleeAtacking = true;

    weapon->aimOrDrawWeaponThirdPerson(true);
    EXPECT_TRUE(weapon->aiming);
    EXPECT_EQ(weapon->currentAimPositionTransform, view.aimPosition);
    EXPECT_TRUE(isNear(weapon->weaponPositionTarget, {0.1f, 0.2f, 0.3f}));
    EXPECT_FALSE(weapon->weaponInRunPosition || weapon->playerRunning || weapon->meleeAtacking);
    // Twice the time the glide would need at a speed of 4, so a move that had started would show.
    world.run(0.5s);
    EXPECT_FALSE(weapon->moving);
    EXPECT_TRUE(isNear(weaponAt(), Vec3::zero));

    // Let go, the same aim glides there in about a quarter of a second.
    hub->pauseWeaponAimMovementActive = false;
    weapon->aimOrDrawWeaponThirdPerson(true);
    // The glide sets its progress flags when it runs, so one step goes by before they are checked.
    world.step();
    EXPECT_TRUE(weapon->moving);
    EXPECT_TRUE(weapon->aimingWeaponInProcess);
    world.run(0.4s);
    EXPECT_FALSE(weapon->moving);
    EXPECT_FALSE(weapon->aimingWeaponInProcess);
    EXPECT_TRUE(isNear(weaponAt(), {0.1f, 0.2f, 0.3f}));
}

TEST_F(Presentation, OneHandWieldLetsTheOtherHandGoAndGlidesToTheDrawingSidesWalkPose)
{
    // The right hand draws the weapon and so becomes the one that holds it. The left has no grip
    // transform at all, which is fine for a hand that only lets go.
    const auto right = addHand(LimbGoal::rightHand, true);
    const auto left = addHand(LimbGoal::leftHand, false);
    right->position = createObject("Right Grip")->transform();
    IKWeaponInfo& view = *weapon->thirdPersonWeaponInfo;
    const Ref<Transform> walk = createObject("Right Hand Walk")->transform();
    walk->setLocalPosition({0.3f, 1.1f, 0.5f});
    view.rightHandDualWeaopnInfo->walkPosition = walk;
    view.changeOneOrTwoHandWieldSpeed = 4;

    // Joining a pair comes first, so that the one-hand hold finds the weapon counted as one of
    // two.
    weapon->setUsingDualWeaponState(true);
    weapon->setCurrentWeaponAsOneHandWield();
    EXPECT_EQ(right->transformFollowByHand, right->position);
    EXPECT_TRUE(left->ignoreIKWeight);
    // A hand that has let go counts as in place, since the aim waits for both hands and would
    // otherwise wait for this one for good.
    EXPECT_TRUE(left->handInPositionToAim);
    EXPECT_TRUE(weapon->usingWeaponAsOneHandWield && view.usingWeaponAsOneHandWield);
    EXPECT_TRUE(weapon->usingRightHandDualWeapon && firing->usingRightHandDualWeapon);
    EXPECT_TRUE(view.usedOnRightHand && view.dualWeaponActive);
    EXPECT_FLOAT_EQ(right->targetValue, 1);
    EXPECT_FLOAT_EQ(left->targetValue, 0);

    // The hands settle for 0.2 s before the weapon moves, then it glides there in a quarter of a second.
    world.run(0.15s);
    EXPECT_NE(weapon->currentDrawPositionTransform, walk);
    world.run(0.45s);
    EXPECT_EQ(weapon->currentDrawPositionTransform, walk);
    EXPECT_TRUE(isNear(weapon->weaponTransform->localPosition(), walk->localPosition()));
    EXPECT_FALSE(weapon->moving);
}

// Showing the arms brings up just the mesh on the weapon's own side. Hiding them, or a single
// weapon, leaves both hand meshes off, even where the right-hand flag is still set.
TEST_F(Presentation, TheSingleHandMeshOfAPairIsShownOnlyOnItsOwnSide)
{
    IKWeaponInfo& view = *weapon->firstPersonWeaponInfo;
    const Ref<SceneObject> rightMesh = createObject("Right Hand Mesh");
    const Ref<SceneObject> leftMesh = createObject("Left Hand Mesh");
    view.rightHandDualWeaopnInfo->firstPersonHandMesh = rightMesh;
    view.leftHandDualWeaponInfo->firstPersonHandMesh = leftMesh;

    struct Case {
        bool pair, rightHand, shown, rightActive, leftActive;
    };
    for (const Case& c : {Case{true, true, true, true, false}, Case{true, false, true, false, true},
                          Case{true, true, false, false, false}, Case{false, true, true, false, false}}) {
        weapon->usingDualWeapon = c.pair;
        weapon->usingRightHandDualWeapon = c.rightHand;
        weapon->enableOrDisableFirstPersonArms(c.shown);
        EXPECT_EQ(rightMesh->activeSelf(), c.rightActive) << c.pair << c.rightHand << c.shown;
        EXPECT_EQ(leftMesh->activeSelf(), c.leftActive) << c.pair << c.rightHand << c.shown;
    }
}

// The two values go to left and right by the hand's limb, not by its place in the list. The aim
// needs both hands in place: once the left one is removed, the right alone is not enough.
TEST_F(Presentation, HandTargetsGoByLimbAndBothHandsMustBeInPlaceToAim)
{
    const auto left = addHand(LimbGoal::leftHand, false);
    const auto right = addHand(LimbGoal::rightHand, true);
    // Added without a limb of its own; the value for the left hand is the one it gets.
    auto pairHand = makeShared<IKWeaponsPosition>();
    weapon->thirdPersonWeaponInfo->leftHandDualWeaponInfo->handsInfo.add(pairHand);

    weapon->setHandsIKTargetValue(0.25f, 0.75f);
    weapon->setElbowsIKTargetValue(0.5f, 1);
    EXPECT_FLOAT_EQ(left->targetValue, 0.25f);
    EXPECT_FLOAT_EQ(right->targetValue, 0.75f);
    EXPECT_FLOAT_EQ(right->elbowInfo.targetValue, 1);
    EXPECT_FLOAT_EQ(pairHand->targetValue, 0.25f) << "the hand record's hand is set even for a single weapon";

    left->handInPositionToAim = right->handInPositionToAim = true;
    EXPECT_TRUE(weapon->isWeaponHandsOnPositionToAim());
    weapon->thirdPersonWeaponInfo->handsInfo.removeAt(0);
    EXPECT_FALSE(weapon->isWeaponHandsOnPositionToAim());

    // An entry of another goal is no hand: it does not count, and letting go leaves it alone.
    const auto foot = addHand(LimbGoal::leftFoot, false);
    foot->handInPositionToAim = true;
    foot->HandIKWeight = foot->targetValue = 1;
    EXPECT_FALSE(weapon->isWeaponHandsOnPositionToAim());
    weapon->thirdPersonWeaponInfo->deactivateIKIfNotAiming = true;
    weapon->checkDeactivateIKIfNotAiming();
    EXPECT_FLOAT_EQ(right->targetValue, 0);
    EXPECT_FLOAT_EQ(foot->HandIKWeight, 1);
    EXPECT_FLOAT_EQ(foot->targetValue, 1);
}

TEST_F(Presentation, BackToTwoHandsAsksTheLeftHandRecordWhetherTheWeaponMoves)
{
    // A weapon still configured as a pair reads its hand record's IK rule: the right one while the hands are
    // freed, the left one once the weapon no longer counts as right-handed.
    struct Case {
        bool rightRecordOff, leftRecordOff, secondHandInPlace, moves;
    };
    // Two columns decide alone: the second hand stays in place exactly when the right record is
    // off, and the weapon moves exactly when the left record is not. For example, right off and
    // left on keeps the hand in place and still starts a move.
    for (const Case& c : {Case{false, true, false, false}, Case{true, false, true, true},
                          Case{false, false, false, true}, Case{true, true, true, false}}) {
        // New hands for each case, because the call changes their weights and flags.
        weapon->thirdPersonWeaponInfo->handsInfo.clear();
        const auto second = addHand(LimbGoal::leftHand, false);
        addHand(LimbGoal::rightHand, true);
        second->ignoreIKWeight = true;
        second->handInPositionToAim = true;
        weapon->stopWeaponMovement();
        // Both flags are set again here, as the call takes away the right-handed state that the
        // first question depends on.
        weapon->weaponConfiguredAsDualWeaponPreviously = true;
        weapon->usingRightHandDualWeapon = true;
        weapon->thirdPersonWeaponInfo->rightHandDualWeaopnInfo->deactivateIKIfNotAiming = c.rightRecordOff;
        weapon->thirdPersonWeaponInfo->leftHandDualWeaponInfo->deactivateIKIfNotAiming = c.leftRecordOff;

        weapon->setCurrentWeaponAsTwoHandsWield();
        EXPECT_FALSE(second->ignoreIKWeight);
        EXPECT_EQ(second->handInPositionToAim, c.secondHandInPlace) << c.rightRecordOff << c.leftRecordOff;
        EXPECT_FALSE(weapon->usingRightHandDualWeapon);
        EXPECT_EQ(weapon->weaponMovement.isRunning(), c.moves) << c.rightRecordOff << c.leftRecordOff;

        // Long enough for a move to end. Only the moving cases check the hand's weight, since it
        // is the finished move that puts the second hand back in place.
        world.run(1s);
        EXPECT_FALSE(weapon->weaponMovement.isRunning());
        if (c.moves) {
            EXPECT_TRUE(second->handInPositionToAim);
            EXPECT_FLOAT_EQ(second->targetValue, 1);
        }
    }
}

// The elbows have to be freed even where the view has no place for the hand, since the two steps
// are independent. The mesh is hung under the edit place only when there is one.
TEST_F(Presentation, OpeningTheEditorInThirdPersonLetsTheElbowsGoWithOrWithoutAnEditPlace)
{
    const auto left = addHand(LimbGoal::leftHand, false);
    const auto right = addHand(LimbGoal::rightHand, true);
    IKWeaponInfo& view = *weapon->thirdPersonWeaponInfo;
    view.leftHandMesh = world.build("name: Left Hand");
    const Ref<Transform> editPlace = world.build("{name: Left Hand Edit, position: [0, 0.5, 0]}")->transform();

    for (const bool withPlace : {false, true}) {
        // Set back to 1 for each pass, so that the 0 has to come from this opening of the editor.
        left->elbowInfo.targetValue = right->elbowInfo.targetValue = 1;
        view.leftHandEditPosition = withPlace ? editPlace : nullptr;
        weapon->editingAttachments = true;
        weapon->moveHandForAttachment();
        EXPECT_FLOAT_EQ(left->elbowInfo.targetValue, 0) << withPlace;
        EXPECT_FLOAT_EQ(right->elbowInfo.targetValue, 0) << withPlace;
        EXPECT_EQ(view.leftHandMesh->transform()->parent() == editPlace, withPlace);

        weapon->editingAttachments = false;
        weapon->moveHandForAttachment();
        EXPECT_FLOAT_EQ(left->elbowInfo.targetValue, 1) << withPlace;
        // Lets the hand's way back end before the next pass starts its own.
        world.run(1s);
    }
}

TEST_F(Presentation, TheLeftHandsMoveForTheEditorRunsItsDurationAndASecondAfterArriving)
{
    // The time is the way divided by the speed plus one second: 0.5 / 2 + 1 = 1.25 s. The checks
    // at 0.6 and 1.2 s lie before that, the one at 1.3 s after it.
    IKWeaponInfo& view = *weapon->thirdPersonWeaponInfo;
    view.leftHandMesh = world.build("name: Left Hand");
    view.leftHandEditPosition = world.build("{name: Left Hand Edit, position: [0, 0.5, 0]}")->transform();
    const Ref<Transform> hand = view.leftHandMesh->transform();

    // 0.5 away at 2 a second: a move of a quarter second, then its second of patience.
    view.editAttachmentHandSpeed = 2;
    weapon->editingAttachments = true;
    weapon->moveHandForAttachment();
    world.run(0.6s);
    EXPECT_TRUE(isNear(hand->position(), Vec3(0, 0.5f, 0)));
    EXPECT_TRUE(weapon->handAttachmentRoutine.isRunning()) << "arrived, but its time is not up";
    world.run(0.6s);
    EXPECT_TRUE(weapon->handAttachmentRoutine.isRunning());
    world.run(0.1s);
    EXPECT_FALSE(weapon->handAttachmentRoutine.isRunning());

    // Without a speed the hand is put there at once and the move ends.
    view.editAttachmentHandSpeed = 0;
    weapon->editingAttachments = false;
    weapon->moveHandForAttachment();
    world.step();
    EXPECT_FALSE(weapon->handAttachmentRoutine.isRunning());
}

// The view lets go of the hands when not aiming, so the gun hangs on the right hand's bone. For
// the editor it is given back to its own parent and held by the grip; closing the editor hangs it
// on the bone again and takes the weights of both hands and elbows back to 0.
TEST_F(Presentation, AWeaponHeldInOneHandIsTakenByBothForTheEditorAndGivenBackAfter)
{
    const auto left = addHand(LimbGoal::leftHand, false);
    const auto right = addHand(LimbGoal::rightHand, true);
    // Both hands are fully equipped with grip, follower and bone, because the weapon may pass to
    // and from either of them.
    for (const auto& hand : {left, right}) {
        hand->position = world.build("name: Grip")->transform();
        hand->waypointFollower = world.build("name: Follower")->transform();
        hand->handTransform = world.build("name: Hand Bone")->transform();
        hand->targetValue = hand->elbowInfo.targetValue = 1;
    }
    IKWeaponInfo& view = *weapon->thirdPersonWeaponInfo;
    view.deactivateIKIfNotAiming = true;
    view.editAttachmentPosition = world.build("{name: Edit Pose, position: [0, 0.3, 0.4]}")->transform();
    // Keeps the local pose, so the pose is 0.3 up and 0.4 ahead of the weapon's parent: by 3-4-5,
    // 0.5 away from its origin.
    view.editAttachmentPosition->setParent(weapon->transform(), Keep::localPose);
    const Ref<Transform> gun = weapon->weaponTransform;
    // Puts the gun where it would be when held in one hand without aiming; closing the editor has
    // to return it here.
    gun->setParent(right->handTransform);

    // 0.5 away at 2 a second: a glide planned for a quarter second, which arrives sooner as each frame blends on from
    // where the gun is (0.15 s), and ends on arrival; then the mesh's phase, with no way left to go, runs its 0.5 s
    // of patience in full.
    weapon->enableOrDisableEditAttachment(true);
    EXPECT_TRUE(weapon->editingAttachments);
    EXPECT_TRUE(weapon->moving);
    EXPECT_EQ(right->HandIKWeight, 1);
    EXPECT_EQ(right->transformFollowByHand, right->position);
    EXPECT_EQ(left->HandIKWeight, 0) << "only the drawing hand";
    EXPECT_EQ(gun->parent(), weapon->transform());
    world.step();
    EXPECT_TRUE(weapon->moving);
    world.run(0.4s);
    EXPECT_LT(Vec3::distance(gun->localPosition(), Vec3(0, 0.3f, 0.4f)), 0.01f) << "the gun's glide ends on arrival";
    EXPECT_TRUE(weapon->moving) << "the mesh's phase runs on";
    // About 0.57 s since the opening: the gun's 0.15 s and the mesh's 0.5 s end together only at
    // about 0.65 s, and the next check falls after that.
    world.run(0.15s);
    EXPECT_TRUE(weapon->moving);
    world.run(0.15s);
    EXPECT_FALSE(weapon->moving);

    weapon->enableOrDisableEditAttachment(false);
    EXPECT_FALSE(weapon->editingAttachments);
    EXPECT_EQ(gun->parent(), right->handTransform) << "no mount point: the hand bone";
    EXPECT_EQ(right->transformFollowByHand, right->waypointFollower);
    for (const auto& hand : {left, right}) {
        EXPECT_EQ(hand->targetValue, 0);
        EXPECT_EQ(hand->elbowInfo.targetValue, 0);
    }
    // Closing counts as a movement of the weapon, stamped with the present time.
    EXPECT_FLOAT_EQ(weapon->lastTimeMoved, Time::now());
}

// While the editor is open it moves the left hand itself, so a new grip is only remembered.
// Closing the editor then puts the hand on the foregrip, at its position and without a turn of its
// own.
TEST_F(Presentation, TheSecondGripWaitsForTheEditorToClose)
{
    IKWeaponInfo& third = *weapon->thirdPersonWeaponInfo;
    IKWeaponInfo& first = *weapon->firstPersonWeaponInfo;
    third.leftHandMesh = world.build("name: Left Hand");
    first.leftHandMesh = world.build("name: First Person Left Hand");
    const Ref<Transform> hand = third.leftHandMesh->transform();
    const Ref<Transform> foregrip = world.build("{name: Foregrip, position: [0, -0.1, 0.3]}")->transform();
    // Switches both views at once, although the grip set further down is the third-person one.
    weapon->setUsingSecondPositionHandState(true);
    EXPECT_TRUE(first.usingSecondPositionForHand);

    weapon->editingAttachments = true;
    weapon->setNewSecondPositionHandTransformThirdPerson(foregrip);
    EXPECT_EQ(hand->localPosition(), Vec3::zero);

    weapon->quickEnableOrDisableEditAttachment(false);
    EXPECT_EQ(hand->localPosition(), Vec3(0, -0.1f, 0.3f));
    EXPECT_EQ(hand->localRotation(), Quat::identity);

    // With the second position off, naming the same grip again no longer places the hand there but
    // returns it to its rest on the weapon.
    weapon->setUsingSecondPositionHandState(false);
    weapon->setNewSecondPositionHandTransformThirdPerson(foregrip);
    EXPECT_EQ(hand->localPosition(), Vec3::zero) << "back on the weapon";
}

// The search starts at the weapon's object, a child of the presentation. An attachment system that
// hangs beside it, under the same presentation, must not be picked up, or the weapon would be
// edited through attachments that are not on it.
TEST_F(Presentation, TheAttachmentCheckLooksOnlyUnderTheWeaponObject)
{
    // An attachment system elsewhere under the presentation's object is not the weapon's.
    const Ref<weaponAttachmentSystem> elsewhere = world.add<weaponAttachmentSystem>("Spare Attachments");
    elsewhere->transform()->setParent(weapon->transform());
    weapon->checkIfWeaponAttachmentAssigned();
    EXPECT_FALSE(weapon->weaponUsesAttachment);
    EXPECT_FALSE(weapon->getWeaponAttachmentSystem());
    EXPECT_TRUE(world.logged("No Weapon Attachment found on the weapon " + weapon->getWeaponSystemName()));

    const Ref<weaponAttachmentSystem> own = world.add<weaponAttachmentSystem>("Attachments");
    own->transform()->setParent(weapon->weaponObject->transform());
    // Drops the first answer, so that the second check has to search anew.
    weapon->removeAttachmentSystem();
    weapon->checkIfWeaponAttachmentAssigned();
    EXPECT_TRUE(weapon->weaponUsesAttachment);
    EXPECT_EQ(weapon->getWeaponAttachmentSystem(), own);
    // The link is made in both directions: the attachment system learns which presentation it
    // belongs to.
    EXPECT_EQ(own->IKWeaponManager, weapon);
    EXPECT_TRUE(world.logged("Weapon Attachment found on the weapon " + weapon->getWeaponSystemName()));
}

// The sway needs a look input above 0.2; at exactly 0.2 nothing moves. A turn to the right pushes
// the mesh to the left, hence the negative x. Aiming multiplies by its share, which is 0 by
// default.
TEST_F(Presentation, SwayIgnoresSmallLookInputAndAimingRemovesIt)
{
    weapon->carrying = true;
    weapon->firstPersonSwayInfo->useSway = true;
    weapon->firstPersonSwayInfo->usePositionSway = true;
    // With full-body awareness the first-person record is the one chosen, so the two settings
    // above apply although no hub reports a first-person view.
    weapon->fullBodyAwarenessActive = true;
    weapon->setCurrentSwayInfo(true);
    const Ref<Transform> mesh = weapon->mainWeaponMeshTransform;
    ASSERT_TRUE(mesh);

    auto swayOnce = [&](float look) {
        mesh->resetLocalPose();
        // The arguments begin with look x and y, movement forward and sideways, running, shooting
        // and standing on the ground; the tenth is third person. Third person normally drops the
        // look, but with full-body awareness on and the last flag true the mesh still follows it.
        weapon->setWeaponSway(look, 0, 0, 0, false, false, true, false, false, true, true, true);
        return mesh->localPosition().x;
    };
    EXPECT_FLOAT_EQ(swayOnce(0.2f), 0) << "at the threshold";
    EXPECT_LT(swayOnce(1), 0) << "the mesh lags against a turn";

    weapon->aiming = true;
    EXPECT_FLOAT_EQ(swayOnce(1), 0);
}

// Each case adds a second to the time of the move: 0.3 / 2 + 1 = 1.15 s, checked at 1.1 and 1.2 s,
// and 1 / 2 + 1 = 1.5 s, checked at 1.45 and 1.55 s.
TEST_F(Presentation, TheSwayResetHoldsTheSwayForItsDurationAndASecondAfterTheMeshIsAtRest)
{
    // At 2 a second: a mesh 0.3 out takes 0.15 s, one already at rest counts as 1 out and takes 0.5 s.
    weapon->thirdPersonWeaponInfo->aimMovementSpeed = 2;
    weapon->firstPersonWeaponInfo->aimMovementSpeed = 2;
    const Ref<Transform> mesh = weapon->mainWeaponMeshTransform;
    ASSERT_TRUE(mesh);
    struct Case {
        float offset;
        std::chrono::duration<double> stillHeld, released;
    };
    for (const Case& c : {Case{0.3f, 1.1s, 1.2s}, Case{0, 1.45s, 1.55s}}) {
        SCOPED_TRACE(c.offset);
        mesh->setLocalPosition({c.offset, 0, 0});
        weapon->resetSwayValue();
        world.run(0.5s);
        EXPECT_TRUE(isNear(mesh->localPosition(), Vec3::zero));
        EXPECT_TRUE(weapon->resetingWeaponSwayValue) << "the mesh is at rest, but the duration and its second run on";
        world.run(c.stillHeld - 0.5s);
        EXPECT_TRUE(weapon->resetingWeaponSwayValue);
        world.run(c.released - c.stillHeld);
        EXPECT_FALSE(weapon->resetingWeaponSwayValue);
    }

    // Without a speed the mesh lands at once and the sway is free again.
    weapon->thirdPersonWeaponInfo->aimMovementSpeed = 0;
    weapon->firstPersonWeaponInfo->aimMovementSpeed = 0;
    mesh->setLocalPosition({0.3f, 0, 0});
    weapon->resetSwayValue();
    world.step();
    EXPECT_EQ(mesh->localPosition(), Vec3::zero);
    EXPECT_FALSE(weapon->resetingWeaponSwayValue);
}

// The move lasts 0.5 + 1 = 1.5 s. The mesh is pushed off its pose at 0.8 s, when the move still
// corrects it within one step, and again after about 1.6 s, when it no longer does and the push
// remains.
TEST_F(Presentation, AMeshPoseHoldsTheMeshOnItsPoseForItsDurationAndASecondAfter)
{
    // At 2 a second, a mesh at rest counts as 1 out: a move of 0.5 s, then its second of patience.
    weapon->thirdPersonWeaponInfo->aimMovementSpeed = 2;
    weapon->firstPersonWeaponInfo->aimMovementSpeed = 2;
    const Ref<Transform> mesh = weapon->mainWeaponMeshTransform;
    const Ref<Transform> pose = world.build("{name: Mesh Pose, position: [0.2, 0, 0.1]}")->transform();
    const Vec3 target{0.2f, 0, 0.1f};

    weapon->setWeaponMeshPositionRotation(pose);
    world.run(0.8s);
    EXPECT_TRUE(isNear(mesh->localPosition(), target));
    // Stands in for a sway that moves the mesh away between two steps.
    mesh->setLocalPosition(target + Vec3(0, 0.05f, 0));
    world.step();
    EXPECT_TRUE(isNear(mesh->localPosition(), target)) << "the move still holds the mesh where the sway pushed it from";

    world.run(0.8s);
    EXPECT_FALSE(weapon->swayValueRoutine.isRunning());
    mesh->setLocalPosition(target + Vec3(0, 0.05f, 0));
    world.step();
    EXPECT_TRUE(isNear(mesh->localPosition(), target + Vec3(0, 0.05f, 0))) << "its time is up";
}

TEST_F(Presentation, TheUpdateStopsFiveSecondsAfterTheWeaponIsDeselected)
{
    weapon->setCurrentWeaponState(true);
    weapon->activateWeaponUpdate();
    world.run(6s);
    EXPECT_TRUE(weapon->isWeaponUpdateActive());

    weapon->setCurrentWeaponState(false);
    world.run(4.5s);
    EXPECT_TRUE(weapon->isWeaponUpdateActive());
    world.run(1s);
    EXPECT_FALSE(weapon->isWeaponUpdateActive());
}

TEST_F(Presentation, ADisabledWeaponCannotStartItsUpdateAndARestartSkipsTheFirstStepSetUp)
{
    weapon->setCurrentWeaponState(true);
    world.run(0.2s);
    ASSERT_TRUE(weapon->startInitialized);
    weapon->object()->setActive(false);
    // Deactivating the object also ends its routines, so the flag has to fall with it; left set,
    // it would make a later start believe that the update was already running.
    EXPECT_FALSE(weapon->weaponUpdateActive);
    weapon->activateWeaponUpdate();
    EXPECT_FALSE(weapon->isWeaponUpdateActive());

    weapon->object()->setActive(true);
    // A time that the running game never gives. The set-up in the first step would overwrite it,
    // so its survival shows that the set-up was not repeated.
    weapon->lastTimeWeaponActive = -100;
    weapon->activateWeaponUpdate();
    EXPECT_TRUE(weapon->isWeaponUpdateActive());
    world.run(0.2s);
    EXPECT_FLOAT_EQ(weapon->lastTimeWeaponActive, -100) << "the first step's set-up ran once only";
}

// The steps follow the empty places and the rounds follow the reserve. With 1 loaded and 2 in
// reserve, 4 places give 4 steps but only 2 rounds go in, so it ends at 3. With nothing in reserve
// the 5 steps still play and load none; infinite ammunition fills its one place from a reserve of
// 0.
TEST_F(Presentation, RoundByRoundReloadsStepThroughEveryEmptyPlaceAndLoadWhatTheReserveHolds)
{
    weapon->useWeaponAnimatorFirstPerson = true;
    animator->reloadProjectilesOneByOne = true;
    // Counts the calls of the event. It runs on through all the cases, so each case compares with
    // the count noted before its own reload.
    EventCount steps(animator->eventOnReloadProjectileOneByone);

    // A magazine of 5.
    struct Case {
        int loaded, reserve, expectedSteps, expectedLoaded;
        bool infinite;
    };
    for (const Case& c :
         {Case{2, 20, 3, 5, false}, Case{1, 2, 4, 3, false}, Case{0, 0, 5, 0, false}, Case{4, 0, 1, 5, true}}) {
        firing->weaponSettings.clipSize = c.loaded;
        firing->weaponSettings.remainAmmo = c.reserve;
        firing->weaponSettings.infiniteAmmo = c.infinite;
        const int before = steps();

        animator->setReloadState(true);
        // The longest case takes 0.5 + 4.5 × 5 + 0.5 = 23.5 s, so each reload has ended by then.
        world.run(30s);

        EXPECT_EQ(steps() - before, c.expectedSteps) << c.loaded << " " << c.reserve;
        EXPECT_GE(firing->weaponSettings.remainAmmo, 0);
        EXPECT_EQ(firing->weaponSettings.clipSize, c.expectedLoaded);
        // Half a second to begin, 4.5 s a step and half a second to end: three steps make 14.5 s.
        // The weapon's own reload time is rewritten to match the animation.
        EXPECT_FLOAT_EQ(firing->weaponSettings.reloadTimeFirstPerson, 0.5f + 4.5f * c.expectedSteps + 0.5f);
        EXPECT_FALSE(animator->reloadActive);
    }
}

// A reload outranks the loops: a run requested during it is dropped, not queued, so the animator
// comes out of the reload into idle and does not go back to the walk either. A disabled animator
// refuses the request and says so by returning false.
TEST_F(Presentation, TheAnimatorIgnoresRepeatsAndLoopStatesDuringAReload)
{
    animator->setWalkState(true);
    EXPECT_TRUE(animator->walkCurrentlyActive);
    animator->setReloadState(true);
    animator->setRunState(true);
    EXPECT_FALSE(animator->runCurrentlyActive);

    world.run(5s);
    EXPECT_FALSE(animator->reloadActive);
    EXPECT_TRUE(animator->idleCurrentlyActive);

    animator->weaponAnimatorEnabled = false;
    EXPECT_FALSE(animator->setMeleeAttackState(true));
}

// The shot counts as the last when nothing is in reserve and at most one round is loaded, so 1 and
// 0 loaded both qualify while 2 loaded, or 1 with 3 in reserve, do not. It then lasts 0.05 s
// instead of 0.1.
TEST_F(Presentation, TheLastRoundsShotLastsHalfAsLongAndLeavesTheEmptyIdleOrTheAim)
{
    animator->checkIfNoAmmoRemain = true;
    struct Case {
        int loaded, reserve;
        bool aimed, empties;
    };
    for (const Case& c : {Case{1, 0, false, true}, Case{1, 0, true, true}, Case{0, 0, false, true},
                          Case{2, 0, false, false}, Case{1, 3, false, false}}) {
        SCOPED_TRACE(testing::Message() << c.loaded << " loaded, " << c.reserve << " in reserve"
                                        << (c.aimed ? ", aimed" : ""));
        firing->weaponSettings.clipSize = c.loaded;
        firing->weaponSettings.remainAmmo = c.reserve;
        // The aim goes in before the shot, as the state after the shot depends on it.
        animator->setAimState(c.aimed);
        animator->setShootState(true);
        EXPECT_FALSE(animator->noAmmoActive) << "the last-round state took it";

        world.run(0.07s);  // past half of the 0.1 s shot, short of all of it
        EXPECT_EQ(animator->shootActive, !c.empties);
        // At 0.17 s in all, even the ordinary shot is over.
        world.run(0.1s);
        EXPECT_FALSE(animator->shootActive);
        EXPECT_EQ(animator->aimActive, c.aimed);
        // Aimed, the empty idle waits for the next idle request; otherwise it has just been shown.
        EXPECT_EQ(animator->noAmmoActive, c.aimed && c.empties);
        // An aimed weapon goes back to its aim after the shot, so idle is not reached in that
        // case.
        EXPECT_EQ(animator->idleCurrentlyActive, !c.aimed);
        // The aimed case leaves this waiting, and without clearing it the next case would begin
        // with it set.
        animator->noAmmoActive = false;
    }
}

// The messages appear because printing is switched on, and they spell the state with a capital
// letter, not as 1 or 0.
TEST_F(Presentation, TheAnimatorPrintsEachRequestWithItsStateAsTrueOrFalse)
{
    animator->showDebugPrint = true;
    animator->setWalkState(true);
    animator->setAimState(false);
    animator->setShootState(true);
    for (const char* line : {"Set Walk State True", "Set Aim State False", "Set Shoot State True"})
        EXPECT_TRUE(world.logged(line)) << line;
}

TEST_F(Presentation, EveryListedMeleeBlowCanBeChosenAndItsTimesReplaceTheAnimatorsOwn)
{
    // With the list still empty the choice has to end with no blow at all, and the times then come
    // from the animator itself, 0.4 s for the start.
    animator->useMultipleMeleeAttacks = true;
    animator->setMeleeAttackInfo();
    EXPECT_FALSE(animator->currentWeaponMeleeAttackInfo) << "an empty list chooses none";
    EXPECT_FLOAT_EQ(animator->getMeleeAttackStartDuration(), 0.4f);

    for (float start : {0.1f, 0.2f, 0.3f}) {
        auto blow = makeShared<weaponAnimatorSystem::weaponMeleeAttackInfo>();
        blow->meleeAttackStartDuration = start;
        animator->meleeAttackAnimatorNameList.add(blow);
    }
    std::set<float> chosen;
    // Were the three equally likely, a given one would be missed in all 90 draws with a chance of
    // about one in 10 to the power of 15, so a missing entry points to the choice and not to bad
    // luck.
    for (int draw = 0; draw < 90; ++draw) {
        animator->setMeleeAttackInfo();
        chosen.insert(animator->getMeleeAttackStartDuration());
    }
    // An exact comparison of floats is fine here, because the values are stored and read back
    // without any arithmetic.
    EXPECT_EQ(chosen, (std::set<float>{0.1f, 0.2f, 0.3f})) << "the last entry is chosen too";

    // The blow chosen last has to be forgotten too, or its times would go on standing in for the
    // animator's.
    animator->useMultipleMeleeAttacks = false;
    animator->setMeleeAttackInfo();
    EXPECT_FALSE(animator->currentWeaponMeleeAttackInfo);
    EXPECT_FLOAT_EQ(animator->getMeleeAttackStartDuration(), 0.4f);
}

TEST(PresentationOnAPlayer, ADrawPlayedByAnActionShowsAWeaponHiddenWhileKeptAndEndsDrawn)
{
    TestWorld world;
    // The ground is 1 thick and centred at -0.5, so its top is at height 0, where the player
    // stands.
    world.build("{position: [0, -0.5, 0], components: {BoxCollider: {size: [60, 1, 60]}}}");
    const Ref<playerWeaponsManager> hub = world.spawn<playerWeaponsManager>("tests/armed_player");
    world.run(0.6s);

    const Ref<IKWeaponSystem> pistol = hub->getIKWeaponSystem("Pistol");
    ASSERT_TRUE(pistol);
    // These checks make sure of the starting point: third person, and a weapon that is hidden
    // because it is kept. If the player template changed, they would fail before the test could
    // pass for the wrong reason.
    ASSERT_FALSE(hub->firstPersonActive);
    ASSERT_TRUE(pistol->hideWeaponIfKeptInThirdPerson);
    const Ref<SceneObject> mesh = pistol->weaponSystemManager->weaponSettings.weaponMesh;
    ASSERT_TRUE(mesh);
    ASSERT_FALSE(mesh->activeSelf()) << "kept on the body, hidden";

    pistol->thirdPersonWeaponInfo->useDrawKeepWeaponAnimation = true;
    // The action brings the weapon to the hand after one second. At about 0.9 s the draw is still
    // under way and not yet carrying; at about 1.2 s it is finished.
    pistol->thirdPersonWeaponInfo->delayToPlaceWeaponOnHandOnDrawAnimation = 1;
    ASSERT_TRUE(pistol->isUseDrawKeepWeaponAnimationActive());
    pistol->drawOrKeepWeaponThirdPerson(true);
    world.step();
    EXPECT_TRUE(pistol->moving);
    // Shown in the first frame of the draw and not when the hand takes it, since the action
    // already plays with the weapon in sight.
    EXPECT_TRUE(mesh->activeSelf());

    // The weapon goes into the hand at the action's delay, and the draw then ends drawn.
    world.run(0.9s);
    EXPECT_TRUE(pistol->moving);
    EXPECT_FALSE(pistol->carryingWeapon);
    world.run(0.3s);
    EXPECT_FALSE(pistol->moving);
    EXPECT_TRUE(pistol->carryingWeapon);
}

// All eight combinations are tried, and just one of them blocks the shot: a surface, a
// third-person aim and no full-body awareness.
TEST_F(Presentation, OnlyASurfaceBeforeAGunAimedInThirdPersonWithoutFullBodyAwarenessStopsItsShots)
{
    for (const bool surface : {false, true})
        for (const bool aimedThirdPerson : {false, true})
            for (const bool fullBody : {false, true}) {
                weapon->surfaceDetected = surface;
                firing->aimingInThirdPerson = aimedThirdPerson;
                weapon->fullBodyAwarenessActive = fullBody;
                EXPECT_EQ(weapon->weaponCanFire(), !(surface && aimedThirdPerson && !fullBody))
                    << surface << aimedThirdPerson << fullBody;
            }
}

// The view's record says let go and the left hand's says hold on, so the answer tells which one
// was asked. A pair, a pair being dissolved and a weapon set up as one before all go by the hand
// record; under full-body awareness the arms hold on as well.
TEST_F(Presentation, TheArmsLetGoWhenNotAimingAsTheHandRecordOfAPairOrTheViewRecordSays)
{
    struct Case {
        bool dual, disabling, dualPreviously, fullBody;
        bool expected;
    };
    // The view record lets go; the hand record of the left hand holds on.
    const Case cases[] = {
        {false, false, false, false, true}, {true, false, false, false, false}, {false, true, false, false, false},
        {false, false, true, false, false}, {false, false, false, true, false},
    };
    weapon->thirdPersonWeaponInfo->deactivateIKIfNotAiming = true;
    weapon->thirdPersonWeaponInfo->leftHandDualWeaponInfo->deactivateIKIfNotAiming = false;
    // Makes the left record the one that is asked.
    weapon->usingRightHandDualWeapon = false;
    for (const Case& c : cases) {
        weapon->usingDualWeapon = c.dual;
        weapon->disablingDualWeapon = c.disabling;
        weapon->weaponConfiguredAsDualWeaponPreviously = c.dualPreviously;
        weapon->fullBodyAwarenessActive = c.fullBody;
        EXPECT_EQ(weapon->isDeactivateIKIfNotAimingActive(), c.expected)
            << c.dual << c.disabling << c.dualPreviously << c.fullBody;
        // The second question has to agree with the first in each case, as callers may use either.
        EXPECT_EQ(weapon->checkIfDeactivateIKIfNotAimingActive(), c.expected)
            << c.dual << c.disabling << c.dualPreviously << c.fullBody;
    }
}

// The argument chooses between walk, true, and run, false; the view chooses the pair of records.
// Without a hub the weapon counts as being in third person.
TEST_F(Presentation, TheSwayInUseIsTheViewsWalkOrRunRecordAndOnlyOneThatSwaysReplacesIt)
{
    for (const auto& record : {weapon->firstPersonSwayInfo, weapon->runFirstPersonSwayInfo, weapon->thirdPersonSwayInfo,
                               weapon->runThirdPersonSwayInfo})
        record->useSway = true;
    weapon->setCurrentSwayInfo(false);
    EXPECT_EQ(weapon->currentSwayInfo, weapon->runThirdPersonSwayInfo) << "no hub: third person";
    weapon->setCurrentSwayInfo(true);
    EXPECT_EQ(weapon->currentSwayInfo, weapon->thirdPersonSwayInfo);

    // Full-body awareness sways as first person does.
    weapon->fullBodyAwarenessActive = true;
    weapon->setCurrentSwayInfo(false);
    EXPECT_EQ(weapon->currentSwayInfo, weapon->runFirstPersonSwayInfo);
    // The walk record no longer sways, so the sway is reported as off, but the run record taken
    // before stays in place and the weapon is never left without one.
    weapon->firstPersonSwayInfo->useSway = false;
    weapon->setCurrentSwayInfo(true);
    EXPECT_FALSE(weapon->currentlyUsingSway);
    EXPECT_EQ(weapon->currentSwayInfo, weapon->runFirstPersonSwayInfo) << "a record that does not sway is not taken";
}

// Arms switched by their renderers leave the arms object active; a pair hides the arms either way.
TEST_F(Presentation, ArmsSwitchedByTheirRenderersStayActiveAndAPairHidesThem)
{
    const Ref<SceneObject> arms = createObject("Arms");
    weapon->firstPersonArms = arms;
    weapon->firstPersonArmsMesh = arms->addComponent<SkinnedMeshRenderer>();
    weapon->extraFirstPersonArmsMeshes.add(createObject("Sleeves")->addComponent<SkinnedMeshRenderer>());

    struct Case {
        bool onlyMeshes, pair, shown, objectActive, meshesOn;
    };
    // The first flag decides what is switched. With it, the object stays active and the renderers
    // go off unless the arms are shown for a single weapon; without it, the object is switched by
    // the same rule and the renderers stay on.
    for (const Case& c : {Case{true, false, false, true, false}, Case{true, false, true, true, true},
                          Case{true, true, true, true, false}, Case{false, false, false, false, true},
                          Case{false, false, true, true, true}, Case{false, true, true, false, true}}) {
        weapon->disableOnlyFirstPersonArmsMesh = c.onlyMeshes;
        weapon->usingDualWeapon = c.pair;
        // Everything is switched on before each call, so whatever is off afterwards was switched
        // off by it.
        arms->setActive(true);
        weapon->firstPersonArmsMesh->setEnabled(true);
        weapon->extraFirstPersonArmsMeshes[0]->setEnabled(true);

        weapon->enableOrDisableFirstPersonArms(c.shown);
        EXPECT_EQ(arms->activeSelf(), c.objectActive) << c.onlyMeshes << c.pair << c.shown;
        EXPECT_EQ(weapon->firstPersonArmsMesh->enabled(), c.meshesOn) << c.onlyMeshes << c.pair << c.shown;
        EXPECT_EQ(weapon->extraFirstPersonArmsMeshes[0]->enabled(), c.meshesOn) << c.onlyMeshes << c.pair << c.shown;
    }
}

// Each case names an input and the point that it leads the mesh to. A full turn gives x = -0.02;
// running at twice the amount would give -0.04 but is held at the limit of 0.03. Walking
// multiplies each axis by its own extra: sideways -1 × 0.1, ahead 1 × 0.2.
TEST_F(Presentation, OneSwayStepLeadsTheMeshByItsProfilesFigures)
{
    struct Input {
        float mouseX = 0, mouseY = 0, vertical = 0, horizontal = 0;
        bool running = false, shooting = false, thirdPerson = false;
    };
    struct Case {
        const char* what;
        // Changes a fresh profile for this case, so a case states only what differs from the
        // defaults.
        std::function<void(weaponSwayInfo&)> profile;
        Input input;
        Vec3 target;  ///< Where the step leads the mesh; one step of 0.02 s at rate 2 covers 0.04 of the way.
    };
    const Case cases[] = {
        {"a full turn to the right", [](weaponSwayInfo&) {}, {.mouseX = 1}, {-0.02f, 0, 0}},
        {"a turn beyond full counts as full", [](weaponSwayInfo&) {}, {.mouseX = 3}, {-0.02f, 0, 0}},
        {"a full look down", [](weaponSwayInfo&) {}, {.mouseY = -1}, {0, 0.03f, 0}},
        {"running doubles the shift up to its limit",
         [](weaponSwayInfo& p) { p.swayPositionRunningMultiplier = 2; },
         {.mouseX = 1, .running = true},
         {-0.03f, 0, 0}},
        {"walking ahead and to the left",
         [](weaponSwayInfo& p) {
             p.movingExtraPosition = {0.1f, 0, 0.2f};
         },
         {.vertical = 1, .horizontal = -1},
         {-0.1f, 0, 0.2f}},
        {"third person keeps only the forward movement",
         [](weaponSwayInfo& p) {
             p.movingExtraPosition = {0.1f, 0, 0.2f};
         },
         {.mouseX = 1, .mouseY = 1, .vertical = 1, .horizontal = -1, .thirdPerson = true},
         {0, 0, 0.2f}},
        {"the final clamp",
         [](weaponSwayInfo& p) {
             // The clamp is applied at the very end and can also push: x goes from -0.02 to -0.01,
             // while y, which is 0, is lifted to 0.02 because the vertical range begins there.
             p.useSwayPositionClamp = true;
             p.swayPositionHorizontalClamp = {-0.01f, 0.01f};
             p.swayPositionVerticalClamp = {0.02f, 0.05f};
         },
         {.mouseX = 1},
         {-0.01f, 0.02f, 0}},
    };

    weapon->carrying = true;
    const Ref<Transform> mesh = weapon->mainWeaponMeshTransform;
    for (const Case& c : cases) {
        weaponSwayInfo& profile = *weapon->firstPersonSwayInfo;
        // Assigned through the reference, so the record itself changes and the weapon, which
        // shares it, sees the new figures.
        profile = weaponSwayInfo{.useSway = true, .usePositionSway = true};
        c.profile(profile);
        weapon->currentSwayInfo = weapon->firstPersonSwayInfo;
        weapon->currentlyUsingSway = true;
        // The mesh starts from rest each time; the step covers a share of the remaining way, so a
        // leftover offset would change the result.
        mesh->resetLocalPose();
        const Input& in = c.input;
        weapon->setWeaponSway(in.mouseX, in.mouseY, in.vertical, in.horizontal, in.running, in.shooting, true, false,
                              false, in.thirdPerson, true, false);
        EXPECT_EQ(weapon->swayPosition, c.target) << c.what;
        // For the full turn this is -0.02 × 0.04 = -0.0008.
        EXPECT_EQ(mesh->localPosition(), c.target * 0.04f) << c.what;
    }
}

// The look drives one part of the turn and the movement another. Looking up by 0.5 gives x = 10
// and turning by 1 gives z = 30; moving 0.5 ahead and 0.25 sideways gives 7.5 and 2.5. Shooting
// removes the part from the movement and keeps that from the look.
TEST_F(Presentation, TheSwayTurnsWithTheLookAndTiltsWithTheMovementButNotWhileShooting)
{
    weapon->carrying = true;
    weaponSwayInfo& profile = *weapon->firstPersonSwayInfo;
    profile = weaponSwayInfo{.useSway = true, .useRotationSway = true, .useBobRotation = true};
    weapon->currentSwayInfo = weapon->firstPersonSwayInfo;
    weapon->currentlyUsingSway = true;
    auto turn = [&](float mouseX, float mouseY, float vertical, float horizontal, bool shooting) {
        weapon->setWeaponSway(mouseX, mouseY, vertical, horizontal, false, shooting, true, false, false, false, true,
                              false);
        return weapon->swayRotation;
    };

    EXPECT_EQ(turn(1, 0.5f, 0, 0, false), Vec3(10, 0, 30));
    EXPECT_EQ(turn(0, 0, 0.5f, 0.25f, false), Vec3(7.5f, 0, 2.5f));
    EXPECT_EQ(turn(1, 0, 0.5f, 0.25f, true), Vec3(0, 0, 30)) << "a shot flattens the tilt only";

    profile.useInputMultiplierForBobRotation = true;
    // The input is the sum of both movements, 0.5 + 0.25 = 0.75: 7.5 × 0.75 = 5.625 and 2.5 × 0.75
    // = 1.875.
    EXPECT_EQ(turn(0, 0, 0.5f, 0.25f, false), Vec3(5.625f, 0, 1.875f)) << "scaled by 0.75 of input";

    profile.useSwayRotationClamp = true;
    // Without the clamp the turn would be 30 about z; it is cut to 15. The 20 about x from the
    // full look up is within its range.
    EXPECT_EQ(turn(1, 1, 0, 0, false), Vec3(20, 0, 15));
    EXPECT_EQ(weapon->swayTargetRotation, Quat::euler(20, 0, 15));

    weapon->aiming = true;
    EXPECT_EQ(turn(1, 1, 1, 1, false), Vec3::zero) << "the aiming shares are 0";
}

// Idle motion takes over the sway three seconds (the default) after the last input, on the ground, and not while a
// device is in use; the next input ends it.
TEST_F(Presentation, IdleMotionBeginsThreeSecondsAfterTheLastInputOnTheGroundOnly)
{
    weapon->carrying = true;
    weaponSwayInfo& profile = *weapon->firstPersonSwayInfo;
    profile = weaponSwayInfo{.useSway = true, .usePositionSway = true};
    weapon->currentSwayInfo = weapon->firstPersonSwayInfo;
    weapon->currentlyUsingSway = true;
    weapon->useWeaponIdle = true;
    weapon->idlePositionAmount = {0.01f, 0.02f, 0};
    weapon->idleSpeed = {1, 2, 0};
    // Takes one sway step with no look input, so only movement, ground and device can start or end
    // the idle motion.
    auto step = [&](float vertical, bool onGround, bool usingDevice) {
        weapon->setWeaponSway(0, 0, vertical, 0, false, false, onGround, false, usingDevice, false, true, false);
        return weapon->idleActive;
    };

    world.run(0.5s);
    // This input sets the clock from which the three seconds are counted.
    EXPECT_FALSE(step(1, true, false));
    EXPECT_TRUE(weapon->playerMoving);
    world.run(2.9s);
    EXPECT_FALSE(step(0, true, false)) << "before three seconds";
    EXPECT_FALSE(weapon->playerMoving);
    // Now 3.1 s after the last input. The device alone holds the idle motion back, and it begins
    // in the very next call, so using a device does not restart the count.
    world.run(0.2s);
    EXPECT_FALSE(step(0, true, true)) << "using a device";
    ASSERT_TRUE(step(0, true, false));
    // No time passes between the step and this line, so it is the same time that the idle motion
    // was computed from.
    const float t = Time::now();
    // Each axis swings by its amount at its own speed: x by 0.01 at 1, y by 0.02 at 2, and z not
    // at all.
    EXPECT_TRUE(isNear(weapon->swayPosition, Vec3(0.01f * std::sin(t), 0.02f * std::sin(2 * t), 0)));
    EXPECT_FALSE(step(0.5f, true, false)) << "the next input ends it";

    // In the air counts as moving: the three seconds start again from there.
    world.run(3.1s);
    ASSERT_TRUE(step(0, true, false));
    EXPECT_FALSE(step(0, false, false)) << "in the air";
    world.run(2.9s);
    EXPECT_FALSE(step(0, true, false));
    world.run(0.2s);
    EXPECT_TRUE(step(0, true, false));
}

// The bob depends on the game time alone and not on how long the weapon has been moving, so the
// test can work out the same sines. Half the input halves the bob only when the multiplier is on,
// and in the air there is none.
TEST_F(Presentation, TheBobFollowsTheGameTimesSinesOnlyWithMovementOnTheGround)
{
    weapon->carrying = true;
    weaponSwayInfo& profile = *weapon->firstPersonSwayInfo;
    profile = weaponSwayInfo{.useSway = true, .useBobPosition = true};
    weapon->currentSwayInfo = weapon->firstPersonSwayInfo;
    weapon->currentlyUsingSway = true;
    // Moves the time off 0, where all three sines would vanish and any amount would pass.
    world.run(0.37s);

    const float t = Time::now();
    const Vec3 bob{0.01f * std::sin(5 * t), 0.05f * std::sin(10 * t), 0.05f * std::sin(3 * t)};
    weapon->setWeaponSway(0, 0, 1, 0, false, false, true, false, false, false, true, false);
    EXPECT_EQ(weapon->mainSwayTargetPosition, bob);

    profile.useInputMultiplierForBobPosition = true;
    weapon->setWeaponSway(0, 0, 0.5f, 0, false, false, true, false, false, false, true, false);
    EXPECT_EQ(weapon->mainSwayTargetPosition, bob * 0.5f);

    weapon->setWeaponSway(0, 0, 1, 0, false, false, false, false, false, false, true, false);
    EXPECT_EQ(weapon->mainSwayTargetPosition, Vec3::zero) << "in the air";
}

namespace {

/// The armed player with the rifle drawn in the view asked for; in third person also aimed.
class PresentationOfTheRifle : public testing::Test {
protected:
    // Runs the real sequence of the game: ground, player, view, selection, draw and, in third
    // person, the aim. It is a method and not part of the constructor because the view has to be
    // known before the weapon is drawn; each test calls it first.
    void drawRifle(bool firstPerson)
    {
        // Has to exist before the player does, or he would fall while he settles.
        world.build("{position: [0, -0.5, 0], components: {BoxCollider: {size: [60, 1, 60]}}}");
        hub = world.spawn<playerWeaponsManager>("tests/armed_player");
        world.run(0.6s);
        if (firstPerson) {
            hub->playerCameraManager->changeCameraToThirdOrFirstView(true);
            world.run(1s);
        }
        rifle = hub->getIKWeaponSystem("Rifle");
        hub->selectWeaponByName("Rifle", false);
        world.run(0.3s);
        hub->inputDrawWeapon();
        // Waits for the draw to finish instead of for a fixed time, but gives up after three
        // seconds.
        world.runUntil([&] { return hub->isPlayerCarringWeapon() && !hub->currentWeaponIsMoving(); }, 3s);
        if (!firstPerson) {
            hub->setAimWeaponState(true);
            world.run(1.2s);
        }
    }

    /// A box across the surface ray of the view's record, halfway along it, on that layer.
    Ref<SceneObject> boxOnTheSurfaceRay(const IKWeaponInfo& view, bool trigger, std::string_view layer = "Default")
    {
        const Ref<Transform> origin = view.surfaceCollisionRayPosition;
        // On a ray 1 long, for example, the box stands 0.5 from the origin. The pose is read at
        // the moment of the call, so the rifle has to be in its final pose already.
        const Vec3 at = origin->position() + origin->forward() * (view.collisionRayDistance * 0.5f);
        // Doubled braces are how fmt writes a single one. The box is 0.05 thin and 0.6 wide and is
        // not turned to match the ray, which allows for a ray that is slightly off its axis.
        return world.build(fmt::format("{{position: [{}, {}, {}], layer: {}, components: {{BoxCollider: {{size: [0.6, "
                                       "0.6, 0.05], isTrigger: {}}}}}}}",
                                       at.x, at.y, at.z, layer, trigger));
    }

    TestWorld world;
    Ref<playerWeaponsManager> hub;
    Ref<IKWeaponSystem> rifle;
};

}

// A trigger is a zone and not an obstacle, so the ray has to pass through it. The solid box at the
// same kind of place then shows that the ray does look there, which keeps the first half from
// passing for lack of a ray.
TEST_F(PresentationOfTheRifle, AThirdPersonSurfaceRayThatMeetsOnlyATriggerLeavesThePoseAsItIs)
{
    drawRifle(false);
    // In third person the surface check concerns an aimed weapon, so the aim has to be up before
    // the box means anything.
    ASSERT_TRUE(rifle->weaponSystemManager->aimingInThirdPerson);
    ASSERT_FALSE(rifle->surfaceDetected);
    const Ref<SceneObject> trigger = boxOnTheSurfaceRay(*rifle->thirdPersonWeaponInfo, true);
    world.run(0.5s);
    EXPECT_FALSE(rifle->surfaceDetected);
    // Taken away first, so that the solid box is the only thing on the ray.
    destroy(trigger);
    boxOnTheSurfaceRay(*rifle->thirdPersonWeaponInfo, false);
    world.run(0.5s);
    EXPECT_TRUE(rifle->surfaceDetected);
    EXPECT_FALSE(rifle->weaponCanFire());
}

// A man in front of the muzzle is no wall: a gunman fires into the brawler in his face, a player into the raider who
// walked up to him, whether the ray meets the man's capsule or a bone of his ragdoll.
TEST_F(PresentationOfTheRifle, AManInFrontOfTheMuzzleIsNoWallAndTheRifleStillFires)
{
    drawRifle(false);
    for (const std::string_view layer : {"npc", "ragdoll"}) {
        SCOPED_TRACE(layer);
        // The boxes are solid, unlike the trigger above; it is the layer that keeps them from
        // counting as a surface.
        const Ref<SceneObject> man = boxOnTheSurfaceRay(*rifle->thirdPersonWeaponInfo, false, layer);
        world.run(0.5s);
        EXPECT_FALSE(rifle->surfaceDetected);
        EXPECT_TRUE(rifle->weaponCanFire());
        destroy(man);
    }
}

TEST_F(PresentationOfTheRifle, WithFullBodyAwarenessTheSurfaceCheckWaitsOutTheShotAndNeedsTheAim)
{
    drawRifle(false);
    rifle->fullBodyAwarenessActive = true;
    boxOnTheSurfaceRay(*rifle->thirdPersonWeaponInfo, false);
    // Marks the present as the time of the last shot without firing, so the 0.4 s can be measured
    // exactly: 0.3 is inside, 0.5 outside.
    hub->setLastTimeFired();
    world.run(0.3s);
    EXPECT_FALSE(rifle->surfaceDetected) << "within 0.4 s of the shot";
    world.run(0.2s);
    EXPECT_TRUE(rifle->surfaceDetected);
    EXPECT_TRUE(rifle->weaponCanFire()) << "full-body awareness fires all the same";
}

TEST_F(PresentationOfTheRifle, InFirstPersonTheLoweredCarryCountsAsASurfaceWithoutARay)
{
    drawRifle(true);
    ASSERT_TRUE(rifle->weaponSystemManager->carryingWeaponInFirstPerson);
    world.run(0.5s);
    ASSERT_FALSE(rifle->surfaceDetected);
    // No box is built in this test, so the surface can come only from the lowered carry, and it
    // has to go when the carry ends.
    hub->setCarryWeaponInLowerPositionActiveState(true);
    world.run(0.5s);
    EXPECT_TRUE(rifle->surfaceDetected);
    hub->setCarryWeaponInLowerPositionActiveState(false);
    world.run(0.5s);
    EXPECT_FALSE(rifle->surfaceDetected);
    EXPECT_TRUE(world.takeFaults().empty());
}

// One data asset serves all the copies as a clipboard. It remembers the id of the weapon that
// filled it: a paste is refused when the ids differ, while a copy from another weapon empties it
// and takes over the id.
TEST(WeaponTransformTemplates, PosesTravelBetweenCopiesOfOneWeaponOnly)
{
    TestWorld world;
    const auto data = Assets::create<weaponTransformData>();
    // Makes a layout with one named list whose transforms stand at (0, 1, 0), (1, 1, 0) and so on,
    // so a pasted position shows which entry it came from.
    auto makeCopy = [&](int id, int transforms) {
        const auto layout = world.add<weaponTransformInfoSystem>("Copy");
        layout->weaponID = id;
        layout->mainWeaponTransformData = data;
        auto list = makeShared<weaponTransformInfoSystem::weaponsTransformInfo>();
        list->Name = "Hold Positions";
        for (int index = 0; index < transforms; ++index) {
            const auto child = createObject("Position " + toText(index))->transform();
            child->setParent(layout->transform());
            child->setLocalPosition({float(index), 1, 0});
            list->objectTransformInfoList.add(child);
        }
        layout->weaponsTransformInfoList.add(list);
        return layout;
    };

    const auto source = makeCopy(3, 6);
    source->copyTransformValuesToBuffer();
    source->copyTransformValuesToBuffer();
    ASSERT_EQ(data->objectsTransformInfoList.size(), 1) << "a second copy replaces the list of the same name";
    EXPECT_EQ(data->objectsTransformInfoList[0]->objectTransformInfoList.size(), 6);

    // Fewer transforms than were stored: the paste handles the four that exist and ignores the
    // last two of the six.
    const auto shorter = makeCopy(3, 4);
    // Cleared first, since the copy was built with the same positions and the paste would
    // otherwise change nothing visible.
    for (const Ref<Transform>& target : shorter->weaponsTransformInfoList[0]->objectTransformInfoList)
        target->setLocalPosition(Vec3::zero);
    shorter->pasteTransformValuesToBuffer();
    EXPECT_EQ(shorter->numberOfElements, 4);
    EXPECT_TRUE(isNear(shorter->weaponsTransformInfoList[0]->objectTransformInfoList[3]->localPosition(), {3, 1, 0}));

    const auto other = makeCopy(2, 2);
    // The refused paste has to leave this at zero; the stored value for the entry would be (1, 1,
    // 0).
    other->weaponsTransformInfoList[0]->objectTransformInfoList[1]->setLocalPosition(Vec3::zero);
    other->pasteTransformValuesToBuffer();
    EXPECT_TRUE(world.logged("You are trying to use the stored positions from another weapon"));
    EXPECT_TRUE(isNear(other->weaponsTransformInfoList[0]->objectTransformInfoList[1]->localPosition(), Vec3::zero));

    other->copyTransformValuesToBuffer();
    EXPECT_EQ(data->weaponID, 2);
    // Two entries and not six: the list of the earlier weapon has the same name, and none of its
    // entries may be left.
    EXPECT_EQ(data->objectsTransformInfoList[0]->objectTransformInfoList.size(), 2) << "another weapon's copy clears";
}

TEST(WeaponTransformTemplates, ANewListTakesTheActiveTransformsUnderItsParentAndIsNamedAfterItWhenUnnamed)
{
    TestWorld world;
    const auto layout = world.build<weaponTransformInfoSystem>(R"(
        name: Rifle
        components:
          weaponTransformInfoSystem: {}
        children:
          Hold Positions:
            children:
              Hip: {children: {Hip Hand: {}}}
              Stowed: {active: false}
              Aim: {}
    )");
    layout->newListToAddParent = layout->transform()->find("Hold Positions");
    layout->addNewList();
    EXPECT_TRUE(world.logged("No name for the list used, using the name of the parent, called Hold Positions"));
    ASSERT_EQ(layout->weaponsTransformInfoList.size(), 1);
    std::vector<std::string> names;
    for (const Ref<Transform>& entry : layout->weaponsTransformInfoList[0]->objectTransformInfoList)
        names.push_back(entry->object()->name());
    // The inactive "Stowed" is skipped and a child follows directly after its own parent.
    EXPECT_EQ(names, (std::vector<std::string>{"Hip", "Hip Hand", "Aim"})) << "depth first, the parent left out";
    // Both inputs are cleared after a success, so the parent has to be set again for the next
    // list.
    EXPECT_TRUE(layout->newListToAddName.empty());
    EXPECT_FALSE(layout->newListToAddParent);

    // Again without a name, so it would take the name of the parent, which is in use by now; the
    // list is refused instead of being doubled.
    layout->newListToAddParent = layout->transform()->find("Hold Positions");
    layout->addNewList();
    EXPECT_TRUE(world.logged("WARNING: A list called 'Hold Positions' already exists! Configure a new list name and "
                             "set a parent to get the child transform data."));
    layout->newListToAddParent = nullptr;
    layout->addNewList();
    EXPECT_TRUE(
        world.logged("WARNING: Please, configure a list name and set a parent to get it's child transform data."));
    // Neither of the two refused requests has left anything behind.
    EXPECT_EQ(layout->weaponsTransformInfoList.size(), 1);
}

TEST_F(Presentation, AFirearmAnswersAsOneAndItsDurabilityRequestsReachOnlyAWeaponThatWears)
{
    EXPECT_TRUE(weapon->isFireWeapon());
    EXPECT_FALSE(weapon->isMeleeWeapon());
    EXPECT_EQ(weapon->getWeaponName(), "Rifle");

    // The component is there and linked, with 4 of 10 left, but the weapon does not yet count as
    // one that wears. Until the switch is on, the amount is reported as -1 and a repair does
    // nothing.
    const auto durability = firing->object()->addComponent<durabilityInfo>();
    durability->maxDurabilityAmount = 10;
    durability->initializeDurabilityValue(4);
    firing->mainDurabilityInfo = durability;
    weapon->repairObjectFully();
    EXPECT_FLOAT_EQ(weapon->getDurabilityAmount(), -1) << "without durability";
    EXPECT_FLOAT_EQ(durability->durabilityAmount, 4) << "the repair is ignored";

    firing->useObjectDurability = true;
    EXPECT_FLOAT_EQ(weapon->getDurabilityAmount(), 4);
    weapon->repairObjectFully();
    EXPECT_FLOAT_EQ(weapon->getDurabilityAmount(), 10);

    // Clearing the current-weapon state also lets the hands hold the weapon again.
    weapon->currentWeapon = true;
    weapon->IKPausedOnHandsActive = true;
    // Moves the clock on, so that the time noted by the deselection cannot be mistaken for an
    // earlier one.
    world.run(0.5s);
    weapon->setCurrentWeaponState(false);
    EXPECT_FALSE(weapon->IKPausedOnHandsActive);
    EXPECT_FLOAT_EQ(weapon->lastTimeWeaponActive, Time::now());
}

namespace {

/// A blow in third person from the character's chest along its forward axis, with a crate before it to strike.
class PresentationBlow : public PresentationWithAHub {
protected:
    // The blow starts at (0, 1, 0) and reaches 2 ahead with a radius of 0.5, while the crate's
    // near face is at z = 1.4, so it hits. The character supplies the direction and the hub
    // fixture the rest of the weapon. Everything is applied by a direct call, without playing an
    // attack.
    PresentationBlow()
    {
        character = world.build("{name: Shooter, position: [0, 0, 0]}");
        weapon->player = character;
        weapon->layer = LayerMask::all();
        IKWeaponInfo& view = *weapon->thirdPersonWeaponInfo;
        view.meleeAttackRaycastPosition = createObject("Blow Ray")->transform();
        view.meleeAttackRaycastPosition->setPosition({0, 1, 0});
        view.meleeAttackRaycastDistance = 2;
        view.meleeAttackRaycastRadius = 0.5f;
        view.meleeAttackDamageAmount = 10;
        view.applyMeleeAtackForce = true;
        view.meleeAttackForceAmount = 3;
        view.meleeAttackForceMode = ForceMode::impulse;
        view.useRemoteEvent = true;
        view.remoteEventNameList = {"Struck"};

        placeCrate();
        world.step();
    }

    /// A fresh crate, since a health remembers the weapon that struck it and takes no second blow from it at once.
    void placeCrate()
    {
        if (crate) destroy(crate);
        // Gravity is off so that the crate stays at the height of the blow and its speed along z
        // comes from the push alone.
        crate = world.build("{name: Crate, layer: npc, position: [0, 1, 1.5], components: {BoxCollider: {size: [1, 1, "
                            "0.2]}, Rigidbody: {useGravity: false}, health: {}}}");
        auto struck = makeShared<remoteEventSystem::eventInfo>();
        struck->Name = "Struck";
        // The counter listens to the event inside the shared record, and the same record is then
        // added to the crate. A new crate therefore begins at a count of 0.
        struckEvents = makeShared<EventCount>(struck->eventToActive);
        crate->addComponent<remoteEventSystem>()->eventInfoList.add(struck);
    }

    float crateHealth() const { return crate->getComponent<health>()->getCurrentHealthAmount(); }
    float crateSpeed() const { return crate->getComponent<Rigidbody>()->velocity().z; }

    Ref<SceneObject> character;
    Ref<SceneObject> crate;
    Shared<EventCount> struckEvents;
};

}

// Damage, push and events are separate effects of one hit. A damage of 0 or an ignored layer takes
// away the damage alone; the crate is still pushed and its event still called once.
TEST_F(PresentationBlow, ABlowDamagesPushesAndCallsTheEventsUnlessItsDamageIsNoneOrItsLayerIsIgnored)
{
    struct Case {
        float damage;
        bool ignoreLayer;
        float healthLost;
    };
    IKWeaponInfo& view = *weapon->thirdPersonWeaponInfo;
    for (const Case c : {Case{10, false, 10}, Case{0, false, 0}, Case{10, true, 0}}) {
        const std::string label = "damage " + toText(c.damage) + (c.ignoreLayer ? ", layer ignored" : "");
        placeCrate();
        world.step();
        view.meleeAttackDamageAmount = c.damage;
        view.ignoreDamageValueOnLayer = c.ignoreLayer;
        // Names the crate's own layer in all three cases; it has an effect only in the one where
        // ignoring is switched on.
        view.layerToIgnoreDamage = LayerMask::named({"npc"});
        const float before = crateHealth();

        weapon->checkMeleeAttackDamage();
        // The push changes the speed in the next physics step, so the world steps before it is
        // read.
        world.step();
        EXPECT_FLOAT_EQ(before - crateHealth(), c.healthLost) << label;
        EXPECT_NEAR(crateSpeed(), 3, 0.01f) << label << ": the push is the force amount times the mass, at once";
        EXPECT_EQ((*struckEvents)(), 1) << label;
    }
}

TEST_F(PresentationBlow, TheEffectStandsATenthOffTheStruckFaceLookingOutOfItAndAMissMakesNone)
{
    const Ref<SceneObject> effect = world.build("{name: Blow Effect, components: {Light: {}}}");
    effect->setActive(false);
    IKWeaponInfo& view = *weapon->thirdPersonWeaponInfo;
    view.useMeleeAttackParticles = true;
    view.meleeAttackParticles = effect;
    // Finds the copies by their light, including inactive ones, and leaves out the original, which
    // carries the same component.
    auto copies = [&] {
        List<Ref<Transform>> made;
        for (const Ref<Light>& light : findAllInScene<Light>(Inactive::include))
            if (light->object() != effect) made.add(light->transform());
        return made;
    };

    weapon->checkMeleeAttackDamage();
    ASSERT_EQ(copies().size(), 1u);
    // Placed 0.1 off the face along its normal: 1.4 - 0.1 = 1.3. Exactly on the face, the effect
    // would lie half inside the crate.
    const Ref<Transform> copy = copies()[0];
    // The crate's near face is at z = 1.4; its normal points back at the character.
    EXPECT_TRUE(isNear(copy->position(), {0, 1, 1.3f}, 0.001f));
    EXPECT_TRUE(isNear(copy->forward(), {0, 0, -1}, 0.001f));

    view.meleeAttackRaycastDistance = 1;
    weapon->checkMeleeAttackDamage();
    EXPECT_EQ(copies().size(), 1u) << "the crate is out of reach";
}

}
