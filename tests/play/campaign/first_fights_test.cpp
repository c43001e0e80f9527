// What a new player meets in the campaign's fights: the gun in the hands as a gunfight starts, a car that a crash
// costs, friends who last the finale beside him, and a gang that fights from cover.
#include "ai/brain/findObjectivesSystem.h"
#include "character/controller/playerController.h"
#include "damage/health/health.h"
#include "game/GamePlayManager.h"
#include "game/LevelHandler.h"
#include "platform/rendering/Camera.h"
#include "play/campaign/steering.h"
#include "play/campaign/steps.h"
#include "save/scene/checkpointSystem.h"
#include "support/testing.h"
#include "vehicles/manager/vehicleHUDManager.h"
#include "weapons/firearms/firing/firearm/playerWeaponSystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane::campaign {

namespace {

Ref<playerWeaponsManager> playersWeapons()
{
    return GamePlayManager::Instance->playercontroller->getComponent<playerWeaponsManager>();
}

bool gunInTheHands()
{
    const Ref<playerWeaponsManager> weapons = playersWeapons();
    return weapons->isPlayerCarringWeapon() && !weapons->currentWeaponIsMoving();
}

/// The player killed, and got up again by the death menu's "Continue": whether the menu came and went.
bool dieAndContinue(TestWorld& world, TestUser& user, const Ref<health>& player)
{
    const Ref<SceneObject> dieMenu = findObject("Die Menu", Inactive::include);
    player->killByButton();
    if (!world.runUntil([&] { return dieMenu->activeInHierarchy(); }, 5s)) return false;
    user.click("Die Menu/Death Buttons/Retry Buttons/Continue");
    return world.runUntil([&] { return !dieMenu->activeInHierarchy(); }, 5s);
}

/// The aim held by the mouse and a click, as from a fresh start: the aim zooms the view, and the click spends a round
/// and leaves the gun drawn. With TORVANE_SCREENSHOTS, the aimed view is kept under that name.
void aimAndClick(TestWorld& world, TestUser& user, std::string_view picture)
{
    const Ref<playerWeaponsManager> weapons = playersWeapons();
    const float hipView = Camera::main()->fieldOfView;
    user.keyDown(KeyCode::Mouse1);
    world.run(1s);
    EXPECT_TRUE(weapons->isAimingWeapons());
    EXPECT_LT(Camera::main()->fieldOfView, hipView - 5) << "the aim did not zoom";
    const int rounds = weapons->getCurrentWeaponSystem()->getWeaponClipSize();
    user.keyDown(KeyCode::Mouse0);
    world.run(0.4s);
    user.keyUp(KeyCode::Mouse0);
    EXPECT_LT(weapons->getCurrentWeaponSystem()->getWeaponClipSize(), rounds) << "the click shot nothing";
    EXPECT_TRUE(weapons->isUsingWeapons()) << "the click put the gun away";
    if (const char* folder = std::getenv("TORVANE_SCREENSHOTS"))
        TestUser::screenshot(fmt::format("{}/{}.png", folder, picture));
    user.keyUp(KeyCode::Mouse1);
    world.run(0.5s);
}

/// The finale's opening flight over the roof, and its objective read and closed.
void pastTheFinalesOpening(TestWorld& world, Steps& steps)
{
    world.run(6s);
    steps.click("Objective/OK");
}

}

