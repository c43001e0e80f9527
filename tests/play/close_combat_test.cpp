// The close-combat station, played by keyboard and mouse.
#include "core/utilities/TVN_Utils.h"
#include "damage/applying/applyDamage.h"
#include "damage/display/playerDamageOnScreenInfoSystem.h"
#include "damage/display/playerHealthBarManagementSystem.h"
#include "damage/health/health.h"
#include "damage/reactions/damageHitReactionSystem.h"
#include "damage/shields/shieldSystem.h"
#include "damage/sources/damageOrHealTrigger.h"
#include "damage/sources/destroyableObject.h"
#include "melee/unarmed/closeCombatSystem.h"
#include "platform/rendering/Camera.h"
#include "platform/ui/text/TextMesh.h"
#include "support/PlaySession.h"
#include "support/testing.h"
#include "ui/menus/menuPause.h"

namespace Torvane {

namespace {

constexpr int closeCombatLot = 6;

/// The bar over that target's head, among those that the player's HUD shows.
Ref<RectTransform> barOf(const Ref<playerController>& player, std::string_view owner)
{
    const Ref<Transform> target = findObject(owner)->transform();
    for (const auto& bar : player->getComponent<playerHealthBarManagementSystem>()->healthSliderInfoList)
        if (bar->sliderOwner == target) return bar->sliderRectTransform;
    return Ref<RectTransform>();
}

class PlayCloseCombat : public testing::Test, public PlaySession {
protected:
    Ref<health> dummy = findObject("Lot 6/Middle Dummy")->getComponent<health>();
    Ref<closeCombatSystem> combat = player->getComponent<closeCombatSystem>();

    void faceDummy() { goTo(closeCombatLot, {0, 0, -0.9f}); }

    /// Within reach of the sparring partner, facing it, in the lot's frame.
    Vec3 partnerSpot() const
    {
        const Vec3 partner =
            findObject("Lot " + std::to_string(closeCombatLot))
                ->transform()
                ->inverseTransformPoint(findObject("Sparring Partner/Character")->transform()->position());
        return partner.withY(0) + Vec3(0, 0, -0.9f);
    }

    /// The height at which the middle of the screen looks past the dummy's post.
    float heightLookedAt() const
    {
        const Ref<Transform> view = Camera::main()->transform();
        const Vec3 ahead = view->forward();
        const Vec3 toDummy = dummy->transform()->position() - view->position();
        const float along = (toDummy.x * ahead.x + toDummy.z * ahead.z) / (ahead.x * ahead.x + ahead.z * ahead.z);
        return view->position().y + ahead.y * along;
    }

    /// Turns the camera up or down with the mouse until it looks at that height on the dummy.
    void lookAtHeight(float height)
    {
        for (int move = 0; move < 100 && Math::abs(heightLookedAt() - height) > 0.03f; ++move) {
            user.moveMouseBy({0, heightLookedAt() < height ? 5.0f : -5.0f});
            world.step();
        }
        world.run(0.3s);
    }

