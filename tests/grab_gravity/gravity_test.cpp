/*
 * Drives the player's gravity power through simulated play and compares the resulting normals,
 * flags, parents and timings with expected values. Most tests start from a session with the player
 * placed before a wall; two build a bare world instead. A key press or a direct call on the
 * gravity component starts a change, the world is then stepped until a condition holds or a time
 * limit passes, and the state is read back. Preconditions are asserted on the way, so that a later
 * expectation cannot pass merely because the change did not begin.
 */
#include "character/ragdoll/ragdollActivator.h"
#include "grab_gravity/gravity/gravityObjectManager.h"
#include "grab_gravity/gravity/gravitySystem.h"
#include "grab_gravity/gravity/parentAssignedSystem.h"
#include "support/PlaySession.h"
#include "support/testing.h"

namespace Torvane {
namespace {

/// The player in front of the gravity station's wall.
struct GravityStation : PlaySession {
    // The members below are initialised after the base session and before this body runs, so the
    // component and the wall are looked up before the player is moved.
    explicit GravityStation(double framesPerSecond = 60) : PlaySession(framesPerSecond) { goTo(5, {0, 0, -2}); }

    // The first press starts the lift, which takes 0.75 s. Waiting 1.2 s makes sure that the
    // second press meets a hovering player and sends him along his view. It does not wait for a
    // landing; callers do that with standsOn.
    void flyAhead()
    {
        user.press(KeyCode::G);
        world.run(1.2s);
        user.press(KeyCode::G);
    }

    // Steps the world, so time passes in the call. The turn must be over, the player grounded, and
    // both body and camera within a degree of the normal, all in the same check; a camera still
    // lagging behind the body does not count.
    bool standsOn(Vec3 normal)
    {
        return world.runUntil([&] {
            return !gravity->rotating && player->playerOnGround && Vec3::angle(player->transform()->up(), normal) < 1 &&
                   Vec3::angle(player->playerCameraGameObject->transform()->up(), normal) < 1;
        });
    }

