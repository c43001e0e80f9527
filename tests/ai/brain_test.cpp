#include "ai/brain/findObjectivesSystem.h"
#include "ai/factions/characterFactionManager.h"
#include "ai/navigation/AINavMesh.h"
#include "character/controller/playerController.h"
#include "character/footsteps/noiseReactionData.h"
#include "damage/applying/applyDamage.h"
#include "devices/interaction/usingDevicesSystem.h"
#include "support/testing.h"

using namespace Torvane;
using relationType = factionSystem::relationInfo::relationType;

namespace {

/// A guard at the origin looking along +z, and raiders to place around it.
class Brain : public testing::Test {
protected:
    void SetUp() override
    {
        const auto table = world.add<factionSystem>("Faction System");
        for (const char* name : {"Guards", "Raiders"}) {
            auto faction = makeShared<factionSystem::factionInfo>();
            faction->Name = name;
            table->factionList.add(faction);
        }
        table->factionList[0]->relationWithFactions.add(
            share(factionSystem::relationInfo{.factionName = "Raiders", .relation = relationType::enemy}));

        const Ref<SceneObject> guard = createObject("Guard");
        brain = guard->addComponent<findObjectivesSystem>();
        brain->factionManager = guard->addComponent<characterFactionManager>();
        brain->factionManager->factionName = "Guards";
        brain->AINavMeshManager = guard->addComponent<AINavMesh>();
        brain->rayCastPosition = createObject("Eyes", guard->transform())->transform();
        brain->rayCastPosition->setLocalPosition({0, 1.5f, 0});
        brain->layerToCheckTargets = LayerMask::all();
        brain->layerToCheckRaycastToViewTarget = LayerMask::all();
        brain->layerMask = LayerMask::all();
        brain->layerToCheckNoises = LayerMask::all();

        const auto ground = createObject("Ground")->addComponent<BoxCollider>();
        ground->setSize({60, 1, 60});
        ground->transform()->setPosition({0, -0.5f, 0});
    }

    Ref<SceneObject> raider(Vec3 position)
    {
        const Ref<SceneObject> body = createObject("Raider");
        body->transform()->setPosition(position);
        const auto shape = body->addComponent<BoxCollider>();
        shape->setSize({0.6f, 2, 0.6f});
        shape->setCenter({0, 1, 0});
        const auto faction = body->addComponent<characterFactionManager>();
        faction->factionName = "Raiders";
        faction->factionIndex = 1;
        return body;
    }

    static Vec3 atAngle(float degrees, float distance)
    {
        const float radians = degrees * Math::degToRad;
        return Vec3(std::sin(radians), 0, std::cos(radians)) * distance;
    }

    TestWorld world;
    Ref<findObjectivesSystem> brain;
};

}

TEST_F(Brain, SpotsWhatItSeesInsideItsConeOrRightBesideIt)
{
    struct Case {
        float angle, distance;
        bool spotted;
    };
    for (const Case each : {Case{44, 5, true}, Case{46, 5, false}, Case{180, 1.9f, true}, Case{180, 3, false}}) {
        SCOPED_TRACE(testing::Message() << each.angle << " degrees, " << each.distance << " away");
        SetUp();
        const auto target = raider(atAngle(each.angle, each.distance));
        world.step();
        brain->enemyDetected(target);
        world.step();
        EXPECT_EQ(brain->onSpotted, each.spotted);
        EXPECT_EQ(brain->targetToAttack, target);
    }
}

TEST_F(Brain, DoesNotSeeThroughAWallButAShotGivesTheAttackerAway)
{
    const auto target = raider({0, 0, 8});
    const auto wall = createObject("Wall")->addComponent<BoxCollider>();
    wall->setSize({4, 4, 0.3f});
    wall->transform()->setPosition({0, 1, 4});
    world.step();

    brain->enemyDetected(target);
    world.step(3);
    EXPECT_FALSE(brain->onSpotted);

    // Behind it, outside the cone: only the shot makes it turn.
    target->transform()->setPosition({0, 0, -6});
    world.step(2);
    EXPECT_FALSE(brain->onSpotted);
    brain->checkShootOrigin(target);
    EXPECT_TRUE(brain->hasBeenAttacked);
    world.step();
    EXPECT_TRUE(brain->onSpotted);
}

