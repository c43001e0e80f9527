/*
 * Checks how placed elements get their numbers, how their active state, position and stats travel
 * through a save and back, and how an instance's name leads to its template. Most tests build the
 * same small scene, where the manager hands out numbers and the save component turns elements into
 * records. A record names its element by scene index and number, so the round-trip tests save in
 * one scene, restart the world and build a second from the same text, whose elements take the same
 * numbers again.
 */
#include "save/components/saveElementsOnSceneInfo.h"
#include "save/scene/elementOnScene.h"
#include "save/scene/elementOnSceneManager.h"
#include "save/scene/elementsOnSceneData.h"
#include "save/scene/elementsOnSceneSystem.h"
#include "support/EventCount.h"
#include "support/testing.h"

using namespace Torvane;

namespace {

/// A scene of three placed elements, their manager and the save component beside its system.
struct ElementScene {
    // The elements are numbered in the order of the text: Coin 0, Crate 1, Lamp 2. Crate alone
    // saves its position and Lamp alone has stats, so the tests can tell these paths apart.
    explicit ElementScene(TestWorld& world)
    {
        const Ref<SceneObject> root = world.build(R"(
            children:
              Manager: {components: {elementOnSceneManager: {elementsScene: 4}}}
              Saving:
                components:
                  elementsOnSceneSystem: {saveCurrentPlayerElementsOnSceneToSaveFile: true, mainElementOnSceneManager: Manager}
                  saveElementsOnSceneInfo: {mainElementsOnSceneSystem: .}
              Coin: {components: {elementOnScene: {}}}
              Crate: {components: {elementOnScene: {savePositionValues: true}}}
              Lamp:
                components:
                  elementOnScene:
                    useStats: true
                    statInfoList: [{Name: Charge, currentFloatValue: 5}, {Name: Lit, statIsAmount: false}]
        )");
        manager = root->getComponentInChildren<elementOnSceneManager>();
        save = root->getComponentInChildren<saveElementsOnSceneInfo>();
        // The save keys records by the active scene's build index, which the manager's number must be.
        manager->elementsScene = Scenes::activeIndex();
        // Numbering comes last, once the active scene's index has replaced the 4 given in the
        // text.
        manager->getAllElementsOnSceneOnLevelAndAssignInfoToAllElements();
    }

    Ref<elementOnScene> element(std::string_view name) const
    {
        return findObject(name)->getComponent<elementOnScene>();
    }

    Ref<elementOnSceneManager> manager;
    Ref<saveElementsOnSceneInfo> save;
};

}

// The placed elements end at 2 and the one made in play gets 4, so 3 is passed over.
TEST(ElementsOnScene, PlacedElementsAreNumberedFromZeroAndTheFirstMadeInPlayGetsOneMore)
{
    TestWorld world;
    ElementScene scene(world);
    EXPECT_EQ(scene.element("Coin")->elementID, 0);
    EXPECT_EQ(scene.element("Lamp")->elementID, 2);
    EXPECT_TRUE(scene.element("Lamp")->objectOriginallyOnScene);

    const auto dropped = world.build<elementOnScene>("{name: Dropped Coin, components: {elementOnScene: {}}}");
    dropped->setNewInstantiatedElementOnSceneManagerIngameWithInfo();
    EXPECT_EQ(dropped->elementID, 4);
    EXPECT_EQ(dropped->elementScene, Scenes::activeIndex());
}

// Order in the category decides: "Crate Large" contains "Crate", which is listed first, so the
// answer is 0 and the second entry is reached here only by its ID.
TEST(ElementsOnScene, TheCatalogueMatchesAnInstanceByTheFirstTemplateItsNameContains)
{
    TestWorld world;
    const auto catalogue = makeShared<elementsOnSceneData>();
    const auto category = makeShared<elementsOnSceneData::elementsOnSceneInfo>();
    for (const char* name : {"Crate", "Crate Large"}) {
        auto entry = makeShared<elementsOnSceneData::elementOnSceneInfo>();
        entry->elementPrefab = world.build(std::string("{name: ") + name + "}");
        // The size before the add gives the entry its own index as ID: 0, then 1.
        entry->elementPrefabID = category->elementOnSceneInfoList.size();
        category->elementOnSceneInfoList.add(entry);
    }
    catalogue->elementsOnSceneInfoList.add(category);

    EXPECT_EQ(catalogue->getElementScenePrefabIDByName("Crate Large"), 0);
    EXPECT_EQ(catalogue->getElementScenePrefabIDByName("Crate (3)"), 0);
    EXPECT_EQ(catalogue->getElementScenePrefabIDByName("Barrel"), -1);
    EXPECT_FALSE(catalogue->getElementScenePrefabById(-1));
    EXPECT_EQ(catalogue->getElementScenePrefabById(1)->name(), "Crate Large");
}

