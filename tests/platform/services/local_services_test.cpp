#include "platform/services/local/LocalServices.h"
#include "support/testing.h"

namespace Torvane {
namespace {

/// An ad whose callbacks each add a word to `heard`.
Shared<Ad> listenedAd(AdFormat format, std::string unitId, std::string& heard)
{
    const Shared<Ad> ad = share(Ad{.format = format, .unitId = std::move(unitId)});
    // The inner lambda takes any arguments, so one helper fits events of every signature. It holds
    // heard by reference, so that string must outlive the ad's callbacks.
    const auto note = [&heard](const char* word) { return [&heard, word](const auto&...) { heard += word; }; };
    ad->onLoaded.addListener(nullptr, note("loaded "));
    ad->onFailedToLoad.addListener(nullptr, note("notLoaded "));
    ad->onOpened.addListener(nullptr, note("opened "));
    ad->onFailedToShow.addListener(nullptr, note("notShown "));
    ad->onRewardEarned.addListener(nullptr, note("rewarded "));
    ad->onClosed.addListener(nullptr, note("closed "));
    return ad;
}

TEST(LocalServices, AFullScreenAdAnswersLaterAlsoWhilePausedAndIsUsedUp)
{
    TestWorld world;
    world.setTimeScale(0);
    std::string heard;
    const Shared<Ad> ad = listenedAd(AdFormat::rewardedVideo, "high", heard);

    Services::ads().load(ad, {.extras = {{"npa", "1"}}});
    EXPECT_EQ(heard, "");
    world.step();
    for (int showing = 0; showing < 2; ++showing) {
        // One load pays for one showing: the first round opens, rewards and closes, and the
        // second, with no new load, only yields "notShown ".
        Services::ads().show(ad);
        world.step(2);
    }

    EXPECT_EQ(heard, "loaded opened rewarded closed notShown ");
    EXPECT_EQ(LocalServices::current().desk.journal().first(), "ads.load rewardedVideo high npa=1");
}

TEST(LocalServices, CanBeSetToFail)
{
    TestWorld world;
    LocalServices& local = LocalServices::current();
    local.ads.failingUnitIds = {"high"};
    local.appAnalytics.dependencyStatus = DependencyStatus::unavailableMissing;
    const Shared<Ping> answered = Services::device().ping("192.0.2.1");
    // The delay counts from when the ping is sent: the first still answers in 20 ms although the
    // setting changes before time moves on, and the second, sent at -1, never finishes.
    local.device.pingMilliseconds = -1;
    const Shared<Ping> lost = Services::device().ping("192.0.2.1");

    std::string heard;
    const Shared<Ad> banner = listenedAd(AdFormat::banner, "high", heard);
    Services::ads().load(banner, {});
    Services::appAnalytics().checkDependencies([&](DependencyStatus status) { heard += enumName(status); });
    world.run(1s);
    Services::ads().show(banner);

    EXPECT_EQ(heard, "notLoaded unavailableMissing");
    EXPECT_FALSE(banner->isShown);
    EXPECT_EQ(answered->milliseconds, 20);
    EXPECT_FALSE(lost->isDone);
}

TEST(LocalServices, AFaultInOneAnswerDoesNotCostTheOthers)
{
    TestWorld world;
    const Ref<SceneObject> owner = createObject("Ads");
    bool ready = false;
    // Using an empty Ref raises a fault inside the first answer; the second answer must still
    // arrive in the same step.
    Services::ads().initialize(owner, [] { Ref<SceneObject>()->setActive(true); });
    Services::ads().initialize(owner, [&] { ready = true; });
    world.step();

    EXPECT_TRUE(ready);
    EXPECT_EQ(world.takeFaults().size(), 1u);
}

TEST(LocalServices, ABannersPlaceholderStaysUntilItIsHidden)
{
    TestWorld world;
    LocalServices::current().ads.showPlaceholders = true;
    const Shared<Ad> banner = share(Ad{.format = AdFormat::banner, .unitId = "low"});
    Services::ads().load(banner, {});
    world.step();

    Services::ads().show(banner);
    Services::ads().move(banner, AdPosition::Bottom);
    world.run(3s);
    // The placeholder is a Canvas in the scene. After three seconds there is still exactly one, so
    // it neither closes by itself nor is doubled by the move.
    EXPECT_EQ(findAllInScene<Canvas>().size(), 1);

    Services::ads().hide(banner);
    world.step();
    EXPECT_FALSE(findInScene<Canvas>());
}

}
}
