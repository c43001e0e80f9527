/*
 * Tests the parts that hang on a character's body, namely mount points and state icons, and the
 * axes given to its controller. The icon tests set a state by name, then change the view, the time
 * or the camera and look at the third-person icon of that state. A view change takes two steps:
 * firstPersonActive is set first, then checkCharacterStateIconForViewChange applies it to the
 * icon.
 */
#include "character/body/TVNCharacterController.h"
#include "character/body/bodyMountPointsSystem.h"
#include "character/body/characterStateIconSystem.h"
#include "character/ik/BodyFixture.h"

namespace Torvane {

namespace {

using BodyParts = BodyFixture;

TEST_F(BodyParts, MountPointsRideOnTheirBones)
{
    const auto mounts = character->getComponent<bodyMountPointsSystem>();
    const Ref<Transform> chest = mounts->getMountPointTransformByName("Chest");

    EXPECT_EQ(chest->parent(), bone(HumanBone::chest));
    // A dot product above 0.9 lets the mount's up axis lean at most about 26 degrees from the
    // character's forward.
    EXPECT_GT(Vec3::dot(chest->up(), character->transform()->forward()), 0.9f);
    EXPECT_EQ(mounts->getHumanoBoneMountPointTransformByName("Right Hand"), bone(HumanBone::rightHand));
    // The lookup by name minds the case: Chest is found above, chest is not.
    EXPECT_FALSE(mounts->getMountPointTransformByName("chest"));
}

TEST_F(BodyParts, AStateIconFollowsTheViewAndHidesInTime)
{
    const auto icons = character->getComponent<characterStateIconSystem>();
    const Ref<SceneObject> icon = icons->characterStateInfoList.findByName("Wondering")->iconThirdPerson;

    icons->setCharacterStateIcon("Wondering");
    EXPECT_TRUE(icon->activeSelf());

    // First person comes first, so the loop ends in third person with the icon shown again, ready
    // for the timed hiding below.
    for (const bool firstPerson : {true, false}) {
        character->firstPersonActive = firstPerson;
        icons->checkCharacterStateIconForViewChange();
        EXPECT_EQ(icon->activeSelf(), !firstPerson);
    }

    world.run(3.1s);
    EXPECT_FALSE(icon->activeSelf());

    icons->setCharacterStateIcon("Wondering");
    icons->disableCharacterStateIcon();
    EXPECT_FALSE(icon->activeSelf());
}

TEST_F(BodyParts, ADisabledStateIconComesBackWithTheNextViewChange)
{
    const auto icons = character->getComponent<characterStateIconSystem>();
    const Ref<SceneObject> icon = icons->characterStateInfoList.findByName("Wondering")->iconThirdPerson;

    // Disabling hides the icons and empties the name, but the state and its world icon stay current.
    icons->setCharacterStateIcon("Wondering");
    icons->disableCharacterStateIcon();
    EXPECT_TRUE(icons->currentCharacterStateName.empty());
    icons->checkCharacterStateIconForViewChange();
    EXPECT_TRUE(icon->activeSelf());
}

TEST_F(BodyParts, AStateIconTurnsItsForwardAwayFromTheCamera)
{
    const auto icons = character->getComponent<characterStateIconSystem>();
    const Ref<Transform> icon = icons->characterStateInfoList.findByName("Surprised")->iconThirdPerson->transform();
    const Ref<Transform> camera = createObject("Camera")->transform();
    camera->setPosition({3, 1.5f, -4});
    icons->mainCameraTransform = camera;

    icons->setCharacterStateIcon("Surprised");
    EXPECT_TRUE(icons->mainCameraTransformLocated);
    world.step();

    // For all its name, directionToCamera runs from the camera to the icon.
    const Vec3 away = icon->position() - camera->position();
    EXPECT_LT(Vec3::distance(icons->directionToCamera, away), 1e-4f);
    EXPECT_GT(Vec3::dot(icon->forward(), away.normalized()), 0.9999f);

    // In first person the world icon is neither shown nor turned.
    character->firstPersonActive = true;
    icons->checkCharacterStateIconForViewChange();
    // The camera moves to the other side, so an icon that was still being turned would give a new
    // direction.
    camera->setPosition({-3, 1.5f, -4});
    world.step();
    EXPECT_LT(Vec3::distance(icons->directionToCamera, away), 1e-4f);
}

TEST(BodyCustomAxes, TheControllerReadsTheAxesPushedIn)
{
    TestWorld world;
    const Ref<SceneObject> wolf = createObject("Wolf");
    wolf->setActive(false);
    const auto controller = wolf->addComponent<TVNCharacterController>();

    controller->setCustomAxisValues({0.3f, 0});
    controller->setMainAxisValues();
    controller->setMainAIRawAxisValues();
    EXPECT_EQ(controller->axisValues, Vec2(0.3f, 0));
    // The raw axes keep just the direction: a push of 0.3 counts as 1, and 0 stays 0.
    EXPECT_EQ(controller->rawAxisValues, Vec2(1, 0));
}

}

}
