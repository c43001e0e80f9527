#include "character/body/stairAdherenceSystem.h"
#include "character/controller/playerController.h"
#include "damage/health/health.h"
#include "input/player/playerInputManager.h"
#include "support/testing.h"

namespace Torvane {

namespace {

/// A character on a wide floor, steered as an AI is.
class PlayerController : public testing::Test {
protected:
    PlayerController()
    {
        world.build("components: {BoxCollider: {center: [0, -0.5, 0], size: [400, 1, 400]}}");
        body = spawnAt(Vec3::zero);
        world.run(0.5s);
    }

    Ref<playerController> spawnAt(Vec3 position)
    {
        const auto character = world.spawn<playerController>("character/character", position);
        character->usedByAI = true;
        return character;
    }

    void move(Vec3 direction)
    {
        AINavMeshMoveInfo request{.moveInput = direction};
        body->Move(request);
    }

    void dropFrom(float height)
    {
        body->playerTransform->setPosition(position().withY(height));
        ASSERT_TRUE(world.runUntil([&] { return !body->playerOnGround; }));
    }

    /// One frame of exactly one physics step.
    void physicsStep()
    {
        world.setFrameRate(1 / Time::physicsStep());
        world.step();
        world.setFrameRate(60);
    }

    void waitForLanding()
    {
        ASSERT_TRUE(world.runUntil([&] { return body->playerOnGround; }));
    }
    Vec3 position() const { return body->playerTransform->position(); }
    Vec3 velocity() const { return body->mainRigidbody->velocity(); }