// Every level that opens on a gunfight starts with its gun drawn once the objective is read, whether its popup closes
// by itself, by a click on OK once it is read, or by one as soon as it shows; the click is the popup's, and throws no
// punch as well.
TEST(FirstFights, AGunfightStartsWithTheGunInTheHands)
{
    struct Case {
        int level;
        const char* how;
        TestWorld::Seconds readFor = 1s;
    };
    for (const Case& c : {Case{0, "by itself"}, Case{0, "by a click"}, Case{5, "by a click"}, Case{11, "by a click"},
                          Case{5, "by a click at once", 0.05s}, Case{0, "by a click at once", 0.05s}}) {
        SCOPED_TRACE(fmt::format("level {}, the objective closed {}", c.level + 1, c.how));
        TestWorld world;
        TestUser user(world);
        const Ref<GamePlayManager> game = startLevel(world, c.level);
        ASSERT_TRUE(world.runUntil([&] { return game->objectivescreen->activeSelf(); }, 8s));
        if (std::string_view(c.how) != "by itself") {
            world.run(c.readFor);
            user.click("Objective/OK");
            EXPECT_FALSE(game->playercontroller->getComponent<playerController>()->closeCombatAttackInProcess)
                << "the click on OK punched the air";
        }
        ASSERT_TRUE(world.runUntil([&] { return !game->objectivescreen->activeSelf(); }, 6s));
        EXPECT_TRUE(world.runUntil(gunInTheHands, 3s)) << "the gun was only chosen";
        EXPECT_EQ(playersWeapons()->getCurrentWeaponName(), "Pistol");
        EXPECT_TRUE(world.takeFaults().empty());
    }
}

// Level 3 asks for two laps "in one piece": a crash at a town's speed, 30 km/h into the taxi parked up the street,
// costs the car, where nothing below 43 km/h did.
TEST(FirstFights, ACrashAtTownSpeedCostsLevelThreesCar)
{
    TestWorld world;
    TestUser user(world);
    const Ref<GamePlayManager> game = startLevel(world, 2);
    const Ref<vehicleHUDManager> car = game->lh->vhm;
    world.run(1s);
    user.click("OK");
    world.run(0.5s);
    ASSERT_TRUE(getIn(world, user, car));
    world.run(1s);
    ASSERT_EQ(car->getCurrentHealthAmount(), car->getMaxHealthAmount());

    driveThrough(world, user, car->transform(), {{22.6f, 0, 8}, {22.6f, 0, 20}},
                 {.within = 1, .speed = 8.5f, .limit = 8s, .stopWhen = [&] {
                      return car->getCurrentHealthAmount() < car->getMaxHealthAmount();
                  }});
    EXPECT_LT(car->getCurrentHealthAmount(), car->getMaxHealthAmount()) << "the crash cost nothing";
    EXPECT_GT(car->getCurrentHealthAmount(), car->getMaxHealthAmount() * 0.8f) << "one crash all but wrecked it";
    EXPECT_TRUE(world.takeFaults().empty());
}

