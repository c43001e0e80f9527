/*
 * Plays a seeded random player at one place and prints a trace of his state, for reading by eye:
 * the test makes no expectation of its own. The environment picks the place and the length of the
 * run. Each pass of the loop plays one frame, may put the player back on his spot, and then
 * decides whether that frame earns a report.
 */
#include "character/controller/playerController.h"
#include "character/ragdoll/ragdollActivator.h"
#include "core/utilities/TVN_Utils.h"
#include "damage/health/health.h"
#include "movement/modes/swimSystem.h"
#include "abilities/oxygenSystem.h"
#include "soak/soak.h"
#include "support/testing.h"
#include "ui/menus/menuPause.h"

namespace Torvane::soak {
TEST(SoakDiag, Lake)
{
    const Settings settings = Settings::fromEnvironment();
    Place lane{.name = "Lane Rides", .scene = "Training Ground", .spot = "Lane Rides/Approach",
             .keys = {KeyCode::Keypad7, KeyCode::R, KeyCode::F},
             .uses = {{.spot = "Lane Rides/Approach", .presses = {{KeyCode::E, 0.1, 3}, {KeyCode::W, 5, 0.5}}},
                      {.spot = "Lane Rides/Approach", .presses = {{KeyCode::Keypad7, 0.1, 2}}}}};
    Place place{.name = "Lake", .scene = "Training Ground", .spot = "Lake/Approach",
             .keys = {KeyCode::R, KeyCode::F, KeyCode::Z, KeyCode::C},
             .uses = {{.spot = "Lake/Approach", .presses = {{KeyCode::E, 0.1, 3}}},
                      {.spot = "Lake/Hovercraft Approach", .presses = {{KeyCode::E, 0.1, 3}}}}};
    if (std::getenv("DIAG_LANE")) place = lane;
    TestWorld world(settings.seed);
    start(world, place);
    RandomPlayer player(world, settings.seed, place.keys, place.uses);
    std::string lastDoing;
    // Taken as 60 frames to the second, so the default plays 3600 frames. Text that is not a
    // number becomes 0 through atoi, and then no frame is played.
    const int seconds = std::getenv("DIAG_SECONDS") ? std::atoi(std::getenv("DIAG_SECONDS")) : 60;
    for (int frame = 0; frame < seconds * 60; ++frame) {
        player.playFrame();
        // First true at frame 1199, then every 1200 frames, so the player is never sent back on
        // the opening frame.
        if ((frame + 1) % (20 * 60) == 0) backToTheSpot(place);
        // Reports each change of activity at once, and an unchanged one only on whole seconds
        // while its text starts with "at".
        if (player.doing() != lastDoing || (frame % 60 == 0 && player.doing().starts_with("at"))) {
            lastDoing = player.doing();
            const auto p = TVN_Utils::findMainPlayerOnScene();
            const auto c = p ? p->getComponent<playerController>() : nullptr;
            // Comes after lastDoing is set, so a missing player is reported once per change rather
            // than on every frame.
            if (!c) { fmt::print("{:.2f} no player\n", frame / 60.0); continue; }
            const auto h = c->getComponent<health>();
            const auto r = c->getComponent<ragdollActivator>();
            const auto s = c->getComponent<swimSystem>();
            const auto o = c->getComponent<oxygenSystem>();
            const auto m = findInScene<menuPause>();
            const Vec3 pos = c->transform()->position();
            if (const auto b = findObject(std::getenv("DIAG_LANE") ? "Lane Rides/Parked Hoverboard" : "Lake/Shore Hovercraft")) { const Vec3 bp = b->transform()->position(); fmt::print("   board ({:.1f},{:.1f},{:.1f}) driving {}\n", bp.x, bp.y, bp.z, c->isPlayerDriving()); }
            // A component that is not found prints as -1, 0 or false, so one absent part does not
            // stop the report.
            fmt::print("{:.2f} {} | {} pos ({:.2f},{:.2f},{:.2f}) hp {:.0f} dead {} rstate {} cstate {} timer {:.2f} onGround {} swim {} ox {:.0f} die {} scale {}\n",
                frame / 60.0, player.doing(), Scenes::activeName(), pos.x, pos.y, pos.z, h ? h->healthAmount : -1, h && h->dead,
                r ? int(r->playerState) : -1, r ? int(r->currentState) : -1, r ? r->deadMenuTimer : 0, r && r->onGround,
                s && s->swimSystemActive, o ? o->oxygenAmount : -1, m && m->dieMenu && m->dieMenu->activeInHierarchy(), Time::scale());
        }
    }
}
}