    TestWorld world;
    Ref<playerController> body;
};

}

TEST_F(PlayerController, FollowsNavigationAtMostAtARunAndStopsWhenForbidden)
{
    move({3, 0, 0});
    world.run(1s);
    EXPECT_LT(Vec3::distance(velocity(), {4.2f, 0, 0}), 0.3f);
    EXPECT_TRUE(body->canRotateOn3dWorld);
    EXPECT_FALSE(body->canRotateOn2_5dWorld);

    body->setCanMoveAIState(false);
    world.run(0.5s);
    EXPECT_LT(velocity().length(), 0.01f);
}

TEST_F(PlayerController, TakesItsSpeedFromTheTableOrFromPushesWithoutRootMotion)
{
    body->setUseRootMotionActiveState(false);
    body->noRootRunMovementSpeed = 8;
    body->setWalkSpeedValue(0.8f);
    move(Vec3::forward);
    world.run(2s);
    EXPECT_NEAR(velocity().z, 6.4f, 0.05f);

    body->checkAnimatorIsEnabled(true);
    body->noAnimatorSpeed = 2;
    body->noAnimatorWalkMovementSpeed = 1.5f;
    body->maxVelocityChange = 1;
    world.run(0.5s);
    EXPECT_NEAR(velocity().z, 3, 0.05f);
}

// The debug lines name a flag as the game's other lines do.
TEST_F(PlayerController, ItsDebugLinesTellWhetherItMayMoveAsTrueOrFalse)
{
    body->showDebugPrint = true;
    body->setCanMoveState(false);
    body->setCanMoveAIState(true);
    EXPECT_TRUE(world.logged("setting can move state to False"));
    EXPECT_TRUE(world.logged("setting can move AI state to True"));
}

// What the animator was last given stays on the controller: an AI walking ahead has no strafe values, one aiming
// walks at full scale. The walk scale of a locked camera is taken only under one: in tank mode it caps the forward
// input, at full scale while aiming.
TEST_F(PlayerController, KeepsWhatItLastGaveTheAnimator)
{
    body->setWalkSpeedValue(0.8f);
    move(Vec3::forward);
    world.run(0.5s);
    EXPECT_TRUE(body->onGroundAnimatorState);
    EXPECT_TRUE(body->movingAnimator);
    EXPECT_EQ(body->currentMovementID, 0);
    EXPECT_EQ(body->currentPlayerModeID, 0);
    EXPECT_EQ(body->currentWalkSpeedOnLockedCamera, 0) << "no locked camera";
    EXPECT_EQ(body->currentHorizontalValue, 0);
    EXPECT_EQ(body->currentVerticalValue, 0);
    EXPECT_EQ(body->currentHorizontalInputLerpSpeed, body->inputHorizontalLerpSpeed);
    EXPECT_EQ(body->currentInputStrafeVerticalLerpSpeed, body->inputStrafeVerticalLerpSpeed);

    body->enableOrDisableAimingInThirdPerson(true);
    world.run(0.2s);
    EXPECT_EQ(body->currentMovementID, 1);
    EXPECT_EQ(body->currentWalkSpeedOnLockedCamera, 0);
    EXPECT_TRUE(body->aimingModeActiveAnimatorState);
    EXPECT_GT(body->currentVerticalValue, 0.5f);

    body->enableOrDisableAimingInThirdPerson(false);
    body->setLockedCameraState(true, true, false, false);
    world.run(0.2s);
    EXPECT_TRUE(body->tankModeActive);
    EXPECT_EQ(body->currentWalkSpeedOnLockedCamera, 0.8f);
    EXPECT_EQ(body->verticalInput, 0.8f);
}

TEST_F(PlayerController, AWalkSpeedOfZeroStandsStill)
{
    body->setWalkSpeedValue(-1);
    move(Vec3::forward);
    world.run(1s);
    EXPECT_LT(position().length(), 0.05f);
}

TEST_F(PlayerController, ATapLatchesTheSprintAndAHoldEndsIt)
{
    move(Vec3::forward);
    world.run(0.5s);

    for (const auto& [frames, latched] : {std::pair{15, false}, {4, true}}) {
        for (int frame = 0; frame < frames; ++frame) {
            body->inputStartToRun();
            world.step();
        }
        EXPECT_EQ(body->jumpPower, body->sprintJumpPower);

        body->inputStopToRun();
        EXPECT_EQ(body->running, latched);
        EXPECT_EQ(body->jumpPower == body->originalJumpPower, !latched);
    }
}

TEST_F(PlayerController, AHardFallIsMeasuredAtItsFullSpeedWhereverTheStepsFall)
{
    int hardFalls = 0;
    body->applyFallDamageEnabled = false;
    body->callEventOnFallDamage = true;
    body->eventOnFallDamage.addListener(nullptr, [&] { ++hardFalls; });

    dropFrom(3);
    waitForLanding();
    EXPECT_EQ(hardFalls, 0);

    body->activateRagdollOnFallState = false;
    for (const float height : {30.0f, 30.2f, 30.4f, 30.6f}) {
        dropFrom(height);
        waitForLanding();
        EXPECT_GT(body->currentFallSpeed, 30) << height;
    }
    EXPECT_EQ(hardFalls, 4);
}

// The character's threshold is 18 m/s: at 19.6 m/s² a drop of 3 m lands at about 11 m/s, one of 30 m at about 34 m/s.
TEST_F(PlayerController, TheFallCheckKeepsWhetherTheLandingWasFastEnough)
{
    body->fallDamageEnabled = true;
    body->applyFallDamageEnabled = false;
    body->activateRagdollOnFallState = false;

    struct Case {
        float height;
        bool paused;
        bool counted;
    };
    for (const Case& fall : {Case{3, false, false}, Case{30, false, true}, Case{30, true, false}}) {
        SCOPED_TRACE(fmt::format("from {} m, paused {}", fall.height, fall.paused));
        body->setCheckFallStatePausedState(fall.paused);
        body->currentLastTimeFalling = 0;
        dropFrom(fall.height);
        const float leftGround = body->getLastTimeFalling();
        waitForLanding();
        EXPECT_EQ(body->checkFallState, fall.counted);
        EXPECT_EQ(body->currentLastTimeFalling, fall.counted ? leftGround : 0);
    }
}

TEST_F(PlayerController, KeepsTheExtraGravityItLastAdded)
{
    for (const auto& [multiplier, extra] : {std::pair{2.0f, -9.8f}, {3.0f, -19.6f}, {1.0f, 0.0f}}) {
        body->setGravityMultiplierValue(false, multiplier);
        dropFrom(20);
        world.step();
        EXPECT_NEAR(body->extraGravityForce.y, extra, 1e-4f) << multiplier;
        EXPECT_NEAR(Vec3::distance(body->extraGravityForce.withY(0), Vec3::zero), 0, 1e-4f);
        waitForLanding();
    }
}

// A fall hurts from about 9 m, and the more the higher it is. A long fall ends as a ragdoll, whose landing hurts by its
// speed: it once landed unhurt, so that a fall from 16 m took nothing where one from 10 m hurt.
TEST_F(PlayerController, AFallHurtsFromAboutNineMetresAndTheMoreTheHigherItIs)
{
    const Ref<health> life = body->getComponent<health>();
    ASSERT_TRUE(life);
    float previous = 0;
    for (const float height : {7.0f, 10.0f, 14.0f, 16.0f, 24.0f}) {
        SCOPED_TRACE(fmt::format("from {} m", height));
        // Up again from the last fall.
        ASSERT_TRUE(world.runUntil([&] { return body->canRagdollMove && body->playerOnGround; }, 10s));
        world.run(1s);
        life->setUseShieldState(false);
        life->healthAmount = life->maxHealthAmount;
        dropFrom(height);
        world.run(4s);
        const float taken = life->maxHealthAmount - life->healthAmount;
        if (height < 9) {
            EXPECT_EQ(taken, 0);
            continue;
        }
        EXPECT_GT(taken, previous) << "no more harm than from a lower fall";
        previous = taken;
    }
}

// No height escapes the harm: a fall that turns into a ragdoll in its last step above the ground, about 12 m, met the
// ground in that very step, which the ragdoll's impacts left out, and landed unhurt between lower and higher falls.
TEST_F(PlayerController, EveryFallFromTenMetresUpHurts)
{
    const Ref<health> life = body->getComponent<health>();
    ASSERT_TRUE(life);
    life->setUseShieldState(false);
    std::vector<std::string> unhurt;
    for (float height = 10; height <= 14.01f; height += 0.1f) {
        ASSERT_TRUE(world.runUntil([&] { return body->canRagdollMove && body->playerOnGround; }, 10s));
        world.run(0.5s);
        life->healthAmount = life->maxHealthAmount;
        dropFrom(height);
        world.run(2s);
        if (life->healthAmount == life->maxHealthAmount) unhurt.push_back(fmt::format("{:.1f} m", height));
    }
    EXPECT_THAT(unhurt, testing::IsEmpty());
}

TEST_F(PlayerController, ACharacterThatAppearsInTheAirHasNotBeenFallingAllGame)
{
    world.run(5s);
    const auto newcomer = spawnAt({5, 3, 0});
    world.step();
    EXPECT_NEAR(newcomer->getLastTimeFalling(), Time::now(), 0.1f);
}

TEST_F(PlayerController, DashesOnceInTheAirAndHangsThereForAMoment)
{
    body->airDashEnabled = true;
    body->useDashLimit = true;
    body->dashLimit = 1;
    body->resetGravityForceOnDash = true;
    body->pauseGravityForce = true;
    dropFrom(40);
    world.run(0.6s);

    body->doAirDash();
    const float height = position().y;
    world.run(0.8s);
    EXPECT_GT(position().z, 3);
    EXPECT_NEAR(position().y, height, 0.5f);

    body->doAirDash();
    world.run(0.5s);
    EXPECT_LT(velocity().z, 1);
    EXPECT_LT(velocity().y, -3);
}

// The stand-up test keeps its ray: from half the radius above the body, straight up.
TEST_F(PlayerController, TheStandUpTestKeepsItsRay)
{
    EXPECT_TRUE(body->playerCanGetUpFromCrouch());
    EXPECT_EQ(body->crouchRay.origin, body->mainRigidbody->position() + Vec3::up * (body->originalRadius * 0.5f));
    EXPECT_EQ(body->crouchRay.direction, Vec3::up);
}

TEST_F(PlayerController, EndingACrouchSlideInTheAirRestoresTheCapsule)
{
    body->firstPersonActive = true;
    body->crouchSlidingEnabled = true;
    body->crouchSlidingOnAirEnabled = true;
    body->activateRun();
    dropFrom(5);

    body->crouch();
    EXPECT_EQ(body->capsule->height(), body->capsuleHeightOnCrouch);
    body->crouch();
    EXPECT_EQ(body->capsule->height(), body->originalHeight);

    body->crouch();
    waitForLanding();
    EXPECT_TRUE(body->crouching);
}

TEST_F(PlayerController, FloatsInZeroGravityAndFallsAfterIt)
{
    dropFrom(5);
    body->setZeroGravityModeOnState(true);
    move(Vec3::right);
    world.run(3s);
    EXPECT_GT(position().y, 4);
    EXPECT_NEAR(velocity().x, body->zeroGravityMovementSpeed, 0.1f);

    body->setZeroGravityModeOnState(false);
    waitForLanding();
}

TEST_F(PlayerController, SteersWhileWeightlessTowardsItsInputTimesTheModesSpeed)
{
    struct Case {
        bool zeroGravity;
        float expectedSpeed;
    };
    for (const Case c : {Case{true, 3 * 2}, Case{false, 5 * 1.5f}}) {
        SCOPED_TRACE(c.zeroGravity ? "zero gravity" : "free floating");
        dropFrom(5);
        body->zeroGravityMovementSpeed = 3;
        body->currentZeroGravitySpeedMultiplier = 2;
        body->freeFloatingMovementSpeed = 5;
        body->currentFreeFloatingSpeedMultiplier = 1.5f;
        body->zeroGravityModeOn = c.zeroGravity;
        body->freeFloatingModeOn = !c.zeroGravity;
        move(Vec3::right);
        world.run(0.5s);

        EXPECT_EQ(body->secondaryMoveInput, body->currentMoveInput);
        EXPECT_NEAR(body->secondaryMove.x, body->currentMoveInput.x * c.expectedSpeed, 1e-4f);
        EXPECT_GT(body->secondaryMove.x, 0);

        body->zeroGravityModeOn = body->freeFloatingModeOn = false;
        waitForLanding();
    }
}

TEST_F(PlayerController, TurningOnTheSpotAlwaysEnds)
{
    const Ref<Transform> direction = createObject("Direction")->transform();
    struct Case {
        Vec3 eulerAngles;
        float tolerance;
    };

    for (const Case& turn : {Case{{0, 120, 0}, 10}, Case{{60, -90, 0}, 10}, Case{{0, 0, 0}, 0}}) {
        direction->setEulerAngles(turn.eulerAngles);
        body->rotateCharacterTowardDirection(direction, turn.tolerance, 0.4f, 1);
        EXPECT_FALSE(body->canMove);

        ASSERT_TRUE(world.runUntil([&] { return body->canMove; }));
        EXPECT_NEAR(Math::deltaAngle(body->playerTransform->eulerAngles().y, turn.eulerAngles.y), 0, 12);
    }

    direction->setEulerAngles({0, 180, 0});
    body->rotateCharacterTowardDirection(direction, 10, 0.4f, 1);
    body->stopRotateCharacterTowardDirectionCoroutine();
    EXPECT_FALSE(body->overrideTurnAmountActive);
}

TEST_F(PlayerController, TheAnimatorsSpeedIsSlowedForAWhileAndHeldThroughSlowMotion)
{
    body->setNewAnimSpeedMultiplierDuringXTime(1);
    body->setReducedVelocity(0.25f);
    world.run(0.5s);
    EXPECT_EQ(body->animator->speed(), 0.25f);
    world.run(0.6s);
    EXPECT_EQ(body->animator->speed(), 1);

    body->regularMovementOnBulletTime = true;
    body->setAnimatorSpeedUpdatePausedState(true);
    body->updateCurrentAnimatorSpeed(1.5f);
    world.setTimeScale(0.5f);
    world.run(1s);
    EXPECT_FLOAT_EQ(body->animator->speed(), 3);
}

// At the top of a flight a stride ahead finds nothing to stand on, and the stairs underfoot still set the limits.
TEST_F(PlayerController, KeepsTheStairsLimitsWhereNothingLiesAStrideAhead)
{
    const auto stairs = world.build<stairAdherenceSystem>(
        "components: {BoxCollider: {size: [4, 0.3, 4]}, stairAdherenceSystem: {stairsGroundAdherence: 4.5}}");
    stairs->transform()->setPosition({0, 9.85f, 0});
    body->setPlayerVelocityToZero();
    body->playerTransform->setPosition({0, 10, 1.2f});
    ASSERT_TRUE(world.runUntil([&] { return body->currentTargetDetected == stairs->object(); }));
    EXPECT_TRUE(body->stairAdherenceSystemDetected);

    // Half a metre ahead is still the top; a whole stride ahead is the drop.
    move(Vec3::forward);
    ASSERT_TRUE(world.runUntil([&] { return !body->currentTargetDetected; }, 0.3s));
    EXPECT_TRUE(body->stairAdherenceSystemDetected);
    EXPECT_EQ(body->currentStairAdherenceSystemAdherenceValue, 4.5f);
}

// A step's pull is scaled by the walk's length plus 0.3, at most 1, with the animator or without it.
TEST_F(PlayerController, ClimbsAStepMoreGentlyAtAWalk)
{
    struct Case {
        bool animator;
        float walkSpeed;
        float pull;
    };
    float x = 10;
    for (const Case& climb : {Case{true, 0.5f, 3 * 0.8f}, Case{false, 0.5f, 5 * 0.8f}, Case{false, 1, 5}}) {
        SCOPED_TRACE(fmt::format("animator {}, walk speed {}", climb.animator, climb.walkSpeed));
        world.build("components: {BoxCollider: {size: [2, 0.22, 2]}}")->transform()->setPosition({x, 0.11f, 1.32f});
        const auto climber = spawnAt({x, 0, 0});
        world.run(0.5s);
        climber->stairsGroundAdherence = 3;
        climber->noAnimatorStairsGroundAdherence = 5;
        climber->setWalkSpeedValue(climb.walkSpeed);
        if (!climb.animator) climber->checkAnimatorIsEnabled(true);

        AINavMeshMoveInfo request{.moveInput = Vec3::forward};
        climber->Move(request);
        // Once the axes have reached the input component: standing still, the body holds its place instead.
        ASSERT_TRUE(world.runUntil([&] { return climber->stairsFound && climber->isPlayerUsingInput(); }, 2s));
        EXPECT_FLOAT_EQ(climber->currentGroundAdherence, climb.pull);
        x += 10;
    }
}

// The ground check keeps its working values: the rays' start one unit above the feet, the speed from which a rising
// character is not checked, and a step's height with the limits it was measured against.
TEST_F(PlayerController, KeepsTheGroundChecksWorkingValues)
{
    EXPECT_TRUE(body->groundDetected);
    EXPECT_TRUE(body->canSetGroundState);
    EXPECT_EQ(body->downSpeedValue, body->jumpPower * 0.5f);
    EXPECT_EQ(body->rayPos, position() + Vec3::up);
    EXPECT_EQ(body->hit.collider, body->currentSurfaceBelowPlayer->getComponent<Collider>());

    world.build("components: {BoxCollider: {size: [2, 0.22, 2]}}")->transform()->setPosition({0, 0.11f, 1.32f});
    body->setWalkSpeedValue(0.5f);
    move(Vec3::forward);
    ASSERT_TRUE(world.runUntil([&] { return body->stairsFound && body->isPlayerUsingInput(); }, 2s));
    EXPECT_NEAR(body->upDistance, 0.22f, 0.03f);
    EXPECT_EQ(body->currentStairMinValue, body->stairsMinValue);
    EXPECT_EQ(body->currentStairMaxValue, body->stairsMaxValue);
    EXPECT_EQ(body->currentStairAdherenceValue, body->stairsGroundAdherence);
    EXPECT_FLOAT_EQ(body->stairsMoveInput.length(), body->currentAdherenceInput.length() * 2);
    EXPECT_EQ(body->currentDetectedSurface, body->adherenceHit.collider->object());
}

// Seen from the side, a held stick turns the character by its move; only once it is let go does the character go on
// turning to face the side it last pressed.
TEST_F(PlayerController, SeenFromTheSideTurnsToThePressedSideOnlyAfterTheStickIsLetGo)
{
    body->usedByAI = false;
    body->set3dOr2_5dWorldType(false);
    body->currentLockedCameraTransform = createObject("Locked Camera")->transform();
    const Ref<playerInputManager> input = body->playerInput;

    input->setManuaInputValues({0.5f, 0}, Vec2::zero);
    world.run(1s);
    EXPECT_TRUE(body->canRotateOn2_5dWorld);
    EXPECT_FALSE(body->canRotateOn3dWorld);
    EXPECT_TRUE(body->rotatingPlayerIn2_5dToRight);
    EXPECT_EQ(body->horizontalInput, 0.5f);

    input->setManuaInputValues(Vec2::zero, Vec2::zero);
    ASSERT_TRUE(world.runUntil([&] { return !body->rotatingPlayerIn2_5dToRight; }, 2s));
    EXPECT_LT(Vec3::angle(body->playerTransform->forward(), Vec3::right), 5.5f);
}

// The two design-time helpers that set a character up to start walking, baked into a template.
TEST(PlayerControllerBake, SetsACharacterUpToStartWalkingOrToToggleToAWalk)
{
    TestWorld world;
    const auto walker = world.build<playerController>(R"(
        active: false
        components: {playerController: {}}
        bake: [playerController.setWalkBydefaultFromEditor])");
    EXPECT_FALSE(walker->sprintEnabled);
    EXPECT_EQ(walker->walkSpeed, 0.5f);
    EXPECT_EQ(walker->increaseWalkSpeedValue, 1);

    const auto toggler = world.build<playerController>(R"(
        active: false
        components: {playerController: {}}
        bake: [playerController.setRunAndWalkToggleBydefaultFromEditor])");
    EXPECT_FALSE(toggler->sprintEnabled);
    EXPECT_EQ(toggler->walkSpeed, 1);
    EXPECT_EQ(toggler->increaseWalkSpeedValue, 0.5f);
}

// The main ray starts a unit above the feet and reaches 1.3 down, so it finds ground up to 0.3 below them. The sphere
// detection's last ray keeps a character that was grounded on the ground down to 1.3 + 0.4 - 1 = 0.7 below them, and
// then measures the distance from where the ray starts.
TEST_F(PlayerController, FindsTheGroundWithinItsRaysReachAndStepsDownSmallDropsWithTheSphere)
{
    struct Case {
        bool sphere;
        float drop;
        bool grounded;
    };
    float x = 20;
    for (const Case& step : {Case{false, 0.25f, true}, Case{false, 0.35f, false}, Case{false, 0.5f, false},
                             Case{true, 0.5f, true}, Case{true, 0.65f, true}, Case{true, 0.75f, false}}) {
        SCOPED_TRACE(fmt::format("sphere {}, drop {}", step.sphere, step.drop));
        world.build("components: {BoxCollider: {size: [2, 1, 2]}}")->transform()->setPosition({x, 4.5f, 0});
        world.build("components: {BoxCollider: {size: [2, 1, 2]}}")->transform()->setPosition({x, 4.5f - step.drop, 2});
        const auto walker = spawnAt({x, 5, 0});
        walker->useSphereRaycastForGroundDetection = step.sphere;
        world.run(0.5s);
        ASSERT_TRUE(walker->playerOnGround);

        // One physics step: the check of the new place, before the body is pulled down.
        walker->setPlayerVelocityToZero();
        walker->playerTransform->setPosition({x, 5, 2});
        physicsStep();
        EXPECT_EQ(walker->playerOnGround, step.grounded);
        if (step.grounded) EXPECT_NEAR(walker->distanceToGround, step.drop + (step.sphere ? 1 : 0), 0.05f);
        x += 10;
    }
}

// Rising faster than half the jump power, the character keeps its ground state: the ground check does not run.
TEST_F(PlayerController, RisingFasterThanHalfTheJumpPowerKeepsTheGroundState)
{
    ASSERT_EQ(body->halfJumpPower, body->jumpPower * 0.5f);
    for (const float faster : {2.0f, -2.0f}) {
        SCOPED_TRACE(fmt::format("{} above half the jump power", faster));
        waitForLanding();
        world.run(0.3s);
        body->playerTransform->setPosition(position().withY(3));
        body->mainRigidbody->setVelocity({0, body->halfJumpPower + faster, 0});
        physicsStep();
        EXPECT_EQ(body->playerOnGround, faster > 0);
    }
}

// A jump asked for in the air becomes an air jump only 0.2 s after the jump from the ground, and only while air jumps
// remain; the landing gives them back.
TEST_F(PlayerController, JumpsInTheAirAFifthOfASecondAfterTakingOffWhileAirJumpsRemain)
{
    body->enabledDoubleJump = true;
    body->maxNumberJumpsInAir = 1;
    body->setJumpActive(false);
    ASSERT_TRUE(world.runUntil([&] { return !body->playerOnGround; }, 1s));

    world.run(0.1s);
    body->setJumpActive(false);
    EXPECT_FALSE(body->doubleJump);

    world.run(0.15s);
    body->setJumpActive(false);
    EXPECT_TRUE(body->doubleJump);
    physicsStep();
    EXPECT_FALSE(body->doubleJump);
    EXPECT_EQ(body->jumpsAmount, 1);

    body->setJumpActive(false);
    EXPECT_FALSE(body->doubleJump);
    waitForLanding();
    EXPECT_EQ(body->jumpsAmount, 0);
}

}

