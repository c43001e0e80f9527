// What a new player aims by in the campaign without a gun's help: the spells' ring in the middle of the view, and
// stones that reach the men he aims them at from where the level starts him.
#include "character/controller/playerController.h"
#include "damage/health/health.h"
#include "game/GamePlayManager.h"
#include "play/campaign/steps.h"
#include "support/testing.h"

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

}
