// What the goals of the middle levels answer to: the lookouts of the docks, the lock-up bay and the stolen car of the
// car theft, and the bank's way out.
#include "damage/health/health.h"
#include "damage/shields/shieldSystem.h"
#include "game/GamePlayManager.h"
#include "game/LevelHandler.h"
#include "game/level/KillCounter.h"
#include "inventory/pickups/kinds/healthPickup.h"
#include "inventory/pickups/pickUpObject.h"
#include "missions/hud/showMessageOnHUDSystem.h"
#include "platform/rendering/Camera.h"
#include "platform/ui/text/TextMesh.h"
#include "play/campaign/routes.h"
#include "play/campaign/steering.h"
#include "support/testing.h"
#include "vehicles/manager/vehicleHUDManager.h"

namespace Torvane::campaign {
namespace {

/// Starts the level at that place in the campaign's list, and closes its objective by the button.
Ref<GamePlayManager> startLevel(TestWorld& world, TestUser& user, int level)
{
    Preferences::setInt("LevelSelected", level);
    world.loadScene("AI to hide and get on vehicles Demo");
    world.step();
    user.click("OK");
    world.run(0.5s);
    return GamePlayManager::Instance;
}

TEST(DocksLookouts, OneWalkedUpToFromTheFrontRaisesItsAlarmAndShoots)
{
    TestWorld world;
    TestUser user(world);
    const Ref<GamePlayManager> game = startLevel(world, user, 3);

    const Ref<Transform> lookout = game->lh->transform()->find("Lookouts/Road West/Character");
    const Ref<SceneObject> eye = lookout->find("Eye")->object();
    const Ref<SceneObject> alert = lookout->find("Alert")->object();
    EXPECT_TRUE(eye->activeSelf());
    EXPECT_FALSE(alert->activeSelf());

    // Across the quay from Harbour Street into the view of the lookout over the quay road, standing up.
    const auto own = playerBody()->object()->getComponent<health>();
    const float whole = own->healthAmount + own->mainShieldSystem->shieldAmount;
    walkThrough(world, user, {{24, 0, 30}, {31, 0, 33}},
                {.within = 0.8f, .limit = 15s, .mustArrive = false, .stopWhen = [&] { return alert->activeSelf(); }});
    EXPECT_TRUE(world.runUntil([&] { return alert->activeSelf(); }, 5s));
    EXPECT_FALSE(eye->activeSelf());
    EXPECT_FALSE(own->dead) << "the player had no moment to run";

    // On into its sight: it fires.
    walkThrough(world, user, {{31, 0, 33}}, {.within = 0.8f, .limit = 10s, .mustArrive = false});
    if (const char* folder = std::getenv("TORVANE_SCREENSHOTS"))
        TestUser::screenshot(fmt::format("{}/lookout_alert.png", folder));
    EXPECT_TRUE(world.runUntil([&] { return own->healthAmount + own->mainShieldSystem->shieldAmount < whole; }, 10s))
        << "the lookout did not shoot";
}

/// The longest that the player's red eye, his sign that the gang can see him, stayed over his head at a stretch.
class RedEyeWatch : public Component {
public:
    Ref<SceneObject> eye;
    float longest = 0;

protected:
    void onUpdate() override
    {
        if (!eye || !eye->activeInHierarchy()) {
            since_ = -1;
            return;
        }
        if (since_ < 0) since_ = Time::now();
        longest = std::max(longest, Time::now() - since_);
    }

private:
    float since_ = -1;
};

// The red eye that shows over a player who stands up in a nook, or leaves it, once stayed over his head for the rest
// of the level, out in the lane and at the bag over the completion panel. It now shows him for a moment that he can be
// seen, and goes.
TEST(DocksLookouts, TheRedEyeOverThePlayerGoesSoonAfterHeLeavesANook)
{
    TestWorld world;
    TestUser user(world);
    Preferences::setInt("LevelSelected", 3);
    world.loadScene("AI to hide and get on vehicles Demo");
    world.step();
    const Ref<RedEyeWatch> watch = world.add<RedEyeWatch>("Red Eye Watch");
    watch->eye = playerBody()->find("State Icons/Visible Icon")->object();
    const Ref<SceneObject> hidden = playerBody()->find("State Icons/Not Visible Icon")->object();

    ASSERT_TRUE(playLevel04(world, user));
    EXPECT_GT(watch->longest, 0) << "leaving the nooks never showed the eye";
    EXPECT_LE(watch->longest, 2.5f);
    EXPECT_FALSE(watch->eye->activeInHierarchy()) << "the red eye stands over the completion panel";
    EXPECT_FALSE(hidden->activeInHierarchy());
}

// Whether a text that the main camera sees the face of reads left to right and the right way up on the screen.
bool readsUpright(const Ref<TextMesh>& text)
{
    const Ref<Camera> camera = Camera::main();
    const Ref<Transform> at = text->transform();
    const Vec3 centre = camera->worldToScreenPoint(at->position());
    const Vec3 up = camera->worldToScreenPoint(at->position() + at->up() * 0.2f) - centre;
    const Vec3 along = camera->worldToScreenPoint(at->position() + at->right() * 0.2f) - centre;
    return up.y > std::abs(up.x) && along.x > std::abs(along.y);
}

// The "Hide" by each nook of the back lane reads the right way up whichever way the player looks at it from the lane
// or from the nook: it once lay on the ground, reading only to one who looked south, and upside down to one in the nook
// who looked north up the lane.
TEST(DocksLookouts, TheNooksCaptionsReadTheRightWayUpWhicheverWayThePlayerLooks)
{
    TestWorld world;
    TestUser user(world);
    const Ref<GamePlayManager> game = startLevel(world, user, 3);
    playerBody()->object()->getComponent<health>()->setInvincibleState(true);

    // Up Harbour Street, along the quay and in through the gap by the fence, to each nook in turn.
    ASSERT_TRUE(walkThrough(world, user,
                            {{17.5f, 0, 38},
                             {19.5f, 0, 46.5f},
                             {30, 0, 46.6f},
                             {43, 0, 46.6f},
                             {45, 0, 40},
                             {45, 0, 19},
                             {40, 0, 15.5f},
                             {39, 0, 14},
                             {42.8f, 0, 12.8f},
                             {42.8f, 0, 10.2f},
                             {43.9f, 0, 9.3f}},
                            {.within = 0.8f, .limit = 90s}));
    for (const char* nook : {"North Nook", "South Nook"}) {
        SCOPED_TRACE(nook);
        const Ref<Transform> caption = game->lh->transform()->find(std::string(nook) + "/Caption");
        ASSERT_TRUE(caption);
        const Vec3 at = caption->parent()->position();
        const auto texts = caption->object()->getComponentsInChildren<TextMesh>();
        ASSERT_EQ(texts.size(), 2u);
        // How many of the two sides the camera sees, each of which must read upright.
        const auto upright = [&](std::string_view view) {
            if (const char* folder = std::getenv("TORVANE_SCREENSHOTS"))
                TestUser::screenshot(fmt::format("{}/level_04_{}_{}.png", folder, nook, view));
            const Vec3 eye = Camera::main()->transform()->position();
            int seen = 0;
            for (const Ref<TextMesh>& text : texts) {
                // Seen edge on, from the nook itself, a text is no more than a line.
                const Vec3 toEye = (eye - text->transform()->position()).normalized();
                if (!text->isReadableFrom(eye) || std::abs(Vec3::dot(toEye, text->transform()->forward())) < 0.3f)
                    continue;
                if (Camera::main()->worldToScreenPoint(text->transform()->position()).z <= 0) continue;
                ++seen;
                EXPECT_TRUE(readsUpright(text)) << text->object()->name() << " reads upside down or backwards";
            }
            return seen;
        };

        // Coming down the lane, a few steps short of it.
        ASSERT_TRUE(walkThrough(world, user, {{44.3f, 0, at.z + 5}}, {.within = 0.5f}));
        ASSERT_TRUE(lookAt(world, user, caption->position(), 3, 4s));
        world.run(0.3s);
        EXPECT_EQ(upright("lane"), 1);

        // In the nook: north up the lane, south down it, and out of the nook across it.
        ASSERT_TRUE(walkThrough(world, user, {{43.9f, 0, at.z + 0.5f}, {42.8f, 0, at.z}}, {.within = 0.5f}));
        for (const auto& [name, way] : {std::pair{"north", Vec3{0, 0, 1}}, std::pair{"south", Vec3{0, 0, -1}},
                                        std::pair{"east", Vec3{1, 0, 0}}}) {
            SCOPED_TRACE(name);
            ASSERT_TRUE(lookAt(world, user, at + way * 12, 3, 4s));
            world.run(0.3s);
            const int seen = upright(name);
            if (way.x == 0) EXPECT_EQ(seen, 1) << "looking along the lane, one side of it, and only one, is drawn";
        }
    }
}

TEST(LockUpBay, ATheftCountsOnlyWithTheCarAndNotOnFoot)
{
    TestWorld world;
    TestUser user(world);
    const Ref<GamePlayManager> game = startLevel(world, user, 5);

    // The thief starts beside the bay: walking across it wins nothing.
    ASSERT_TRUE(walkThrough(world, user, {{-16.5f, 0, -1}, {-16.5f, 0, -7}}, {.within = 0.6f, .limit = 15s}));
    world.run(1s);
    EXPECT_FALSE(game->levelWon());
    EXPECT_TRUE(game->lh->transform()->find("Bay")->object()->activeSelf());
}

TEST(StolenCar, TheRestOfTheGangComesOutOnceItIsTakenAndAWreckTakesItsDriverWithIt)
{
    TestWorld world;
    TestUser user(world);
    const Ref<GamePlayManager> game = startLevel(world, user, 5);
    const Ref<vehicleHUDManager> car = game->lh->vhm;
    const Ref<SceneObject> ambush = game->lh->transform()->find("Ambush")->object();
    const Ref<health> own = playerBody()->object()->getComponent<health>();
    EXPECT_FALSE(ambush->activeSelf());

    // Set down beside the car with its guards gone: what happens once it is taken is what counts here.
    game->lh->transform()->find("Guards")->object()->setActive(false);
    playerBody()->setPosition(car->transform()->position() - car->transform()->right() * 3);
    world.step();
    ASSERT_TRUE(getIn(world, user, car));
    world.step();
    EXPECT_TRUE(ambush->activeSelf());

    car->killByButton();
    EXPECT_TRUE(world.runUntil([&] { return own->dead; }, 3s)) << "the driver walked away from the wreck";
    EXPECT_TRUE(world.runUntil([] { return findObject("Die Menu") != nullptr; }, 5s)) << "no lose panel";
    EXPECT_FALSE(game->levelWon());
}

TEST(StolenCar, AThiefWhoStandsInTheOpenAtTheTopOfHarbourStreetFalls)
{
    TestWorld world;
    TestUser user(world);
    const Ref<GamePlayManager> game = startLevel(world, user, 5);

    // Up the street as the route goes, and there without a shot fired back.
    ASSERT_TRUE(
        walkThrough(world, user, {{-6, 0, -3}, {12, 0, -2}, {17, 0, 20}, {18, 0, 34.5f}}, {.within = 1, .limit = 60s}));
    const Ref<health> own = playerBody()->object()->getComponent<health>();
    const float began = Time::now();
    EXPECT_TRUE(world.runUntil([&] { return own->dead; }, 120s)) << "the gang never brought the thief down";
    fmt::print("a thief standing in the open fell after {:.1f} s\n", Time::now() - began);
    EXPECT_FALSE(game->levelWon());
}

TEST(CityBank, TheWayOutIsMarkedAndSaidOnlyOnceTheLastRobberIsDown)
{
    TestWorld world;
    TestUser user(world);
    const Ref<GamePlayManager> game = startLevel(world, user, 6);
    const Ref<SceneObject> wayOut = game->lh->transform()->find("Way Out")->object();
    const List<Ref<showMessageOnHUDSystem>> hud = findAllInScene<showMessageOnHUDSystem>();
    ASSERT_EQ(hud.size(), 1u);
    const Ref<SceneObject> notice = hud[0]->messageInfoList[0]->messagePanel;
    const Ref<Text> said = hud[0]->messageInfoList[0]->messageText;
    ASSERT_TRUE(notice && said);

    const Ref<KillCounter> counter = game->lh->getComponent<KillCounter>();
    for (int kill = 1; kill < game->lh->total_enemy; kill++) counter->EnemyKillCounter();
    world.run(0.5s);
    EXPECT_FALSE(wayOut->activeSelf());
    EXPECT_FALSE(notice->activeInHierarchy()) << said->text();

    counter->EnemyKillCounter();
    world.run(0.5s);
    EXPECT_TRUE(wayOut->activeSelf());
    EXPECT_TRUE(notice->activeInHierarchy());
    EXPECT_NE(said->text().find("cash bag"), std::string::npos) << said->text();
    EXPECT_FALSE(game->levelWon()) << "the bag is still to be taken";
}

// The fist fights leave the player no inventory to keep a first-aid kit in: each kit that such a level lays out heals a
// hurt player who comes to it, there and then. Level 5's two kits once went to the inventory, which told a hurt player
// that it was full and left him as hurt as he came.
TEST(FistFights, EveryFirstAidKitHealsAHurtPlayerWhoComesToIt)
{
    for (const int level : {1, 4}) {
        SCOPED_TRACE(fmt::format("level {}", level + 1));
        TestWorld world;
        TestUser user(world);
        Preferences::setInt("tutorial", 1);
        Preferences::setInt("LevelSelected", level);
        world.loadScene("AI to hide and get on vehicles Demo");
        const Ref<GamePlayManager> game = GamePlayManager::Instance;
        ASSERT_TRUE(world.runUntil([&] { return game->objectivescreen->activeInHierarchy(); }, 10s));
        user.click("OK");
        world.run(0.5s);

        const List<Ref<healthPickup>> kits = game->lh->object()->getComponentsInChildren<healthPickup>();
        ASSERT_FALSE(kits.empty());
        const Ref<health> own = playerBody()->object()->getComponent<health>();
        for (const Ref<healthPickup>& kit : kits) {
            SCOPED_TRACE(kit->object()->path());
            const Ref<pickUpObject> pickup = kit->object()->getComponent<pickUpObject>();
            own->takeHealth(30);  // hurt, not floored: a blow of 40 lays a man down
            const float hurt = own->healthAmount;
            ASSERT_LT(hurt, own->maxHealthAmount);
            playerBody()->setPosition(kit->transform()->position());
            world.run(1s);
            EXPECT_GT(own->healthAmount, hurt) << "the kit did not heal";
            EXPECT_FALSE(pickup) << "the kit is still there";
            own->setHealthAmountOnMaxValue();
        }
    }
}

}
}