// A target dropped for being out of sight may still stand inside the view trigger, which does not tell of it again:
// the brain goes on looking for it until it leaves the trigger.
TEST_F(Brain, FindsAgainATargetThatItLostBehindCoverUntilTheTargetLeavesItsView)
{
    for (const bool leavesTheView : {false, true}) {
        SCOPED_TRACE(leavesTheView ? "gone from the view trigger" : "still in the view trigger");
        SetUp();
        brain->useMaxTimeToLoseTargetIfNotVisible = true;
        brain->maxTimeToLoseTargetIfNotVisible = 1;
        const auto target = raider({0, 0, 8});
        const auto wall = createObject("Wall")->addComponent<BoxCollider>();
        wall->setSize({4, 4, 0.3f});
        wall->transform()->setPosition({0, 1, 4});
        world.step();
        brain->checkTriggerInfo(target->getComponent<Collider>(), true);
        world.run(1.5s);
        ASSERT_TRUE(brain->enemies.empty());
        EXPECT_FALSE(brain->onSpotted);

        if (leavesTheView) brain->checkTriggerInfo(target->getComponent<Collider>(), false);
        wall->object()->setActive(false);
        world.step(2);
        EXPECT_EQ(brain->enemies.contains(target), !leavesTheView);
        EXPECT_EQ(brain->onSpotted, !leavesTheView);
    }
}

TEST_F(Brain, ChoosesTheNearestEnemyAndTheEarlierOfTwoAtTheSameDistance)
{
    const auto first = raider({3, 0, 6});
    const auto second = raider({-3, 0, 6});
    const auto nearest = raider({0, 0, 9});
    world.step();
    brain->enemyDetected(first);
    brain->enemyDetected(second);
    brain->closestTarget();
    EXPECT_EQ(brain->targetToAttack, first);

    nearest->transform()->setPosition({0, 0, 4});
    brain->enemyDetected(nearest);
    brain->closestTarget();
    EXPECT_EQ(brain->targetToAttack, nearest);
}

// A raider destroyed at the head of the list leaves its place to the next one, which that frame's scan passes over:
// with one raider left nothing is chosen that frame, and with two the farther one is, until the next frame.
TEST_F(Brain, PassesOverTheEntryThatTakesTheDestroyedFirstOnesPlaceForThatFrame)
{
    for (const bool third : {false, true}) {
        SCOPED_TRACE(third ? "two raiders left" : "one raider left");
        SetUp();
        const auto gone = raider({0, 0, 3});
        const auto near = raider({0, 0, 6});
        const Ref<SceneObject> far = third ? raider({2, 0, 12}) : Ref<SceneObject>();
        world.step();
        brain->enemyDetected(gone);
        brain->enemyDetected(near);
        if (far) brain->enemyDetected(far);
        ASSERT_EQ(brain->enemies.size(), third ? 3 : 2);
        destroy(gone);
        world.step();  // The object goes at the frame's end; its entry is left empty.

        brain->targetToAttack = nullptr;
        brain->closestTarget();
        EXPECT_EQ(brain->enemies.size(), third ? 2 : 1);
        EXPECT_EQ(brain->enemyInfoList.size(), brain->enemies.size());
        EXPECT_EQ(brain->targetToAttack, far);

        brain->closestTarget();
        EXPECT_EQ(brain->targetToAttack, near);
    }
}

// The walk drops a destroyed entry and its record where it meets it, goes on from the second place, and leaves the
// nearest, its place, the count and the last distance that it measured.
TEST_F(Brain, TheLookForTheNearestDropsADestroyedEnemyAndLeavesWhatItMeasured)
{
    const auto near = raider({0, 0, 4});
    const auto gone = raider({0, 0, 6});
    const auto far = raider({0, 0, 9});
    world.step();
    for (const Ref<SceneObject>& each : {near, gone, far}) brain->addEnemy(each);
    ASSERT_EQ(brain->enemyInfoList.size(), 3);

    destroyNow(gone);
    brain->closestTarget();
    ASSERT_EQ(brain->enemies.size(), 2);
    EXPECT_EQ(brain->enemies[1], far);
    ASSERT_EQ(brain->enemyInfoList.size(), 2);
    EXPECT_EQ(brain->enemyInfoList[1]->enemyObject, far);
    EXPECT_EQ(brain->currentEnemiesCount, 2);
    EXPECT_EQ(brain->targetToAttack, near);
    EXPECT_EQ(brain->currentTargetIndex, 0);
    EXPECT_FLOAT_EQ(brain->minimumDistance, 4);
    EXPECT_FLOAT_EQ(brain->currentDistance, 9);
}