// The roof's last stand stood side by side in the open, with the roof's cover beside them, and then upright behind
// it, chests in the open all the time. Each of its gunmen now keeps to his barrier while the player stands at the top
// of the ramp under his fire: he ducks behind it, all but his head hidden and his gun quiet, and rises over it to
// shoot, his chest in the open, and again.
TEST(FirstFights, TheRoofsGunmenFightFromBehindTheirCover)
{
    TestWorld world;
    TestUser user(world);
    startLevel(world, 11);
    Steps steps(world, user);
    pastTheFinalesOpening(world, steps);
    world.run(0.5s);

    const Ref<playerController> player = steps.player();
    const Ref<health> own = player->getComponent<health>();
    const float full = own->getCurrentHealthAmount() + own->getCurrentShieldAmount();
    const Vec3 rampTop(26, 4, -49);
    player->playerTransform->setPose(rampTop, Quat::euler(0, 90, 0));
    player->playerCameraTransform->setPose(rampTop, Quat::euler(0, 90, 0));
    const Ref<SceneObject> roof = steps.find("Gang/Roof Wave");
    roof->setActive(true);

    struct Gunman {
        Ref<SceneObject> body;
        Vec3 post;
        int ducked = 0;  ///< Looks at him crouched, with his chest hidden and his head in view.
        int risen = 0;  ///< Looks at him upright, with his chest in view.
        int exposedWhileDucked = 0;
        int looksSinceDucking = 0;
    };
    std::map<std::string, Gunman> gang;
    for (const std::string name : {"Gunman 7", "Gunman 8", "Gunman 9"}) {
        const Ref<SceneObject> body = steps.find("Gang/Roof Wave/" + name + "/Character");
        gang[name] = {.body = body, .post = body->transform()->position()};
    }
    const Vec3 eye = rampTop + Vec3(0, 1.5f, 0);
    const auto firstHit = [&](Vec3 target) {
        RaycastHit hit;
        Physics::raycast(eye, (target - eye).normalized(), hit, Vec3::distance(eye, target) + 0.5f);
        return hit.collider ? hit.collider->getComponentInParent<health>() : Ref<health>();
    };
    // Three rounds of ducking and rising, looked at ten times a second. Once their fire has told on him, the player
    // is kept alive for the rest.
    bool firedAt = false;
    for (int look = 0; look < 140; ++look) {
        world.run(0.1s);
        if (!firedAt && own->getCurrentHealthAmount() + own->getCurrentShieldAmount() < full) {
            firedAt = true;
            own->setInvincibleState(true);
        }
        for (auto& [name, man] : gang) {
            const Ref<health> life = man.body->getComponent<health>();
            const Vec3 at = man.body->transform()->position();
            const Vec3 head = man.body->transform()->findDescendant("Head")->position();
            const bool chestSeen = firstHit(Vec3::lerp(at, head, 0.75f)) == life;
            const bool crouched = man.body->getComponent<playerController>()->crouching && head.y - at.y < 1.4f;
            man.looksSinceDucking = crouched ? man.looksSinceDucking + 1 : 0;
            if (crouched) {
                // Once he is down: the body takes a moment to go down behind the barrier.
                if (man.looksSinceDucking > 3 && (chestSeen || firstHit(at + Vec3(0, 0.5f, 0)) == life))
                    man.exposedWhileDucked++;
                if (!chestSeen && firstHit(head) == life) man.ducked++;
            } else if (chestSeen) {
                man.risen++;
            }
        }
        if (look == 60)
            if (const char* folder = std::getenv("TORVANE_SCREENSHOTS"))
                TestUser::screenshot(std::string(folder) + "/roof_ducked.png");
        if (look == 80)
            if (const char* folder = std::getenv("TORVANE_SCREENSHOTS"))
                TestUser::screenshot(std::string(folder) + "/roof_risen.png");
    }

    for (const auto& [name, man] : gang) {
        SCOPED_TRACE(name);
        const Vec3 at = man.body->transform()->position();
        EXPECT_LT(Vec3::distance(at, man.post), 1) << "he left his post for " << toText(at);
        EXPECT_GT(man.ducked, 20) << "he never ducked behind his cover with his head over it";
        EXPECT_EQ(man.exposedWhileDucked, 0) << "ducked, his chest or hips stood in the open";
        EXPECT_GT(man.risen, 20) << "he never rose over his cover";
        EXPECT_FALSE(man.body->getComponent<health>()->dead);
    }
    EXPECT_TRUE(firedAt) << "nobody fired at him over the barriers";
    EXPECT_FALSE(own->dead);
    EXPECT_TRUE(world.takeFaults().empty());
}

// Ducking and rising, the roof's last stand can still be beaten on foot by a player who shoots at each as he rises,
// from the top of the ramp and the roof round it.
TEST(FirstFights, TheRoofsGunmenAreShotOnFootAsTheyRise)
{
    TestWorld world;
    TestUser user(world);
    startLevel(world, 11);
    Steps steps(world, user);
    pastTheFinalesOpening(world, steps);
    world.run(0.5s);

    const Ref<playerController> player = steps.player();
    player->getComponent<health>()->setInvincibleState(true);
    const Vec3 rampTop(26, 4, -49);
    player->playerTransform->setPose(rampTop, Quat::euler(0, 90, 0));
    player->playerCameraTransform->setPose(rampTop, Quat::euler(0, 90, 0));
    steps.find("Gang/Roof Wave")->setActive(true);
    world.run(1s);

    EXPECT_TRUE(steps.shootAll("Gang/Roof Wave", 40s));
    for (const std::string name : {"Gunman 7", "Gunman 8", "Gunman 9"})
        EXPECT_TRUE(steps.find("Gang/Roof Wave/" + name + "/Character")->getComponent<health>()->dead) << name;
    EXPECT_TRUE(world.takeFaults().empty());
}

