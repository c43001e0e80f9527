#pragma once
#include "platform/scene/Event.h"

namespace Torvane {

enum class AdFormat { banner, interstitial, rewardedVideo, rewardedInterstitial, appOpen };
enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };
enum class BannerSize { adaptive, standard, smart, mediumRectangle };
enum class ScreenOrientation { autoRotation, portrait, landscape };

struct AdRequest {
    std::map<std::string, std::string> extras;
    ScreenOrientation orientation = ScreenOrientation::autoRotation;  ///< For app-open ads.
};

struct AdReward {
    std::string type;
    float amount = 0;
};

struct AdPayment {
    std::string currency;
    int value = 0;  ///< In millionths of the currency.
};

/// One advertisement. Make it, add listeners, and hand it to the service; it can be loaded again and again.
struct Ad {
    AdFormat format = AdFormat::interstitial;
    std::string unitId;
    BannerSize size = BannerSize::standard;
    AdPosition position = AdPosition::Top;

    // Kept by the service
    bool isLoaded = false;  ///< Showing a full-screen ad uses it up.
    bool isShown = false;

    Event<> onLoaded;
    Event<std::string> onFailedToLoad;  ///< With the service's message.
    Event<> onOpened;  ///< A full-screen ad has appeared, or a banner was tapped.
    Event<std::string> onFailedToShow;
    Event<> onImpression;
    Event<AdPayment> onPaid;
    Event<AdReward> onRewardEarned;  ///< Comes before `onClosed`.
    Event<> onClosed;
};

class AdService {
public:
    virtual ~AdService() = default;

    /// `onReady` is dropped if its owner has been destroyed by then.
    virtual void initialize(Ref<Object> owner, std::function<void()> onReady) = 0;

    /// Answers with `onLoaded` or `onFailedToLoad`.
    virtual void load(Shared<Ad> ad, const AdRequest& request) = 0;

    /// A full-screen ad answers with `onOpened` and in the end `onClosed`, or with `onFailedToShow`. A loaded banner
    /// stays, through scene loads, until it is hidden.
    virtual void show(Shared<Ad> ad) = 0;

    // Banners
    virtual void hide(Shared<Ad> banner) = 0;
    virtual void move(Shared<Ad> banner, AdPosition position) = 0;
    virtual void destroy(Shared<Ad> banner) = 0;
};

}
