// What a new player reads on the HUD around the fight: each prompt, line and bar where it can be read, clear of the
// body, the status bars and the menus.
#include "damage/health/health.h"
#include "game/GamePlayManager.h"
#include "game/LevelHandler.h"
#include "game/scene/HiddenUnderPanels.h"
#include "platform/rendering/Camera.h"
#include "platform/ui/text/TextMesh.h"
#include "play/campaign/crowding.h"
#include "play/campaign/steering.h"
#include "play/campaign/steps.h"
#include "support/PlaySession.h"
#include "support/testing.h"
#include "vehicles/manager/vehicleHUDManager.h"

namespace Torvane::campaign {
namespace {

// The rifle by the bank's bus stop lies at the feet of the player who comes to take it: its prompt, a metre over it,
// lay on his chest. It stands over his head, and the line that says it was taken does not show through the inventory.
TEST(ReadableHud, ARiflesPromptStandsOverThePlayersHeadAndItsLineGoesUnderTheInventory)
{
    TestWorld world;
    TestUser user(world);
    const Ref<GamePlayManager> game = startLevelInPlay(world, user, 6, false);
    game->playercontroller->getComponent<health>()->setInvincibleStateDuration(100);
    constexpr Vec3 rifle(-25.5f, 0, -34.5f);
    walkThrough(world, user, {rifle + Vec3(0, 0, 0.9f)}, {.within = 0.3f});
    lookAt(world, user, rifle);
    world.run(0.5s);

    const Ref<SceneObject> prompt = findObject("Dynamic Elements/Use Prompt");
    ASSERT_TRUE(prompt->activeInHierarchy()) << "no prompt at the rifle";
    const Vec3 head = Camera::main()->worldToScreenPoint(playerBody()->position() + Vec3(0, 1.8f, 0));
    EXPECT_GT(boxOf(prompt).min.y, head.y) << "the prompt lies on the player";

    pressKey(user, KeyCode::E);
    world.run(0.3s);
    const Ref<HiddenUnderPanels> lines = findObject("Messages/Pickup Lines")->getComponent<HiddenUnderPanels>();
    const auto shownLines = [&] {
        int shown = 0;
        for (const Ref<Transform>& line : lines->transform()->children())
            shown += line->object()->activeSelf() && !lines->isHidden(line);
        return shown;
    };
    ASSERT_EQ(shownLines(), 1) << "nothing says the rifle was taken";
    user.press(KeyCode::I);
    world.run(0.5s);
    ASSERT_TRUE(findObject("Player Menus/Inventory Menu"));
    EXPECT_EQ(shownLines(), 0) << "a line shows through the inventory";
}

// The car stands beside the player as the level starts, its door within reach: "Use" gets in at once, on the keys and
// by the phone's hand button alike, and its prompt says so.
TEST(ReadableHud, AtTheCarLevelsStartUseGetsInAtOnce)
{
    for (const bool phone : {false, true}) {
        SCOPED_TRACE(phone ? "phone" : "desktop");
        TestWorld world;
        TestUser user(world);
        const Ref<GamePlayManager> game = startLevelInPlay(world, user, 2, phone);
        EXPECT_TRUE(findObject("Dynamic Elements/Use Prompt")->activeInHierarchy());
        pressKey(user, KeyCode::E);
        EXPECT_TRUE(world.runUntil([&] { return game->lh->vhm->isVehicleBeingDriven(); }, 4s)) << "not in the car";
    }
}

// The shooting range's help is written on its backstop, 18 m from the firing line: in letters 0.36 m high it read
// as a smudge of ten pixels from there. Each device's lines stand tall enough on the screen to be read.
TEST(ReadableHud, TheShootingRangesHelpReadsFromTheFiringLine)
{
    for (const bool phone : {false, true}) {
        SCOPED_TRACE(phone ? "phone" : "desktop");
        PlaySession play(60, phone);
        play.goTo(7, {0, 0, -9});
        play.world.run(1s);
        const Ref<Camera> camera = Camera::main();
        int lines = 0;
        for (const char* caption : {"Lot 7/Caption", "Lot 7/Attachments Caption"})
            for (const Ref<TextMesh>& text : findObject(caption)->getComponentsInChildren<TextMesh>()) {
                if (!text->object()->activeInHierarchy() || !text->isReadableFrom(camera->transform()->position()))
                    continue;
                const float high = text->characterSize() * text->transform()->worldScale().y;
                const Vec3 middle = text->transform()->position();
                const float pixels = camera->worldToScreenPoint(middle + Vec3::up * (high / 2)).y -
                                     camera->worldToScreenPoint(middle - Vec3::up * (high / 2)).y;
                EXPECT_GE(pixels, 18) << text->text();
                ++lines;
            }
        EXPECT_EQ(lines, 2) << "one text of each caption faces the firing line";
    }
}
}
}
