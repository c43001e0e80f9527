// A level of the campaign played on a phone: thumbs on the movement stick and the camera pad, and the touch buttons.
#include "character/controller/playerController.h"
#include "damage/health/health.h"
#include "game/GamePlayManager.h"
#include "game/LevelHandler.h"
#include "grab_gravity/grab/grabObjects.h"
#include "melee/armed/combat/grabbedObjectMeleeAttackSystem.h"
#include "melee/unarmed/closeCombatSystem.h"
#include "platform/ui/text/Text.h"
#include "play/campaign/crowding.h"
#include "play/campaign/routes.h"
#include "play/campaign/steering.h"
#include "play/campaign/steps.h"
#include "support/testing.h"
#include "vehicles/manager/vehicleHUDManager.h"
#include "weapons/bow/bowSystem.h"
#include "weapons/firearms/firing/firearm/playerWeaponSystem.h"
#include "weapons/firearms/manager/playerWeaponsManager.h"

namespace Torvane::campaign {
namespace {

TEST(CampaignByTouch, TheFistFightInTheParkIsWonWithTheThumbs)
{
    TestWorld world;
    TestUser user(world);
    TestUser::usePhone();
    Preferences::setInt("LevelSelected", 1);
    world.loadScene("AI to hide and get on vehicles Demo");
    world.step();
    const Ref<GamePlayManager> game = GamePlayManager::Instance;
    ASSERT_EQ(game->levelno, 1);

    EXPECT_TRUE(playLevel02(world, user));
    EXPECT_TRUE(game->levelWon());
}

TEST(CampaignByTouch, TheHelicopterIsFlownToTheHelipadByItsFlightStickAndHeightButtons)
{
    TestWorld world;
    TestUser user(world);
    TestUser::usePhone();
    Preferences::setInt("LevelSelected", 10);
    world.loadScene("AI to hide and get on vehicles Demo");
    world.step();
    const Ref<GamePlayManager> game = GamePlayManager::Instance;
    ASSERT_EQ(game->levelno, 10);

    EXPECT_TRUE(playLevel11(world, user));
    EXPECT_TRUE(game->levelWon());
}

/// The thumbs on a phone for what the armed levels ask besides walking: the pad turns and tilts the view onto a man
/// while Aim is held and Shoot is tapped, Use gets into a car, and the stick drives it.
class Thumbs {
public:
    static constexpr int stick = 0, pad = 1, aim = 2, tap = 3;

    Thumbs(TestWorld& world, TestUser& user) : world_(world), user_(user)
    {
        weapons_ = GamePlayManager::Instance->playercontroller->getComponent<playerWeaponsManager>();
        own_ = GamePlayManager::Instance->playercontroller->getComponent<health>();
    }

    void press(std::string_view button)
    {
        user_.fingerDown(tap, TestUser::centreOf(button));
        world_.step();
        user_.fingerUp(tap);
        world_.step();
    }

    /// Every man under the group, nearest first, within the range.
    bool shootAll(std::string_view group, float range = Math::infinity)
    {
        const Ref<SceneObject> root = findObject(group);
        while (!own_->dead) {
            Ref<health> nearest;
            float best = range;
            for (const Ref<health>& life : root->getComponentsInChildren<health>()) {
                const float away = Vec3::distance(life->transform()->position(), playerBody()->position());
                if (!life->dead && life->object()->activeInHierarchy() && away < best) best = away, nearest = life;
            }
            if (!nearest) return true;
            if (!shootDown(nearest)) {
                ADD_FAILURE() << nearest->object()->path() << " still stands";
                return false;
            }
        }
        return false;
    }

    /// Up to the driver's door, and Use, nearer each time that it does not take.
    bool getIn(const Ref<vehicleHUDManager>& vehicle)
    {
        const Ref<Transform> door = vehicle->transform()->find("Seat Actions/Driver Get In");
        const Vec3 outside = door->position() - vehicle->transform()->right() * 0.8f;
        walkThrough(world_, user_, {outside - vehicle->transform()->right() * 1.4f},
                    {.within = 0.8f, .limit = 20s, .mustArrive = false});
        for (const float within : {1.2f, 0.6f, 0.3f}) {
            walkThrough(world_, user_, {outside}, {.within = within, .limit = 10s, .mustArrive = false});
            lookAt(world_, user_, vehicle->transform()->position(), 5);
            press("Touch Buttons/General/Use");
            if (world_.runUntil([&] { return vehicle->isBeingDriven; }, 5s)) return true;
        }
        return false;
    }