// What comes into view and is no enemy is remembered as such only when it has a side; a thing that takes a side later
// is remembered the next time it comes into view.
TEST_F(Brain, RemembersAsNoEnemyOnlyWhatHasASideEvenOneTakenLater)
{
    const Ref<SceneObject> ally = createObject("Ally");
    ally->addComponent<BoxCollider>();
    ally->addComponent<characterFactionManager>()->factionName = "Guards";
    const Ref<SceneObject> crate = createObject("Crate");
    crate->addComponent<BoxCollider>();
    world.step();

    for (const Ref<SceneObject>& each : {ally, crate}) brain->checkTriggerInfo(each->getComponent<Collider>(), true);
    EXPECT_TRUE(brain->notEnemies.contains(ally));
    EXPECT_FALSE(brain->notEnemies.contains(crate));
    EXPECT_TRUE(brain->enemies.empty());

    brain->checkTriggerInfo(crate->getComponent<Collider>(), true);
    EXPECT_FALSE(brain->notEnemies.contains(crate));
    crate->addComponent<characterFactionManager>()->factionName = "Guards";
    brain->checkTriggerInfo(crate->getComponent<Collider>(), true);
    EXPECT_TRUE(brain->notEnemies.contains(crate));
}

TEST_F(Brain, LosingTheLastEnemyEndsTheSpottedStateAndRestoresTheViewRange)
{
    const auto fov = brain->object()->addComponent<SphereCollider>();
    fov->setTrigger(true);
    fov->setRadius(12);
    brain->fovTrigger = fov;
    brain->extraFieldOfViewRadiusOnSpot = 3;
    const auto target = raider({0, 0, 5});
    world.step();
    brain->enemyDetected(target);
    world.step();
    ASSERT_TRUE(brain->onSpotted);
    EXPECT_NEAR(fov->radius(), 8, 1e-3f);

    brain->removeEnemy(target);
    world.step();
    EXPECT_FALSE(brain->onSpotted);
    EXPECT_EQ(fov->radius(), 12);
    EXPECT_FALSE(brain->targetToAttack);
}

TEST_F(Brain, LetsANoisePassThatComesBeforeItHasStarted)
{
    // As when a guard is switched on by an event in the same frame as a shot that it hears.
    brain->object()->setActive(false);
    world.run(2.1s);  // Past the grace after start-up.
    brain->object()->setActive(true);
    brain->checkNoisePosition({4, 0, 4}, 1, true, -1);
    EXPECT_FALSE(brain->checkingNoiseActive);

    world.step();
    brain->checkNoisePosition({4, 0, 4}, 1, true, -1);
    EXPECT_TRUE(brain->checkingNoiseActive);
}

TEST_F(Brain, HearsANoiseOnlyAboveItsThresholdAndNotJustAfterLosingATarget)
{
    brain->checkNoiseDecibels = true;
    world.step();

    brain->checkNoisePosition({4, 0, 4}, 0.1f, false, -1);
    EXPECT_FALSE(brain->checkingNoiseActive) << "in the first 2 s of play";

    world.run(2.1s);
    brain->checkNoisePosition({4, 0, 4}, 0.09f, false, -1);
    EXPECT_FALSE(brain->checkingNoiseActive);

    brain->checkNoisePosition({4, 0, 4}, 0.1f, false, -1);
    EXPECT_TRUE(brain->checkingNoiseActive);
    EXPECT_TRUE(isNear(brain->emptyTargetPositionTransform->position(), {4, 0.3f, 4}));

    brain->checkingNoiseActive = false;
    brain->checkNoisePosition({40, 0, 40}, 0.01f, true, -1);
    EXPECT_FALSE(brain->checkingNoiseActive) << "no ground under it";
}

