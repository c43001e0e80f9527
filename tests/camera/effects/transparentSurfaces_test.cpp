/*
 * Exercises the fading of walls that stand between a player's view and its target. Each player has
 * a component that checks a segment and reports what it crosses to one shared manager. The manager
 * keeps an entry per surface with the IDs of the players who claim it, puts the see-through shader
 * on, fades the alpha, and gives the surface back when no claim is left. The tests move a segment
 * with look(), let the world run and read the wall's alpha and the manager's list.
 */
#include "camera/effects/setTransparentSurfaces.h"
#include "camera/effects/setTransparentSurfacesSystem.h"
#include "support/testing.h"

namespace Torvane {
namespace {

/// A wall across the z axis at z = 5, and two players who each look along a segment through it or past it.
struct SurfacesBench {
    TestWorld world;
    Ref<setTransparentSurfacesSystem> manager;
    Ref<SceneObject> wall;
    Ref<Material> wallMaterial;
    Ref<setTransparentSurfaces> players[2];

    SurfacesBench()
    {
        manager = world.add<setTransparentSurfacesSystem>("Set Transparent Surfaces Manager");
        manager->transparentShader = Shader::find("transparent");
        wall = world.build("{position: [0, 1, 5], scale: [4, 2, 0.3], components: {BoxCollider: {}, MeshRenderer: "
                           "{mesh: cube, materials: [{type: Material, shader: lit}]}}}");
        for (int index = 0; index < 2; ++index) {
            players[index] = world.add<setTransparentSurfaces>("Player " + std::to_string(index + 1));
            // IDs count from 1, so an ID of 2 in the manager's list means players[1].
            players[index]->playerID = index + 1;
            players[index]->layer = LayerMask::all();
            // Each player gets an origin and a target of its own, so one can look away while the
            // other still looks through the wall.
            players[index]->rayOriginPositionFreeCamera = createObject("Origin")->transform();
            players[index]->rayTargetPositionFreeCamera = createObject("Target")->transform();
            players[index]->checkSurfaceActiveAtStart = true;
            // The segments are laid before the first step, since the check is active from the
            // start and would otherwise run on unplaced points.
            look(index, true);
        }
        world.step();
        // By now the first step has found the wall and the manager has put its shader on, so this
        // material is the one that fades.
        wallMaterial = wall->getComponent<Renderer>()->materials()[0];
    }

    /// Through the wall, or along a line beside it.
    void look(int player, bool throughWall)
    {
        // The wall is 4 wide around x = 0 and so reaches from -2 to 2: a line at x = 0 passes
        // through it, one at x = 20 far beside it.
        const float x = throughWall ? 0 : 20;
        players[player]->rayOriginPositionFreeCamera->setPosition({x, 1, 0});
        players[player]->rayTargetPositionFreeCamera->setPosition({x, 1, 10});
    }

