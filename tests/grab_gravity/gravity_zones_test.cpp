/*
 * Checks how loose bodies and the player take on a gravity, keep it and give it back, first for a
 * body with its own gravity, then for zones and last for rooms. The fixtures supply a crate in a
 * yard, the player beside a zone, and a crate in a room. Most tests call the entry and exit
 * handlers directly instead of waiting for physical contact, then read the normal, the force and
 * the lists. Where a component is expected to be gone the world is stepped first. For a loose body
 * the normal is the way it falls, while for the player it points up from the surface, so the same
 * pull has opposite signs in the two.
 */
#include "grab_gravity/grab/grabbedObjectState.h"
#include "grab_gravity/gravity/artificialObjectGravity.h"
#include "grab_gravity/gravity/gravitySystem.h"
#include "grab_gravity/gravity/objectToUseArtificialGravitySystem.h"
#include "grab_gravity/gravity/setGravity.h"
#include "grab_gravity/gravity/updateCharacterGravityTriggerSystem.h"
#include "grab_gravity/gravity/zeroGravityRoomSystem.h"
#include "support/PlaySession.h"
#include "support/testing.h"

namespace Torvane {
namespace {

/// A floor, a wall on +x, and a loose crate above the floor.
struct Yard {
    Yard()
    {
        // The floor's top is at y 0 and the walls' inner faces are at x 4 and -4. The crate is 1 m
        // wide, so against the wall it rests at x 3.5. Ghost mirrors the wall on a layer that
        // gives no direction.
        yard = world.build(R"(
            children:
              Floor: {position: [0, -0.5, 0], components: {BoxCollider: {size: [40, 1, 40]}}}
              Wall: {position: [4.5, 5, 0], components: {BoxCollider: {size: [1, 10, 40]}}}
              Ghost: {position: [-4.5, 5, 0], layer: Ignore Raycast, components: {BoxCollider: {size: [1, 10, 40]}}}
              Crate:
                position: [0, 3, 0]
                components: {BoxCollider: {size: [1, 1, 1]}, Rigidbody: {mass: 20}})");
        crate = yard->transform()->find("Crate")->object();
        body = crate->getComponent<Rigidbody>();
    }

    // The component comes back not yet started. A test that wants to keep it must start it before
    // the next step, because an idle one removes itself.
    Ref<artificialObjectGravity> addGravity() { return crate->addComponent<artificialObjectGravity>(); }

