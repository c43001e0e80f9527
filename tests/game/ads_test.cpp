// The advertising layer against the stand-in ad service: who may show ads, banner slots with their chain of unit ids,
// the connection check and the test panel.
#include "game/ads/AdmobAdsManager.h"
#include "game/ads/AdmobBanner.h"
#include "game/ads/AdsManager.h"
#include "game/ads/InternetConnectivity.h"
#include "game/ads/SampleAdsManager.h"
#include "platform/services/local/LocalServices.h"
#include "play/campaign/journal.h"
#include "support/TestUser.h"
#include "support/testing.h"

namespace Torvane {
namespace {

/// The unit manager with one small banner slot, "Slot", whose chain is high, medium and low.
Ref<AdmobAdsManager> managerWithBanner(TestWorld& world, std::string_view slotSettings)
{
    // Doubled braces come out as single ones, and the last lone pair takes the extra settings for
    // the slot; an empty string leaves a trailing comma, which a YAML flow mapping allows. The
    // interstitial kinds are off, so that the journal is about the banner.
    const Ref<SceneObject> ads = world.build(fmt::format(R"(
        name: Ads
        components:
          AdmobAdsManager:
            UseInterstitial: false
            UseRewardedInterstitial: false
            Banners: [{{BannerPosition: Top, Banner: Slot}}]
        children:
          Slot:
            components:
              AdmobBanner: {{BannerIdHigh: high, BannerIdMedium: medium, BannerId: low, {}}}
    )",
                                                         slotSettings));
    return ads->getComponent<AdmobAdsManager>();
}

// Counts whole-line matches: each comparison adds 0 or 1, and a line that merely contains the text
// adds nothing.
int countOf(const List<std::string>& journal, std::string_view line)
{
    int count = 0;
    for (const std::string& entry : journal) count += entry == line;
    return count;
}

TEST(Ads, OnlyTheOldSystemWithLittleMemoryIsRefused)
{
    struct Case {
        const char* system;
        int megabytes;
        bool valid;
    };
    // The rows sit on both edges of the rule: 1023 MB is refused and 1024 is not, and with 512 MB
    // version 8.1.0 is refused while 8.1.1 passes. The description is tried with and without its
    // API part.
    const Case cases[] = {
        {"Android OS 8.1.0 / API-27 (OPM1)", 1023, false},
        {"Android OS 8.1.0", 512, false},
        {"Android OS 8.1.0 / API-27 (OPM1)", 1024, true},
        {"Android OS 8.1.1 / API-27 (OPM7)", 512, true},
        {"Android OS 9 / API-28", 512, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} with {} MB", c.system, c.megabytes));
        TestWorld world;
        // The services belong to the world just made, and the device is described before the
        // manager is built, so that its first look already sees these values.
        LocalServices& local = LocalServices::current();
        local.device.systemDescription = c.system;
        local.device.installedMegabytes = c.megabytes;
        const Ref<AdmobAdsManager> manager = managerWithBanner(world, "");
        world.step(3);

        EXPECT_EQ(manager->IsValidSDK(), c.valid);
        // A refused device does not even start the service, so its banner is never asked for.
        EXPECT_EQ(countOf(local.desk.journal(), "ads.initialize"), c.valid ? 1 : 0);
        EXPECT_EQ(countOf(local.desk.journal(), "ads.load banner high"), c.valid ? 1 : 0);
    }
}

// Follows one slot from a failed first unit to the second, then through showing, moving and
// hiding. The counters run through the whole test, so each later figure includes the earlier
// events.
TEST(Ads, ABannerFallsDownItsChainAndStaysHiddenUntilShown)
{
    TestWorld world;
    LocalServices& local = LocalServices::current();
    local.ads.failingUnitIds = {"high"};
    const Ref<AdmobAdsManager> manager = managerWithBanner(world, "");
    int hidden = 0;
    int shownAt = -1;
    // Both listeners are added before the first frame, so no event of the loading is missed.
    manager->OnBannerHide.addListener(nullptr, [&] { ++hidden; });
    manager->OnBannerLoaded.addListener(nullptr, [&](AdPosition position) { shownAt = static_cast<int>(position); });
    // One frame more than the tests whose first unit loads, as a second unit has to be asked for
    // here.
    world.step(4);

    const Ref<AdmobBanner> slot = manager->Banners[0]->Banner;
    ASSERT_TRUE(slot);
    EXPECT_FALSE(slot->HighBannerLoaded);
    EXPECT_TRUE(slot->MediumBannerLoaded);
    EXPECT_EQ(countOf(local.desk.journal(), "ads.load banner medium"), 1);
    // The chain stops at the first unit that loads, so low is not requested.
    EXPECT_EQ(countOf(local.desk.journal(), "ads.load banner low"), 0);
    // Loaded, then hidden at once: nothing is on screen and nobody was told of a banner.
    ASSERT_TRUE(slot->bannerViewMedium);
    EXPECT_FALSE(slot->bannerViewMedium->isShown);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(shownAt, -1);

    // The home menu's placement shows the one that loaded.
    const Ref<AdsManager> facade = world.build("components: {AdsManager: {}}")->getComponent<AdsManager>();
    facade->ShowBannerAll();
    EXPECT_TRUE(slot->bannerViewMedium->isShown);
    // The unit that failed still has its view, and showing the slot must pass over it.
    EXPECT_FALSE(slot->bannerViewHigh->isShown);

    // Shown at a position, it moves there and says so; hidden, it says that too.
    facade->ShowBannerAll(AdPosition::BottomLeft);
    EXPECT_EQ(slot->bannerViewMedium->position, AdPosition::BottomLeft);
    EXPECT_EQ(slot->BannerPosition, AdPosition::BottomLeft);
    EXPECT_EQ(shownAt, static_cast<int>(AdPosition::BottomLeft));
    facade->HideBannerAll();
    EXPECT_FALSE(slot->bannerViewMedium->isShown);
    // One hide from the loading and one from the call above; neither of the shows between them
    // adds any.
    EXPECT_EQ(hidden, 2);
}

TEST(Ads, ABannerShownOnLoadTellsTheManagerUnlessItIsAMediumRectangle)
{
    struct Case {
        const char* settings;
        bool shownOnLoad;
        int loadedEvents;
        int hideEvents;
    };
    // A hide event comes even when the banner is shown on load, so the first row expects one of
    // each. The medium rectangle raises neither event and stays hidden, although its switch asks
    // for it to be shown.
    const Case cases[] = {
        {"ShowBannerOnLoad: true, BannerPosition: Bottom", true, 1, 1},
        {"ShowBannerOnLoad: false, BannerPosition: Bottom", false, 0, 1},
        {"ShowBannerOnLoad: true, BannerPosition: Bottom, BannerType: MediumRectangle", false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        TestWorld world;
        const Ref<AdmobAdsManager> manager = managerWithBanner(world, c.settings);
        int loaded = 0;
        int hidden = 0;
        // Checks the position inside the listener, so that each event is held to the slot's own
        // setting and not just counted.
        manager->OnBannerLoaded.addListener(nullptr, [&](AdPosition position) {
            EXPECT_EQ(position, AdPosition::Bottom);
            ++loaded;
        });
        manager->OnBannerHide.addListener(nullptr, [&] { ++hidden; });
        world.step(3);

        const Ref<AdmobBanner> slot = manager->Banners[0]->Banner;
        ASSERT_TRUE(slot->bannerViewHigh);
        EXPECT_TRUE(slot->HighBannerLoaded);
        EXPECT_EQ(slot->bannerViewHigh->isShown, c.shownOnLoad);
        EXPECT_EQ(loaded, c.loadedEvents);
        EXPECT_EQ(hidden, c.hideEvents);

        // An explicit show always shows it.
        slot->ShowBanner();
        EXPECT_TRUE(slot->bannerViewHigh->isShown);
        // Showing the slot directly raises no loaded event, unlike showing through the facade at a
        // position.
        EXPECT_EQ(loaded, c.loadedEvents);
    }
}

TEST(Ads, TheSwitchesDecideWhichUnitsAreAskedFor)
{
    TestWorld world;
    // With the three-id switch off the low id is the one used, though a high one is given.
    // UseRewardedVideo is left out, and that keeps the rewarded interstitial from being requested
    // although its own switch is on.
    world.build(R"(
        components:
          AdmobAdsManager:
            UseInterstitial3Ids: false
            InterstitialHighId: interstitial-high
            InterstitialLowId: interstitial-low
            UseRewardedInterstitial: true
            Rewarded_Interstitial_High: rewarded-interstitial-high
    )");
    // Rewarded video is asked for five seconds after the service is ready, so the run goes past
    // that point before the journal is searched for a request that must be missing.
    world.run(6s);

    // One id alone for interstitials, and rewarded interstitials wait on the rewarded-video switch.
    const List<std::string>& journal = LocalServices::current().desk.journal();
    EXPECT_EQ(countOf(journal, "ads.load interstitial interstitial-low"), 1);
    EXPECT_EQ(countOf(journal, "ads.load interstitial interstitial-high"), 0);
    // -1 means that no such line was found.
    EXPECT_EQ(positionOf(journal, "ads.load rewardedInterstitial rewarded-interstitial-high"), -1);
}

// Counts the shows in the journal: one at the first load, one for a return, none for a return just
// after an interstitial, and one more when the hold has passed.
TEST(Ads, TheAppOpenAdShowsAsItFirstLoadsAndOnAReturnButNotRightAfterAFullScreenAd)
{
    TestWorld world;
    TestUser::usePhone();
    TestUser user(world);
    const auto manager = world.build<AdmobAdsManager>(R"(
        components:
          AdmobAdsManager: {UseAppOpen: true, AppOpenId: open, UseRewardedInterstitial: false, InterstitialHighId: full}
    )");
    const List<std::string>& journal = LocalServices::current().desk.journal();
    world.run(0.5s);
    // Shown, closed by the stand-in at once, and another asked for, which waits for a return to the app.
    EXPECT_EQ(countOf(journal, "ads.show appOpen open"), 1);
    EXPECT_EQ(countOf(journal, "ads.load appOpen open"), 2);
    ASSERT_TRUE(manager->ad);
    // More than the one-second hold goes by before each return that is expected to show an ad.
    world.run(1.5s);

    // Losing focus and gaining it again stands for leaving the app and coming back.
    user.setFocus(false);
    user.setFocus(true);
    EXPECT_EQ(countOf(journal, "ads.show appOpen open"), 2);
    world.run(1.5s);

    // Within a second of a full-screen ad's closing, a return shows nothing; after it, the app-open ad again.
    ASSERT_TRUE(manager->HasInterstitialAvailable());
    manager->ShowInterstitial();
    world.step(3);
    // Asserted before the return: without it, an unchanged count could mean that no ad was ready
    // rather than that it was held back.
    ASSERT_TRUE(AdmobAdsManager::blockAppOpen);
    user.setFocus(false);
    user.setFocus(true);
    EXPECT_EQ(countOf(journal, "ads.show appOpen open"), 2);
    world.run(1.2s);
    EXPECT_FALSE(AdmobAdsManager::blockAppOpen);
    user.setFocus(false);
    user.setFocus(true);
    EXPECT_EQ(countOf(journal, "ads.show appOpen open"), 3);
}

TEST(Ads, ThePingDecidesTheConnectionBelowItsLimitAndATimeOutIsNoConnection)
{
    struct Case {
        int pingMilliseconds;
        const char* threshold;
        bool connected;
    };
    // The limit itself is already too slow: 129 connects and 130 does not. A limit of 200 from the
    // remote settings lets 180 pass, and -1 is a ping that never answers.
    const Case cases[] = {
        {129, nullptr, true},
        {130, nullptr, false},
        {180, "200", true},
        {-1, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pingMilliseconds);
        TestWorld world;
        LocalServices& local = LocalServices::current();
        local.device.pingMilliseconds = c.pingMilliseconds;
        // Set before the component is built, because the limit is read then: the check on it below
        // runs without a single frame between.
        if (c.threshold) local.remoteSettings.values["pingThreshold"] = c.threshold;
        const auto check = world.build<InternetConnectivity>("components: {InternetConnectivity: {}}");
        EXPECT_EQ(InternetConnectivity::_instance, check);
        EXPECT_EQ(check->ping, c.threshold ? 200 : 130);

        int answers = 0;
        // Starts as the opposite of the expected answer, so that a callback that leaves it alone
        // cannot pass.
        bool connected = !c.connected;
        check->CheckInternetConnection([&](bool isConnected, Shared<Ping>) {
            ++answers;
            connected = isConnected;
        });
        EXPECT_TRUE(check->busy);
        // Asked again while the first check runs: ignored.
        check->CheckInternetConnection([&](bool, Shared<Ping>) { ++answers; });
        ASSERT_TRUE(world.runUntil([&] { return answers > 0; }, 10s));
        // Gives a wrongly accepted second request time to answer, which would raise the count to
        // 2.
        world.run(0.5s);

        EXPECT_EQ(answers, 1);
        EXPECT_EQ(connected, c.connected);
        EXPECT_FALSE(check->busy);
        EXPECT_EQ(check->tempTime, 0);
    }
}

// The wait counts one frame's time for each 0.05 s pause: at 60 frames a second a second's time-out lasts 3 s.
TEST(Ads, APingThatNeverAnswersTimesOutAfterAFrameForEachPause)
{
    TestWorld world;
    LocalServices::current().device.pingMilliseconds = -1;
    const auto check = world.build<InternetConnectivity>("components: {InternetConnectivity: {}}");
    int answers = 0;
    bool connected = true;
    check->CheckInternetConnection([&](bool isConnected, Shared<Ping>) {
        ++answers;
        connected = isConnected;
    });
    // 2.8 s hold 56 pauses, each counted as 1/60 s, so the wait stands at about 0.93 of its one
    // second and no answer may have come. The further 0.4 s bring it to 64 pauses, about 1.07,
    // which is past the limit.
    world.run(2.8s);
    EXPECT_EQ(answers, 0);
    EXPECT_TRUE(check->busy);
    // The tolerance of 0.05 is worth three pauses, room for the frames on which the pauses begin
    // and end.
    EXPECT_NEAR(check->tempTime, 2.8f / 0.05f / 60, 0.05f);
    world.run(0.4s);
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(connected);
    EXPECT_FALSE(check->busy);
}

TEST(Ads, APingToAnAddressAlwaysStartsAnotherCheck)
{
    TestWorld world;
    const auto check = world.build<InternetConnectivity>("components: {InternetConnectivity: {}}");
    List<std::string> asked;
    // The second call comes before any frame has run, so the first ping is still under way. Unlike
    // CheckInternetConnection, this one does not drop a request made meanwhile.
    for (int time = 0; time < 2; ++time)
        check->CheckPing("192.0.2.7", [&](bool connected, Shared<Ping> ping) {
            EXPECT_TRUE(connected);
            asked.add(ping->address);
        });
    ASSERT_TRUE(world.runUntil([&] { return asked.size() == 2; }, 5s));
    EXPECT_EQ(asked[0], "192.0.2.7");
    // Two answers could come from one ping; the journal shows that two were sent.
    EXPECT_EQ(countOf(LocalServices::current().desk.journal(), "device.ping 192.0.2.7"), 2);
}

TEST(Ads, TheTestPanelShowsARewardedVideoAndSaysSoForTwoSeconds)
{
    TestWorld world;
    // The manager is built before the panel and stands in another object; the test reaches it
    // through its static Instance.
    world.build(R"(
        name: Ads
        components:
          AdmobAdsManager:
            UseInterstitial: false
            UseRewardedInterstitial: false
            UseRewardedVideo: true
            RewardedAdIDHigh: video-high
    )");
    const auto panel = world.build<SampleAdsManager>(R"(
        components:
          AdsManager: {}
          SampleAdsManager: {rewardtext: Reward}
        children:
          Reward: {components: {Text: {}}}
    )");
    // The rewarded video is asked for five seconds after the service is ready.
    ASSERT_TRUE(world.runUntil([] { return AdmobAdsManager::Instance->IsRewardedVideoAvaialable(); }, 8s));

    panel->ShowRewardedVideo();
    // Stops on the frame in which the text appears, so the times below count from there: after 1.5
    // s it must still stand, and after 2.5 s it must be gone, which brackets the two seconds.
    ASSERT_TRUE(world.runUntil([&] { return panel->rewardtext->text() == "Reward Given"; }, 1s));
    EXPECT_GE(positionOf(LocalServices::current().desk.journal(), "ads.show rewardedVideo video-high"), 0);
    world.run(1.5s);
    EXPECT_EQ(panel->rewardtext->text(), "Reward Given");
    world.run(1s);
    EXPECT_EQ(panel->rewardtext->text(), "");
}

}
}