namespace Torvane {

TEST_F(PlayerController, NavigationInputIsCutToTheLengthOfARun)
{
    for (const auto& [given, kept] : {std::pair{Vec3(0, 0, 3), Vec3(0, 0, 1)}, {Vec3(0.5f, 0, 0), Vec3(0.5f, 0, 0)}}) {
        AINavMeshMoveInfo request{.moveInput = given, .lookAtTarget = true, .strafeModeActive = true};
        body->Move(request);
        EXPECT_EQ(body->navMeshMoveInput, kept);
        EXPECT_EQ(request.moveInput, kept) << "the request itself is cut too";
        EXPECT_TRUE(body->lookInCameraDirection);
        EXPECT_TRUE(body->AIStrafeModeActive);
    }
}

TEST_F(PlayerController, AnActionsEndFreesTheCharacterOnlyWhenNoMenuHoldsHim)
{
    for (const bool inMenu : {true, false}) {
        body->changeScriptState(false);
        body->setUsingSubMenuState(inMenu);
        body->setEnableChangeScriptStateAfterFinishActionState(true);
        body->setActionActiveState(true);

        world.run(0.1s);
        body->setActionActiveState(false);
        EXPECT_FALSE(body->enableChangeScriptStateAfterFinishActionState);
        EXPECT_EQ(body->canMove, !inMenu);
        EXPECT_EQ(body->getLastTimeActionActive(), Time::now());
    }
}

TEST_F(PlayerController, GettingOutKeepsTheCameraTransformGivenAndForgetsTheVehicle)
{
    const auto car = world.build("name: Car");
    const auto inside = world.build("name: Inside")->transform();
    const auto outside = world.build("name: Outside")->transform();

    body->setDrivingState(true, car, "Car", inside);
    EXPECT_EQ(body->getCurrentVehicle(), car);
    EXPECT_EQ(body->getCurrentVehicleName(), "Car");

    body->setDrivingState(false, car, "Car", outside);
    EXPECT_FALSE(body->isPlayerDriving());
    EXPECT_FALSE(body->getCurrentVehicle());
    EXPECT_EQ(body->getCurrentVehicleName(), "");
    EXPECT_EQ(body->getCurrentVehicleCameraControllerTransform(), outside);
}

TEST_F(PlayerController, StealthHidesHimFromTheAIEvenWhileVisible)
{
    EXPECT_TRUE(body->isCharacterVisibleToAI());
    body->setStealthModeActiveState(true);
    EXPECT_TRUE(body->isCharacterInVisibleState());
    EXPECT_FALSE(body->isCharacterVisibleToAI());
}

TEST_F(PlayerController, AimingInTheAirTakesTheRegularAirIDUntilItEndsUnlessWeightless)
{
    for (const bool weightless : {false, true}) {
        body->setOriginalAirIDValue();
        ASSERT_EQ(body->getCurrentAirID(), -1);

        body->enableOrDisableAimingInThirdPerson(true);
        EXPECT_EQ(body->getCurrentAirID(), 0);
        EXPECT_TRUE(body->isPlayerAiming());

        body->zeroGravityModeOn = weightless;
        body->enableOrDisableAimingInThirdPerson(false);
        EXPECT_EQ(body->getCurrentAirID(), weightless ? 0 : -1) << weightless;
        EXPECT_FALSE(body->regularAirboneIDActivePreviously);
        body->zeroGravityModeOn = false;
    }
}

TEST_F(PlayerController, EndingStrafeModeKeepsItsLookInFullBodyAwareness)
{
    for (const bool fullBody : {true, false}) {
        body->fullBodyAwarenessActive = fullBody;
        body->activateStrafeMode();
        body->deactivateStrafeMode();
        EXPECT_EQ(body->lookAlwaysInCameraDirection, fullBody || body->originalLookAlwaysInCameraDirection);
        EXPECT_EQ(body->lookOnlyIfMoving, !fullBody && body->originalLookOnlyIfMoving);
    }
}

TEST_F(PlayerController, ZeroGravityInTheAirPausesTheGroundCheckUntilItEndsWhateverFloatsOn)
{
    body->pauseCheckOnGroundStateZG = true;
    dropFrom(20);

    body->setZeroGravityModeOnState(true);
    EXPECT_TRUE(body->checkOnGroundStatePausedFFOrZG);
    body->setfreeFloatingModeOnState(true);
    body->setZeroGravityModeOnState(false);
    EXPECT_FALSE(body->checkOnGroundStatePausedFFOrZG);
    EXPECT_TRUE(body->isPlayerOnFreeFloatingMode());
    body->setfreeFloatingModeOnState(false);
}

TEST_F(PlayerController, EachWeightlessSpeedInputAnswersOnlyInItsOwnMode)
{
    body->usedByAI = false;
    world.step();

    body->setfreeFloatingModeOnState(true);
    body->inputSetChangeZeroGravityMovementSpeeState(true);
    EXPECT_EQ(body->currentZeroGravitySpeedMultiplier, 1);
    EXPECT_FALSE(body->isMovementSpeedIncreased());
    body->inputSetChangeFreeFloatingMovementSpeeState(true);
    EXPECT_EQ(body->currentFreeFloatingSpeedMultiplier, body->freeFloatingSpeedMultiplier);
    EXPECT_TRUE(body->isMovementSpeedIncreased());
    body->changeFreeFloatingMovementVelocity(false);
    body->setfreeFloatingModeOnState(false);

    body->setZeroGravityModeOnState(true);
    body->inputSetChangeFreeFloatingMovementSpeeState(true);
    EXPECT_FALSE(body->isMovementSpeedIncreased());
    body->inputSetChangeZeroGravityMovementSpeeState(true);
    EXPECT_EQ(body->currentZeroGravitySpeedMultiplier, 1.4f);
    EXPECT_TRUE(body->isMovementSpeedIncreased());
}

TEST_F(PlayerController, AGravityMultiplierSetFromOutsideLastsUntilTheCharacterIsFrozen)
{
    EXPECT_EQ(body->getGravityMultiplier(), 2);
    body->setGravityMultiplierValueFromExternalFunction(3);
    EXPECT_EQ(body->getGravityMultiplier(), 3);
    body->changeScriptState(false);
    EXPECT_EQ(body->getGravityMultiplier(), 2);

    body->setGravityMultiplierValue(false, 5);
    body->setGravityMultiplierValueFromExternalFunction(3);
    body->changeScriptState(true);
    EXPECT_EQ(body->getGravityMultiplier(), 5);
    body->setGravityMultiplierValue(true, 0);
    EXPECT_EQ(body->getGravityMultiplier(), 2);
}

TEST_F(PlayerController, SphereModeComesOnOnlyForACharacterThatMayUseIt)
{
    for (const bool allowed : {false, true}) {
        body->canUseSphereMode = allowed;
        body->enableOrDisableSphereMode(true);
        EXPECT_EQ(body->isSphereModeActive(), allowed);
    }
}

}

