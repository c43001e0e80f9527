// The bars that float over targets on a player's screen: their numbers in the registry, and when they show; and when a
// target's own slider shows.
#include "ai/navigation/AIHealtSliderInfo.h"
#include "damage/applying/applyDamage.h"
#include "damage/display/healthBarManagementSystem.h"
#include "damage/display/playerHealthBarManagementSystem.h"
#include "damage/health/health.h"
#include "damage/hiding_slider.h"
#include "support/testing.h"

namespace Torvane {

namespace {

// Targets register themselves in the step after they are spawned, so a test changes their settings
// between ahead() and world.step(), then finds the bar on the display by the target's number.
class HealthBars : public testing::Test {
protected:
    void SetUp() override
    {
        registry = world.add<healthBarManagementSystem>("Health Bar Manager");
        const auto player = world.spawn("player/player", {});
        world.step();
        display = player->getComponentInChildren<playerHealthBarManagementSystem>();
        ASSERT_TRUE(display);
        // Makes sure that the shared instance is the very registry that the tests configure.
        ASSERT_EQ(healthBarManagementSystem::Instance(), registry);
    }

    /// A target noticed from the start, so many metres straight ahead of the camera (negative: behind it).
    Ref<health> ahead(float metres)
    {
        const Transform& eye = *display->mainCameraTransform;
        // The height is dropped and the rest normalized, so that a tilted camera neither lifts the
        // target nor shortens the distance.
        const Vec3 forward = Vec3(eye.forward().x, 0, eye.forward().z).normalized();
        return world.spawn<health>("melee/training_dummy", eye.position() + forward * metres - Vec3(0, 1.5f, 0));
    }

    // Uses the number the target has at the moment of the call, so after a resurrection it finds
    // the new bar and not the old one.
    Shared<healthSliderInfo> barOf(const health& target) const
    {
        return display->healthSliderInfoList.find([&](const auto& bar) { return bar->ID == target.currentID; });
    }