TEST(ElementsOnScene, ALoadRestoresStatePositionAndStats)
{
    TestWorld world;
    const std::string path = world.dataFolder() + "/Elements.txt";
    {
        ElementScene scene(world);
        // Three changes to one element: the last, inactive, is the one the file must hold.
        scene.element("Coin")->setElementActiveStateToMainElementOnSceneManager(false);
        scene.element("Coin")->setElementActiveStateToMainElementOnSceneManager(true);
        scene.element("Coin")->setElementActiveStateToMainElementOnSceneManager(false);
        findObject("Crate")->transform()->setPosition({3, 0, 1});
        scene.element("Lamp")->statInfoList[0]->currentFloatValue = 9;
        scene.element("Lamp")->statInfoList[1]->currentBoolState = true;
        ASSERT_TRUE(scene.save->saveGame(0, 1, path, false));
    }

    world.restart();
    // The fresh scene starts with the Coin active, the Crate at the origin and the Lamp at 5 and
    // false, so the values expected below can only come from the file.
    ElementScene scene(world);
    // The counters are attached before the load because the events fire while it runs.
    EventCount removed(scene.element("Coin")->eventOnObjectInactive);
    EventCount charge(scene.element("Lamp")->statInfoList[0]->eventToInitializeFloatStat);
    scene.save->loadGame(0, 1, path, false);

    EXPECT_FALSE(scene.element("Coin")->elementActiveState);
    EXPECT_EQ(removed(), 1);
    EXPECT_TRUE(isNear(findObject("Crate")->transform()->position(), {3, 0, 1}));
    EXPECT_EQ(scene.element("Lamp")->statInfoList[0]->currentFloatValue, 9);
    EXPECT_TRUE(scene.element("Lamp")->statInfoList[1]->currentBoolState);
    EXPECT_EQ(charge(), 1);
}

// The two systems differ only in the saving switch and neither names a manager, so a reference
// found after initializeValues was looked up in the scene.
TEST(ElementsOnScene, TheSystemTakesTheManagerOnlyWhenItSavesElements)
{
    TestWorld world;
    world.build(R"(
        children:
          Manager: {components: {elementOnSceneManager: {}}}
          Quiet: {components: {elementsOnSceneSystem: {}}}
          Saving: {components: {elementsOnSceneSystem: {saveCurrentPlayerElementsOnSceneToSaveFile: true}}}
    )");
    const auto quiet = findObject("Quiet")->getComponent<elementsOnSceneSystem>();
    const auto saving = findObject("Saving")->getComponent<elementsOnSceneSystem>();
    quiet->initializeValues();
    saving->initializeValues();
    EXPECT_FALSE(quiet->mainElementOnSceneManager);
    EXPECT_EQ(saving->mainElementOnSceneManager, findObject("Manager")->getComponent<elementOnSceneManager>());
}

TEST(ElementsOnScene, ALoadTakesTheSavedPlaceByTheElementsOwnSwitch)
{
    TestWorld world;
    const std::string path = world.dataFolder() + "/Elements.txt";
    {
        ElementScene scene(world);
        findObject("Coin")->transform()->setPosition({5, 0, 5});
        findObject("Crate")->transform()->setPosition({3, 0, 1});
        ASSERT_TRUE(scene.save->saveGame(0, 1, path, false));
    }

    world.restart();
    ElementScene scene(world);
    // The switches changed since the save: the element's own decide, and every record holds its place.
    scene.element("Coin")->savePositionValues = true;
    scene.element("Crate")->savePositionValues = false;
    scene.save->loadGame(0, 1, path, false);

    EXPECT_TRUE(isNear(scene.element("Coin")->newPosition, {5, 0, 5}));
    EXPECT_TRUE(isNear(findObject("Coin")->transform()->position(), {5, 0, 5}));
    // The Crate's record holds {3, 0, 1}, but with its switch off the load leaves both newPosition
    // and the transform at zero.
    EXPECT_TRUE(isNear(scene.element("Crate")->newPosition, Vec3::zero));
    EXPECT_TRUE(isNear(findObject("Crate")->transform()->position(), Vec3::zero));
}

