#include "core/startup/mainManagerAdministrator.h"
#include "core/startup/prefabsManager.h"
#include "core/utilities/TVN_Utils.h"
#include "support/testing.h"

namespace Torvane {
namespace {

TEST(SharedUtilities, GeometryStaysFiniteInDegenerateCases)
{
    TestWorld world;
    EXPECT_NEAR(TVN_Utils::getAngle(Vec3::right, {-1, 1, 0}), 45, 0.01f);
    EXPECT_NEAR(TVN_Utils::getAngle({1, 2, 3}, {3, 0, -1}), 90, 0.05f);
    EXPECT_EQ(TVN_Utils::ClampMagnitude({3, 4, 0}, 2, 1), Vec3(1.2f, 1.6f, 0));
    EXPECT_EQ(TVN_Utils::ClampMagnitude({0.3f, 0.4f, 0}, 2, 1), Vec3(0.6f, 0.8f, 0));

    const Ref<Transform> level = createObject("Thrower")->transform();
    const auto launch = [&](Vec3 target, bool found) {
        return TVN_Utils::getParableSpeed({}, target, Vec3::forward, level, found, false, 0);
    };
    EXPECT_EQ(launch({20, 0, 0}, true), Vec3(20, 4.905f, 0));
    EXPECT_EQ(launch({20, 0, 0}, false), Vec3(-1, -1, -1));
    EXPECT_EQ(launch({}, true), Vec3::zero);
}

TEST(SharedUtilities, ALoadingScreenIsUsedOnlyIfItExistsAndHasItsName)
{
    TestWorld world;
    const auto usesScreen = [&](int screen, bool checkName, std::string_view screenName) {
        Preferences::remove("Target");
        TVN_Utils::loadScene(0, true, screen, "Target", false, checkName, screenName);
        return Preferences::has("Target");
    };
    EXPECT_TRUE(usesScreen(0, true, Scenes::nameOf(0)));
    EXPECT_TRUE(usesScreen(0, false, "Another Name"));
    EXPECT_FALSE(usesScreen(0, true, "Another Name"));
    EXPECT_FALSE(usesScreen(99, true, "Loading Screen Scene"));
    EXPECT_FALSE(usesScreen(99, false, "Loading Screen Scene"));

    world.step();
    EXPECT_EQ(Scenes::activeIndex(), 0);
}

TEST(SharedUtilities, AnEmptySceneGivesNeutralAnswers)
{
    TestWorld world;
    const Ref<SceneObject> stranger = createObject("Stranger");

    EXPECT_FALSE(TVN_Utils::findMainPlayerCameraTransformOnScene());
    EXPECT_FALSE(TVN_Utils::spawnObjectFromPrefabsManager("Crate"));
    EXPECT_EQ(TVN_Utils::getCurrentLanguage(), "English");
    EXPECT_TRUE(TVN_Utils::checkIfObjectCanBePlaced(stranger, stranger));
    EXPECT_EQ(TVN_Utils::getInventoryObjectAmountByName("Key", stranger), -1);
    EXPECT_EQ(TVN_Utils::getStateValueByName("Health", nullptr), -1);
}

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

    for (const char* spelling : {"crate", "CRATE"}) EXPECT_TRUE(TVN_Utils::spawnObjectFromPrefabsManager(spelling));
    EXPECT_EQ(findAllInScene<prefabsManager>().size(), 1);

    destroyNow(findObject("Prefabs Manager"));
    EXPECT_TRUE(TVN_Utils::spawnObjectFromPrefabsManager("Crate"));
}

TEST(SharedManagers, OneThatWasPlacedByHandIsTakenOver)
{
    TestWorld world;
    world.build(administrator);
    const auto byHand = world.add<prefabsManager>("My Catalogue");

    EXPECT_TRUE(TVN_Utils::findOrCreateMainManager<prefabsManager>("Prefabs Manager") == byHand);
    EXPECT_EQ(findAllInScene<prefabsManager>().size(), 1);
}

TEST(SharedManagers, TheCataloguePlacesAndSearchesItsTemplates)
{
    TestWorld world;
    const auto catalogue = world.spawn<prefabsManager>("managers/prefabs_manager");

    catalogue->placePrefabInScene(0, 999);
    catalogue->spawnPrefabByName("Dragon");
    EXPECT_FALSE(catalogue->lastPrefabCreated);
    EXPECT_TRUE(world.logged("No prefab found with the name dragon"));

    catalogue->spawnPrefabByName("traffic cone");
    EXPECT_TRUE(catalogue->lastPrefabCreated);

    catalogue->prefabNameToSearch = "FIC CO";
    catalogue->makePrefabsSearchByName();
    ASSERT_EQ(catalogue->prefabSearchResultList.size(), 1);
    EXPECT_EQ(catalogue->prefabSearchResultList.first()->prefabInfoList.size(), 1);
}

}
}
