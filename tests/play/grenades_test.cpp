// Hand grenades at the shooting range: the tray past the firing line's end, taken by walking over it, the HUD's count
// of them, and a grenade thrown by its key or its touch button, which shows its arc while held and blows up where it
// lands.
#include "damage/health/health.h"
#include "damage/sources/destroyableObject.h"
#include "inventory/manager/inventoryManager.h"
#include "missions/route/waypointPlayerPathSystem.h"
#include "platform/rendering/LineRenderer.h"
#include "platform/ui/text/Text.h"
#include "play/campaign/crowding.h"
#include "support/PlaySession.h"
#include "support/testing.h"
#include "weapons/firearms/firing/launchTrayectory.h"
#include "weapons/firearms/firing/throwGrenadeSystem.h"

namespace Torvane {

namespace {

constexpr int rangeLot = 7;

class PlayGrenades : public PlaySession {
public:
    explicit PlayGrenades(bool phone = false) : PlaySession(60, phone) { nearTarget->regenerateHealth = false; }

    Ref<throwGrenadeSystem> grenades = player->getComponent<throwGrenadeSystem>();
    Ref<inventoryManager> inventory = player->getComponent<inventoryManager>();
    Ref<health> nearTarget = findObject("Near Target")->getComponent<health>();
    Ref<launchTrayectory> arc = findObject("Grenade Throw/Arc")->getComponent<launchTrayectory>();

    std::string counter() const { return grenades->grenadeAmountText->text(); }
    int carried() const { return inventory->getInventoryObjectAmountByName("Grenade"); }
    static int grenadesInTheAir()
    {
        int count = 0;
        for (const Ref<destroyableObject>& body : findAllInScene<destroyableObject>())
            if (!body->destroyed && body->object()->name() == "Hand Grenade") ++count;
        return count;
    }

    // Walks up to the tray past the firing line's end, and over it.
    void pickUpTheTray()
    {
        goTo(rangeLot, {-7, 0, -10.5});
        world.run(0.3s);
        snap(isPhone ? "grenade_tray_phone" : "grenade_tray");
        // On a phone the thumb pushes the movement stick forward.
        const Vec2 thumb{Screen::width() * 0.15f, Screen::height() * 0.3f};
        if (isPhone) {
            user.fingerDown(2, thumb);
            for (int frame = 1; frame <= 10; ++frame) {
                user.fingerMove(2, thumb + Vec2{0, 90.0f * frame / 10});
                world.step();
            }
        } else {
            user.keyDown(KeyCode::W);
        }
        const bool taken = world.runUntil([&] { return carried() == 3; }, 4s);
        if (isPhone)
            user.fingerUp(2);
        else
            user.keyUp(KeyCode::W);
        ASSERT_TRUE(taken) << "carries " << carried();
    }

    // From the firing line, the view on the ground a metre short of the near target, 5 m ahead.
    void aimShortOfTheNearTarget()
    {
        goTo(rangeLot, {-4.5f, 0, -8});
        world.run(0.5s);
        const Ref<Transform> lot = findObject("Lot " + std::to_string(rangeLot))->transform();
        ASSERT_TRUE(aimAt(lot->transformPoint({-4.5f, 0, -3})));
    }

    bool isPhone = false;