namespace Torvane {

// Full-body awareness from the first frame runs on its own speed table, 4, 8, 12, 3, 6, 5 and 9 by default, without
// root motion; leaving it gives back the designer's table and root motion.
TEST_F(PlayerController, FullBodyAwarenessFromTheStartRunsOnItsOwnSpeedsAndGivesTheDesignersBack)
{
    const auto viewer = spawnAt({5, 0, 0});
    viewer->fullBodyAwarenessActiveAtStart = true;
    viewer->setNoRootMotionValues(1, 2, 3, 0.5f, 1.5f, 0.8f, 1.8f);
    world.step();
    const auto speeds = [&] {
        return std::vector{viewer->noRootWalkMovementSpeed,      viewer->noRootRunMovementSpeed,
                           viewer->noRootSprintMovementSpeed,    viewer->noRootCrouchMovementSpeed,
                           viewer->noRootCrouchRunMovementSpeed, viewer->noRootWalkStrafeMovementSpeed,
                           viewer->noRootRunStrafeMovementSpeed};
    };
    EXPECT_TRUE(viewer->fullBodyAwarenessActive);
    EXPECT_EQ(speeds(), (std::vector<float>{4, 8, 12, 3, 6, 5, 9}));
    EXPECT_FALSE(viewer->useRootMotionActive);
    EXPECT_FALSE(viewer->rootMotionCurrentlyActive);
    EXPECT_TRUE(viewer->lookAlwaysInCameraDirection);

    viewer->setFullBodyAwarenessActiveState(false);
    EXPECT_EQ(speeds(), (std::vector<float>{1, 2, 3, 0.5f, 1.5f, 0.8f, 1.8f}));
    EXPECT_TRUE(viewer->useRootMotionActive);
    EXPECT_TRUE(viewer->rootMotionCurrentlyActive);
    EXPECT_EQ(viewer->lookAlwaysInCameraDirection, viewer->originalLookAlwaysInCameraDirection);
}

// The pause of the ground check for a weightless mode takes hold only in that mode; letting it go always works, and
// while either pause holds nothing grounds the character.
TEST_F(PlayerController, TheWeightlessGroundPauseHoldsOnlyInItsModeAndKeepsTheCharacterOffTheGround)
{
    body->pauseCheckOnGroundStateZG = true;
    body->pauseCheckOnGroundStateFF = true;
    body->setCheckOnGrundStatePausedFFOrZGState(true);
    EXPECT_FALSE(body->checkOnGroundStatePausedFFOrZG);

    body->zeroGravityModeOn = true;
    body->setCheckOnGrundStatePausedFFOrZGState(true);
    EXPECT_TRUE(body->checkOnGroundStatePausedFFOrZG);
    body->setOnGroundState(true);
    EXPECT_FALSE(body->playerOnGround);
    body->zeroGravityModeOn = false;
    body->setCheckOnGrundStatePausedFFOrZGState(false);
    EXPECT_FALSE(body->checkOnGroundStatePausedFFOrZG);

    body->checkOnGroundStatePaused = true;
    body->setOnGroundState(true);
    EXPECT_FALSE(body->playerOnGround);
    body->checkOnGroundStatePaused = false;
    body->setOnGroundState(true);
    EXPECT_TRUE(body->playerOnGround);
}

// The movement values set from outside come back from those held before the first frame, the animation speed too,
// however many times they were set.
TEST_F(PlayerController, MovementValuesComeBackFromThoseHeldAtTheStart)
{
    const auto now = [&] {
        return std::array{body->moveSpeedMultiplier, body->animSpeedMultiplier, body->jumpPower, body->airSpeed,
                          body->airControl,          body->noAnimatorAirSpeed};
    };
    const auto atStart = now();
    body->setPlayerControllerMovementValues(2, 3, 20, 8, 4);
    EXPECT_EQ(now(), (std::array<float, 6>{2, 3, 20, 8, 4, 8}));
    EXPECT_EQ(body->halfJumpPower, 10);
    body->setPlayerControllerMovementValues(5, 6, 30, 9, 7);
    body->resetPlayerControllerMovementValues();
    EXPECT_EQ(now(), atStart);
    EXPECT_EQ(body->halfJumpPower, atStart[2] * 0.5f);
}

// Two rays a tenth to each side look half a metre ahead: a post in front of either stops the move for that step, and
// the move is kept once both are clear.
TEST_F(PlayerController, APostInFrontOfEitherObstacleRayStopsTheMove)
{
    body->useObstacleDetectionToAvoidMovement = true;
    body->obstacleDetectionToAvoidMovementLayermask = LayerMask::only(world.build("{}")->layer());
    const auto post = world.build("{components: {BoxCollider: {size: [0.05, 3, 0.05]}}}");
    move(Vec3::forward);

    for (const float side : {0.1f, -0.1f, 2.0f}) {
        const Ref<Transform> character = body->playerTransform;
        post->transform()->setPosition(position() + character->right() * side + character->forward() * 0.45f +
                                       Vec3(0, 1.5f, 0));
        physicsStep();
        physicsStep();
        const bool inTheWay = side != 2.0f;
        EXPECT_EQ(body->isObstacleToAvoidMovementFound(), inTheWay) << side;
        EXPECT_EQ(body->obstacleDetectedAtRight, side == 0.1f) << side;
        EXPECT_EQ(body->obstacleDetectedAtLeft, side == -0.1f) << side;
        EXPECT_EQ(body->currentMoveInput == Vec3::zero, inTheWay) << side;
    }
}

}