namespace {

List<Ref<health>> finaleFriends(const Steps& steps)
{
    return {steps.find("Friends/Friend 1/Character")->getComponent<health>(),
            steps.find("Friends/Friend 2/Character")->getComponent<health>()};
}

}

// The finale's two friends were both down within half a minute of the square's gunmen coming out. They fight the square
// beside a player who holds back at the start, and are both still standing a minute on.
TEST(FirstFights, TheFinalesFriendsLastTheFightOnTheSquare)
{
    TestWorld world;
    TestUser user(world);
    startLevel(world, 11);
    Steps steps(world, user);
    pastTheFinalesOpening(world, steps);
    steps.player()->getComponent<health>()->setInvincibleState(true);
    const List<Ref<health>> friends = finaleFriends(steps);
    const Ref<SceneObject> square = steps.find("Gang/Square Wave");

    float lasted = 0;
    world.runUntil(
        [&] {
            lasted += Time::delta();
            return friends[0]->dead || friends[1]->dead;
        },
        60s);
    if (const char* folder = std::getenv("TORVANE_SCREENSHOTS"))
        TestUser::screenshot(std::string(folder) + "/friends_on_the_square.png");
    EXPECT_FALSE(friends[0]->dead) << "Jo fell after " << lasted << " s";
    EXPECT_FALSE(friends[1]->dead) << "Nell fell after " << lasted << " s";
    EXPECT_TRUE(square->activeInHierarchy());
    EXPECT_TRUE(world.takeFaults().empty());
}

// Shot down, the friends stayed down through the player's death and "Continue", and he fought on alone. They get up
// with him, follow him again and fight beside him.
TEST(FirstFights, TheFinalesFallenFriendsGetUpWithThePlayer)
{
    TestWorld world;
    TestUser user(world);
    startLevel(world, 11);
    Steps steps(world, user);
    pastTheFinalesOpening(world, steps);
    world.run(1s);
    const List<Ref<health>> friends = finaleFriends(steps);
    for (const Ref<health>& life : friends) life->killByButton();
    world.run(3s);
    for (const Ref<health>& life : friends) ASSERT_TRUE(life->dead);

    ASSERT_TRUE(dieAndContinue(world, user, steps.player()->getComponent<health>()));
    world.run(6s);
    if (const char* folder = std::getenv("TORVANE_SCREENSHOTS"))
        TestUser::screenshot(std::string(folder) + "/friends_after_continue.png");

    for (const Ref<health>& life : friends) {
        SCOPED_TRACE(life->transform()->parent()->object()->name());
        EXPECT_FALSE(life->dead) << "still down";
        EXPECT_GT(life->getCurrentHealthAmount(), life->getMaxHealthAmount() / 2) << "up with little of her health";
        const Ref<findObjectivesSystem> brain = life->getComponent<findObjectivesSystem>();
        EXPECT_FALSE(brain->AIPaused) << "up, but not thinking";
        EXPECT_EQ(brain->partner, steps.player()->object()) << "up, but not following the player";
        const Vec3 body = life->transform()->position();
        EXPECT_GT(life->transform()->up().y, 0.9f) << "lying at " << toText(body);
    }
    EXPECT_TRUE(world.takeFaults().empty());
}