    /// Jab and cross, and what each took off the dummy.
    List<float> jabAndCross()
    {
        List<float> losses;
        float last = dummy->healthAmount;
        for (int frame = 0; frame < 60; ++frame) {
            if (frame == 0 || frame == 18) user.press(KeyCode::Mouse0);
            world.step();
            if (dummy->healthAmount < last) losses.add(last - dummy->healthAmount);
            last = dummy->healthAmount;
        }
        return losses;
    }
};

TEST_F(PlayCloseCombat, APunchAtTheHeadCountsDoubleAndOneAtTheBodyDoesNot)
{
    struct Case {
        const char* aim;
        float height;
        float loss;
    };
    for (const Case& aim : {Case{"head", 1.66f, 20}, Case{"chest", 1.25f, 10}}) {
        SCOPED_TRACE(aim.aim);
        faceDummy();
        dummy->healthAmount = dummy->maxHealthAmount;
        lookAtHeight(aim.height);
        ASSERT_NEAR(heightLookedAt(), aim.height, 0.03f);
        TestUser::screenshot(std::string("close_combat_aim_") + aim.aim + ".png");

        const List<float> losses = jabAndCross();
        ASSERT_EQ(losses.size(), 2);
        EXPECT_FLOAT_EQ(losses[0], aim.loss);
        EXPECT_FLOAT_EQ(losses[1], aim.loss);
        lookAtHeight(1.42f);
        world.run(1s);
    }
}

TEST_F(PlayCloseCombat, AThreeHitComboLandsOncePerBlow)
{
    ASSERT_TRUE(combat);
    ASSERT_TRUE(combat->currentPlayerMode);
    faceDummy();

    // Each press comes inside the window of the attack that plays, so the three chain.
    List<float> losses;
    float last = dummy->healthAmount;
    const auto watch = [&](TestWorld::Seconds duration) {
        const float end = Time::now() + static_cast<float>(duration.count());
        while (Time::now() < end) {
            world.step();
            if (dummy->healthAmount < last) losses.add(last - dummy->healthAmount);
            last = dummy->healthAmount;
        }
    };
    for (int blow = 0; blow < 3; ++blow) {
        user.press(KeyCode::Mouse0);
        watch(0.3s);
    }
    watch(1s);
    EXPECT_FALSE(combat->combatPlaying);
    EXPECT_FALSE(player->closeCombatAttackInProcess);

    // Jab and cross take 10 each and the hook 15, each once and each on the body.
    ASSERT_EQ(losses.size(), 3);
    EXPECT_FLOAT_EQ(losses[0], 10);
    EXPECT_FLOAT_EQ(losses[1], 10);
    EXPECT_FLOAT_EQ(losses[2], 15);
}

TEST_F(PlayCloseCombat, TheDummyGetsItsHealthBack)
{
    faceDummy();
    user.press(KeyCode::F);
    world.run(1s);
    EXPECT_LT(dummy->healthAmount, 100);
    EXPECT_TRUE(world.runUntil([&] { return dummy->healthAmount >= 100; }, 10s));
}

}

TEST_F(PlayCloseCombat, ThePlayerDiesGetsTheDeathMenuAndTriesAgain)
{
    faceDummy();
    const auto ownHealth = player->getComponent<health>();
    applyDamage::killCharacter(player->object());
    EXPECT_TRUE(ownHealth->dead);
    EXPECT_TRUE(player->isPlayerDead());
    const auto menus = findInScene<menuPause>();
    ASSERT_TRUE(world.runUntil([&] { return menus->dieMenu->activeInHierarchy(); }, 5s));

    // Through the loading screen, which waits for a press, and back into the training ground.
    user.click("Try Again");
    ASSERT_EQ(Scenes::activeName(), "Loading Screen Scene");
    ASSERT_TRUE(world.runUntil([&] {
        user.press(KeyCode::Space);
        return Scenes::activeName() == "Training Ground";
    }));
    ASSERT_TRUE(world.runUntil(
        [] {
            const auto again = TVN_Utils::findMainPlayerOnScene();
            const auto body = again ? again->getComponent<health>() : nullptr;
            const auto hub = findInScene<menuPause>();
            return body && !body->dead && hub && !hub->dieMenu->activeInHierarchy();
        },
        10s));
}

TEST_F(PlayCloseCombat, TwoKicksSetOffABarrelWhoseBlastThrowsTheBody)
{
    const auto ownHealth = player->getComponent<health>();
    goTo(closeCombatLot, {6.5f, 0, 3.2f});
    user.press(KeyCode::F);
    world.run(1.1s);
    EXPECT_FALSE(player->isRagdollCurrentlyActive());

    user.press(KeyCode::F);
    ASSERT_TRUE(world.runUntil([&] { return player->isRagdollCurrentlyActive(); }, 2s));
    EXPECT_LT(ownHealth->healthAmount, 100);
    EXPECT_FLOAT_EQ(ownHealth->mainShieldSystem->shieldAmount, 0);
}

TEST_F(PlayCloseCombat, ABarrelThatBlowsUpBurstsIntoFlameAndSetsOffItsNeighbour)
{
    const Ref<SceneObject> lot = findObject("Lot 6");
    List<Ref<destroyableObject>> barrels;
    for (const auto prop : lot->getComponentsInChildren<destroyableObject>())
        if (prop->object()->name() == "Barrel") barrels.add(prop);
    ASSERT_EQ(barrels.size(), 2);
    const auto flamesNear = [&](const Ref<destroyableObject>& barrel) {
        return findAllInScene<ParticleSystem>().any([&](const auto& flames) {
            return flames->isPlaying() && flames->particleCount() > 0 &&
                   Vec3::distance(flames->transform()->position(), barrel->transform()->position()) < 1.5f;
        });
    };
    EXPECT_FALSE(flamesNear(barrels[0]) || flamesNear(barrels[1]));

    goTo(closeCombatLot, {6.5f, 0, 3.2f});
    user.press(KeyCode::F);
    world.run(1.1s);
    user.press(KeyCode::F);
    bool firstFlames = false;
    bool secondFlames = false;
    ASSERT_TRUE(world.runUntil(
        [&] {
            firstFlames = firstFlames || flamesNear(barrels[0]);
            secondFlames = secondFlames || flamesNear(barrels[1]);
            return barrels[0]->destroyed && barrels[1]->destroyed && firstFlames && secondFlames;
        },
        2s))
        << barrels[0]->destroyed << barrels[1]->destroyed << firstFlames << secondFlames;
}

TEST_F(PlayCloseCombat, TwoKicksBurstACrateIntoBoards)
{
    const Ref<SceneObject> box = findObject("Lot 6/Crate");
    const Vec3 centre = box->transform()->position();
    goTo(closeCombatLot, {6.5f, 0, -4.2f});
    user.press(KeyCode::F);
    world.run(1.1s);
    user.press(KeyCode::F);
    world.run(1.5s);

    // Its boards lie loose, each on its own, and apart from where the crate stood.
    int boards = 0;
    float farthest = 0;
    for (const auto board : box->getComponentsInChildren<Rigidbody>()) {
        if (board->object() == box || board->isKinematic()) continue;
        ++boards;
        farthest = Math::max(farthest, Vec3::distance(board->transform()->position(), centre));
    }
    EXPECT_GE(boards, 6);
    EXPECT_GT(farthest, 0.6f);
}

TEST_F(PlayCloseCombat, FireBurnsOnAfterItAndTheHealingSquareMends)
{
    const auto ownHealth = player->getComponent<health>();
    ownHealth->useShield = false;
    goTo(closeCombatLot, {-6.5f, 0, -4});
    world.run(1.5s);
    const float burnt = ownHealth->healthAmount;
    EXPECT_LT(burnt, 100);

    // Out of the fire, still burning for a while.
    goTo(closeCombatLot, {-3, 0, -1.5f});
    world.run(1s);
    EXPECT_LT(ownHealth->healthAmount, burnt);

    goTo(closeCombatLot, {-6.5f, 0, 1});
    EXPECT_TRUE(world.runUntil([&] { return ownHealth->healthAmount >= 100; }, 15s)) << ownHealth->healthAmount;
}

// The pad mends 10 a second: 60 is 70 a second after stepping on and whole three seconds later; whole, the pad lets
// go, and mends again only once the player has stepped off and on.
TEST_F(PlayCloseCombat, TheMendingPadMendsTenASecondUntilWholeAndThenLetsGo)
{
    const auto ownHealth = player->getComponent<health>();
    const auto pad = findObject("Lot 6/Mending Pad")->getComponent<damageOrHealTrigger>();
    ownHealth->useShield = false;
    ownHealth->healthAmount = 60;
    goTo(closeCombatLot, {-4, 0, 8.5f});
    ASSERT_TRUE(pad->objectInside);
    world.run(1.1s);
    EXPECT_FLOAT_EQ(ownHealth->healthAmount, 70);
    world.run(3s);
    EXPECT_FLOAT_EQ(ownHealth->healthAmount, 100);
    world.run(1.1s);
    EXPECT_FALSE(pad->objectInside);
    TestUser::screenshot("close_combat_mending_pad.png");

    ownHealth->healthAmount = 80;
    world.run(1.1s);
    EXPECT_FLOAT_EQ(ownHealth->healthAmount, 80);
    goTo(closeCombatLot, {-4, 0, 5});
    goTo(closeCombatLot, {-4, 0, 8.5f});
    world.run(1.1s);
    EXPECT_FLOAT_EQ(ownHealth->healthAmount, 90);
    EXPECT_TRUE(world.takeFaults().empty());
}

// Stepping onto the plate jolts the player as a blow would, once for each time on it, and takes no health.
TEST_F(PlayCloseCombat, TheJoltPlateMakesThePlayerFlinchOnceEachTimeOnIt)
{
    const auto ownHealth = player->getComponent<health>();
    const auto reactions = player->getComponent<damageHitReactionSystem>();
    ASSERT_TRUE(reactions);
    goTo(closeCombatLot, {4, 0, 5});
    world.run(0.5s);
    const float before = Time::now();
    goTo(closeCombatLot, {4, 0, 8.5f});
    world.run(0.2s);
    const float jolted = reactions->lastTimeHitReaction;
    EXPECT_GT(jolted, before);
    TestUser::screenshot("close_combat_jolt_plate.png");
    world.run(1s);
    EXPECT_FLOAT_EQ(reactions->lastTimeHitReaction, jolted);
    EXPECT_FLOAT_EQ(ownHealth->healthAmount, ownHealth->maxHealthAmount);

    goTo(closeCombatLot, {4, 0, 5});
    world.run(0.5s);
    goTo(closeCombatLot, {4, 0, 8.5f});
    world.run(0.2s);
    EXPECT_GT(reactions->lastTimeHitReaction, jolted);
    EXPECT_TRUE(world.takeFaults().empty());
}

TEST_F(PlayCloseCombat, HoldingTheBlockStopsMostOfABlowFromTheFront)
{
    faceDummy();
    const auto ownHealth = player->getComponent<health>();
    ownHealth->useShield = false;
    const auto hitFromDummy = [&] {
        const Ref<SceneObject> attacker = dummy->object();
        applyDamage::checkHealth(
            {.objectToDamage = player->object(),
             .damageAmount = 20,
             .direction = player->transform()->forward() * -1,
             .position = player->transform()->position() + Vec3{0, 1.3f, 0} + player->transform()->forward() * 0.3f,
             .projectileOwner = attacker,
             .damageCanBeBlocked = true});
    };

    user.keyDown(KeyCode::Mouse1);
    world.run(0.2s);
    EXPECT_TRUE(combat->blockActive);
    hitFromDummy();
    EXPECT_FLOAT_EQ(ownHealth->healthAmount, 95);

    user.keyUp(KeyCode::Mouse1);
    world.run(0.5s);
    EXPECT_FALSE(combat->blockActive);
    hitFromDummy();
    EXPECT_FLOAT_EQ(ownHealth->healthAmount, 75);
}

// The block key pressed during the last blow of a combo, before or after the blow's hands stop striking, and held:
// the block comes up once the combo is over. Let go before then, it stays down.
TEST_F(PlayCloseCombat, ABlockHeldThroughTheLastBlowOfACombo)
{
    faceDummy();
    const Shared<closeCombatSystem::combatTypeInfo> punches = combat->getCombatTypeInfoByName("Punch");
    ASSERT_TRUE(punches);
    const int lastBlow = punches->combatAttackInfoList.size() - 1;
    struct Case {
        int framesIntoTheLastBlow;
        bool held;
    };
    for (const Case& each : {Case{0, true}, Case{8, true}, Case{14, true}, Case{4, false}}) {
        SCOPED_TRACE(fmt::format("pressed {} frames into the hook, {}", each.framesIntoTheLastBlow,
                                 each.held ? "held" : "let go"));
        world.run(1s);
        for (int blow = 0; blow <= lastBlow; ++blow) {
            user.press(KeyCode::Mouse0);
            world.run(0.3s);
        }
        world.step(each.framesIntoTheLastBlow);
        ASSERT_TRUE(combat->combatPlaying);
        ASSERT_EQ(punches->comboCounter, lastBlow) << "not in the combo's last blow";

        user.keyDown(KeyCode::Mouse1);
        if (!each.held) user.keyUp(KeyCode::Mouse1);
        ASSERT_TRUE(world.runUntil([&] { return !combat->combatPlaying; }, 2s));
        world.run(0.5s);
        EXPECT_EQ(combat->blockActive, each.held);
        user.keyUp(KeyCode::Mouse1);
        world.run(0.5s);
        EXPECT_FALSE(combat->blockActive);
    }
}

TEST_F(PlayCloseCombat, AfterACheckpointThePlayerComesBackThere)
{
    // Through the first gate of the saving station, and on to the close-combat station.
    const Ref<Transform> gate = findObject("Checkpoint 1")->transform();
    goTo(10, {0, 0, -8});
    user.hold(KeyCode::W, 1.5s);
    world.run(0.5s);
    faceDummy();

    applyDamage::killCharacter(player->object());
    const auto menus = findInScene<menuPause>();
    ASSERT_TRUE(world.runUntil([&] { return menus->dieMenu->activeInHierarchy(); }, 5s));
    user.click("Continue");
    const auto ownHealth = player->getComponent<health>();
    ASSERT_TRUE(world.runUntil([&] { return !ownHealth->dead && !player->isPlayerDead(); }, 5s));
    world.run(1s);
    EXPECT_FALSE(menus->dieMenu->activeInHierarchy());
    EXPECT_LT(Vec3::distance(player->transform()->position().withY(0), gate->position().withY(0)), 1.5f)
        << toText(player->transform()->position());
    EXPECT_FLOAT_EQ(ownHealth->healthAmount, ownHealth->maxHealthAmount);
}

TEST_F(PlayCloseCombat, TheBarOfTheDummyInFrontIsDrawnOverThoseOfTheTargetsBehindIt)
{
    const auto left = barOf(player, "Lot 6/Left Dummy");
    const auto middle = barOf(player, "Lot 6/Middle Dummy");
    ASSERT_TRUE(left && middle);

    // Seen along the row from its left end, the left dummy stands in front of the middle one; it was made earlier, and
    // would otherwise be drawn under it.
    goTo(closeCombatLot, {-6, 0, 0}, 90);
    world.run(0.2s);
    ASSERT_TRUE(left->object()->activeSelf() && middle->object()->activeSelf());
    EXPECT_GT(left->siblingIndex(), middle->siblingIndex());

    // From the other end, the other way round.
    goTo(closeCombatLot, {6, 0, -0.5f}, -90);
    world.run(0.2s);
    EXPECT_LT(left->siblingIndex(), middle->siblingIndex());
}

// A bar shows only over a target in clear view: from the 2.5D strip next door the sparring partner's name and bar
// floated over the strip's wall, with nobody to be seen, and they show once he is in sight.
TEST_F(PlayCloseCombat, TheSparringPartnersBarDoesNotShowThroughAWall)
{
    const auto partner = barOf(player, "Sparring Partner/Character");
    ASSERT_TRUE(partner);
    goTo(closeCombatLot, {-10, 0, -1}, 0);
    world.run(0.5s);
    EXPECT_TRUE(partner->object()->activeSelf()) << "in clear view";

    goTo(4, {9, 0, -2}, 0);
    world.run(0.5s);
    EXPECT_FALSE(partner->object()->activeSelf()) << "over the wall of the next lot";
    if (const char* folder = std::getenv("TORVANE_SCREENSHOTS"))
        TestUser::screenshot(std::string(folder) + "/sparring_partner_behind_the_wall.png");
}

/// On a phone of either shape, and on a desktop: the bars over heads seen from where one comes in from the street,
/// fights each dummy, and spars with the partner from in front and from behind.
class CloseCombatBars : public testing::TestWithParam<Vec2> {
protected:
    struct Box {
        Vec2 min, max;