    TestWorld world;
    Ref<playerHealthBarManagementSystem> display;
    Ref<healthBarManagementSystem> registry;
};

}

TEST_F(HealthBars, TakeTheNextNumberInTheOrderOfComingAndNoneWhileTheRegistryIsOff)
{
    // The numbers are checked relative to this, so the test does not depend on how many were
    // handed out before.
    const int before = registry->currentID;
    const auto first = ahead(5);
    const auto second = ahead(6);
    const auto third = ahead(7);
    // All three register within this one step, so their numbers show the order within a frame.
    world.step();
    EXPECT_EQ(first->currentID, before + 1);
    EXPECT_EQ(second->currentID, before + 2);
    EXPECT_EQ(third->currentID, before + 3);

    registry->showSlidersActive = false;
    // A refused target gets -1 and uses up no number, as the unchanged counter shows.
    EXPECT_EQ(registry->addNewTargetSlider({.sliderOwner = first->object()}), -1);
    EXPECT_EQ(registry->currentID, before + 3);
}

TEST_F(HealthBars, ByDistanceShowOnlyNearEnoughAndNeverBehindTheCamera)
{
    display->checkBarType = playerHealthBarManagementSystem::checkBarTypes::distance;
    // 150 m is inside the limit and 250 m outside. The third target is only 20 m away, so nothing
    // but its being behind the camera can hide it.
    display->distanceToShowSlider = 200;
    const auto near = ahead(150);
    const auto far = ahead(250);
    const auto behind = ahead(-20);
    world.step(3);

    ASSERT_TRUE(barOf(*near));
    EXPECT_TRUE(barOf(*near)->iconCurrentlyEnabled);
    EXPECT_FALSE(barOf(*far)->iconCurrentlyEnabled);
    EXPECT_FALSE(barOf(*behind)->iconCurrentlyEnabled);
}

// Noticed by the camera's centre ray only; once noticed, a target shows wherever it stands on screen.
TEST_F(HealthBars, ByTheCentreRayATargetIsNoticedOnlyWhenLookedAtAndThenShowsWhereverItIsOnScreen)
{
    display->showSliderFirstTimeMode = playerHealthBarManagementSystem::showSliderModeFirstTime::raycast;
    display->checkBarType = playerHealthBarManagementSystem::checkBarTypes::distance;
    display->distanceToShowSlider = 200;
    display->layer = LayerMask::named({"Default", "npc"});
    const Transform& eye = *display->mainCameraTransform;
    const Vec3 right = Vec3(eye.right().x, 0, eye.right().z).normalized();
    const auto looked = ahead(10);
    const auto aside = ahead(10);
    // Set before the first step, in which the targets register; otherwise both would count as
    // noticed from the start.
    for (const auto& target : {looked, aside}) target->settings.healthBarSliderActiveOnStart = false;
    // 3 m aside at 10 m ahead is about 17 degrees off the centre: still on screen, but clear of
    // the ray.
    aside->transform()->setPosition(aside->transform()->position() + right * 3);
    world.step(3);

    // Both have a bar by now, since registering does not wait for a target to be noticed; being
    // located is a separate flag on the bar.
    ASSERT_TRUE(barOf(*looked) && barOf(*aside));
    EXPECT_TRUE(barOf(*looked)->sliderOwnerLocated);
    EXPECT_TRUE(barOf(*looked)->iconCurrentlyEnabled);
    EXPECT_FALSE(barOf(*aside)->sliderOwnerLocated) << "on screen, but off the centre ray";
    EXPECT_FALSE(barOf(*aside)->iconCurrentlyEnabled);

    // Off the centre, behind the camera, and back on screen: noticed once is noticed for good.
    const Vec3 start = looked->transform()->position();
    looked->transform()->setPosition(start - right * 3);
    world.step(2);
    EXPECT_TRUE(barOf(*looked)->iconCurrentlyEnabled);
    // From 10 m ahead, 30 m back puts it 20 m behind the camera, which hides the bar without
    // undoing that it was noticed.
    looked->transform()->setPosition(start - Vec3(eye.forward().x, 0, eye.forward().z).normalized() * 30);
    world.step(2);
    EXPECT_FALSE(barOf(*looked)->iconCurrentlyEnabled);
    looked->transform()->setPosition(start - right * 3);
    world.step(2);
    EXPECT_TRUE(barOf(*looked)->iconCurrentlyEnabled);
    EXPECT_FALSE(barOf(*aside)->iconCurrentlyEnabled);
}

// Targets that use the fixed panel show there, one at a time: the one nearest the middle of the screen, whose later
// values the panel follows.
TEST_F(HealthBars, ThePanelShowsTheTargetNearestTheScreensMiddleAndFollowsIt)
{
    const Ref<SceneObject> panel = world.build(R"(
        name: Panel
        components:
          RectTransform: {sizeDelta: [200, 40]}
          AIHealtSliderInfo: {healthSlider: Bar}
        children:
          Bar: {extends: ui/bar, with: {size: [180, 10]}}
    )");
    display->useHealthSlideInfoOnScreen = true;
    display->healthSliderInfoOnScreenPanel = panel;
    display->mainHealtSliderInfoOnScreen = panel->getComponent<AIHealtSliderInfo>();
    display->checkBarType = playerHealthBarManagementSystem::checkBarTypes::distance;
    display->distanceToShowSlider = 200;
    const Transform& eye = *display->mainCameraTransform;
    const Vec3 right = Vec3(eye.right().x, 0, eye.right().z).normalized();
    const auto middle = ahead(10);
    const auto side = ahead(8);
    // The side target is the closer of the two, about 8.5 m from the camera against 10 m, so
    // choosing by distance instead of by place on screen would pick the wrong one.
    side->transform()->setPosition(side->transform()->position() + right * 3);
    // Has to be set before the step in which they register.
    for (const auto& target : {middle, side}) target->useHealthSlideInfoOnScreen = true;
    world.step(3);

    // The panel has a single slider, which both targets share in turn.
    const Slider& shown = *display->mainHealtSliderInfoOnScreen->healthSlider;
    ASSERT_TRUE(barOf(*middle) && barOf(*side));
    EXPECT_EQ(display->currentTargetID, middle->currentID);
    EXPECT_TRUE(panel->activeSelf());
    // A floating bar counts as seen when its object is active and its canvas group, if it has one,
    // is not fully transparent.
    const auto floats = [](const healthSliderInfo& bar) {
        return bar.sliderObject->activeSelf() && (!bar.mainCanvasGroup || bar.mainCanvasGroup->alpha() > 0);
    };
    // The icon counts as enabled although nothing floats, so this flag alone does not tell whether
    // a floating bar can be seen.
    EXPECT_TRUE(barOf(*middle)->iconCurrentlyEnabled);
    EXPECT_FALSE(floats(*barOf(*middle))) << "a panel target has no floating bar";

    const auto hit = [](const health& target, float amount) {
        applyDamage::checkHealth({.objectToDamage = target.object(),
                                  .damageAmount = amount,
                                  .position = target.transform()->position(),
                                  .damageConstant = true});
    };
    hit(*middle, 30);
    // The panel must go on showing 100 - 30 = 70: a hit on a target that does not hold it may not
    // write to its slider.
    hit(*side, 50);
    EXPECT_FLOAT_EQ(shown.value(), 70);

    // Out of sight, the other takes the panel, with its own values.
    middle->transform()->setPosition(middle->transform()->position() - eye.forward() * 30);
    world.step(2);
    EXPECT_EQ(display->currentTargetID, side->currentID);
    // The side target was hit while the panel showed the other, so its 100 - 50 = 50 must have
    // been kept for the moment it takes over.
    EXPECT_FLOAT_EQ(shown.value(), 50);
}

// A round bar is a filled image: full at the health it was registered with, and filled in proportion after.
TEST_F(HealthBars, ARoundBarFillsInProportionToItsHealth)
{
    const Ref<SceneObject> round = world.build(R"(
        name: Round Bar
        components:
          RectTransform: {sizeDelta: [40, 40]}
          AIHealtSliderInfo: {circleHealthSlider: Ring}
        children:
          Ring: {components: {RectTransform: {sizeDelta: [40, 40]}, Image: {}}}
    )");
    const auto target = ahead(5);
    // Registers a bar by hand besides the one the target makes for itself; the returned number
    // tells the two apart.
    const int id = registry->addNewTargetSlider({.sliderOwner = target->object(),
                                                 .sliderPrefab = round,
                                                 .healthAmount = 80,
                                                 .ownerName = "Round",
                                                 .useCircleHealthSlider = true});
    // Found without a step between, so the registry has to hand the bar to the display within the
    // call.
    const auto bar = display->healthSliderInfoList.find([&](const auto& each) { return each->ID == id; });
    ASSERT_TRUE(bar && bar->circleHealthSlider);
    EXPECT_FLOAT_EQ(bar->circleHealthSlider->fillAmount(), 1);
    // 40 of the 80 it was registered with fills half the ring.
    registry->updateSliderAmount(id, 40);
    EXPECT_FLOAT_EQ(bar->circleHealthSlider->fillAmount(), 0.5f);
}

TEST_F(HealthBars, ASecondRegistryStandsDown)
{
    const auto second = world.add<healthBarManagementSystem>("Another Health Bar Manager");
    EXPECT_EQ(healthBarManagementSystem::Instance(), registry);
    // The newcomer's whole object is switched off as it is added, before any step, and the first
    // registry stays the shared instance.
    EXPECT_FALSE(second->object()->activeSelf());
}

TEST_F(HealthBars, AnEnemyIsNamedAndColouredAsOneUntilHackedAndAnAllyFromTheStart)
{
    // Tag and names are set before the step that registers the target, because the bar's name and
    // colour are settled from them then.
    const auto named = [&](const char* tag) {
        const auto target = ahead(5);
        target->object()->setTag(tag);
        target->settings.enemyName = "Raider";
        target->settings.allyName = "Scout";
        return target;
    };
    const auto enemy = named("enemy");
    const auto ally = named("friend");
    world.step();

    // Reads the bar anew each time, so the same check serves before and after the hacking.
    const auto looksOf = [&](const health& target) {
        const Shared<healthSliderInfo> bar = barOf(target);
        EXPECT_TRUE(bar && bar->sliderInfo->sliderBackground);
        return std::pair(bar->Name, bar->sliderInfo->sliderBackground->color());
    };
    EXPECT_EQ(looksOf(*enemy), std::pair(std::string("Raider"), Color::red));
    EXPECT_EQ(looksOf(*ally), std::pair(std::string("Scout"), Color::green));
    // The bar changes within the call, with no step needed, and the target's own name changes with
    // it.
    enemy->hacked();
    EXPECT_EQ(looksOf(*enemy), std::pair(std::string("Scout"), Color::green));
    EXPECT_EQ(enemy->getCharacterName(), "Scout");
}

TEST_F(HealthBars, ComingBackGivesANewBarAndTheOldOneGoesAtDeathOnlyIfSoSet)
{
    for (const bool removeOnDeath : {true, false}) {
        SCOPED_TRACE(removeOnDeath);
        const auto target = ahead(5);
        target->settings.removeHealthBarSliderOnDeath = removeOnDeath;
        // Leaves the explicit call to resurrect() as the only way back to life.
        target->resurrectAfterDelayEnabled = false;
        world.step();
        // Kept because the target's own number is replaced when it comes back, and the old bar can
        // then be found only by this one.
        const int firstID = target->currentID;

        target->killByButton();
        target->resurrect();
        world.step();
        EXPECT_NE(target->currentID, firstID);
        EXPECT_TRUE(barOf(*target));
        const auto old = display->healthSliderInfoList.find([&](const auto& bar) { return bar->ID == firstID; });
        // The old bar is still listed exactly when the setting does not ask for its removal.
        EXPECT_EQ(old != nullptr, !removeOnDeath);
    }
}

TEST_F(HealthBars, OneSetAsNotVisibleAtTheStartIsRegisteredAndHiddenAtOnce)
{
    const auto target = ahead(5);
    target->setHealthBarAsNotVisibleAtStart = true;
    // Without the flag above, this target would wait to be noticed. With it, the bar counts as
    // located already and is held back by `sliderCanBeShown` instead.
    target->settings.healthBarSliderActiveOnStart = false;
    world.step(2);
    const Shared<healthSliderInfo> bar = barOf(*target);
    ASSERT_TRUE(bar);
    EXPECT_TRUE(bar->sliderOwnerLocated);
    EXPECT_FALSE(bar->sliderCanBeShown);
    EXPECT_FALSE(bar->iconCurrentlyEnabled);
}

}

