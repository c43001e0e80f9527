// The brawl at the south end of the main street: three raiders close in on the player and take turns.
#include "ai/brain/findObjectivesSystem.h"
#include "ai/combat/AICloseCombatSystemBrain.h"
#include "ai/components/AIAroundManager.h"
#include "camera/rig/playerCamera.h"
#include "damage/applying/applyDamage.h"
#include "damage/health/health.h"
#include "melee/unarmed/closeCombatSystem.h"
#include "platform/rendering/Camera.h"
#include "support/PlaySession.h"
#include "support/testing.h"
#include "ui/menus/menuPause.h"

namespace Torvane {

namespace {

/// Looks at the raiders at the end of every frame, so that no blow escapes it between the steps of a test: a blow
/// begun while its raider waits for his turn, and how many raiders are let loose and strike at once. Only those who
/// close in on the player take turns: one who lets him go, as they all do once he is down, is let loose and has
/// nobody to strike.
class TurnWatch : public Component {
public:
    List<Ref<findObjectivesSystem>> raiders;
    Ref<AIAroundManager> attackers;
    int attacksOutOfTurn = 0;
    int mostReleasedAtOnce = 0;
    int mostStrikingAtOnce = 0;

protected:
    void onLateUpdate() override
    {
        wasStriking.resize(raiders.size());
        int released = 0;
        int striking = 0;
        for (int n = 0; n < raiders.size(); ++n) {
            if (raiders[n]->getComponent<health>()->dead) continue;
            const bool waiting = raiders[n]->getComponent<AICloseCombatSystemBrain>()->waitToActivateAttackActive;
            const bool strikes = raiders[n]->getComponent<closeCombatSystem>()->combatPlaying;
            if (strikes && !wasStriking[n] && waiting) ++attacksOutOfTurn;
            wasStriking[n] = strikes;
            released += !waiting && attackers->charactersAround.contains(raiders[n]->transform());
            striking += strikes;
        }
        mostReleasedAtOnce = Math::max(mostReleasedAtOnce, released);
        mostStrikingAtOnce = Math::max(mostStrikingAtOnce, striking);
    }

private:
    std::vector<bool> wasStriking;
};

class PlayBrawl : public testing::Test, public PlaySession {
protected:
    Ref<AIAroundManager> attackers = player->getComponent<AIAroundManager>();
    Ref<health> ownHealth = player->getComponent<health>();

    List<Ref<findObjectivesSystem>> raiders() const
    {
        List<Ref<findObjectivesSystem>> found;
        for (int n = 1; n <= 3; ++n)
            found.add(findObject("Brawl/Raiders/Raider " + std::to_string(n) + "/Character", Inactive::include)
                          ->getComponent<findObjectivesSystem>());
        return found;
    }

    /// Up the street and onto the painted square, by keyboard.
    void walkOntoTheSquare()
    {
        const Vec3 start(0, 0, -87);
        const Quat facing = Quat::euler(0, 180, 0);
        player->playerTransform->setPose(start, facing);
        player->playerCameraTransform->setPose(start, facing);
        player->setPlayerVelocityToZero();
        user.hold(KeyCode::W, 2s);
    }

    static bool down(const Ref<findObjectivesSystem>& raider) { return raider->getComponent<health>()->dead; }