    /// The stick steers and throttles the car through the points, until `stop` says so.
    bool drive(const Ref<Transform>& car, std::initializer_list<Vec3> points, TestWorld::Seconds limit,
               const std::function<bool()>& stop = {})
    {
        const Ref<Rigidbody> body = car->object()->getComponent<Rigidbody>();
        const Vec2 rest = Vec2(Screen::size()) * Vec2(0.15f, 0.3f);
        user_.fingerDown(stick, rest);
        const float start = Time::unscaledNow();
        float stuckFor = 0;
        bool arrived = true;
        for (const Vec3 point : points) {
            while (!(stop && stop())) {
                Vec3 way = point - car->position();
                way.y = 0;
                if (way.length() < 3) break;
                if (Time::unscaledNow() - start > limit.count()) {
                    ADD_FAILURE() << "the drive did not reach " << toText(point) << "; the car is at "
                                  << toText(car->position());
                    arrived = false;
                    break;
                }
                const Vec3 ahead = Vec3(car->forward().x, 0, car->forward().z);
                const float off = Vec3::signedAngle(ahead, way, Vec3::up);
                const float speed = Vec3::dot(body->velocity(), car->forward());
                // Stuck against something: back off with the wheel turned the other way, as a driver would.
                stuckFor = Math::abs(speed) < 0.5f ? stuckFor + Time::unscaledDelta() : 0;
                if (stuckFor > 1.5f) {
                    user_.fingerMove(stick, rest + Vec2(off > 0 ? -100.f : 100.f, -150));
                    world_.run(1.2s);
                    stuckFor = 0;
                    continue;
                }
                const float wanted = 10 * Math::clamp(1 - Math::abs(off) / 100, 0.35f, 1.f);
                const Vec2 push(Math::clamp(off / 25, -1.f, 1.f),
                                speed < wanted ? 1.f : (speed > wanted + 3 ? -1.f : 0.1f));
                user_.fingerMove(stick, rest + push * 150);
                world_.step();
            }
            if (!arrived || (stop && stop())) break;
        }
        user_.fingerUp(stick);
        world_.step();
        return arrived;
    }

private:
    static Vec3 chestOf(const Ref<health>& life) { return life->transform()->position() + Vec3(0, 1.2f, 0); }

    /// Slides a thumb up or down the camera pad until the view is level with the point.
    void pitchTowards(Vec3 point)
    {
        const Ref<Transform> view = weapons_->getMainCameraTransform();
        Vec2 at = Vec2(Screen::size()) * Vec2(0.62f, 0.55f);
        user_.fingerDown(pad, at);
        for (int attempt = 0; attempt < 40; attempt++) {
            const Vec3 wanted = (point - view->position()).normalized();
            const float error = (Math::asin(Math::clamp(wanted.y, -1.0f, 1.0f)) -
                                 Math::asin(Math::clamp(view->forward().y, -1.0f, 1.0f))) *
                                Math::radToDeg;
            if (Math::abs(error) < 0.8f) break;
            at.y += Math::clamp(error * 0.6f, -6.0f, 6.0f);
            user_.fingerMove(pad, at);
            world_.step(3);
        }
        user_.fingerUp(pad);
        world_.step();
    }

