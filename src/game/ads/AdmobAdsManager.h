/*
 * Declares the manager that loads and shows the game's ads, with its settings, its events and up
 * to three tiers of slots per format. Other code listens to the events and calls the public
 * request and show methods, which hand each tier to the private ones. The static flags can be read
 * without an instance, as the banners do with the review flag, and they keep their values when a
 * scene changes.
 */
#pragma once
#include "game/ads/AdmobBase.h"
#include "platform/storage/DateTime.h"

namespace Torvane {

class AdmobBanner;

/// Owns the game's full-screen advertisements and its banner slots, and survives scene loads.
class AdmobAdsManager : public AdmobBase {
public:
    enum class BannerPos { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };

    // An entry whose Banner is unset is skipped by the loops over both lists.
    struct MyBanner {
        BannerPos BannerPosition = BannerPos::Top;
        Ref<AdmobBanner> Banner;
    };

    using PositionEvent = Event<AdPosition>;

    // Set in onCreate and empty until then, so the banners test it before use.
    static inline Ref<AdmobAdsManager> Instance;

    // When one of these three is off, requests for its format go straight to the Low id.
    bool UseInterstitial3Ids = true;
    bool UseRewarded3Ids = true;
    bool UseRewardedInterstitial3Ids = true;
    bool UseInterstitial = true;
    bool UseRewardedInterstitial = true;
    bool UseAppOpen = false;
    bool UseRewardedVideo = false;
    bool UseBigBanner = false;
    Event<> OnRewardedVideoCompleted;
    // Also raised when ShowRewardedVideo falls back on a rewarded interstitial, so code that
    // rewards the player for that method has to listen here as well.
    Event<> OnRewardedInterstitialCompleted;
    Event<> NoVideoAvailble;
    Event<> OnAdShow;
    Event<> OnAdClose;
    // Raised by the banners, not by the manager, with the banner's position.
    PositionEvent OnBannerLoaded;
    Event<> OnBannerHide;
    // Name of the remote setting whose value goes into the static Reviewbool; the two names differ
    // only in case.
    std::string ReviewBool;
    ScreenOrientation screenOrientation = ScreenOrientation::autoRotation;
    bool FamilyGame = false;
    std::string AppId;
    bool UseDeviceCheck = false;
    List<Shared<MyBanner>> Banners;
    List<Shared<MyBanner>> BigBanners;
    // While true, ShowAppOpenAdIfAvailable returns without showing anything.
    static inline bool blockAppOpen = false;
    static inline bool deviceCheck = false;
    static inline bool Reviewbool = false;

    // App-open ad
    Shared<Ad> ad;
    bool isShowingAd = false;
    std::string AppOpenId;
    DateTime loadTime;
    static inline bool firstAppopen = false;

    // Interstitials
    std::string InterstitialHighId;
    std::string InterstitialMediumId;
    std::string InterstitialLowId;
    // Once made, the interstitial objects are kept and loaded again, listeners included.
    Shared<Ad> interstitialHigh;
    Shared<Ad> interstitialMedium;
    Shared<Ad> interstitialLow;

    // Rewarded videos
    Shared<Ad> rewardedAdHigh;
    Shared<Ad> rewardedAdMedium;
    Shared<Ad> rewardedAd;
    std::string RewardedAdIDHigh;
    std::string RewardedAdIDMedium;
    std::string RewardedAdIDLow;

    // Rewarded interstitials
    Shared<Ad> rewardedInterstitialAdHigh;
    AdRequest requestHigh;
    std::string Rewarded_Interstitial_High;
    // Set when a load succeeds and cleared by a new request or a show, so the slot can hold an ad
    // while this is false.
    bool isRewardedInterHighLoaded = false;
    Shared<Ad> rewardedInterstitialAdMedium;
    AdRequest requestMedium;
    std::string Rewarded_Interstitial_Medium;
    bool isRewardedInterMediumLoaded = false;
    Shared<Ad> rewardedInterstitialAddefault;
    AdRequest requestdefault;
    std::string Rewarded_Interstitial_Default;
    bool isRewardedInterDefaultLoaded = false;

    void IntializeAdmob();
    void LoadBanner();
    void ShowBanner();
    void HideBanner();
    void LoadBigBanner();
    void ShowBigBanner();
    void HideBigBanner();

    void RequestInterstitialHigh();
    void RequestInterstitialMedium();
    void RequestInterstitialLow();
    bool HasInterstitialAvailable() const;
    void ShowInterstitial();

    void RequestRewardedVideoHigh();
    void RequestRewardedVideoMedium();
    void RequestRewardedVideoLow();
    void LoadRewardedVideo() { RequestRewardedVideoHigh(); }
    bool IsRewardedVideoAvaialable() const;
    void ShowRewardedVideo();
    void ShowRewardedVideoAPI();

    void RequestRewardedInterstitialHigh();
    void RequestRewardedInterstitialMedium();
    void RequestRewardedInterstitial();
    void LaodRewardedInterstitial() { RequestRewardedInterstitialHigh(); }
    bool HasRewardedInterstitialAd() const;
    void ShowRewardedInterstitialAd();
    void ShowrewardedInterstitial();

    void LoadOpenApp();
    void ShowAppOpenAdIfAvailable();
    bool IsAppOpenAdTimedOut() const;
    // Reached by name through callAfter, so the name has to match the strings used there.
    void unblockAppOpen() { blockAppOpen = false; }
    bool IsDeviceValid() const;

    /// The request that every interstitial, rewarded and banner load carries.
    AdRequest makeRequest() const;

protected:
    void onCreate() override;
    void onStart() override;
    void onApplicationPause(bool paused) override;

private:
    enum class Level { High, Medium, Low };

    bool mayRequest() const { return IsValidSDK() && !Reviewbool; }
    void requestInterstitial(Level level);
    void requestRewardedVideo(Level level);
    void requestRewardedInterstitial(Level level);
    void showRewardedInterstitial(Shared<Ad> shown);
};

}