    Ref<gravitySystem> gravity = player->getComponent<gravitySystem>();
    // The wall's face looks against the lot's forward axis, so its outward normal is that axis
    // negated.
    Vec3 wallNormal = -findObject("Lot 5")->transform()->forward();
};

// The character controller reaches the gravity component only through its base, which answers with the state.
TEST(Gravity, TheControllerReadsTheNormalCentreAndSearchesThroughTheGravityBase)
{
    GravityStation play;
    const Ref<gravityObjectManager> base = play.player->gravityManager;
    ASSERT_EQ(base, play.gravity);
    EXPECT_EQ(base->getCurrentNormal(), Vec3::up);
    EXPECT_EQ(base->getGravityCenter(), play.gravity->gravityCenter);

    // These values are written on the derived component and read back through the base and the
    // controller, so a base that kept a copy of its own would fail.
    play.gravity->setCurrentNormal(play.wallNormal);
    play.gravity->searchingSurface = true;
    play.gravity->powerActivated = true;
    EXPECT_EQ(play.player->getCurrentNormal(), play.wallNormal);
    EXPECT_TRUE(base->isSearchingSurface());
    EXPECT_TRUE(base->isPlayerSearchingGravitySurface());
}

// The body fades to the power's colour, or back to white, over about a second, and only in the slots flagged, and not
// at all when more slots are flagged than it has. The regular normal turns it white but leaves the gravity marked
// changed or not as it was.
TEST(Gravity, TheBodyFadesToThePowerColourAndTheRegularNormalFadesItWhiteLeavingTheChangedMark)
{
    GravityStation play;
    const Ref<Renderer> body = play.gravity->playerRenderer;
    ASSERT_TRUE(body);
    const Color power(1, 0, 0, 1);
    play.gravity->changeModelColor = true;
    play.gravity->originalPowerColor = power;
    play.gravity->materialToChange = {true};
    // Compares all four channels of slot 0 only. A squared length under 1e-6 means a distance
    // under 0.001, which allows for rounding but not for an unfinished fade.
    const auto colourNear = [&](Color wanted) {
        return (body->material(0)->color().toVec4() - wanted.toVec4()).lengthSquared() < 1e-6f;
    };

    play.gravity->changeColor(true);
    play.world.run(1.1s);
    EXPECT_TRUE(colourNear(power));

    // Both marks are tried because a setNormal that simply cleared or set the mark would still
    // pass with one of them.
    for (const bool changed : {true, false}) {
        play.gravity->gravityPowerActive = changed;
        play.gravity->setNormal(Vec3::up);
        EXPECT_EQ(play.gravity->isGravityPowerActive(), changed);
    }
    play.world.run(1.1s);
    EXPECT_TRUE(colourNear(Color::white));

    play.gravity->materialToChange.clear();
    // The inclusive bound adds one flag more than there are slots: a body with one material gets
    // two flags, and must then stay white.
    for (int slot = 0; slot <= body->materialCount(); ++slot) play.gravity->materialToChange.add(true);
    play.gravity->changeColor(true);
    play.world.run(1.1s);
    EXPECT_TRUE(colourNear(Color::white));

    // The loop's last pass left the mark false; a normal other than up is expected to set it.
    play.gravity->setNormal(play.wallNormal);
    EXPECT_TRUE(play.gravity->isGravityPowerActive());
    EXPECT_EQ(play.gravity->getCurrentRotatingNormal(), play.wallNormal);
}

// Taking the first normal from how the character was placed, with nothing below to stand on: an upright character
// keeps the regular gravity, a tilted one is turned to stand on its own up axis negated.
TEST(Gravity, AStartFromThePlacementKeepsAnUprightCharacterAndTurnsATiltedOneOntoItsUpNegated)
{
    for (const float tilt : {0.f, 30.f}) {
        SCOPED_TRACE(tilt);
        TestWorld world;
        const Quat placed = Quat::euler(0, 0, tilt);
        const auto gravity = world.spawn<gravitySystem>("player/player", {0, 500, 0}, placed);
        ASSERT_TRUE(gravity);
        // Set between the spawn and the first step, so the flags are in place when the component
        // takes its first normal.
        gravity->startWithNewGravity = true;
        gravity->usePlayerRotation = true;
        gravity->adjustRotationToSurfaceFound = true;
        world.step();

        // For a tilt of 30 about z the character's up is about (-0.5, 0.87, 0), so the expected
        // normal is (0.5, -0.87, 0). The upright case is not negated.
        const Vec3 expected = tilt == 0 ? Vec3::up : -(placed * Vec3::up);
        EXPECT_EQ(gravity->getCurrentNormal(), expected);
        EXPECT_EQ(gravity->getCurrentRotatingNormal(), expected);
        EXPECT_EQ(gravity->isGravityPowerActive(), tilt != 0);
        EXPECT_LT(Vec3::angle(gravity->transform()->up(), expected), 0.01f);
    }
}

TEST(Gravity, ThePlayerFliesOntoTheWallWalksOnItAndComesBack)
{
    // The same flight, walk and return must work with coarse and fine steps, so nothing in them
    // may depend on the frame length.
    for (const double frameRate : {30, 60, 144}) {
        SCOPED_TRACE(frameRate);
        GravityStation play(frameRate);
        play.flyAhead();
        ASSERT_TRUE(play.standsOn(play.wallNormal));

        const Vec3 landing = play.position();
        // Standing on the wall, the player's forward runs up the world's y axis. The walk
        // therefore shows as height gained, while z stays at 10, the wall's surface.
        play.user.hold(KeyCode::W, 0.8s);
        EXPECT_GT(play.position().y, landing.y + 1.5f);
        EXPECT_NEAR(play.position().z, 10, 0.1f);

        play.user.press(KeyCode::N);
        ASSERT_TRUE(play.standsOn(Vec3::up));
        EXPECT_FALSE(play.gravity->isGravityPowerActive());
    }
}

TEST(Gravity, TheLiftRisesFourMetresASecondForThreeQuartersOfASecondOrStopsAtOnceUnderACeiling)
{
    for (const bool ceiling : {false, true}) {
        SCOPED_TRACE(ceiling);
        GravityStation play;
        const Vec3 start = play.player->transform()->position();
        // The box is 0.4 thick and centred 2.5 above the feet, so its underside is at 2.3. The
        // probe's top reaches 1.5 + 0.5 + 0.4 = 2.4 and overlaps it by 0.1.
        if (ceiling) {
            // Within the probe: a ball of 0.4 swept 0.5 up from 1.5 above the feet.
            play.world.build(R"(components: {BoxCollider: {size: [3, 0.4, 3]}})")
                ->transform()
                ->setPosition(start + Vec3::up * 2.5f);
        }

        play.user.press(KeyCode::G);
        ASSERT_TRUE(play.world.runUntil([&] { return play.gravity->hovering; }, 2s));
        EXPECT_FALSE(play.gravity->lifting);
        // Holds with and without the ceiling: a lift cut short must also leave the timer at its
        // full value. A free lift rises 4 m/s for 0.75 s, which is the 3 m expected below.
        EXPECT_EQ(play.gravity->timer, 0.75f);
        const float rise = play.player->transform()->position().y - start.y;
        if (ceiling)
            EXPECT_LT(rise, 0.1f);
        else
            EXPECT_NEAR(rise, 3, 0.1f);
    }
}

TEST(Gravity, ASecondUseWhileLiftingDoesNothingAndAUseWhileHoveringFliesAlongTheView)
{
    GravityStation play;
    play.user.press(KeyCode::G);
    // Three frames at 60 a second are 0.05 s, well inside the 0.75 s of the lift.
    play.world.step(3);
    ASSERT_TRUE(play.gravity->lifting);
    play.user.press(KeyCode::G);
    EXPECT_TRUE(play.gravity->lifting);
    EXPECT_FALSE(play.gravity->searchingSurface);

    ASSERT_TRUE(play.world.runUntil([&] { return play.gravity->hovering; }, 2s));
    // Called directly instead of by key, so the test steps no frame between the call and the exact
    // comparison with the camera's forward axis.
    play.gravity->activateGravityPower();
    EXPECT_FALSE(play.gravity->hovering);
    EXPECT_TRUE(play.gravity->searchingSurface);
    EXPECT_EQ(play.gravity->gravityDirection, play.gravity->mainCameraTransform->forward());
}

// Falling faster than the search's speed lands on what is below only once gravity has changed.
TEST(Gravity, AFastFallInRegularGravityNeverSearchesForANewSurface)
{
    GravityStation play;
    const Ref<Rigidbody> body = play.player->getComponent<Rigidbody>();
    play.player->transform()->setPosition(play.player->transform()->position() + Vec3::up * 30);
    // Thirty frames last 0.5 s, in which 20 m/s covers about 10 of the 30 m, so the player is
    // still in the air at the end. The speed is set anew before each step to keep it from
    // drifting.
    for (int frame = 0; frame < 30; frame++) {
        body->setVelocity(Vec3::down * 20);
        play.world.step();
        ASSERT_FALSE(play.gravity->searchingNewSurfaceBelow);
        ASSERT_FALSE(play.gravity->searchingSurface);
    }
}

TEST(Gravity, StoppingThePowerInMidFlightLeavesTheCapsuleSolid)
{
    GravityStation play;
    play.flyAhead();
    play.world.run(0.2s);
    // In flight the capsule is a trigger. It has to be solid again as soon as the power stops,
    // since the player must then land on the ground.
    ASSERT_TRUE(play.player->capsule->isTrigger());

    play.gravity->stopGravityPower();
    EXPECT_FALSE(play.player->capsule->isTrigger());
    EXPECT_TRUE(play.standsOn(Vec3::up));
}

// The body's velocity as the reverse is asked for comes back 0.02 s after the turn, twice over; turning back gives it
// once, with the option to keep it. Another change asked for during a turn is ignored.
TEST(Gravity, ReversingTurnsUpsideDownAndGivesTheMomentumBackTwiceAndTurningBackOnce)
{
    GravityStation play;
    play.gravity->preserveVelocityWhenDisableGravityPower = true;
    const Ref<Rigidbody> body = play.player->getComponent<Rigidbody>();
    const float ground = play.player->transform()->position().y;

    // A failed ASSERT returns from this lambda only, so the test goes on after it; the lambda must
    // also return void for the macro to compile.
    const auto reverse = [&](Vec3 normal, float multiplier) {
        // Taken before the turn and kept, so the sideways speed is measured along one world
        // direction even though the player's own right axis may change.
        const Vec3 side = play.player->transform()->right();
        const auto sideways = [&] { return Vec3::dot(body->velocity(), side); };
        body->setVelocity(side * 3);
        play.gravity->inputToggleReverseGravity();
        ASSERT_TRUE(play.gravity->rotating);
        play.gravity->changeGravityDirectionDirectly(play.wallNormal, false);  // Ignored while turning.
        ASSERT_TRUE(play.world.runUntil([&] { return !play.gravity->rotating; }, 1s));
        EXPECT_EQ(play.gravity->getCurrentNormal(), normal);
        EXPECT_NEAR(sideways(), 0, 0.01f) << "held still through the turn";

        const float turned = Time::now();
        ASSERT_TRUE(play.world.runUntil([&] { return Math::abs(sideways()) > 0.1f; }, 0.2s));
        EXPECT_GE(Time::now(), turned + 0.02f);
        EXPECT_NEAR(sideways(), 3 * multiplier, 0.05f);
    };

    // The 3 m/s sideways come back as 6. Under the reversed normal the player then falls upwards,
    // which carries him to the height awaited next.
    reverse(Vec3::down, 2);
    // High enough that the way back ends in the air.
    ASSERT_TRUE(play.world.runUntil([&] { return play.player->transform()->position().y > ground + 4; }, 3s));
    reverse(Vec3::up, 1);
}

TEST(Gravity, AKnockDownOnTheWallEndsUprightOnTheGround)
{
    GravityStation play;
    play.flyAhead();
    ASSERT_TRUE(play.standsOn(play.wallNormal));

    const auto ragdoll = play.player->getComponent<ragdollActivator>();
    ragdoll->pushCharacterWithoutForce();
    // No key asks for the regular gravity here: the knock-down itself has to end the wall gravity
    // by the time the player can move again.
    ASSERT_TRUE(play.world.runUntil([&] { return ragdoll->canMove; }));
    EXPECT_TRUE(play.standsOn(Vec3::up));
}

TEST(Gravity, TurnsToAWallStraightToItsSideEvenWithoutASpeed)
{
    GravityStation play;
    play.goTo(5, {0, 0, 8}, 90);
    // With a speed of zero the turn must still finish, or standsOn would wait in vain for rotating
    // to clear.
    play.gravity->rotateToSurfaceSpeed = 0;
    // The argument is the new normal, not the direction of the fall. With the heading of 90 the
    // player's right axis is the wall's outward normal, so he falls to his left.
    play.gravity->changeGravityDirectionDirectly(play.player->transform()->right(), false);
    EXPECT_TRUE(play.standsOn(play.wallNormal));
}

TEST(Gravity, WalksAllTheWayRoundTheBall)
{
    GravityStation play;
    play.goTo(5, {-7.5f, 0, -1});
    // The ball is centred at height 7 with radius 3. A normal of down lets the player fall up from
    // the floor onto its underside at height 4.
    play.gravity->changeGravityDirectionDirectly(Vec3::down, false);
    ASSERT_TRUE(play.standsOn(Vec3::down));

    play.user.keyDown(KeyCode::W);
    // Passing 9.8 puts him near the top at 10, and dropping under 4.2 brings him back near the
    // bottom, which together make a full lap.
    EXPECT_TRUE(play.world.runUntil([&] { return play.position().y > 9.8f; }, 5s));
    EXPECT_TRUE(play.world.runUntil([&] { return play.position().y < 4.2f; }, 5s));
    EXPECT_NEAR(Vec3::distance(play.position(), {-7.5f, 7, -1}), 3, 0.3f);
}

TEST(ParentAssigned, NamesItsOwnObjectUntilAnotherIsAssignedAndAgainOnceTheAssignedOneIsCleared)
{
    TestWorld world;
    const Ref<SceneObject> deck = world.build("components: {parentAssignedSystem: {}}");
    const Ref<SceneObject> raft = world.build("{}");
    const auto marker = deck->getComponent<parentAssignedSystem>();

    EXPECT_EQ(marker->getAssignedParent(), deck);
    EXPECT_TRUE(marker->parentAssigned);
    EXPECT_EQ(marker->getAssignedParentTransform(), deck->transform());

    marker->assignParent(raft);
    EXPECT_EQ(marker->getAssignedParent(), raft);
    EXPECT_EQ(marker->getAssignedParentTransform(), raft->transform());

    marker->assignParent(nullptr);
    // Read before the getter below, which resolves the marker's own object again; at the start of
    // the test the flag was set after such a call.
    EXPECT_FALSE(marker->parentAssigned);
    EXPECT_EQ(marker->getAssignedParent(), deck) << "resolved afresh";
}

TEST(Gravity, RidesTheObjectThatAMovingSurfaceNames)
{
    GravityStation play;
    // The collider and the tag are on Deck, but its marker names the object above it, so the
    // player must become a child of the raft and not of the surface he touches.
    const Ref<SceneObject> raft = play.world.build(R"(
        children:
          Deck:
            tag: moving
            components: {BoxCollider: {size: [4, 0.2, 4]}, parentAssignedSystem: {parentGameObject: ..}})");
    raft->transform()->setPosition(play.player->transform()->position());
    play.gravity->checkSurfaceBelowOnRegularState = true;
    // The deck is 0.2 thick and centred on the raft, so its top is 0.1 up and the player drops a
    // short way onto it.
    play.goTo(5, {0, 0.3f, -2});
    play.world.run(0.5s);
    EXPECT_EQ(play.player->transform()->parent(), raft->transform());

    // The deck reaches 2 m from its centre, so this walk takes the player off it and has to end
    // the ride.
    play.user.hold(KeyCode::W, 1.5s);
    EXPECT_FALSE(play.player->transform()->parent());
}

// The wall run turns the character with its pivot still under it; only the other turn hangs him from the pivot.
TEST(Gravity, ARideBegunOrEndedDuringATurnNeverHangsTheCharacterFromItsOwnPivot)
{
    GravityStation play;
    const Ref<Transform> body = play.player->transform();
    const Ref<Transform> pivot = play.gravity->externalGravityCenter;
    const Ref<SceneObject> raft = play.world.build("{}");

    play.gravity->checkRotateToSurfaceWithoutParent(play.wallNormal, 1);
    ASSERT_TRUE(play.gravity->rotating);
    play.gravity->addParent(raft);
    EXPECT_EQ(body->parent(), raft->transform());
    EXPECT_EQ(pivot->parent(), body);
    play.gravity->removeParent();
    EXPECT_FALSE(body->parent());
    EXPECT_EQ(pivot->parent(), body);

    play.gravity->checkRotateToSurface(Vec3::up, 1);
    ASSERT_TRUE(play.gravity->rotating);
    // In this turn the body is the pivot's child. The ride must therefore carry the pivot and
    // leave the body hanging from it; reparenting the body would break the turn off from its
    // pivot.
    ASSERT_EQ(body->parent(), pivot);
    play.gravity->addParent(raft);
    EXPECT_EQ(pivot->parent(), raft->transform());
    EXPECT_EQ(body->parent(), pivot);
    play.gravity->removeParent();
    EXPECT_EQ(body->parent(), pivot);
    EXPECT_FALSE(play.gravity->playerIsChildOfParentActive);
    // Making the body and the pivot each other's parent would form a loop, so the hierarchy must
    // also have reported no fault.
    EXPECT_TRUE(play.world.takeFaults().empty());
}

// A flight that cannot turn onto its surface in time gives up its due time and 5 s after it starts; upright, neither
// the turn nor the flight to a surface is asked for.
TEST(Gravity, AFlightThatCannotArriveEndsFiveSecondsPastItsDueTime)
{
    GravityStation play;
    play.gravity->setZeroGravityModeOnState(true);
    play.gravity->canResetRotationOnZeroGravityMode = true;
    play.gravity->canAdjustToForwardSurface = true;
    play.player->transform()->translate(Vec3::up * 2, Space::world);
    play.world.run(0.5s);
    ASSERT_FALSE(play.gravity->onGround) << "afloat";
    play.gravity->inputResetRotationOnZeroGravity();
    play.gravity->inputAdjustToSurfaceOnZeroGravity();
    EXPECT_FALSE(play.gravity->rotating);
    EXPECT_FALSE(play.gravity->isTeleportInProcess());

    // The flight is measured from a point 1 m above the feet, so the target is exactly 2 m away
    // and due after 0.5 s at 4 m/s.
    const Vec3 pivot = play.player->transform()->position() + play.player->transform()->up();
    const Vec3 target = pivot + Vec3::up * 2;
    const float start = Time::now();
    // A turn speed of 0.001 cannot reach the wall's normal in time, so only the time limit can end
    // the flight. The 8 s wait exceeds the expected 5.5 s, which lets a late end show up in the
    // timing check.
    play.gravity->teleportPlayer(target, 4, play.wallNormal, 0.001f);
    ASSERT_TRUE(play.world.runUntil([&] { return !play.gravity->isTeleportInProcess(); }, 8s));
    EXPECT_NEAR(Time::now() - start, 0.5f + 5, 0.05f) << "2 m at 4 m/s, and 5 s more";
}

TEST(Gravity, ZeroGravityEndsFreeFloatingAndAFlightGivesTheControlBack)
{
    GravityStation play;
    play.gravity->setfreeFloatingModeOnState(true);
    play.gravity->setZeroGravityModeOnState(true);
    EXPECT_FALSE(play.player->freeFloatingModeOn);

    // A flight without a speed must also arrive and hand back control. The second target is taken
    // from where the first flight ended.
    for (const float speed : {6.0f, 0.0f}) {
        const Vec3 target = play.player->transform()->position() + Vec3::up * 3;
        play.gravity->teleportPlayer(target, speed, play.wallNormal, 2);
        EXPECT_FALSE(play.player->canMove);
        ASSERT_TRUE(play.world.runUntil([&] { return !play.gravity->isTeleportInProcess(); }, 2s));
        EXPECT_TRUE(play.player->canMove);
        EXPECT_LT(Vec3::distance(play.gravity->gravityCenter->position(), target), 0.3f);
    }
}

}
}