    bool shootDown(const Ref<health>& life)
    {
        if (!weapons_->isPlayerCarringWeapon()) {
            press("Touch Buttons/Weapons/Draw Weapon");
            world_.run(1s);
        }
        user_.fingerDown(aim, TestUser::centreOf("Touch Buttons/Weapons/Aim"));
        world_.runUntil(
            [&] {
                if (life->dead || own_->dead) return true;
                const Ref<playerWeaponSystem> gun = weapons_->getCurrentWeaponSystem();
                // One who comes up close is too near for the pad to lay the view on his chest: a step back first.
                const Vec3 away = playerBody()->position() - life->transform()->position();
                if (Vec3(away.x, 0, away.z).length() < 2.5f) {
                    user_.fingerUp(aim);
                    walkThrough(world_, user_, {playerBody()->position() + Vec3(away.x, 0, away.z).normalized() * 3},
                                {.within = 0.5f, .limit = 3s, .mustArrive = false});
                    user_.fingerDown(aim, TestUser::centreOf("Touch Buttons/Weapons/Aim"));
                } else if (gun && gun->getWeaponClipSize() == 0 && !gun->reloading) {
                    press("Touch Buttons/Weapons/Reload");
                } else if (lookAt(world_, user_, chestOf(life), 1.0f, 2s)) {
                    pitchTowards(chestOf(life));
                    press("Touch Buttons/Weapons/Shoot");
                }
                world_.run(0.2s);
                return false;
            },
            30s);
        user_.fingerUp(aim);
        world_.step();
        return life->dead;
    }

