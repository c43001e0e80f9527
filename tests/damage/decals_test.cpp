// What an impact leaves on the surface it struck: the surface's mark and particles, or nothing, so that the shot uses
// its own.
#include "damage/decals/decalManager.h"
#include "damage/decals/decalTypeInformation.h"
#include "platform/rendering/Terrain.h"
#include "support/testing.h"

namespace Torvane {

namespace {

/// A manager with a wooden surface (a mark and sparks), a glass one that draws its mark from an empty list, and a
/// switched-off one; a wall of wood 5 m down +z.
class ImpactDecals : public testing::Test {
protected:
    ImpactDecals()
    {
        const auto manager = world.add<decalManager>("Decal Manager");
        const Ref<SceneObject> mark = world.build("name: Mark");
        const Ref<SceneObject> sparks = world.build("name: Sparks");
        mark->setActive(false);
        sparks->setActive(false);
        manager->impactListInfo.add(share(
            decalManager::impactInfo{.name = "Wood", .scorch = mark, .scorchScale = 1, .impactParticles = sparks}));
        manager->impactListInfo.add(share(decalManager::impactInfo{
            .name = "Glass", .scorch = mark, .useRandomScorch = true, .scorchScale = 1, .impactParticles = sparks}));
        manager->impactListInfo.add(
            share(decalManager::impactInfo{.name = "Off", .decalEnabled = false, .scorch = mark}));
        this->manager = manager;
        world.step();
    }

    /// Marks and particles laid under the shared parent since the start.
    int laid() const
    {
        const Ref<SceneObject> parent = findObject("Decal Parent");
        return parent ? parent->transform()->childCount() : 0;
    }

    /// An impact from just short of the wall, heading along `heading`.
    bool impact(int surfaceIndex, Vec3 heading = Vec3::forward)
    {
        shot->setPosition({0, 1, 4.7f});
        shot->setRotation(Quat::lookRotation(heading, Vec3::up));
        return decalManager::setImpactDecal(surfaceIndex, shot, wall, 2, LayerMask::all(), true, false);
    }

    TestWorld world;
    Ref<decalManager> manager;
    Ref<SceneObject> wall = world.build(R"(
        name: Wall
        position: [0, 1, 5]
        components:
          BoxCollider: {size: [4, 2, 0.2]}
          decalTypeInformation: {impactDecalIndex: 0}
    )");
    Ref<Transform> shot = createObject("Shot")->transform();
};

}

TEST_F(ImpactDecals, ASurfaceLeavesWhatItHasAndNoSurfaceLeavesTheShotToItsOwn)
{
    EXPECT_EQ(decalManager::checkIfHasDecalImpact(wall), 0);
    EXPECT_EQ(decalManager::checkIfHasDecalImpact(world.build("name: Plain")), decalManager::noSurface);
    EXPECT_FALSE(impact(decalManager::noSurface));
    EXPECT_FALSE(impact(2)) << "a surface switched off";
    EXPECT_FALSE(impact(7)) << "past the list";
    EXPECT_EQ(laid(), 0);

    // A mark and sparks; from an empty list of marks, sparks alone.
    EXPECT_TRUE(impact(0));
    EXPECT_EQ(laid(), 2);
    EXPECT_TRUE(impact(1));
    EXPECT_EQ(laid(), 3);

    // A ray that misses the surface lays nothing, yet the impact is the surface's.
    EXPECT_TRUE(impact(0, Vec3::back));
    EXPECT_EQ(laid(), 3);

    // A marker switched off names no surface.
    wall->getComponent<decalTypeInformation>()->setDecalSurfaceActiveState(false);
    EXPECT_EQ(decalManager::checkIfHasDecalImpact(wall), decalManager::noSurface);
}

TEST_F(ImpactDecals, OnlyAListedSurfaceMakesNoise)
{
    manager->impactListInfo[1]->useNoise = false;
    struct Case {
        int index;
        bool noise;
    };
    for (const Case& c : {Case{-1, false}, Case{0, true}, Case{1, false}, Case{3, false}}) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(manager->surfaceUseNoise(c.index), c.noise);
    }
}

TEST_F(ImpactDecals, OnATerrainTheStrongestLayerAtTheImpactChoosesTheFirstEnabledEntryForIt)
{
    // The west half of the ground is of layer 2, the east half of layer 0; only layer 2 has entries, the first of
    // them switched off.
    const auto ground = world.add<Terrain>("Ground");
    ground->weightMap = Texture::create(Picture{2, 1, {0, 0, 255, 0, 255, 0, 0, 0}});
    ground->layerColors = {Color::red, Color::green, Color::blue};
    ground->rebuild();
    const auto entry = [&](bool enabled) {
        manager->impactListInfo.add(share(decalManager::impactInfo{
            .name = "Gravel", .decalEnabled = enabled, .checkTerrain = true, .terrainTextureIndex = 2}));
    };
    entry(false);
    entry(true);

    EXPECT_EQ(decalManager::checkIfHasDecalImpact(ground->object()), decalManager::terrainSurface);
    const auto impactAt = [&](float x) {
        shot->setPosition({x, 0.5f, 50});
        shot->setRotation(Quat::lookRotation(Vec3::down, Vec3::forward));
        return decalManager::setImpactDecal(decalManager::terrainSurface, shot, ground->object(), 2, LayerMask::all(),
                                            true, false);
    };
    EXPECT_TRUE(impactAt(25));
    EXPECT_FALSE(impactAt(75));
    EXPECT_EQ(laid(), 0);
}

}
