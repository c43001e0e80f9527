/*
 * Requests, shows and reloads the interstitial, rewarded and app-open ads, and passes banner calls
 * on to the banner components in its two lists. Once the ad service is initialised, each tiered
 * format starts at High if its three-id flag is on, and a failed load steps down to Medium and
 * then Low. Showing takes the best tier that is ready, and a new request follows so that an ad is
 * there next time. The static blockAppOpen flag ties the formats together: it is raised around the
 * other full-screen ads so that returning to the game does not bring up an app-open ad as well.
 */
#include "game/ads/AdmobAdsManager.h"
#include "game/ads/AdmobBanner.h"

namespace Torvane {

namespace {

const char* levelName(int level)
{
    static const char* names[] = {"High", "Medium", "Low"};
    return names[level];
}

}

AdRequest AdmobAdsManager::makeRequest() const
{
    AdRequest request;
    // Family games add npa=1, the AdMob extra that asks for non-personalised ads; otherwise the
    // extras stay empty.
    if (FamilyGame) request.extras["npa"] = "1";
    return request;
}

void AdmobAdsManager::onCreate()
{
    Instance = this;
    // The ad slots, listeners and delayed calls belong to this component, so its object has to
    // outlast the scene that created it.
    Scenes::keepAcrossLoads(object());
    // With a single id in use, the upper two are emptied and only the Low id is left.
    if (!UseRewarded3Ids) {
        RewardedAdIDHigh.clear();
        RewardedAdIDMedium.clear();
    }
    if (!UseRewardedInterstitial3Ids) {
        Rewarded_Interstitial_High.clear();
        Rewarded_Interstitial_Medium.clear();
    }
}

void AdmobAdsManager::onStart()
{
    // Copied into the static that IsDeviceValid reads.
    deviceCheck = UseDeviceCheck;
    // The review flag has to be settled before IntializeAdmob, because the requests it sets off
    // test it. With no setting name configured, the flag keeps its present value.
    if (!ReviewBool.empty()) Reviewbool = Services::remoteSettings().getBool(ReviewBool, false);
    IntializeAdmob();
}

void AdmobAdsManager::IntializeAdmob()
{
    if (!IsValidSDK()) return;
    // Loads are made from the callback because the service must be ready first. App-open, banner
    // and interstitial requests go out at once; big banners follow after a delay of 3 and the
    // rewarded formats after 5, which spreads the loading out. callAfter takes the method's name
    // as text, so renaming one of these methods means changing its string too.
    Services::ads().initialize(this, [this] {
        LoadOpenApp();
        for (const Shared<MyBanner>& banner : Banners)
            if (banner->Banner) banner->Banner->RequestHighBanner();
        if (UseBigBanner) callAfter(3, "LoadBigBanner");
        if (UseInterstitial) RequestInterstitialHigh();
        if (UseRewardedInterstitial) callAfter(5, "RequestRewardedInterstitialHigh");
        if (UseRewardedVideo) callAfter(5, "RequestRewardedVideoHigh");
    });
}

void AdmobAdsManager::LoadBanner()
{
    for (const Shared<MyBanner>& banner : Banners)
        if (banner->Banner) banner->Banner->RequestHighBanner();
}

void AdmobAdsManager::ShowBanner()
{
    for (const Shared<MyBanner>& banner : Banners)
        if (banner->Banner) banner->Banner->ShowBanner();
}

void AdmobAdsManager::HideBanner()
{
    for (const Shared<MyBanner>& banner : Banners)
        if (banner->Banner) banner->Banner->HideBanner();
}

void AdmobAdsManager::LoadBigBanner()
{
    for (const Shared<MyBanner>& banner : BigBanners)
        if (banner->Banner) banner->Banner->RequestHighBanner();
}

void AdmobAdsManager::ShowBigBanner()
{
    for (const Shared<MyBanner>& banner : BigBanners)
        if (banner->Banner) banner->Banner->ShowBanner();
}

void AdmobAdsManager::HideBigBanner()
{
    for (const Shared<MyBanner>& banner : BigBanners)
        if (banner->Banner) banner->Banner->HideBanner();
}

// Interstitials

void AdmobAdsManager::RequestInterstitialHigh()
{
    // Without three ids the chain is entered at its last tier, so a single failure ends it.
    if (!UseInterstitial3Ids) {
        RequestInterstitialLow();
        return;
    }
    requestInterstitial(Level::High);
}

void AdmobAdsManager::RequestInterstitialMedium()
{
    requestInterstitial(Level::Medium);
}

void AdmobAdsManager::RequestInterstitialLow()
{
    requestInterstitial(Level::Low);
}

// Loads one tier into its slot. The Ad object is made on the first request and reused afterwards,
// so its listeners are attached once; attaching them on each request would run the handlers
// several times per event.
void AdmobAdsManager::requestInterstitial(Level level)
{
    if (!mayRequest()) return;
    // A reference, so that the Ad made below lands in the member slot itself.
    Shared<Ad>& ad = level == Level::High     ? interstitialHigh
                     : level == Level::Medium ? interstitialMedium
                                              : interstitialLow;
    // An ad that is still loaded is kept rather than requested again.
    if (ad && ad->isLoaded) return;
    if (!ad) {
        ad = makeShared<Ad>();
        ad->format = AdFormat::interstitial;
        ad->unitId = level == Level::High     ? InterstitialHighId
                     : level == Level::Medium ? InterstitialMediumId
                                              : InterstitialLowId;
        ad->onLoaded.addListener(this, [] { Log::info("HandleAdLoaded event received"); });
        // A failure at High asks for Medium, and one at Medium asks for Low. A failure at Low asks
        // for nothing, so the chain rests until RequestInterstitialHigh is called again.
        ad->onFailedToLoad.addListener(this, [this, level](const std::string& message) {
            Log::info("HandleFailedToReceiveAd event received with message: " + message);
            if (level == Level::High)
                RequestInterstitialMedium();
            else if (level == Level::Medium)
                RequestInterstitialLow();
        });
        ad->onOpened.addListener(this, [this] {
            Log::info("HandleAdOpened event received");
            OnAdShow();
            // Closing the ad can bring the game back from pause, which would otherwise make
            // onApplicationPause show an app-open ad straight after this one.
            blockAppOpen = true;
        });
        ad->onClosed.addListener(this, [this] {
            Log::info("HandleAdClosed event received");
            OnAdClose();
            // Lifted with a delay, so that the resume that comes with closing still finds the
            // block in place.
            callAfter(1, "unblockAppOpen");
            // The new request enters the chain at its start, even if a lower tier was the one just
            // shown.
            RequestInterstitialHigh();
        });
    }
    Services::ads().load(ad, makeRequest());
}

bool AdmobAdsManager::HasInterstitialAvailable() const
{
    for (const Shared<Ad>& ad : {interstitialHigh, interstitialMedium, interstitialLow})
        if (ad && ad->isLoaded) return true;
    return false;
}

// With no tier loaded nothing appears now; a request goes out so that a later call may succeed.
void AdmobAdsManager::ShowInterstitial()
{
    if (!mayRequest()) return;
    for (const Shared<Ad>& ad : {interstitialHigh, interstitialMedium, interstitialLow}) {
        if (ad && ad->isLoaded) {
            Services::ads().show(ad);
            return;
        }
    }
    RequestInterstitialHigh();
}

// Rewarded videos

void AdmobAdsManager::RequestRewardedVideoHigh()
{
    if (!UseRewardedVideo) return;
    if (!UseRewarded3Ids) {
        RequestRewardedVideoLow();
        return;
    }
    requestRewardedVideo(Level::High);
}

void AdmobAdsManager::RequestRewardedVideoMedium()
{
    requestRewardedVideo(Level::Medium);
}

void AdmobAdsManager::RequestRewardedVideoLow()
{
    requestRewardedVideo(Level::Low);
}

// Unlike an interstitial slot, this slot gets a fresh Ad on each request, so the listeners go onto
// a new object every time and cannot pile up.
void AdmobAdsManager::requestRewardedVideo(Level level)
{
    if (!mayRequest()) return;
    Shared<Ad>& ad = level == Level::High ? rewardedAdHigh : level == Level::Medium ? rewardedAdMedium : rewardedAd;
    ad = makeShared<Ad>();
    ad->format = AdFormat::rewardedVideo;
    ad->unitId = level == Level::High     ? RewardedAdIDHigh
                 : level == Level::Medium ? RewardedAdIDMedium
                                          : RewardedAdIDLow;
    ad->onLoaded.addListener(this, [] { Log::info("HandleRewardedAdLoaded event received"); });
    // The captured tier decides which request comes next; Low ends the chain.
    ad->onFailedToLoad.addListener(this, [this, level](const std::string& message) {
        Log::info("HandleRewardedAdFailedToLoad event received with message: " + message);
        if (level == Level::High)
            RequestRewardedVideoMedium();
        else if (level == Level::Medium)
            RequestRewardedVideoLow();
    });
    ad->onOpened.addListener(this, [this] {
        Log::info("HandleRewardedAdOpening event received");
        blockAppOpen = true;
        OnAdShow();
    });
    ad->onFailedToShow.addListener(this, [](const std::string& message) {
        Log::info("HandleRewardedAdFailedToShow event received with message: " + message);
    });
    // The reward is reported from this event alone. OnAdClose follows the closing of the ad
    // whether or not a reward was earned, so it is no sign of one.
    ad->onRewardEarned.addListener(this, [this](const AdReward& reward) {
        Log::info("HandleRewardedAdRewarded event received for " + toText(reward.amount) + " " + reward.type);
        OnRewardedVideoCompleted();
    });
    ad->onClosed.addListener(this, [this] {
        Log::info("HandleRewardedAdClosed event received");
        callAfter(1, "unblockAppOpen");
        RequestRewardedVideoHigh();
        OnAdClose();
    });
    Services::ads().load(ad, makeRequest());
}

bool AdmobAdsManager::IsRewardedVideoAvaialable() const
{
    for (const Shared<Ad>& ad : {rewardedAdHigh, rewardedAdMedium, rewardedAd})
        if (ad && ad->isLoaded) return true;
    return false;
}

// Shows one rewarded ad, choosing across both rewarded formats: High video, Medium video, High
// interstitial, Medium interstitial, Low video, default interstitial. With only the Low video and
// the Medium interstitial loaded, the first three tests fail and the Medium interstitial is shown
// ahead of the Low video.
void AdmobAdsManager::ShowRewardedVideo()
{
    if (!IsValidSDK()) return;
    // Raised before any show call, so that the block is already in place if the game pauses for
    // the ad.
    blockAppOpen = true;
    const auto loaded = [](const Shared<Ad>& ad) { return ad && ad->isLoaded; };
    if (loaded(rewardedAdHigh)) {
        Log::info("Show Rewarded Video High");
        Services::ads().show(rewardedAdHigh);
    } else if (loaded(rewardedAdMedium)) {
        Log::info("Show Rewarded Video Medium");
        Services::ads().show(rewardedAdMedium);
    } else if (isRewardedInterHighLoaded && rewardedInterstitialAdHigh) {
        Log::info("Show Rewarded IntersTitial Video High");
        // Cleared before the show, so that this ad is not picked a second time.
        isRewardedInterHighLoaded = false;
        showRewardedInterstitial(rewardedInterstitialAdHigh);
    } else if (isRewardedInterMediumLoaded && rewardedInterstitialAdMedium) {
        Log::info("Show Rewarded IntersTitial Video Medium");
        isRewardedInterMediumLoaded = false;
        showRewardedInterstitial(rewardedInterstitialAdMedium);
    } else if (loaded(rewardedAd)) {
        Log::info("Show Rewarded  Video Low");
        Services::ads().show(rewardedAd);
    } else if (isRewardedInterDefaultLoaded && rewardedInterstitialAddefault) {
        Log::info("Show Rewarded Interstitial  Video Low");
        isRewardedInterDefaultLoaded = false;
        showRewardedInterstitial(rewardedInterstitialAddefault);
    } else {
        Log::info("No Video Available!");
        NoVideoAvailble();
        // No ad will open, so no close handler will lift the block; it is lifted here.
        blockAppOpen = false;
    }
    // Both formats are requested again whichever branch ran, including the one that found nothing.
    RequestRewardedVideoHigh();
    RequestRewardedInterstitialHigh();
}

void AdmobAdsManager::ShowRewardedVideoAPI()
{
    // Only rewarded videos count for this test; a rewarded interstitial that is ready does not
    // open the way by itself.
    if (IsRewardedVideoAvaialable()) ShowRewardedVideo();
}

// Rewarded interstitials

void AdmobAdsManager::RequestRewardedInterstitialHigh()
{
    if (!UseRewardedVideo) return;
    if (!UseRewardedInterstitial3Ids) {
        RequestRewardedInterstitial();
        return;
    }
    requestRewardedInterstitial(Level::High);
}

void AdmobAdsManager::RequestRewardedInterstitialMedium()
{
    requestRewardedInterstitial(Level::Medium);
}

void AdmobAdsManager::RequestRewardedInterstitial()
{
    requestRewardedInterstitial(Level::Low);
}

// Loads one tier of rewarded interstitial. The member slot is filled only when the load succeeds,
// and the tier's own flag, not Ad::isLoaded, says whether it may be shown.
void AdmobAdsManager::requestRewardedInterstitial(Level level)
{
    bool& loaded = level == Level::High     ? isRewardedInterHighLoaded
                   : level == Level::Medium ? isRewardedInterMediumLoaded
                                            : isRewardedInterDefaultLoaded;
    AdRequest& request = level == Level::High ? requestHigh : level == Level::Medium ? requestMedium : requestdefault;
    // The flag drops before the load starts, so an earlier ad still in the slot does not count as
    // ready while its replacement is on the way.
    loaded = false;
    request = makeRequest();
    // Held in a local and captured by the loaded handler, because the slot is not assigned until
    // that handler runs.
    Shared<Ad> ad = makeShared<Ad>();
    ad->format = AdFormat::rewardedInterstitial;
    ad->unitId = level == Level::High     ? Rewarded_Interstitial_High
                 : level == Level::Medium ? Rewarded_Interstitial_Medium
                                          : Rewarded_Interstitial_Default;
    ad->onFailedToLoad.addListener(this, [this, level](const std::string&) {
        if (level == Level::High) {
            Log::info("Rewarded Interstitial High LOad Fialed");
            RequestRewardedInterstitialMedium();
        } else if (level == Level::Medium) {
            Log::info("Rewarded Interstitial Medium LOad Fialed");
            RequestRewardedInterstitial();
        } else {
            Log::info("Rewarded Interstitial LOad Fialed");
        }
    });
    ad->onLoaded.addListener(this, [this, level, ad] {
        (level == Level::High     ? rewardedInterstitialAdHigh
         : level == Level::Medium ? rewardedInterstitialAdMedium
                                  : rewardedInterstitialAddefault) = ad;
        (level == Level::High     ? isRewardedInterHighLoaded
         : level == Level::Medium ? isRewardedInterMediumLoaded
                                  : isRewardedInterDefaultLoaded) = true;
        // Points at the member flag, so that the handlers below change the flag of the tier that
        // loaded. The pointer is good for as long as this manager exists.
        bool* flag = level == Level::High     ? &isRewardedInterHighLoaded
                     : level == Level::Medium ? &isRewardedInterMediumLoaded
                                              : &isRewardedInterDefaultLoaded;
        ad->onFailedToShow.addListener(this, [flag](const std::string&) {
            Log::info("Rewarded interstitial ad has failed to present.");
            *flag = false;
        });
        ad->onOpened.addListener(this, [this] {
            Log::info("Rewarded interstitial ad has presented.");
            OnAdShow();
        });
        // No reload starts here, because both methods that show this format request the next one
        // right after the show call.
        ad->onClosed.addListener(this, [this, flag] {
            Log::info("Rewarded interstitial ad has dismissed presentation.");
            *flag = false;
            OnAdClose();
            callAfter(1, "unblockAppOpen");
        });
        ad->onPaid.addListener(
            this, [](const AdPayment&) { Log::info("Rewarded interstitial ad has received a paid event."); });
    });
    Services::ads().load(ad, request);
}

void AdmobAdsManager::showRewardedInterstitial(Shared<Ad> shown)
{
    // An ad passed here twice would otherwise carry two handlers and grant its reward twice.
    shown->onRewardEarned.removeListeners(this);
    shown->onRewardEarned.addListener(this, [this](const AdReward&) {
        // A standard exception thrown by a reward listener is logged here, so it does not travel
        // on into the ad service.
        try {
            OnRewardedInterstitialCompleted();
        } catch (const std::exception& error) {
            Log::info(error.what());
        }
    });
    Services::ads().show(shown);
}

bool AdmobAdsManager::HasRewardedInterstitialAd() const
{
    return isRewardedInterHighLoaded || isRewardedInterMediumLoaded || isRewardedInterDefaultLoaded;
}

// Tries High, Medium and then default, each needing both a filled slot and its flag. If none
// qualifies, the block raised at the top is lifted again; in either case a new request follows.
void AdmobAdsManager::ShowRewardedInterstitialAd()
{
    blockAppOpen = true;
    if (rewardedInterstitialAdHigh && isRewardedInterHighLoaded) {
        isRewardedInterHighLoaded = false;
        Log::info(" -------------------- Rewarded Interstitial High --------------------");
        showRewardedInterstitial(rewardedInterstitialAdHigh);
    } else if (rewardedInterstitialAdMedium && isRewardedInterMediumLoaded) {
        isRewardedInterMediumLoaded = false;
        Log::info(" -------------------- Rewarded Interstitial Medium --------------------");
        showRewardedInterstitial(rewardedInterstitialAdMedium);
    } else if (rewardedInterstitialAddefault && isRewardedInterDefaultLoaded) {
        isRewardedInterDefaultLoaded = false;
        Log::info(" -------------------- Rewarded Interstitial Default --------------------");
        showRewardedInterstitial(rewardedInterstitialAddefault);
    } else {
        blockAppOpen = false;
    }
    RequestRewardedInterstitialHigh();
}

void AdmobAdsManager::ShowrewardedInterstitial()
{
    if (HasRewardedInterstitialAd()) ShowRewardedInterstitialAd();
}

// App-open ad

void AdmobAdsManager::LoadOpenApp()
{
    if (Reviewbool || !UseAppOpen) return;
    // Kept apart from the ad member until it has loaded, so that the member is not given an ad
    // that is still on its way.
    Shared<Ad> loading = makeShared<Ad>();
    loading->format = AdFormat::appOpen;
    loading->unitId = AppOpenId;
    loading->onFailedToLoad.addListener(
        this, [](const std::string& message) { Log::info("Failed to load the ad. (reason: {0})", message); });
    loading->onLoaded.addListener(this, [this, loading] {
        ad = loading;
        // Start of the four-hour life that IsAppOpenAdTimedOut measures.
        loadTime = DateTime::utcNow();
        // The flag is static and set once: the first ad to load is offered immediately, while
        // later ones wait for another call, such as the one on resume.
        if (!firstAppopen) {
            firstAppopen = true;
            ShowAppOpenAdIfAvailable();
        }
    });
    AdRequest request;
    request.orientation = screenOrientation;
    Services::ads().load(loading, request);
}

// True while an ad is held and its age is below four hours, so true means that the ad can still be
// shown. At 14,399 seconds it returns true, at 14,400 false; with no ad it returns false.
bool AdmobAdsManager::IsAppOpenAdTimedOut() const
{
    return ad && DateTime::utcNow().secondsSince(loadTime) < 4 * 3600.0;
}

void AdmobAdsManager::ShowAppOpenAdIfAvailable()
{
    if (Reviewbool || blockAppOpen) return;
    // The last test is negated, so an ad of four hours or more is turned away here.
    if (!UseAppOpen || !ad || isShowingAd || !IsAppOpenAdTimedOut()) return;
    // A second reference keeps the ad alive to the end of this function, even if a handler empties
    // the member during the show.
    Shared<Ad> shown = ad;
    // If the same ad reaches this point again, dropping the earlier handlers first keeps each
    // event handled once.
    shown->onClosed.removeListeners(this);
    shown->onFailedToShow.removeListeners(this);
    shown->onOpened.removeListeners(this);
    shown->onImpression.removeListeners(this);
    shown->onPaid.removeListeners(this);
    shown->onClosed.addListener(this, [this] {
        Log::info("Closed app open ad");
        // Emptied before the reload, so that the used ad is not offered again while the next one
        // loads.
        ad = {};
        isShowingAd = false;
        LoadOpenApp();
        callAfter(1, "unblockAppOpen");
    });
    shown->onFailedToShow.addListener(this, [this](const std::string& message) {
        Log::info("Failed to present the ad (reason: {0})", message);
        ad = {};
    });
    shown->onOpened.addListener(this, [this] {
        Log::info("Displayed app open ad");
        isShowingAd = true;
    });
    shown->onImpression.addListener(this, [] { Log::info("Recorded ad impression"); });
    shown->onPaid.addListener(this, [](const AdPayment& payment) {
        Log::info("Received paid event. (currency: {0}, value: {1}", payment.currency, payment.value);
    });
    Services::ads().show(shown);
}

// Called for pausing as well as resuming; only a resume, with paused false, offers an ad.
void AdmobAdsManager::onApplicationPause(bool paused)
{
    if (!paused && !blockAppOpen) ShowAppOpenAdIfAvailable();
}

// With the check on, the device needs more than 1024 MB: 1024 fails and 1025 passes. With it off,
// every device passes.
bool AdmobAdsManager::IsDeviceValid() const
{
    return deviceCheck ? Services::device().memoryMegabytes() > 1024 : true;
}

}
