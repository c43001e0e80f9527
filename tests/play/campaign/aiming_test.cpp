// What a new player aims by in the campaign without a gun's help: the spells' ring in the middle of the view, and
// stones that reach the men he aims them at from where the level starts him.
#include "abilities/grappling_hook/grapplingHookSystem.h"
#include "camera/rig/playerCamera.h"
#include "character/controller/playerController.h"
#include "damage/health/health.h"
#include "game/GamePlayManager.h"
#include "grab_gravity/grab/grabObjects.h"
#include "inventory/manager/inventoryManager.h"
#include "movement/modes/bulletTimeFiringSystem.h"
#include "platform/rendering/Camera.h"
#include "play/campaign/body_in_view.h"
#include "play/campaign/level_01_way.h"
#include "play/campaign/steps.h"
#include "support/testing.h"

#include "weapons/bow/bowSystem.h"
#include <optional>

namespace Torvane::campaign {

namespace {

bool shown(std::string_view path)
{
    const Ref<SceneObject> object = findObject(path, Inactive::include);
    return object && object->activeInHierarchy();
}

}

// In the park's fight the middle of the view, where a stone lands, was marked only while locked on, and the lamp by the
// path took the stones thrown along it at the men east of the fountain. The spells' ring stands in the middle of the
// view, and from the start and from the path's top, every stone aimed at a gunman's chest strikes him.
TEST(CampaignAiming, TheParksStonesGoWhereTheRingInTheMiddleOfTheViewRests)
{
    TestWorld world;
    TestUser user(world);
    startLevel(world, 15);
    Steps steps(world, user);
    world.run(1s);
    steps.click("Objective/OK");
    world.run(0.5s);
    EXPECT_TRUE(shown("Custom Reticles/Circle Reticle")) << "nothing marks the middle of the view";
    steps.player()->getComponent<health>()->setInvincibleState(true);

    // Frozen by the stillness, so that each stands where he stood as the stone flies. The warden, behind the fountain
    // from the path, is left out: its basin is his cover.
    steps.press(KeyCode::DownArrow);
    world.run(1s);
    for (const Vec3 spot : {steps.position(), Vec3(-24.4f, 0, 11.8f)}) {
        ASSERT_TRUE(steps.walkTo(spot, 0.3f));
        for (const char* man : {"West Gunman", "East Gunman", "Spark Thrower"}) {
            SCOPED_TRACE(fmt::format("{} from {}", man, toText(spot)));
            const Ref<SceneObject> body = steps.find(fmt::format("Fountain Guard/{}/Character", man));
            const Ref<health> life = body->getComponent<health>();
            const float before = life->getLastDamageTime();
            ASSERT_TRUE(steps.lookAt(body->transform()->position() + Vec3(0, 1.3f, 0), 0.5f));
            steps.press(KeyCode::Mouse0);
            EXPECT_TRUE(world.runUntil([&] { return life->getLastDamageTime() > before; }, 2s))
                << "the stone did not reach him";
            world.run(0.6s);
        }
    }
    TestUser::screenshot("level_16_ring.png");
    EXPECT_TRUE(world.takeFaults().empty());
}

// Pulled up the clock tower in level 20, the player who drew the bow at once, on the top's west edge with the
// lookout's roof before him, had the view pulled against his head by the hook's ring behind him, and saw little but
// the back of his head. The view stays over his shoulder, his body a small part of it, and he stays on the top.
TEST(CampaignAiming, TheBowDrawnOnTheClockTowerRightAfterTheClimbLooksOverTheShoulder)
{
    TestWorld world;
    TestUser user(world);
    startLevel(world, 19);
    Steps steps(world, user);
    world.run(1s);
    steps.click("Objective/OK");

    const Ref<grabObjects> hands = steps.player()->getComponent<grabObjects>();
    const Ref<bowSystem> bow = steps.player()->getComponent<bowSystem>();
    ASSERT_TRUE(steps.walkTo({-11, 0, -44.4f}, 0.3f));
    steps.lookAt({-11, 0.85f, -43.3f}, 3);
    ASSERT_TRUE(world.runUntil(
        [&] {
            return hands->currentPhysicalObjectToGrabFound && hands->currentPhysicalObjectToGrabFound->name() == "Bow";
        },
        2s));
    steps.press(KeyCode::B);
    ASSERT_TRUE(world.runUntil([&] { return bow->bowActive; }, 2s));
    // The arrows that the stall sells, as the route buys them.
    steps.player()->getComponent<inventoryManager>()->addObjectAmountToInventoryByName("Regular Arrow", 7);

    const Ref<grapplingHookSystem> hook = steps.player()->getComponent<grapplingHookSystem>();
    ASSERT_TRUE(steps.walkTo({-1.5f, 0, -46}, 0.3f));
    steps.lookAt(steps.find("Environment/Clock Tower/Hook Ring")->transform()->position(), 1);
    steps.press(KeyCode::F6);
    ASSERT_TRUE(world.runUntil([&] { return hook->grapplingHookActive; }, 1s));
    ASSERT_TRUE(world.runUntil([&] { return !hook->grapplingHookActive; }, 6s));
    ASSERT_TRUE(world.runUntil([&] { return steps.player()->isPlayerOnGround() && steps.position().y > 11.9f; }, 5s))
        << "the pull left him off the top, at " << toText(steps.position());
    const Vec3 landed = steps.position();

    const Ref<SceneObject> lookout = steps.find("Lookout/Character");
    steps.lookAt(lookout->transform()->position() + Vec3(0, 1.3f, 0), 2);
    steps.keyDown(KeyCode::Mouse1);
    ASSERT_TRUE(world.runUntil([&] { return bow->bowLoadedActive; }, 3s)) << "the bow was not drawn";
    world.run(1.2s);
    const Ref<Transform> head = steps.player()->transform()->findDescendant("Head");
    ASSERT_TRUE(head);
    const float fromTheHead = Vec3::distance(Camera::main()->transform()->position(), head->position());
    const float share = BodyInView::shareNow();
    if (const char* folder = std::getenv("TORVANE_SCREENSHOTS"))
        TestUser::screenshot(fmt::format("{}/level_20_drawn_after_the_climb.png", folder));
    steps.keyUp(KeyCode::Mouse1);
    world.run(1s);

    EXPECT_GT(fromTheHead, 1.2f) << "the view was pulled against his head, at " << toText(landed);
    EXPECT_LT(share, 0.2f) << "of the view was his body";
    EXPECT_GT(steps.position().y, 11.9f) << "off the top";
    EXPECT_TRUE(world.takeFaults().empty());
}

}

