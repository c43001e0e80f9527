/*
 * Checks how objects are marked on the screen and on the map, first in a scene whose map creator
 * was destroyed and then in one that keeps it. The fixture holds a world and the screen objectives
 * system. Tests build objects from YAML, step the world so that their components set themselves
 * up, and look through `objectiveList` for a marker that points at the object. The last test goes
 * the other way, from the map's removal call back to the component and the marker.
 */
#include "missions/markers/screenObjectivesSystem.h"
#include "support/testing.h"
#include "ui/map/addMapObjectInformation.h"
#include "ui/map/mapCreator.h"
#include "ui/map/mapObjectInformation.h"
#include "ui/map/system/mapSystem.h"

namespace Torvane {
namespace {

class MapObjects : public testing::Test {
protected:
    // The order matters: the creator goes after the load and before the first run, and at once
    // rather than at the end of a step, so that the scene starts up without finding a map. The
    // objectives system is fetched last, when the scene has run.
    MapObjects()
    {
        world.loadScene("Training Ground");
        // These are about a scene without a map.
        if (const Ref<mapCreator> creator = findInScene<mapCreator>()) destroyNow(creator->object());
        world.run(0.2s);
        markers = screenObjectivesSystem::Instance();
    }

    bool marked(Ref<SceneObject> object) const
    {
        return markers->objectiveList.any([&](const auto& marker) { return marker->mapObject == object; });
    }

    TestWorld world;
    Ref<screenObjectivesSystem> markers;
};

TEST_F(MapObjects, AGoalIsMarkedOnTheScreenUntilRemovedAndAnUnconfiguredObjectIsNot)
{
    ASSERT_TRUE(markers);
    const Ref<SceneObject> goal = world.build(R"(
        components: {mapObjectInformation: {typeName: Objective, disableWhenPlayerHasReached: true, showMapWindowIcon: false, useCloseDistance: false}})");
    // With no type and no options this component counts as unconfigured: it gets no marker, logs
    // the warning, and its map name falls back to the object's own name.
    const Ref<SceneObject> bare = world.build("components: {mapObjectInformation: {}}");
    world.step(2);

    EXPECT_TRUE(marked(goal));
    EXPECT_FALSE(marked(bare));
    EXPECT_TRUE(world.logged("WARNING: map object information not properly configured in object"));
    EXPECT_EQ(bare->getComponent<mapObjectInformation>()->getMapObjectName(), bare->name());

    // Without a map creator only the screen marker goes.
    const Ref<mapObjectInformation> information = goal->getComponent<mapObjectInformation>();
    information->removeMapObject();
    world.step();
    EXPECT_FALSE(marked(goal));
    EXPECT_TRUE(information->mapObjectRemoved);
    EXPECT_FALSE(information->mapCreatorManagerAssigned);
}

TEST_F(MapObjects, MarkingWhileTheGameRunsNeedsAMapForTheIconAndNotForTheScreen)
{
    const Ref<SceneObject> onScreen = world.build(R"(
        components: {addMapObjectInformation: {activateAtStart: true, addIconOnScreen: true, objectiveIconName: Objective}})");
    const Ref<SceneObject> onMap = world.build(R"(
        components: {addMapObjectInformation: {activateAtStart: true, addMapIcon: true, mapObjectTypeName: Objective}})");
    world.step(2);

    EXPECT_TRUE(marked(onScreen));
    // The map icon's component is not added without a map, so a caller cannot count on
    // `mapObjectInformation` being there after `activateAtStart`.
    EXPECT_FALSE(onMap->getComponent<mapObjectInformation>());
    EXPECT_TRUE(world.logged("Warning: there is no map system configured, so the object"));

    onScreen->getComponent<addMapObjectInformation>()->removeMapObject();
    world.step();
    EXPECT_FALSE(marked(onScreen));
}

// When the map takes an object off, an object whose component is to go when its goal is reached loses that component
// and keeps its screen marker; any other loses the marker.
TEST(MapObjectsOnTheMap, TheMapTakingAnObjectOffDestroysItsComponentAndLeavesItsScreenMarkerOrTakesTheMarker)
{
    TestWorld world;
    world.loadScene("Training Ground");
    world.run(0.2s);
    const Ref<screenObjectivesSystem> markers = screenObjectivesSystem::Instance();
    const Ref<mapSystem> map = findInScene<mapSystem>();
    ASSERT_TRUE(markers && map);
    const auto marked = [&](Ref<SceneObject> object) {
        return markers->objectiveList.any([&](const auto& marker) { return marker->mapObject == object; });
    };

    // With `true` the component is gone after the removal and the marker stays; with `false` the
    // component stays and the marker goes. Both expectations therefore compare with the same flag.
    for (const bool removeComponent : {true, false}) {
        const Ref<SceneObject> goal = world.build(fmt::format(R"(
            components: {{mapObjectInformation: {{typeName: Objective, disableWhenPlayerHasReached: true, removeComponentWhenObjectiveReached: {},
                                                  useCloseDistance: false}}}})",
                                                              removeComponent));
        world.step(2);
        ASSERT_TRUE(marked(goal)) << removeComponent;
        ASSERT_TRUE(map->mapObjects.any([&](const auto& record) { return record->mapObject == goal; }));

        map->removeMapObject(goal, false);
        world.step(2);
        EXPECT_EQ(!goal->getComponent<mapObjectInformation>(), removeComponent);
        EXPECT_EQ(marked(goal), removeComponent);
    }
}
}
}
