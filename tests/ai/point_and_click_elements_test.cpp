#include "ai/point_and_click/pointAndClickElement.h"
#include "support/testing.h"

namespace Torvane {
namespace {

TEST(PointAndClickElement, SendsACharacterSideOnToTheRearPosition)
{
    TestWorld world;
    const auto element = world.build<pointAndClickElement>(R"(
        components:
          BoxCollider: {}
          pointAndClickElement: {useFrontRearPositionForNavMesh: true, frontPositionForNavMesh: Front, rearPositionForNavMesh: Rear}
        children:
          Front: {position: [0, 0, 1]}
          Rear: {position: [0, 0, -1]}
    )");
    const struct {
        Vec3 character;
        const char* position;
    } cases[] = {{{0, 0, 5}, "Front"}, {{0, 0, -5}, "Rear"}, {{5, 0, 0}, "Rear"}};
    for (const auto& test : cases)
        EXPECT_EQ(element->getPositionForNavMesh(test.character)->name(), test.position) << test.character.x;
}

TEST(PointAndClickElement, IsSwitchedOnlyOnceStartedAndToggledWithoutListeners)
{
    TestWorld world;
    const auto element = world.build<pointAndClickElement>(R"(
        components:
          BoxCollider: {}
          pointAndClickElement: {}
    )");
    const auto collider = element->getComponent<Collider>();
    element->setElementEnabledState(false);
    EXPECT_TRUE(element->elementEnabled);

    world.step();
    element->setElementEnabledState(false);
    EXPECT_FALSE(element->elementEnabled);
    EXPECT_FALSE(collider->enabled());

    element->usePointAndClickElement();
    EXPECT_TRUE(element->usingElement);
    element->usePointAndClickElement();
    EXPECT_FALSE(element->usingElement);
}

}
}