    TestWorld world;
    Ref<SceneObject> yard;
    Ref<SceneObject> crate;
    Ref<Rigidbody> body;
};

// ---- A body's own gravity ----

TEST(ObjectGravity, FallsAlongItsDirectionUntilASurfaceTakesOverUnlessTheDirectionIsFixed)
{
    struct Case {
        const char* name;
        bool fixed;
        Vec3 direction;
        Vec3 expectedNormal;
    };
    // A launched body may take its direction from a surface it touches, while a fixed one keeps
    // what it was given. The expected normals are directions of fall, so the crate against the +x
    // wall has right and not left.
    for (const Case& c : {Case{"launched at the wall", false, Vec3::right, Vec3::right},
                          Case{"fixed toward the wall", true, Vec3::right, Vec3::right},
                          Case{"launched at the ghost wall", false, Vec3::left, Vec3::down},
                          Case{"fixed at the floor", true, Vec3::down, Vec3::down}}) {
        SCOPED_TRACE(c.name);
        Yard yard;
        const auto gravity = yard.addGravity();
        // setCurrentGravity takes no layer mask, so the mask is set here for the fixed cases;
        // enableGravity is given its own.
        gravity->layer = LayerMask::all();
        if (c.fixed)
            gravity->setCurrentGravity(c.direction);
        else
            gravity->enableGravity(LayerMask::all(), nullptr, c.direction);
        // Both ways of starting must switch the engine's gravity off at once, or the crate would
        // be pulled two ways.
        EXPECT_FALSE(yard.body->useGravity());

        yard.world.run(2.5s);
        // The ghost wall is on "Ignore Raycast": the crate passes through nothing, but takes no direction from it.
        if (c.direction == Vec3::left) gravity->setCurrentGravity(Vec3::down);
        // Gives the crate sent at the ghost wall, now aimed down, time to fall; the others go on
        // as before.
        yard.world.run(1.5s);
        EXPECT_EQ(gravity->normal, c.expectedNormal) << gravity->normal.x << ' ' << gravity->normal.y;
        if (c.expectedNormal == Vec3::right) EXPECT_NEAR(yard.crate->transform()->position().x, 3.5f, 0.1f);
    }
}

TEST(ObjectGravity, LeavesAnObjectThatNothingStartedOrThatHasNoBody)
{
    Yard yard;
    // Put on another layer first, so that the return to the default layer shows when the idle
    // component removes itself.
    yard.crate->setLayer(Layers::ignoreRaycast);
    const auto idle = yard.addGravity();
    // The wall has a collider but no Rigidbody, so this component must go even though it is
    // started.
    const auto bodiless = yard.yard->transform()->find("Wall")->object()->addComponent<artificialObjectGravity>();
    bodiless->setCurrentGravity(Vec3::down);

    yard.world.step(2);
    // A Ref tests false once the component it refers to has been destroyed.
    EXPECT_FALSE(idle);
    EXPECT_FALSE(bodiless);
    EXPECT_EQ(yard.crate->layer(), Layers::defaultLayer);
    EXPECT_TRUE(yard.body->useGravity());
}

TEST(ObjectGravity, ZeroGravityOffResumesTheOwnPullAndTheOriginalForceIsTheFirstOneSeen)
{
    Yard yard;
    const auto gravity = yard.addGravity();
    // Set before the first call on the component, so 4 is the force it remembers as the original.
    gravity->gravityForce = 4;
    gravity->setZeroGravityActiveState(true);
    yard.world.run(1s);
    EXPECT_NEAR(yard.crate->transform()->position().y, 3, 0.01f);

    gravity->setZeroGravityActiveState(false);
    // Leaving zero gravity goes back to the component's own pull, not to the engine's.
    EXPECT_FALSE(yard.body->useGravity());

    // Kinematic, it is neither pulled nor turned by what it touches.
    yard.body->setKinematic(true);
    yard.world.run(0.5s);
    EXPECT_NEAR(yard.crate->transform()->position().y, 3, 0.01f);
    yard.body->setKinematic(false);
    gravity->setGravityForceValue(false, 20);
    // With true the stored original is restored and the number passed is ignored: the force goes
    // from 4 to 20 and back to 4, not to 0.
    gravity->setGravityForceValue(true, 0);
    EXPECT_EQ(gravity->gravityForce, 4);
}

TEST(ObjectGravity, AtItsCentreItHasNowhereToFallAndStaysWhole)
{
    Yard yard;
    const Ref<Transform> centre = createObject("Centre")->transform();
    // With the centre exactly on the crate the direction has zero length. Normalising it without a
    // check would divide by zero and spread NaN into the position, which the finite checks would
    // catch.
    centre->setPosition(yard.crate->transform()->position());
    const auto gravity = yard.addGravity();
    gravity->setCurrentGravity(Vec3::down);
    gravity->setUseCenterPointActiveState(true, centre);

    yard.world.run(0.5s);
    const Vec3 position = yard.crate->transform()->position();
    EXPECT_TRUE(std::isfinite(position.x) && std::isfinite(position.y) && std::isfinite(position.z));
    EXPECT_NEAR(position.y, 3, 0.01f);

    // The nearest of a list pulls; an empty list keeps the centre it had.
    gravity->setUseCenterPointListForRigidbodiesState(true, makeShared<List<Ref<Transform>>>());
    yard.world.run(0.2s);
    EXPECT_EQ(gravity->currentCenterPoint, centre);
}

TEST(ObjectGravity, ATurretStandsOnTheWallItHitsButTakesTheEngineGravityOnAFloor)
{
    for (const Vec3 direction : {Vec3::right, Vec3::down}) {
        SCOPED_TRACE(direction.x);
        Yard yard;
        yard.crate->setTag("turret");
        const auto gravity = yard.addGravity();
        gravity->enableGravity(LayerMask::all(), nullptr, direction);
        yard.world.run(2.5s);

        // On a floor the turret's component removes itself and the engine's gravity takes over; on
        // the wall it must stay, since the engine would pull the turret down.
        if (direction == Vec3::down) {
            EXPECT_FALSE(gravity);
            EXPECT_TRUE(yard.body->useGravity());
            continue;
        }
        ASSERT_TRUE(gravity);
        EXPECT_TRUE(yard.body->isKinematic());
        EXPECT_TRUE(gravity->normalAssigned);
        // The pull is to the right, so a turret standing on the wall has its up axis pointing
        // left, away from the surface.
        EXPECT_LT(Vec3::angle(yard.crate->transform()->up(), Vec3::left), 1);
    }
}

// ---- Zones ----

/// The player with a zone around him at the gravity lot.
struct ZoneAtThePlayer : PlaySession {
    ZoneAtThePlayer()
    {
        goTo(5, {-2, 0, -2});
        // Lets the player settle after the move, before a test reads or changes his gravity.
        world.run(0.3s);
        // The description lists no collider for the zone. The tests hand it colliders through
        // checkTriggerType, with true for entering and false for leaving.
        zone = world.build<setGravity>(R"(
            components:
              setGravity: {useWithPlayer: true, useWithAnyRigidbody: true, storeSetGravityManager: true})");
        body = player->getMainCollider();
        gravity = player->getComponent<gravitySystem>();
    }

