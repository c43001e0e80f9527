// The numbers that rise over the player when he is hit, against the compass at the top of the screen.
#include "character/controller/playerController.h"
#include "core/utilities/TVN_Utils.h"
#include "damage/health/health.h"
#include "play/campaign/crowding.h"
#include "support/TestUser.h"
#include "support/testing.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane {

namespace {

using campaign::Box;

// The order counts: nameOf indexes its names with the enumerator's value, so a view added here
// needs its name at the same place there.
enum class View { standing, lockedOn, aiming };

struct Shot {
    View view;
    int width, height;
};

// Gives each case a readable name of letters and digits, which is what googletest accepts: an
// aiming shot at 2400 by 1080 becomes "Aiming2400x1080". Two equal shots would clash, as the names
// must be unique.
std::string nameOf(const testing::TestParamInfo<Shot>& info)
{
    constexpr std::string_view views[] = {"Standing", "LockedOn", "Aiming"};
    return fmt::format("{}{}x{}", views[int(info.param.view)], info.param.width, info.param.height);
}

class OwnDamageNumbers : public testing::TestWithParam<Shot> {};

// Whatever the view and the screen, the numbers of the player's own damage rise from over his head and stay clear of
// the compass and the status bars at the top of the screen through their whole flight.
TEST_P(OwnDamageNumbers, RiseClearOfTheCompassAndTheStatusBars)
{
    const Shot shot = GetParam();
    TestWorld world;
    TestUser user(world);
    Screen::setResolution(shot.width, shot.height, false);
    world.loadScene("Training Ground");
    const Ref<playerController> player = TVN_Utils::findMainPlayerOnScene()->getComponent<playerController>();
    world.run(0.6s);

    // On the brawl's painted square, where the raiders come for him.
    const Vec3 start(0, 0, -87);
    const Quat facing = Quat::euler(0, 180, 0);
    player->playerTransform->setPose(start, facing);
    player->playerCameraTransform->setPose(start, facing);
    player->setPlayerVelocityToZero();
    user.hold(KeyCode::W, 2s);
    const Ref<SceneObject> raider = findObject("Brawl/Raiders/Raider 2/Character");
    ASSERT_TRUE(raider);

    if (shot.view == View::lockedOn) {
        // Looks before each press, so the key is left alone once he has a target. Ten tries, 0.3 s
        // apart, give up after 3 s.
        for (int tries = 0; tries < 10 && !player->isPlayerLookingAtTarget(); ++tries) {
            user.press(KeyCode::Mouse2);
            world.run(0.3s);
        }
        ASSERT_TRUE(player->isPlayerLookingAtTarget());
    } else if (shot.view == View::aiming) {
        const auto hub = player->getComponent<playerWeaponsManager>();
        user.press(KeyCode::H);
        // Waits for the weapon to be carried before currentIKWeapon is read, and for the hands to
        // be in position before the aim button goes down.
        ASSERT_TRUE(world.runUntil([&] { return hub->isPlayerCarringWeapon(); }, 3s));
        ASSERT_TRUE(world.runUntil([&] { return hub->currentIKWeapon->isWeaponHandsOnPositionToAim(); }, 2s));
        user.keyDown(KeyCode::Mouse1);
        ASSERT_TRUE(world.runUntil([&] { return hub->aimingInThirdPerson; }, 2s));
    }
    world.run(0.5s);

    const Ref<SceneObject> compass = findObject("Compass");
    const Ref<SceneObject> bars = findObject("Status Bars");
    const Ref<SceneObject> numbers = findObject("Damage Numbers");
    // The compass and the bars must be showing, or staying clear of them would prove nothing. The
    // numbers' object need only exist, as no hit has landed yet.
    ASSERT_TRUE(compass && compass->activeInHierarchy() && bars && bars->activeInHierarchy() && numbers);
    const Ref<health> own = player->getComponent<health>();
    int seen = 0;
    for (int hit = 0; hit < 4; ++hit) {
        own->setDamage({.damageAmount = 1, .fromDirection = -player->transform()->forward(), .attacker = raider});
        for (int frame = 0; frame < 50; ++frame) {
            world.step();
            // One picture for each case, early in the first number's flight. The name holds the
            // view and the width but not the height, so cases that share both would overwrite each
            // other's picture.
            if (hit == 0 && frame == 15)
                TestUser::screenshot(fmt::format("own_damage_numbers_{}_{}.png", int(shot.view), shot.width));
            std::vector<Box> shown;
            addShownTexts(numbers->transform(), shown);
            // Counts a number again in each frame it shows, so this is a sum over frames, not a
            // count of hits.
            seen += int(shown.size());
            for (const Box& number : shown) {
                for (const Box& panel : {campaign::boxOf(compass), campaign::boxOf(bars)})
                    ASSERT_FALSE(number.overlaps(panel))
                        << "a number over " << panel.name << ", " << toText(number.min) << toText(number.max)
                        << " under " << toText(panel.min) << toText(panel.max) << ", " << frame << " frames after hit "
                        << hit + 1;
            }
        }
    }
    // With no texts shown, the overlap check would pass without checking a thing. Four hits of 50
    // frames make 200 frames, so the sum must average more than one number every second frame.
    EXPECT_GT(seen, 100) << "the numbers hardly show";
}

// The screens run from 4:3 (2048 by 1536) through 16:9 to 20:9 (2400 by 1080).
INSTANTIATE_TEST_SUITE_P(Views, OwnDamageNumbers,
                         testing::Values(Shot{View::standing, 1280, 720}, Shot{View::lockedOn, 1280, 720},
                                         Shot{View::aiming, 1280, 720}, Shot{View::standing, 2400, 1080},
                                         Shot{View::aiming, 2400, 1080}, Shot{View::lockedOn, 2400, 1080},
                                         Shot{View::lockedOn, 2048, 1536}),
                         nameOf);

}

}