// Shot down in the finale, the player who took "Continue" got up with the gun put away, where he fell and at the
// friends' kit alike: the aim did not zoom and a click shot nothing. He gets up with the gun he fell with in his hands,
// the rifle taken from the kit, and fights on as from a fresh start: the aim zooms, a click shoots, a digit draws.
TEST(FirstFights, TheFinaleGoesOnAfterContinueWithTheGunHeFellWith)
{
    for (const bool atTheCheckpoint : {false, true}) {
        SCOPED_TRACE(atTheCheckpoint ? "shot down on the roof" : "shot down by the kit");
        TestWorld world;
        TestUser user(world);
        startLevel(world, 11);
        Steps steps(world, user);
        pastTheFinalesOpening(world, steps);
        ASSERT_TRUE(world.runUntil(gunInTheHands, 4s));
        const Ref<playerWeaponsManager> weapons = playersWeapons();

        // The rifle from the friends' kit, taken with Use.
        ASSERT_TRUE(steps.walkTo({-5.5f, 0, -45}, 0.4f));
        steps.lookAt({-5.5f, 0, -43.8f}, 3);
        world.run(0.5s);
        steps.press(KeyCode::E);
        ASSERT_TRUE(world.runUntil([&] { return weapons->getCurrentWeaponName() == "Rifle" && gunInTheHands(); }, 3s));
        if (atTheCheckpoint) {
            ASSERT_TRUE(steps.walkTo({-1, 0, -49}, 1, 20s));
            ASSERT_TRUE(findInScene<checkpointSystem>()->thereIsLastCheckpoint());
            steps.player()->transform()->setPosition({27, 4, -49});
            world.run(0.5s);
        }

        const Ref<health> life = steps.player()->getComponent<health>();
        ASSERT_TRUE(dieAndContinue(world, user, life));
        EXPECT_TRUE(world.runUntil(gunInTheHands, 6s)) << "up with the gun put away";
        EXPECT_EQ(weapons->getCurrentWeaponName(), "Rifle");
        if (atTheCheckpoint) EXPECT_LT(Vec3::distance(steps.position(), {-6, 0, -47}), 1) << "not up at the kit";
        life->setInvincibleState(true);

        world.run(0.5s);
        aimAndClick(world, user, fmt::format("finale_after_continue_{}", atTheCheckpoint ? "roof" : "kit"));

        user.press(KeyCode::Alpha1);
        EXPECT_TRUE(world.runUntil([&] { return weapons->getCurrentWeaponName() == "Pistol" && gunInTheHands(); }, 3s))
            << "the pistol's digit did not draw it";
        EXPECT_TRUE(world.takeFaults().empty());
    }
}

