#include "character/controller/playerController.h"
#include "character/ik/IKFootSystem.h"
#include "character/ik/IKSystem.h"
#include "support/testing.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {
namespace {

/// Its legs, weapons and body found, it stands on the ground and its body follows the animation.
void expectWholeOnTheGround(const Ref<SceneObject>& root)
{
    const Ref<IKFootSystem> feet = root->getComponentInChildren<IKFootSystem>();
    ASSERT_TRUE(feet);
    EXPECT_TRUE(feet->hips);
    for (const auto& leg : feet->legInfoList) EXPECT_TRUE(leg->foot);
    const Ref<playerWeaponsManager> weapons = root->getComponentInChildren<playerWeaponsManager>();
    ASSERT_TRUE(weapons);
    EXPECT_TRUE(weapons->thirdPersonParent);
    EXPECT_GT(weapons->weaponsList.size(), 0);

    const Ref<playerController> controller = root->getComponentInChildren<playerController>();
    ASSERT_TRUE(controller);
    EXPECT_NEAR(controller->transform()->position().y, 0, 0.2f);
    EXPECT_NEAR(feet->hips->position().y, 0.98f, 0.25f);
}

// A level keeps its characters switched off until it is chosen: they must come up as whole as those built live,
// whether the level's file builds them or a template is copied under the switched-off group.
TEST(CharacterLifecycle, ACharacterMadeUnderAnInactiveGroupIsWholeWhenSwitchedOn)
{
    for (const bool copied : {false, true}) {
        SCOPED_TRACE(copied ? "copied from its template" : "built by the group's file");
        TestWorld world;
        world.spawn("city/ground");
        const Ref<SceneObject> group = world.build(R"(
            name: Level
            active: false
            children:
              Gunman: {extends: ai/gunman, position: [0, 0, 0]}
        )");
        if (copied) {
            destroyNow(group->transform()->find("Gunman")->object());
            instantiate(Assets::loadTemplate("ai/gunman"), {.position = Vec3{0, 0, 0}, .parent = group->transform()});
        }
        world.run(0.3s);

        group->setActive(true);
        world.run(2s);
        expectWholeOnTheGround(group);
    }
}

// A level may keep a character itself switched off, rather than a group round it, until its turn comes.
TEST(CharacterLifecycle, ACharacterWhoseOwnRootStartsSwitchedOffIsWholeWhenSwitchedOn)
{
    for (const bool copied : {false, true}) {
        SCOPED_TRACE(copied ? "a copy of the switched-off character" : "built switched off by the level's file");
        TestWorld world;
        world.spawn("city/ground");
        Ref<SceneObject> gunman = world.build(R"(
            name: Gunman
            extends: ai/gunman
            active: false
        )");
        if (copied) gunman = instantiate(gunman, {.position = Vec3{2, 0, 0}});
        ASSERT_FALSE(gunman->activeSelf());
        world.run(0.3s);

        gunman->setActive(true);
        world.run(2s);
        expectWholeOnTheGround(gunman);
    }
}

}
}