    Ref<setGravity> zone;
    Ref<Collider> body;
    Ref<gravitySystem> gravity;
};

TEST(GravityZone, ActsOnlyOnSolidCollidersAndOnlyOnceWhileItHoldsTheCharacter)
{
    ZoneAtThePlayer play;
    play.zone->setZeroGravity = true;

    // The sphere is on the player himself, so being a trigger is what must keep it from counting.
    const auto sphere = play.player->object()->addComponent<SphereCollider>();
    sphere->setTrigger(true);
    play.zone->checkTriggerType(sphere, true);
    EXPECT_FALSE(play.gravity->isZeroGravityModeOn());

    play.zone->checkTriggerType(play.body, true);
    EXPECT_TRUE(play.gravity->isZeroGravityModeOn());
    EXPECT_EQ(play.gravity->getCurrentSetGravityManager(), play.zone);

    // Held by the zone, the character is left alone on the way out and in again.
    play.gravity->setZeroGravityModeOnState(false);
    play.zone->checkTriggerType(play.body, false);
    play.zone->checkTriggerType(play.body, true);
    EXPECT_FALSE(play.gravity->isZeroGravityModeOn());

    // Once the record is cleared, the next entry counts again.
    play.gravity->setCurrentSetGravityManager(nullptr);
    play.zone->checkTriggerType(play.body, true);
    EXPECT_TRUE(play.gravity->isZeroGravityModeOn());
}

TEST(GravityZone, StandsTheCharacterAgainstTheWayItFallsWhenItTurnsAtOnce)
{
    ZoneAtThePlayer play;
    // Without smoothing the turn is complete when the call returns, so the normal and the up axis
    // can be compared without a step.
    play.zone->rotateToSurfaceSmoothly = false;
    play.zone->useCustomGravityDirection = true;
    play.zone->customGravityDirection = Vec3::right;

    play.zone->checkTriggerType(play.body, true);
    // The zone makes him fall to the right, so his normal is left, opposite to what a loose body
    // in the same zone would hold.
    EXPECT_EQ(play.gravity->getCurrentNormal(), Vec3::left);
    EXPECT_EQ(play.player->transform()->up(), Vec3::left);
}

TEST(GravityZone, ACharacterAtTheCentreItselfIsLeftAsItIs)
{
    ZoneAtThePlayer play;
    play.zone->useCenterPoint = true;
    // The centre is the player's own transform, so there is no direction to fall in and the entry
    // must change nothing.
    play.zone->centerPoint = play.player->transform();

    play.zone->checkTriggerType(play.body, true);
    // The extra second shows that no search or turn begins later on either.
    play.world.run(1s);
    EXPECT_TRUE(play.gravity->isUsingRegularGravity());
    EXPECT_FALSE(play.gravity->searchingSurface);
}

TEST(GravityZone, FallsTowardTheCentreWhenAListPointIsNearerThanIt)
{
    TestWorld world;
    const auto zone = world.build<setGravity>(R"(
        components:
          setGravity:
            useCenterPoint: true
            centerPoint: Centre
            useCenterPointList: true
            centerPointList: [Near, Far]
        children:
          Centre: {position: [0, -10, 0]}
          Near: {position: [3, 0, 0]}
          Far: {position: [-30, 0, 0]})");
    world.step();

    // From the origin Near is 3 m away and Centre 10 m. The list point counts as too close, so the
    // centre wins and the fall is down. With the option off, the nearest list point is used and
    // the fall is to the right.
    EXPECT_EQ(zone->getGravityDirection(Vec3::zero), Vec3::down);
    zone->useCenterIfPointListTooClose = false;
    EXPECT_EQ(zone->getGravityDirection(Vec3::zero), Vec3::right);
}

TEST(GravityZone, GivesLooseBodiesItsGravityAndTakesItAwayAgain)
{
    Yard yard;
    const auto zone = yard.world.build<setGravity>(R"(
        components:
          setGravity: {useWithAnyRigidbody: true, useCustomGravityDirection: true, customGravityDirection: [1, 0, 0],
                       setCustomGravityForce: true, customGravityForce: 3})");
    zone->checkObjectOnGravitySystem(yard.crate, true);
    const auto gravity = yard.crate->getComponent<artificialObjectGravity>();
    ASSERT_TRUE(gravity);
    EXPECT_EQ(gravity->normal, Vec3::right);
    EXPECT_EQ(gravity->gravityForce, 3);
    EXPECT_EQ(zone->artificialObjectGravityList.size(), 1);

    // Reversing the zone has to reach the bodies it already holds, which it finds through its
    // list.
    zone->reverseGravityDirection();
    EXPECT_TRUE(gravity->useInverseDirectionToCenterPoint);

    // Set before the exit call, because it decides what the crate gets on the way out: the
    // engine's gravity instead of none.
    zone->setRegularGravity = true;
    zone->checkObjectOnGravitySystem(yard.crate, false);
    // The component is removed during the step; checked straight after the exit call it might
    // still be there.
    yard.world.step();
    EXPECT_FALSE(yard.crate->getComponent<artificialObjectGravity>());
    EXPECT_TRUE(yard.body->useGravity());
    EXPECT_TRUE(zone->artificialObjectGravityList.empty());
}

TEST(GravityZone, OnlyForMarkedBodiesItPassesOverTheOthers)
{
    Yard yard;
    const auto zone = yard.world.build<setGravity>(R"(
        components:
          setGravity: {checkOnlyForArtificialGravitySystem: true, useCustomGravityDirection: true,
                       customGravityDirection: [1, 0, 0]})");
    zone->checkObjectOnGravitySystem(yard.crate, true);
    EXPECT_FALSE(yard.crate->getComponent<artificialObjectGravity>());

    // The only change between the two calls is this marker, so it alone decides whether the zone
    // takes the crate.
    yard.crate->addComponent<objectToUseArtificialGravitySystem>();
    zone->checkObjectOnGravitySystem(yard.crate, true);
    ASSERT_TRUE(yard.crate->getComponent<artificialObjectGravity>());
    EXPECT_EQ(yard.crate->getComponent<artificialObjectGravity>()->normal, Vec3::right);
}

TEST(GravityZone, AFollowingTriggerTurnsTheCharactersUpWithItsTransformUnlessTooFarOff)
{
    ZoneAtThePlayer play;
    const auto follow = play.world.build<updateCharacterGravityTriggerSystem>(R"(
        rotation: [0, 0, 20]
        components:
          updateCharacterGravityTriggerSystem: {ignoreUpdateGravityIfCharacterHasDifferentDirection: true,
                                                maxGravityAngleDifference: 10})");
    const Vec3 tilted = follow->transform()->up();

    // The trigger is tilted by 20 degrees against a limit of 10, so the player must be left alone.
    // Raising the limit to 30 lets the same call through.
    follow->checkObjectOnGravitySystem(play.player->object(), true);
    play.world.step(2);
    EXPECT_TRUE(play.gravity->isUsingRegularGravity());

    follow->maxGravityAngleDifference = 30;
    follow->checkObjectOnGravitySystem(play.player->object(), true);
    play.world.step(2);
    EXPECT_EQ(play.gravity->getCurrentNormal(), tilted);

    follow->checkObjectOnGravitySystem(play.player->object(), false);
    // Read without a step: leaving must stop the following at once.
    EXPECT_FALSE(play.gravity->updateCurrentNormalByExternalTransformActive);
}

TEST(GravityZone, LeavingAFollowingTriggerWithinADegreeOfUprightStandsTheCharacterExactlyUpright)
{
    struct Case {
        float tilt;  // Degrees about z.
        bool upright;
    };
    ZoneAtThePlayer play;
    // The rows lie on both sides of one degree: 0.5 and 0.99 snap to exactly up, while 1.5 and 20
    // keep the trigger's own up axis.
    for (const Case& row : {Case{0.5f, true}, Case{0.99f, true}, Case{1.5f, false}, Case{20, false}}) {
        // Doubled braces come out as single ones, so only the pair in the rotation is filled in.
        // For 0.5 the text begins {rotation: [0, 0, 0.5], and the component's settings end up as
        // an empty map.
        const auto follow = play.world.build<updateCharacterGravityTriggerSystem>(fmt::format(
            "{{rotation: [0, 0, {}], components: {{updateCharacterGravityTriggerSystem: {{}}}}}}", row.tilt));
        const Vec3 tilted = follow->transform()->up();

        follow->checkObjectOnGravitySystem(play.player->object(), true);
        play.world.step();
        follow->checkObjectOnGravitySystem(play.player->object(), false);
        const Vec3 expected = row.upright ? Vec3::up : tilted;
        // The gravity component's two normals and the one the controller reports must agree. If
        // one kept the slight tilt, the turn and the movement would follow different ups.
        EXPECT_EQ(play.gravity->getCurrentNormal(), expected) << row.tilt;
        EXPECT_EQ(play.gravity->currentRotatingNormal, expected) << row.tilt;
        EXPECT_EQ(play.player->getCurrentNormal(), expected) << row.tilt;
        EXPECT_FALSE(play.gravity->ignoreRecalculateSurface) << row.tilt;

        // Puts the player upright again and removes the trigger, with a step to complete it, so
        // that one row's tilt cannot carry over into the next.
        play.gravity->setNormal(Vec3::up);
        destroy(follow->object());
        play.world.step();
    }
}

// ---- Rooms ----

/// A 4 m square room without gravity, up to 3 m, with a crate inside.
struct Room {
    // The extra text is spliced into the room component's settings. Its first line takes its
    // indent from the raw string before it; further lines must bring their own 20 spaces, or the
    // YAML would put them at another level.
    explicit Room(std::string_view extra = "roomHasZeroGravity: true")
    {
        yard = world.build(std::string(R"(
            children:
              Floor: {position: [0, -0.5, 0], components: {BoxCollider: {size: [40, 1, 40]}}}
              Room:
                components:
                  zeroGravityRoomSystem:
                    roomPointsList: [P1, P2, P3, P4]
                    lowestPointPosition: Low
                    highestPointPoisition: High
                    gravityDirectionTransform: Sideways
                    objectsInsideList: [Crate]
                    )") + std::string(extra) +
                           R"(
                children:
                  P1: {position: [-2, 0, -2]}
                  P2: {position: [-2, 0, 2]}
                  P3: {position: [2, 0, 2]}
                  P4: {position: [2, 0, -2]}
                  Low: {position: [0, -0.5, 0]}
                  High: {position: [0, 3, 0]}
                  Sideways: {rotation: [0, 0, -90]}
                  Outside Direction: {rotation: [180, 0, 0]}
              Crate:
                position: [0, 1, 0]
                components: {BoxCollider: {size: [0.5, 0.5, 0.5]}, Rigidbody: {mass: 5}})");
        room = yard->transform()->find("Room")->object()->getComponent<zeroGravityRoomSystem>();
        crate = yard->transform()->find("Crate")->object();
        // The first step starts the room, which then takes charge of the crate in its list; the
        // tests begin after that.
        world.step();
    }