        bool overlaps(const Box& other) const
        {
            return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
        }
    };
    struct Spot {
        std::string_view name;
        Vec3 at;
        float heading;
    };

    const Vec2 screen = GetParam();
    PlaySession session{60, screen.x != 1280};
    const Ref<Transform> lot = findObject("Lot " + std::to_string(closeCombatLot))->transform();
    const Vec3 partner = lot->inverseTransformPoint(findObject("Sparring Partner/Character")->transform()->position());
    const Vec3 target = lot->inverseTransformPoint(findObject("Lot 6/Target Dummy")->transform()->position());
    const Spot spots[8] = {{"the street", {0, 0, -10}, 0},
                           {"the way in", {-4, 0, -9}, 20},
                           {"the left dummy", {-3, 0, -0.9f}, 0},
                           {"the middle dummy", {0, 0, -0.9f}, 0},
                           {"the right dummy", {3, 0, -0.9f}, 0},
                           {"the target dummy", target + Vec3(0, 0, -0.9f), 0},
                           {"in front of the partner", partner + Vec3(0, 0, -0.9f), 0},
                           {"behind the partner", partner + Vec3(0, 0, 0.9f), 180}};
    static constexpr std::string_view dummies[] = {"Lot 6/Left Dummy", "Lot 6/Middle Dummy", "Lot 6/Right Dummy",
                                                   "Lot 6/Target Dummy"};