    float alpha() const { return wallMaterial->color().a; }
    bool listed() const { return manager->listContainsSurface(wall); }
};

TEST(SeeThroughSurfaces, AWallInTheWayFadesAtItsSpeedAndBackForGood)
{
    SurfacesBench bench;
    ASSERT_TRUE(bench.listed());
    EXPECT_EQ(bench.wallMaterial->shader(), Shader::find("transparent"));
    EXPECT_EQ(bench.manager->surfaceInfoList[0]->numberOfPlayersFound, 2);

    // The fade from 1 to 0.2 is still under way after 0.1 s and done after 0.2 s, which shows that
    // it takes time and then stops at its goal.
    bench.world.run(0.1s);
    EXPECT_GT(bench.alpha(), 0.2f);
    bench.world.run(0.1s);
    EXPECT_FLOAT_EQ(bench.alpha(), 0.2f);

    // One claim is enough to keep the wall see-through. The wait is longer than a whole fade, so a
    // wrong return would show in the alpha.
    bench.look(0, false);
    bench.world.run(0.3s);
    EXPECT_FLOAT_EQ(bench.alpha(), 0.2f);
    EXPECT_EQ(bench.manager->surfaceInfoList[0]->playerIDs, List<int>{2});

    // Seen again while it fades back, it turns see-through again from where it was.
    bench.look(1, false);
    bench.world.step(3);
    // Three steps are too few for the fade back to finish, so the wall is caught between its two
    // states.
    const float fading = bench.alpha();
    EXPECT_GT(fading, 0.2f);
    bench.look(0, true);
    bench.world.step();
    EXPECT_TRUE(bench.manager->surfaceInfoList[0]->changingToTransparentActive);
    bench.world.run(0.3s);
    EXPECT_FLOAT_EQ(bench.alpha(), 0.2f);

    // Now no player claims the wall. Its entry goes only after the fade back has ended, and the
    // see-through shader goes with it.
    bench.look(0, false);
    bench.world.run(0.3s);
    EXPECT_FALSE(bench.listed());
    EXPECT_FLOAT_EQ(bench.alpha(), 1);
    EXPECT_NE(bench.wallMaterial->shader(), Shader::find("transparent"));
}

TEST(SeeThroughSurfaces, SwitchingTheCheckOffRestoresWhatNoOtherPlayerClaims)
{
    SurfacesBench bench;
    bool stopped = false;
    bench.players[0]->useEventsOnStopCheckSurface = true;
    bench.players[0]->eventOnStopCheckSurface.addListener(nullptr, [&] { stopped = true; });

    bench.players[0]->setCheckSurfaceActiveState(false);
    // No step has run since the call, so the event is raised within it.
    EXPECT_TRUE(stopped);
    bench.world.run(0.3s);
    // The second player's claim holds, so the wall neither leaves the list nor changes its alpha.
    EXPECT_TRUE(bench.listed());
    EXPECT_FLOAT_EQ(bench.alpha(), 0.2f);

    bench.players[1]->setCheckSurfaceActiveState(false);
    bench.world.run(0.3s);
    EXPECT_FALSE(bench.listed());
    EXPECT_FLOAT_EQ(bench.alpha(), 1);

    // Switching off keeps the player's found list: switched on again, the wall is made see-through but not claimed,
    // and it still goes back for good once it is out of the way.
    bench.players[0]->setCheckSurfaceActiveState(true);
    bench.world.step();
    ASSERT_TRUE(bench.listed());
    EXPECT_EQ(bench.manager->surfaceInfoList[0]->numberOfPlayersFound, 0);
    EXPECT_TRUE(bench.players[0]->currentSurfaceGameObjectFoundList.contains(bench.wall));
    bench.look(0, false);
    bench.world.run(0.3s);
    EXPECT_FALSE(bench.listed());
    EXPECT_FLOAT_EQ(bench.alpha(), 1);
    EXPECT_FALSE(bench.players[0]->currentSurfaceGameObjectFoundList.contains(bench.wall));
}

TEST(SeeThroughSurfaces, TheFoundEventsMarkTheStartAndEndOfARun)
{
    SurfacesBench bench;
    int found = 0;
    int lost = 0;
    auto& player = *bench.players[0];
    player.useEventOnSurfaceFound = true;
    player.useEventOnNoSurfaceFound = true;
    player.eventOnSurfaceFound.addListener(nullptr, [&] { ++found; });
    player.eventOnNoSurfaceFound.addListener(nullptr, [&] { ++lost; });

    // Both players found the wall in the bench's first step, before these listeners were added, so
    // the counting starts with a loss.
    bench.look(0, false);
    // Several steps in each state show that the events come once per change and not once per step.
    bench.world.step(3);
    bench.look(0, true);
    bench.world.step(3);
    EXPECT_EQ(lost, 1);
    EXPECT_EQ(found, 1);
}

TEST(SeeThroughSurfaces, AWallWithoutRenderersIsListedAndKept)
{
    SurfacesBench bench;
    // Stands at z = 3 across both lines, in front of the first wall, and has a collider to be
    // found by but nothing to fade.
    const Ref<SceneObject> bare =
        bench.world.build("{position: [0, 1, 3], scale: [4, 2, 0.3], components: {BoxCollider: {}}}");
    bench.world.step();
    EXPECT_TRUE(bench.manager->listContainsSurface(bare));
    bench.look(0, false);
    bench.look(1, false);
    bench.world.run(0.5s);
    EXPECT_TRUE(bench.manager->listContainsSurface(bare));
    // The wall with a renderer is given back in the same time, so the bare one was not kept merely
    // because the wait was short.
    EXPECT_FALSE(bench.listed());
}

TEST(SeeThroughSurfaces, AFadeWithoutASpeedEndsAtOnce)
{
    // At a speed of 0 the fade would never reach its alpha, and the surface would never be given back.
    TestWorld world;
    const auto manager = world.add<setTransparentSurfacesSystem>();
    manager->transparentShader = Shader::find("transparent");
    manager->alphaBlendSpeed = 0;
    const Ref<SceneObject> wall =
        world.build("components: {MeshRenderer: {mesh: cube, materials: [{type: Material, shader: lit}]}}");
    world.step();

    // There are no player components in this world, so the test itself makes the calls to add the
    // surface and later to look for surfaces to give back.
    manager->addNewSurface(wall, nullptr);
    world.step();
    const Ref<Material> material = wall->getComponent<Renderer>()->materials()[0];
    // A single step is enough to reach the final alpha, and the changing flag is cleared with it.
    EXPECT_FLOAT_EQ(material->color().a, manager->alphaTransparency);
    EXPECT_FALSE(manager->surfaceInfoList[0]->changingToTransparentActive);

    manager->checkSurfacesToRemove();
    world.step();
    EXPECT_FALSE(manager->listContainsSurface(wall));
    EXPECT_FLOAT_EQ(material->color().a, 1);
    // The wall ends with the shader it was built with, not just with its old alpha.
    EXPECT_EQ(material->shader(), Shader::find("lit"));
}

}
}