// A shot's noise reaches the first brain of each object that it reaches, as its search for one finds it at the time:
// a brain destroyed in this frame is passed over at once, though it goes only at the frame's end.
TEST_F(Brain, ANoiseReachesTheBrainThatEachHearerCarriesAtTheTime)
{
    const Ref<SceneObject> guard = brain->object();
    const auto body = guard->addComponent<BoxCollider>();
    body->setSize({0.6f, 2, 0.6f});
    body->setCenter({0, 1, 0});
    const auto second = guard->addComponent<findObjectivesSystem>();
    second->factionManager = brain->factionManager;
    second->AINavMeshManager = brain->AINavMeshManager;
    second->rayCastPosition = brain->rayCastPosition;
    second->layerToCheckNoises = LayerMask::all();
    world.run(2.1s);  // Past the grace after start-up.

    const auto shoot = [] { applyDamage::sendNoiseSignal(10, {4, 0, 4}, LayerMask::all(), 1, true, false, -1); };
    shoot();
    EXPECT_TRUE(brain->checkingNoiseActive);
    EXPECT_FALSE(second->checkingNoiseActive);

    brain->checkingNoiseActive = false;
    destroy(brain);
    shoot();
    EXPECT_FALSE(brain->checkingNoiseActive);
    EXPECT_TRUE(second->checkingNoiseActive);

    world.step();
    second->checkingNoiseActive = false;
    shoot();
    EXPECT_TRUE(second->checkingNoiseActive);
}

// A noise of a kind that the guard runs from, behind it: once the flight is over, or when it spots a raider on the
// way, its legs go at what they are given next again.
TEST_F(Brain, StopsRunningOnceAFlightFromANoiseEndsOrItSpotsAnEnemy)
{
    for (const bool spotsOnTheWay : {false, true}) {
        SCOPED_TRACE(spotsOnTheWay ? "spots a raider on the way" : "runs its course");
        SetUp();
        const auto reactions = Assets::create<noiseReactionData>();
        auto blast = makeShared<noiseReactionInfo>();
        blast->ID = 3;
        blast->noiseReactionEnabled = true;
        blast->runAwayFromNoiseOrigin = true;
        reactions->noiseReactionInfoList.add(blast);
        brain->mainNoiseReactionData = reactions;
        brain->useNoiseReactionInfo = true;
        world.run(2.1s);

        brain->checkNoisePosition({0, 0, -4}, 1, true, 3);
        ASSERT_TRUE(brain->runningAwayFromPosition);
        ASSERT_TRUE(brain->AINavMeshManager->runFromTarget);

        if (spotsOnTheWay) {
            const auto target = raider({0, 0, 6});
            world.step();
            brain->enemyDetected(target);
            brain->closestTarget();
            EXPECT_TRUE(brain->onSpotted);
            EXPECT_EQ(brain->AINavMeshManager->getCurrentTarget(), target->transform());
        } else {
            brain->AITransform->setPosition({0, 0, 30});
            brain->closestTarget();
            EXPECT_FALSE(brain->runningAwayFromPosition);
        }
        EXPECT_FALSE(brain->AINavMeshManager->runFromTarget);
    }
}

// A suspect straight ahead, at first behind a wall or not: the threat ray rests on it from the first check. Seen from
// the start, it is an enemy at once; hidden at the start, the first hit only brings it into view, and the second
// confirms it.
TEST_F(Brain, ConfirmsASuspectOnceTheThreatRayRestsOnItInView)
{
    for (const bool hiddenAtFirst : {false, true}) {
        SCOPED_TRACE(hiddenAtFirst ? "hidden at first" : "in view");
        SetUp();
        const auto suspect = raider({0, 0, 6});
        const auto wall = createObject("Wall")->addComponent<BoxCollider>();
        wall->setSize({4, 4, 0.3f});
        wall->transform()->setPosition({0, 1, 4});
        wall->object()->setActive(hiddenAtFirst);
        world.step();
        brain->checkSuspect(suspect);
        ASSERT_TRUE(brain->possibleThreatDetected);
        EXPECT_EQ(brain->checkingThreatNotVisible, hiddenAtFirst);
        wall->object()->setActive(false);
        world.step(2);

        brain->checkCurrentThreat();
        EXPECT_EQ(brain->enemies.contains(suspect), !hiddenAtFirst) << "first check";
        if (!hiddenAtFirst) {
            suspect->setActive(false);  // Out of the way of the next guard's rays.
            continue;
        }
        EXPECT_TRUE(brain->checkingThreatVisible);
        world.step();
        brain->checkCurrentThreat();
        EXPECT_TRUE(brain->enemies.contains(suspect)) << "second check";
        EXPECT_FALSE(brain->possibleThreatDetected);
    }
}