    void SetUp() override
    {
        Screen::setResolution(int(screen.x), int(screen.y), false);
        session.world.run(0.2s);
    }

    void stand(const Spot& spot)
    {
        session.goTo(closeCombatLot, spot.at, spot.heading);
        session.world.run(0.3s);
    }

    /// The box of that target's bar on the screen, when it shows.
    std::optional<Box> barBox(std::string_view owner) const
    {
        const auto bar = barOf(session.player, owner);
        if (!bar || !bar->object()->activeInHierarchy()) return std::nullopt;
        const auto corners = bar->worldCorners();
        Box box{corners[0].xy(), corners[0].xy()};
        for (const Vec3& corner : corners) {
            box.min = Vec2(Math::min(box.min.x, corner.x), Math::min(box.min.y, corner.y));
            box.max = Vec2(Math::max(box.max.x, corner.x), Math::max(box.max.y, corner.y));
        }
        return box;
    }

    std::string where(const Spot& spot) const
    {
        return fmt::format("from {} on {}x{}", spot.name, int(screen.x), int(screen.y));
    }
};

// Behind the middle dummy, the sparring partner's bar lay over the dummy's, and behind the right one the target
// dummy's over that one's.
TEST_P(CloseCombatBars, NoBarLiesOverAnother)
{
    ASSERT_TRUE(barOf(session.player, "Sparring Partner/Character"));
    const std::string_view owners[] = {"Sparring Partner/Character", "Lot 6/Left Dummy", "Lot 6/Middle Dummy",
                                       "Lot 6/Right Dummy", "Lot 6/Target Dummy"};
    for (const Spot& spot : spots) {
        stand(spot);
        for (int first = 0; first < std::ssize(owners); ++first) {
            const auto one = barBox(owners[first]);
            for (int second = first + 1; one && second < std::ssize(owners); ++second) {
                const auto other = barBox(owners[second]);
                EXPECT_FALSE(other && one->overlaps(*other))
                    << where(spot) << " the bar of " << owners[first] << " lies over that of " << owners[second];
            }
        }
    }
}

// From in front of the row and from behind it, looking at the right and the target dummies on a slant, the target
// dummy's bar reads apart from the row's bars wherever those read apart from one another: at the height of theirs,
// it touched the right dummy's bar, or lay over it, from the row's left and in front of it. (Where the row's own bars
// lie one over another, looked at end on, the nearer is drawn over the further, as a test above shows.)
TEST_P(CloseCombatBars, TheTargetDummysBarReadsApartFromTheRowsFromEverySide)
{
    const std::string_view row[] = {"Lot 6/Left Dummy", "Lot 6/Middle Dummy", "Lot 6/Right Dummy"};
    const auto overlap = [](const std::optional<Box>& one, const std::optional<Box>& other) {
        return one && other && one->overlaps(*other);
    };
    const Vec3 right = lot->inverseTransformPoint(findObject("Lot 6/Right Dummy")->transform()->position());
    const Vec3 between = (right + target).withY(0) / 2;
    int apart = 0;
    for (float x = -9; x <= 9; x += 3)
        for (const float z : {-6.0f, -3.0f, 3.0f, 6.0f}) {
            const Vec3 toPair = between - Vec3(x, 0, z);
            const float toward = Math::atan2(toPair.x, toPair.z) * Math::radToDeg;
            for (const float turn : {-30.0f, 0.0f, 30.0f}) {
                const Spot spot{"beside the row", {x, 0, z}, toward + turn};
                stand(spot);
                std::optional<Box> bars[3];
                for (int n = 0; n < 3; ++n) bars[n] = barBox(row[n]);
                if (overlap(bars[0], bars[1]) || overlap(bars[1], bars[2]) || overlap(bars[0], bars[2])) continue;
                ++apart;
                const auto own = barBox("Lot 6/Target Dummy");
                for (int n = 0; n < 3; ++n)
                    EXPECT_FALSE(overlap(own, bars[n]))
                        << where(spot) << " at " << toText(spot.at) << fmt::format(" facing {:.0f}", spot.heading)
                        << ", the target dummy's bar lies over that of the " << row[n];
            }
        }
    EXPECT_GT(apart, 40) << "the row's bars lie one over another from nearly everywhere";
}

// The caption that names the buttons floats above the dummies' bars, not among them.
TEST_P(CloseCombatBars, TheCaptionLiesClearOfTheDummiesBars)
{
    const Ref<Transform> caption = findObject("Lot 6/Caption")->transform();
    const Ref<TextMesh> shown = caption->getComponentInChildren<TextMesh>();
    ASSERT_TRUE(shown);
    // Its line, a little wider than the longer of its two texts.
    const float halfWidth = 0.3f * 0.5f * float(shown->text().size()) / 2 + 0.2f;
    const float halfHeight = 0.17f;
    for (const Spot& spot : spots) {
        stand(spot);
        const Ref<Camera> camera = Camera::main();
        // Drawn one way or the other, as the caption or as its twin read from behind, over the same line.
        bool inView = true;
        Box line{{Math::infinity, Math::infinity}, {-Math::infinity, -Math::infinity}};
        for (const float across : {-halfWidth, halfWidth})
            for (const float up : {-halfHeight, halfHeight}) {
                const Vec3 point =
                    camera->worldToScreenPoint(caption->position() + caption->right() * across + Vec3(0, up, 0));
                inView = inView && point.z > 0;
                line.min = Vec2(Math::min(line.min.x, point.x), Math::min(line.min.y, point.y));
                line.max = Vec2(Math::max(line.max.x, point.x), Math::max(line.max.y, point.y));
            }
        if (!inView) continue;
        for (const std::string_view dummy : dummies) {
            const auto bar = barBox(dummy);
            EXPECT_FALSE(bar && line.overlaps(*bar))
                << where(spot) << " the caption lies over the " << dummy << "'s bar";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, CloseCombatBars,
                         testing::Values(Vec2(2400, 1080), Vec2(1920, 1080), Vec2(1024, 768), Vec2(1280, 720)),
                         [](const testing::TestParamInfo<Vec2>& info) {
                             return fmt::format("{}x{}", int(info.param.x), int(info.param.y));
                         });

// The bars over the dummies and the sparring partner name them in the language chosen, and again after a change back;
// their records keep the names as the targets give them.
TEST_F(PlayCloseCombat, TheBarsNameTheirTargetsInTheLanguageChosen)
{
    const auto bars = player->getComponent<playerHealthBarManagementSystem>();
    const auto shownName = [](std::string_view owner) {
        const auto object = findObject(fmt::format("Health Bar {}/Name", owner), Inactive::include);
        const auto text = object ? object->getComponent<Text>() : nullptr;
        return text ? text->text() : "(no bar for " + std::string(owner) + ")";
    };
    const auto choose = [&](std::string_view language) {
        user.press(KeyCode::Escape);
        world.run(0.5s);
        user.click("Settings Buttons/Language");
        user.click(fmt::format("Language Menu/Body/{}", language));
        user.click("Language Menu/Footer/Back");
        user.press(KeyCode::Escape);
        world.run(0.5s);
    };
    faceDummy();
    world.run(0.2s);
    EXPECT_EQ(shownName("Dummy"), "Dummy");
    EXPECT_EQ(shownName("Sparring Partner"), "Sparring Partner");

    choose("Spanish");
    EXPECT_EQ(shownName("Dummy"), "Muñeco");
    EXPECT_EQ(shownName("Sparring Partner"), "Rival de práctica");
    for (const auto& bar : bars->healthSliderInfoList) EXPECT_NE(bar->Name, "Muñeco");

    choose("English");
    EXPECT_EQ(shownName("Dummy"), "Dummy");
}

TEST_F(PlayCloseCombat, TheSparringPartnerFlinchesAtEachBlowUnderItsNumbersAndBar)
{
    const auto partner = findObject("Sparring Partner/Character")->getComponent<playerController>();
    const auto partnerHealth = partner->getComponent<health>();
    const auto numbers = player->getComponent<playerDamageOnScreenInfoSystem>();
    goTo(closeCombatLot, partnerSpot());

    int blowsLanded = 0;
    int flinches = 0;
    bool numberShown = false;
    float last = partnerHealth->healthAmount;
    bool wasActing = false;
    for (int blow = 0; blow < 3; ++blow) {
        user.press(KeyCode::Mouse0);
        for (int frame = 0; frame < 18; ++frame) {
            world.step();
            if (partnerHealth->healthAmount < last) ++blowsLanded;
            last = partnerHealth->healthAmount;
            if (partner->actionActive && !wasActing) ++flinches;
            wasActing = partner->actionActive;
            numberShown = numberShown || numbers->targetInfoList.any(
                                             [](const auto& target) { return !target->damageNumberInfoList.empty(); });
        }
    }
    EXPECT_EQ(blowsLanded, 3);
    EXPECT_GE(flinches, 1);
    EXPECT_TRUE(numberShown);

    const auto bar = findObject("Health Bar Sparring Partner/Bar")->getComponent<Slider>();
    EXPECT_FLOAT_EQ(bar->value(), partnerHealth->healthAmount);
}

}