    /// The raider nearest to the point the camera is locked on, if it is locked on one.
    Ref<findObjectivesSystem> lockedOn(const List<Ref<findObjectivesSystem>>& all) const
    {
        const auto rig = findInScene<playerCamera>();
        if (!player->isPlayerLookingAtTarget() || !rig->targetToLook) return nullptr;
        Ref<findObjectivesSystem> nearest;
        float nearestDistance = Math::infinity;
        for (const auto& raider : all) {
            const float distance =
                Vec3::distance(rig->targetToLook->position().withY(0), raider->transform()->position().withY(0));
            if (distance < nearestDistance) {
                nearestDistance = distance;
                nearest = raider;
            }
        }
        return nearest;
    }
};

TEST_F(PlayBrawl, ALockOnPassesOverARaiderWhoIsDown)
{
    const auto all = raiders();
    world.run(1s);
    walkOntoTheSquare();
    ASSERT_TRUE(world.runUntil([&] { return !all.any([](const auto& raider) { return !raider->onSpotted; }); }, 2s));

    user.press(KeyCode::Mouse2);
    world.run(0.2s);
    const Ref<findObjectivesSystem> first = lockedOn(all);
    ASSERT_TRUE(first);
    applyDamage::killCharacter(first->object());
    world.run(0.5s);
    EXPECT_FALSE(player->isPlayerLookingAtTarget()) << "its fall ends the lock-on";
    EXPECT_NE(first->object()->tag(), "enemy");

    // Locked on again, the camera takes one who still stands.
    user.press(KeyCode::Mouse2);
    world.run(0.2s);
    const Ref<findObjectivesSystem> next = lockedOn(all);
    ASSERT_TRUE(next);
    EXPECT_NE(next, first);
    EXPECT_FALSE(down(next));
}

TEST_F(PlayBrawl, LockedOnThePlayerTurnsToTheRaiderHeFights)
{
    const auto all = raiders();
    world.run(1s);
    walkOntoTheSquare();
    ASSERT_TRUE(world.runUntil([&] { return !all.any([](const auto& raider) { return !raider->onSpotted; }); }, 2s));

    // Standing still, locked on to each raider in turn as the camera swings to it.
    const Ref<Transform> view = Camera::main()->transform();
    user.press(KeyCode::Mouse2);
    float widest = 0;
    float widestFromView = 0;
    for (int frame = 0; frame < 180; ++frame) {
        world.step();
        const auto target = lockedOn(all);
        if (!target || frame < 30) continue;
        const Vec3 ahead = player->transform()->forward().withY(0).normalized();
        const Vec3 toTarget = (target->transform()->position() - player->transform()->position()).withY(0).normalized();
        widest = Math::max(widest, Vec3::angle(ahead, toTarget));
        widestFromView = Math::max(widestFromView, Vec3::angle(ahead, view->forward().withY(0).normalized()));
    }
    TestUser::screenshot("brawl_locked_on.png");
    EXPECT_LT(widestFromView, 10);
    EXPECT_LT(widest, 40);
}

TEST_F(PlayBrawl, ThreeRaidersCloseInAndTakeTurnsToHit)
{
    ASSERT_TRUE(attackers);
    world.run(3s);
    const auto all = raiders();
    EXPECT_FALSE(all[0]->object()->activeInHierarchy()) << "they wait out of the way";
    walkOntoTheSquare();
    ASSERT_TRUE(all[0]->object()->activeInHierarchy());
    ASSERT_TRUE(world.runUntil([&] { return !all.any([](const auto& raider) { return !raider->onSpotted; }); }, 2s));
    EXPECT_EQ(attackers->charactersAround.size(), 3);

    // The one whose turn it is hits; the others keep round the player until the turn passes to one of them.
    List<int> attacksBy;
    int attacksOutOfTurn = 0;
    int mostReleasedAtOnce = 0;
    float farthestWhileWaiting = 0;
    List<bool> wasPlaying{false, false, false};
    const float healthBefore = ownHealth->healthAmount + ownHealth->getCurrentShieldAmount();
    const float end = Time::now() + 7;
    bool screenshotTaken = false;
    while (Time::now() < end && !ownHealth->dead) {
        world.step();
        int released = 0;
        for (int n = 0; n < 3; ++n) {
            const auto brain = all[n]->getComponent<AICloseCombatSystemBrain>();
            const bool playing = all[n]->getComponent<closeCombatSystem>()->combatPlaying;
            if (playing && !wasPlaying[n]) {
                attacksBy.add(n);
                if (brain->waitToActivateAttackActive) ++attacksOutOfTurn;
            }
            wasPlaying[n] = playing;
            if (!brain->waitToActivateAttackActive)
                ++released;
            else
                farthestWhileWaiting = Math::max(farthestWhileWaiting, Vec3::distance(all[n]->transform()->position(),
                                                                                      player->transform()->position()));
        }
        mostReleasedAtOnce = Math::max(mostReleasedAtOnce, released);
        if (!screenshotTaken && attacksBy.size() >= 2) {
            TestUser::screenshot("brawl.png");
            screenshotTaken = true;
        }
    }
    EXPECT_EQ(mostReleasedAtOnce, 1);
    EXPECT_EQ(attacksOutOfTurn, 0);
    EXPECT_GE(attacksBy.size(), 2);
    EXPECT_TRUE(attacksBy.any([&](int n) { return n != attacksBy[0]; })) << "the turn passed to another";
    EXPECT_LT(farthestWhileWaiting, 5.5f);
    EXPECT_LT(ownHealth->healthAmount + ownHealth->getCurrentShieldAmount(), healthBefore);
}

// Downed in the brawl with the raiders round him, the player who takes "Continue" gets up at its edge, facing the
// square, with the raiders some way off, and not among them where he fell.
TEST_F(PlayBrawl, ContinueGetsABeatenPlayerUpAtTheBrawlsEdge)
{
    const auto all = raiders();
    world.run(1s);
    walkOntoTheSquare();
    ASSERT_TRUE(world.runUntil([&] { return !all.any([](const auto& raider) { return !raider->onSpotted; }); }, 2s));
    ASSERT_TRUE(world.runUntil(
        [&] {
            return all.any([&](const auto& raider) {
                return Vec3::distance(raider->transform()->position(), player->transform()->position()) < 2;
            });
        },
        5s));
    applyDamage::killCharacter(player->object());
    const auto menus = findInScene<menuPause>();
    ASSERT_TRUE(world.runUntil([&] { return menus->dieMenu->activeInHierarchy(); }, 5s));
    user.click("Continue");
    ASSERT_TRUE(world.runUntil([&] { return !ownHealth->dead && !player->isPlayerDead(); }, 5s));

    const Vec3 here = player->transform()->position();
    for (const auto& raider : all)
        EXPECT_GT(Vec3::distance(raider->transform()->position(), here), 5) << raider->transform()->parent()->name();
    EXPECT_GT(Vec3::dot(player->transform()->forward(), Vec3(0, 0, -1)), 0.9f) << "he does not face the square";
    const Ref<SceneObject> edge = findObject("Brawl/Edge");
    ASSERT_TRUE(edge);
    EXPECT_LT(Vec3::distance(here.withY(0), edge->transform()->position().withY(0)), 1) << toText(here);

    const float whole = ownHealth->healthAmount;
    EXPECT_FLOAT_EQ(whole, ownHealth->maxHealthAmount);
    world.run(1s);
    TestUser::screenshot("brawl_continue.png");
    EXPECT_FLOAT_EQ(ownHealth->healthAmount, whole) << "struck again at once";
}

// The brawl's edge is the place to get up only while the player keeps to the brawl: one who has walked away up the
// street and dies later, with no checkpoint passed since, used to get up at the edge all the same, far down the street
// among the raiders. He now gets up at the ground's start, facing up the street, and at the edge again once he is
// back in the brawl.
TEST_F(PlayBrawl, APlayerWhoHasLeftTheBrawlGetsUpAtTheGroundsStart)
{
    const auto menus = findInScene<menuPause>();
    const auto dieAndContinue = [&] {
        applyDamage::killCharacter(player->object());
        EXPECT_TRUE(world.runUntil([&] { return menus->dieMenu->activeInHierarchy(); }, 5s));
        user.click("Continue");
        EXPECT_TRUE(world.runUntil([&] { return !ownHealth->dead && !player->isPlayerDead(); }, 5s));
        world.run(0.5s);
        return player->transform()->position();
    };
    const Vec3 edge = findObject("Brawl/Edge")->transform()->position();
    const Vec3 start = player->transform()->position();
    world.run(1s);
    for (int visit = 1; visit <= 2; ++visit) {
        SCOPED_TRACE(fmt::format("visit {}", visit));
        walkOntoTheSquare();
        EXPECT_LT(Vec3::distance(dieAndContinue().withY(0), edge.withY(0)), 1);
        world.run(3s);  // The grace after getting up.

        // Back up the street, away from the brawl, and down a while later.
        user.hold(KeyCode::S, 4s);
        const Vec3 away = player->transform()->position();
        EXPECT_GT(away.z, edge.z + 5) << toText(away);
        world.run(2s);
        const Vec3 up = dieAndContinue();
        EXPECT_LT(Vec3::distance(up.withY(0), start.withY(0)), 1) << toText(up);
        EXPECT_GT(Vec3::dot(player->transform()->forward(), Vec3(0, 0, 1)), 0.9f) << "he does not face up the street";
        world.run(3s);
    }
}

/// A fair player, by keyboard and mouse: locked on, he walks up to the nearest, punches and now and then kicks, and
/// raises his guard a moment after a raider within reach starts a blow, holding it until the blow is over.
class FairBrawl : public PlayBrawl {
protected:
    struct Outcome {
        int raidersDown = 0;
        float healthLeft = 0;
        int attacksOutOfTurn = 0;
        int mostReleasedAtOnce = 0;
        int mostStrikingAtOnce = 0;
    };

