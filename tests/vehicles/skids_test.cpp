// The shared skid-mark ring and the mesh it rebuilds.
#include "support/testing.h"
#include "vehicles/skids/skidsManager.h"

namespace Torvane {
namespace {

Ref<skidsManager> makeManager(TestWorld& world, int maxMarks)
{
    const auto manager = world.build<skidsManager>(fmt::format(R"(
        components: {{skidsManager: {{maxMarks: {}, originalMesh: Marks}}}}
        children:
          Marks: {{components: {{MeshRenderer: {{}}}}}}
    )",
                                                               maxMarks));
    world.step();
    return manager;
}

TEST(SkidMarks, AStripGrowsFromAZeroAreaQuadToItsWidth)
{
    TestWorld world;
    const auto manager = makeManager(world, 1000);

    int last = manager->AddSkidMark({0, 0, 0}, Vec3::up, 0.5f, -1);
    EXPECT_EQ(last, 0);
    world.step();
    EXPECT_EQ(manager->currentMesh->vertexCount(), 0);

    last = manager->AddSkidMark({0, 0, 1}, Vec3::up, 0.5f, last);
    world.step();
    ASSERT_EQ(manager->currentMesh->vertexCount(), 4);
    // The first quad of a strip has no area: its two ends share their edge points.
    const auto vertices = manager->currentMesh->vertices();
    EXPECT_TRUE(isNear(vertices[0], vertices[2], 1e-5f));

    manager->AddSkidMark({0, 0, 2}, Vec3::up, 2, last);
    world.step();
    ASSERT_EQ(manager->currentMesh->vertexCount(), 8);
    const auto wider = manager->currentMesh->vertices();
    EXPECT_NEAR(Vec3::distance(wider[6], wider[7]), manager->markWidth, 1e-4f);
    EXPECT_NEAR(wider[6].y, manager->groundOffset, 1e-5f);
    // Intensity is kept within 1.
    EXPECT_EQ(manager->skidmarks[2]->intensity, 1);
    EXPECT_EQ(manager->currentMesh->triangles().size(), 12);
}

TEST(SkidMarks, RejectsNegativeIntensityAndStopsWhenDisabled)
{
    TestWorld world;
    const auto manager = makeManager(world, 10);
    EXPECT_EQ(manager->AddSkidMark({}, Vec3::up, -0.1f, -1), -1);
    EXPECT_EQ(manager->numMarks, 0);

    manager->setSkidsEnabledState(false);
    EXPECT_EQ(manager->AddSkidMark({}, Vec3::up, 0.5f, -1), -1);
}

TEST(SkidMarks, TheRingDropsSegmentsWhosePreviousMarkWasOverwritten)
{
    TestWorld world;
    const auto manager = makeManager(world, 4);
    int last = -1;
    for (int mark = 0; mark < 5; mark++) last = manager->AddSkidMark({0, 0, float(mark)}, Vec3::up, 1, last);
    EXPECT_EQ(last, 4);
    // The newest mark lives in the first mark's slot.
    EXPECT_NEAR(manager->skidmarks[0]->position.z, 4, 1e-5f);
    world.step();
    // A segment is drawn while its previous mark number is above numMarks - maxMarks (here 1): marks 3 and 4.
    EXPECT_EQ(manager->currentMesh->vertexCount(), 8);
}

TEST(SkidMarks, BeforeItsFirstFrameNothingIsAdded)
{
    TestWorld world;
    const auto manager = world.add<skidsManager>();
    EXPECT_EQ(manager->AddSkidMark({}, Vec3::up, 0.5f, -1), -1);
}

}
}
