// The zones of a level that the bodies carrying an objective trigger meet.
#include "game/GamePlayManager.h"
#include "game/LevelHandler.h"
#include "game/level/ObjectiveTrigger.h"
#include "support/testing.h"
#include "vehicles/manager/vehicleHUDManager.h"

namespace Torvane {
namespace {

/// A level flow without levels of its own, and a level with a car and its road arrows, handed to it.
struct CarLevel {
    Ref<GamePlayManager> game;
    Ref<LevelHandler> level;
    Ref<SceneObject> car;
    Ref<SceneObject> arrows;
};

CarLevel buildCarLevel(TestWorld& world)
{
    CarLevel built;
    built.game = world.build<GamePlayManager>("{name: Game, components: {GamePlayManager: {istesting: true}}}");
    built.level = world.build<LevelHandler>("{name: Level, components: {LevelHandler: {levelincar: true}}}");
    built.car = world.build(R"(
        name: Car
        position: [0, 0.5, 30]
        components:
          BoxCollider: {size: 1}
          SphereCollider: {radius: 2, isTrigger: true, enabled: false}
          Rigidbody: {isKinematic: true, useGravity: false}
          vehicleHUDManager: {}
    )");
    built.arrows = world.build("{name: Arrows, active: false}");
    built.level->vhm = built.car->getComponent<vehicleHUDManager>();
    built.level->arrows = built.arrows;
    built.game->lh = built.level;
    return built;
}

/// The zone where getting into the level's car is, at that place.
Ref<SceneObject> getInZone(TestWorld& world, Vec3 position)
{
    const Ref<SceneObject> zone = world.build(R"(
        name: Get In
        tag: incar
        components:
          BoxCollider: {size: [1.6, 2, 1.6], isTrigger: true}
    )");
    zone->transform()->setPosition(position);
    return zone;
}

Ref<SceneObject> bodyWithTrigger(TestWorld& world, std::string_view name, Vec3 position)
{
    const Ref<SceneObject> body = world.build(fmt::format(R"(
        name: {}
        components:
          BoxCollider: {{size: 1}}
          Rigidbody: {{isKinematic: true, useGravity: false}}
          ObjectiveTrigger: {{}}
    )",
                                                          name));
    body->transform()->setPosition(position);
    return body;
}

}

// Whatever body carries the trigger, the level's player or another, the car itself included, reaching the zone shows
// the way, opens the car's own trigger and switches the zone off.
TEST(ObjectiveTriggers, AnyBodyThatReachesTheGetInZoneShowsTheWayAndOpensTheCar)
{
    struct Case {
        const char* what;
        bool onTheCar;
    };
    for (const Case& c : {Case{"a body that is not the level's player", false}, Case{"the car itself", true}}) {
        TestWorld world;
        const CarLevel level = buildCarLevel(world);
        level.game->playercontroller = world.build("{name: Player}");
        const Vec3 place = c.onTheCar ? level.car->transform()->position() : Vec3(0, 1, 0);
        if (!c.onTheCar) bodyWithTrigger(world, "Runner", place);
        if (c.onTheCar) level.car->addComponent<ObjectiveTrigger>();
        const Ref<SceneObject> zone = getInZone(world, place);

        world.step(3);
        EXPECT_FALSE(zone->activeSelf()) << c.what;
        EXPECT_TRUE(level.arrows->activeSelf()) << c.what;
        EXPECT_TRUE(level.car->getComponent<SphereCollider>()->enabled()) << c.what;
    }
}

// A level without a car of its own has nothing to get into: the zone still goes, and the rest is skipped.
TEST(ObjectiveTriggers, AGetInZoneOfALevelWithoutACarIsSwitchedOffAndNothingElseHappens)
{
    TestWorld world;
    const CarLevel level = buildCarLevel(world);
    level.level->vhm = nullptr;
    bodyWithTrigger(world, "Player", {0, 1, 0});
    const Ref<SceneObject> zone = getInZone(world, {0, 1, 0});

    world.step(3);
    EXPECT_FALSE(zone->activeSelf());
    EXPECT_TRUE(level.arrows->activeSelf());
    EXPECT_TRUE(world.takeFaults().empty());
}

}
