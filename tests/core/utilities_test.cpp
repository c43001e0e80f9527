/*
 * Checks the TVN_Utils helpers for angles, launch speeds, time factors, scene loading and stat
 * rewards, then the way mainManagerAdministrator supplies a manager when one is asked for. The
 * helpers are called directly and judged by what they return or leave behind: a preference key,
 * the active scene, a stat value. The manager tests use prefabsManager as their example and count
 * its instances in the scene, since there may be one at most. Every test makes its own TestWorld,
 * and the table of scene loads makes one for each row, because a load changes the active scene.
 */
#include "core/startup/mainManagerAdministrator.h"
#include "core/startup/prefabsManager.h"
#include "core/utilities/TVN_Utils.h"
#include "save/experience/objectExperienceSystem.h"
#include "save/stats/playerStatsSystem.h"
#include "support/testing.h"

namespace Torvane {
namespace {

TEST(SharedUtilities, GeometryStaysFiniteInDegenerateCases)
{
    TestWorld world;
    EXPECT_NEAR(TVN_Utils::getAngle(Vec3::right, {-1, 1, 0}), 45, 0.01f);
    // The dot product is 1*3 + 2*0 + 3*(-1) = 0, hence a right angle between two vectors that are
    // not of unit length.
    EXPECT_NEAR(TVN_Utils::getAngle({1, 2, 3}, {3, 0, -1}), 90, 0.05f);
    // The upper limit comes before the lower one. A length of 5 is cut to 2, so each component is
    // multiplied by 0.4.
    EXPECT_EQ(TVN_Utils::ClampMagnitude({3, 4, 0}, 2, 1), Vec3(1.2f, 1.6f, 0));
    // The clamp also lengthens: 0.5 lies below the minimum of 1, so the vector is doubled.
    EXPECT_EQ(TVN_Utils::ClampMagnitude({0.3f, 0.4f, 0}, 2, 1), Vec3(0.6f, 0.8f, 0));

    const Ref<Transform> level = createObject("Thrower")->transform();
    const auto launch = [&](Vec3 target, bool found) {
        return TVN_Utils::getParableSpeed({}, target, Vec3::forward, level, found, false, 0);
    };
    // The expected speeds fit a flight time of distance / 20. Here that is 1 s, with a level speed
    // of 20 and a lift of 9.81 * 1 / 2 = 4.905 to land at the same height.
    EXPECT_EQ(launch({20, 0, 0}, true), Vec3(20, 4.905f, 0));
    // With neither a surface nor the camera fallback there is no target, and (-1, -1, -1) stands
    // for that. Callers have to test for it before using the result as a speed.
    EXPECT_EQ(launch({20, 0, 0}, false), Vec3(-1, -1, -1));
    // A target at the start would make the flight time zero; the answer is no speed, not a
    // division by zero.
    EXPECT_EQ(launch({}, true), Vec3::zero);
}

TEST(SharedUtilities, TimeFactorsFollowTheTimeScaleAndThePhysicsStep)
{
    TestWorld world;
    struct Case {
        float scale, physicsStep, deltaFactor, scaleFactor;
    };
    // The first factor is 1 / scale, the second 0.02 / step. Scale 0 must give 1, as its inverse
    // is infinite. At scale 1 the step is ignored: 0.02 / 0.01 would be 2, yet 1 is expected.
    for (const Case& test : {Case{0, 0.02f, 1, 1}, Case{0.25f, 0.005f, 4, 4}, Case{1, 0.01f, 1, 1},
                             Case{0.5f, 0.01f, 2, 2}, Case{0.15f, 0.003f, 1 / 0.15f, 6.6666665f}}) {
        SCOPED_TRACE(test.scale);
        Time::setScale(test.scale);
        Time::setPhysicsStep(test.physicsStep);
        EXPECT_FLOAT_EQ(TVN_Utils::getCurrentDeltaTime(), test.deltaFactor);
        EXPECT_FLOAT_EQ(TVN_Utils::getCurrentScaleTime(), test.scaleFactor);
    }

    // The inverse of the step, times the normal step, to the last bit.
    Time::setScale(0.14f);
    Time::setPhysicsStep(0.0028f);
    // EXPECT_FLOAT_EQ would let a few units in the last place pass. Exact equality also pins the
    // order of the operations, since dividing 0.02 by the step directly may round differently.
    EXPECT_EQ(TVN_Utils::getCurrentScaleTime(), 7.14285755f);
}

TEST(SharedUtilities, ALaunchIsWorkedOutAlongTheThrowersUp)
{
    TestWorld world;
    const Ref<Transform> thrower = createObject("Thrower")->transform();

    // Up along the world's x: the target 20 ahead is level with the thrower.
    thrower->setRotation(Quat::euler(0, 0, -90));
    // The speeds expected below hold only if the turn has really taken up from y to x, so the test
    // stops here otherwise.
    ASSERT_NEAR(Vec3::distance(thrower->up(), Vec3::right), 0, 1e-5f);
    // Level distance 20 along z takes 1 s, and the lift of 4.905 appears on x, the thrower's up,
    // instead of on the world's y.
    const Vec3 sideways = TVN_Utils::getParableSpeed({}, {0, 0, 20}, Vec3::forward, thrower, true, false, 0);
    EXPECT_NEAR(Vec3::distance(sideways, {4.905f, 0, 20}), 0, 1e-4f);

    // A level part too short to have a direction gives no level speed at all.
    thrower->setRotation(Quat::identity);
    // The climb of 20 in 1 s needs 20 + 4.905. The tiny x offset must come out as exactly 0, not
    // as a small or undefined speed.
    const Vec3 upwards = TVN_Utils::getParableSpeed({}, {0.000005f, 20, 0}, Vec3::forward, thrower, true, false, 0);
    EXPECT_EQ(upwards.x, 0);
    EXPECT_NEAR(upwards.y, 24.905f, 1e-4f);

    // Without a surface, the target lies the given distance along the camera's direction.
    const Vec3 ahead = TVN_Utils::getParableSpeed({}, {}, Vec3::right, thrower, false, true, 40);
    EXPECT_NEAR(Vec3::distance(ahead, {20, 9.81f, 0}), 0, 1e-4f);
}

TEST(SharedUtilities, ALoadingScreenIsSkippedOnlyForASceneOfAnotherName)
{
    TestWorld world;
    // The key is written only on the way through a loading screen, so its presence tells which way
    // was taken. It is removed first, or an earlier call would answer for this one.
    const auto usesScreen = [&](int screen, bool checkName, std::string_view screenName) {
        Preferences::remove("Target");
        TVN_Utils::loadScene(0, true, screen, "Target", false, checkName, screenName);
        return Preferences::has("Target");
    };
    EXPECT_TRUE(usesScreen(0, true, Scenes::nameOf(0)));
    EXPECT_TRUE(usesScreen(0, false, "Another Name"));
    EXPECT_FALSE(usesScreen(0, true, "Another Name"));
    // No scene at that index has a name to differ.
    EXPECT_TRUE(usesScreen(99, true, "Loading Screen Scene"));
    EXPECT_TRUE(usesScreen(99, false, "Loading Screen Scene"));

    world.step();
    EXPECT_EQ(Scenes::activeIndex(), 0);
}

TEST(SharedUtilities, ASceneIsLoadedDirectlyOrThroughTheLoadingScreen)
{
    const int lastScene = Scenes::count() - 1;
    // The rows below that expect lastScene depend on the loading screen being the last scene of
    // the build.
    ASSERT_EQ(Scenes::nameOf(lastScene), "Loading Screen Scene");

    struct Case {
        int newSceneIndex;
        bool useLoadScreen;
        int loadScreenScene;
        bool useLastSceneIndexAsLoadScreen;
        bool checkLoadingScreenSceneConfigured;
        // Empty when the scene is loaded directly and the key must stay unwritten.
        std::optional<int> written;
        int loaded;  ///< -1 for none.
    };
    // In the first row screen 9 is ignored in favour of the last scene. In the fifth, scene 1 does
    // not bear the configured name, so scene 0 is loaded directly and nothing is written.
    const Case cases[] = {
        {0, true, 9, true, false, 0, lastScene},
        {0, false, 9, true, false, std::nullopt, 0},
        {-1, false, 9, true, false, std::nullopt, -1},
        {1, true, 0, false, false, 1, 0},
        {0, true, 1, false, true, std::nullopt, 0},
        {0, true, lastScene, false, true, 0, lastScene},
        // Written for a loading screen that the build does not have, which is then passed over for the scene itself.
        {1, true, 9, false, true, 1, 1},
        {1, true, 9, false, false, 1, 1},
        {1, true, -1, false, false, 1, 1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(fmt::format("scene {}, screen {}", test.newSceneIndex, test.loadScreenScene));
        TestWorld world;
        const int before = Scenes::activeIndex();
        // A value left by an earlier row must not pass for one written by this row.
        Preferences::remove("SceneToLoadAsync");

        TVN_Utils::loadScene(test.newSceneIndex, test.useLoadScreen, test.loadScreenScene, "SceneToLoadAsync",
                             test.useLastSceneIndexAsLoadScreen, test.checkLoadingScreenSceneConfigured,
                             "Loading Screen Scene");
        // The default of -99 occurs in no row, so a missing key cannot be mistaken for the
        // expected index.
        if (test.written)
            EXPECT_EQ(Preferences::getInt("SceneToLoadAsync", -99), *test.written);
        else
            EXPECT_FALSE(Preferences::has("SceneToLoadAsync"));

        world.step();
        EXPECT_EQ(Scenes::activeIndex(), test.loaded < 0 ? before : test.loaded);
    }
}

TEST(SharedUtilities, AnEmptySceneGivesNeutralAnswers)
{
    TestWorld world;
    const Ref<SceneObject> stranger = createObject("Stranger");

    // The object has none of the components asked about. Lookups give an empty reference, and
    // amounts give -1, which keeps "not there" apart from an amount of 0.
    EXPECT_FALSE(TVN_Utils::findMainPlayerCameraTransformOnScene());
    EXPECT_FALSE(TVN_Utils::spawnObjectFromPrefabsManager("Crate"));
    EXPECT_EQ(TVN_Utils::getCurrentLanguage(), "English");
    EXPECT_TRUE(TVN_Utils::checkIfObjectCanBePlaced(stranger, stranger));
    EXPECT_EQ(TVN_Utils::getInventoryObjectAmountByName("Key", stranger), -1);
    EXPECT_EQ(TVN_Utils::getStateValueByName("Health", nullptr), -1);
    EXPECT_TRUE(TVN_Utils::isApplicationPlaying());
}

// Rewards go to the character's stats through its registry: an amount as it is, a range drawn and rounded to a whole
// number with halves going to the even one, a switch set; a stat that is not there reads -1.
TEST(SharedUtilities, StatRewardsReachTheCharactersStatsWithRangesRoundedHalfToEven)
{
    TestWorld world;
    const auto character = world.build(R"(
        components:
          playerStatsSystem: {statInfoList: [{Name: Strength, currentValue: 10}, {Name: Luck, currentValue: 0},
                                             {Name: Tough, statIsAmount: false}]}
          playerComponentsManager: {mainPlayerStatsSystem: .})");
    using reward = objectExperienceSystem::statInfo;
    TVN_Utils::increaseStatsByList(
        character->transform(), false,
        List<Shared<reward>>{share(reward{.Name = "Strength", .statExtraValue = 5}),
                             share(reward{.Name = "Tough", .statIsAmount = false, .newBoolState = true})});
    EXPECT_FLOAT_EQ(TVN_Utils::getStateValueByName("Strength", character), 15);
    EXPECT_TRUE(character->getComponent<playerStatsSystem>()->getBoolStatValue("Tough"));
    EXPECT_EQ(TVN_Utils::getStateValueByName("Speed", character), -1);

    // Returns the gain and not the total, so the draws can follow one another on the same stat.
    const auto addLuck = [&](Vec2 range) {
        const float before = TVN_Utils::getStateValueByName("Luck", character);
        TVN_Utils::increaseStatsByList(
            character->transform(), true,
            List<Shared<reward>>{share(reward{.Name = "Luck", .useRandomRange = true, .randomRange = range})});
        return TVN_Utils::getStateValueByName("Luck", character) - before;
    };
    // Equal ends fix the draw. Rounding halves upwards would give 3 here, while the 3.5 below
    // gives 4 under either rule.
    EXPECT_EQ(addLuck({2.5f, 2.5f}), 2);
    EXPECT_EQ(addLuck({3.5f, 3.5f}), 4);
    std::set<float> drawn;
    for (int draw = 0; draw < 40; ++draw) drawn.insert(addLuck({2, 3}));
    // Both ends must turn up, and nothing between them. Luck stays a small whole number, so the
    // differences are exact and the set holds no near duplicates.
    EXPECT_EQ(drawn, (std::set<float>{2, 3}));
}

// The entry does not ask for the manager to be made on awake, so none exists until something needs
// it.
constexpr std::string_view administrator = R"(
    components:
      mainManagerAdministrator:
        mainManagerInfoList: [[Prefabs Manager, $managers/prefabs_manager]]
)";

TEST(SharedManagers, AreMadeOnDemandOnceAndAgainAfterDestruction)
{
    TestWorld world;
    world.build(administrator);
    const auto duplicate = world.build(administrator);
    world.step();
    EXPECT_FALSE(duplicate);
    EXPECT_FALSE(findInScene<prefabsManager>());

    // The first call makes the manager and the second finds it again; the catalogue's names match
    // in any case.
    for (const char* spelling : {"crate", "CRATE"}) EXPECT_TRUE(TVN_Utils::spawnObjectFromPrefabsManager(spelling));
    EXPECT_EQ(findAllInScene<prefabsManager>().size(), 1);

    destroyNow(findObject("Prefabs Manager"));
    // The administrator must not hold on to the destroyed manager but has to make a new one.
    EXPECT_TRUE(TVN_Utils::spawnObjectFromPrefabsManager("Crate"));
}

TEST(SharedManagers, ACopyOfTheAdministratorLeavesAndMakesNoSecondManager)
{
    constexpr std::string_view madeAtStart = R"(
        components:
          mainManagerAdministrator:
            mainManagerInfoList:
              - {Name: Prefabs Manager, mainManagerPrefab: $managers/prefabs_manager, spawnManagerOnAwakeEnabled: true}
    )";
    TestWorld world;
    const auto first = world.build<mainManagerAdministrator>(madeAtStart);
    const auto duplicate = world.build(madeAtStart);
    world.step();
    // Both administrators ask for a manager at the start, so the copy has to leave without making
    // its own.
    EXPECT_FALSE(duplicate);
    EXPECT_TRUE(mainManagerAdministrator::Instance() == first);
    EXPECT_EQ(findAllInScene<prefabsManager>().size(), 1);