    // Pictures for a person to look at, when TORVANE_SCREENSHOTS names a folder.
    static void snap(const std::string& name)
    {
        if (const char* folder = std::getenv("TORVANE_SCREENSHOTS"))
            TestUser::screenshot(std::string(folder) + "/" + name + ".png");
    }
};

class PlayGrenadesByKeys : public testing::Test, public PlayGrenades {};

class PlayGrenadesByTouch : public testing::Test, public PlayGrenades {
protected:
    PlayGrenadesByTouch() : PlayGrenades(true) { isPhone = true; }
};

}

TEST_F(PlayGrenadesByKeys, TheTrayCountsOnTheHudAndAGrenadeHeldShowsItsArcAndLetGoBlowsUpByTheTarget)
{
    ASSERT_TRUE(grenades->grenadeInfoPanel->activeInHierarchy());
    EXPECT_EQ(counter(), "0");

    // With none carried the key neither shows the arc nor throws.
    aimShortOfTheNearTarget();
    user.keyDown(KeyCode::Mouse4);
    world.run(0.3s);
    EXPECT_FALSE(arc->parableEnabled);
    user.keyUp(KeyCode::Mouse4);
    world.run(0.3s);
    EXPECT_EQ(grenadesInTheAir(), 0);

    pickUpTheTray();
    EXPECT_EQ(counter(), "3") << "the count waits for a throw";

    aimShortOfTheNearTarget();
    const float before = nearTarget->healthAmount;
    user.keyDown(KeyCode::Mouse4);
    world.run(0.5s);
    ASSERT_TRUE(arc->parableEnabled);
    EXPECT_TRUE(arc->lineRenderer->enabled());
    EXPECT_EQ(carried(), 3) << "taken before it leaves the hand";
    snap("grenade_arc");

    user.keyUp(KeyCode::Mouse4);
    world.step();
    EXPECT_FALSE(arc->parableEnabled);
    EXPECT_EQ(carried(), 2);
    EXPECT_EQ(counter(), "2");
    ASSERT_EQ(grenadesInTheAir(), 1);
    world.run(0.6s);
    snap("grenade_thrown");

    // It lies by the target until its fuse burns down, and then blows up, hurting it.
    ASSERT_TRUE(world.runUntil([&] { return grenadesInTheAir() == 0; }, 4s)) << "the grenade never went off";
    world.run(0.1s);
    snap("grenade_explodes");
    world.run(0.2s);
    EXPECT_LT(nearTarget->healthAmount, before - 20);
    EXPECT_TRUE(world.takeFaults().empty());
}

TEST_F(PlayGrenadesByTouch, TheButtonHeldShowsTheArcAndLetGoThrowsAGrenade)
{
    pickUpTheTray();
    EXPECT_EQ(counter(), "3");
    // From the firing line the level view rests on the backstop, beyond the targets.
    goTo(rangeLot, {-4.5f, 0, -8});
    world.run(0.5s);

    user.fingerDown(0, TestUser::centreOf("Touch Buttons/Weapons/Throw Grenade"));
    world.run(0.5s);
    ASSERT_TRUE(arc->parableEnabled);
    snap("grenade_arc_phone");
    user.fingerUp(0);
    world.step();
    EXPECT_EQ(counter(), "2");
    ASSERT_EQ(grenadesInTheAir(), 1);
    EXPECT_FALSE(arc->parableEnabled);
    ASSERT_TRUE(world.runUntil([&] { return grenadesInTheAir() == 0; }, 4s)) << "the grenade never went off";
    EXPECT_TRUE(world.takeFaults().empty());
}

// The counter stands over the weapons bar's left end, clear of what comes and goes under the compass: it lay under the
// timed route's clock and across its bar, and where the missions' pop-ups show, by keys and on a phone.
TEST(PlayGrenadesCounter, StandsClearOfTheTimedRoutesClockAndTheMissionsPopUps)
{
    for (const bool phone : {false, true}) {
        SCOPED_TRACE(phone ? "phone" : "keys");
        PlaySession session(60, phone);
        const Ref<SceneObject> counter = findObject("Player HUD/Grenades");
        ASSERT_TRUE(counter && counter->activeInHierarchy());
        session.goTo("Timed Route", {0, 0, 1.6f}, 180);
        session.world.run(0.5s);
        if (phone)
            session.user.click("Touch Buttons/General/Use");
        else
            session.user.press(KeyCode::E);
        session.world.run(0.5s);
        ASSERT_TRUE(findObject("Timed Route")->getComponent<waypointPlayerPathSystem>()->pathActive);
        TestUser::screenshot(fmt::format("grenades_counter_route_{}.png", phone ? "phone" : "keys"));

        const campaign::Box box = campaign::boxOf(counter);
        for (const char* other : {"Messages/Timer Text", "Messages/Route Time", "Player Menus/Mission Accepted",
                                  "Player Menus/Mission Complete", "Messages/Travel Station Found", "Messages/Notice",
                                  "Player HUD/Weapons HUD", "Quick Access Bar/Quick Access Slots"}) {
            const Ref<SceneObject> widget = findObject(other, Inactive::include);
            ASSERT_TRUE(widget && widget->getComponent<RectTransform>()) << other;
            EXPECT_FALSE(box.overlaps(campaign::boxOf(widget))) << "the counter lies over " << other;
        }
    }
}

}