TEST_F(Brain, WritesItsFlagsToTheLogAsTrueOrFalse)
{
    brain->setFollowPartnerOnTriggerState(false);
    EXPECT_TRUE(world.logged("followPartnerOnTrigger False"));
    brain->setFollowPartnerOnTriggerFromEditor(true);
    EXPECT_TRUE(world.logged("followPartnerOnTrigger True"));

    brain->showDebugPrint = true;
    const auto suspect = raider({0, 0, 6});
    world.step();
    brain->checkSuspect(suspect);
    EXPECT_TRUE(world.logged("checking possible threat Raider"));
    EXPECT_TRUE(world.logged("True  False"));
}

TEST_F(Brain, KeepsItsAttackRangeLatchedUpToTwoUnitsPastIt)
{
    world.step();
    brain->setWeaponsAttackMode();
    brain->minDistanceToDraw = 10;
    struct Step {
        float distance;
        bool inside, latched;
    };
    const Step steps[] = {{11, false, false}, {10, true, true},      {10.2f, true, true}, {10.5f, false, true},
                          {12, false, true},  {12.1f, false, false}, {11, false, false},  {10, true, true}};
    for (const Step each : steps) {
        brain->currentPathDistanceToTarget = each.distance;
        brain->setAttackMode(false, true);
        EXPECT_EQ(brain->insideMinDistanceToAttack, each.inside) << each.distance;
        EXPECT_EQ(brain->minRangeToActivateAttackBehaviorActive, each.latched) << each.distance;
    }
}

// The nearer raider slips into stealth in sight while another is still known: the attack pass drops it and goes no
// further that frame, so the range band is not entered on the target it has just let go.
TEST_F(Brain, StopsTheAttackPassOnATargetThatHidesInStealth)
{
    const auto hider = raider({0, 0, 4});
    const auto other = raider({3, 0, 9});
    const auto sneaking = world.spawn<playerController>("character/character", {0, 0, -30});
    world.step();
    brain->enemyDetected(hider);
    brain->enemyDetected(other);
    world.step();
    ASSERT_EQ(brain->targetToAttack, hider);
    brain->setWeaponsAttackMode();
    brain->minDistanceToDraw = 10;
    for (const bool seesHidden : {false, true}) {
        SCOPED_TRACE(seesHidden ? "sees hidden targets" : "loses hidden targets");
        brain->canSeeTargetsOnStealthMode = seesHidden;
        // The raiders are bare bodies: aim at the hider's feet and let a character elsewhere stand for its controller.
        brain->targetToAttack = hider;
        brain->placeToShoot = hider->transform();
        brain->currentPlayerController = sneaking;
        sneaking->setStealthModeActiveState(true);
        brain->minRangeToActivateAttackBehaviorActive = false;
        brain->insideMinDistanceToAttack = false;
        brain->AINavMeshManager->canReachCurrentTarget = true;  // No attack from where it stands.

        brain->checkTargetToAttack();
        EXPECT_EQ(brain->enemies.contains(hider), seesHidden);
        EXPECT_TRUE(brain->enemies.contains(other));
        EXPECT_EQ(brain->minRangeToActivateAttackBehaviorActive, seesHidden) << "path 4 within the band of 10";
        EXPECT_EQ(brain->insideMinDistanceToAttack, seesHidden);
        if (!seesHidden) brain->enemyDetected(hider);
    }
}