// Floats and bools are saved in separate lists, each handed out in turn to the stats of its kind.
// A list that runs out leaves the remaining stats as they were: with no float saved, Charge stays
// 5 while Lit still becomes true.
TEST(ElementsOnScene, SavedStatsFillTheElementsStatsInOrderWhileTheyLastUnlessTheManagerIgnoresTheElement)
{
    struct Case {
        const char* what;
        List<float> floats;
        List<bool> bools;
        bool ignored;
        float charge;
        bool lit;
    };
    const Case cases[] = {
        {"both saved", {9}, {true}, false, 9, true},
        {"no float saved", {}, {true}, false, 5, true},
        {"no bool saved", {9}, {}, false, 9, false},
        {"ignored by its number", {9}, {true}, true, 5, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        TestWorld world;
        ElementScene scene(world);
        const auto lamp = scene.element("Lamp");
        scene.manager->ignoreLoadStatsOnObjectIDList = each.ignored;
        // The Lamp's number is listed in all four cases; the switch above alone decides whether
        // the list counts.
        scene.manager->ignoreLoadStatsOnObjectIDListInfo = {lamp->elementID};

        // A record made by hand can hold fewer values than the Lamp has stats. It carries the
        // Lamp's scene and number so that it is matched to it.
        auto record = makeShared<persistanceElementOnSceneInfo>();
        record->elementScene = lamp->elementScene;
        record->elementID = lamp->elementID;
        record->elementActiveState = true;
        record->useStats = true;
        record->floatValueStatList = each.floats;
        record->boolValueStatList = each.bools;
        scene.save->persistanceInfoList = {record};
        scene.save->loadInfoOnMainComponent();

        EXPECT_EQ(lamp->statInfoList[0]->currentFloatValue, each.charge);
        EXPECT_EQ(lamp->statInfoList[1]->currentBoolState, each.lit);
    }
}

// Number 0 belongs to the live Coin, so its entry overrides the state in that record; number 7
// belongs to no live element, so it becomes a record of its own. Three live elements and one added
// make 4.
TEST(ElementsOnScene, AnElementWhoseComponentWentDuringPlayIsSavedBesideTheOthersOrOverTheirState)
{
    TestWorld world;
    ElementScene scene(world);
    const int sceneIndex = scene.element("Coin")->elementScene;
    const auto gone = [&](int id, bool active) {
        auto entry = makeShared<elementOnSceneManager::temporalElementOnSceneInfo>();
        entry->elementScene = sceneIndex;
        entry->elementID = id;
        entry->elementActiveState = active;
        // Set to something other than the default, so that the check for 0 below shows it is not
        // carried over.
        entry->elementPrefabID = 6;
        scene.manager->temporalElementOnSceneInfoList.add(entry);
    };
    gone(0, false);
    gone(7, true);
    // The records are asked for directly, not through saveGame, so the manager and the system are
    // readied by hand first.
    scene.save->getMainManager();
    scene.save->mainElementsOnSceneSystem->initializeValues();

    const auto entry = scene.save->getPersistanceList(1, false);
    ASSERT_EQ(entry->elementOnSceneList.size(), 4);
    const auto coin = entry->elementOnSceneList[0];
    EXPECT_EQ(coin->elementID, 0);
    EXPECT_FALSE(coin->elementActiveState) << "the live coin's record takes the state of the one that went";
    const auto added = entry->elementOnSceneList.last();
    EXPECT_EQ(added->elementID, 7);
    EXPECT_EQ(added->elementScene, sceneIndex);
    EXPECT_TRUE(added->elementActiveState);
    EXPECT_TRUE(added->useElementPrefabID);
    EXPECT_EQ(added->elementPrefabID, 0) << "every other member at its default";
    EXPECT_FALSE(added->savePositionValues);
}