    TestWorld& world_;
    TestUser& user_;
    Ref<playerWeaponsManager> weapons_;
    Ref<health> own_;
};

// The car theft by the thumbs alone: the stick walks up Harbour Street, Aim and Shoot down the guards, Use gets into
// the saloon, and the stick drives it back to the lock-up bay.
TEST(CampaignByTouch, TheSaloonIsShotFreeStolenAndDrivenToTheBayWithTheThumbs)
{
    TestWorld world;
    TestUser user(world);
    TestUser::usePhone();
    Preferences::setInt("LevelSelected", 5);
    world.loadScene("AI to hide and get on vehicles Demo");
    world.run(1s);
    const Ref<GamePlayManager> game = GamePlayManager::Instance;
    ASSERT_EQ(game->levelno, 5);
    user.click("Objective/OK");
    world.run(0.5s);
    Thumbs thumbs(world, user);

    ASSERT_TRUE(
        walkThrough(world, user, {{-6, 0, -3}, {12, 0, -2}, {17, 0, 20}, {18, 0, 34.5f}}, {.within = 1, .limit = 60s}));
    ASSERT_TRUE(thumbs.shootAll("Levels/Level 6/Guards", 16));
    ASSERT_TRUE(walkThrough(world, user, {{22, 0, 42.5f}, {29.5f, 0, 45}}, {.within = 1, .limit = 30s}));
    ASSERT_TRUE(thumbs.shootAll("Levels/Level 6/Guards"));
    const Ref<vehicleHUDManager> car = game->lh->vhm;
    ASSERT_TRUE(thumbs.getIn(car)) << "Use did not get the player into the saloon";
    EXPECT_TRUE(findObject("Touch Buttons/Vehicle/Brake")) << "no driving controls";
    thumbs.drive(car->transform(),
                 {{34, 0, 42},
                  {21, 0, 41},
                  {18, 0, 32},
                  {18, 0, 10},
                  {17, 0, -4},
                  {10, 0, -6},
                  {-4, 0, -5.5f},
                  {-12, 0, -4.2f},
                  {-17, 0, -4}},
                 80s, [&] { return game->levelWon(); });
    EXPECT_TRUE(game->levelWon());
}

// The drive round the dug-up avenue by the stick, to the car park's front, where the level puts the player out and
// gives him back his buttons for the fight on foot.
TEST(CampaignByTouch, TheCarParkIsReachedByTheStickAndThePlayerPutOutOnFoot)
{
    TestWorld world;
    TestUser user(world);
    TestUser::usePhone();
    Preferences::setInt("LevelSelected", 7);
    world.loadScene("AI to hide and get on vehicles Demo");
    world.run(6s);  // The objective closes by itself.
    const Ref<GamePlayManager> game = GamePlayManager::Instance;
    ASSERT_EQ(game->levelno, 7);
    const Ref<vehicleHUDManager> car = game->lh->vhm;
    ASSERT_TRUE(car && car->isBeingDriven);
    Thumbs thumbs(world, user);

    thumbs.drive(car->transform(), level08WayToTheStop, 90s, [&] { return !car->isBeingDriven; });
    ASSERT_FALSE(car->isBeingDriven) << "the player is still at the wheel";
    world.run(2s);
    // No gun is drawn yet: the fists' buttons and the one that draws a gun.
    EXPECT_TRUE(findObject("Touch Buttons/Weapons/Draw Weapon")) << "no button to draw a gun with";
    EXPECT_TRUE(findObject("Touch Buttons/Close Combat/Punch")) << "no buttons to fight with";
    EXPECT_FALSE(findObject("Touch Buttons/Vehicle/Brake")) << "the driving controls stayed";
}

/// Level 8 at 1280 by 720, its saloon driven by the route to the car park's front, where the player is put out on
/// foot, and kept from harm there. The saloon, or none where the level or the drive went wrong.
Ref<vehicleHUDManager> outAtTheCarParksFront(TestWorld& world, TestUser& user)
{
    Screen::setResolution(1280, 720, false);
    Preferences::setInt("LevelSelected", 7);
    world.loadScene("AI to hide and get on vehicles Demo");
    world.step();
    const Ref<GamePlayManager> game = GamePlayManager::Instance;
    if (!game || game->levelno != 7 || !driveLevel08ToTheStop(world, user)) return nullptr;
    playerBody()->object()->getComponent<health>()->setInvincibleState(true);
    return game->lh->vhm;
}

// On a phone the use prompt stands beside the Use button, which the thumb presses, clear of every touch button and of
// the HUD's panels whichever way the view turns, while the car's outline shows what it is for: over the car, the
// saloon's "Get In" at the car park's front lay behind the weapons' panel and the Map button. At a desktop it still
// follows the car across the view.
TEST(CampaignByTouch, TheUsePromptStandsBesideTheUseButtonClearOfTheButtonsAndPanels)
{
    for (const bool phone : {true, false}) {
        SCOPED_TRACE(phone ? "on a phone" : "at a desktop");
        TestWorld world;
        TestUser user(world);
        if (phone) TestUser::usePhone();
        const Ref<vehicleHUDManager> car = outAtTheCarParksFront(world, user);
        ASSERT_TRUE(car) << "the saloon was not driven to the car park's front";

        const Ref<SceneObject> prompt = findObject("HUD/Dynamic Elements/Use Prompt", Inactive::include);
        const Ref<HudCrowding> crowding = world.add<HudCrowding>("Hud Crowding");
        Vec2 least(Math::infinity, Math::infinity), most(-Math::infinity, -Math::infinity);
        int shown = 0;
        std::vector<std::string> over;
        // The view swung from one side of the car to the other, by the camera pad or the mouse.
        const Vec3 middle = car->transform()->position() + Vec3(0, 0.8f, 0);
        for (const float aside : {-2.5f, 0.0f, 2.5f}) {
            lookAt(world, user, middle + car->transform()->forward() * aside, 3);
            for (int frame = 0; frame < 20; ++frame) {
                world.step();
                if (!prompt->activeInHierarchy()) continue;
                shown++;
                const Box box = boxOf(prompt);
                least = Vec2(Math::min(least.x, box.min.x), Math::min(least.y, box.min.y));
                most = Vec2(Math::max(most.x, box.min.x), Math::max(most.y, box.min.y));
                for (const std::string& line : crowding->overlapsNow())
                    if (line.find("Use Prompt") != std::string::npos && over.size() < 5) over.push_back(line);
            }
        }
        ASSERT_GT(shown, 30) << "the car's prompt hardly showed";
        EXPECT_EQ(findObject("HUD/Dynamic Elements/Use Prompt/Use Action")->getComponent<Text>()->text(), "Get In");
        if (phone) {
            EXPECT_THAT(over, testing::IsEmpty());
            EXPECT_LT(Vec2::distance(least, most), 1) << "the prompt moved on a phone";
            const Box use = boxOf(findObject("Touch Buttons/General/Use"));
            const Box box = boxOf(prompt);
            EXPECT_LT(box.max.x, use.min.x) << "the prompt is not beside the Use button";
            EXPECT_LT(use.min.x - box.max.x, 40) << "the prompt is not beside the Use button";
        } else {
            EXPECT_GT(most.x - least.x, 40) << "the prompt did not follow the car";
        }
        EXPECT_TRUE(getIn(world, user, car)) << "Use did not get the player back in";
        EXPECT_TRUE(world.takeFaults().empty());
    }
}

// The use prompt's place on a phone follows the Use button that the player has moved on the touch layout page: to the
// left of the screen, where the prompt would leave it on the button's left, it stands on its right, clear of the
// buttons and panels. It stayed where the button had been, beside nothing.
TEST(CampaignByTouch, TheUsePromptFollowsTheUseButtonMovedOnTheTouchLayoutPage)
{
    TestWorld world;
    TestUser user(world);
    TestUser::usePhone();
    const Ref<vehicleHUDManager> car = outAtTheCarParksFront(world, user);
    ASSERT_TRUE(car) << "the saloon was not driven to the car park's front";

    const Vec2 chosen = Screen::size() * Vec2(0.15f, 0.55f);
    for (const char* widget :
         {"Touch Buttons/General/Pause", "Settings Buttons/Controls", "Control Pages/Edit Touch Layout"}) {
        user.click(widget);
        world.run(0.5s);
    }
    user.drag(TestUser::centreOf("Touch Buttons/General/Use"), chosen);
    for (const char* widget :
         {"Layout Editor/Save Layout", "Touch Layout Menu/Back", "Controls Menu/Footer/Back", "Game Buttons/Resume"}) {
        user.click(widget);
        world.run(0.5s);
    }
    ASSERT_LT(Vec2::distance(TestUser::centreOf("Touch Buttons/General/Use"), chosen), 1) << "the button was not moved";

    const Ref<SceneObject> prompt = findObject("HUD/Dynamic Elements/Use Prompt", Inactive::include);
    const Ref<HudCrowding> crowding = world.add<HudCrowding>("Hud Crowding");
    const Vec3 middle = car->transform()->position() + Vec3(0, 0.8f, 0);
    lookAt(world, user, middle, 3);
    int shown = 0;
    std::vector<std::string> over;
    for (int frame = 0; frame < 30; ++frame) {
        world.step();
        if (!prompt->activeInHierarchy()) continue;
        shown++;
        for (const std::string& line : crowding->overlapsNow())
            if (line.find("Use Prompt") != std::string::npos && over.size() < 5) over.push_back(line);
    }
    ASSERT_GT(shown, 20) << "the car's prompt hardly showed";
    EXPECT_THAT(over, testing::IsEmpty());
    const Box use = boxOf(findObject("Touch Buttons/General/Use"));
    const Box box = boxOf(prompt);
    EXPECT_GT(box.min.x, use.max.x) << "the prompt is not on the moved button's right";
    EXPECT_LT(box.min.x - use.max.x, 40) << "the prompt is not beside the moved button";
    EXPECT_TRUE(box.min.y < use.max.y && use.min.y < box.max.y) << "the prompt is not level with the moved button";
    TestUser::screenshot("use_prompt_beside_the_moved_button.png");
    EXPECT_TRUE(getIn(world, user, car)) << "Use did not get the player back in";
    EXPECT_TRUE(world.takeFaults().empty());
}

// The buttons that throw a melee weapon and carry the player to it show only while the axe is in his hand: in the fist
// fight in the park, and with a gun drawn and put away again in the saloon's shoot-out, "Throw" and "To Axe" stood
// beside the fists' buttons with nothing to throw.
TEST(CampaignByTouch, NoButtonThrowsAWeaponWhereThePlayerHasNothingToThrow)
{
    for (const int level : {1, 5}) {
        SCOPED_TRACE(fmt::format("level {}", level + 1));
        TestWorld world;
        TestUser user(world);
        ASSERT_TRUE(startLevelInPlay(world, user, level, true));
        const auto shown = [](const char* path) {
            const Ref<SceneObject> found = findObject(path);
            return found && found->activeInHierarchy();
        };
        bool fists = false;
        for (int tap = 0; tap < (level == 5 ? 3 : 1); ++tap) {
            if (tap > 0) user.click("Touch Buttons/Weapons/Draw Weapon");
            world.run(1s);
            fists = fists || shown("Touch Buttons/Close Combat/Punch");
            EXPECT_FALSE(shown("Touch Buttons/Close Combat/Throw Weapon")) << "after " << tap << " taps";
            EXPECT_FALSE(shown("Touch Buttons/Close Combat/Weapon Teleport")) << "after " << tap << " taps";
        }
        EXPECT_TRUE(fists) << "the fists' buttons never showed";
    }
}

// "Sheathe" shows only while the player keeps a melee weapon to draw or put away: in the fist fight in the park and on
// the rooftops it stood beside the fists' buttons and a press did nothing. On the quay it comes with the sword taken
// from the table, and stays while the sword hangs on the back, to draw it again.
TEST(CampaignByTouch, SheatheShowsOnlyWhileThePlayerKeepsABlade)
{
    const auto shown = [](const char* path) {
        const Ref<SceneObject> found = findObject(path);
        return found && found->activeInHierarchy();
    };
    for (const int level : {1, 13, 17}) {
        SCOPED_TRACE(fmt::format("level {}", level + 1));
        TestWorld world;
        TestUser user(world);
        ASSERT_TRUE(startLevelInPlay(world, user, level, true));
        world.run(1s);
        EXPECT_TRUE(shown("Touch Buttons/Close Combat/Punch")) << "the fists' buttons do not show";
        EXPECT_FALSE(shown("Touch Buttons/Close Combat/Sheathe")) << "with nothing to draw";
        if (level != 17) continue;

        Steps steps(world, user);
        const Ref<grabObjects> hands = steps.player()->getComponent<grabObjects>();
        const Ref<grabbedObjectMeleeAttackSystem> melee =
            steps.player()->getComponent<grabbedObjectMeleeAttackSystem>();
        ASSERT_TRUE(steps.walkTo({44.8f, 0, -7.4f}, 0.25f));
        steps.lookAt({44.85f, 0.85f, -6.2f}, 3);
        ASSERT_TRUE(world.runUntil(
            [&] {
                return hands->currentPhysicalObjectToGrabFound &&
                       hands->currentPhysicalObjectToGrabFound->name() == "Sword";
            },
            2s));
        steps.press(KeyCode::B);
        ASSERT_TRUE(world.runUntil([&] { return melee->carryingObject; }, 2s));
        world.run(1s);
        EXPECT_TRUE(shown("Touch Buttons/Close Combat/Sheathe")) << "with the sword in the hand";
        user.click("Touch Buttons/Close Combat/Sheathe");
        ASSERT_TRUE(world.runUntil([&] { return !melee->carryingObject; }, 2s));
        world.run(1s);
        EXPECT_TRUE(shown("Touch Buttons/Close Combat/Sheathe")) << "with the sword on the back";
        user.click("Touch Buttons/Close Combat/Sheathe");
        EXPECT_TRUE(world.runUntil([&] { return melee->carryingObject; }, 2s)) << "the sword was not drawn again";
        EXPECT_TRUE(world.takeFaults().empty());
    }
}

// The buttons that draw, change and choose a gun show only while there is a gun to draw and the guns' input listens.
// At the clock tower, which starts the player without a gun, Draw, Swap and the wheel stood beside the bow's buttons
// and a tap did nothing: the bow in the hands takes the guns' input away. In the bank raid they stand by the pistol.
TEST(CampaignByTouch, TheGunsButtonsShowOnlyWithAGunToDraw)
{
    const auto shown = [](const std::string& button) {
        const Ref<SceneObject> found = findObject("Touch Buttons/Weapons/" + button);
        return found && found->activeInHierarchy();
    };
    const std::vector<std::string> gunsButtons{"Draw Weapon", "Next Weapon", "Weapon Wheel"};
    {
        TestWorld world;
        TestUser user(world);
        ASSERT_TRUE(startLevelInPlay(world, user, 6, true));
        world.run(1s);
        for (const std::string& button : gunsButtons) EXPECT_TRUE(shown(button)) << button << " with the pistol";
    }
    TestWorld world;
    TestUser user(world);
    ASSERT_TRUE(startLevelInPlay(world, user, 19, true));
    world.run(1s);
    for (const std::string& button : gunsButtons) EXPECT_FALSE(shown(button)) << button << " with no gun";

    Steps steps(world, user);
    ASSERT_TRUE(steps.takeWeapon("Bow", {-11, 0, -44.4f}, {-11, 0.85f, -43.3f}));
    ASSERT_TRUE(world.runUntil([&] { return steps.player()->getComponent<bowSystem>()->bowActive; }, 2s));
    world.run(1s);
    TestUser::screenshot("guns_buttons_with_the_bow.png");
    for (const std::string& button : {"Shoot", "Aim", "Reload"})
        EXPECT_TRUE(shown(button)) << button << " with the bow";
    for (const std::string& button : gunsButtons) EXPECT_FALSE(shown(button)) << button << " with the bow";
    EXPECT_TRUE(world.takeFaults().empty());
}

// "Cut" shows only while the weapon in the hand aims cuts of its own: the sword on the quay. At the clock tower it came
// with the bow, which aims none, and a tap did nothing.
TEST(CampaignByTouch, CutShowsOnlyWithABladeThatAimsItsCuts)
{
    const auto cutShown = [] {
        const Ref<SceneObject> found = findObject("Touch Buttons/Close Combat/Cutting Mode");
        return found && found->activeInHierarchy();
    };
    struct Take {
        int level;
        const char* name;
        Vec3 stand, look;
        bool cuts;
    };
    for (const Take& take : {Take{17, "Sword", {44.8f, 0, -7.4f}, {44.85f, 0.85f, -6.2f}, true},
                             Take{19, "Bow", {-11, 0, -44.4f}, {-11, 0.85f, -43.3f}, false}}) {
        SCOPED_TRACE(take.name);
        TestWorld world;
        TestUser user(world);
        ASSERT_TRUE(startLevelInPlay(world, user, take.level, true));
        Steps steps(world, user);
        world.run(0.5s);
        EXPECT_FALSE(cutShown()) << "before the weapon is taken";
        ASSERT_TRUE(steps.takeWeapon(take.name, take.stand, take.look));
        world.run(1s);
        EXPECT_EQ(cutShown(), take.cuts);
        EXPECT_TRUE(world.takeFaults().empty());
    }
}

// Where the spells are up, in level 16, the fists' input is off: Punch, Kick and Block stood on the screen and a tap
// did nothing. They give way, and a thumb laid where Punch stood turns the view as the pad beneath it does. In the fist
// fight they are there, and Punch punches.
TEST(CampaignByTouch, TheFistsButtonsGiveWayWhereTheSpellsTakeTheFistsInput)
{
    const auto faded = [](const Ref<SceneObject>& widget) {
        for (Ref<Transform> at = widget->transform(); at; at = at->parent())
            if (const Ref<CanvasGroup> group = at->object()->getComponent<CanvasGroup>(); group && group->alpha() <= 0)
                return true;
        return false;
    };
    for (const int level : {15, 1}) {
        const bool spells = level == 15;
        SCOPED_TRACE(fmt::format("level {}", level + 1));
        TestWorld world;
        TestUser user(world);
        ASSERT_TRUE(startLevelInPlay(world, user, level, true));
        world.run(1s);
        for (const char* name : {"Punch", "Kick", "Block"}) {
            const Ref<SceneObject> button = findObject(fmt::format("Touch Buttons/Close Combat/{}", name));
            ASSERT_TRUE(button && button->activeInHierarchy()) << name;
            EXPECT_EQ(faded(button), spells) << name;
        }
        TestUser::screenshot(fmt::format("fists_buttons_level{}_phone.png", level + 1));

        const Ref<Transform> view = findObject("Camera Rig")->transform();
        const float heading = view->eulerAngles().y;
        const Vec2 punch = TestUser::centreOf("Touch Buttons/Close Combat/Punch");
        user.fingerDown(1, punch);
        world.step(3);
        const bool punched =
            GamePlayManager::Instance->playercontroller->getComponent<closeCombatSystem>()->isAttackInProcess();
        EXPECT_EQ(punched, !spells);
        for (int frame = 1; frame <= 10; ++frame) {
            user.fingerMove(1, punch - Vec2(12.0f * frame, 0));
            world.step();
        }
        user.fingerUp(1);
        world.step(3);
        if (spells)
            EXPECT_GT(Math::abs(Math::deltaAngle(heading, view->eulerAngles().y)), 5)
                << "the finger went to a button that does nothing";
    }
}

/// Whether the widget is faded out by a canvas group over it, and lets a thumb through to the view's pad behind it.
bool fadedOut(const Ref<SceneObject>& widget)
{
    for (Ref<Transform> at = widget->transform(); at; at = at->parent())
        if (const Ref<CanvasGroup> group = at->object()->getComponent<CanvasGroup>(); group && group->alpha() <= 0)
            return true;
    return false;
}

/// What a phone's buttons were seen to be as each frame is drawn, on foot, at a device and driving something from
/// afar, leaving out the frame in which the player came there and the next, while the buttons catch up.
class DeviceButtonsWatch : public Component {
public:
    enum class Where { onFoot, atADevice, fromAfar };
    /// For each place and button, whether it was seen shown and whether it was seen faded out.
    std::map<std::pair<Where, std::string>, std::pair<bool, bool>> seen;
    int framesAt[3] = {};

protected:
    void onLateUpdate() override
    {
        const Ref<Transform> body = playerBody();
        const Ref<playerController> player = body ? body->object()->getComponent<playerController>() : nullptr;
        if (!player) return;
        const Where where = !player->isUsingDevice()    ? Where::onFoot
                            : player->overridingElement ? Where::fromAfar
                                                        : Where::atADevice;
        framesThere_ = where == where_ ? framesThere_ + 1 : 0;
        where_ = where;
        if (framesThere_ < 2) return;
        framesAt[int(where)]++;
        for (const char* name : {"On Foot/Jump", "On Foot/Crouch", "On Foot/Sprint", "Close Combat/Punch",
                                 "General/Use", "General/Pause", "Movement Stick"}) {
            const Ref<SceneObject> button =
                findObject(std::string("Touch ") + (name[0] == 'M' ? "Sticks/" : "Buttons/") + name);
            if (!button || !button->activeInHierarchy()) continue;
            auto& [shown, faded] = seen[{where, name}];
            (fadedOut(button) ? faded : shown) = true;
        }
    }

private:
    Where where_ = Where::onFoot;
    int framesThere_ = 0;
};

// At the vault's terminal and padlock the player's own actions are silent, and a phone shows none of their buttons:
// Jump, Crouch, Sprint and Punch stood around the device's screen, over the padlock's wheels, and a tap did nothing.
// The stick stays, which enters the hack's arrows and turns the wheels, and so do Use, which leaves, and Pause. The
// robot driven from the terminal upstairs keeps Jump, Sprint and Crouch for its jump, its speed and its brake, and the
// fists' go; back on foot they are all there.
TEST(CampaignByTouch, AtADeviceOnlyTheButtonsThatWorkThereShow)
{
    TestWorld world;
    TestUser user(world);
    TestUser::usePhone();
    ASSERT_TRUE(startLevel(world, levelIndexOf(playLevel15)));
    const Ref<DeviceButtonsWatch> watch = world.add<DeviceButtonsWatch>("Device Buttons Watch");
    ASSERT_TRUE(playLevel15(world, user));
    using Where = DeviceButtonsWatch::Where;
    for (const Where where : {Where::onFoot, Where::atADevice, Where::fromAfar})
        ASSERT_GT(watch->framesAt[int(where)], 30) << "the route never stood there: " << int(where);
    const auto expectSeen = [&](Where where, const char* name, bool faded) {
        const auto [shown, fadedSeen] = watch->seen[{where, name}];
        SCOPED_TRACE(fmt::format("{} where {}", name, int(where)));
        EXPECT_EQ(shown, !faded);
        EXPECT_EQ(fadedSeen, faded);
    };
    for (const char* name : {"On Foot/Jump", "On Foot/Crouch", "On Foot/Sprint", "Close Combat/Punch"}) {
        expectSeen(Where::onFoot, name, false);
        expectSeen(Where::atADevice, name, true);
    }
    for (const char* name : {"On Foot/Jump", "On Foot/Crouch", "On Foot/Sprint"})
        expectSeen(Where::fromAfar, name, false);
    expectSeen(Where::fromAfar, "Close Combat/Punch", true);
    for (const Where where : {Where::onFoot, Where::atADevice}) expectSeen(where, "General/Use", false);
    for (const Where where : {Where::onFoot, Where::atADevice, Where::fromAfar})
        expectSeen(where, "General/Pause", false);
    for (const Where where : {Where::atADevice, Where::fromAfar}) expectSeen(where, "Movement Stick", false);
}
}
}