namespace Torvane {

// The object's own slider shows after every change of health and goes back into hiding 2 s after the last one, or
// in the next frame while its player's menu is open.
TEST(OwnHealthSlider, ShowsAfterEachHitAndHidesWhenLeftAloneOrAtOnceUnderTheMenu)
{
    TestWorld world;
    const auto life = world.build<health>(targetWithHidingSlider(R"(
          health:
            healthSlider: Shown/Bar
            healthSliderText: Shown/Bar/Amount
            hideHealthSliderWhenNotDamageReceived: true
            timeToHideHealthSliderAfterDamage: 2
            mainHealthSliderParent: Shown
            hiddenHealthSliderParent: Hidden
            mainHealthSliderTransform: Shown/Bar
    )"));
    world.step();
    // Showing and hiding are done by moving the bar between two parents, so its parent tells which
    // state it is in.
    const Ref<Transform> bar = life->mainHealthSliderTransform;
    const auto hit = [&] {
        applyDamage::checkHealth({.objectToDamage = life->object(),
                                  .damageAmount = 10,
                                  .position = life->transform()->position(),
                                  .damageConstant = true});
    };
    // The start shows the full health too, for as long as a hit would.
    EXPECT_EQ(bar->parent(), life->mainHealthSliderParent);
    // Just past the 2 s that the slider stays after the start.
    world.run(2.1s);
    EXPECT_EQ(bar->parent(), life->hiddenHealthSliderParent);

    hit();
    EXPECT_EQ(bar->parent(), life->mainHealthSliderParent);
    EXPECT_EQ(life->healthSliderText->text(), toText(life->healthAmount, 0));
    world.run(1.5s);
    hit();  // Counts the 2 s again from here.
    // Now 3 s after the first hit but only 1.5 s after the second: had the second not restarted
    // the count, the bar would be hidden already.
    world.run(1.5s);
    EXPECT_EQ(bar->parent(), life->mainHealthSliderParent);
    // 1.5 + 0.7 = 2.2 s after the second hit, so its own 2 s are over.
    world.run(0.7s);
    EXPECT_EQ(bar->parent(), life->hiddenHealthSliderParent);

    // With the menu open a hit still brings the bar out, but the next frame puts it away without
    // waiting the 2 s.
    life->setPlayerMenuActiveState(true);
    hit();
    EXPECT_EQ(bar->parent(), life->mainHealthSliderParent);
    world.step();
    EXPECT_EQ(bar->parent(), life->hiddenHealthSliderParent);
}

}
