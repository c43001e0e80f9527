// Level 14, the rooftops: no roof is reached but by climbing. Its route, by keys and by thumbs, is played with the
// others' (levels_test.cpp).
#include "character/controller/playerController.h"
#include "movement/ledges/climbLedgeSystem.h"
#include "movement/modes/freeFallCharacterActivator.h"
#include "platform/ui/text/TextMesh.h"
#include "play/campaign/routes.h"
#include "play/campaign/steering.h"
#include "play/campaign/steps.h"
#include "support/testing.h"

namespace Torvane::campaign {
namespace {

constexpr int rooftops = 13;

// The fire escape's ladder offers no prompt, and Use climbs it from its foot alone: a caption on its wall, before the
// player as he starts, names each device's button for it, and that button there climbs it. On a phone it names the Use
// button, which is tapped.
TEST(Rooftops, TheFireEscapeIsCaptionedWithTheDevicesButtonWhichClimbsItFromItsFoot)
{
    for (const bool phone : {false, true}) {
        SCOPED_TRACE(phone ? "on a phone" : "by keys");
        TestWorld world;
        TestUser user(world);
        ASSERT_TRUE(startLevelInPlay(world, user, rooftops, phone));
        Steps steps(world, user);

        const Ref<SceneObject> caption =
            findObject(phone ? "Fire Escape Caption/Phone" : "Fire Escape Caption/Desktop");
        ASSERT_TRUE(caption);
        EXPECT_TRUE(caption->activeInHierarchy());
        EXPECT_LT(std::abs(viewAngleTo(caption->transform()->position())), 20) << "not before him as he starts";
        EXPECT_EQ(caption->getComponent<TextMesh>()->text(),
                  phone ? "Tap Use at the ladder's foot to climb" : "Press E at the ladder's foot to climb");

        ASSERT_TRUE(steps.walkTo({-9.6f, 0, -46}, 0.25f));
        steps.lookAt({-4, 4, -46});
        if (phone)
            steps.click("Touch Buttons/General/Use");
        else
            steps.press(KeyCode::E);
        ASSERT_TRUE(world.runUntil([&] { return steps.player()->isActionActive(); }, 1s)) << "no climb";
        ASSERT_TRUE(world.runUntil([&] { return !steps.player()->isActionActive(); }, 8s));
        world.run(0.3s);
        EXPECT_GT(steps.position().y, 3.9f) << "not on the first roof";
    }
}

// The first roof is 4 m up: a run and a jump at its wall beside the fire escape, with a second press in the air, leaves
// the player on the square, since the level takes the double jump away and the hands reach no edge that high.
TEST(Rooftops, NoJumpReachesTheFirstRoof)
{
    TestWorld world;
    TestUser user(world);
    ASSERT_TRUE(startLevel(world, rooftops));
    Steps steps(world, user);
    world.run(1s);
    steps.click("Objective/OK");
    EXPECT_FALSE(steps.player()->enabledDoubleJump);

    // Beside the ladder, before the roof's west face at x = -8.5.
    ASSERT_TRUE(steps.walkTo({-10.5f, 0, -47.4f}, 0.3f));
    ASSERT_TRUE(steps.lookAt({-8, 3, -47.4f}));
    steps.keyDown(KeyCode::W);
    world.run(0.3s);
    steps.press(KeyCode::Space);
    world.run(0.35s);
    steps.press(KeyCode::Space);
    world.run(1.5s);
    steps.keyUp(KeyCode::W);
    world.run(0.5s);
    EXPECT_LT(steps.position().y, 0.1f) << "still on the square";
    EXPECT_FALSE(Steps::won());
}

// The seconds that the hands hold a ledge are no time in the air: after a long hang the climb onto the middle roof
// ends standing, not lying down in a free fall, and the jump at the top roof's wall catches its ledge and climbs it.
// The fall's clock once ran on through the hang, so that the free fall began as the hands let go, or at the next jump
// just as they caught the next ledge; its air id, easing back from the free fall's, then passed the swim's on the way
// and the hands hung there without climbing.
TEST(Rooftops, TheSecondsHeldOnALedgeCountForNoFreeFall)
{
    TestWorld world;
    TestUser user(world);
    ASSERT_TRUE(startLevel(world, rooftops));
    Steps steps(world, user);
    world.run(1s);
    steps.click("Objective/OK");
    const Ref<playerController> player = steps.player();
    const Ref<climbLedgeSystem> ledges = player->getComponent<climbLedgeSystem>();
    const Ref<freeFallCharacterActivator> freeFall = player->getComponent<freeFallCharacterActivator>();
    bool fellFree = false;
    const auto watching = [&](auto done) {
        return [&, done] {
            fellFree = fellFree || freeFall->freeFallActive || player->currentAirID == freeFall->freeFallID;
            return done();
        };
    };

    // Up the fire escape, and a jump at the middle roof's wall, whose ledge is held for three seconds.
    ASSERT_TRUE(steps.walkTo({-9.6f, 0, -46}, 0.25f));
    steps.lookAt({-4, 4, -46});
    steps.press(KeyCode::E);
    ASSERT_TRUE(world.runUntil([&] { return player->isActionActive(); }, 1s));
    ASSERT_TRUE(world.runUntil([&] { return !player->isActionActive(); }, 8s));
    world.run(0.3s);
    ASSERT_TRUE(steps.walkTo({-6.2f, 0, -46}, 0.3f));
    steps.lookAt({-4, 7, -46});
    steps.keyDown(KeyCode::W);
    world.run(0.15s);
    steps.press(KeyCode::Space);
    ASSERT_TRUE(world.runUntil([&] { return ledges->climbingLedge; }, 2s));
    steps.keyUp(KeyCode::W);
    world.runUntil(watching([] { return false; }), 3s);
    ASSERT_TRUE(ledges->climbingLedge) << "the hands let go";

    steps.keyDown(KeyCode::W);
    EXPECT_TRUE(world.runUntil(watching([&] { return !ledges->climbingLedge; }), 4s));
    steps.keyUp(KeyCode::W);
    world.runUntil(watching([] { return false; }), 1s);
    EXPECT_NEAR(steps.position().y, 7, 0.1f);
    EXPECT_FALSE(fellFree) << "a free fall began on the middle roof";

    // At once a jump at the top roof's wall, from where the climb ended.
    steps.lookAt({0, 9.6f, -46});
    steps.keyDown(KeyCode::W);
    world.run(0.15s);
    steps.press(KeyCode::Space);
    EXPECT_TRUE(world.runUntil(watching([&] { return ledges->climbingLedge; }), 2s));
    EXPECT_TRUE(world.runUntil(watching([&] { return !ledges->climbingLedge; }), 4s));
    steps.keyUp(KeyCode::W);
    world.run(0.4s);
    EXPECT_NEAR(steps.position().y, 9.6f, 0.1f) << "not on the top roof";
    EXPECT_FALSE(fellFree) << "a free fall began on the way up";
}

}
}