    TestWorld world;
    Ref<SceneObject> yard;
    Ref<zeroGravityRoomSystem> room;
    Ref<SceneObject> crate;
};

TEST(GravityRoom, TellsInsideFromOutsideByTheEvenOddRule)
{
    Room room;
    struct Case {
        Vec2 point;
        bool inside;
    };
    // The corners are at 2 and -2 on x and z. The points lie just inside a corner, just beyond a
    // side, exactly on a side, which counts as outside for this one, and far off.
    for (const Case& c : {Case{{0, 0}, true}, Case{{1.9f, -1.9f}, true}, Case{{2.1f, 0}, false}, Case{{0, 2}, false},
                          Case{{-5, 0}, false}}) {
        SCOPED_TRACE(fmt::format("({}, {})", c.point.x, c.point.y));
        EXPECT_EQ(room.room->ContainsPoint(c.point), c.inside);
    }
    EXPECT_TRUE(room.room->checkInsideFarthestPosition({0, 1, 0}));
    // The height of High itself, 3, already counts as outside.
    EXPECT_FALSE(room.room->checkInsideFarthestPosition({0, 3, 0}));

    // Without corners the room must contain nothing, rather than everything.
    room.room->roomPoints2DList.clear();
    EXPECT_FALSE(room.room->ContainsPoint({0, 0}));
}

TEST(GravityRoom, KeepsWhatLeavesTheTriggerWithinItsCornersAndGivesTheRestBackToTheWorld)
{
    Room room;
    const auto marker = room.crate->getComponent<grabbedObjectState>();
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->currentZeroGravityRoom, room.room);
    EXPECT_FALSE(room.crate->getComponent<Rigidbody>()->useGravity());