// Shot down by the square's gunmen in the finale, as a new player who walks out into their fire is, and up again by
// "Continue": he fights on by the same keys and mouse as from a fresh start, the gun he fell with drawn again, the aim
// zooming and a click shooting, and wins the level by its route from the car. Once the aim did not zoom after a death
// and a click put the friends' rifle away with the HUD still showing it.
TEST(FirstFights, TheFinaleIsWonAfterTheGunmensFireKillsThePlayerAndHeContinues)
{
    for (const bool withTheRifle : {false, true}) {
        SCOPED_TRACE(withTheRifle ? "with the rifle from the kit" : "with the pistol he starts with");
        TestWorld world(seedFromEnvironment());
        TestUser user(world);
        startLevel(world, 11);
        Steps steps(world, user);
        pastTheFinalesOpening(world, steps);
        ASSERT_TRUE(world.runUntil(gunInTheHands, 4s));
        const Ref<playerWeaponsManager> weapons = playersWeapons();
        const Ref<health> life = steps.player()->getComponent<health>();
        if (withTheRifle) {
            ASSERT_TRUE(steps.walkTo({-5.5f, 0, -45}, 0.4f));
            steps.lookAt({-5.5f, 0, -43.8f}, 3);
            world.run(0.5s);
            steps.press(KeyCode::E);
            ASSERT_TRUE(
                world.runUntil([&] { return weapons->getCurrentWeaponName() == "Rifle" && gunInTheHands(); }, 3s));
        }
        const std::string gun = weapons->getCurrentWeaponName();

        // Out into the gang's fire, and no shot back: the square's three gunmen; if the friends have shot them down
        // meanwhile, those who come out from under the deck; and the last stand and its turret at the ramp's top.
        struct Stand {
            std::vector<Vec3> way;
            const char* wave;
        };
        float lowest = life->healthAmount;
        for (const Stand& stand :
             {Stand{{{4, 0, -49}}, "Gang/Square Wave"}, Stand{{{16, 0, -44.5f}}, "Gang/Ground Floor Wave"},
              Stand{{{2, 0, -47.5f}, {10, 0.5f, -49}, {26, 4, -49}}, "Gang/Roof Wave"}}) {
            const Ref<SceneObject> group = findObject(stand.wave, Inactive::include);
            world.runUntil([&] { return Steps::continueOffered() || group->activeInHierarchy(); }, 10s);
            for (const Vec3& spot : stand.way) {
                if (Steps::continueOffered()) break;
                steps.keyDown(KeyCode::W);
                const float giveUp = Time::now() + 10;
                while (!Steps::continueOffered() && Vec3::distance(steps.position(), spot) > 1 && Time::now() < giveUp)
                    steps.lookAt(spot + Vec3(0, 1.4f, 0), 3, 0.1s);
                steps.keyUp(KeyCode::W);
            }
            const auto waveDown = [&] {
                for (const Ref<Transform>& man : group->transform()->children())
                    if (const Ref<Transform> body = man->find("Character");
                        body && !body->object()->getComponent<health>()->dead)
                        return false;
                return true;
            };
            world.runUntil(
                [&] {
                    lowest = std::min(lowest, life->healthAmount);
                    return Steps::continueOffered() || waveDown();
                },
                30s);
            if (Steps::continueOffered()) break;
        }
        ASSERT_TRUE(Steps::continueOffered()) << "still standing at " << lowest << " health";
        EXPECT_TRUE(life->dead);

        user.click("Die Menu/Death Buttons/Retry Buttons/Continue");
        ASSERT_TRUE(world.runUntil([&] { return !Steps::continueOffered() && !life->dead; }, 5s));
        EXPECT_TRUE(world.runUntil(gunInTheHands, 6s)) << "up with the gun put away";
        EXPECT_EQ(weapons->getCurrentWeaponName(), gun);
        EXPECT_EQ(life->healthAmount, life->maxHealthAmount);

        // The aim pressed as soon as the gun is up, while the hands are still coming onto its grip.
        aimAndClick(world, user, fmt::format("finale_after_a_death_{}", withTheRifle ? "rifle" : "pistol"));

        EXPECT_TRUE(fightLevel12FromTheCar(world, user));
        EXPECT_TRUE(Steps::won());
        EXPECT_TRUE(world.takeFaults().empty());
    }
}

// On a phone one thumb aims, looks and shoots: Aim turns the view onto the nearest gunman in sight, as the mouse and a
// gamepad's stick are left to do by themselves.
TEST(FirstFights, OnAPhoneAimingTurnsTheViewOntoTheNearestGunman)
{
    for (const bool phone : {true, false}) {
        SCOPED_TRACE(phone ? "on a phone" : "on a desktop");
        TestWorld world;
        TestUser user(world);
        if (phone) TestUser::usePhone();
        startLevel(world, 11);
        Steps steps(world, user);
        pastTheFinalesOpening(world, steps);
        steps.player()->getComponent<health>()->setInvincibleState(true);
        ASSERT_TRUE(world.runUntil(gunInTheHands, 4s));
        world.run(0.5s);

        const auto offTheNearest = [&] {
            const Ref<Transform> view = Camera::main()->transform();
            float least = 180;
            for (const Ref<Transform>& gunman : steps.find("Gang/Square Wave")->transform()->children()) {
                const Vec3 chest = gunman->find("Character")->position() + Vec3(0, 1.3f, 0);
                least = std::min(least, Vec3::angle(view->forward(), chest - view->position()));
            }
            return least;
        };
        const float before = offTheNearest();
        ASSERT_GT(before, 8) << "the start already looks at a gunman";
        steps.keyDown(KeyCode::Mouse1);
        world.run(0.8s);
        const float aimed = offTheNearest();
        steps.keyUp(KeyCode::Mouse1);
        if (phone)
            EXPECT_LT(aimed, 4) << "aimed " << aimed << " degrees off, from " << before;
        else
            EXPECT_GT(aimed, 5) << "the mouse's aim was turned for it";
        EXPECT_TRUE(world.takeFaults().empty());
    }
}

}