    // A manager that is known already is told again to register, each time it is asked for with the flag.
    first->addMainManagerToSceneWithType("Prefabs Manager", classOf<prefabsManager>(), true);
    EXPECT_TRUE(world.logged("sending message to manager on scene Prefabs Manager"));
    EXPECT_EQ(findAllInScene<prefabsManager>().size(), 1);
}

TEST(SharedManagers, OneThatWasPlacedByHandIsTakenOver)
{
    TestWorld world;
    world.build(administrator);
    const auto byHand = world.add<prefabsManager>("My Catalogue");

    // The hand-placed manager's object has another name than the one requested, so it has to be
    // found by its type.
    EXPECT_TRUE(TVN_Utils::findOrCreateMainManager<prefabsManager>("Prefabs Manager") == byHand);
    EXPECT_EQ(findAllInScene<prefabsManager>().size(), 1);
}

TEST(SharedManagers, TheCataloguePlacesAndSearchesItsTemplates)
{
    TestWorld world;
    const auto catalogue = world.spawn<prefabsManager>("managers/prefabs_manager");

    // An index past the end of the catalogue and an unknown name both create nothing, which the
    // empty lastPrefabCreated shows.
    catalogue->placePrefabInScene(0, 999);
    catalogue->spawnPrefabByName("Dragon");
    EXPECT_FALSE(catalogue->lastPrefabCreated);
    EXPECT_TRUE(world.logged("No prefab found with the name dragon"));

    catalogue->spawnPrefabByName("traffic cone");
    EXPECT_TRUE(catalogue->lastPrefabCreated);

    // The search matches any part of a name, in any case and across the space: "FIC CO" lies
    // within "traffic cone".
    catalogue->prefabNameToSearch = "FIC CO";
    catalogue->makePrefabsSearchByName();
    ASSERT_EQ(catalogue->prefabSearchResultList.size(), 1);
    EXPECT_EQ(catalogue->prefabSearchResultList.first()->prefabInfoList.size(), 1);
}

}
}