    Outcome fight(TestWorld::Seconds limit)
    {
        const auto all = raiders();
        const auto combat = player->getComponent<closeCombatSystem>();
        constexpr float reach = 1.8f;
        constexpr float threatRange = 2.5f;
        constexpr int reactionFrames = 6;
        constexpr int pressEvery = 18;

        const auto watch = world.add<TurnWatch>("Turn Watch");
        watch->raiders = all;
        watch->attackers = attackers;
        Outcome outcome;
        int frame = 0;
        int reactAt = -1;
        int presses = 0;
        bool guarding = false;
        const float end = Time::now() + static_cast<float>(limit.count());
        user.press(KeyCode::Mouse2);
        while (Time::now() < end && !ownHealth->dead && all.any([](const auto& raider) { return !down(raider); })) {
            ++frame;
            const Vec3 here = player->transform()->position();
            float nearest = Math::infinity;
            bool threat = false;
            for (const auto& raider : all) {
                if (down(raider)) continue;
                const float distance = Vec3::distance(raider->transform()->position(), here);
                nearest = Math::min(nearest, distance);
                threat = threat || (raider->getComponent<closeCombatSystem>()->combatPlaying && distance < threatRange);
            }

            if (threat && reactAt < 0) reactAt = frame + reactionFrames;
            if (!threat) reactAt = -1;
            const bool guard = reactAt >= 0 && frame >= reactAt;
            if (guard && !guarding) {
                user.keyUp(KeyCode::W);
                user.keyDown(KeyCode::Mouse1);
            } else if (!guard && guarding) {
                user.keyUp(KeyCode::Mouse1);
            } else if (guarding && !combat->blockActive && !combat->combatPlaying) {
                // The guard dropped under his own blow: up again at once.
                user.keyUp(KeyCode::Mouse1);
                world.step();
                user.keyDown(KeyCode::Mouse1);
            }
            guarding = guard;
            if (!guarding) {
                if (nearest > 1.5f && !combat->combatPlaying)
                    user.keyDown(KeyCode::W);
                else
                    user.keyUp(KeyCode::W);
                if (nearest <= reach && !threat && frame % pressEvery == 0)
                    user.press(++presses % 4 == 0 ? KeyCode::F : KeyCode::Mouse0);
            }
            if (!player->isPlayerLookingAtTarget() && frame % 30 == 0) user.press(KeyCode::Mouse2);
            if (frame % 300 == 0) TestUser::screenshot("brawl_fair_" + std::to_string(frame / 300) + ".png");
            world.step();
        }
        user.keyUp(KeyCode::W);
        user.keyUp(KeyCode::Mouse1);
        world.run(1.5s);
        TestUser::screenshot("brawl_fair_end.png");
        for (const auto& raider : all)
            if (down(raider)) ++outcome.raidersDown;
        outcome.healthLeft = ownHealth->healthAmount;
        outcome.attacksOutOfTurn = watch->attacksOutOfTurn;
        outcome.mostReleasedAtOnce = watch->mostReleasedAtOnce;
        outcome.mostStrikingAtOnce = watch->mostStrikingAtOnce;
        return outcome;
    }
};

TEST_F(FairBrawl, APlayerWhoGuardsAndStrikesBackWinsWhileTheRaidersTakeTurns)
{
    world.run(1s);
    walkOntoTheSquare();
    const Outcome outcome = fight(60s);
    EXPECT_EQ(outcome.raidersDown, 3);
    EXPECT_FALSE(ownHealth->dead);
    EXPECT_GT(outcome.healthLeft, 0);
    EXPECT_EQ(outcome.attacksOutOfTurn, 0);
    EXPECT_LE(outcome.mostReleasedAtOnce, 1);
    EXPECT_LE(outcome.mostStrikingAtOnce, 1);
}

/// The same fight with the random draws shifted at its start by so many, as a change anywhere else in the game
/// shifts them.
class ShiftedFairBrawl : public FairBrawl, public testing::WithParamInterface<int> {};

// Whatever the draws, the turn passes on only once the blow of the one whose turn it was has ended: no raider strikes
// while another's blow lands, and none strikes out of his turn.
TEST_P(ShiftedFairBrawl, TheRaidersTakeTurnsWhateverTheDraws)
{
    world.run(1s);
    walkOntoTheSquare();
    for (int draw = 0; draw < GetParam(); ++draw) Random::value();
    const Outcome outcome = fight(60s);
    EXPECT_EQ(outcome.attacksOutOfTurn, 0);
    EXPECT_LE(outcome.mostReleasedAtOnce, 1);
    EXPECT_LE(outcome.mostStrikingAtOnce, 1);
}

INSTANTIATE_TEST_SUITE_P(Draws, ShiftedFairBrawl, testing::Range(1, 9));

}

}