namespace Torvane {

// A slowed fall may start a fifth of a second after the take-off, in the first step in the air after it is asked
// for, and ends on the ground; the lowered multiplier stays until it is let go.
TEST_F(PlayerController, HoldingTheJumpSlowsTheFallFromAFifthOfASecondAfterTakingOff)
{
    body->usedByAI = false;
    body->setHoldJumpSlowDownFallEnabledState(true);
    body->setJumpActive(false);
    ASSERT_TRUE(world.runUntil([&] { return !body->playerOnGround; }, 1s));
    const float usual = body->gravityMultiplier;

    world.run(0.1s);
    body->inputStartSlowDownFall();
    EXPECT_EQ(body->gravityMultiplier, usual) << "too soon after the take-off";
    EXPECT_FALSE(body->slowingFallInput);

    world.run(0.15s);
    EXPECT_NEAR(body->waitTimeToSlowDown, body->lastJumpTime + 0.2f, 1e-4f);
    body->inputStartSlowDownFall();
    EXPECT_EQ(body->gravityMultiplier, body->slowDownGravityMultiplier);
    EXPECT_TRUE(body->slowingFallInput);
    EXPECT_FALSE(body->slowingFall);
    physicsStep();
    EXPECT_TRUE(body->slowingFall);
    EXPECT_FALSE(body->slowingFallInput);

    waitForLanding();
    EXPECT_FALSE(body->slowingFall);
    body->inputStopSlowDownFall();
    EXPECT_EQ(body->gravityMultiplier, body->currentGravityMultiplier);
}

}