// The only raider slips into stealth in sight: dropped, it is no longer a target but a suspect to look into.
TEST_F(Brain, TurnsTheLastEnemyThatHidesInStealthIntoASuspect)
{
    const auto hider = raider({0, 0, 4});
    const auto sneaking = world.spawn<playerController>("character/character", {0, 0, -30});
    world.step();
    brain->enemyDetected(hider);
    world.step();
    ASSERT_EQ(brain->targetToAttack, hider);
    brain->setWeaponsAttackMode();
    brain->placeToShoot = hider->transform();
    brain->currentPlayerController = sneaking;
    sneaking->setStealthModeActiveState(true);
    brain->AINavMeshManager->canReachCurrentTarget = true;

    brain->checkTargetToAttack();
    EXPECT_FALSE(brain->AICanDetectCurrentTarget);
    EXPECT_TRUE(brain->enemies.empty());
    EXPECT_FALSE(brain->onSpotted);
    EXPECT_TRUE(brain->possibleThreatDetected);
    EXPECT_EQ(brain->posibleThreat, hider);
}

// A raider that the path cannot reach, in sight 5 ahead: the guard shoots from where it stands, its legs held. Once
// the raider is gone, it walks again.
TEST_F(Brain, WalksAgainAfterAnAttackFromWhereItStoodIsOver)
{
    const auto target = raider({0, 0, 5});
    world.step();
    brain->enemyDetected(target);
    world.step();
    ASSERT_TRUE(brain->onSpotted);
    brain->setWeaponsAttackMode();
    brain->placeToShoot = target->transform();
    brain->AINavMeshManager->canReachCurrentTarget = false;

    brain->checkTargetToAttack();
    EXPECT_TRUE(brain->attackTargetDirectly);
    EXPECT_TRUE(brain->AINavMeshManager->moveNavMeshPaused);

    brain->removeEnemy(target);
    brain->closestTarget();
    EXPECT_FALSE(brain->onSpotted);
    EXPECT_FALSE(brain->AINavMeshManager->moveNavMeshPaused);
}

TEST_F(Brain, AttacksOnlyWithinHalfItsAttackAngle)
{
    const auto target = raider(atAngle(29, 4));
    world.step();
    brain->targetToAttack = target;
    EXPECT_TRUE(brain->checkIfMinimumAngleToAttack());

    target->transform()->setPosition(atAngle(-40, 4));
    EXPECT_FALSE(brain->checkIfMinimumAngleToAttack());
    EXPECT_NEAR(brain->currentAngleWithTarget, -40, 0.1f);

    brain->useMinAngleToTargetToAttack = false;
    EXPECT_TRUE(brain->checkIfMinimumAngleToAttack());
}

TEST_F(Brain, APausedBrainOnlyChoosesTargetsWhenAskedTo)
{
    const auto target = raider({0, 0, 5});
    world.step();
    brain->pauseAction(true);
    brain->enemyDetected(target);
    world.step();
    EXPECT_FALSE(brain->targetToAttack);

    brain->setTargetDetectionActiveOnPausedAIState(true);
    world.step();
    EXPECT_TRUE(brain->onSpotted);
}

TEST_F(Brain, MakesItsTargetPointAtStartUp)
{
    world.step();
    ASSERT_TRUE(brain->emptyTargetPositionTransform);
    EXPECT_EQ(brain->emptyTargetPositionTransform->object()->name(), "Empty Target Position Transform");
    EXPECT_EQ(brain->AITransform, brain->transform());
}

// A character at (20, 0, 20), at the scene's root, on a wide floor that its ground rays find.
Ref<findObjectivesSystem> characterOnAFloor(TestWorld& world, std::string_view brainSettings)
{
    world.build("{name: Floor, components: {BoxCollider: {center: [0, -0.5, 0], size: [80, 1, 80]}}}");
    const auto brain = world.build<findObjectivesSystem>(fmt::format(R"(
        name: Wanderer
        position: [20, 0, 20]
        components:
          NavAgent: {{}}
          AINavMesh: {{agent: auto}}
          findObjectivesSystem: {{AINavMeshManager: auto, layerMaskToRaycastToWander: all{}}}
    )",
                                                                     brainSettings));
    world.step();
    return brain;
}

TEST(BrainWandering, ACharacterWithoutAParentWandersRoundWhereItStarted)
{
    TestWorld world;
    const auto brain = characterOnAFloor(world, ", wanderEnabled: true, wanderPositionRange: [5, 10], "
                                                "useMaxDistanceToWanderFromInitialPosition: true, "
                                                "maxDistanceToWanderFromInitialPosition: 6");
    ASSERT_FALSE(brain->transform()->parent());

    for (int point = 0; point < 5; ++point) {
        brain->checkingIfWanderPositionReached = false;
        brain->waitingToCalculateNextWanderPosition = true;
        brain->checkWanderState();
        ASSERT_TRUE(brain->checkingIfWanderPositionReached);
        const Vec3 target = brain->emptyTargetPositionTransform->position();
        EXPECT_LE(Vec2::distance(target.xz(), Vec2(20, 20)), 6.001f) << toText(target);
        EXPECT_NEAR(target.y, 0.3f, 1e-3f);
    }
}

