#include "ai/hiding/hideFromEnemiesSystem.h"
#include "character/controller/playerController.h"
#include "support/testing.h"

using namespace Torvane;

namespace {

/// A patch of tall grass at the origin and a character walking about.
class HideVolume : public testing::Test {
protected:
    void SetUp() override
    {
        const auto ground = createObject("Ground")->addComponent<BoxCollider>();
        ground->setSize({40, 1, 40});
        ground->transform()->setPosition({0, -0.5f, 0});

        grass = world.add<hideFromEnemiesSystem>("Tall Grass");
        const auto area = grass->object()->addComponent<BoxCollider>();
        area->setSize({4, 2, 4});
        area->setCenter({0, 1, 0});
        area->setTrigger(true);
        grass->layerToCharacters = LayerMask::named({"player"});

        character = world.spawn<playerController>("character/character", {0, 0, 8});
        character->object()->setLayer(Layers::indexOf("player"));
        world.step(2);
    }

    void enterGrass()
    {
        character->transform()->setPosition({0, 0, 0});
        world.run(0.3s);
    }

    TestWorld world;
    Ref<hideFromEnemiesSystem> grass;
    Ref<playerController> character;
};

}

TEST_F(HideVolume, HidesWhoeverIsInsideAndAlwaysGivesThemBackOnLeaving)
{
    enterGrass();
    ASSERT_EQ(grass->hiddenCharacterInfoList.size(), 1);
    EXPECT_FALSE(character->isCharacterVisibleToAI());

    // Whatever else shows the character, the grass hides it again in the next frame.
    character->setVisibleToAIState(true);
    world.step();
    EXPECT_FALSE(character->isCharacterVisibleToAI());

    character->transform()->setPosition({0, 0, 10});
    world.run(0.3s);
    EXPECT_TRUE(grass->hiddenCharacterInfoList.empty());
    EXPECT_TRUE(character->isCharacterVisibleToAI());
}

TEST_F(HideVolume, OnlyACrouchingCharacterStaysHiddenWhereCrouchingIsAsked)
{
    grass->characterNeedToCrouch = true;
    enterGrass();
    world.step();
    EXPECT_TRUE(character->isCharacterVisibleToAI());

    character->crouching = true;
    world.run(0.6s);
    EXPECT_FALSE(character->isCharacterVisibleToAI());
}