    // The crate is still at the centre, so the request to remove it must be refused. Leaving the
    // trigger is not enough while the corners still enclose it.
    room.room->checkObjectToRemove(room.crate);
    EXPECT_TRUE(room.room->objectInsideRoom(room.crate));

    room.crate->setLayer(Layers::ignoreRaycast);
    // At x 5 the crate is 3 m beyond the side at x 2, so the same call must now let it go.
    room.crate->transform()->setPosition({5, 1, 0});
    room.room->checkObjectToRemove(room.crate);
    room.world.step();
    EXPECT_FALSE(room.room->objectInsideRoom(room.crate));
    EXPECT_FALSE(marker->insideZeroGravityRoom);
    EXPECT_TRUE(room.crate->getComponent<Rigidbody>()->useGravity());
}

TEST(GravityRoom, SwitchesStatePlayingAndPushingOnceAndFallsSidewaysInItsOwnDirection)
{
    Room room("roomHasZeroGravity: true\n"
              "                    addForceToObjectsOnZeroGravityState: true\n"
              "                    forceAmountToObjectOnZeroGravity: 2\n"
              "                    forceDirectionToObjectsOnZeroGravity: High\n"
              "                    forceModeToObjectsOnZeroGravity: velocityChange\n");
    const auto body = room.crate->getComponent<Rigidbody>();

    room.room->setRegularGravityStateOnRoom();
    // A second of normal gravity lets the crate come to rest on the floor, so the push below is
    // measured from no vertical speed.
    room.world.run(1s);
    EXPECT_TRUE(body->useGravity());

    room.room->setZeroGravityStateOnRoom();
    // The room is already in this state, so the second call must not push again: one push gives 2
    // m/s, two would give 4. A velocity change does not depend on the crate's mass of 5.
    room.room->setZeroGravityStateOnRoom();
    room.world.step(2);
    EXPECT_NEAR(body->velocity().y, 2, 0.1f);

    room.room->setCustomGravityStateOnRoom();
    room.world.step();
    const auto gravity = room.crate->getComponent<artificialObjectGravity>();
    ASSERT_TRUE(gravity);
    // The transform's up axis is the way things fall. Turned by -90 degrees about z it points
    // along +x, so the crate is pulled sideways.
    EXPECT_EQ(gravity->normal, room.room->gravityDirectionTransform->up());
    EXPECT_TRUE(gravity->normalAssigned);
}

TEST(GravityRoom, LeavingIntoACustomOutsideGivesAWorkingGravityAlongIt)
{
    Room room("useNewGravityOutside: true\n"
              "                    outsideGravityDirectionTransform: Outside Direction\n"
              "                    changeGravityForceForObjects: true\n"
              "                    newGravityForceForObjects: -5\n");
    const auto inside = room.crate->getComponent<artificialObjectGravity>();
    ASSERT_TRUE(inside);
    // The configured force is -5 and the component must hold 5: the sign is dropped, since the
    // direction comes from the normal alone.
    EXPECT_EQ(inside->gravityForce, 5);

    room.room->removeObjectFromRoom(room.crate);
    room.world.step();
    const auto outside = room.crate->getComponent<artificialObjectGravity>();
    ASSERT_TRUE(outside);
    // The crate must get a new component for the outside. It has to outlast the step in which the
    // old one goes, or the crate would be left without a pull.
    EXPECT_NE(outside, inside);
    // The outside transform is turned by 180 degrees about x, so its up axis points down.
    EXPECT_EQ(outside->normal, Vec3::down);
    EXPECT_FALSE(room.crate->getComponent<Rigidbody>()->useGravity());
}

TEST(GravityRoom, TakesInTheCharactersListedForTheStartAndLetsThemGoOutsideItsCorners)
{
    PlaySession play;
    play.goTo(5, {-2, 0, -2});
    // Player stands in both tag lists, so he must be taken in as a character and yet stay out of
    // the list of objects.
    const auto room = play.world.build<zeroGravityRoomSystem>(R"(
        components:
          zeroGravityRoomSystem:
            roomHasZeroGravity: true
            charactersTagList: [Player]
            nonAffectedObjectsTagList: [Player]
            playerTag: Player
            roomPointsList: [P1, P2, P3, P4]
            lowestPointPosition: Low
            highestPointPoisition: High
        children:
          P1: {position: [-3, 0, -3]}
          P2: {position: [-3, 0, 3]}
          P3: {position: [3, 0, 3]}
          P4: {position: [3, 0, -3]}
          Low: {position: [0, -1, 0]}
          High: {position: [0, 4, 0]})");
    room->transform()->setPosition(play.player->transform()->position());
    // Added before the next step, so that the room finds him listed when it starts.
    room->charactersInsideListAtStart.add(play.player->object());
    const auto gravity = play.player->getComponent<gravitySystem>();

    play.world.step(2);
    EXPECT_TRUE(room->charactersInsideList.contains(play.player->object()));
    EXPECT_FALSE(room->objectInsideRoom(play.player->object()));
    EXPECT_TRUE(gravity->isZeroGravityModeOn());
    EXPECT_EQ(gravity->getCurrentZeroGravityRoom(), room);

    // He is still within the corners, so this call must keep him and his zero gravity.
    room->checkObjectToRemove(play.player->object());
    EXPECT_TRUE(gravity->isZeroGravityModeOn());
    room->transform()->setPosition(room->transform()->position() + Vec3(20, 0, 0));
    // The room moves instead of the player. Clearing the flat corner points keeps the old position
    // from counting, and an empty list contains no point.
    room->roomPoints2DList.clear();
    room->checkObjectToRemove(play.player->object());
    EXPECT_FALSE(gravity->isZeroGravityModeOn());
    EXPECT_FALSE(gravity->getCurrentZeroGravityRoom());
    EXPECT_TRUE(room->charactersInsideList.empty());
}

TEST(GravityRoom, TakesInWhatIsListedForTheStartOnceGameTimePassesATwentiethOfASecond)
{
    // The crate is listed among the characters but is not one, so the checks look for it among the
    // room's objects.
    constexpr std::string_view roomYaml = R"(
        children:
          Room: {components: {zeroGravityRoomSystem: {roomHasZeroGravity: true, charactersInsideListAtStart: [Crate]}}}
          Crate: {components: {BoxCollider: {}, Rigidbody: {mass: 5}}})";