TEST(BrainWandering, AWanderPointOnALooseBodyGoesToTheGroundBelowIt)
{
    // A slab 1 high under the whole wandering range: a loose one is looked through, a fixed one is stood on.
    for (const auto [body, height] : {std::pair{"Rigidbody: {isKinematic: true}", 0.0f}, std::pair{"", 1.0f}}) {
        TestWorld world;
        world.build("{name: Floor, components: {BoxCollider: {center: [0, -0.5, 0], size: [80, 1, 80]}}}");
        world.build(std::string("{name: Slab, position: [20, 0, 20], components: {BoxCollider: {center: [0, 0.5, 0], "
                                "size: [40, 1, 40]}, ") +
                    body + "}}");
        const auto brain = world.build<findObjectivesSystem>(R"(
            name: Wanderer
            position: [20, 1, 20]
            components:
              NavAgent: {}
              AINavMesh: {agent: auto}
              findObjectivesSystem:
                AINavMeshManager: auto
                wanderEnabled: true
                wanderPositionRange: [5, 10]
                layerMaskToRaycastToWander: all
        )");
        world.step();

        brain->checkingIfWanderPositionReached = false;
        brain->waitingToCalculateNextWanderPosition = true;
        brain->checkWanderState();
        ASSERT_TRUE(brain->checkingIfWanderPositionReached) << body;
        EXPECT_NEAR(brain->emptyTargetPositionTransform->position().y, height + 0.3f, 1e-3f) << body;
    }
}

TEST(BrainWandering, ARandomWalkPointIsNeverInFrontAndARadiusOfZeroEndsTheWalk)
{
    TestWorld world;
    const auto brain = characterOnAFloor(world, "");
    const auto navigation = brain->AINavMeshManager;

    for (int point = 0; point < 20; ++point) {
        brain->emptyTargetPositionTransform->setPosition(Vec3(0, 50, 0));
        brain->setRandomWalkPositionState(4);
        ASSERT_TRUE(brain->randomWalkPositionActive);
        EXPECT_TRUE(navigation->calculateMoveValueWithDirectionToTargetActive);
        const Vec3 target = brain->emptyTargetPositionTransform->position();
        ASSERT_NEAR(target.y, 0.3f, 1e-3f) << "a point was set on the ground";
        EXPECT_LE(Vec2::distance(target.xz(), Vec2(20, 20)), 4.001f);
        EXPECT_LE(Vec3::dot(target - brain->transform()->position() + Vec3::up * 1.7f, brain->transform()->forward()),
                  1e-4f)
            << toText(target);
    }

    brain->setRandomWalkPositionState(0);
    EXPECT_FALSE(brain->randomWalkPositionActive);
    EXPECT_FALSE(navigation->calculateMoveValueWithDirectionToTargetActive);
}

TEST(BrainPartner, FollowsADrivingPartnerOntoAVehicleWithoutAHubWhenNotFull)
{
    TestWorld world;
    const auto brain = world.spawn<findObjectivesSystem>("ai/gunman");
    ASSERT_TRUE(brain->playerControllerManager);
    const auto partner = world.spawn<playerController>("character/character", {0, 0, -20});
    const Ref<SceneObject> mount = createObject("Mount");
    brain->usingDevicesManager = brain->playerControllerManager->object()->addComponent<usingDevicesSystem>();
    world.step();
    brain->playerControllerManager->canGetOnVehicles = true;
    brain->AINavMeshManager->followingTarget = false;

    brain->partner = partner->object();
    brain->playerControllerPartner = partner;
    brain->partnerFound = true;
    partner->driving = true;
    partner->currentVehicle = mount;

    brain->checkPartnerState();
    EXPECT_EQ(brain->currentVehicle, mount);
    EXPECT_TRUE(brain->characterOnVehicle);
}