namespace Torvane::campaign {

// Level 1's first gunman, locked on while the aim is held, by the mouse's middle button, a gamepad's D-pad left and
// the phone's Lock On button on a phone's screen, as he walks up: the lock's bracket and the crosshair in the middle of
// the view stay together. The gamepad's lock was once the right stick's click, which is the dive-jump's too: the player
// leapt as he locked on, and the bracket stood 15 % of the view's height off the crosshair for 0.3 s.
TEST(CampaignAiming, Level1sLockOnPutsTheCrosshairOnTheBracketedGunman)
{
    for (const std::string_view input : {"keys", "gamepad", "phone"}) {
        SCOPED_TRACE(input);
        const bool phone = input == "phone";
        TestWorld world;
        TestUser user(world);
        if (phone) Screen::setResolution(2340, 1080, false);
        std::optional<PadHands> pad;
        if (input == "gamepad") pad.emplace(user);
        ASSERT_TRUE(startLevelInPlay(world, user, 0, phone));
        const Ref<Transform> body = playerBody();
        body->object()->getComponent<health>()->setInvincibleState(true);
        ASSERT_TRUE(level01::walk(world, user, level01::toFirst, {.within = 0.8f, .limit = 20s}));
        const Ref<playerCamera> rig =
            body->object()->getComponent<playerController>()->getPlayerCameraGameObject()->getComponent<playerCamera>();
        const Ref<SceneObject> gunman = findObject("Levels/Level 1/Gunmen/Gunman 1/Character");
        ASSERT_TRUE(gunman);
        lookAt(world, user, gunman->transform()->position(), 6, 1s);
        if (phone) {
            user.fingerDown(4, TestUser::centreOf("Touch Buttons/Weapons/Aim"));
            world.run(0.5s);
            user.click("Touch Buttons/On Foot/Lock On");
        } else if (pad) {
            user.moveAxis(GamepadAxis::LeftTrigger, 1);
            world.run(0.5s);
            user.moveAxis(GamepadAxis::DPadX, -1);
            world.step(2);
            user.moveAxis(GamepadAxis::DPadX, 0);
        } else {
            user.keyDown(KeyCode::Mouse1);
            world.run(0.5s);
            user.press(KeyCode::Mouse2);
        }
        ASSERT_TRUE(world.runUntil([&] { return rig->lookingAtTarget; }, 1s)) << "no lock";
        const Ref<bulletTimeFiringSystem> dive = body->object()->getComponent<bulletTimeFiringSystem>();
        ASSERT_TRUE(dive);
        EXPECT_FALSE(dive->movementActive) << "the lock's press dived as well";
        // In fractions of the view's height: while he walks up, once the turn onto him is done, and at the end.
        float farthest = 0;
        float atTheEnd = 0;
        const Vec2 middle = Vec2(Screen::size()) * 0.5f;
        constexpr int steps = 150;
        for (int step = 0; step < steps && rig->lookingAtTarget; ++step) {
            world.step();
            const Vec3 on = Camera::main()->worldToScreenPoint(rig->targetToLook->position());
            const float off = Vec2::distance({on.x, on.y}, middle) / Screen::size().y;
            if (step > 40) farthest = std::max(farthest, off);
            if (step >= steps - 20) atTheEnd = std::max(atTheEnd, off);
        }
        ASSERT_TRUE(rig->lookingAtTarget) << "the lock was let go";
        if (const char* folder = std::getenv("TORVANE_SCREENSHOTS"))
            TestUser::screenshot(fmt::format("{}/level_01_lock_on_{}.png", folder, input));
        EXPECT_LT(farthest, 0.03f) << "of the view's height between the bracket and the crosshair";
        EXPECT_LT(atTheEnd, 0.03f) << "of the view's height between the bracket and the crosshair at the end";
    }
}

}