    {
        // Game time begins with the world: the first frames come before it passes 0.05 s.
        TestWorld fresh;
        const auto early = fresh.build(roomYaml);
        const auto earlyRoom = early->transform()->find("Room")->object()->getComponent<zeroGravityRoomSystem>();
        // At 60 frames a second two steps make 0.033 s, still short of 0.05, and four make 0.067.
        fresh.step(2);
        EXPECT_FALSE(earlyRoom->objectInsideRoom(early->transform()->find("Crate")->object()));
        fresh.step(2);
        EXPECT_TRUE(earlyRoom->objectInsideRoom(early->transform()->find("Crate")->object()));
    }

    // A level loaded later finds that time long gone, and takes them in on its first frame.
    TestWorld world;
    // Takes game time past the threshold before the level is loaded, so the room built afterwards
    // has nothing to wait for and one step is enough.
    world.run(1s);
    world.loadScene("Quiet Yard");
    const auto late = world.build(roomYaml);
    const auto lateRoom = late->transform()->find("Room")->object()->getComponent<zeroGravityRoomSystem>();
    world.step();
    EXPECT_TRUE(lateRoom->objectInsideRoom(late->transform()->find("Crate")->object()));
}

TEST(GravityRoom, SkipsEmptyEntriesWithAWarningAndRefusesABadRoomPoint)
{
    Room room;
    room.room->objectsInsideList.add(nullptr);
    // The first call finds no force direction set, the second one has it. Both also meet the empty
    // entry and must get past it.
    room.room->addForceToObjectsOnZeroGravity();
    room.room->forceDirectionToObjectsOnZeroGravity = room.room->transform();
    room.room->addForceToObjectsOnZeroGravity();
    EXPECT_TRUE(room.world.logged("make sure there are no empty elements in the Gravity Room Room"));

    // Something with a character's tag but no character's parts is only an object.
    room.room->charactersTagList.add(Tag("box"));
    room.crate->setTag("box");
    // Clears out the crate and the empty entry, so finding the crate in the list later shows that
    // this call added it.
    room.room->objectsInsideList.clear();
    room.room->checkObjectToAdd(room.crate);
    EXPECT_TRUE(room.world.logged("has a character's tag but no gravity or controller"));
    EXPECT_TRUE(room.room->charactersInsideList.empty());
    EXPECT_TRUE(room.room->objectInsideRoom(room.crate));

    // The room has four corners, so index 9 must be refused without changing the list; the size of
    // 5 checked below depends on that.
    room.room->removeRoomPoint(9);
    EXPECT_TRUE(room.world.logged("has no room point 9"));
    // The new corner goes in after index 1, so it sits at index 2 and is named by its place
    // counted from one, Point 3.
    room.room->addRoomPoint(1);
    EXPECT_EQ(room.room->roomPointsList.size(), 5);
    EXPECT_EQ(room.room->roomPointsList[2]->object()->name(), "Point 3");
}

}
}
